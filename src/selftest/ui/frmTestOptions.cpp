// SPDX-License-Identifier: GPL-3.0-or-later
#include "selftest/ui/frmTestOptions.h"

#include "document/TestSelection.h"
#include "texts/Mnemonics.h"
#include "texts/TextTables.h"
#include "platform/ui/MessageBox.h"
#include "selftest/TestPages.h"
#include "selftest/TestSettings.h"
#include "selftest/ui/DialogMetrics.h"
#include "selftest/ui/TestHost.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QValidator>

#include <algorithm>

namespace {

constexpr int LanguageRole = Qt::UserRole;

// Text that arrives in the pages box other than by typing (pasted, dropped) as the box keeps
// it: other dashes as "-", blanks as separators. Typed keys are filtered before they arrive.
class PagesValidator : public QValidator
{
public:
    using QValidator::QValidator;
    State validate(QString &input, int &pos) const override
    {
        const QString kept = filterPagesText(input);
        if (kept != input) {
            pos = int(std::min(kept.size(), filterPagesText(input.left(pos)).size()));
            input = kept;
        }
        return Acceptable;
    }
};

// A typed key that adds a character the pages box does not take: a letter, a blank, a point.
bool isRefusedPagesKey(const QKeyEvent *event)
{
    const QString text = event->text();
    if (text.isEmpty() || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isPrint() && !isPagesCharacter(c); });
}

} // namespace

