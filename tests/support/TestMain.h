// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QStringList>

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

// A task the test program runs in a process of its own, for tests that need a second program
// instance or a process to kill: `test_<area> --child <name> <arguments>...` prepares a fresh
// environment, runs the task and exits with its result. Register with
//     WORDFOLIO_CHILD_TASK(name, [](const QStringList &arguments) { ...; return 0; })
namespace ChildTasks {

using Task = std::function<int(const QStringList &arguments)>;
bool add(const char *name, Task task);
// The program and arguments that run the task: QProcess::start(program(), arguments(...)).
QString program();
QStringList arguments(const char *name, const QStringList &taskArguments = {});

} // namespace ChildTasks

#define WORDFOLIO_CHILD_TASK(name, ...)                                                            \
    static const bool wordfolio_child_##name = ChildTasks::add(#name, __VA_ARGS__)
