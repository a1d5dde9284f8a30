// The grid at 256 x 256: a painting pointer move, from the mouse event to the
// repainted grid, at 1, 2, 4, 8 and 16 screen pixels a cell (the budget is
// one 240 Hz frame, 4.2 ms), and opening an icon whose largest image is a
// 256-pixel PNG (budget 50 ms).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <memory>

#include "app/Canvas.h"
#include "app/FileCommands.h"
#include "app/GridView.h"
#include "app/GridZoom.h"
#include "app/MainWindow.h"
#include "core/icon_family.h"
#include "iconfile/write_icon_family.h"
#include "tools/edit_session.h"
#include "tools/edit_session_family.h"

namespace {

QApplication& App() {
    static int argc = 1;
    static char name[] = "gw_zoom_bench";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

// A family of 16, 32, 48 and 256 pixels (the last as PNG), soft grey with
// some transparency, written to `path`.
void WriteLargeIcon(const QString& path) {
    using gw::core::StoredForm;
    gw::core::IconFamily family(gw::core::FamilyKind::Icon);
    for (auto [side, form] : {std::pair{16, StoredForm::Bits32}, std::pair{32, StoredForm::Bits32},
                              std::pair{48, StoredForm::Bits32}, std::pair{256, StoredForm::Png}}) {
        gw::core::FamilyImage image = gw::core::EmptyFamilyImage(side, side, form);
        for (std::size_t i = 0; i < image.pixels.size(); ++i)
            image.pixels[i] = (static_cast<std::uint32_t>(i * 7 % 256) << 24) | 0x00608090u;
        family.append(image);
    }
    const auto bytes = gw::iconfile::WriteIconFamily(family, gw::core::kDefaultTransparent).value();
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
}

// Counts the grid's paint events, to show that each move repaints it.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

struct Window {
    std::unique_ptr<MainWindow> form;
    QTemporaryDir dir;
    QString icon;
    Window() {
        App();
        MainWindow::Options options;
        options.checkDisplay = false;
        form = std::make_unique<MainWindow>(options);
        form->start();
        icon = dir.filePath(QStringLiteral("large.ico"));
        WriteLargeIcon(icon);
    }
    ~Window() { form->session().markSaved(); }
};

void BM_PaintingMoveAt256(benchmark::State& state) {
    Window w;
    w.form->fileCommands().openFile(w.icon);
    gw::tools::ChooseFamilyImage(w.form->session(), 3);  // the 256-pixel image
    w.form->resize(1280, 900);
    w.form->canvas().zoom()->setZoom(static_cast<int>(state.range(0)));
    QApplication::processEvents();
    GridView* grid = w.form->canvas().grid();
    const int pitch = grid->gridGeometry().pitch;
    // The stroke runs over the part of the grid in view.
    const QPoint start = grid->visibleRegion().boundingRect().topLeft() + QPoint(pitch / 2 + 1, pitch / 2 + 1);
    QMouseEvent press(QEvent::MouseButtonPress, start, grid->mapToGlobal(start), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(grid, &press);
    QApplication::processEvents();
    PaintCounter counter;
    grid->installEventFilter(&counter);
    int step = 0;
    for (auto _ : state) {
        // A move to the next cell along a diagonal inside the view.
        step = (step + 1) % 30;
        const QPoint at = start + QPoint(step * pitch, (step / 2) * pitch);
        QMouseEvent move(QEvent::MouseMove, at, grid->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(grid, &move);
        QApplication::processEvents();  // the repaint of the changed cells
    }
    grid->removeEventFilter(&counter);
    state.counters["paintsPerMove"] = benchmark::Counter(counter.paints, benchmark::Counter::kAvgIterations);
    QMouseEvent release(QEvent::MouseButtonRelease, start, grid->mapToGlobal(start), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(grid, &release);
}
BENCHMARK(BM_PaintingMoveAt256)->ArgName("pixelsPerCell")->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Arg(16)->Unit(benchmark::kMillisecond);

void BM_OpenIconWith256PixelPng(benchmark::State& state) {
    Window w;
    for (auto _ : state) {
        w.form->fileCommands().openFile(w.icon);
        gw::tools::ChooseFamilyImage(w.form->session(), 3);
        QApplication::processEvents();  // the grid and the strip shown
    }
}
BENCHMARK(BM_OpenIconWith256PixelPng)->Unit(benchmark::kMillisecond);

}  // namespace
