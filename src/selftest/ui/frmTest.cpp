#include "selftest/ui/frmTest.h"

#include "document/TestSelection.h"
#include "texts/Mnemonics.h"
#include "texts/TextTables.h"
#include "platform/ui/AnswerSound.h"
#include "platform/ui/MessageBox.h"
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
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (now && m_body->isAncestorOf(now))
            m_scroll->ensureWidgetVisible(now, 8, 8);
    });

    const DialogMetrics m(this);
    const auto px = [&m](double twips) { return m.px(twips); };

    m_cmdOptions = named<QPushButton>(m_body, QStringLiteral("cmdOptions"));
    m_fraWords = named<QGroupBox>(m_body, QStringLiteral("fraWords"));
    m_picNormal = named<QWidget>(m_fraWords, QStringLiteral("picNormal"));
    m_picMulti = named<QWidget>(m_fraWords, QStringLiteral("picMulti"));
    m_cmdCheckNext = named<QPushButton>(m_fraWords, QStringLiteral("cmdCheckNext"));
    m_cmdHint = named<QPushButton>(m_fraWords, QStringLiteral("cmdHint"));
    m_cmdHint->setText(QStringLiteral("&Hint"));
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
    m_pbScore = named<QProgressBar>(m_fraScore, QStringLiteral("pbScore"));
    m_pbWord = named<QProgressBar>(m_fraScore, QStringLiteral("pbWord"));
    for (QProgressBar *bar : {m_pbScore, m_pbWord}) {
        bar->setTextVisible(false);
        bar->setRange(0, 1);
        bar->setValue(0);
    }
    for (QLabel *count : {m_lblCCorrect, m_lblCWrong, m_lblCQuestions, m_lblCQuestionsAsked})
        count->setText(QStringLiteral("0"));
    m_lblPercentage->setText(QStringLiteral("100%"));
    m_cmdClose = named<QPushButton>(m_body, QStringLiteral("cmdClose"));
    m_cmdHelp = named<QPushButton>(m_body, QStringLiteral("cmdHelp"));

    m_cmdOptions->setGeometry(px(240), px(240), px(2835), px(345));
    m_cmdCheckNext->setEnabled(false);
    m_cmdHint->setEnabled(false);
    m_cmdStartStop->setDefault(true);

    connect(m_cmdOptions, &QPushButton::clicked, this, &frmTest::showOptions);
    connect(m_cmdStartStop, &QPushButton::clicked, this, &frmTest::startOrStop);
    connect(m_cmdCheckNext, &QPushButton::clicked, this, &frmTest::checkOrNext);
    connect(m_cmdHint, &QPushButton::clicked, this, &frmTest::showHint);
    connect(m_cmdSymbols, &QPushButton::clicked, this,
            [this] { Q_EMIT symbolsMenuRequested(m_cmdSymbols->mapToGlobal(QPoint(0, 0))); });
    connect(m_cmdClose, &QPushButton::clicked, this, &frmTest::reject);
    connect(m_cmdHelp, &QPushButton::clicked, this, [this] { m_host.showHelpTopic(QStringLiteral("overhoren.htm")); });
}

