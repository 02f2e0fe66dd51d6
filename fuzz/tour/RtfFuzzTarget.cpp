// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the tour's RTF reader and lays the result out, as the viewer would.
#include "tour/RtfReader.h"

#include <QByteArrayView>
#include <QGuiApplication>
#include <QTextDocument>

#include <cstddef>
#include <cstdint>

namespace {

// Laying out text needs fonts, and fonts need a QGuiApplication.
void ensureApplication()
{
    static int argc = 1;
    static char name[] = "fuzz_rtf";
    static char *argv[] = {name, nullptr};
    static const bool platformSet = qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
    Q_UNUSED(platformSet);
}

} // namespace

// fontconfig keeps its caches until the process ends; that is not the reader's memory.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libfontconfig\n";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ensureApplication();
    QTextDocument document;
    Tour::RtfReader::read(QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)), &document);
    document.setTextWidth(600);
    (void)document.size();
    (void)document.toPlainText();
    return 0;
}
