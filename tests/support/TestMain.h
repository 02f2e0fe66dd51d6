#pragma once

#include <QObject>

#include <functional>
#include <memory>

// Every test executable runs all test classes registered in its sources, one after another, in a
// fresh temporary environment (see TestEnvironment). Register a class with
//     WORDFOLIO_TEST(MyTests)
// at the end of its .cpp file (which must then include "<file>.moc" when the class is declared
// there).
namespace TestRegistry {

using Factory = std::function<std::unique_ptr<QObject>()>;
bool add(const char *name, Factory factory);

} // namespace TestRegistry

#define WORDFOLIO_TEST(Class)                                                                      \
    static const bool wordfolio_registered_##Class =                                               \
        TestRegistry::add(#Class, [] { return std::unique_ptr<QObject>(new Class); })
