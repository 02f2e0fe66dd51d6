#pragma once

#include <QChar>

namespace Tour {

// Windows-1252, the code page of the \'hh escapes and raw bytes in our pages. The five bytes the
// code page leaves undefined come back as the C1 control of the same value, which the reader
// then drops like any other control character.
namespace CodePage1252 {

QChar toUnicode(unsigned char byte);

} // namespace CodePage1252

} // namespace Tour
