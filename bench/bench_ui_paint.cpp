// A repaint of the map must stay well inside one frame (16 ms) on the
// largest track the document holds, with every layer on: 2000 track units
// in 500 sectors, 1000 pit units, 200 CC sectors, 300 cameras, 255 bumps and
// 300 ribbon structures, drawn into 1920 x 1080 pixels. Measured here:
// - a whole repaint (what a change of zoom or data costs), at "Zoom Best" and
//   over a window's worth at zoom 50;
// - the map's repaint after a change of selection and after a scroll, with
//   the picture it keeps between repaints, including the copy to the screen;
// - picking under the cursor.
// Each reports "x_fill": its wall time over that of filling one 1920 x 1080
// frame with a colour, measured at the start of the same run (BM_FillFrame
// measures the fill alone).
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "core/document/quillandrix_doc.h"
#include "core/document/settings_store.h"
#include "core/geometry/hit_test.h"
#include "core/geometry/track_layout.h"
#include "map/map_picture.h"
#include "map/map_render.h"
#include "map/track_painter.h"
#include "map/zoom.h"
#include "maximum_track.h"

namespace {

using namespace quill;
using quill::bench::MaximumTrack;

const QSize kFrame(1920, 1080);

void FillFrame(QImage& image) {
    QPainter painter(&image);
    painter.fillRect(image.rect(), Qt::white);
}

// Seconds on the wall clock since it was made: what the user waits. (Qt may
// share a large fill among threads, so processor time would not compare.)
class WallClock {
public:
    double Seconds() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - m_start).count();
    }

private:
    std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
};

// Seconds to fill one frame, on average over many, measured the way the
// benchmarks measure themselves and under the same load.
double FillSeconds() {
    static const double seconds = [] {
        QImage image(kFrame, QImage::Format_RGB32);
        for (int i = 0; i < 20; ++i) FillFrame(image);  // warm up
        const WallClock clock;
        constexpr int kFills = 200;
        for (int i = 0; i < kFills; ++i) FillFrame(image);
        return clock.Seconds() / kFills;
    }();
    return seconds;
}

// The wall time of one iteration over the fill's.
void ReportFillRatio(benchmark::State& state, const WallClock& clock) {
    if (state.iterations() > 0 && FillSeconds() > 0)
        state.counters["x_fill"] = clock.Seconds() / double(state.iterations()) / FillSeconds();
}

struct PaintBench {
    MemorySettingsStore settings;
    std::unique_ptr<CQuillandrixDoc> doc = MaximumTrack(settings);
    QImage image{kFrame, QImage::Format_RGB32};
    NumberLabels labels;  // kept between repaints, as the map keeps them

    bool Ready() {
        if (!doc) return false;
        doc->OnTrackDataReplaced();  // the document lays the track out once; repaints only draw
        const TrackLayout* layout = &doc->Layout();
        return layout->m_trackUnitCount == kMaxTrackUnits && layout->m_pitUnitCount == kMaxPitUnits &&
               layout->m_trackSceneryCount == kMaxTrackScenery && layout->m_pitSceneryCount == kMaxPitScenery;
    }
    void Repaint(const MapTransform& t) {
        QPainter painter(&image);
        painter.fillRect(image.rect(), Qt::white);
        TrackPainter trackPainter(*doc, doc->Layout(), t, MapSwitches::FromDocument(*doc));
        trackPainter.SetNumberLabels(&labels);
        trackPainter.Paint(painter, image.rect());
    }
    MapFrame Frame(const MapTransform& t) {
        MapFrame frame;
        frame.doc = doc.get();
        frame.transform = t;
        frame.size = kFrame;
        frame.switches = MapSwitches::FromDocument(*doc);
        frame.labels = &labels;
        return frame;
    }
    // What the map does on a repaint: bring its picture up to date, then
    // copy what was asked for to the screen (here: `image`).
    void Show(MapPicture& picture, const MapFrame& frame, const QRegion& asked) {
        picture.Update(frame);
        QPainter painter(&image);
        for (const QRect& rect : asked) painter.drawImage(rect, picture.Image(), rect);
    }
    void Select(SelectionKind kind, int item) {
        doc->m_selectionKind = kind;
        doc->m_selectionCount = 1;
        doc->m_selection[0] = item;
    }
};

void BM_FillFrame(benchmark::State& state) {
    QImage image(kFrame, QImage::Format_RGB32);
    const WallClock clock;
    for (auto _ : state) {
        FillFrame(image);
        benchmark::DoNotOptimize(image.constBits());
    }
    ReportFillRatio(state, clock);
}
BENCHMARK(BM_FillFrame)->Unit(benchmark::kMillisecond);

void BM_PaintMaximumTrackZoomBest(benchmark::State& state) {
    PaintBench bench;
    if (!bench.Ready()) return state.SkipWithError("the track does not reach every capacity");
    const MapTransform t = BestFitTransform(bench.doc->Layout(), bench.image.size());
    const WallClock clock;
    for (auto _ : state) {
        bench.Repaint(t);
        benchmark::DoNotOptimize(bench.image.constBits());
    }
    ReportFillRatio(state, clock);
}
BENCHMARK(BM_PaintMaximumTrackZoomBest)->Unit(benchmark::kMillisecond);

