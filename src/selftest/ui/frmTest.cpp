// SPDX-License-Identifier: GPL-3.0-or-later
#include "selftest/ui/frmTest.h"

#include "document/TestSelection.h"
#include "texts/Mnemonics.h"
#include "texts/TextTables.h"
#include "platform/ui/AnswerSound.h"
#include "platform/ui/MessageBox.h"
#include "selftest/AnswerCheck.h"
#include "selftest/TestSettings.h"
#include "selftest/ui/DialogMetrics.h"
#include "selftest/ui/TestHost.h"
#include "selftest/ui/frmTestOptions.h"
#include "selftest/ui/frmTestResults.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace {

const QColor Green(0, 128, 0);
const QColor Red(192, 0, 0);

// The answer area keeps room for this many lines about the answers; more scroll.
constexpr int FeedbackLines = 3;

void setTextLook(QWidget *widget, const QColor &colour, bool bold)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Text, colour);
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::ButtonText, colour);
    widget->setPalette(palette);
    QFont font = widget->font();
    font.setBold(bold);
    widget->setFont(font);
}

void setNormalLook(QWidget *widget)
{
    widget->setPalette(QPalette());
    QFont font = widget->font();
    font.setBold(false);
    widget->setFont(font);
}

// A read-only box shows the button face as its background, an editable one the window's.
void setEditable(QLineEdit *box, bool editable)
{
    box->setReadOnly(!editable);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, editable ? QApplication::palette().color(QPalette::Base)
                                              : QApplication::palette().color(QPalette::Button));
    box->setPalette(palette);
}

// A choice's caption before it shows a word: "Answer 1" to "Answer 4".
QString choiceCaption(int choice)
{
    return TestTexts::active().optAnswer + QLatin1Char(' ') + QString::number(choice + 1);
}

// text as rich text, the marked letters bold in colour.
QString markedHtml(const QString &text, const QList<bool> &marks, const QColor &colour)
{
    QString html;
    const QString open = QStringLiteral("<b style=\"color:%1\">").arg(colour.name());
    bool inMark = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool marked = marks.value(i);
        if (marked != inMark) {
            html += marked ? open : QStringLiteral("</b>");
            inMark = marked;
        }
        html += QString(text.at(i)).toHtmlEscaped();
    }
    if (inMark)
        html += QStringLiteral("</b>");
    return html;
}

} // namespace

