// Track > "Remove Commands" on the sample circuit: the list with its counts
// and the boxes, removal from the chosen lists as the command-line tool does
// it with a report of what went, and OK that changes nothing leaving the
// track unmodified.
#include <QAction>
#include <QCheckBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "core/document/quillandrix_doc.h"
#include "core/document/settings_store.h"
#include "fake_prompts.h"
#include "fixtures/sample_circuit.h"
#include "hand_filled.h"
#include "ui/app/command_ids.h"
#include "ui/app/main_frame.h"
#include "ui/app/quillandrix_app.h"
#include "ui/commands/command_choice_list.h"
#include "ui/commands/remove_commands_dialog.h"

namespace cmd = quill::cmd;

namespace {

// The command-line tool's binary path, built from the QUILL_BINARY_DIR macro given when the tests
// are compiled.
const QString kQuill = QStringLiteral(QUILL_BINARY_DIR "/src/cli/quill");

// The sample circuit saved as a file, and the editor started on it.
struct Editor {
    QTemporaryDir dir;
    quill::MemorySettingsStore settings;
    FakePrompts prompts;
    std::unique_ptr<CQuillandrixApp> app;
    QString path;

    Editor() {
        quill::MemorySettingsStore scratch;
        // The sample is built in a scratch document with its own settings store, so only the saved
        // file reaches the app under test.
        quill::CQuillandrixDoc sample(scratch);
        quill::fixtures::BuildSampleCircuit(sample);
        path = dir.filePath("sample.dat");
        if (!sample.OnSaveDocument(path.toStdString()).ok) path.clear();
        app = std::make_unique<CQuillandrixApp>(settings, &prompts);
        // The saved path is passed as the second of the three start-up arguments. started stays
        // false if the save failed (the path is then cleared) or if InitInstance failed.
        started = !path.isEmpty() && app->InitInstance({QString(), path, QString()});
    }
    quill::CQuillandrixDoc& Doc() { return FilledByHand(*app->Document()); }
    QAction* Action(int id) { return app->MainFrame()->Action(id); }
    // This member is declared last, but its default of false is in place before the constructor
    // body assigns it.
    bool started = false;
};

// Selects the lines of the codes and checks the boxes, as a user would.
bool Choose(QDialog& d, std::initializer_list<int> codes, bool track, bool pit) {
    // Choose stands in for the dialog's modal run, so it assumes the dialog given to it is a
    // CRemoveCommandsDialog. Each line's row is its code minus 0x80: for example, 0x8E is row 14.
    auto& dialog = static_cast<CRemoveCommandsDialog&>(d);
    dialog.show();
    CommandChoiceList* list = dialog.List();
    for (int code : codes) {
        QTreeWidgetItem* line = list->topLevelItem(code - 0x80);
        // The line is scrolled into view first so that its rect is on the viewport. Ctrl makes
        // each click add to the selection.
        list->scrollToItem(line);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          list->visualItemRect(line).center());
    }
    if (track) QTest::mouseClick(dialog.FromTrack(), Qt::LeftButton);
    if (pit) QTest::mouseClick(dialog.FromPitlane(), Qt::LeftButton);
    // accept runs the dialog's own checks. When those refuse, the result is not Accepted and the
    // dialog stays visible, which the last test relies on.
    dialog.accept();
    return dialog.result() == QDialog::Accepted;
}

// `quill dump` of a file as JSON, without what every save makes anew (the
// checksum from its random key, the edit history).
QJsonObject Dump(const QString& file) {
    QProcess quill;
    quill.start(kQuill, {"dump", file});
    // A timeout after 30 seconds or a nonzero exit gives an empty object, which callers test with
    // isEmpty.
    if (!quill.waitForFinished(30000) || quill.exitCode() != 0) return {};
    QJsonObject dump = QJsonDocument::fromJson(quill.readAllStandardOutput()).object();
    dump.remove("fileChecksum");
    dump.remove("history");
    return dump;
}

