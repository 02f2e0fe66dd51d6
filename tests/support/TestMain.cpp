// SPDX-License-Identifier: GPL-3.0-or-later
#include "FreshStart.h"
#include "TestEnvironment.h"
#include "TestMain.h"

#include <QApplication>
#include <QHash>
#include <QList>
#include <QTest>

#include <cstdio>
#include <cstring>

namespace {

struct Entry {
    const char *name;
    TestRegistry::Factory factory;
};

QList<Entry> &entries()
{
    static QList<Entry> list;
    return list;
}

QHash<QByteArray, ChildTasks::Task> &tasks()
{
    static QHash<QByteArray, ChildTasks::Task> table;
    return table;
}

} // namespace

bool ChildTasks::add(const char *name, Task task)
{
    tasks().insert(name, std::move(task));
    return true;
}

QString ChildTasks::program()
{
    return QCoreApplication::applicationFilePath();
}

QStringList ChildTasks::arguments(const char *name, const QStringList &taskArguments)
{
    return QStringList{QStringLiteral("--child"), QString::fromLatin1(name)} + taskArguments;
}

bool TestRegistry::add(const char *name, Factory factory)
{
    entries().append({name, std::move(factory)});
    return true;
}

// Usage: test_<area> [-class <Name>] [QTest options...]
//        test_<area> --child <task> [task arguments...]
int main(int argc, char *argv[])
{
    if (FreshStart::isChild())
        return FreshStart::childMain(argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TestEnvironment::prepareProcess();
    QApplication app(argc, argv);
    TestEnvironment::prepareApplication();

    if (argc >= 3 && std::strcmp(argv[1], "--child") == 0) {
        const auto task = tasks().constFind(argv[2]);
        if (task == tasks().constEnd())
            return 2;
        TestEnvironment::reset();
        const int result = (*task)(app.arguments().mid(3));
        TestEnvironment::cleanup();
        return result;
    }

    QByteArray only;
    QList<char *> args;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "-class") == 0 && i + 1 < argc) {
            only = argv[++i];
            continue;
        }
        args.append(argv[i]);
    }

    int failed = 0;
    for (const Entry &entry : entries()) {
        if (!only.isEmpty() && only != entry.name)
            continue;
        TestEnvironment::reset();
        std::unique_ptr<QObject> test = entry.factory();
        failed += QTest::qExec(test.get(), int(args.size()), args.data());
    }
    TestEnvironment::cleanup();
    std::printf("%s: %d test function(s) failed\n", argv[0], failed);
    return failed == 0 ? 0 : 1;
}