frmTest::frmTest(TestHost &host, const QStringList &languages, const QList<QStringList> &entries,
                 const QString &pageHeader, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_host(host)
    , m_pageHeader(pageHeader)
{
    setObjectName(QStringLiteral("frmTest"));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_run.setSnapshot(languages.mid(0, TestSelection::LanguageCount), entries);
    m_run.setOutcomeListener([this](const QuestionOutcome &outcome) {
        m_host.questionAnswered(m_run.entry(outcome.entry), outcome.right, outcome.hintUsed || outcome.countedAsRight,
                                m_answerMs, this);
    });
    buildControls();
    SetAPL();
    ShowTest();
    QApplication::restoreOverrideCursor();
}

frmTest::~frmTest()
{
    if (m_testing)
        m_host.setTestRunning(false);
}

void frmTest::buildControls()
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setFocusPolicy(Qt::NoFocus);
    m_scroll->setWidgetResizable(false);
    outer->addWidget(m_scroll);
    m_body = new QWidget;
    m_body->setObjectName(QStringLiteral("body"));
    m_scroll->setWidget(m_body);

    const DialogMetrics m(this);
    const auto px = [&m](double twips) { return m.px(twips); };

    m_cmdOptions = named<QPushButton>(m_body, QStringLiteral("cmdOptions"));
    m_fraWords = named<QGroupBox>(m_body, QStringLiteral("fraWords"));
    // The rows scroll inside the frame when there are more than the screen has room for; the
    // buttons and the score below them stay in sight.
    m_rowsArea = named<QScrollArea>(m_fraWords, QStringLiteral("scrRows"));
    m_rowsArea->setFrameShape(QFrame::NoFrame);
    m_rowsArea->setFocusPolicy(Qt::NoFocus);
    m_rowsArea->setWidgetResizable(false);
    m_rowsArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_rowsArea->viewport()->setAutoFillBackground(false);
    m_rowsBody = new QWidget;
    m_rowsBody->setObjectName(QStringLiteral("rows"));
    m_rowsArea->setWidget(m_rowsBody);
    m_rowsBody->setAutoFillBackground(false);
    m_picNormal = named<QWidget>(m_rowsBody, QStringLiteral("picNormal"));
    m_picMulti = named<QWidget>(m_rowsBody, QStringLiteral("picMulti"));

    // Below the rows: what the window says about the answer, and the learner's own verdicts.
    m_picAnswer = named<QWidget>(m_fraWords, QStringLiteral("picAnswer"));
    m_feedbackArea = named<QScrollArea>(m_picAnswer, QStringLiteral("scrFeedback"));
    m_feedbackArea->setFrameShape(QFrame::NoFrame);
    m_feedbackArea->setFocusPolicy(Qt::NoFocus);
    m_feedbackArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_feedbackArea->viewport()->setAutoFillBackground(false);
    m_lblFeedback = new QLabel;
    m_lblFeedback->setObjectName(QStringLiteral("lblFeedback"));
    m_lblFeedback->setTextFormat(Qt::RichText);
    m_lblFeedback->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_lblFeedback->setTextInteractionFlags(Qt::NoTextInteraction);
    m_feedbackArea->setWidget(m_lblFeedback);
    m_feedbackArea->setWidgetResizable(false);
    m_lblFeedback->setAutoFillBackground(false); // the frame's own background shows through
    m_cmdCountRight = named<QPushButton>(m_picAnswer, QStringLiteral("cmdCountRight"));
    m_cmdKnewIt = named<QPushButton>(m_picAnswer, QStringLiteral("cmdKnewIt"));
    m_cmdDidNotKnow = named<QPushButton>(m_picAnswer, QStringLiteral("cmdDidNotKnow"));
    for (QWidget *w : {static_cast<QWidget *>(m_feedbackArea), static_cast<QWidget *>(m_cmdCountRight),
                       static_cast<QWidget *>(m_cmdKnewIt), static_cast<QWidget *>(m_cmdDidNotKnow)})
        w->hide();
    for (QPushButton *b : {m_cmdCountRight, m_cmdKnewIt, m_cmdDidNotKnow})
        b->setAutoDefault(false);

    m_cmdCheckNext = named<QPushButton>(m_fraWords, QStringLiteral("cmdCheckNext"));
    m_cmdHint = named<QPushButton>(m_fraWords, QStringLiteral("cmdHint"));
    m_cmdStartStop = named<QPushButton>(m_body, QStringLiteral("cmdStartStop"));
    m_cmdSymbols = named<QPushButton>(m_body, QStringLiteral("cmdSymbols"));
    m_lblCorrectWrong = named<QLabel>(m_body, QStringLiteral("lblCorrectWrong"));
    m_lblCorrectWrong->setAlignment(Qt::AlignCenter);
    QFont verdictFont = m_lblCorrectWrong->font();
    verdictFont.setPointSize(18);
    verdictFont.setBold(true);
    m_lblCorrectWrong->setFont(verdictFont);
    m_lblCorrectWrong->hide();

    m_fraScore = named<QGroupBox>(m_body, QStringLiteral("fraScore"));
    m_lblCorrect = named<QLabel>(m_fraScore, QStringLiteral("lblCorrect"));
    m_lblCCorrect = named<QLabel>(m_fraScore, QStringLiteral("lblCCorrect"));
    m_lblWrong = named<QLabel>(m_fraScore, QStringLiteral("lblWrong"));
    m_lblCWrong = named<QLabel>(m_fraScore, QStringLiteral("lblCWrong"));
    m_lblPerCorrect = named<QLabel>(m_fraScore, QStringLiteral("lblPerCorrect"));
    m_lblPercentage = named<QLabel>(m_fraScore, QStringLiteral("lblPercentage"));
    m_lblQuestions = named<QLabel>(m_fraScore, QStringLiteral("lblQuestions"));
    m_lblCQuestions = named<QLabel>(m_fraScore, QStringLiteral("lblCQuestions"));
    m_lblAked = named<QLabel>(m_fraScore, QStringLiteral("lblAked"));
    m_lblCQuestionsAsked = named<QLabel>(m_fraScore, QStringLiteral("lblCQuestionsAsked"));
    m_lblQuestionNumber = named<QLabel>(m_fraScore, QStringLiteral("lblQuestionNumber"));
    m_pbScore = named<QProgressBar>(m_fraScore, QStringLiteral("pbScore"));
    m_pbWord = named<QProgressBar>(m_fraScore, QStringLiteral("pbWord"));
    for (QProgressBar *bar : {m_pbScore, m_pbWord}) {
        bar->setTextVisible(false);
        bar->setRange(0, 1);
        bar->setValue(0);
    }
    for (QLabel *count : {m_lblCCorrect, m_lblCWrong, m_lblCQuestions, m_lblCQuestionsAsked})
        count->setText(QStringLiteral("0"));
    m_cmdClose = named<QPushButton>(m_body, QStringLiteral("cmdClose"));
    m_cmdHelp = named<QPushButton>(m_body, QStringLiteral("cmdHelp"));

    m_cmdOptions->setGeometry(px(240), px(240), px(2835), px(345));
    m_cmdCheckNext->setEnabled(false);
    m_cmdHint->setEnabled(false);
    m_cmdStartStop->setDefault(true);

    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        // The whole row that takes the focus comes into view, not only its cursor.
        if (now && m_rowsBody->isAncestorOf(now)) {
            const QRect shown(now->mapTo(m_rowsBody, QPoint(0, 0)), now->size());
            m_rowsArea->ensureVisible(shown.center().x(), shown.center().y(), shown.width() / 2, shown.height() / 2 + 4);
        }
        if (now && m_body->isAncestorOf(now))
            m_scroll->ensureWidgetVisible(now, 8, 8);
    });
    connect(m_cmdOptions, &QPushButton::clicked, this, &frmTest::showOptions);
    connect(m_cmdStartStop, &QPushButton::clicked, this, &frmTest::startOrStop);
    connect(m_cmdCheckNext, &QPushButton::clicked, this, &frmTest::checkOrNext);
    connect(m_cmdHint, &QPushButton::clicked, this, &frmTest::showHint);
    connect(m_cmdCountRight, &QPushButton::clicked, this, &frmTest::countAsRight);
    connect(m_cmdKnewIt, &QPushButton::clicked, this, [this] { markSelf(true); });
    connect(m_cmdDidNotKnow, &QPushButton::clicked, this, [this] { markSelf(false); });
    connect(m_cmdSymbols, &QPushButton::clicked, this,
            [this] { Q_EMIT symbolsMenuRequested(m_cmdSymbols->mapToGlobal(QPoint(0, 0))); });
    connect(m_cmdClose, &QPushButton::clicked, this, &frmTest::reject);
    connect(m_cmdHelp, &QPushButton::clicked, this, [this] { m_host.showHelpTopic(QStringLiteral("overhoren.htm")); });
}

void frmTest::SetAPL()
{
    const TestTextsRecord &texts = TestTexts::active();
    const ButtonTextsRecord &buttons = ButtonTexts::active();
    // The standard buttons keep their keys; a caption after them whose key is taken moves its
    // mark. One button shows Start or Stop, Check or Next: the second of each pair is
    // resolved in the place of the first.
    const QString hint = QStringLiteral("&Hint");
    const QStringList idle = Mnemonics::distinct({buttons.help, buttons.close, texts.fraWords, texts.cmdStart,
                                                  texts.cmdCheck, texts.cmdOptions, texts.cmdSymbols, hint,
                                                  texts.cmdCountRight, texts.cmdKnewIt, texts.cmdDidNotKnow});
    const QStringList running = Mnemonics::distinct({buttons.help, buttons.close, texts.fraWords, texts.cmdStop,
                                                     texts.cmdNext, texts.cmdOptions, texts.cmdSymbols, hint,
                                                     texts.cmdCountRight, texts.cmdKnewIt, texts.cmdDidNotKnow});
    m_captions = Captions{idle.at(2), idle.at(4), running.at(4), idle.at(3), running.at(3), idle.at(5),
                          idle.at(6), idle.at(1), idle.at(0), idle.at(7), idle.at(8), idle.at(9), idle.at(10)};

    setWindowTitle(caption(m_testing ? m_run.startedAsRetest() : m_run.isRetest()));
    m_cmdOptions->setText(m_captions.options);
    if (!m_testing)
        m_fraWords->setTitle(m_captions.words);
    m_fraScore->setTitle(texts.fraScore);
    m_cmdCheckNext->setText(m_marked ? m_captions.next : m_captions.check);
    m_cmdStartStop->setText(m_testing ? m_captions.stop : m_captions.start);
    m_cmdSymbols->setText(m_captions.symbols);
    m_cmdHint->setText(m_captions.hint);
    m_cmdCountRight->setText(m_captions.countRight);
    m_cmdKnewIt->setText(m_captions.knewIt);
    m_cmdDidNotKnow->setText(m_captions.didNotKnow);
    m_lblCorrect->setText(texts.lblCorrect);
    m_lblWrong->setText(texts.lblWrong);
    m_lblPerCorrect->setText(texts.lblPerCorrect);
    m_lblQuestions->setText(texts.lblQuestions);
    m_lblAked->setText(texts.lblAked);
    m_cmdClose->setText(m_captions.close);
    m_cmdHelp->setText(m_captions.help);
    m_cmdHint->setAccessibleName(QStringLiteral("Hint"));
    m_pbScore->setAccessibleName(Mnemonics::removed(texts.lblPerCorrect).remove(QLatin1Char(':')));
    m_pbWord->setAccessibleName(Mnemonics::removed(texts.lblAked).remove(QLatin1Char(':')));
    for (int j = 0; j < m_groups.size(); ++j) {
        for (int c = 0; c < TestRun::ChoiceCount; ++c) {
            if (!m_testing)
                m_groups[j].choices[c]->setText(choiceCaption(c));
        }
    }
    nameScoreValues();
    if (m_rowsHeight >= 0)
        layoutWindow();
}

