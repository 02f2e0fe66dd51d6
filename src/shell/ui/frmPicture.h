// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QObject>
#include <QPoint>
#include <QSize>

class QMdiArea;

// The background picture of the workspace behind the dictionary windows. It is drawn as the
// workspace's own background, so it can never be clicked, activated or brought to the front.
// The picture is read once per SetPicture, cut down to what any screen can show, and scaled once
// per workspace size; painting only copies the prepared background.
class frmPicture : public QObject
{
    Q_OBJECT

public:
    explicit frmPicture(QMdiArea *workspace);

    // Loads the picture of App().picturePath (or removes it) and lays it out. A picture that
    // cannot be read gives the message and clears the stored path.
    void SetPicture();
    // Lays the picture out for the workspace's current size; nothing while the main window is
    // minimised.
    void SetPictureFormat();

    // Where the whole picture lies in the workspace (empty without a picture).
    QRect pictureGeometry() const { return m_geometry; }
    bool hasPicture() const { return !m_image.isNull(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool load(const QString &path);
    void showBackground(const QImage &background);

    QMdiArea *m_workspace;
    QImage m_image;        // the part of the picture that is kept (see load)
    QPoint m_imageOffset;  // where m_image lies within the whole picture
    QSize m_pictureSize;   // the whole picture's size
    bool m_stretched = false;
    QRect m_geometry;
    QSize m_laidOutFor;
};
