#include "document/ui/ListFontStyle.h"

#include "document/AppState.h"
#include "platform/SettingValue.h"

QFont toQFont(const ListFont &f)
{
    QFont font(f.name);
    const float size = SettingValue::toSingle(f.size).value_or(8.0f);
    font.setPointSizeF(size > 0 && size < 200 ? size : 8.0);
    font.setBold(f.bold);
    font.setItalic(f.italic);
    font.setUnderline(f.underline);
    return font;
}
