// The "Problems" dock in the main window, on the sample circuit: an edit
// that opens the lap lists the warning in the same update (and shows the
// dock), undo takes it away; a double-click or Enter on the row selects the
// sector in the navigator, the property pane and the map's selection.
#include <QAction>
#include <QSortFilterProxyModel>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>
#include <memory>

#include "core/document/edit_path.h"
#include "core/document/quillandrix_doc.h"
#include "core/document/selection_kind.h"
#include "core/document/settings_store.h"
#include "fake_prompts.h"
#include "fixtures/sample_circuit.h"
#include "hand_filled.h"
#include "ui/app/command_ids.h"
#include "ui/app/main_frame.h"
#include "ui/app/quillandrix_app.h"
#include "ui/panes/left_form.h"
#include "ui/problems/findings_model.h"
#include "ui/problems/problems_dock.h"
#include "ui/shared/navigator_list.h"

namespace {

struct Editor {
    quill::MemorySettingsStore settings;
    FakePrompts prompts;
    std::unique_ptr<CQuillandrixApp> app = std::make_unique<CQuillandrixApp>(settings, &prompts);
    QTemporaryDir dir;
    int last = -1;  // the sample's last track sector
    bool ok = false;

    Editor() {
        if (!app->InitInstance({})) return;
        // The sample saved and opened as a user would.
        auto& doc = Doc();
        quill::fixtures::BuildSampleCircuit(doc);
        const QString path = dir.filePath("sample.dat");
        if (!doc.OnSaveDocument(path.toStdString()).ok) return;
        ok = Frame().OpenDocumentFile(path);
        last = doc.m_trackSectorCount - 1;
        Frame().show();
    }
    CMainFrame& Frame() { return *app->MainFrame(); }
    quill::CQuillandrixDoc& Doc() { return FilledByHand(*app->Document()); }
    CProblemsDock& Dock() { return *Frame().GetProblemsDock(); }

    void ShortenLastSector() {
        const int sector = last;
        quill::ApplyEdit(Doc(), {"Track Sector", {0, sector, -1}, [sector](quill::TrackData& d) {
                                     d.m_trackSectors[sector].length -= 10;
                                     return quill::Outcome{};
                                 }});
    }
    // The view row of the first finding of this kind, -1 when none.
    int RowOf(const char* kind) {
        const QAbstractItemModel* shown = Dock().List()->model();
        for (int row = 0; row < shown->rowCount(); ++row) {
            const quill::Finding* f = Dock().Model().FindingAt(Dock().ModelRow(row));
            if (f && std::string(f->kind) == kind) return row;
        }
        return -1;
    }
};

}  // namespace

class TestProblemsDock : public QObject {
    Q_OBJECT
private slots:
    void anOpenedLapIsListedInTheSameUpdateAndUndoneWithIt() {
        Editor e;
        QVERIFY(e.ok);
        QCOMPARE(e.Dock().windowTitle(), QStringLiteral("Problems (0)"));
        QVERIFY(e.Dock().isHidden());  // a sound track calls for no list
        const int lap = e.RowOf("lapClosure");
        QVERIFY(lap >= 0);
        QCOMPARE(e.Dock().Model().FindingAt(e.Dock().ModelRow(lap))->severity, quill::FindingSeverity::Info);

        e.ShortenLastSector();  // no event loop between the edit and the checks
        QCOMPARE(e.Dock().windowTitle(), QStringLiteral("Problems (1)"));
        QVERIFY(!e.Dock().isHidden());
        QVERIFY(e.Frame().Action(quill::cmd::kViewProblems)->isChecked());
        const quill::Finding* warning = e.Dock().Model().FindingAt(e.Dock().ModelRow(e.RowOf("lapClosure")));
        QCOMPARE(warning->severity, quill::FindingSeverity::Warning);
        QVERIFY(std::abs(warning->Figure("gapMetres") - 48.768) < 1e-6);
        // Errors and warnings sort before the rest.
        QCOMPARE(e.RowOf("lapClosure"), 0);

        e.Frame().OnEditUndo();
        QCOMPARE(e.Dock().windowTitle(), QStringLiteral("Problems (0)"));
        QCOMPARE(e.Dock().Model().FindingAt(e.Dock().ModelRow(e.RowOf("lapClosure")))->severity,
                 quill::FindingSeverity::Info);

        // View > Problems hides and shows it.
        e.Frame().Action(quill::cmd::kViewProblems)->trigger();
        QVERIFY(e.Dock().isHidden());
        e.Frame().Action(quill::cmd::kViewProblems)->trigger();
        QVERIFY(!e.Dock().isHidden());
    }

    void doubleClickAndEnterSelectTheNamedSector() {
        Editor e;
        QVERIFY(e.ok);
        e.ShortenLastSector();
        CLeftForm& navigator = *e.Frame().GetLeftForm();
        navigator.SelectFromMap(quill::kCategoryCamera, 0, CLeftForm::MapPick::Only);  // look elsewhere first
        QCOMPARE(e.Doc().m_selectionKind, int(quill::kCategoryCamera));

        QTreeView& list = *e.Dock().List();
        QVERIFY(QTest::qWaitForWindowExposed(&e.Frame()));
        const QModelIndex index = list.model()->index(e.RowOf("lapClosure"), 1);
        const QPoint at = list.visualRect(index).center();
        // A double-click is a press, release and double-click event on the viewport.
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(navigator.CurrentCategory(), int(quill::kCategoryTrackSector));
        QCOMPARE(e.Doc().m_selectionKind, int(quill::kCategoryTrackSector));
        QCOMPARE(e.Doc().m_selectionCount, 1);
        QCOMPARE(e.Doc().m_selection[0], e.last);
        QCOMPARE(navigator.ItemList()->SelectedRows(), std::vector<int>{e.last});

        navigator.SelectFromMap(quill::kCategoryCamera, 0, CLeftForm::MapPick::Only);
        list.setFocus();
        list.setCurrentIndex(index);
        QTest::keyClick(&list, Qt::Key_Return);
        QCOMPARE(e.Doc().m_selectionKind, int(quill::kCategoryTrackSector));
        QCOMPARE(e.Doc().m_selection[0], e.last);
    }
};

QTEST_MAIN(TestProblemsDock)
#include "test_problems_dock.moc"
