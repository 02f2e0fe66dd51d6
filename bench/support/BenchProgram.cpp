// SPDX-License-Identifier: GPL-3.0-or-later
#include "BenchProgram.h"

#include "platform/ProgramFolder.h"
#include "platform/Settings.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageBox.h"
#include "shell/ui/Main.h"

#include <QApplication>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

int runBenchmarksInProgram(int argc, char **argv, QTemporaryDir *&dir, const std::function<void()> &seams,
                           std::vector<BoundReporter::Bound> bounds)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir folder;
    dir = &folder;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder.filePath(QStringLiteral("config"))));
    // The learning history too, which the program opens once a dictionary with a file is shown.
    qputenv("XDG_DATA_HOME", QFile::encodeName(folder.filePath(QStringLiteral("data"))));
    QStandardPaths::setTestModeEnabled(true);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.filePath(QStringLiteral("config")));
    QApplication app(argc, argv);
    ProgramFolder::setOverride(folder.path());
    MessageBox::setTestMode(true);
    FileDialog::setTestMode(true);
    if (seams)
        seams();
    Settings::UserName.write(QStringLiteral("bench"));
    Settings::DWindowState.write(QStringLiteral("2"));
    Settings::ShowTips.write(QStringLiteral("0"));
    Settings::CheckExtension.write(QStringLiteral("0"));
    Main({QStringLiteral("missing.vcb")});
    MessageBox::clearShown();

    const int status = runBenchmarksWithBounds(argc, argv, std::move(bounds));
    DiscardMainWindow();
    dir = nullptr;
    return status;
}
