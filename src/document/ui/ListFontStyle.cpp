// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/ui/ListFontStyle.h"

#include "document/AppState.h"
#include "platform/SettingValue.h"

#include <QCoreApplication>
#include <QFontMetrics>

#include <optional>

QFont toQFont(const ListFont &f)
{
    // The last font made is kept, and with it the font engines and rendered glyphs it found:
    // the next window in the same font (the next dictionary opened) needs no font lookup. A
    // family the system lacks ("MS Sans Serif") costs a search for its stand-in every time.
    struct Made {
        ListFont from;
        QFont font;
    };
    static std::optional<Made> last;
    static const bool cleared = [] {
        qAddPostRoutine([] { last.reset(); }); // before the application's fonts go
        return true;
    }();
    Q_UNUSED(cleared);
    if (last && last->from.name == f.name && last->from.size == f.size && last->from.bold == f.bold
        && last->from.italic == f.italic && last->from.underline == f.underline)
        return last->font;

    QFont font(f.name);
    const float size = SettingValue::toSingle(f.size).value_or(8.0f);
    font.setPointSizeF(size > 0 && size < 200 ? size : 8.0);
    font.setBold(f.bold);
    font.setItalic(f.italic);
    font.setUnderline(f.underline);
    // Resolved now, so the kept font holds its engine.
    QFontMetrics(font).height();
    last = Made{f, font};
    return font;
}
