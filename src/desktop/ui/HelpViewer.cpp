// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/ui/HelpViewer.h"

#include "texts/Mnemonics.h"
#include "texts/TextTables.h"
#include "platform/ui/DesktopOpener.h"
#include "platform/ui/MessageBox.h"

#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

QPointer<HelpViewer> &theViewer()
{
    static QPointer<HelpViewer> viewer;
    return viewer;
}

} // namespace

HelpViewer::HelpViewer(QWidget *owner)
    : QDialog(owner, Qt::Window)
{
    setObjectName(QStringLiteral("frmHelp"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);

    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("txtHelp"));
    // Every link comes here: pages of the help in this viewer, anything else to the desktop.
    m_browser->setOpenLinks(false);
    m_browser->setOpenExternalLinks(false);
    connect(m_browser, &QTextBrowser::anchorClicked, this, &HelpViewer::linkClicked);

    m_back = new QPushButton(this);
    m_back->setObjectName(QStringLiteral("cmdBack"));
    m_back->setAutoDefault(false);
    m_back->setEnabled(false);
    connect(m_back, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
    connect(m_browser, &QTextBrowser::backwardAvailable, m_back, &QPushButton::setEnabled);
    m_browserButton = new QPushButton(this);
    m_browserButton->setObjectName(QStringLiteral("cmdOpenInBrowser"));
    m_browserButton->setAutoDefault(false);
    connect(m_browserButton, &QPushButton::clicked, this, &HelpViewer::openInBrowser);
    m_close = new QPushButton(this);
    m_close->setObjectName(QStringLiteral("cmdClose"));
    m_close->setAutoDefault(false);
    connect(m_close, &QPushButton::clicked, this, &QDialog::close);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_back);
    buttons->addWidget(m_browserButton);
    buttons->addStretch();
    buttons->addWidget(m_close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_browser);
    layout->addLayout(buttons);

    // A page of text at a readable width, within the screen.
    QSize size(720, 640);
    if (const QScreen *screen = owner ? owner->screen() : QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableSize() * 9 / 10);
    resize(size);
    SetAPL();
}

HelpViewer *HelpViewer::showPage(const QString &page)
{
    HelpViewer *viewer = theViewer();
    if (!viewer) {
        viewer = new HelpViewer(QApplication::activeWindow());
        theViewer() = viewer;
    }
    viewer->SetAPL();
    viewer->m_browser->setSource(QUrl::fromLocalFile(QFileInfo(page).absoluteFilePath()));
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
    viewer->m_browser->setFocus();
    return viewer;
}

HelpViewer *HelpViewer::current()
{
    return theViewer();
}

void HelpViewer::SetAPL()
{
    const MainTextsRecord &texts = MainTexts::active();
    setWindowTitle(texts.helpCaption);
    m_back->setText(texts.helpBack);
    m_browserButton->setText(texts.helpOpenInBrowser);
    m_close->setText(ButtonTexts::active().close);
    for (QPushButton *button : {m_back, m_browserButton, m_close})
        button->setAccessibleName(Mnemonics::removed(button->text()));
    m_browser->setAccessibleName(texts.helpCaption);
}

QUrl HelpViewer::page() const
{
    return m_browser->source();
}

void HelpViewer::linkClicked(const QUrl &url)
{
    const QUrl target = m_browser->source().resolved(url);
    if (target.isLocalFile()) {
        // A page of the help (or a place in one).
        if (QFileInfo(target.toLocalFile()).isFile())
            m_browser->setSource(target);
        return;
    }
    DesktopOpener::open(target);
}

void HelpViewer::openInBrowser()
{
    const QUrl url = page();
    const auto tell = [this] {
        MessageBox::show(MainTexts::active().noBrowser, QString(), MessageBox::Icon::Information,
                         MessageBox::Buttons::Ok, this);
    };
    // A terminal editor as the desktop's viewer would only open the page's text out of sight.
    if (!DesktopOpener::hasGraphicalHandler(QStringLiteral("text/html"))) {
        tell();
        return;
    }
    const QPointer<HelpViewer> self(this);
    if (!DesktopOpener::open(url, [self, tell] {
            if (self)
                tell();
        }))
        tell();
}