frmTestOptions::frmTestOptions(TestHost &host, const QStringList &languages, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_host(host)
    , m_selection(host.testSelection())
    , m_languages(languages.mid(0, TestSelection::LanguageCount))
{
    setObjectName(QStringLiteral("frmTestOptions"));
    buildControls();
    SetAPL();
    load();
}

void frmTestOptions::buildControls()
{
    const DialogMetrics m(this);
    const auto px = [&m](double twips) { return m.px(twips); };
    const auto place = [&](QWidget *w, int left, int top, int width, int height) {
        w->setGeometry(px(left), px(top), px(width), px(height));
    };

    m_fraLanguages = named<QGroupBox>(this, "fraLanguages");
    place(m_fraLanguages, 120, 120, 5775, 2775);
    m_lstLanguages = named<QListWidget>(m_fraLanguages, "lstLanguages");
    place(m_lstLanguages, 240, 360, 1935, 2205);
    m_lblGiven = named<QLabel>(m_fraLanguages, "lblGiven");
    place(m_lblGiven, 3600, 240, 1935, 240);
    m_lstGiven = named<QListWidget>(m_fraLanguages, "lstGiven");
    place(m_lstGiven, 3600, 480, 1935, 840);
    m_cmdGiven = named<QPushButton>(m_fraLanguages, "cmdGiven");
    place(m_cmdGiven, 2280, 600, 1150, 345);
    m_cmdGivenBack = named<QPushButton>(m_fraLanguages, "cmdGivenBack");
    place(m_cmdGivenBack, 2280, 960, 1150, 345);
    m_lblAsked = named<QLabel>(m_fraLanguages, "lblAsked");
    place(m_lblAsked, 3600, 1440, 1935, 240);
    m_lstAsked = named<QListWidget>(m_fraLanguages, "lstAsked");
    place(m_lstAsked, 3600, 1680, 1935, 840);
    m_cmdAsked = named<QPushButton>(m_fraLanguages, "cmdAsked");
    place(m_cmdAsked, 2280, 1800, 1150, 345);
    m_cmdAskedBack = named<QPushButton>(m_fraLanguages, "cmdAskedBack");
    place(m_cmdAskedBack, 2280, 2160, 1150, 345);
    for (QListWidget *list : {m_lstLanguages, m_lstGiven, m_lstAsked})
        list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_lstGiven->installEventFilter(this);
    m_lstAsked->installEventFilter(this);
    m_lblGiven->setBuddy(m_lstGiven);
    m_lblAsked->setBuddy(m_lstAsked);

    m_fraWhat = named<QGroupBox>(this, "fraWhat");
    place(m_fraWhat, 120, 3000, 4335, 1695);
    m_optAll = named<QRadioButton>(m_fraWhat, "optAll");
    place(m_optAll, 240, 360, 3975, 255);
    m_optPages = named<QRadioButton>(m_fraWhat, "optPages");
    place(m_optPages, 240, 720, 3975, 255);
    m_txtPages = named<QLineEdit>(m_fraWhat, "txtPages");
    place(m_txtPages, 480, 960, 2655, 285);
    m_txtPages->setValidator(new PagesValidator(m_txtPages));
    m_txtPages->installEventFilter(this);
    m_lblEG = named<QLabel>(m_fraWhat, "lblEG");
    place(m_lblEG, 3240, 960, 1035, 285);
    m_optSelection = named<QRadioButton>(m_fraWhat, "optSelection");
    place(m_optSelection, 240, 1320, 3975, 255);
    m_optAll->setChecked(true);

    m_fraTyping = named<QGroupBox>(this, "fraTyping");
    place(m_fraTyping, 120, 4800, 2415, 1815);
    m_optWithTyping = named<QRadioButton>(m_fraTyping, "optWithTyping");
    place(m_optWithTyping, 240, 360, 2115, 255);
    m_chkCaseSensitive = named<QCheckBox>(m_fraTyping, "chkCaseSensitive");
    place(m_chkCaseSensitive, 480, 720, 1875, 255);
    m_optWithoutTyping = named<QRadioButton>(m_fraTyping, "optWithoutTyping");
    place(m_optWithoutTyping, 240, 1080, 2115, 255);
    m_optMultipleChoice = named<QRadioButton>(m_fraTyping, "optMultipleChoice");
    place(m_optMultipleChoice, 240, 1440, 2115, 255);
    m_optWithTyping->setChecked(true);
    m_chkAccents = named<QCheckBox>(this, "chkAccents");
    place(m_chkAccents, 240, 6720, 5655, 255);

    m_fraSequence = named<QGroupBox>(this, "fraSequence");
    place(m_fraSequence, 2640, 4800, 1815, 1815);
    m_optRandom = named<QRadioButton>(m_fraSequence, "optRandom");
    place(m_optRandom, 240, 360, 1515, 255);
    m_optStartEnd = named<QRadioButton>(m_fraSequence, "optStartEnd");
    place(m_optStartEnd, 240, 720, 1515, 255);
    m_optEndStart = named<QRadioButton>(m_fraSequence, "optEndStart");
    place(m_optEndStart, 240, 1080, 1515, 255);
    m_optRandom->setChecked(true);

    m_cmdOk = named<QPushButton>(this, "cmdOk");
    place(m_cmdOk, 4680, 3120, 1150, 345);
    m_cmdCancel = named<QPushButton>(this, "cmdCancel");
    place(m_cmdCancel, 4680, 3600, 1150, 345);
    m_cmdHelp = named<QPushButton>(this, "cmdHelp");
    place(m_cmdHelp, 4680, 6240, 1150, 345);
    m_cmdOk->setDefault(true);
    setFixedSize(px(6015), px(7095));

    connect(m_cmdGiven, &QPushButton::clicked, this, [this] { move(m_lstLanguages, m_lstGiven); });
    connect(m_cmdAsked, &QPushButton::clicked, this, [this] { move(m_lstLanguages, m_lstAsked); });
    connect(m_cmdGivenBack, &QPushButton::clicked, this, [this] { move(m_lstGiven, m_lstLanguages); });
    connect(m_cmdAskedBack, &QPushButton::clicked, this, [this] { move(m_lstAsked, m_lstLanguages); });
    for (QRadioButton *option : {m_optWithTyping, m_optWithoutTyping, m_optMultipleChoice})
        connect(option, &QRadioButton::toggled, this, [this] {
            m_chkCaseSensitive->setEnabled(m_optWithTyping->isChecked());
            m_chkAccents->setEnabled(m_optWithTyping->isChecked());
        });
    for (QRadioButton *option : {m_optAll, m_optPages, m_optSelection})
        connect(option, &QRadioButton::toggled, this, [this] { m_txtPages->setEnabled(m_optPages->isChecked()); });
    connect(m_cmdOk, &QPushButton::clicked, this, &frmTestOptions::confirm);
    connect(m_cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_cmdHelp, &QPushButton::clicked, this,
            [this] { m_host.showHelpTopic(QStringLiteral("overhooropties.htm")); });

    const QList<QWidget *> order{m_lstLanguages, m_cmdGiven, m_cmdGivenBack, m_lstGiven, m_cmdAsked, m_cmdAskedBack, m_lstAsked,
                 m_optAll, m_optPages, m_txtPages, m_optSelection, m_optWithTyping, m_chkCaseSensitive,
                 m_optWithoutTyping, m_optMultipleChoice, m_optRandom, m_optStartEnd, m_optEndStart, m_chkAccents, m_cmdOk,
                 m_cmdCancel, m_cmdHelp};
    for (int i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order.at(i - 1), order.at(i));
}

void frmTestOptions::SetAPL()
{
    const TestOptionsTextsRecord &texts = TestOptionsTexts::active();
    const ButtonTextsRecord &buttons = ButtonTexts::active();
    // The standard buttons keep their keys; a later caption whose key is taken moves its mark.
    const QStringList captions = Mnemonics::distinct(
        {buttons.ok, buttons.cancel, buttons.help, texts.cmdGiven, texts.cmdBack, texts.cmdAsked, texts.cmdBack,
         texts.optAll, texts.optPages, texts.optSelection, texts.optWithTyping, texts.chkCaseSensitive,
         texts.chkAccents, texts.optWithoutTyping, texts.optMultipleChoice, texts.optRandom, texts.optStartEnd,
         texts.optEndStart});
    const QList<QAbstractButton *> controls{m_cmdOk, m_cmdCancel, m_cmdHelp, m_cmdGiven, m_cmdGivenBack, m_cmdAsked,
                                            m_cmdAskedBack, m_optAll, m_optPages, m_optSelection, m_optWithTyping,
                                            m_chkCaseSensitive, m_chkAccents, m_optWithoutTyping, m_optMultipleChoice,
                                            m_optRandom, m_optStartEnd, m_optEndStart};
    for (int i = 0; i < controls.size(); ++i)
        controls.at(i)->setText(captions.at(i));
    setWindowTitle(texts.caption);
    m_fraLanguages->setTitle(texts.fraLanguages);
    m_fraWhat->setTitle(texts.fraWhat);
    m_fraTyping->setTitle(texts.fraTyping);
    m_fraSequence->setTitle(texts.fraSequence);
    m_optSelection->setToolTip(texts.optSelectionTip);
    m_lblGiven->setText(texts.lblGiven);
    m_lblAsked->setText(texts.lblAsked);
    m_lblEG->setText(texts.lblEG);

    // Accessible names: the lists and the pages box by the text that labels them.
    m_lstLanguages->setAccessibleName(texts.fraLanguages);
    m_lstGiven->setAccessibleName(QString(texts.lblGiven).remove(QLatin1Char(':')));
    m_lstAsked->setAccessibleName(QString(texts.lblAsked).remove(QLatin1Char(':')));
    m_txtPages->setAccessibleName(Mnemonics::removed(texts.optPages));
    m_cmdGivenBack->setAccessibleName(Mnemonics::removed(texts.cmdBack) + QStringLiteral(" (")
                                      + QString(texts.lblGiven).remove(QLatin1Char(':')) + QStringLiteral(")"));
    m_cmdAskedBack->setAccessibleName(Mnemonics::removed(texts.cmdBack) + QStringLiteral(" (")
                                      + QString(texts.lblAsked).remove(QLatin1Char(':')) + QStringLiteral(")"));

    // A lower frame whose captions do not fit grows to the right, pushing the sequence frame and,
    // where it would reach them, the buttons and the dialog's edge along.
    const auto overflow = [](QWidget *frame) {
        int need = 0;
        for (QWidget *w : frame->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            need = std::max(need, w->x() + w->sizeHint().width() + 4 - frame->width());
        return need;
    };
    if (const int more = overflow(m_fraTyping); more > 0) {
        m_fraTyping->resize(m_fraTyping->width() + more, m_fraTyping->height());
        m_fraSequence->move(m_fraSequence->x() + more, m_fraSequence->y());
    }
    if (const int more = overflow(m_fraSequence); more > 0)
        m_fraSequence->resize(m_fraSequence->width() + more, m_fraSequence->height());
    const int buttonGap = m_cmdHelp->x() - (m_fraWhat->geometry().right() + 1);
    if (const int push = m_fraSequence->geometry().right() + 1 + buttonGap - m_cmdHelp->x(); push > 0) {
        for (QWidget *w : std::initializer_list<QWidget *>{m_cmdOk, m_cmdCancel, m_cmdHelp})
            w->move(w->x() + push, w->y());
        m_fraLanguages->resize(m_fraLanguages->width() + push, m_fraLanguages->height());
        setFixedSize(width() + push, height());
    }

    // Captions longer than their design width (other fonts, Dutch) get the room they need.
    for (QWidget *w : std::initializer_list<QWidget *>{m_optAll, m_optPages, m_optSelection, m_optWithTyping,
                                                       m_chkCaseSensitive, m_optWithoutTyping, m_optMultipleChoice,
                                                       m_optRandom, m_optStartEnd, m_optEndStart, m_lblEG,
                                                       m_lblGiven, m_lblAsked, m_chkAccents}) {
        const int room = w->parentWidget()->width() - w->x() - 4;
        w->resize(std::min(std::max(w->width(), w->sizeHint().width()), std::max(room, w->width())), w->height());
    }
    // The example beside the pages box keeps its whole text: the box gives up width for it.
    const int exampleWidth = m_lblEG->sizeHint().width();
    const int gap = m_lblEG->x() - m_txtPages->geometry().right();
    const int frameRight = m_fraWhat->width() - 4;
    if (m_lblEG->x() + exampleWidth > frameRight) {
        const int boxWidth = std::max(m_txtPages->width() / 2, frameRight - exampleWidth - gap - m_txtPages->x());
        m_txtPages->resize(boxWidth, m_txtPages->height());
        m_lblEG->setGeometry(m_txtPages->geometry().right() + gap, m_lblEG->y(), exampleWidth, m_lblEG->height());
    }
    for (QPushButton *b : {m_cmdGiven, m_cmdAsked, m_cmdGivenBack, m_cmdAskedBack, m_cmdOk, m_cmdCancel, m_cmdHelp})
        b->resize(b->width(), std::max(b->height(), b->sizeHint().height()));
}

void frmTestOptions::load()
{
    for (int i = 0; i < m_languages.size(); ++i) {
        QListWidget *list = m_selection.asked[i] ? m_lstAsked : m_selection.given[i] ? m_lstGiven : m_lstLanguages;
        auto *item = new QListWidgetItem(m_languages.at(i), list);
        item->setData(LanguageRole, i);
    }
    const TestSettings &settings = CurrentTestSettings();
    if (settings.scope == TestScope::Pages) {
        m_optPages->setChecked(true);
        m_txtPages->setText(filterPagesText(m_selection.pages));
    } else if (settings.scope == TestScope::Selection) {
        m_optSelection->setChecked(true);
    }
    switch (settings.mode) {
    case AnswerMode::TypedIgnoringCase:
        m_optWithTyping->setChecked(true);
        m_chkCaseSensitive->setChecked(false);
        break;
    case AnswerMode::TypedMatchingCase:
        m_optWithTyping->setChecked(true);
        m_chkCaseSensitive->setChecked(true);
        break;
    case AnswerMode::WithoutTyping:
        m_optWithoutTyping->setChecked(true);
        break;
    case AnswerMode::MultipleChoice:
        m_optMultipleChoice->setChecked(true);
        break;
    }
    switch (settings.order) {
    case QuestionOrder::Random:
        m_optRandom->setChecked(true);
        break;
    case QuestionOrder::BeginToEnd:
        m_optStartEnd->setChecked(true);
        break;
    case QuestionOrder::EndToBegin:
        m_optEndStart->setChecked(true);
        break;
    }
    m_chkAccents->setChecked(settings.acceptAccents);
    m_chkCaseSensitive->setEnabled(m_optWithTyping->isChecked());
    m_chkAccents->setEnabled(m_optWithTyping->isChecked());
    // Loading with every entry leaves the pages box enabled, so a click in it can choose pages.
    m_txtPages->setEnabled(!m_optSelection->isChecked());
    if (m_lstLanguages->count() > 0)
        m_lstLanguages->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    m_lstLanguages->setFocus();
}

void frmTestOptions::move(QListWidget *from, QListWidget *to)
{
    // Visited from the last to the first, so a multi-selection arrives in reverse order.
    for (int row = from->count() - 1; row >= 0; --row) {
        if (!from->item(row)->isSelected())
            continue;
        QListWidgetItem *item = from->takeItem(row);
        item->setSelected(false);
        to->addItem(item);
    }
}

bool frmTestOptions::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete) {
        if (watched == m_lstGiven) {
            m_cmdGivenBack->click();
            return true;
        }
        if (watched == m_lstAsked) {
            m_cmdAskedBack->click();
            return true;
        }
    }
    if (watched == m_txtPages && event->type() == QEvent::KeyPress && isRefusedPagesKey(static_cast<QKeyEvent *>(event)))
        return true;
    if (watched == m_txtPages && event->type() == QEvent::MouseButtonPress && m_txtPages->isEnabled())
        m_optPages->setChecked(true);
    return QDialog::eventFilter(watched, event);
}