int CountCodes(const quill::CQuillandrixDoc& doc, bool pit, std::initializer_list<int> codes) {
    // Counts, over every sector of the track or of the pitlane, each command whose code matches
    // one in the list. A code listed twice would count its commands twice.
    const quill::TrackSector* sectors = pit ? doc.m_pitSectors : doc.m_trackSectors;
    const int count = pit ? doc.m_pitSectorCount : doc.m_trackSectorCount;
    int n = 0;
    for (int s = 0; s < count; ++s)
        for (int c = 0; c < sectors[s].commandCount; ++c)
            for (int code : codes) n += sectors[s].commands[c].code == code;
    return n;
}

}  // namespace

class TestRemoveCommandsDialog : public QObject {
    Q_OBJECT
private slots:
    void listsTheNamedCodesWithTheirCountsAndNothingChosen() {
        Editor editor;
        QVERIFY(editor.started);
        // The dialog is built straight from the document's removal state and is never run modally
        // here, so its widgets can be inspected as they start out.
        CRemoveCommandsDialog dialog(quill::CommandRemovalState::From(editor.Doc()), editor.prompts);
        QCOMPARE(dialog.windowTitle(), QString("Remove Commands"));
        CommandChoiceList* list = dialog.List();
        QCOMPARE(list->topLevelItemCount(), 111);  // 0x80..0xEE: nothing from 0xEF on
        QCOMPARE(list->topLevelItem(0x0E)->text(0), QString("0x8e Left Kerbs Begin/Length"));
        QVERIFY(!list->topLevelItem(0x0E)->icon(0).isNull());
        QCOMPARE(list->headerItem()->text(1), QString("Track"));
        QCOMPARE(list->headerItem()->text(2), QString("Pitlane"));
        // For each code, column 1 holds the track count and column 2 holds the pitlane count, and
        // both are compared against CountCodes on the document.
        for (int code : {0x8E, 0xEE, 0x80}) {
            QCOMPARE(list->topLevelItem(code - 0x80)->text(1),
                     QString::number(CountCodes(editor.Doc(), false, {code})));
            QCOMPARE(list->topLevelItem(code - 0x80)->text(2),
                     QString::number(CountCodes(editor.Doc(), true, {code})));
        }
        QCOMPARE(list->selectionMode(), QAbstractItemView::ExtendedSelection);
        QVERIFY(list->SelectedRows().empty());
        QCOMPARE(dialog.FromTrack()->text(), QString("From Track"));
        QCOMPARE(dialog.FromPitlane()->text(), QString("From Pitlane"));
        QVERIFY(!dialog.FromTrack()->isChecked() && !dialog.FromPitlane()->isChecked());
    }

