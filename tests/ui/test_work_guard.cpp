// Keeping the user's work: autosave, the recovery of work a dead editor left
// behind, the watch on the open file and the lock that tells other editors
// the file is open. Every editor here keeps its recovery folder and locks in
// a temporary data folder, never the user's.
#include <QFile>
#include <QLockFile>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>
#include <fstream>
#include <memory>

#include "core/document/edit_path.h"
#include "core/document/file_io.h"
#include "core/document/quillandrix_doc.h"
#include "core/document/recovery_folder.h"
#include "core/document/sample_circuit.h"
#include "core/document/settings_store.h"
#include "fake_prompts.h"
#include "hand_filled.h"
#include "ui/app/autosave.h"
#include "ui/app/command_ids.h"
#include "ui/app/main_frame.h"
#include "ui/app/quillandrix_app.h"
#include "ui/app/recovery_dialog.h"
#include "ui/app/work_guard.h"

namespace {

struct Editor {
    quill::MemorySettingsStore settings;
    FakePrompts prompts;
    std::unique_ptr<CQuillandrixApp> app;
    bool started = false;

    Editor(const QString& dataFolder, const QString& file = {}) {
        app = std::make_unique<CQuillandrixApp>(settings, &prompts);
        app->SetDataFolder(dataFolder);
        started = app->InitInstance({QString(), file, QString()});
    }
    CMainFrame& Frame() { return *app->MainFrame(); }
    quill::CQuillandrixDoc& Doc() { return FilledByHand(*app->Document()); }
    CWorkGuard& Guard() { return *Frame().WorkGuard(); }
    CAutosave& Autosave() { return *Guard().Autosave(); }
    QString Status() { return Frame().statusBar()->currentMessage(); }
};

// The sample circuit with its first sector `length` long, saved at path the
// way `quill set --in-place` does (a new file renamed over the old).
bool WriteSample(const QString& path, int length) {
    quill::MemorySettingsStore settings;
    auto doc = std::make_unique<quill::CQuillandrixDoc>(settings);
    quill::BuildSampleCircuit(*doc);
    doc->m_trackSectors[0].length = uint8_t(length);
    return doc->OnSaveDocument(path.toStdString()).ok;
}

void EditFirstSector(quill::CQuillandrixDoc& doc, int length) {
    quill::ApplyEdit(doc,
                     quill::PendingEdit{"Track Sector 0", quill::EditFocus{}, [length](quill::TrackData& d) {
                                            d.m_trackSectors[0].length = uint8_t(length);
                                            return quill::Outcome{};
                                        }});
}

int FirstSectorOnDisk(const QString& path) {
    quill::MemorySettingsStore settings;
    auto doc = std::make_unique<quill::CQuillandrixDoc>(settings);
    doc->OnNewDocument();
    return doc->OnOpenDocument(path.toStdString()).ok ? doc->m_trackSectors[0].length : -1;
}

// A copy as a killed editor leaves it: written, its lock never taken.
void LeaveCopy(const quill::RecoveryFolder& folder, const std::string& id, const QString& original,
               int length, const std::string& step) {
    quill::MemorySettingsStore settings;
    auto doc = std::make_unique<quill::CQuillandrixDoc>(settings);
    quill::BuildSampleCircuit(*doc);
    doc->SetPathName(original.toStdString());
    EditFirstSector(*doc, length);
    quill::RecoverySnapshot snapshot =
        quill::TakeRecoverySnapshot(*doc, quill::StampOfFile(original.toStdString()), 1765700000);
    snapshot.record.lastStep = step;
    QVERIFY(folder.Write(id, snapshot).Ok());
}

// Makes the row of track the current one; false when there is no such row.
bool Select(QTreeWidget* list, const QString& track) {
    const auto found = list->findItems(track, Qt::MatchExactly, 0);
    if (found.size() != 1) return false;
    list->setCurrentItem(found[0]);
    return true;
}

}  // namespace