// A screen reader hears each figure with its caption ("Correct: 3"), kept up with the figure.
void frmTest::nameScoreValues()
{
    const TestTextsRecord &texts = TestTexts::active();
    const auto name = [](QLabel *value, const QString &caption) {
        value->setAccessibleName(QString(caption + QLatin1Char(' ') + value->text()).trimmed());
    };
    name(m_lblCCorrect, texts.lblCorrect);
    name(m_lblCWrong, texts.lblWrong);
    name(m_lblPercentage, texts.lblPerCorrect);
    name(m_lblCQuestions, texts.lblQuestions);
    name(m_lblCQuestionsAsked, texts.lblAked);
    m_lblQuestionNumber->setAccessibleName(m_lblQuestionNumber->text());
}

QString frmTest::caption(bool retest) const
{
    if (retest)
        return TestTexts::active().captionWrongWords;
    return m_learn ? MemoryTexts::active().learnCaption : TestTexts::active().caption;
}

void frmTest::learnDueWords()
{
    m_learn = true;
    // Other languages or other words would not be the ones due.
    m_cmdOptions->setEnabled(false);
    setWindowTitle(caption(false));
    StartTesting();
}

void frmTest::UnloadAll()
{
    for (const QList<Row> *rows : {&m_rows, &m_givenRows}) {
        for (const Row &row : *rows) {
            delete row.label;
            delete row.box;
        }
    }
    for (const Group &group : std::as_const(m_groups))
        delete group.frame;
    m_rows.clear();
    m_givenRows.clear();
    m_groups.clear();
    m_lastRow = -1;
}

bool frmTest::multipleChoice() const
{
    return CurrentTestSettings().mode == AnswerMode::MultipleChoice;
}

void frmTest::ShowTest()
{
    UnloadAll();
    if (multipleChoice())
        showMultipleLayout();
    else
        showNormalLayout();
    SetTabIndex();
}

namespace {

// The languages of the rows in the order they are shown: the question first, then the
// answers, each in column order.
QList<int> rowLanguages(const TestSelection &selection, int languageCount)
{
    QList<int> given;
    QList<int> asked;
    for (int i = 0; i < languageCount; ++i) {
        if (selection.asked[i])
            asked.append(i);
        else if (selection.given[i])
            given.append(i);
    }
    return given + asked;
}

} // namespace

void frmTest::showNormalLayout()
{
    const DialogMetrics m(this);
    const auto px = [&m](double twips) { return m.px(twips); };
    const TestSelection &selection = m_host.testSelection();
    const bool withoutTyping = CurrentTestSettings().mode == AnswerMode::WithoutTyping;

    int widestLabel = 0;
    int askedRows = 0;
    for (const int i : rowLanguages(selection, m_run.languageCount())) {
        const int k = int(m_rows.size());
        Row row;
        row.language = i;
        row.asked = selection.asked[i];
        row.label = named<QLabel>(m_picNormal, QStringLiteral("lblLanguage_%1").arg(k));
        row.label->setText(m_run.languages().at(i) + QLatin1Char(':'));
        row.box = named<QLineEdit>(m_picNormal, QStringLiteral("txtWord_%1").arg(k));
        row.box->setAccessibleName(m_run.languages().at(i));
        row.label->setBuddy(row.box);
        setEditable(row.box, row.asked && !withoutTyping);
        row.box->installEventFilter(this);
        widestLabel = std::max(widestLabel, row.label->sizeHint().width());
        askedRows += row.asked ? 1 : 0;
        m_rows.append(row);
    }
    // Long language names push the boxes right rather than being cut off.
    m_labelExtra = std::max(0, widestLabel + px(60) - px(1080));
    const int boxHeight = std::max(px(285), m_rows.isEmpty() ? 0 : m_rows.first().box->sizeHint().height());
    for (int k = 0; k < m_rows.size(); ++k) {
        const int top = px(120 + 480 * k);
        m_rows[k].label->setGeometry(px(120), top + (boxHeight - m_rows[k].label->sizeHint().height()) / 2,
                                     px(1080) + m_labelExtra - px(60), m_rows[k].label->sizeHint().height());
        m_rows[k].box->setGeometry(px(1200) + m_labelExtra, top, px(2895), boxHeight);
        m_rows[k].label->show();
        m_rows[k].box->show();
    }
    const int rows = std::max<int>(1, int(m_rows.size()));
    m_picNormal->setGeometry(0, 0, px(4215) + m_labelExtra, px(480 * (rows - 1) + 495));
    m_picMulti->hide();
    m_picNormal->show();
    m_rowsBody->resize(m_picNormal->size());
    m_rowsHeight = m_picNormal->height();

    // Room below the rows for a line about each answer (or the learner's two verdicts), with
    // a button beside it.
    const int buttonHeight = std::max(px(345), m_cmdCountRight->sizeHint().height());
    const int lines = std::clamp(askedRows, 1, FeedbackLines);
    const int lineHeight = m_lblFeedback->fontMetrics().lineSpacing();
    m_answerHeight = withoutTyping ? buttonHeight + px(120) : std::max(buttonHeight, lines * lineHeight + 4) + px(120);
    layoutWindow();
}

