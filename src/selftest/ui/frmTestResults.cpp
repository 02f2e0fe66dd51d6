// SPDX-License-Identifier: GPL-3.0-or-later
#include "selftest/ui/frmTestResults.h"

#include "document/VcbFormat.h"
#include "texts/Mnemonics.h"
#include "texts/TextTables.h"
#include "platform/ui/MessageBox.h"
#include "selftest/TestResults.h"
#include "selftest/TestRun.h"
#include "selftest/ui/DialogMetrics.h"
#include "selftest/ui/TestHost.h"

#include <QApplication>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace {

void colour(QLabel *label, const QColor &c)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, c);
    label->setPalette(palette);
}

} // namespace

frmTestResults::frmTestResults(TestHost &host, TestRun &run, const QString &pageHeader, bool retestAllowed,
                               QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_host(host)
    , m_run(run)
    , m_pageHeader(pageHeader)
    , m_retestAllowed(retestAllowed)
{
    setObjectName(QStringLiteral("frmTestResults"));
    buildControls();
    SetAPL();
}

void frmTestResults::buildControls()
{
    m_fraResults = named<QGroupBox>(this, "fraResults");
    m_lblQuestions = named<QLabel>(m_fraResults, "lblQuestions");
    m_lblCQuestionsAsked = named<QLabel>(m_fraResults, "lblCQuestionsAsked");
    m_lblCorrect = named<QLabel>(m_fraResults, "lblCorrect");
    m_lblCCorrect = named<QLabel>(m_fraResults, "lblCCorrect");
    m_lblWrong = named<QLabel>(m_fraResults, "lblWrong");
    m_lblCWrong = named<QLabel>(m_fraResults, "lblCWrong");
    m_lblPerCorrect = named<QLabel>(m_fraResults, "lblPerCorrect");
    m_lblPercentageCorrect = named<QLabel>(m_fraResults, "lblPercentageCorrect");
    m_lblPerWrong = named<QLabel>(m_fraResults, "lblPerWrong");
    m_lblPercentageWrong = named<QLabel>(m_fraResults, "lblPercentageWrong");
    m_lblJudgement = named<QLabel>(m_fraResults, "lblJudgement");
    m_lblJudgement->setWordWrap(true);
    m_cmdSave = named<QPushButton>(this, "cmdSave");
    m_cmdTest = named<QPushButton>(this, "cmdTest");
    m_cmdClose = named<QPushButton>(this, "cmdClose");
    m_cmdClose->setDefault(true);

    const QColor green(0, 128, 0);
    const QColor red(192, 0, 0);
    for (QLabel *label : {m_lblCorrect, m_lblCCorrect, m_lblPerCorrect, m_lblPercentageCorrect})
        colour(label, green);
    for (QLabel *label : {m_lblWrong, m_lblCWrong, m_lblPerWrong, m_lblPercentageWrong})
        colour(label, red);
    for (QLabel *value : {m_lblCQuestionsAsked, m_lblCCorrect, m_lblCWrong, m_lblPercentageCorrect, m_lblPercentageWrong}) {
        QFont font = value->font();
        font.setBold(true);
        value->setFont(font);
    }

    connect(m_cmdSave, &QPushButton::clicked, this, &frmTestResults::saveWrongWords);
    connect(m_cmdTest, &QPushButton::clicked, this, &frmTestResults::testWrongWords);
    connect(m_cmdClose, &QPushButton::clicked, this, &frmTestResults::reject);
}

void frmTestResults::SetAPL()
{
    const TestResultsTextsRecord &texts = TestResultsTexts::active();
    setWindowTitle(texts.caption);
    m_fraResults->setTitle(texts.fraResults);
    m_lblQuestions->setText(texts.lblQuestions);
    m_lblCorrect->setText(texts.lblCorrect);
    m_lblWrong->setText(texts.lblWrong);
    m_lblPerCorrect->setText(texts.lblPerCorrect);
    m_lblPerWrong->setText(texts.lblPerWrong);
    // Close keeps its key; a caption whose key it holds moves its mark.
    const QStringList captions = Mnemonics::distinct({ButtonTexts::active().close, texts.cmdSave, texts.cmdTest});
    m_cmdClose->setText(captions.at(0));
    m_cmdSave->setText(captions.at(1));
    m_cmdTest->setText(captions.at(2));

    const int correct = m_run.correctCount();
    const int wrong = m_run.wrongCount();
    const int asked = m_run.checkedCount();
    const TestResultFigures figures = computeTestResults(correct, wrong, asked);
    m_lblCQuestionsAsked->setText(QString::number(asked));
    m_lblCCorrect->setText(QString::number(correct));
    m_lblCWrong->setText(QString::number(wrong));
    m_lblPercentageCorrect->setText(QString::number(figures.correctPercent) + QLatin1Char('%'));
    m_lblPercentageWrong->setText(QString::number(figures.wrongPercent) + QLatin1Char('%'));
    const QString *judgements[] = {&texts.judgement1, &texts.judgement2, &texts.judgement3,
                                   &texts.judgement4, &texts.judgement5, &texts.judgementNothingAsked};
    m_lblJudgement->setText(*judgements[figures.judgementBand()]);
    m_cmdSave->setEnabled(figures.hasWrongWords);
    m_cmdTest->setEnabled(figures.hasWrongWords && m_retestAllowed);
    // A screen reader hears each figure with its caption: "Correct: 3".
    for (const auto &[value, caption] : {std::pair{m_lblCQuestionsAsked, &texts.lblQuestions},
                                         std::pair{m_lblCCorrect, &texts.lblCorrect}, std::pair{m_lblCWrong, &texts.lblWrong},
                                         std::pair{m_lblPercentageCorrect, &texts.lblPerCorrect},
                                         std::pair{m_lblPercentageWrong, &texts.lblPerWrong}})
        value->setAccessibleName(*caption + QLatin1Char(' ') + value->text());

    // Laid out in twips; a caption longer than its design width moves its value right.
    const DialogMetrics m(this);
    const auto px = [&m](double twips) { return m.px(twips); };
    // left and valueLeft in pixels, top in twips.
    const auto pairAt = [&](QLabel *caption, QLabel *value, int left, int valueLeft, int top) {
        caption->setGeometry(left, px(top), caption->sizeHint().width(), caption->sizeHint().height());
        const int x = std::max(valueLeft, caption->geometry().right() + px(90));
        value->setGeometry(x, px(top), std::max(px(900), value->sizeHint().width()), value->sizeHint().height());
    };
    pairAt(m_lblQuestions, m_lblCQuestionsAsked, px(240), px(1800), 360);
    pairAt(m_lblCorrect, m_lblCCorrect, px(240), px(2400), 840);
    pairAt(m_lblPerCorrect, m_lblPercentageCorrect, px(240), px(2400), 1200);
    const int rightColumn = std::max(px(3600), std::max(m_lblCCorrect->geometry().right(), m_lblPercentageCorrect->geometry().right()) + px(240));
    pairAt(m_lblWrong, m_lblCWrong, rightColumn, rightColumn + px(1560), 840);
    pairAt(m_lblPerWrong, m_lblPercentageWrong, rightColumn, std::max(rightColumn + px(1560), m_lblCWrong->x()), 1200);
    m_lblCWrong->move(std::max(m_lblCWrong->x(), m_lblPercentageWrong->x()), m_lblCWrong->y());

    const int frameWidth = std::max(px(6975), std::max(m_lblCWrong->geometry().right(), m_lblPercentageWrong->geometry().right()) + px(240));
    const int judgementWidth = frameWidth - px(480);
    const int judgementHeight = m_lblJudgement->heightForWidth(judgementWidth);
    m_lblJudgement->setGeometry(px(240), px(1680), judgementWidth, std::max(judgementHeight, px(255)));
    const int frameHeight = std::max(px(2175), m_lblJudgement->geometry().bottom() + px(180));
    m_fraResults->setGeometry(px(240), px(120), frameWidth, frameHeight);

    const int buttonTop = m_fraResults->geometry().bottom() + px(225);
    const int buttonHeight = std::max(px(375), m_cmdSave->sizeHint().height());
    m_cmdSave->setGeometry(px(240), buttonTop, std::max(px(2055), m_cmdSave->sizeHint().width()), buttonHeight);
    m_cmdTest->setGeometry(m_cmdSave->geometry().right() + px(225), buttonTop,
                           std::max(px(1935), m_cmdTest->sizeHint().width()), buttonHeight);
    const int closeWidth = std::max(px(975), m_cmdClose->sizeHint().width());
    m_cmdClose->setGeometry(m_fraResults->geometry().right() - closeWidth + 1, buttonTop, closeWidth, buttonHeight);
    setFixedSize(m_fraResults->geometry().right() + px(240), buttonTop + buttonHeight + px(240));
}

bool frmTestResults::saveWrongWords()
{
    const QString path = m_host.chooseFileToSave(toQtFilter(FilterTexts::active().dictionaries));
    if (path.isEmpty())
        return false;
    const MessageTextsRecord &messages = MessageTexts::active();
    if (m_host.isFileOpen(path)) {
        MessageBox::show(messages.fileOpenInWindow, QString(), MessageBox::Icon::Exclamation, MessageBox::Buttons::Ok, this);
        return false;
    }
    if (QFileInfo::exists(path)) {
        const QString question = messages.replaceFile.arg(QFileInfo(path).fileName());
        if (MessageBox::show(question, QString(), MessageBox::Icon::Question, MessageBox::Buttons::YesNo, this)
            != MessageBox::Answer::Yes)
            return false;
    }

    QApplication::setOverrideCursor(Qt::WaitCursor);
    QStringList headers = m_run.languages();
    headers.prepend(m_pageHeader);
    QList<QStringList> entries;
    entries.reserve(m_run.wrongWords().size());
    for (const int entry : m_run.wrongWords())
        entries.append(m_run.entry(entry));
    const VcbWriteResult result = writeVcbFile(path, m_host.userName(), headers, entries);
    QApplication::restoreOverrideCursor();
    if (!result.ok) {
        MessageBox::show(messages.unexpectedError, QString(), MessageBox::Icon::Exclamation, MessageBox::Buttons::Ok, this);
        return false;
    }
    return true;
}

void frmTestResults::testWrongWords()
{
    if (!m_cmdTest->isEnabled())
        return;
    m_run.prepareRetest();
    accept();
}

void frmTestResults::reject()
{
    m_run.clearRetest();
    QDialog::reject();
}