class TestWorkGuard : public QObject {
    Q_OBJECT
private slots:
    void autosaveKeepsOnlyUnsavedWork() {
        QTemporaryDir data, dir;
        const QString path = dir.filePath("park.dat");
        QVERIFY(WriteSample(path, 70));
        Editor editor(data.path(), path);
        QVERIFY(editor.started);
        CAutosave& autosave = editor.Autosave();
        QVERIFY(autosave.Active());
        QCOMPARE(autosave.Timer().interval(), 60 * 1000);
        QVERIFY(autosave.Timer().isActive());

        // The timer's ticks, sped up. Nothing unsaved: nothing written.
        autosave.Timer().setInterval(20);
        QTest::qWait(150);
        QVERIFY(!autosave.HasCopy());

        EditFirstSector(editor.Doc(), 33);
        QTRY_VERIFY(autosave.HasCopy());
        const quill::RecoveryFolder::Entry entry = autosave.Folder().Read(autosave.SessionId());
        QCOMPARE(entry.problem, std::string());
        QCOMPARE(QString::fromStdString(entry.record.originalPath), path);
        QCOMPARE(entry.record.lastStep, std::string("Track Sector 0"));
        QCOMPARE(FirstSectorOnDisk(QString::fromStdString(
                     quill::Utf8FromPath(autosave.Folder().TrackPath(autosave.SessionId())))),
                 33);
        QCOMPARE(FirstSectorOnDisk(path), 70);  // the user's file is untouched

        // Saved: the copy goes; undo back to the saved state and it goes too.
        editor.Frame().DoSave(path);
        QVERIFY(!autosave.HasCopy());
        EditFirstSector(editor.Doc(), 44);
        QTRY_VERIFY(autosave.HasCopy());
        editor.Doc().Undo();
        QTRY_VERIFY(!autosave.HasCopy());

        // The interval from the settings: 0 turns it off, less than 5 is 5.
        for (auto [stored, interval] : {std::pair(0, 0), std::pair(3, 5000), std::pair(90, 90000)}) {
            editor.settings.SetInt("Settings", "AutosaveSeconds", stored);
            autosave.ApplyInterval();
            QCOMPARE(autosave.Timer().isActive(), interval != 0);
            if (interval) QCOMPARE(autosave.Timer().interval(), interval);
        }

        // Quitting with the changes dropped by the user's choice removes the copy.
        EditFirstSector(editor.Doc(), 55);
        autosave.WriteIfBehind(true);
        QVERIFY(autosave.HasCopy());
        editor.prompts.saveAnswers = {quill::SaveAnswer::No};
        QVERIFY(editor.Frame().close());
        QVERIFY(!autosave.HasCopy());
    }

    // Track Setup > Preferences shows the interval and stores what the user typed.
    void preferencesSetTheInterval() {
        QTemporaryDir data;
        Editor editor(data.path());
        int shown = -1;
        for (int typed : {0, 3, 120}) {
            editor.prompts.onDialog = [&](QDialog& dialog) {
                auto* seconds = dialog.findChild<QSpinBox*>("autosaveSeconds");
                shown = seconds->value();
                seconds->setValue(typed);
                return true;
            };
            editor.Frame().Action(quill::cmd::kPreferences)->trigger();
            QCOMPARE(editor.Autosave().Timer().isActive(), typed != 0);
        }
        QCOMPARE(shown, 5);  // 3 was taken as the shortest interval, 5
        QCOMPARE(AutosaveSeconds(editor.settings), 120);
        QCOMPARE(editor.Autosave().Timer().interval(), 120 * 1000);
    }

