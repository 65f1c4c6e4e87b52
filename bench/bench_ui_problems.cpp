// The "Problems" dock follows every edit: its refresh (the findings, the
// model reset, the sorting) must add no visible delay with 1,000 findings,
// and neither may the repaint of the list that follows. The findings here
// are 1,000 reports of an open beside the sample circuit's own.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTreeView>
#include <memory>

#include "core/document/quillandrix_doc.h"
#include "core/document/settings_store.h"
#include "core/problems/track_findings.h"
#include "fixtures/sample_circuit.h"
#include "ui/problems/findings_model.h"
#include "ui/problems/problems_dock.h"

namespace {

struct DockBench {
    quill::MemorySettingsStore settings;
    std::unique_ptr<quill::CQuillandrixDoc> doc = std::make_unique<quill::CQuillandrixDoc>(settings);
    std::unique_ptr<CProblemsDock> dock;

    DockBench() {
        quill::fixtures::BuildSampleCircuit(*doc);
        for (int i = 0; i < 1000; ++i)
            doc->m_openReports.push_back("Camera " + std::to_string(i % 300) +
                                         ": the position word lies beyond the camera list's end mark.");
        doc->OnTrackDataReplaced();
        dock = std::make_unique<CProblemsDock>(*doc);
        dock->resize(1000, 300);
        dock->show();
    }
    bool Ready() const { return dock->Model().rowCount() >= 1000; }
};

void BM_ProblemsRefresh1000(benchmark::State& state) {
    DockBench bench;
    if (!bench.Ready()) return state.SkipWithError("fewer than 1,000 findings");
    for (auto _ : state) bench.dock->Refresh();
    state.counters["findings"] = bench.dock->Model().rowCount();
}
BENCHMARK(BM_ProblemsRefresh1000)->Unit(benchmark::kMicrosecond);

// The refresh and the list painted again, as the screen shows it.
void BM_ProblemsRefreshAndPaint1000(benchmark::State& state) {
    DockBench bench;
    if (!bench.Ready()) return state.SkipWithError("fewer than 1,000 findings");
    for (auto _ : state) {
        bench.dock->Refresh();
        bench.dock->List()->viewport()->repaint();
    }
}
BENCHMARK(BM_ProblemsRefreshAndPaint1000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
