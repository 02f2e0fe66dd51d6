// SPDX-License-Identifier: GPL-3.0-or-later
#include "FreshStart.h"

#include "TestEnvironment.h"

#include "document/AppState.h"
#include "document/DocumentSlots.h"
#include "desktop/PlugIns.h"
#include "platform/ProgramLauncher.h"
#include "platform/SystemLanguage.h"
#include "platform/ui/MessageBox.h"
#include "shell/ui/Main.h"
#include "shell/ui/RecentFiles.h"
#include "shell/ui/frmMain.h"
#include "shell/RecentFilesList.h"
#include "symbols/SymbolTable.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <iostream>
#include <string>

namespace {

constexpr char kChildVariable[] = "WORDFOLIO_FRESH_START";
constexpr char kArgumentsVariable[] = "WORDFOLIO_FRESH_ARGUMENTS";
constexpr char kReportMark[] = "fresh-start-report:";

QProcessEnvironment childEnvironment(const QStringList &arguments, const QString &mode)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kChildVariable), mode);
    environment.insert(QString::fromLatin1(TestEnvironment::AdoptedRootVariable), TestEnvironment::rootPath());
    environment.insert(QString::fromLatin1(kArgumentsVariable),
                       QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(arguments)).toJson(QJsonDocument::Compact)));
    return environment;
}

QJsonArray texts(const QList<MessageBox::Shown> &shown, qsizetype from = 0)
{
    QJsonArray list;
    for (qsizetype i = from; i < shown.size(); ++i)
        list.append(shown[i].text);
    return list;
}

// Answers every modal dialog that comes up: the name prompt with a name, the others with Escape.
class ModalAnswerer : public QObject
{
public:
    explicit ModalAnswerer(QJsonArray *seen)
        : m_seen(seen)
    {
        connect(&m_timer, &QTimer::timeout, this, &ModalAnswerer::look);
        m_timer.start(10);
    }

private:
    void look()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal == m_last || !modal->isVisible())
            return;
        m_last = modal;
        m_seen->append(modal->objectName());
        auto *dialog = qobject_cast<QDialog *>(modal);
        auto *text = modal->findChild<QLineEdit *>(QStringLiteral("txtText"));
        auto *ok = modal->findChild<QPushButton *>(QStringLiteral("cmdOK"));
        if (modal->objectName() == QLatin1String("frmInp") && text && ok) {
            text->setText(QStringLiteral("Fresh"));
            ok->click();
        } else if (dialog) {
            dialog->reject();
        } else {
            modal->close();
        }
    }

    QJsonArray *m_seen;
    QTimer m_timer;
    QPointer<QWidget> m_last;
};

QJsonObject reportAfterStart(frmMain *main, const QJsonArray &dialogs)
{
    QJsonObject report;
    report.insert(QStringLiteral("messages"), texts(MessageBox::shown()));
    report.insert(QStringLiteral("dialogs"), dialogs);
    report.insert(QStringLiteral("userName"), App().UserName);
    report.insert(QStringLiteral("defaultDir"), App().DefaultDir);
    report.insert(QStringLiteral("recentFiles"), QJsonArray::fromStringList(RecentFiles().places()));
    QJsonArray plugIns;
    for (const PlugIn &plugIn : ReadPlugIns())
        plugIns.append(QJsonArray{plugIn.name, plugIn.commandLine});
    report.insert(QStringLiteral("plugIns"), plugIns);
    QJsonArray openPaths;
    for (int i = 0; i < DocumentSlots::SlotCount; ++i) {
        if (!Documents().slot(i).isFree())
            openPaths.append(Documents().slot(i).path);
    }
    report.insert(QStringLiteral("openPaths"), openPaths);
    report.insert(QStringLiteral("openCount"), Documents().OpenCount());
    report.insert(QStringLiteral("symbolCount"), Symbols().count);
    if (!main)
        return report;
    const QRect place = main->normalGeometry().isValid() ? main->normalGeometry() : main->geometry();
    report.insert(QStringLiteral("mainWindow"), QJsonArray{place.x(), place.y(), place.width(), place.height()});
    if (QAction *first = main->findChild<QAction *>(QStringLiteral("mnuPlugIn_0")); first && first->isVisible()) {
        ProgramLauncher::clearRecordedLaunches();
        first->trigger();
        if (!ProgramLauncher::recordedLaunches().isEmpty()) {
            const ProgramLauncher::Launch launch = ProgramLauncher::recordedLaunches().first();
            report.insert(QStringLiteral("plugInLaunch"),
                          QJsonArray::fromStringList(QStringList{launch.program} + launch.arguments));
        }
    }
    return report;
}

} // namespace