void BM_PaintMaximumTrackZoom50(benchmark::State& state) {
    PaintBench bench;
    if (!bench.Ready()) return state.SkipWithError("the track does not reach every capacity");
    // A window's worth of a 25600-pixel canvas, over the middle of the track.
    MapTransform t;
    t.zoom = 50;
    t.originX = t.originY = ScrollExtentFor(t.zoom) * 0.5;
    t.scroll = t.Map(bench.doc->Layout().m_trackUnits[kMaxTrackUnits / 2].start) - QPoint(960, 540);
    const WallClock clock;
    for (auto _ : state) {
        bench.Repaint(t);
        benchmark::DoNotOptimize(bench.image.constBits());
    }
    ReportFillRatio(state, clock);
}
BENCHMARK(BM_PaintMaximumTrackZoom50)->Unit(benchmark::kMillisecond);

// What the map pays for a whole repaint (after a change of zoom or data):
// its kept picture drawn afresh and the frame copied to the screen.
void BM_RepaintWholeZoomBest(benchmark::State& state) {
    PaintBench bench;
    if (!bench.Ready()) return state.SkipWithError("the track does not reach every capacity");
    MapPicture picture;
    const MapFrame frame = bench.Frame(BestFitTransform(bench.doc->Layout(), kFrame));
    const WallClock clock;
    for (auto _ : state) {
        picture.Invalidate();
        bench.Show(picture, frame, QRegion(QRect(QPoint(0, 0), kFrame)));
        benchmark::DoNotOptimize(bench.image.constBits());
    }
    ReportFillRatio(state, clock);
}
BENCHMARK(BM_RepaintWholeZoomBest)->Unit(benchmark::kMillisecond);

// The map's repaint when the navigator's selection moves from one track
// sector to the next and back, at "Zoom Best": the kept picture draws the two
// sectors' boxes again and the screen gets those boxes.
void BM_RepaintSelectionChange(benchmark::State& state) {
    PaintBench bench;
    if (!bench.Ready()) return state.SkipWithError("the track does not reach every capacity");
    MapPicture picture;
    const MapFrame frame = bench.Frame(BestFitTransform(bench.doc->Layout(), kFrame));
    bench.Select(kCategoryTrackSector, 100);
    picture.Update(frame);
    int next = 101;
    const WallClock clock;
    for (auto _ : state) {
        bench.Select(kCategoryTrackSector, next);
        bench.Show(picture, frame, picture.Changes(frame));
        next = next == 101 ? 100 : 101;
        benchmark::DoNotOptimize(bench.image.constBits());
    }
    ReportFillRatio(state, clock);
}
BENCHMARK(BM_RepaintSelectionChange)->Unit(benchmark::kMillisecond);

// The map's repaint after a scroll of 40 pixels (a wheel notch or a drag
// step), right and back, at zoom 13 over the middle of the track: the kept
// picture moves, draws the strip that came into view, and the whole window
// goes to the screen.
void BM_RepaintScroll(benchmark::State& state) {
    PaintBench bench;
    if (!bench.Ready()) return state.SkipWithError("the track does not reach every capacity");
    MapTransform t;
    t.zoom = 13;
    t.originX = t.originY = ScrollExtentFor(t.zoom) * 0.5;
    t.scroll = t.Map(bench.doc->Layout().m_trackUnits[kMaxTrackUnits / 2].start) - QPoint(960, 540);
    MapPicture picture;
    MapFrame frame = bench.Frame(t);
    picture.Update(frame);
    int step = 40;
    const WallClock clock;
    for (auto _ : state) {
        frame.transform.scroll.rx() += step;
        bench.Show(picture, frame, QRegion(QRect(QPoint(0, 0), kFrame)));
        step = -step;
        benchmark::DoNotOptimize(bench.image.constBits());
    }
    ReportFillRatio(state, clock);
}
BENCHMARK(BM_RepaintScroll)->Unit(benchmark::kMillisecond);

// Picking on the map: one look-up under the cursor, with the tolerance of a
// few pixels (8 round a camera's number) at "Zoom Best", over points on and
// beside the road and clear of it. The sector boxes are built once per
// layout, as the map does.
void BM_HitTestMaximumTrack(benchmark::State& state) {
    PaintBench bench;
    if (!bench.Ready()) return state.SkipWithError("the track does not reach every capacity");
    const double zoom = BestFitTransform(bench.doc->Layout(), bench.image.size()).zoom;
    const double tolerance = 4 / zoom;
    HitLayers layers;  // every layer, and the camera numbers as the map picks them
    layers.cameraNumberReach = 8 / zoom;
    const MapHitTest hitTest(*bench.doc, bench.doc->Layout());
    std::vector<LayoutPoint> points;
    for (int i = 0; i < kMaxTrackUnits; i += 37) {
        const LayoutPoint& p = bench.doc->Layout().m_trackUnits[i].start;
        points.push_back(p);
        points.push_back({p.x + 3, p.y - 2});
        points.push_back({p.x * 0.5, p.y * 0.5});
    }
    size_t next = 0, found = 0;
    const WallClock clock;
    for (auto _ : state) {
        found += hitTest.Find(points[next], tolerance, layers).has_value();
        next = (next + 1) % points.size();
    }
    benchmark::DoNotOptimize(found);
    ReportFillRatio(state, clock);
}
BENCHMARK(BM_HitTestMaximumTrack)->Unit(benchmark::kMicrosecond);

void BM_HitTestBuildMaximumTrack(benchmark::State& state) {
    PaintBench bench;
    if (!bench.Ready()) return state.SkipWithError("the track does not reach every capacity");
    for (auto _ : state) {
        MapHitTest hitTest(*bench.doc, bench.doc->Layout());
        benchmark::DoNotOptimize(&hitTest);
    }
}
BENCHMARK(BM_HitTestBuildMaximumTrack)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // Text on the map needs a GUI application; no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    FillSeconds();  // the baseline, before anything else runs
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
