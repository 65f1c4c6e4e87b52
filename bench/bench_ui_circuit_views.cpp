// The circuit's other views on the largest track the document holds (2000
// track units, 1000 pit units, every layer; banking on every tenth sector):
// - the 3-D road mesh's build, which runs once per change of the document
//   (under 5 ms), also as "x_copy", its time over one copy of the finished mesh;
// - one frame of the 3-D view at 1280 x 720 (under 40 ms in software OpenGL),
//   also as "x_clear", its time over a frame that only clears the viewport,
//   and the frame after a change of selection, which uploads nothing;
// - a repaint of the elevation profile (under 2 ms), also as "x_fill", its
//   time over a fill of the same picture.
// Each baseline is measured at the start of the same run. The frames need an
// OpenGL context: run under an X server with GLX (xvfb-run -a -s
// "+extension GLX"); without one they are skipped with a message.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>
#include <QPainter>
#include <chrono>
#include <memory>

#include "core/geometry/height_profile.h"
#include "core/geometry/road_mesh.h"
#include "map/profile_painter.h"
#include "maximum_track.h"
#include "ui/view3d/road_camera.h"
#include "ui/view3d/road_renderer.h"

namespace {

using namespace quill;

class WallClock {
public:
    double Seconds() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - m_start).count();
    }

private:
    std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
};

template <typename Work>
double AverageSeconds(int warm, int runs, Work work) {
    for (int i = 0; i < warm; ++i) work();
    const WallClock clock;
    for (int i = 0; i < runs; ++i) work();
    return clock.Seconds() / runs;
}

struct Track {
    MemorySettingsStore settings;
    std::unique_ptr<CQuillandrixDoc> doc = bench::MaximumTrack(settings);
    RoadMesh mesh;

    Track() {
        if (!doc) return;
        for (int i = 0; i < doc->m_trackSectorCount; i += 10)
            bench::AddCommand(doc->m_trackSectors[i], 0xAD, {0, 4, uint16_t(i % 20 ? 900 : -900)});
        for (int i = 0; i < doc->m_trackSectorCount; ++i) doc->m_trackSectors[i].height = int16_t(i % 7 - 3);
        doc->OnTrackDataReplaced();
        BuildRoadMesh(*doc, doc->Layout(), mesh);
    }
    bool Ready() const {
        return doc && doc->Layout().m_trackUnitCount == kMaxTrackUnits &&
               doc->Layout().m_pitUnitCount == kMaxPitUnits;
    }
};

Track& TheTrack() {
    static Track track;
    return track;
}

void BM_RoadMeshBuildMaximumTrack(benchmark::State& state) {
    Track& t = TheTrack();
    if (!t.Ready()) return state.SkipWithError("the track does not reach every capacity");
    static const double copySeconds = AverageSeconds(5, 50, [&] {
        RoadMesh copy = t.mesh;
        benchmark::DoNotOptimize(copy.vertices.data());
    });
    RoadMesh mesh;
    const WallClock clock;
    for (auto _ : state) {
        BuildRoadMesh(*t.doc, t.doc->Layout(), mesh);
        benchmark::DoNotOptimize(mesh.vertices.data());
    }
    state.counters["x_copy"] = clock.Seconds() / double(state.iterations()) / copySeconds;
    state.counters["vertices"] = double(mesh.vertices.size());
    state.counters["triangles"] = double(mesh.triangles.size() / 3);
}
BENCHMARK(BM_RoadMeshBuildMaximumTrack)->Unit(benchmark::kMillisecond);