    void removesWhatTheToolRemovesAsOneModifyingStep() {
        Editor editor;
        QVERIFY(editor.started);
        QVERIFY(QFile::exists(kQuill));
        QAction* item = editor.Action(cmd::kRemoveCommands);
        QVERIFY(item->isEnabled());
        QVERIFY(!editor.Doc().IsModified());
        const int pitRibbons = CountCodes(editor.Doc(), true, {0xEE});
        const int kerbs = CountCodes(editor.Doc(), false, {0x8E});
        const int ribbons = CountCodes(editor.Doc(), false, {0xEE});
        // The sample has to hold both codes on the track and ribbons in the pitlane, or the checks
        // on what was removed and what was kept would prove nothing.
        QVERIFY(kerbs + ribbons > 2 && kerbs > 0 && ribbons > 0 && pitRibbons > 0);

        // The callback picks 0x8E and 0xEE with only "From Track" ticked, then accepts the dialog.
        editor.prompts.onDialog = [](QDialog& d) { return Choose(d, {0x8E, 0xEE}, true, false); };
        item->trigger();
        // It says what went, per code.
        QCOMPARE(editor.prompts.messages,
                 QStringList{QString("Removed %1 commands from the track:\n0x8e Left Kerbs Begin/Length: %2\n"
                                     "0xee Ribbon structure: %3")
                                 .arg(kerbs + ribbons)
                                 .arg(kerbs)
                                 .arg(ribbons)});
        QCOMPARE(CountCodes(editor.Doc(), false, {0x8E, 0xEE}), 0);
        QCOMPARE(CountCodes(editor.Doc(), true, {0xEE}), pitRibbons);  // "From Pitlane" was off
        QVERIFY(editor.Doc().IsModified());
        const QString fromDialog = editor.dir.filePath("dialog.dat");
        QVERIFY(editor.Doc().OnSaveDocument(fromDialog.toStdString()).ok);

        const QString fromTool = editor.dir.filePath("tool.dat");
        QProcess quill;
        // The tool runs on the same unmodified saved file, with the same codes and --track. Its
        // output must dump the same as the dialog's save once the keys that change on every save
        // are dropped.
        quill.start(kQuill,
                    {"remove-commands", editor.path, "--codes", "0x8e,0xee", "--track", "-o", fromTool});
        QVERIFY(quill.waitForFinished(30000));
        QCOMPARE(quill.exitCode(), 0);
        const QJsonObject dialogDump = Dump(fromDialog);
        QVERIFY(!dialogDump.isEmpty());
        QCOMPARE(dialogDump, Dump(fromTool));

        // The whole removal is one step.
        QCOMPARE(editor.Doc().UndoName(), std::string("Remove Commands"));
        // One undo that leaves nothing more to undo shows the whole removal was a single step.
        // Afterwards the pitlane count is unchanged and the track codes are back.
        editor.Doc().Undo();
        QVERIFY(!editor.Doc().CanUndo());
        QCOMPARE(CountCodes(editor.Doc(), true, {0xEE}), pitRibbons);
        QVERIFY(CountCodes(editor.Doc(), false, {0x8E, 0xEE}) > 2);
    }

    void okThatRemovesNothingLeavesTheTrackUnmodified() {
        Editor editor;
        QVERIFY(editor.started);
        const int before = CountCodes(editor.Doc(), false, {0x8E});
        // A code chosen but neither list: OK says so and the dialog stays.
        bool stayed = false;
        editor.prompts.onDialog = [&stayed](QDialog& d) {
            // With no list ticked, accept is refused and the dialog stays visible. The callback
            // returns false, so nothing is applied.
            stayed = !Choose(d, {0x8E}, false, false) && d.isVisible();
            return false;
        };
        editor.Action(cmd::kRemoveCommands)->trigger();
        QVERIFY(stayed);
        QCOMPARE(editor.prompts.messages,
                 QStringList{"Tick \"From Track\", \"From Pitlane\" or both: they say where the commands are "
                             "removed from."});
        // Lists chosen but no code: OK says that nothing went. Then Cancel.
        editor.prompts.messages.clear();
        // Both lists ticked but no code selected: the dialog accepts and reports that nothing
        // went.
        editor.prompts.onDialog = [](QDialog& d) { return Choose(d, {}, true, true); };
        editor.Action(cmd::kRemoveCommands)->trigger();
        QCOMPARE(editor.prompts.messages,
                 QStringList{"No command was removed: no command was selected in the list."});
        editor.prompts.onDialog = [](QDialog& d) {
            // Real choices are made, but the callback returns false as a Cancel would. The
            // document therefore keeps its commands, stays unmodified and has no undo step.
            Choose(d, {0x8E}, true, true);
            return false;
        };
        editor.Action(cmd::kRemoveCommands)->trigger();
        QCOMPARE(CountCodes(editor.Doc(), false, {0x8E}), before);
        QVERIFY(!editor.Doc().IsModified());
        QVERIFY(!editor.Doc().CanUndo());
    }
};

QTEST_MAIN(TestRemoveCommandsDialog)
#include "test_remove_commands_dialog.moc"