void frmTest::showMultipleLayout()
{
    const DialogMetrics m(this);
    const auto px = [&m](double twips) { return m.px(twips); };
    const TestSelection &selection = m_host.testSelection();

    int widestLabel = 0;
    int given = 0;
    int groups = 0;
    // Each row or group with its design top and the number of groups above it.
    QList<std::tuple<QWidget *, int, int>> tops;
    for (const int i : rowLanguages(selection, m_run.languageCount())) {
        const QString name = m_run.languages().at(i);
        const int top = 120 + 405 * given + 1235 * groups;
        if (selection.asked[i]) {
            Group group;
            group.language = i;
            group.frame = named<QWidget>(m_picMulti, QStringLiteral("picMultiAsked_%1").arg(groups));
            group.frame->setAccessibleName(name);
            group.label = named<QLabel>(group.frame, QStringLiteral("lblMultiAsked_%1").arg(groups));
            group.label->setText(name + QLatin1Char(':'));
            group.buttons = new QButtonGroup(group.frame);
            for (int c = 0; c < TestRun::ChoiceCount; ++c) {
                auto *choice = named<QRadioButton>(group.frame, QStringLiteral("optAnswer_%1").arg(groups * 4 + c));
                choice->setText(choiceCaption(c));
                group.buttons->addButton(choice, c);
                choice->installEventFilter(this);
                group.choices[c] = choice;
            }
            connect(group.buttons, &QButtonGroup::idToggled, this, &frmTest::updateCheckButton);
            group.label->setBuddy(group.choices[0]);
            widestLabel = std::max(widestLabel, group.label->sizeHint().width());
            tops.append({group.frame, top, groups});
            m_groups.append(group);
            ++groups;
        } else {
            Row row;
            row.language = i;
            row.label = named<QLabel>(m_picMulti, QStringLiteral("lblMultiLanguage_%1").arg(given));
            row.label->setText(name + QLatin1Char(':'));
            row.box = named<QLineEdit>(m_picMulti, QStringLiteral("txtMultiWord_%1").arg(given));
            row.box->setAccessibleName(name);
            row.label->setBuddy(row.box);
            setEditable(row.box, false);
            widestLabel = std::max(widestLabel, row.label->sizeHint().width());
            tops.append({row.box, top, groups});
            m_givenRows.append(row);
            ++given;
        }
    }
    m_labelExtra = std::max(0, widestLabel + px(60) - px(1080));
    const int boxHeight = std::max(px(285), m_givenRows.isEmpty() ? 0 : m_givenRows.first().box->sizeHint().height());
    const int choiceHeight = std::max(px(255), m_groups.isEmpty() ? 0 : m_groups.first().choices[0]->sizeHint().height());
    // The design's group (1095 twips) is a little short for its fourth choice, and a taller
    // font needs more: every group gets the room its choices take, and the ones below move down.
    const int groupHeight = std::max(px(1095), px(120) + 3 * choiceHeight + choiceHeight + px(60));
    const int groupExtra = std::max(0, groupHeight - px(1095));
    const auto topOf = [&](const QWidget *widget) {
        const auto it = std::find_if(tops.cbegin(), tops.cend(), [&](const auto &t) { return std::get<0>(t) == widget; });
        return px(std::get<1>(*it)) + std::get<2>(*it) * groupExtra;
    };
    for (const Row &row : std::as_const(m_givenRows)) {
        const int top = topOf(row.box);
        row.label->setGeometry(px(120), top + (boxHeight - row.label->sizeHint().height()) / 2,
                               px(1020) + m_labelExtra, row.label->sizeHint().height());
        row.box->setGeometry(px(1200) + m_labelExtra, top, px(2895), boxHeight);
        row.label->show();
        row.box->show();
    }
    for (const Group &group : std::as_const(m_groups)) {
        group.frame->setGeometry(0, topOf(group.frame), px(5655) + m_labelExtra, groupHeight);
        group.label->setGeometry(px(120), px(120), px(1020) + m_labelExtra, group.label->sizeHint().height());
        for (int c = 0; c < TestRun::ChoiceCount; ++c)
            group.choices[c]->setGeometry(px(1200) + m_labelExtra, px(120) + choiceHeight * c,
                                          std::min(px(4500), group.frame->width() - px(1200) - m_labelExtra), choiceHeight);
        group.frame->show();
    }
    m_picMulti->setGeometry(0, 0, px(5775) + m_labelExtra, px(405 * given + 1235 * groups + 120) + groups * groupExtra);
    m_picNormal->hide();
    m_picMulti->show();
    m_rowsBody->resize(m_picMulti->size());
    m_rowsHeight = m_picMulti->height();
    m_answerHeight = 0;
    layoutWindow();
}