void BM_ProfileRepaintMaximumTrack(benchmark::State& state) {
    Track& t = TheTrack();
    if (!t.Ready()) return state.SkipWithError("the track does not reach every capacity");
    QImage image(1280, 200, QImage::Format_RGB32);
    static const double fillSeconds = AverageSeconds(5, 100, [&] {
        QPainter painter(&image);
        painter.fillRect(image.rect(), Qt::white);
    });
    // The dock keeps the sampled profile between repaints, as here.
    const HeightProfile profile = SampleHeights(*t.doc, t.doc->Layout());
    const ProfileFrame frame = FrameProfile(profile, image.size());
    t.doc->m_selectionKind = 0;
    t.doc->m_selectionCount = 3;
    t.doc->m_selection[0] = 10, t.doc->m_selection[1] = 11, t.doc->m_selection[2] = 12;
    const WallClock clock;
    for (auto _ : state) {
        QPainter painter(&image);
        PaintProfile(painter, *t.doc, profile, frame);
    }
    state.counters["x_fill"] = clock.Seconds() / double(state.iterations()) / fillSeconds;
}
BENCHMARK(BM_ProfileRepaintMaximumTrack)->Unit(benchmark::kMillisecond);

// A context and a 1280 x 720 framebuffer with depth, the mesh uploaded once.
struct GlFrame {
    QOpenGLContext context;
    QOffscreenSurface surface;
    std::unique_ptr<QOpenGLFramebufferObject> target;
    RoadRenderer renderer;
    RoadCamera camera;
    const QSize size{1280, 720};
    bool ready = false;

    GlFrame() {
        if (!context.create()) return;
        surface.setFormat(context.format());
        surface.create();
        if (!context.makeCurrent(&surface)) return;
        target = std::make_unique<QOpenGLFramebufferObject>(size, QOpenGLFramebufferObject::Depth);
        if (!target->bind() || !renderer.Initialise()) return;
        renderer.Upload(TheTrack().mesh);
        QVector3D low(1e9f, 1e9f, 1e9f), high(-1e9f, -1e9f, -1e9f);
        for (const MeshVertex& v : TheTrack().mesh.vertices) {
            const QVector3D p = ViewPoint(v);
            low = QVector3D(std::min(low.x(), p.x()), std::min(low.y(), p.y()), std::min(low.z(), p.z()));
            high = QVector3D(std::max(high.x(), p.x()), std::max(high.y(), p.y()), std::max(high.z(), p.z()));
        }
        camera.Frame(low, high);
        ready = true;
    }
    void Finish() { context.functions()->glFinish(); }
};

GlFrame* TheGlFrame() {
    static GlFrame* frame = TheTrack().Ready() ? new GlFrame : nullptr;  // lives to the end of the run
    return frame && frame->ready ? frame : nullptr;
}

void Frames(benchmark::State& state, const std::vector<IndexRange>& highlighted) {
    GlFrame* gl = TheGlFrame();
    if (!gl) return state.SkipWithError("no OpenGL context: run under xvfb-run -a -s \"+extension GLX\"");
    static const double clearSeconds = AverageSeconds(5, 50, [gl] {
        gl->renderer.Clear(gl->size);
        gl->Finish();
    });
    const int uploads = gl->renderer.Uploads();
    const QMatrix4x4 viewProjection = gl->camera.ViewProjection(gl->size);
    const WallClock clock;
    for (auto _ : state) {
        gl->renderer.Draw(viewProjection, highlighted, gl->size);
        gl->Finish();
    }
    state.counters["x_clear"] = clock.Seconds() / double(state.iterations()) / clearSeconds;
    state.counters["uploads"] = gl->renderer.Uploads() - uploads;
}

void BM_RoadFrameMaximumTrack(benchmark::State& state) {
    Frames(state, {});
}
BENCHMARK(BM_RoadFrameMaximumTrack)->Unit(benchmark::kMillisecond)->UseRealTime();

// After a change of selection: twenty sectors drawn again in the highlight.
void BM_RoadFrameWithSelectionMaximumTrack(benchmark::State& state) {
    const RoadMesh& mesh = TheTrack().mesh;
    std::vector<IndexRange> selected(mesh.trackSectors.begin() + 100, mesh.trackSectors.begin() + 120);
    Frames(state, selected);
}
BENCHMARK(BM_RoadFrameWithSelectionMaximumTrack)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    // The profile's text needs a GUI application; the frames need a display
    // with OpenGL, so the platform is left as it is set.
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
