// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ui/frmPicture.h"

#include "document/AppState.h"
#include "texts/TextTables.h"
#include "platform/Settings.h"
#include "platform/ui/MessageBox.h"
#include "shell/PictureLayout.h"

#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QMdiArea>
#include <QPainter>
#include <QPalette>
#include <QScreen>

#include <algorithm>

namespace {

// The largest workspace any screen of this session can show.
QSize screenLimit()
{
    QSize limit(1, 1);
    for (const QScreen *screen : QGuiApplication::screens())
        limit = limit.expandedTo(screen->virtualSize() * screen->devicePixelRatio());
    return limit;
}

} // namespace

frmPicture::frmPicture(QMdiArea *workspace)
    : QObject(workspace)
    , m_workspace(workspace)
{
    setObjectName(QStringLiteral("frmPicture"));
    workspace->viewport()->installEventFilter(this);
}

bool frmPicture::load(const QString &path)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (!reader.canRead() || size.isEmpty())
        return false;
    // Formats that cannot decode a part or a smaller size (PNG) decode the whole picture first:
    // a large photo (8000 x 8000 takes 256 MB) must not be refused by the reader's standard
    // limit, as long as it stays within what a desktop can hold for a moment.
    const qint64 wholeMegabytes = qint64(size.width()) * size.height() * 4 / (1024 * 1024) + 1;
    reader.setAllocationLimit(int(std::clamp<qint64>(wholeMegabytes, reader.allocationLimit(), 1024)));
    m_pictureSize = size;
    m_imageOffset = QPoint(0, 0);
    const QSize limit = screenLimit();
    if (m_stretched) {
        // Read no finer than a screen can show; the reader scales while decoding.
        if (size.width() > limit.width() || size.height() > limit.height())
            reader.setScaledSize(size.boundedTo(limit));
    } else if (size.width() > limit.width() || size.height() > limit.height()) {
        // At its own size only the middle, as large as a screen, can ever be seen.
        const QSize kept = size.boundedTo(limit);
        m_imageOffset = QPoint((size.width() - kept.width()) / 2, (size.height() - kept.height()) / 2);
        reader.setClipRect(QRect(m_imageOffset, kept));
    }
    QImage image = reader.read();
    if (image.isNull())
        return false;
    m_image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return true;
}

void frmPicture::SetPicture()
{
    const QString path = App().picturePath;
    m_stretched = App().stretch;
    m_image = QImage();
    m_geometry = QRect();
    m_laidOutFor = QSize();
    if (path.isEmpty()) {
        showBackground(QImage());
        return;
    }
    if (!load(path)) {
        m_image = QImage();
        showBackground(QImage());
        MessageBox::show(MessageTexts::active().pictureNotFound, MessageTexts::active().errorTitle,
                         MessageBox::Icon::Information, MessageBox::Buttons::Ok, m_workspace->window());
        // A file that is there stays chosen (it may be readable on another day, or by a newer
        // program); only a picture that is gone is forgotten.
        if (!QFileInfo::exists(path)) {
            Settings::PicturePath.write(QString());
            App().picturePath.clear();
        }
        return;
    }
    SetPictureFormat();
}

void frmPicture::SetPictureFormat()
{
    if (m_workspace->window()->isMinimized() || m_image.isNull())
        return;
    const QSize workspace = m_workspace->viewport()->size();
    if (workspace == m_laidOutFor)
        return;
    m_laidOutFor = workspace;
    m_geometry = pictureRect(workspace, m_pictureSize, m_stretched);
    if (workspace.isEmpty())
        return;

    QImage background(workspace, QImage::Format_ARGB32_Premultiplied);
    background.fill(m_workspace->palette().color(QPalette::Dark));
    QPainter painter(&background);
    if (m_stretched) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(m_geometry, m_image);
    } else {
        painter.drawImage(m_geometry.topLeft() + m_imageOffset, m_image);
    }
    painter.end();
    showBackground(background);
}

void frmPicture::showBackground(const QImage &background)
{
    if (background.isNull())
        m_workspace->setBackground(m_workspace->palette().brush(QPalette::Dark));
    else
        m_workspace->setBackground(QBrush(background));
}

bool frmPicture::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize && App().mode != AppMode::Starting)
        SetPictureFormat();
    return QObject::eventFilter(watched, event);
}