void frmTest::layoutWindow()
{
    const DialogMetrics m(this);
    const auto px = [&m](double twips) { return m.px(twips); };
    const int extra = m_labelExtra;
    const int buttonHeight = std::max(px(345), m_cmdStartStop->sizeHint().height());
    const auto button = [&](QPushButton *b, int left, int top, int width) {
        b->setGeometry(left, top, std::max(width, b->sizeHint().width()), buttonHeight);
    };

    m_cmdOptions->resize(std::max(px(2835), m_cmdOptions->sizeHint().width()), buttonHeight);
    button(m_cmdCheckNext, px(4440) + extra, px(360), px(735));
    button(m_cmdHint, m_cmdCheckNext->geometry().right() + px(105), px(360), px(495));
    m_cmdCheckNext->raise();
    m_cmdHint->raise();
    const auto labelAt = [](QLabel *label, int left, int top) {
        label->setGeometry(left, top, label->sizeHint().width(), label->sizeHint().height());
    };

    // Everything below the rows, for rows seen up to visible pixels high; gives the body's size.
    const auto place = [&](int visible) {
        const bool scrolling = visible < m_rowsHeight;
        m_rowsArea->setVerticalScrollBarPolicy(scrolling ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        const int rowsWidth = m_rowsBody->width() + (scrolling ? m_rowsArea->verticalScrollBar()->sizeHint().width() : 0);
        m_rowsArea->setGeometry(px(120), px(240), rowsWidth, visible);
        const int wordsHeight = px(240) + visible + m_answerHeight + px(120);
        const int wordsWidth = std::max({px(6015) + extra, px(240) + rowsWidth, m_cmdHint->geometry().right() + px(120)});
        m_fraWords->setGeometry(px(240), px(720), wordsWidth, wordsHeight);

        const int wordsBottom = px(720) + wordsHeight;
        button(m_cmdStartStop, px(240), wordsBottom + px(240), px(1755));
        button(m_cmdSymbols, m_cmdStartStop->geometry().right() + px(165), wordsBottom + px(240), px(915));
        const int verdictLeft = std::max(px(3240) + extra, m_cmdSymbols->geometry().right() + px(105));
        m_lblCorrectWrong->setGeometry(verdictLeft, wordsBottom + px(120),
                                       std::max(px(3015), m_lblCorrectWrong->sizeHint().width()),
                                       std::max(px(375), m_lblCorrectWrong->sizeHint().height()));

        // The score frame: counts right of their captions, wherever the captions end.
        const int scoreTop = wordsBottom + px(700);
        labelAt(m_lblCorrect, px(120), px(360));
        labelAt(m_lblWrong, px(120), px(720));
        const int countLeft = std::max({px(840), m_lblCorrect->geometry().right() + px(90), m_lblWrong->geometry().right() + px(90)});
        labelAt(m_lblCCorrect, countLeft, px(360));
        labelAt(m_lblCWrong, countLeft, px(720));
        m_lblCCorrect->resize(px(900), m_lblCCorrect->height());
        m_lblCWrong->resize(px(900), m_lblCWrong->height());
        const int percentLeft = std::max(px(2040), countLeft + px(600));
        labelAt(m_lblPerCorrect, percentLeft, px(480));
        labelAt(m_lblPercentage, percentLeft, px(720));
        m_lblPercentage->resize(std::max(px(900), m_lblPercentage->width()), m_lblPercentage->height());
        const int questionsLeft = std::max(px(3360), m_lblPerCorrect->geometry().right() + px(240));
        labelAt(m_lblQuestions, questionsLeft + px(120), px(360));
        labelAt(m_lblAked, questionsLeft, px(720));
        const int totalLeft = std::max({px(5160), m_lblQuestions->geometry().right() + px(90), m_lblAked->geometry().right() + px(90)});
        labelAt(m_lblCQuestions, totalLeft, px(360));
        labelAt(m_lblCQuestionsAsked, totalLeft, px(720));
        m_lblCQuestions->resize(px(600), m_lblCQuestions->height());
        m_lblCQuestionsAsked->resize(px(600), m_lblCQuestionsAsked->height());
        const int scoreWidth = std::max(px(6015) + extra, totalLeft + px(720));
        const int barWidth = (scoreWidth - px(120 + 120 + 345)) / 2;
        m_pbScore->setGeometry(px(120), px(1080), barWidth, px(255));
        m_pbWord->setGeometry(scoreWidth - px(120) - barWidth, px(1080), barWidth, px(255));
        // Where the test is, under the bar of the questions.
        const int numberTop = px(1080 + 255 + 60);
        const int numberHeight = m_lblQuestionNumber->fontMetrics().height() + 2;
        m_lblQuestionNumber->setGeometry(m_pbWord->x(), numberTop, barWidth, numberHeight);
        m_fraScore->setGeometry(px(240), scoreTop, scoreWidth, std::max(px(1455), numberTop + numberHeight + px(120)));

        const int width = std::max({m_fraWords->geometry().right(), m_fraScore->geometry().right(),
                                    m_lblCorrectWrong->geometry().right(), m_cmdOptions->geometry().right()})
                          + px(240);
        m_fraWords->resize(width - px(480), m_fraWords->height());
        m_fraScore->resize(width - px(480), m_fraScore->height());
        m_pbWord->move(m_fraScore->width() - px(120) - barWidth, m_pbWord->y());
        m_lblQuestionNumber->move(m_pbWord->x(), m_lblQuestionNumber->y());
        const int closeTop = m_fraScore->geometry().bottom() + px(240);
        const int helpWidth = std::max(px(915), m_cmdHelp->sizeHint().width());
        const int closeWidth = std::max(px(915), m_cmdClose->sizeHint().width());
        button(m_cmdHelp, width - px(240) - helpWidth, closeTop, helpWidth);
        button(m_cmdClose, m_cmdHelp->x() - px(165) - closeWidth, closeTop, closeWidth);
        return QSize(width, closeTop + buttonHeight + px(240));
    };

    // The window takes the size of its content unless the screen is smaller: then the rows
    // scroll, down to the height of a few; only a screen smaller still scrolls the whole window.
    const QScreen *screen = isVisible() ? this->screen() : parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1 << 15, 1 << 15);
    int frame = isVisible() ? frameGeometry().height() - geometry().height() : 0;
    if (frame <= 0)
        frame = 40; // title bar and borders, before the window manager has told
    const int room = available.height() - frame;
    QSize size = place(m_rowsHeight);
    if (size.height() > room) {
        const int least = std::min(m_rowsHeight, multipleChoice() ? px(1235) : px(480 + 495));
        size = place(std::max(least, m_rowsHeight - (size.height() - room)));
    }
    const int answerWidth = m_fraWords->width() - px(240);
    m_picAnswer->setGeometry(px(120), m_rowsArea->geometry().bottom() + 1, answerWidth, m_answerHeight);
    const int countWidth = std::max(px(1500), m_cmdCountRight->sizeHint().width());
    m_cmdCountRight->setGeometry(answerWidth - countWidth, 0, countWidth, buttonHeight);
    m_feedbackArea->setGeometry(0, 0, std::max(px(600), answerWidth - countWidth - px(105)), std::max(0, m_answerHeight - px(120)));
    const int knewLeft = px(1200) + extra;
    button(m_cmdKnewIt, knewLeft, 0, px(1500));
    button(m_cmdDidNotKnow, m_cmdKnewIt->geometry().right() + px(165), 0, px(1500));

    m_body->setFixedSize(size);
    if (size.height() > room)
        size = QSize(size.width() + m_scroll->verticalScrollBar()->sizeHint().width(), room);
    if (size.width() > available.width())
        size.setWidth(available.width());
    setFixedSize(size);
    keepOnScreen();
}

// A window that grew (after the options dialog) moves up and left as far as it must to stay
// within the screen's free area.
void frmTest::keepOnScreen()
{
    if (!isVisible() || !screen())
        return;
    const QRect available = screen()->availableGeometry();
    const QRect frame = frameGeometry();
    const int x = std::clamp(frame.x(), available.left(), std::max(available.left(), available.right() + 1 - frame.width()));
    const int y = std::clamp(frame.y(), available.top(), std::max(available.top(), available.bottom() + 1 - frame.height()));
    if (x != frame.x() || y != frame.y())
        move(x, y);
}

QList<QLineEdit *> frmTest::answerBoxes() const
{
    QList<QLineEdit *> boxes;
    for (const Row &row : m_rows)
        boxes.append(row.box);
    return boxes;
}

