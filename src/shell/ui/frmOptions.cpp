// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ui/frmOptions.h"

#include "memory/LearningMemory.h"
#include "memory/LearningSettings.h"
#include "document/AppState.h"
#include "document/ui/ListFontStyle.h"
#include "texts/Mnemonics.h"
#include "texts/TextTables.h"
#include "desktop/ui/Help.h"
#include "platform/ProgramFolder.h"
#include "platform/Settings.h"
#include "platform/SettingValue.h"
#include "platform/ui/AnswerSound.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/FontDialog.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WaitCursor.h"
#include "desktop/ui/Associate.h"
#include "shell/ui/frmMain.h"
#include "shell/ui/frmToolbars.h"
#include "shell/ui/Main.h"
#include "shell/ui/SettingsReport.h"
#include "symbols/ui/frmSymbols.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QTreeWidget>
#include <QWidget>

namespace {

using Twips::px;

// Frames of the tabs, with their heights in twips.
constexpr int kFrameHeights[frmOptions::TabCount] = {3615, 1575, 1215, 1215, 2175, 3615, 2535};
const char *const kFrameNames[frmOptions::TabCount] = {"fraView",   "fraPictures", "fraLanguage", "fraUser",
                                                       "fraSounds", "fraSymbols",  "fraLearning"};
const char *const kHelpTopics[frmOptions::TabCount] = {
    "tabbladbeeld.htm", "plaatjes.htm",           "programmataal.htm", "gebruikersinfo.htm",
    "geluiden.htm",     "uitlegoversymbolen.htm", "leren.htm"};

template<typename W>
W *make(QWidget *parent, const char *name)
{
    auto *widget = new W(parent);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// A check box of the View tab holds a number setting; anything but 0 checks it.
bool flagOf(const SettingKey &key)
{
    return key.toInt16() != 0;
}

} // namespace

namespace OptionsMessages {

QString soundNotFound(int language)
{
    return language == 1 ? QStringLiteral("Het geluidsbestand kan niet gevonden worden. Controleer het pad.")
                         : QStringLiteral("The sound file cannot be found. Check the path.");
}

} // namespace OptionsMessages

frmOptions::frmOptions(QWidget *parent, Tab tab)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
{
    setObjectName(QStringLiteral("frmOptions"));
    setModal(true);

    m_tabs = make<QTabWidget>(this, "Tab1");
    for (int i = 0; i < TabCount; ++i) {
        auto *page = new QWidget;
        page->setObjectName(QStringLiteral("Tab1_%1").arg(i));
        m_frames[i] = make<QGroupBox>(page, kFrameNames[i]);
        m_frames[i]->setGeometry(px(120), px(120), px(4815), px(kFrameHeights[i]));
        m_tabs->addTab(page, QString());
    }
    buildView(m_frames[ViewTab]);
    buildPictures(m_frames[PicturesTab]);
    buildLanguage(m_frames[LanguageTab]);
    buildUser(m_frames[UserTab]);
    buildSounds(m_frames[SoundsTab]);
    buildSymbols(m_frames[SymbolsTab]);
    buildLearning(m_frames[LearningTab]);

    m_help = make<QPushButton>(this, "cmdHelp");
    m_ok = make<QPushButton>(this, "cmdOk");
    m_ok->setDefault(true);
    m_cancel = make<QPushButton>(this, "cmdCancel");

    const int buttonHeight = std::max(px(345), m_ok->sizeHint().height());
    m_tabs->setGeometry(px(120), px(120), px(5325), px(4335));
    m_help->setGeometry(px(120), px(4560), px(1150), buttonHeight);
    m_ok->setGeometry(px(2850), px(4560), px(1150), buttonHeight);
    m_cancel->setGeometry(px(4200), px(4560), px(1150), buttonHeight);
    setFixedSize(px(5535) - px(90), px(4560) + buttonHeight + px(150));

    connect(m_ok, &QPushButton::clicked, this, &frmOptions::accept);
    connect(m_cancel, &QPushButton::clicked, this, &frmOptions::reject);
    connect(m_help, &QPushButton::clicked, this, &frmOptions::showHelp);

    const WaitCursor busy;
    SetAPL();
    try {
        load();
    } catch (const SettingValueError &) {
        QApplication::restoreOverrideCursor();
        OfferSettingsRepair();
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    updateEnabled();
    m_tabs->setCurrentIndex(tab);
}

void frmOptions::buildView(QWidget *frame)
{
    const struct {
        QCheckBox **box;
        const char *name;
        int top;
    } checks[] = {{&m_chkRecentFiles, "chkRecentFiles", 360}, {&m_chkShowTips, "chkShowTips", 720},
                  {&m_chkShowSF, "chkShowSF", 1080},           {&m_chkShowStatusbar, "chkShowStatusbar", 1440},
                  {&m_chkShowGrid, "chkShowGrid", 1800}};
    for (const auto &check : checks) {
        *check.box = make<QCheckBox>(frame, check.name);
        (*check.box)->setGeometry(px(240), px(check.top), px(4335), px(255));
    }
    const int buttonHeight = std::max(px(345), QPushButton().sizeHint().height());
    m_cmdToolbars = make<QPushButton>(frame, "cmdToolbars");
    m_cmdToolbars->setGeometry(px(240), px(2160), px(1395), buttonHeight);
    m_cmdFont = make<QPushButton>(frame, "cmdFont");
    m_cmdFont->setGeometry(px(240), px(2640), px(1395), buttonHeight);
    m_lblFont = make<QLabel>(frame, "lblFont");
    m_lblFont->setGeometry(px(1800), px(2640), px(3015) - px(120), px(615));
    m_lblFont->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_cmdAssociate = make<QPushButton>(frame, "cmdAssociate");
    m_cmdAssociate->setGeometry(px(240), px(3120), px(1395), buttonHeight);

    connect(m_cmdToolbars, &QPushButton::clicked, this, [this] {
        frmMain *main = qobject_cast<frmMain *>(parentWidget() ? parentWidget()->window() : nullptr);
        QToolBar *mainToolbar = main ? main->toolbar(0) : nullptr;
        QToolBar *editToolbar = main ? main->toolbar(1) : nullptr;
        frmToolbars dialog(mainToolbar, editToolbar, this);
        dialog.exec();
    });
    connect(m_cmdFont, &QPushButton::clicked, this, &frmOptions::chooseFont);
    connect(m_cmdAssociate, &QPushButton::clicked, this, [] {
        AssociateFileType();
        Settings::CheckExtension.write(QStringLiteral("1"));
    });
}

void frmOptions::buildPictures(QWidget *frame)
{
    m_chkPicture = make<QCheckBox>(frame, "chkPicture");
    m_chkPicture->setGeometry(px(240), px(360), px(2415), px(255));
    m_txtPicturePath = make<QLineEdit>(frame, "txtPicturePath");
    const int boxHeight = std::max(px(285), m_txtPicturePath->sizeHint().height());
    m_txtPicturePath->setGeometry(px(240), px(720), px(3975), boxHeight);
    m_cmdBrowsePicture = make<QPushButton>(frame, "cmdBrowsePicture");
    m_cmdBrowsePicture->setText(QStringLiteral("..."));
    m_cmdBrowsePicture->setGeometry(px(4320), px(720), px(375), boxHeight);
    m_chkStretch = make<QCheckBox>(frame, "chkStretch");
    m_chkStretch->setGeometry(px(360), px(720) + boxHeight + px(120), px(2415), px(255));

    connect(m_chkPicture, &QCheckBox::toggled, this, &frmOptions::updateEnabled);
    connect(m_cmdBrowsePicture, &QPushButton::clicked, this, [this] {
        browse(m_chkPicture, m_txtPicturePath, toQtFilter(FilterTexts::active().pictures));
    });
}

void frmOptions::buildLanguage(QWidget *frame)
{
    m_optEnglish = make<QRadioButton>(frame, "optEnglish");
    m_optEnglish->setText(QStringLiteral("&English"));
    m_optEnglish->setGeometry(px(240), px(360), px(1935), px(255));
    m_optDutch = make<QRadioButton>(frame, "optDutch");
    m_optDutch->setText(QStringLiteral("Ne&derlands"));
    m_optDutch->setGeometry(px(240), px(720), px(1935), px(255));
}

void frmOptions::buildUser(QWidget *frame)
{
    m_lblUsername = make<QLabel>(frame, "lblUsername");
    m_lblUsername->move(px(240), px(360));
    m_txtName = make<QLineEdit>(frame, "txtName");
    m_txtName->setGeometry(px(240), px(600), px(4335), std::max(px(285), m_txtName->sizeHint().height()));
    m_lblUsername->setBuddy(m_txtName);
}

void frmOptions::buildSounds(QWidget *frame)
{
    const struct {
        QCheckBox **check;
        QLineEdit **box;
        QPushButton **browse;
        QPushButton **play;
        const char *names[4];
        int top;
        bool right;
    } rows[] = {{&m_chkGood, &m_txtGood, &m_cmdBrowseGood, &m_cmdPlayGood,
                 {"chkGood", "txtGood", "cmdBrowseGood", "cmdPlayGood"}, 360, true},
                {&m_chkWrong, &m_txtWrong, &m_cmdBrowseWrong, &m_cmdPlayWrong,
                 {"chkWrong", "txtWrong", "cmdBrowseWrong", "cmdPlayWrong"}, 1200, false}};
    for (const auto &row : rows) {
        *row.check = make<QCheckBox>(frame, row.names[0]);
        (*row.check)->setGeometry(px(240), px(row.top), px(2415), px(255));
        *row.box = make<QLineEdit>(frame, row.names[1]);
        const int boxHeight = std::max(px(285), (*row.box)->sizeHint().height());
        (*row.box)->setGeometry(px(240), px(row.top + 360), px(3495), boxHeight);
        *row.browse = make<QPushButton>(frame, row.names[2]);
        (*row.browse)->setText(QStringLiteral("..."));
        (*row.browse)->setGeometry(px(3840), px(row.top + 360), px(375), boxHeight);
        *row.play = make<QPushButton>(frame, row.names[3]);
        (*row.play)->setText(QStringLiteral(">"));
        (*row.play)->setGeometry(px(4320), px(row.top + 360), px(375), boxHeight);

        QCheckBox *check = *row.check;
        QLineEdit *box = *row.box;
        QPushButton *play = *row.play;
        connect(check, &QCheckBox::toggled, this, &frmOptions::updateEnabled);
        // Switching a sound on with no file chosen offers the program's own sound.
        const bool right = row.right;
        connect(check, &QCheckBox::clicked, this, [box, right](bool on) {
            if (on && box->text().isEmpty())
                box->setText(DefaultAnswerSound(right));
        });
        connect(*row.browse, &QPushButton::clicked, this, [this, check, box] {
            browse(check, box, toQtFilter(FilterTexts::active().sounds));
        });
        connect(play, &QPushButton::clicked, this, [this, play, box] { this->play(play, box); });
    }
}

void frmOptions::buildSymbols(QWidget *frame)
{
    m_lstSymbols = make<QTreeWidget>(frame, "lstSymbols");
    m_lstSymbols->setRootIsDecorated(false);
    m_lstSymbols->setUniformRowHeights(true);
    m_lstSymbols->setAllColumnsShowFocus(true);
    m_lstSymbols->setSelectionMode(QAbstractItemView::SingleSelection);
    m_lstSymbols->setColumnCount(3);
    m_lstSymbols->setGeometry(px(240), px(360), px(4335), px(2655));
    const int buttonHeight = std::max(px(320), QPushButton().sizeHint().height());
    m_cmdAddSymbol = make<QPushButton>(frame, "cmdAddSymbol");
    m_cmdAddSymbol->setGeometry(px(240), px(3120), px(1335), buttonHeight);
    m_cmdRemoveSymbol = make<QPushButton>(frame, "cmdRemoveSymbol");
    m_cmdRemoveSymbol->setGeometry(px(1680), px(3120), px(1335), buttonHeight);
    m_cmdEditSymbol = make<QPushButton>(frame, "cmdEditSymbol");
    m_cmdEditSymbol->setGeometry(px(3240), px(3120), px(1335), buttonHeight);

    connect(m_cmdAddSymbol, &QPushButton::clicked, this, &frmOptions::addSymbol);
    connect(m_cmdEditSymbol, &QPushButton::clicked, this, &frmOptions::editSymbol);
    connect(m_cmdRemoveSymbol, &QPushButton::clicked, this, &frmOptions::removeSymbol);
    connect(m_lstSymbols, &QTreeWidget::itemDoubleClicked, this, &frmOptions::editSymbol);
}

void frmOptions::buildLearning(QWidget *frame)
{
    const int boxHeight = std::max(px(300), QSpinBox().sizeHint().height());
    m_lblRetention = make<QLabel>(frame, "lblRetention");
    m_spnRetention = make<QSpinBox>(frame, "spnRetention");
    m_spnRetention->setRange(LearningSettings::MinRetention, LearningSettings::MaxRetention);
    m_spnRetention->setSuffix(QStringLiteral(" %"));
    m_lblNewPerDay = make<QLabel>(frame, "lblNewPerDay");
    m_spnNewPerDay = make<QSpinBox>(frame, "spnNewPerDay");
    m_spnNewPerDay->setRange(0, LearningSettings::MaxNewPerDay);
    m_lblRetention->setBuddy(m_spnRetention);
    m_lblNewPerDay->setBuddy(m_spnNewPerDay);
    m_spnRetention->setGeometry(px(3240), px(360), px(1095), boxHeight);
    m_spnNewPerDay->setGeometry(px(3240), px(360) + boxHeight + px(180), px(1095), boxHeight);
    m_lblRetentionHint = make<QLabel>(frame, "lblRetentionHint");
    m_lblRetentionHint->setWordWrap(true);
    m_lblRetentionHint->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void frmOptions::SetAPL()
{
    const OptionsTextsRecord &t = OptionsTexts::active();
    setWindowTitle(t.caption);
    const QString tabs[TabCount] = {t.tabView,  t.tabPictures, t.tabLanguage, t.tabUser,
                                    t.tabSounds, t.tabSymbols, t.tabLearning};
    const QString frames[TabCount] = {t.fraView,   t.fraPictures, t.fraLanguage, t.fraUser,
                                      t.fraSounds, t.fraSymbols,  t.fraLearning};
    for (int i = 0; i < TabCount; ++i) {
        m_tabs->setTabText(i, tabs[i]);
        m_frames[i]->setTitle(frames[i]);
    }
    m_chkRecentFiles->setText(t.chkRecentFiles);
    m_chkShowTips->setText(t.chkShowTips);
    m_chkShowSF->setText(t.chkShowSF);
    m_chkShowStatusbar->setText(t.chkShowStatusbar);
    m_chkShowGrid->setText(t.chkShowGrid);
    m_cmdToolbars->setText(t.cmdToolbars);
    m_cmdFont->setText(t.cmdFont);
    m_lblFont->setText(t.lblFont);
    m_lblFont->setAccessibleName(t.lblFont);
    m_cmdAssociate->setText(t.cmdAssociate);
    m_chkPicture->setText(t.chkPicture);
    m_txtPicturePath->setAccessibleName(Mnemonics::removed(t.chkPicture));
    m_chkStretch->setText(t.chkStretch);
    m_lblUsername->setText(t.lblUsername);
    m_lblUsername->adjustSize();
    m_lblUsername->move(px(240), px(600) - m_lblUsername->height() - px(15));
    m_txtName->setAccessibleName(t.lblUsername);
    m_chkGood->setText(t.chkGood);
    m_chkWrong->setText(t.chkWrong);
    const QString good = Mnemonics::removed(t.chkGood);
    const QString wrong = Mnemonics::removed(t.chkWrong);
    m_txtGood->setAccessibleName(good);
    m_txtWrong->setAccessibleName(wrong);
    for (QPushButton *browse : {m_cmdBrowsePicture, m_cmdBrowseGood, m_cmdBrowseWrong})
        browse->setAccessibleName(browse == m_cmdBrowsePicture ? m_txtPicturePath->accessibleName() + QStringLiteral(" ...")
                                  : browse == m_cmdBrowseGood ? good + QStringLiteral(" ...")
                                                              : wrong + QStringLiteral(" ..."));
    m_cmdPlayGood->setAccessibleName(good + QStringLiteral(" >"));
    m_cmdPlayWrong->setAccessibleName(wrong + QStringLiteral(" >"));
    m_lstSymbols->setHeaderLabels({t.languageHeader, t.symbolHeader, t.shortcutHeader});
    m_lstSymbols->setAccessibleName(QString(t.fraSymbols));
    m_cmdAddSymbol->setText(t.cmdAddSymbol);
    m_cmdRemoveSymbol->setText(t.cmdRemoveSymbol);
    m_cmdEditSymbol->setText(t.cmdEditSymbol);
    m_lblRetention->setText(t.lblRetention);
    m_spnRetention->setAccessibleName(Mnemonics::removed(t.lblRetention).remove(QLatin1Char(':')));
    m_lblNewPerDay->setText(t.lblNewPerDay);
    m_spnNewPerDay->setAccessibleName(Mnemonics::removed(t.lblNewPerDay).remove(QLatin1Char(':')));
    m_lblRetentionHint->setText(t.lblRetentionHint);
    m_help->setText(ButtonTexts::active().help);
    m_ok->setText(ButtonTexts::active().ok);
    m_cancel->setText(ButtonTexts::active().cancel);
    relayout();
}

// The design sizes fit a narrow system font; the dialog grows to the width its tabs and
// captions need in the font at hand, and the controls right of a caption move along.
void frmOptions::relayout()
{
    const int extra = std::max(0, m_tabs->tabBar()->sizeHint().width() + px(240) - px(5325));
    const int frameWidth = px(4815) + extra;
    for (QGroupBox *frame : m_frames)
        frame->resize(frameWidth, frame->height());
    const int inner = frameWidth - px(480); // from 240 to 240 before the frame's right edge

    for (QCheckBox *box : {m_chkRecentFiles, m_chkShowTips, m_chkShowSF, m_chkShowStatusbar, m_chkShowGrid})
        box->resize(inner, std::max(px(255), box->sizeHint().height()));
    int buttonWidth = px(1395);
    for (QPushButton *button : {m_cmdToolbars, m_cmdFont, m_cmdAssociate})
        buttonWidth = std::max(buttonWidth, button->sizeHint().width());
    for (QPushButton *button : {m_cmdToolbars, m_cmdFont, m_cmdAssociate})
        button->resize(buttonWidth, button->height());
    const int fontLeft = px(240) + buttonWidth + px(165);
    m_lblFont->setGeometry(fontLeft, px(2640), px(240) + inner - fontLeft, px(615));

    m_chkPicture->resize(inner, m_chkPicture->height());
    m_chkStretch->resize(inner - px(120), m_chkStretch->height());
    m_txtPicturePath->resize(px(3975) + extra, m_txtPicturePath->height());
    m_cmdBrowsePicture->move(px(4320) + extra, m_cmdBrowsePicture->y());
    m_txtName->resize(inner, m_txtName->height());
    for (QCheckBox *box : {m_chkGood, m_chkWrong})
        box->resize(inner, box->height());
    for (QLineEdit *box : {m_txtGood, m_txtWrong})
        box->resize(px(3495) + extra, box->height());
    for (QPushButton *button : {m_cmdBrowseGood, m_cmdBrowseWrong})
        button->move(px(3840) + extra, button->y());
    for (QPushButton *button : {m_cmdPlayGood, m_cmdPlayWrong})
        button->move(px(4320) + extra, button->y());

    m_lstSymbols->resize(inner, m_lstSymbols->height());
    const int gap = px(105);
    const int symbolButton = (inner - 2 * gap) / 3;
    int left = px(240);
    for (QPushButton *button : {m_cmdAddSymbol, m_cmdRemoveSymbol, m_cmdEditSymbol}) {
        button->setGeometry(left, button->y(), symbolButton, button->height());
        left += symbolButton + gap;
    }

    // The spin boxes stand right of the wider of their captions.
    const int captionWidth = std::max(m_lblRetention->sizeHint().width(), m_lblNewPerDay->sizeHint().width());
    const int boxLeft = std::max(px(3240), px(240) + captionWidth + px(165));
    const int boxWidth = std::max(px(1095), m_spnRetention->sizeHint().width());
    for (QSpinBox *box : {m_spnRetention, m_spnNewPerDay})
        box->setGeometry(std::min(boxLeft, px(240) + inner - boxWidth), box->y(), boxWidth, box->height());
    for (const auto &[label, box] :
         {std::pair{m_lblRetention, m_spnRetention}, std::pair{m_lblNewPerDay, m_spnNewPerDay}})
        label->setGeometry(px(240), box->y() + (box->height() - label->sizeHint().height()) / 2,
                           box->x() - px(240) - px(120), label->sizeHint().height());
    const int hintTop = m_spnNewPerDay->geometry().bottom() + px(240);
    m_lblRetentionHint->setGeometry(px(240), hintTop, inner, m_frames[LearningTab]->height() - hintTop - px(120));

    m_tabs->resize(px(5325) + extra, m_tabs->height());
    m_ok->move(px(2850) + extra, m_ok->y());
    m_cancel->move(px(4200) + extra, m_cancel->y());
    setFixedSize(px(5535) - px(90) + extra, height());
}

void frmOptions::load()
{
    const AppState &app = App();
    m_lblFont->setFont(toQFont(app.listFont));

    m_chkShowTips->setChecked(flagOf(Settings::ShowTips));
    m_chkShowSF->setChecked(flagOf(Settings::ShowSF));
    m_chkShowStatusbar->setChecked(flagOf(Settings::ShowStatusbar));
    m_chkRecentFiles->setChecked(flagOf(Settings::ShowRecentFiles));
    m_chkShowGrid->setChecked(flagOf(Settings::ShowGrid));
    m_chkStretch->setChecked(flagOf(Settings::Stretch));

    (APL() == 1 ? m_optDutch : m_optEnglish)->setChecked(true);

    const struct {
        QCheckBox *check;
        QLineEdit *box;
        const QString &path;
    } paths[] = {{m_chkPicture, m_txtPicturePath, app.picturePath},
                 {m_chkGood, m_txtGood, app.soundGood},
                 {m_chkWrong, m_txtWrong, app.soundWrong}};
    for (const auto &p : paths) {
        if (!p.path.isEmpty()) {
            p.check->setChecked(true);
            p.box->setText(p.path);
        }
    }

    m_txtName->setText(app.UserName);

    const LearningSettings learning = LearningSettings::read();
    m_spnRetention->setValue(learning.retentionPercent);
    m_spnNewPerDay->setValue(learning.newPerDay);

    m_lstSymbols->clear();
    const SymbolTable &table = Symbols();
    for (int i = 0; i < SymbolTable::Capacity; ++i) {
        const Symbol &row = table.rows[size_t(i)];
        if (row.language.isEmpty())
            break;
        setSymbolRow(i, row);
    }
    // The design widths, or what a heading needs in the font at hand.
    const int widths[3] = {1400, 800, 1900};
    for (int column = 0; column < 3; ++column)
        m_lstSymbols->setColumnWidth(column, std::max(px(widths[column]), m_lstSymbols->header()->sectionSizeHint(column)));
    if (m_lstSymbols->topLevelItemCount() > 0)
        m_lstSymbols->setCurrentItem(m_lstSymbols->topLevelItem(0));
}

void frmOptions::updateEnabled()
{
    m_txtPicturePath->setEnabled(m_chkPicture->isChecked());
    m_chkStretch->setEnabled(m_chkPicture->isChecked());
    m_txtGood->setEnabled(m_chkGood->isChecked());
    m_cmdPlayGood->setEnabled(m_chkGood->isChecked());
    m_txtWrong->setEnabled(m_chkWrong->isChecked());
    m_cmdPlayWrong->setEnabled(m_chkWrong->isChecked());
}

void frmOptions::browse(QCheckBox *check, QLineEdit *box, const QString &filter)
{
    check->setChecked(true);
    const QString path = FileDialog::getOpenFileName(this, QString(), ProgramFolder::dataPath(), filter);
    if (!path.isEmpty())
        box->setText(path);
}

void frmOptions::play(QPushButton *button, QLineEdit *box)
{
    if (box->text().isEmpty())
        return;
    button->setEnabled(false);
    PlayAnswerSound(box->text());
    button->setEnabled(true);
    button->setFocus();
}

void frmOptions::chooseFont()
{
    if (const std::optional<QFont> font = FontDialog::getFont(this, toQFont(App().listFont)))
        m_lblFont->setFont(*font);
}

QList<Symbol> frmOptions::listedSymbols() const
{
    QList<Symbol> rows;
    for (int i = 0; i < m_lstSymbols->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *item = m_lstSymbols->topLevelItem(i);
        rows.append({item->text(0), item->text(1), item->text(2)});
    }
    return rows;
}

void frmOptions::setSymbolRow(int row, const Symbol &symbol)
{
    QTreeWidgetItem *item = m_lstSymbols->topLevelItem(row);
    if (!item)
        item = new QTreeWidgetItem(m_lstSymbols);
    item->setText(0, symbol.language);
    item->setText(1, symbol.text);
    item->setText(2, symbol.key);
}

void frmOptions::addSymbol()
{
    if (m_lstSymbols->topLevelItemCount() > 98) {
        MessageBox::show(MessageTexts::active().noMoreSymbols, QString(), MessageBox::Icon::Exclamation,
                         MessageBox::Buttons::Ok, this);
        return;
    }
    frmSymbols editor(frmSymbols::Mode::Add, listedSymbols(), this);
    if (editor.exec() != QDialog::Accepted)
        return;
    const int row = m_lstSymbols->topLevelItemCount();
    setSymbolRow(row, editor.symbol());
    m_lstSymbols->setCurrentItem(m_lstSymbols->topLevelItem(row));
}

void frmOptions::editSymbol()
{
    QTreeWidgetItem *item = m_lstSymbols->currentItem();
    if (!item)
        return;
    const int row = m_lstSymbols->indexOfTopLevelItem(item);
    frmSymbols editor(frmSymbols::Mode::Edit, listedSymbols(), this);
    editor.setSymbol({item->text(0), item->text(1), item->text(2)});
    if (editor.exec() == QDialog::Accepted)
        setSymbolRow(row, editor.symbol());
}

void frmOptions::removeSymbol()
{
    QTreeWidgetItem *item = m_lstSymbols->currentItem();
    if (item && item->isSelected())
        delete item;
}

void frmOptions::showMessageOnTab(const QString &text, Tab tab, QWidget *focus)
{
    m_tabs->setCurrentIndex(tab);
    MessageBox::show(text, QString(), MessageBox::Icon::Information, MessageBox::Buttons::Ok, this);
    focus->setFocus();
}

void frmOptions::showHelp()
{
    ShowHelpTopic(QLatin1String(kHelpTopics[qBound(0, m_tabs->currentIndex(), TabCount - 1)]));
}

void frmOptions::accept()
{
    // The checks speak the language just chosen; the program switches once OK succeeds.
    const qint16 language = m_optDutch->isChecked() ? 1 : 0;
    if (m_txtName->text().isEmpty()) {
        showMessageOnTab(MessageTexts::record(language).enterUserName, UserTab, m_txtName);
        return;
    }
    for (const auto &[check, box] : {std::pair{m_chkGood, m_txtGood}, std::pair{m_chkWrong, m_txtWrong}}) {
        if (check->isChecked() && !box->text().isEmpty() && !QFileInfo(box->text()).isFile()) {
            showMessageOnTab(OptionsMessages::soundNotFound(language), SoundsTab, box);
            return;
        }
    }

    const WaitCursor busy;
    setInterfaceLanguage(language);
    AppState &app = App();
    app.UserName = m_txtName->text();
    app.picturePath = m_chkPicture->isChecked() ? m_txtPicturePath->text() : QString();
    app.soundGood = m_chkGood->isChecked() ? m_txtGood->text() : QString();
    app.soundWrong = m_chkWrong->isChecked() ? m_txtWrong->text() : QString();
    app.ShowGrid = m_chkShowGrid->isChecked();
    const QFont font = m_lblFont->font();
    app.listFont.name = font.family();
    app.listFont.size = QString::number(font.pointSizeF());
    app.listFont.bold = font.bold();
    app.listFont.italic = font.italic();
    app.listFont.underline = font.underline();

    // Every option in one write of the settings file; a failure is told here, where the user
    // waits for it, and the options still apply to this run.
    SettingsStore::Batch settings;
    Settings::ShowTips.writeFlag(m_chkShowTips->isChecked());
    Settings::ShowSF.writeFlag(m_chkShowSF->isChecked());
    Settings::ShowStatusbar.writeFlag(m_chkShowStatusbar->isChecked());
    Settings::ShowRecentFiles.writeFlag(m_chkRecentFiles->isChecked());
    Settings::ShowGrid.writeFlag(m_chkShowGrid->isChecked());
    Settings::UserName.write(app.UserName);
    Settings::Stretch.writeFlag(m_chkStretch->isChecked());
    Settings::FontName.write(app.listFont.name);
    Settings::FontSize.write(app.listFont.size);
    Settings::FontBold.writeBoolean(app.listFont.bold);
    Settings::FontItalic.writeBoolean(app.listFont.italic);
    Settings::FontUnderline.writeBoolean(app.listFont.underline);
    Settings::PicturePath.write(app.picturePath);
    Settings::SoundGood.write(app.soundGood);
    Settings::SoundWrong.write(app.soundWrong);
    Settings::APL.write(QString::number(APL()));
    LearningSettings learning;
    learning.retentionPercent = m_spnRetention->value();
    learning.newPerDay = m_spnNewPerDay->value();
    learning.write();
    Memory().setSettings(learning);
    ReportSettingsWrite(settings.commit(), this);

    SymbolTable &table = Symbols();
    table.clear();
    const QList<Symbol> rows = listedSymbols();
    const int count = std::min<int>(int(rows.size()), SymbolTable::Capacity);
    for (int i = 0; i < count; ++i)
        table.rows[size_t(i)] = rows[i];
    table.count = qint16(count);

    app.stretch = m_chkStretch->isChecked();

    Q_EMIT applied();
    QDialog::accept();
}

void frmOptions::done(int result)
{
    StopAnswerSound();
    if (App().UserName.isEmpty()) {
        showMessageOnTab(MessageTexts::active().enterUserName, UserTab, m_txtName);
        return;
    }
    QDialog::done(result);
}