namespace FreshStart {

QStringList Result::list(const QString &name) const
{
    QStringList values;
    for (const QJsonValue &value : report.value(name).toArray())
        values.append(value.isArray() ? value.toVariant().toStringList().join(u'|') : value.toVariant().toString());
    return values;
}

QString Result::text(const QString &name) const
{
    return report.value(name).toVariant().toString();
}

Result run(const QStringList &arguments, const QString &workingDirectory)
{
    QProcess process;
    process.setProcessEnvironment(childEnvironment(arguments, QStringLiteral("run")));
    if (!workingDirectory.isEmpty())
        process.setWorkingDirectory(workingDirectory);
    process.start(QCoreApplication::applicationFilePath(), {});
    Result result;
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
    }
    result.finished = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    result.errors = QString::fromLocal8Bit(process.readAllStandardError());
    for (const QByteArray &line : process.readAllStandardOutput().split('\n')) {
        if (line.startsWith(kReportMark))
            result.report = QJsonDocument::fromJson(line.mid(int(qstrlen(kReportMark)))).object();
    }
    return result;
}

std::unique_ptr<QProcess> startAndWait(const QStringList &arguments)
{
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(childEnvironment(arguments, QStringLiteral("wait")));
    process->start(QCoreApplication::applicationFilePath(), {});
    QByteArray out;
    while (!out.contains("ready\n")) {
        if (!process->waitForReadyRead(60000))
            return nullptr;
        out += process->readAllStandardOutput();
    }
    return process;
}

bool isChild()
{
    return !qEnvironmentVariableIsEmpty(kChildVariable);
}

int childMain(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const bool waiting = qEnvironmentVariable(kChildVariable) == QLatin1String("wait");
    TestEnvironment::prepareProcess();
    QApplication app(argc, argv);
    TestEnvironment::prepareApplication();
    SystemLanguage::setLocaleOverride(QLocale(QLocale::English, QLocale::UnitedStates));
    setSplashShown(false);

    QStringList arguments;
    for (const QJsonValue &argument : QJsonDocument::fromJson(qgetenv(kArgumentsVariable)).array())
        arguments.append(argument.toString());
    QJsonArray dialogs;
    QJsonObject report;
    {
        const ModalAnswerer answerer(&dialogs);
        const bool goesOn = Main(arguments);
        report = reportAfterStart(goesOn ? MainWindow() : nullptr, dialogs);
        if (goesOn && MainWindow()) {
            if (waiting) {
                std::printf("ready\n");
                std::fflush(stdout);
                std::string line;
                std::getline(std::cin, line);
            }
            const qsizetype before = MessageBox::shown().size();
            MainWindow()->close();
            report.insert(QStringLiteral("exitMessages"), texts(MessageBox::shown(), before));
        }
    }
    report.insert(QStringLiteral("dialogs"), dialogs);
    if (waiting) {
        std::printf("closed\n");
        std::fflush(stdout);
    }
    std::printf("%s%s\n", kReportMark, QJsonDocument(report).toJson(QJsonDocument::Compact).constData());
    std::fflush(stdout);
    DiscardMainWindow();
    return 0;
}

} // namespace FreshStart