bool frmTest::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (moveChoice(watched, key))
            return true;
        for (const Group &group : std::as_const(m_groups)) {
            if (std::find(group.choices.cbegin(), group.choices.cend(), watched) != group.choices.cend()
                && pickChoice(group, key))
                return true;
        }
    }
    if (event->type() == QEvent::FocusIn) {
        for (int k = 0; k < m_rows.size(); ++k) {
            if (m_rows.at(k).box == watched)
                boxFocused(k);
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmTest::keyPressEvent(QKeyEvent *event)
{
    // Keys 1 to 4 anywhere in the window pick a choice of the first group.
    if (!m_groups.isEmpty() && pickChoice(m_groups.first(), event))
        return;
    QDialog::keyPressEvent(event);
}

// Keys 1 to 4 pick the choice of that number in the group, while the question waits for its
// check.
bool frmTest::pickChoice(const Group &group, const QKeyEvent *event)
{
    if (!m_testing || m_marked || (event->modifiers() & ~Qt::KeypadModifier))
        return false;
    const int index = event->key() - Qt::Key_1;
    if (index < 0 || index >= TestRun::ChoiceCount || group.choices[index]->isHidden())
        return false;
    group.choices[index]->setChecked(true);
    group.choices[index]->setFocus(Qt::ShortcutFocusReason);
    return true;
}

// The choices of a group act as one radio group: an arrow key moves the pick together with the
// focus to the neighbouring choice, round the group, so that Enter checks the choice that has
// the focus.
bool frmTest::moveChoice(QObject *watched, const QKeyEvent *event)
{
    if (event->modifiers() & ~Qt::KeypadModifier)
        return false;
    int step = 0;
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
        step = -1;
        break;
    case Qt::Key_Down:
    case Qt::Key_Right:
        step = 1;
        break;
    default:
        return false;
    }
    for (const Group &group : std::as_const(m_groups)) {
        const auto it = std::find(group.choices.cbegin(), group.choices.cend(), watched);
        if (it == group.choices.cend())
            continue;
        // Round the choices on offer; a group with fewer words hides the others.
        int index = int(it - group.choices.cbegin());
        do
            index = (index + step + TestRun::ChoiceCount) % TestRun::ChoiceCount;
        while (group.choices[index]->isHidden() && group.choices[index] != *it);
        QRadioButton *next = group.choices[index];
        next->setChecked(true);
        next->setFocus(step < 0 ? Qt::BacktabFocusReason : Qt::TabFocusReason);
        return true;
    }
    return false;
}

void frmTest::boxFocused(int row)
{
    m_lastRow = row;
}

void frmTest::SetTabIndex()
{
    QList<QWidget *> order;
    if (multipleChoice()) {
        for (const Row &row : std::as_const(m_givenRows))
            order.append(row.box);
        for (const Group &group : std::as_const(m_groups))
            for (QRadioButton *choice : group.choices)
                order.append(choice);
    } else {
        for (const Row &row : std::as_const(m_rows))
            order.append(row.box);
    }
    order << m_cmdKnewIt << m_cmdDidNotKnow << m_cmdCountRight << m_cmdCheckNext << m_cmdHint << m_cmdStartStop
          << m_cmdOptions << m_cmdSymbols << m_cmdClose << m_cmdHelp;
    for (int i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order.at(i - 1), order.at(i));
}

void frmTest::startOrStop()
{
    if (m_testing)
        StopTesting();
    else
        StartTesting();
}

void frmTest::checkOrNext()
{
    if (!m_testing)
        return;
    if (m_marked)
        NextWord();
    else
        CheckWord();
}

void frmTest::StartTesting()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    setWindowTitle(caption(m_run.isRetest()));
    const TestSettings &settings = CurrentTestSettings();
    const TestRun::Start result = m_run.start(settings, [this](int entry) { return m_host.isEntrySelected(entry); });
    QApplication::restoreOverrideCursor();
    if (result != TestRun::Start::Started) {
        const MessageTextsRecord &messages = MessageTexts::active();
        MessageBox::show(result == TestRun::Start::NoWords ? messages.noWordsToTest : messages.multipleChoiceNeedsFour,
                         QString(), MessageBox::Icon::Information, MessageBox::Buttons::Ok, this);
        setWindowTitle(caption(false));
        return;
    }

    m_testing = true;
    m_marked = false;
    m_pbWord->setRange(0, m_run.questionCount());
    m_cmdStartStop->setText(m_captions.stop);
    m_cmdCheckNext->setEnabled(true);
    m_cmdHint->setEnabled(!multipleChoice());
    m_cmdStartStop->setDefault(false);
    m_cmdCheckNext->setDefault(true);
    m_cmdCheckNext->setFocus();
    m_host.setTestRunning(true);
    NextWord();
}

void frmTest::NextWord()
{
    StopAnswerSound();
    const TestTextsRecord &texts = TestTexts::active();
    // Going on makes the verdict of the question before final.
    if (!m_run.advance()) {
        m_cmdCheckNext->setEnabled(false);
        m_cmdHint->setEnabled(false);
        m_cmdCountRight->hide();
        MessageBox::show(MessageTexts::active().allWordsTested, QString(), MessageBox::Icon::Information,
                         MessageBox::Buttons::Ok, this);
        StopTesting();
        return;
    }
    m_questionShown.start();
    m_answerMs = 0;
    const int entry = m_run.currentEntry();
    const QString page = m_run.page(entry).trimmed();
    m_fraWords->setTitle(page.isEmpty() ? m_captions.words
                                        : m_captions.words + QStringLiteral(" (") + texts.pagePrefix + QLatin1Char(' ')
                                              + page + QLatin1Char(')'));
    m_cmdCheckNext->setText(m_captions.check);
    m_cmdCheckNext->setEnabled(true);
    m_marked = false;
    m_revealed = false;
    m_lblCorrectWrong->hide();
    showFeedback({}, {});
    for (QPushButton *b : {m_cmdCountRight, m_cmdKnewIt, m_cmdDidNotKnow})
        b->hide();
    ShowScore();

    if (multipleChoice()) {
        for (const Row &row : std::as_const(m_givenRows))
            row.box->setText(m_run.word(entry, row.language));
        for (Group &group : m_groups) {
            clearGroup(group, false);
            const TestRun::Choices choices = m_run.drawChoices(entry, group.language);
            group.right = choices.right;
            for (int c = 0; c < TestRun::ChoiceCount; ++c) {
                QRadioButton *choice = group.choices[c];
                const QString &word = choices.words[c];
                choice->setText(Mnemonics::escaped(word));
                choice->setToolTip(word);
                choice->setAccessibleName(word);
                choice->setVisible(c < choices.count);
            }
        }
        if (!m_groups.isEmpty())
            m_groups.first().choices[0]->setFocus();
        updateCheckButton();
        return;
    }

    QLineEdit *firstEditable = nullptr;
    for (Row &row : m_rows) {
        setNormalLook(row.box);
        setEditable(row.box, row.asked && CurrentTestSettings().isTyped());
        row.typed.clear();
        if (row.asked)
            row.box->clear();
        else
            row.box->setText(m_run.word(entry, row.language));
        row.box->setCursorPosition(0);
        if (!firstEditable && !row.box->isReadOnly())
            firstEditable = row.box;
    }
    if (firstEditable)
        firstEditable->setFocus();
    else
        m_cmdCheckNext->setFocus();
}

