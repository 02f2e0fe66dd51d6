// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ui/frmSplash.h"

#include "texts/TextTables.h"
#include "platform/ui/ToolbarIcons.h"
#include "platform/ui/Twips.h"
#include "shell/ProgramInfo.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QEventLoop>
#include <QTimer>

namespace {

using Twips::px;

constexpr int WidthTwips = 6015;
constexpr int HeightTwips = 3885;
constexpr int RightEdgeTwips = 5535;
const QColor DarkBlue(0, 0, 64);

QFont logoFont(const char *family, int points)
{
    // A family that is not installed is looked for among the fallbacks of every font, the
    // costliest step of the start; the family the program's own font was found in stands in
    // for it at once.
    QString name = QString::fromLatin1(family);
    if (!QFontDatabase::hasFamily(name))
        name = QFontInfo(QApplication::font()).family();
    QFont font(name);
    font.setPointSize(points);
    font.setItalic(true);
    font.setWeight(QFont::Black); // what the face is where it is missing
    font.setStyleHint(QFont::SansSerif);
    return font;
}

} // namespace

frmSplash::frmSplash()
    : QSplashScreen(QPixmap(), Qt::WindowStaysOnTopHint | Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmSplash"));
    setCursor(Qt::WaitCursor);
    SetAPL();
}

QString frmSplash::versionText() const
{
    return ProgramInfo::versionLine(SplashTexts::active().versionPrefix) + QLatin1Char(' ') + ProgramInfo::comments();
}

void frmSplash::SetAPL()
{
    const SplashTextsRecord &texts = SplashTexts::active();
    m_status = texts.lblStatus;
    setAccessibleName(QStringLiteral("Wordfolio"));
    setAccessibleDescription(m_status + QLatin1Char(' ') + versionText());
    // Drawn again only for other texts: its fonts make the picture the costliest step of the start.
    const QString shown = m_status + versionText() + texts.lblNotice1 + texts.lblNotice2;
    if (shown == m_shownTexts && !pixmap().isNull())
        return;
    m_shownTexts = shown;
    setPixmap(compose());
}

void frmSplash::showNow()
{
    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    show();
    raise();
    // The window system maps the window in its own time, and a paint before that is lost; so
    // wait here for the first paint on screen, with the slow steps still to come.
    if (!m_painted) {
        QEventLoop firstPaint;
        m_firstPaint = &firstPaint;
        QTimer::singleShot(FirstPaintWaitMs, &firstPaint, &QEventLoop::quit);
        firstPaint.exec(QEventLoop::ExcludeUserInputEvents);
        m_firstPaint = nullptr;
    }
    QGuiApplication::sync();
}

void frmSplash::paintEvent(QPaintEvent *event)
{
    QSplashScreen::paintEvent(event);
    m_painted = true;
    if (m_firstPaint)
        m_firstPaint->quit();
}

QPixmap frmSplash::compose() const
{
    const qreal ratio = devicePixelRatioF();
    QPixmap picture(QSize(px(WidthTwips), px(HeightTwips)) * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::white);

    QPainter paint(&picture);
    paint.setRenderHint(QPainter::Antialiasing);
    paint.setRenderHint(QPainter::TextAntialiasing);
    const int width = px(WidthTwips);
    const int height = px(HeightTwips);
    // The single fixed border and the white frame inside it.
    paint.setPen(QColor(128, 128, 128));
    paint.drawRect(0, 0, width - 1, height - 1);
    paint.setPen(QColor(192, 192, 192));
    paint.drawRect(px(120), px(40), px(5775) - 1, px(3735) - 1);
    // Everything else is placed within the frame.
    paint.translate(px(120), px(40));

    const QFont normal = QApplication::font();
    const int rightEdge = px(RightEdgeTwips);
    auto text = [&paint](const QFont &font, const QColor &colour, int left, int top, const QString &s) {
        paint.setFont(font);
        paint.setPen(colour);
        paint.drawText(QPoint(left, top + QFontMetrics(font).ascent()), s);
    };
    auto rightAligned = [&paint, rightEdge](const QFont &font, int top, const QString &s) {
        paint.setFont(font);
        paint.setPen(Qt::black);
        const QFontMetrics metrics(font);
        paint.drawText(QPoint(rightEdge - metrics.horizontalAdvance(s), top + metrics.ascent()), s);
    };

    text(normal, Qt::black, px(120), px(240), m_status);
    text(logoFont("Arial Black", 24), DarkBlue, px(360), px(600), QStringLiteral("Lingotrek"));
    text(logoFont("Verdana", 36), DarkBlue, px(960), px(1080), ProgramInfo::productName());
    paint.drawPixmap(QRect(px(360), px(1320), px(480), px(480)), ToolbarIcons::forKey(QStringLiteral("Test")).pixmap(px(480)));
    rightAligned(normal, px(2040) - QFontMetrics(normal).height(), versionText());
    paint.setPen(Qt::black);
    paint.drawLine(px(120), px(2280), px(5640), px(2280));
    rightAligned(normal, px(3120), SplashTexts::active().lblNotice1);
    rightAligned(normal, px(3360), SplashTexts::active().lblNotice2);
    return picture;
}
