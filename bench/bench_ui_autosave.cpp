// Autosave on the largest track the document holds: what the user interface
// thread spends on one recovery copy (building the file in memory and
// handing it to the writing thread; it must stay well under 20 ms so the
// window never stalls), and, for comparison, writing the copy to disk, which
// runs on a thread of its own.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <memory>

#include "core/document/recovery_folder.h"
#include "core/document/settings_store.h"
#include "core/document/track_file_reader.h"
#include "maximal_document.h"
#include "ui/app/autosave.h"

namespace {

// The maximal track with unsaved changes, as autosave finds it.
struct MaximalDocument : quill::bench::MaximalDocument {
    MaximalDocument() {
        doc->OnTrackDataReplaced();
        doc->SetModifiedFlag(true);
    }
};

// Beyond the maximal file: every sector of both lanes with its 100 commands
// of 21 arguments (ribbons, 0xEE) and every shape at 16 KB, about 4 MB.
void FillEveryCapacity(quill::CQuillandrixDoc& doc) {
    auto fill = [](quill::TrackSector* sectors, int count) {
        for (int s = 0; s < count; ++s) {
            sectors[s].commandCount = quill::kMaxCommandsPerSector;
            for (int c = 0; c < quill::kMaxCommandsPerSector; ++c) {
                sectors[s].commands[c].code = 0xEE;
                for (int a = 0; a < quill::kMaxCommandArgs; ++a)
                    sectors[s].commands[c].args[a] = uint16_t(a == 0 ? 0 : 64 * a + c);
            }
        }
    };
    fill(doc.m_trackSectors, doc.m_trackSectorCount);
    fill(doc.m_pitSectors, doc.m_pitSectorCount);
    for (int k = 0; k < doc.m_objectShapeCount; ++k) {
        doc.m_objectShapes[k].byteLength = quill::kMaxShapeBytes;
        for (int i = 0; i < quill::kMaxShapeBytes; ++i) doc.m_objectShapes[k].data[i] = uint8_t(i * 7 + k);
    }
    doc.OnTrackDataReplaced();
    doc.SetModifiedFlag(true);
}

// One autosave tick as the timer runs it: the time until the window is free
// again. Argument 1: every capacity full.
void BM_AutosaveTickOnMaximalTrack(benchmark::State& state) {
    MaximalDocument m;
    if (state.range(0)) FillEveryCapacity(*m.doc);
    QTemporaryDir dir;
    if (!m.ok) state.SkipWithError("cannot read the maximal track");
    CAutosave autosave(*m.doc, m.settings, dir.filePath("recovery"));
    if (!autosave.Active()) state.SkipWithError("cannot take the session lock");
    for (auto _ : state) {
        autosave.NoteChange();
        autosave.WriteIfBehind();
        state.PauseTiming();
        autosave.Discard();  // waits for the write
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AutosaveTickOnMaximalTrack)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The copy written to disk (two crash-safe writes), off the window's thread.
void BM_RecoveryCopyToDisk(benchmark::State& state) {
    MaximalDocument m;
    QTemporaryDir dir;
    const quill::RecoveryFolder folder(dir.filePath("recovery").toStdString());
    if (state.range(0)) FillEveryCapacity(*m.doc);
    const quill::RecoverySnapshot snapshot = quill::TakeRecoverySnapshot(*m.doc, {}, 0);
    for (auto _ : state)
        if (!folder.Write("bench", snapshot).Ok()) state.SkipWithError("cannot write the copy");
    state.counters["fileBytes"] = double(snapshot.track.size());
}
BENCHMARK(BM_RecoveryCopyToDisk)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