void frmTestOptions::keyPressEvent(QKeyEvent *event)
{
    // Escape validates and applies the choices like OK.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        confirm();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmTestOptions::confirm()
{
    const MessageTextsRecord &messages = MessageTexts::active();
    if (m_lstGiven->count() == 0) {
        MessageBox::show(messages.addGivenLanguage, QString(), MessageBox::Icon::Information,
                         MessageBox::Buttons::Ok, this);
        return;
    }
    if (m_lstAsked->count() == 0) {
        MessageBox::show(messages.addAskedLanguage, QString(), MessageBox::Icon::Information,
                         MessageBox::Buttons::Ok, this);
        return;
    }

    // A page list that cannot be read is named, and the dialog stays open with the item that
    // cannot be read selected; nothing changes until it can be.
    PageListReading pages;
    const bool byPages = !m_optSelection->isChecked() && !m_optAll->isChecked();
    if (byPages) {
        pages = ::GetTestPages(m_txtPages->text());
        if (!pages.ok) {
            MessageBox::show(messages.pagesUnreadable.arg(m_txtPages->text()), QString(), MessageBox::Icon::Information,
                             MessageBox::Buttons::Ok, this);
            m_txtPages->setFocus(Qt::OtherFocusReason);
            m_txtPages->setSelection(int(pages.badStart), int(pages.badLength));
            return;
        }
    }

    TestSettings &settings = CurrentTestSettings();
    settings.acceptAccents = m_chkAccents->isChecked();
    if (m_optWithTyping->isChecked())
        settings.mode = m_chkCaseSensitive->isChecked() ? AnswerMode::TypedMatchingCase : AnswerMode::TypedIgnoringCase;
    else if (m_optWithoutTyping->isChecked())
        settings.mode = AnswerMode::WithoutTyping;
    else
        settings.mode = AnswerMode::MultipleChoice;
    settings.order = m_optRandom->isChecked()      ? QuestionOrder::Random
                     : m_optStartEnd->isChecked() ? QuestionOrder::BeginToEnd
                                                  : QuestionOrder::EndToBegin;

    const auto flags = [this](QListWidget *list, bool given, bool asked) {
        for (int row = 0; row < list->count(); ++row) {
            const int language = list->item(row)->data(LanguageRole).toInt();
            m_selection.given[language] = given;
            m_selection.asked[language] = asked;
        }
    };
    flags(m_lstLanguages, false, false);
    flags(m_lstGiven, true, false);
    flags(m_lstAsked, false, true);

    settings.pageList = {};
    if (m_optSelection->isChecked()) {
        settings.scope = TestScope::Selection;
    } else if (m_optAll->isChecked()) {
        settings.scope = TestScope::AllEntries;
    } else {
        settings.scope = TestScope::Pages;
        m_selection.pages = m_txtPages->text();
        settings.pageList = pages.pages;
    }
    accept();
}
