// SPDX-License-Identifier: GPL-3.0-or-later
#include "tour/frmMain.h"

#include "tour/TourLanguage.h"
#include "tour/TourPages.h"
#include "tour/TourTexts.h"
#include "tour/Twips.h"

#include <QApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QShortcut>
#include <QTextEdit>

namespace Tour {

namespace {

// The design, in twips.
constexpr int DesignWidth = 8175;
constexpr int DesignHeight = 6900;
constexpr int Margin = 120;
constexpr int ButtonBarHeight = 735;
constexpr int ButtonWidth = 1095;
constexpr int ButtonHeight = 375;
constexpr int ButtonTop = 240;
constexpr int TextLeft = 120;
constexpr int TextTop = 240;

void paintBlack(QWidget *widget)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, Qt::black);
    palette.setColor(QPalette::WindowText, Qt::white);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

} // namespace

frmMain::frmMain(const QLocale &systemLocale, const QString &pageFolder, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
    , m_pageFolder(pageFolder)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Wordfolio Tour"));
    paintBlack(this);
    buildControls();

    m_language = TourLanguage::read(systemLocale);
    SetAPL();
    showPage(0);

    resize(twipsX(DesignWidth), twipsY(DesignHeight));
}

void frmMain::buildControls()
{
    m_fraText = new QGroupBox(this);
    m_fraText->setObjectName(QStringLiteral("fraText"));
    paintBlack(m_fraText);

    m_txtText = new QTextEdit(m_fraText);
    m_txtText->setObjectName(QStringLiteral("txtText"));
    // Pages are shown, never edited: an edit would be lost at the next page anyway.
    m_txtText->setReadOnly(true);
    // Mouse selection only: no text cursor blinking in a page; the keys still scroll it.
    m_txtText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_txtText->setUndoRedoEnabled(false);
    // Dark text on white inside the black frame, whatever the desktop's colours are.
    QPalette textPalette = m_txtText->palette();
    textPalette.setColor(QPalette::Base, Qt::white);
    textPalette.setColor(QPalette::Text, Qt::black);
    m_txtText->setPalette(textPalette);
    m_txtText->document()->setDocumentMargin(twipsX(240));

    m_fraButtons = new QGroupBox(this);
    m_fraButtons->setObjectName(QStringLiteral("fraButtons"));
    paintBlack(m_fraButtons);

    const auto makeButton = [this](const char *name) {
        auto *button = new QPushButton(m_fraButtons);
        button->setObjectName(QString::fromLatin1(name));
        button->setAutoDefault(false);
        // The button palette is the desktop's, not the frame's white-on-black.
        button->setPalette(QApplication::palette(button));
        return button;
    };
    m_cmdClose = makeButton("cmdClose");
    m_cmdBack = makeButton("cmdBack");
    m_cmdNext = makeButton("cmdNext");
    m_cmdNext->setDefault(true);
    m_cmdBack->setEnabled(false);

    connect(m_cmdClose, &QPushButton::clicked, this, &QWidget::close);
    connect(m_cmdBack, &QPushButton::clicked, this, &frmMain::previousPage);
    connect(m_cmdNext, &QPushButton::clicked, this, &frmMain::nextPage);

    // A plain window has no default or cancel button of its own, so Enter and Esc are wired here.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, m_cmdClose, &QPushButton::click);
    for (const int key : {int(Qt::Key_Return), int(Qt::Key_Enter)}) {
        auto *enter = new QShortcut(QKeySequence(key), this);
        connect(enter, &QShortcut::activated, this, &frmMain::pressDefaultButton);
    }

    setTabOrder(m_txtText, m_cmdClose);
    setTabOrder(m_cmdClose, m_cmdBack);
    setTabOrder(m_cmdBack, m_cmdNext);

    // Design positions; layoutControls() sizes them to the window.
    m_fraText->setGeometry(twipsX(120), twipsY(120), twipsX(7935), twipsY(5895));
    m_txtText->setGeometry(twipsX(TextLeft), twipsY(TextTop), twipsX(6135), twipsY(5295));
    m_fraButtons->setGeometry(twipsX(120), twipsY(6000), twipsX(7935), twipsY(ButtonBarHeight));
    m_cmdClose->setGeometry(twipsX(120), twipsY(ButtonTop), twipsX(ButtonWidth), twipsY(ButtonHeight));
    m_cmdBack->setGeometry(twipsX(5520), twipsY(ButtonTop), twipsX(ButtonWidth), twipsY(ButtonHeight));
    m_cmdNext->setGeometry(twipsX(6720), twipsY(ButtonTop), twipsX(ButtonWidth), twipsY(ButtonHeight));
}

