// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/ui/frmProperties.h"

#include "document/DocumentSlots.h"
#include "document/ui/frmDictionary.h"
#include "texts/Mnemonics.h"
#include "texts/TextTables.h"
#include "platform/ui/Twips.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QPalette>
#include <QPushButton>

#include <algorithm>

namespace {

using Twips::px;

enum Value { FileName, FilePath, WordCount, LanguageCount, LastSaved };

} // namespace

frmProperties::frmProperties(QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmProperties"));
    setModal(true);

    m_fileFrame = new QGroupBox(this);
    m_fileFrame->setObjectName(QStringLiteral("fraFileProperties"));
    m_dictionaryFrame = new QGroupBox(this);
    m_dictionaryFrame->setObjectName(QStringLiteral("fraDictionaryProperties"));
    m_userFrame = new QGroupBox(this);
    m_userFrame->setObjectName(QStringLiteral("fraUserInfo"));

    const struct {
        QGroupBox *frame;
        const char *label;
        const char *value;
    } rows[5] = {
        {m_fileFrame, "lblFileName", "txtFileName"},
        {m_fileFrame, "lblFilePath", "txtFilePath"},
        {m_dictionaryFrame, "lblWordCount", "txtCWords"},
        {m_dictionaryFrame, "lblLanguageCount", "txtCLanguages"},
        {m_userFrame, "lblLastSaved", "txtUser"},
    };
    for (int i = 0; i < 5; ++i) {
        m_labels[i] = new QLabel(rows[i].frame);
        m_labels[i]->setObjectName(QString::fromLatin1(rows[i].label));
        m_values[i] = new QLineEdit(rows[i].frame);
        m_values[i]->setObjectName(QString::fromLatin1(rows[i].value));
        m_values[i]->setReadOnly(true);
        m_values[i]->setFrame(false);
        m_values[i]->setBackgroundRole(QPalette::Button);
        QPalette palette = m_values[i]->palette();
        palette.setColor(QPalette::Base, palette.color(QPalette::Button));
        m_values[i]->setPalette(palette);
        m_labels[i]->setBuddy(m_values[i]);
        m_values[i]->installEventFilter(this);
    }

    m_close = new QPushButton(this);
    m_close->setObjectName(QStringLiteral("cmdClose"));
    m_close->setDefault(true);
    m_close->setAutoDefault(true);
    connect(m_close, &QPushButton::clicked, this, &frmProperties::accept);

    // Frames, labels and boxes in twips as designed; a label longer than its place (the Dutch
    // ones are) moves the box beside it to the right and widens the dialog with it.
    const int boxHeight = std::max(px(285), m_values[0]->sizeHint().height());
    m_fileFrame->setGeometry(px(120), px(120), px(3735), px(1815));
    m_dictionaryFrame->setGeometry(px(120), px(2040), px(3735), px(1215));
    m_userFrame->setGeometry(px(120), px(3360), px(3735), px(1095));
    m_labels[FileName]->move(px(240), px(360));
    m_values[FileName]->setGeometry(px(240), px(600), px(3255), boxHeight);
    m_labels[FilePath]->move(px(240), px(1080));
    m_values[FilePath]->setGeometry(px(240), px(1320), px(3255), boxHeight);
    m_labels[WordCount]->move(px(240), px(360));
    m_values[WordCount]->setGeometry(px(1680), px(360) - 3, px(1815), boxHeight);
    m_labels[LanguageCount]->move(px(240), px(720));
    m_values[LanguageCount]->setGeometry(px(1680), px(720) - 3, px(1815), boxHeight);
    m_labels[LastSaved]->move(px(240), px(360));
    m_values[LastSaved]->setGeometry(px(240), px(600), px(3255), boxHeight);
    SetAPL();
    m_close->setFocus();
}