void frmTest::SetAPL()
{
    const TestTextsRecord &texts = TestTexts::active();
    const ButtonTextsRecord &buttons = ButtonTexts::active();
    setWindowTitle(m_testing && m_run.startedAsRetest() ? texts.captionWrongWords : texts.caption);
    m_cmdOptions->setText(texts.cmdOptions);
    if (!m_testing)
        m_fraWords->setTitle(texts.fraWords);
    m_fraScore->setTitle(texts.fraScore);
    m_cmdCheckNext->setText(m_marked ? texts.cmdNext : texts.cmdCheck);
    m_cmdStartStop->setText(m_testing ? texts.cmdStop : texts.cmdStart);
    m_cmdSymbols->setText(texts.cmdSymbols);
    m_lblCorrect->setText(texts.lblCorrect);
    m_lblWrong->setText(texts.lblWrong);
    m_lblPerCorrect->setText(texts.lblPerCorrect);
    m_lblQuestions->setText(texts.lblQuestions);
    m_lblAked->setText(texts.lblAked);
    m_cmdClose->setText(buttons.close);
    m_cmdHelp->setText(buttons.help);
    m_cmdHint->setAccessibleName(QStringLiteral("Hint"));
    m_pbScore->setAccessibleName(Mnemonics::removed(texts.lblPerCorrect).remove(QLatin1Char(':')));
    m_pbWord->setAccessibleName(Mnemonics::removed(texts.lblAked).remove(QLatin1Char(':')));
    m_lblCCorrect->setAccessibleName(texts.lblCorrect);
    m_lblCWrong->setAccessibleName(texts.lblWrong);
    m_lblPercentage->setAccessibleName(texts.lblPerCorrect);
    m_lblCQuestions->setAccessibleName(texts.lblQuestions);
    m_lblCQuestionsAsked->setAccessibleName(texts.lblAked);
    for (int j = 0; j < m_groups.size(); ++j) {
        for (int c = 0; c < TestRun::ChoiceCount; ++c) {
            if (!m_testing)
                m_groups[j].choices[c]->setText(choiceCaption(c));
        }
    }
    if (m_wordsHeight >= 0)
        layoutWindow(m_wordsHeight);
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

void frmTest::showNormalLayout()
{
    const DialogMetrics m(this);
    const auto px = [&m](double twips) { return m.px(twips); };
    const TestSelection &selection = m_host.testSelection();
    const bool withoutTyping = CurrentTestSettings().mode == AnswerMode::WithoutTyping;

    int widestLabel = 0;
    for (int i = 0; i < m_run.languageCount(); ++i) {
        if (!selection.given[i] && !selection.asked[i])
            continue;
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
    const int height = 360 + 480 * (rows - 1) + 495;
    m_picNormal->setGeometry(px(120), px(240), px(4215) + m_labelExtra, px(height - 360));
    m_picMulti->hide();
    m_picNormal->show();
    layoutWindow(height);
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
    for (int i = 0; i < m_run.languageCount(); ++i) {
        if (!selection.given[i] && !selection.asked[i])
            continue;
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
    const int height = 405 * given + 1235 * groups + 480 + int(std::lround(groups * groupExtra * 1000.0 / px(1000)));
    m_picMulti->setGeometry(px(120), px(240), px(5775) + m_labelExtra, px(height - 360));
    m_picNormal->hide();
    m_picMulti->show();
    layoutWindow(height);
}

void frmTest::layoutWindow(int wordsHeight)
{
    const DialogMetrics m(this);
    const auto px = [&m](double twips) { return m.px(twips); };
    m_wordsHeight = wordsHeight;
    const int extra = m_labelExtra;
    const int buttonHeight = std::max(px(345), m_cmdStartStop->sizeHint().height());
    const auto button = [&](QPushButton *b, int left, int top, int width) {
        b->setGeometry(left, top, std::max(width, b->sizeHint().width()), buttonHeight);
    };

    m_cmdOptions->resize(std::max(px(2835), m_cmdOptions->sizeHint().width()), buttonHeight);
    m_fraWords->setGeometry(px(240), px(720), px(6015) + extra, px(wordsHeight));
    button(m_cmdCheckNext, px(4440) + extra, px(360), px(735));
    button(m_cmdHint, m_cmdCheckNext->geometry().right() + px(105), px(360), px(495));
    m_fraWords->resize(std::max(m_fraWords->width(), m_cmdHint->geometry().right() + px(120)), m_fraWords->height());
    m_cmdCheckNext->raise();
    m_cmdHint->raise();

    const int wordsBottom = px(720 + wordsHeight);
    button(m_cmdStartStop, px(240), wordsBottom + px(240), px(1755));
    button(m_cmdSymbols, m_cmdStartStop->geometry().right() + px(165), wordsBottom + px(240), px(915));
    const int verdictLeft = std::max(px(3240) + extra, m_cmdSymbols->geometry().right() + px(105));
    m_lblCorrectWrong->setGeometry(verdictLeft, wordsBottom + px(120),
                                   std::max(px(3015), m_lblCorrectWrong->sizeHint().width()),
                                   std::max(px(375), m_lblCorrectWrong->sizeHint().height()));

    // The score frame: counts right of their captions, wherever the captions end.
    const int scoreTop = wordsBottom + px(700);
    const auto labelAt = [](QLabel *label, int left, int top) {
        label->setGeometry(left, top, label->sizeHint().width(), label->sizeHint().height());
    };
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
    m_fraScore->setGeometry(px(240), scoreTop, scoreWidth, px(1455));

    const int width = std::max({m_fraWords->geometry().right(), m_fraScore->geometry().right(),
                                m_lblCorrectWrong->geometry().right(), m_cmdOptions->geometry().right()})
                      + px(240);
    m_fraWords->resize(width - px(480), m_fraWords->height());
    m_fraScore->resize(width - px(480), m_fraScore->height());
    const int closeTop = m_fraScore->geometry().bottom() + px(240);
    const int helpWidth = std::max(px(915), m_cmdHelp->sizeHint().width());
    const int closeWidth = std::max(px(915), m_cmdClose->sizeHint().width());
    button(m_cmdHelp, width - px(240) - helpWidth, closeTop, helpWidth);
    button(m_cmdClose, m_cmdHelp->x() - px(165) - closeWidth, closeTop, closeWidth);
    const int height = closeTop + buttonHeight + px(240);
    m_body->setFixedSize(width, height);

    // The window takes the size of its content unless the screen is smaller; then it scrolls.
    QSize size(width, height);
    const QScreen *screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        const QRect available = screen->availableGeometry();
        const int frame = 40; // title bar and borders
        if (size.height() > available.height() - frame)
            size = QSize(size.width() + m_scroll->verticalScrollBar()->sizeHint().width(), available.height() - frame);
        if (size.width() > available.width())
            size.setWidth(available.width());
    }
    setFixedSize(size);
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
    if (event->type() == QEvent::KeyPress && moveChoice(watched, static_cast<QKeyEvent *>(event)))
        return true;
    if (event->type() == QEvent::FocusIn) {
        for (int k = 0; k < m_rows.size(); ++k) {
            if (m_rows.at(k).box == watched)
                boxFocused(k);
        }
    }
    return QDialog::eventFilter(watched, event);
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
        const int index = int(it - group.choices.cbegin());
        QRadioButton *next = group.choices[(index + step + TestRun::ChoiceCount) % TestRun::ChoiceCount];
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
    order << m_cmdCheckNext << m_cmdHint << m_cmdStartStop << m_cmdOptions << m_cmdSymbols << m_cmdClose << m_cmdHelp;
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
    const TestTextsRecord &texts = TestTexts::active();
    setWindowTitle(m_run.isRetest() ? texts.captionWrongWords : texts.caption);
    const TestSettings &settings = CurrentTestSettings();
    const TestRun::Start result = m_run.start(settings, [this](int entry) { return m_host.isEntrySelected(entry); });
    QApplication::restoreOverrideCursor();
    if (result != TestRun::Start::Started) {
        const MessageTextsRecord &messages = MessageTexts::active();
        MessageBox::show(result == TestRun::Start::NoWords ? messages.noWordsToTest : messages.multipleChoiceNeedsFour,
                         QString(), MessageBox::Icon::Information, MessageBox::Buttons::Ok, this);
        setWindowTitle(texts.caption);
        return;
    }

    m_testing = true;
    m_marked = false;
    m_pbWord->setRange(0, m_run.questionCount());
    m_cmdStartStop->setText(texts.cmdStop);
    m_cmdCheckNext->setEnabled(true);
    m_cmdHint->setEnabled(!multipleChoice());
    m_cmdStartStop->setDefault(false);
    m_cmdCheckNext->setDefault(true);
    m_cmdCheckNext->setFocus();
    ShowScore();
    m_host.setTestRunning(true);
    NextWord();
}

void frmTest::NextWord()
{
    StopAnswerSound();
    const TestTextsRecord &texts = TestTexts::active();
    if (!m_run.advance()) {
        m_cmdCheckNext->setEnabled(false);
        m_cmdHint->setEnabled(false);
        MessageBox::show(MessageTexts::active().allWordsTested, QString(), MessageBox::Icon::Information,
                         MessageBox::Buttons::Ok, this);
        StopTesting();
        return;
    }
    const int entry = m_run.currentEntry();
    m_fraWords->setTitle(texts.fraWords + QStringLiteral(" (") + texts.pagePrefix + QLatin1Char(' ') + m_run.page(entry)
                         + QLatin1Char(')'));
    m_cmdCheckNext->setText(texts.cmdCheck);
    m_marked = false;
    m_lblCorrectWrong->hide();

    if (multipleChoice()) {
        for (const Row &row : std::as_const(m_givenRows))
            row.box->setText(m_run.word(entry, row.language));
        for (Group &group : m_groups) {
            clearGroup(group, false);
            const auto words = m_run.drawChoices(entry, group.language);
            for (int c = 0; c < TestRun::ChoiceCount; ++c) {
                group.choices[c]->setText(Mnemonics::escaped(words[c]));
                group.choices[c]->setToolTip(words[c]);
                group.choices[c]->setAccessibleName(words[c]);
            }
        }
        if (!m_groups.isEmpty())
            m_groups.first().choices[0]->setFocus();
        return;
    }

    QLineEdit *firstEditable = nullptr;
    for (const Row &row : std::as_const(m_rows)) {
        setNormalLook(row.box);
        setEditable(row.box, row.asked && CurrentTestSettings().isTyped());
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
        }
    }
    group.buttons->setExclusive(true);
}

void frmTest::CheckWord()
{
    const int entry = m_run.currentEntry();
    const AnswerMode mode = CurrentTestSettings().mode;
    bool right = true;

    if (mode == AnswerMode::MultipleChoice) {
        for (Group &group : m_groups) {
            const QString expected = m_run.word(entry, group.language);
            QAbstractButton *picked = group.buttons->checkedButton();
            const int pickedIndex = group.buttons->checkedId();
            const bool groupRight = picked && pickedIndex >= 0 && group.choices[pickedIndex]->toolTip() == expected;
            for (QRadioButton *choice : group.choices) {
                if (choice->toolTip() == expected)
                    setTextLook(choice, Green, false);
            }
            if (!groupRight && picked)
                setTextLook(picked, Red, false);
            right = right && groupRight;
        }
    } else {
        // Rows are told apart by their position, so two languages of the same name each get
        // their own answer.
        for (const Row &row : std::as_const(m_rows)) {
            if (!row.asked)
                continue;
            const QString word = m_run.word(entry, row.language);
            if (mode == AnswerMode::WithoutTyping) {
                row.box->setText(word);
                row.box->setCursorPosition(0);
                continue;
            }
            const QString typed = row.box->text();
            if (TestRun::isAccepted(typed, word, mode == AnswerMode::TypedMatchingCase)) {
                setTextLook(row.box, Green, false);
            } else {
                setTextLook(row.box, Red, true);
                row.box->setText(typed + QStringLiteral(" = ") + word);
                right = false;
            }
            row.box->setCursorPosition(0);
        }
    }

    if (mode == AnswerMode::WithoutTyping) {
        m_run.recordUnmarked();
    } else {
        m_run.record(right);
        setVerdict(right);
        const QString sound = right ? m_host.soundGood() : m_host.soundWrong();
        if (!sound.isEmpty())
            PlayAnswerSound(sound);
    }
    ShowScore();
    m_cmdCheckNext->setText(TestTexts::active().cmdNext);
    m_marked = true;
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
    m_lblPercentage->setText(QString::number(TestRun::percentage(correct, asked)) + QLatin1Char('%'));
}

void frmTest::StopTesting()
{
    endTest(true);
}

void frmTest::endTest(bool retestAllowed)
{
    const TestTextsRecord &texts = TestTexts::active();
    StopAnswerSound();
    m_fraWords->setTitle(texts.fraWords);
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
    m_cmdStartStop->setText(texts.cmdStart);
    m_cmdCheckNext->setDefault(false);
    m_cmdStartStop->setDefault(true);
    setWindowTitle(texts.caption);
    const bool wasTesting = m_testing;
    m_testing = false;
    m_marked = false;
    if (wasTesting)
        m_host.setTestRunning(false);

    if (wasTesting && CurrentTestSettings().mode != AnswerMode::WithoutTyping) {
        frmTestResults results(m_host, m_run, m_pageHeader, retestAllowed, this);
        results.exec();
    }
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