void frmMain::SetAPL()
{
    m_cmdClose->setText(TourTexts::text(TourTexts::Close, m_language));
    m_cmdBack->setText(TourTexts::text(TourTexts::Back, m_language));
    m_cmdNext->setText(TourTexts::text(TourTexts::Next, m_language));
}

void frmMain::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutControls();
}

void frmMain::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The default button starts with the focus, as in a dialog.
    if (m_cmdNext->isEnabled())
        m_cmdNext->setFocus();
}

void frmMain::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    Q_EMIT closed();
}

void frmMain::layoutControls()
{
    const int width = this->width();
    const int height = this->height();
    const int barHeight = twipsY(ButtonBarHeight);

    const int textFrameWidth = qMax(0, width - twipsX(2 * Margin));
    const int textFrameHeight = qMax(0, height - twipsY(ButtonBarHeight + 3 * Margin));
    m_fraText->setGeometry(twipsX(Margin), twipsY(Margin), textFrameWidth, textFrameHeight);
    m_txtText->setGeometry(twipsX(TextLeft), twipsY(TextTop), qMax(0, textFrameWidth - twipsX(240)),
                           qMax(0, textFrameHeight - twipsY(300)));

    m_fraButtons->setGeometry(twipsX(Margin), height - twipsY(ButtonBarHeight + Margin),
                              textFrameWidth, barHeight);
    // Lefts in the button bar's coordinates: Next and Back keep to its right end.
    m_cmdNext->move(width - twipsX(ButtonWidth + 3 * Margin), m_cmdNext->y());
    m_cmdBack->move(width - twipsX(2 * ButtonWidth + 4 * Margin), m_cmdBack->y());
}

void frmMain::showPage(qint16 page)
{
    m_page = page;
    QTextDocument *document = m_txtText->document();
    if (!TourPages::load(m_pageFolder, m_language, page, document)) {
        // A lost page must not end the tour: say so and let the user go on.
        m_txtText->setPlainText(TourTexts::text(TourTexts::MissingPage, m_language));
    }
    m_txtText->moveCursor(QTextCursor::Start);
}

void frmMain::nextPage()
{
    if (m_page >= TourPages::PageCount - 1)
        return;
    if (m_page == TourPages::PageCount - 2)
        m_cmdNext->setEnabled(false);
    m_cmdBack->setEnabled(true);
    showPage(m_page + 1);
}

void frmMain::previousPage()
{
    if (m_page <= 0)
        return;
    if (m_page == 1)
        m_cmdBack->setEnabled(false);
    m_cmdNext->setEnabled(true);
    showPage(m_page - 1);
}

void frmMain::pressDefaultButton()
{
    // As in a dialog: Enter presses the button that has the focus, otherwise the default one.
    auto *focused = qobject_cast<QPushButton *>(focusWidget());
    QPushButton *button = (focused && focused->window() == this) ? focused : m_cmdNext;
    if (button->isEnabled())
        button->click();
}

int frmMain::twipsX(int twips) const
{
    return twipsToPixels(twips, logicalDpiX());
}

int frmMain::twipsY(int twips) const
{
    return twipsToPixels(twips, logicalDpiY());
}

} // namespace Tour