    // Copies of dead editors are offered in one dialog; a live editor's is
    // not; Discard deletes only its copy; Recover gives the work named as the
    // original and modified; Save asks when the original changed since.
    void workOfADeadEditorIsRecovered() {
        QTemporaryDir data, dir;
        const QString park = dir.filePath("park.dat");
        QVERIFY(WriteSample(park, 70));
        const quill::RecoveryFolder folder((data.path() + "/recovery").toStdString());
        LeaveCopy(folder, "dead-park", park, 21, "Delete Sector");
        LeaveCopy(folder, "dead-untitled", QString(), 22, "Track Config");
        LeaveCopy(folder, "live", dir.filePath("other.dat"), 23, "GP3 Info");
        std::ofstream(folder.TrackPath("dead-broken")) << "not a track";
        QLockFile liveLock(QString::fromStdString(quill::Utf8FromPath(folder.LockPath("live"))));
        QVERIFY(liveLock.tryLock(0));

        Editor editor(data.path());
        QStringList listed;
        QString title;
        bool brokenRecoverable = true;
        editor.prompts.onDialog = [&](QDialog& dialog) -> bool {
            auto& offer = dynamic_cast<CRecoveryDialog&>(dialog);
            title = offer.windowTitle();
            QTreeWidget* list = offer.List();
            for (int i = 0; i < list->topLevelItemCount(); ++i)
                listed << list->topLevelItem(i)->text(0) + " | " + list->topLevelItem(i)->text(2);
            auto* recover = offer.findChild<QPushButton*>("recoverButton");
            if (!Select(list, "Untitled")) return false;
            offer.findChild<QPushButton*>("discardButton")->click();
            if (!Select(list, QDir::toNativeSeparators(folder.TrackPath("dead-broken").c_str())))
                return false;
            brokenRecoverable = recover->isEnabled();
            if (!Select(list, QDir::toNativeSeparators(park))) return false;
            recover->click();
            return true;
        };
        editor.Guard().OfferRecovery();
        QCOMPARE(title, QStringLiteral("Recover unsaved work"));
        QVERIFY(!brokenRecoverable);
        QCOMPARE(listed, (QStringList{QDir::toNativeSeparators(folder.TrackPath("dead-broken").c_str()) +
                                          " | Its record cannot be read.",
                                      QDir::toNativeSeparators(park) + " | Delete Sector",
                                      "Untitled | Track Config"}));
        quill::CQuillandrixDoc& doc = editor.Doc();
        QCOMPARE(QString::fromStdString(doc.GetPathName()), park);
        QVERIFY(doc.IsModified());
        QVERIFY(editor.Frame().isWindowModified());
        QCOMPARE(doc.m_trackSectors[0].length, uint8_t(21));
        QVERIFY(editor.Status().startsWith("Recovered the unsaved work on park.dat"));
        // This editor keeps the work now; the discarded and the recovered copies are gone, the rest kept.
        QVERIFY(editor.Autosave().HasCopy());
        QCOMPARE(folder.SessionIds(),
                 (std::vector<std::string>{"dead-broken", "live", editor.Autosave().SessionId()}));

        // The original changed since the copy was written: Save asks first.
        QTest::qWait(10);
        QVERIFY(WriteSample(park, 80));
        editor.prompts.yesNoAnswers = {false};
        QVERIFY(!editor.Frame().DoSave(park));
        QCOMPARE(editor.prompts.questions.size(), 1);
        QVERIFY(editor.prompts.questions[0].contains(
            "has changed on disk since it was opened or last saved here"));
        QCOMPARE(FirstSectorOnDisk(park), 80);
        editor.prompts.yesNoAnswers = {true};
        QVERIFY(editor.Frame().DoSave(park));
        QCOMPARE(FirstSectorOnDisk(park), 21);
        QVERIFY(!editor.Autosave().HasCopy());

        // A second editor is offered nothing of the first's nor of "live".
        Editor second(data.path());
        int offers = 0;
        second.prompts.onDialog = [&](QDialog&) {
            ++offers;
            return false;
        };
        second.Guard().OfferRecovery();
        QCOMPARE(offers, 1);  // only the broken copy, kept for the user to decide
    }