void frmTest::clearGroup(Group &group, bool designTexts)
{
    group.buttons->setExclusive(false);
    for (int c = 0; c < TestRun::ChoiceCount; ++c) {
        QRadioButton *choice = group.choices[c];
        choice->setChecked(false);
        setNormalLook(choice);
        if (designTexts) {
            choice->setText(choiceCaption(c));
            choice->setToolTip(QString());
            choice->setAccessibleName(QString());
            choice->show();
        }
    }
    group.buttons->setExclusive(true);
    group.right = -1;
}

// In multiple choice a question is checked once every group has a pick; before that Check (and
// Enter) does nothing.
void frmTest::updateCheckButton()
{
    if (!m_testing || m_marked || !multipleChoice())
        return;
    const bool picked = std::all_of(m_groups.cbegin(), m_groups.cend(), [](const Group &g) { return g.buttons->checkedId() >= 0; });
    m_cmdCheckNext->setEnabled(picked);
}

void frmTest::CheckWord()
{
    if (!m_testing || m_marked || m_revealed)
        return;
    const int entry = m_run.currentEntry();
    const TestSettings &settings = CurrentTestSettings();
    const AnswerMode mode = settings.mode;
    const TestTextsRecord &texts = TestTexts::active();
    bool right = true;
    QStringList feedback; // rich text lines
    QStringList said;     // the same as plain text

    if (mode == AnswerMode::MultipleChoice) {
        if (!std::all_of(m_groups.cbegin(), m_groups.cend(), [](const Group &g) { return g.buttons->checkedId() >= 0; }))
            return;
        for (Group &group : m_groups) {
            const int picked = group.buttons->checkedId();
            const bool groupRight = picked == group.right;
            if (group.right >= 0)
                setTextLook(group.choices[group.right], Green, false);
            if (!groupRight)
                setTextLook(group.choices[picked], Red, false);
            right = right && groupRight;
        }
    } else if (mode == AnswerMode::WithoutTyping) {
        // The answer shows; the learner says whether they knew it.
        for (const Row &row : std::as_const(m_rows)) {
            if (!row.asked)
                continue;
            row.box->setText(m_run.word(entry, row.language));
            row.box->setCursorPosition(0);
        }
        m_revealed = true;
        m_answerMs = int(m_questionShown.elapsed());
        m_cmdCheckNext->setEnabled(false);
        m_cmdKnewIt->show();
        m_cmdDidNotKnow->show();
        m_cmdKnewIt->setFocus(Qt::OtherFocusReason);
        return;
    } else {
        const bool matchCase = mode == AnswerMode::TypedMatchingCase;
        const int asked = int(std::count_if(m_rows.cbegin(), m_rows.cend(), [](const Row &r) { return r.asked; }));
        // Rows are told apart by their position, so two languages of the same name each get
        // their own answer.
        for (Row &row : m_rows) {
            if (!row.asked)
                continue;
            const QString word = m_run.word(entry, row.language);
            row.typed = row.box->text();
            const AnswerCheck::Match match = AnswerCheck::match(row.typed, word, matchCase, settings.acceptAccents);
            const QString answer = AnswerCheck::comparable(row.typed);
            const AnswerCheck::Differences marks = AnswerCheck::differences(answer, match.answer, matchCase);
            const QString language = asked > 1 ? row.label->text() + QLatin1Char(' ') : QString();
            if (match.verdict == AnswerCheck::Verdict::Wrong) {
                setTextLook(row.box, Red, true);
                row.box->setText(row.typed + QStringLiteral(" = ") + word);
                right = false;
                feedback.append(language.toHtmlEscaped() + texts.yourAnswer + QLatin1Char(' ')
                                + markedHtml(answer, marks.inA, Red) + QStringLiteral(" \u2014 ") + texts.rightAnswer
                                + QLatin1Char(' ') + markedHtml(match.answer, marks.inB, Green));
                said.append(language + texts.yourAnswer + QLatin1Char(' ') + answer + QStringLiteral(" \u2014 ")
                            + texts.rightAnswer + QLatin1Char(' ') + match.answer);
            } else {
                setTextLook(row.box, Green, false);
                if (match.verdict == AnswerCheck::Verdict::RightButAccents) {
                    feedback.append(language.toHtmlEscaped() + texts.mindAccents + QLatin1Char(' ')
                                    + markedHtml(match.answer, marks.inB, Green));
                    said.append(language + texts.mindAccents + QLatin1Char(' ') + match.answer);
                }
            }
            row.box->setCursorPosition(0);
        }
    }

    m_run.record(right);
    m_answerMs = int(m_questionShown.elapsed());
    setVerdict(right);
    showFeedback(feedback, said);
    const QString sound = right ? m_host.soundGood() : m_host.soundWrong();
    if (!sound.isEmpty())
        PlayAnswerSound(sound);
    ShowScore();
    m_cmdCheckNext->setText(m_captions.next);
    m_cmdCheckNext->setEnabled(true);
    m_marked = true;
    m_cmdCountRight->setVisible(!right && settings.isTyped());
}

void frmTest::markSelf(bool knewIt)
{
    if (!m_testing || !m_revealed)
        return;
    m_run.record(knewIt);
    m_revealed = false;
    m_cmdKnewIt->hide();
    m_cmdDidNotKnow->hide();
    ShowScore();
    NextWord();
}

void frmTest::countAsRight()
{
    if (!m_testing || !m_marked || !m_run.countAsRight())
        return;
    QLineEdit *first = nullptr;
    for (const Row &row : std::as_const(m_rows)) {
        if (!row.asked)
            continue;
        row.box->setText(row.typed);
        setTextLook(row.box, Green, false);
        row.box->setCursorPosition(0);
        first = first ? first : row.box;
    }
    setVerdict(true);
    ShowScore();
    // The button goes; the keys go back where the answer was typed, where Enter goes on.
    m_cmdCountRight->hide();
    if (first)
        first->setFocus(Qt::OtherFocusReason);
}

