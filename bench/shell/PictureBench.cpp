// SPDX-License-Identifier: GPL-3.0-or-later
// The background picture with a picture of 8000 x 8000 pixels: loading it, and resizing the main
// window behind which it is centred or stretched (each step is one new workspace size).
#include "platform/ui/MessageBox.h"
#include "document/AppState.h"
#include "shell/ui/frmPicture.h"

#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QMdiArea>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

QString g_picture;

struct Workspace {
    QMainWindow window;
    QMdiArea *area = new QMdiArea(&window);
    frmPicture picture{area};

    explicit Workspace(bool stretch)
    {
        window.setCentralWidget(area);
        window.resize(1024, 768);
        window.show();
        QApplication::processEvents();
        App().mode = AppMode::Idle;
        App().picturePath = g_picture;
        App().stretch = stretch;
    }
};

void BM_LoadLargePicture(benchmark::State &state)
{
    Workspace workspace(state.range(0) != 0);
    for (auto _ : state)
        workspace.picture.SetPicture();
    state.SetLabel(state.range(0) ? "stretched" : "centred");
}
BENCHMARK(BM_LoadLargePicture)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ResizeWithLargePicture(benchmark::State &state)
{
    Workspace workspace(state.range(0) != 0);
    workspace.picture.SetPicture();
    int step = 0;
    for (auto _ : state) {
        ++step;
        workspace.window.resize(1024 + step % 200, 768 + step % 150);
        QApplication::processEvents();
    }
    state.SetLabel(state.range(0) ? "stretched" : "centred");
}
BENCHMARK(BM_ResizeWithLargePicture)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    MessageBox::setTestMode(true);
    QTemporaryDir dir;
    g_picture = dir.filePath(QStringLiteral("large.jpg"));
    QImage image(8000, 8000, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = qRgb(x % 256, y % 256, (x + y) % 256);
    }
    image.save(g_picture, "JPG", 90);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