void frmProperties::SetAPL()
{
    const PropertiesTextsRecord &texts = PropertiesTexts::active();
    setWindowTitle(texts.caption);
    m_fileFrame->setTitle(texts.fraFileProperties);
    m_dictionaryFrame->setTitle(texts.fraDictionaryProperties);
    m_userFrame->setTitle(texts.fraUserInfo);
    const QString *labels[5] = {&texts.lblFileName, &texts.lblFilePath, &texts.lblWordCount,
                                &texts.lblLanguageCount, &texts.lblLastSaved};
    for (int i = 0; i < 5; ++i) {
        m_labels[i]->setText(*labels[i]);
        m_labels[i]->adjustSize();
        m_values[i]->setAccessibleName(QString(*labels[i]).remove(QLatin1Char(':')));
    }
    m_close->setText(texts.cmdClose);
    m_close->setAccessibleName(Mnemonics::removed(texts.cmdClose));

    // The count boxes stand right of their labels: past the longer label when it needs room.
    const int countLeft = std::max({px(1680), m_labels[WordCount]->x() + m_labels[WordCount]->width() + px(120),
                                    m_labels[LanguageCount]->x() + m_labels[LanguageCount]->width() + px(120)});
    const int widening = countLeft - px(1680);
    for (QGroupBox *frame : {m_fileFrame, m_dictionaryFrame, m_userFrame})
        frame->resize(px(3735) + widening, frame->height());
    for (int i : {FileName, FilePath, LastSaved})
        m_values[i]->resize(px(3255) + widening, m_values[i]->height());
    for (int i : {WordCount, LanguageCount})
        m_values[i]->setGeometry(countLeft, m_values[i]->y(), px(1815), m_values[i]->height());

    const int buttonWidth = std::max(px(1095), m_close->sizeHint().width());
    const int buttonHeight = std::max(px(375), m_close->sizeHint().height());
    const int right = px(120) + px(3735) + widening;
    m_close->setGeometry(right - buttonWidth, px(4560), buttonWidth, buttonHeight);
    setFixedSize(right + px(120), px(4560) + buttonHeight + px(150));
}

void frmProperties::fill(const DictionaryProperties &properties)
{
    m_values[FileName]->setText(properties.fileName);
    m_values[FilePath]->setText(properties.filePath);
    m_values[WordCount]->setText(properties.wordCount);
    m_values[LanguageCount]->setText(properties.languageCount);
    m_values[LastSaved]->setText(properties.lastSavedBy);
    for (QLineEdit *box : m_values) {
        box->setProperty("wholeText", box->text());
        box->setToolTip(box->text()); // a long path does not fit its box
        showFitting(box, box->hasFocus());
    }
}

// A text too long for its box shows its start and its end with "..." between; the whole text
// is its tooltip, and it comes back whole while the box has the focus, to be selected and
// copied.
void frmProperties::showFitting(QLineEdit *box, bool whole)
{
    const QString text = box->property("wholeText").toString();
    const QMargins margins = box->textMargins();
    const int room = box->width() - margins.left() - margins.right() - 2 * box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) - 4;
    const QString shown = whole ? text : box->fontMetrics().elidedText(text, Qt::ElideMiddle, room);
    box->setText(shown);
    box->setAccessibleDescription(shown == text ? QString() : text);
    box->setCursorPosition(0);
}

bool frmProperties::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        for (QLineEdit *box : m_values) {
            if (box == watched) {
                showFitting(box, event->type() == QEvent::FocusIn);
                if (event->type() == QEvent::FocusIn)
                    box->selectAll();
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void ShowDictionaryProperties(frmDictionary &window, QWidget *owner)
{
    frmProperties dialog(owner);
    const DocumentSlot &slot = Documents().slot(window.slot());
    dialog.fill(ReadDictionaryProperties(*window.model(), slot.path, slot.lastSavedBy,
                                         PropertiesTexts::active().notSavedYet, PropertiesTexts::active().fileGone));
    dialog.exec();
}