// The lines about the answers below the rows, as rich text and as the plain text a screen
// reader reads out in one go.
void frmTest::showFeedback(const QStringList &lines, const QStringList &plain)
{
    if (lines.isEmpty()) {
        m_lblFeedback->clear();
        m_lblFeedback->setAccessibleName(QString());
        m_feedbackArea->hide();
        return;
    }
    m_lblFeedback->setText(lines.join(QStringLiteral("<br>")));
    m_lblFeedback->setAccessibleName(plain.join(QLatin1Char('\n')));
    // Sized from the plain text in bold, as wide as any marking can make it: the rich text is
    // laid out once, when it is painted.
    QFont bold = m_lblFeedback->font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    int width = 0;
    for (const QString &line : plain)
        width = std::max(width, metrics.horizontalAdvance(line));
    m_lblFeedback->resize(width + 8, int(plain.size()) * metrics.lineSpacing() + 4);
    m_feedbackArea->show();
}

void frmTest::setVerdict(bool right)
{
    const TestTextsRecord &texts = TestTexts::active();
    m_lblCorrectWrong->setText(right ? texts.verdictCorrect : texts.verdictWrong);
    QPalette palette = m_lblCorrectWrong->palette();
    palette.setColor(QPalette::WindowText, right ? Green : Red);
    m_lblCorrectWrong->setPalette(palette);
    m_lblCorrectWrong->show();
}

void frmTest::ShowScore()
{
    const int correct = m_run.correctCount();
    const int wrong = m_run.wrongCount();
    const int asked = m_run.checkedCount();
    m_lblCCorrect->setText(QString::number(correct));
    m_lblCWrong->setText(QString::number(wrong));
    m_lblCQuestions->setText(QString::number(m_run.questionCount()));
    m_lblCQuestionsAsked->setText(QString::number(asked));
    m_pbWord->setValue(std::clamp(asked, 0, m_pbWord->maximum()));
    m_pbScore->setRange(0, std::max(1, correct + wrong));
    m_pbScore->setValue(correct);
    // No percentage before the first answer is checked: there is nothing to tell yet.
    m_lblPercentage->setText(asked > 0 ? QString::number(TestRun::percentage(correct, asked)) + QLatin1Char('%') : QString());
    m_lblQuestionNumber->setText(m_testing && m_run.position() >= 0
                                     ? TestTexts::active().questionOf.arg(m_run.position() + 1).arg(m_run.questionCount())
                                     : QString());
    nameScoreValues();
}

void frmTest::StopTesting()
{
    endTest(true);
}

void frmTest::endTest(bool retestAllowed)
{
    StopAnswerSound();
    // The question on screen keeps the verdict it has; one never checked has none.
    m_run.finishQuestion();
    m_fraWords->setTitle(m_captions.words);
    for (const Row &row : std::as_const(m_rows)) {
        row.box->clear();
        setNormalLook(row.box);
        setEditable(row.box, row.asked && CurrentTestSettings().mode != AnswerMode::WithoutTyping);
    }
    for (const Row &row : std::as_const(m_givenRows))
        row.box->clear();
    for (Group &group : m_groups)
        clearGroup(group, true);
    m_cmdCheckNext->setEnabled(false);
    m_cmdHint->setEnabled(false);
    m_lblCorrectWrong->hide();
    showFeedback({}, {});
    for (QPushButton *b : {m_cmdCountRight, m_cmdKnewIt, m_cmdDidNotKnow})
        b->hide();
    m_cmdStartStop->setText(m_captions.start);
    m_cmdCheckNext->setText(m_captions.check);
    m_cmdCheckNext->setDefault(false);
    m_cmdStartStop->setDefault(true);
    setWindowTitle(caption(false));
    const bool wasTesting = m_testing;
    m_testing = false;
    m_marked = false;
    m_revealed = false;
    if (wasTesting)
        m_host.setTestRunning(false);
    ShowScore();

    if (wasTesting) {
        frmTestResults results(m_host, m_run, m_pageHeader, retestAllowed && m_run.canRetest(CurrentTestSettings().mode), this);
        results.exec();
    }
    // After "Test wrong words" the window says what its Start will test, and Start has the keys.
    if (m_run.isRetest())
        setWindowTitle(caption(true));
    SetTabIndex();
    m_cmdStartStop->setFocus();
}

bool frmTest::confirmStop()
{
    if (!m_testing)
        return true;
    return MessageBox::show(MessageTexts::active().stopTesting, QString(), MessageBox::Icon::Information,
                            MessageBox::Buttons::YesNo, this)
           == MessageBox::Answer::Yes;
}

void frmTest::showOptions()
{
    if (m_testing) {
        if (!confirmStop())
            return;
        StopTesting();
    }
    {
        frmTestOptions options(m_host, m_run.languages(), this);
        options.exec();
    }
    ShowTest();
    m_run.clearRetest();
    setWindowTitle(TestTexts::active().caption);
    m_cmdStartStop->setFocus();
}

void frmTest::showHint()
{
    if (!m_testing || multipleChoice())
        return;
    int row = m_lastRow;
    if (row < 0 || row >= m_rows.size()) {
        // No row has had the focus yet: the hint is for the first asked language.
        const auto asked = std::find_if(m_rows.cbegin(), m_rows.cend(), [](const Row &r) { return r.asked; });
        row = asked == m_rows.cend() ? -1 : int(asked - m_rows.cbegin());
    }
    if (row < 0)
        return;
    m_run.noteHint();
    const QString word = m_run.word(m_run.currentEntry(), m_rows.at(row).language);
    const TestTextsRecord &texts = TestTexts::active();
    const TestRun::HintKind kind = TestRun::drawHintKind();
    const QString &label = kind == TestRun::HintKind::FirstTwo  ? texts.hintFirstTwo
                           : kind == TestRun::HintKind::LastTwo ? texts.hintLastTwo
                                                                : texts.hintFirstLast;
    MessageBox::show(label + QLatin1Char(' ') + TestRun::hintLetters(word, kind), QStringLiteral("Hint"),
                     MessageBox::Icon::Information, MessageBox::Buttons::Ok, this);
    // The keys go back to the box the hint was for, ready to type on at the end of the answer.
    QLineEdit *box = m_rows.at(row).box;
    box->setFocus(Qt::OtherFocusReason);
    box->end(false);
}

void frmTest::reject()
{
    if (m_testing) {
        if (!confirmStop())
            return;
        // Leaving a running test offers the results, but no retest: the window is closing.
        endTest(false);
    }
    QDialog::reject();
}