    void anOutsideChangeReloadsOrAsks() {
        QTemporaryDir data, dir;
        const QString path = dir.filePath("park.dat");
        QVERIFY(WriteSample(path, 70));
        Editor editor(data.path(), path);
        quill::CQuillandrixDoc& doc = editor.Doc();

        // Unmodified: read again, and said so.
        QTest::qWait(10);  // a later modification time than the last write's, on any clock
        QVERIFY(WriteSample(path, 31));
        QTRY_COMPARE(doc.m_trackSectors[0].length, uint8_t(31));
        QVERIFY(!doc.IsModified() && !doc.CanUndo());
        QCOMPARE(
            editor.Status(),
            QStringLiteral("park.dat changed on disk and was read again; the undo history starts afresh."));

        // Modified: asked; keeping mine leaves the document, Save then asks.
        EditFirstSector(doc, 44);
        editor.prompts.choiceAnswers = {1};
        QTest::qWait(10);  // a later modification time than the last write's, on any clock
        QVERIFY(WriteSample(path, 32));
        QTRY_COMPARE(editor.prompts.choiceQuestions.size(), 1);
        QCOMPARE(editor.prompts.choiceQuestions[0],
                 QStringLiteral("park.dat has changed on disk, and you have unsaved changes."));
        QCOMPARE(doc.m_trackSectors[0].length, uint8_t(44));
        editor.Guard().CheckOpenFile();  // the window comes to the front: not asked again
        QCOMPARE(editor.prompts.choiceQuestions.size(), 1);
        editor.prompts.yesNoAnswers = {true};
        QVERIFY(editor.Frame().DoSave(path));
        QCOMPARE(editor.prompts.questions.size(), 1);
        QCOMPARE(FirstSectorOnDisk(path), 44);

        // Reload discards mine.
        EditFirstSector(doc, 45);
        editor.prompts.choiceAnswers = {0};
        QTest::qWait(10);  // a later modification time than the last write's, on any clock
        QVERIFY(WriteSample(path, 33));
        QTRY_COMPARE(doc.m_trackSectors[0].length, uint8_t(33));
        QCOMPARE(editor.prompts.choiceQuestions.size(), 2);
        QVERIFY(!doc.IsModified());

        // Deleted underneath: said so; the next Save writes it anew without asking.
        QVERIFY(QFile::remove(path));
        QTRY_COMPARE(editor.Status(),
                     QStringLiteral("park.dat was deleted or renamed on disk. Save writes it anew."));
        QVERIFY(editor.Frame().DoSave(path));
        QCOMPARE(editor.prompts.questions.size(), 1);
        QCOMPARE(FirstSectorOnDisk(path), 33);
    }

    void aFileOpenInAnotherEditorIsOpenedOnlyWhenAsked() {
        QTemporaryDir data, dir;
        const QString path = dir.filePath("park.dat");
        QVERIFY(WriteSample(path, 70));
        Editor first(data.path(), path);
        Editor second(data.path());

        second.prompts.choiceAnswers = {2};  // Cancel
        QVERIFY(!second.Frame().OpenDocumentFile(path));
        QCOMPARE(second.prompts.choiceQuestions.size(), 1);
        QVERIFY(second.prompts.choiceQuestions[0].contains("is open in another Quillandrix window"));
        QVERIFY(second.Doc().GetPathName().empty());

        // Read-only: Save asks for a new name and leaves the file alone.
        second.prompts.choiceAnswers = {0};
        QVERIFY(second.Frame().OpenDocumentFile(path));
        QVERIFY(second.Guard().ReadOnly());
        QCOMPARE(second.Status(),
                 QStringLiteral("park.dat is open read-only here: Save asks for a new name."));
        EditFirstSector(second.Doc(), 12);
        QVERIFY(!second.Frame().DoSave(path));  // the name chooser was cancelled
        QCOMPARE(second.prompts.filters.size(), 1);
        QCOMPARE(FirstSectorOnDisk(path), 70);
        second.prompts.saveChoices = {dir.filePath("mine.dat")};
        QVERIFY(second.Frame().DoSave(path));
        QCOMPARE(FirstSectorOnDisk(dir.filePath("mine.dat")), 12);
        QVERIFY(!second.Guard().ReadOnly());

        // Once the first editor has let it go, it opens without a question.
        first.Frame().OnFileNew();
        QVERIFY(second.Frame().OpenDocumentFile(path));
        QCOMPARE(second.prompts.choiceQuestions.size(), 2);
        QVERIFY(!second.Guard().ReadOnly());
    }
};

QTEST_MAIN(TestWorkGuard)
#include "test_work_guard.moc"
