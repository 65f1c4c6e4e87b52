// The main window: start-up defaults, menus and toolbars from the action
// table, view switches and their settings, greyed commands, opening and the
// save-changes question, the toolbar state across runs.
#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QSplitter>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>
#include <memory>

#include "core/document/file_io.h"
#include "core/document/quillandrix_doc.h"
#include "core/document/settings_store.h"
#include "core/document/track_file_check.h"
#include "core/document/track_file_writer.h"
#include "fake_prompts.h"
#include "fixtures/gp2_file_builder.h"
#include "fixtures/track_file_builder.h"
#include "hand_filled.h"
#include "ui/app/command_ids.h"
#include "ui/app/frame_actions.h"
#include "ui/app/main_frame.h"
#include "ui/app/quillandrix_app.h"
#include "ui/app/right_frame.h"
#include "ui/panes/data_form.h"
#include "ui/panes/left_form.h"
#include "ui/shared/navigator_list.h"
#include "ui/view/track_view.h"

namespace cmd = quill::cmd;

namespace {

// The seventeen switches' commands.
const int kSwitches[] = {
    cmd::kShowTrackSectors,     cmd::kShowCrossSections, cmd::kShowPitSectors,  cmd::kShowCcSectors,
    cmd::kShowCcSectors2,       cmd::kShowFences,        cmd::kShowKerbs,       cmd::kShowSectorNumbers,
    cmd::kShowScenery,          cmd::kShowScenery2,      cmd::kShowSceneryArms, cmd::kNoticeToggleCommands,
    cmd::kShowCameras,          cmd::kShowBumps,         cmd::kLoResScenery,    cmd::kHiResScenery,
    cmd::kShowBackgroundPicture};

// greyedCommandsAreNeverEnabled expects these commands to be disabled in every state it checks.
const int kNeverEnabled[] = {cmd::kCcCarSetup, cmd::kCarSetupInfo, cmd::kExportData, cmd::kShowObjects};

// Members are built in declaration order, so `prompts` exists before `app` is created with its
// address, and `app` is destroyed first. `started` is initialised before the constructor body
// runs, so the assignment in the body is the value that stays.
struct Editor {
    quill::SettingsStore& settings;
    FakePrompts prompts;
    std::unique_ptr<CQuillandrixApp> app;

    explicit Editor(quill::SettingsStore& store, StartOptions options = {}) : settings(store) {
        app = std::make_unique<CQuillandrixApp>(settings, &prompts);
        // The result is kept so that cases with a missing or damaged file can show that start-up
        // failed.
        started = app->InitInstance(options);
    }
    CMainFrame& Frame() { return *app->MainFrame(); }
    quill::CQuillandrixDoc& Doc() { return FilledByHand(*app->Document()); }
    QAction* Action(int id) { return Frame().Action(id); }
    bool started = false;
};

QString WriteTrack(const QTemporaryDir& dir, const QString& name, quill::fixtures::TrackFileSpec spec) {
    const QString path = dir.filePath(name);
    // A failed write returns an empty path, so the open that follows fails instead of reading some
    // other file.
    if (!quill::fixtures::WriteBytesToFile(path.toStdString(), quill::fixtures::BuildTrackBytes(spec)))
        return {};
    return path;
}

// The minimal spec gives a three-sector track, the count that openingFromTheCommandLine checks.
QString WriteTrack(const QTemporaryDir& dir, const QString& name) {
    return WriteTrack(dir, name, quill::fixtures::MinimalTrackSpec());
}

// A track file as this editor writes it with a fixed history key and no
// history: two files that hold the same track give the same bytes.
std::vector<uint8_t> TrackOf(const QString& path) {
    // An in-memory store keeps this comparison away from the editor under test and its settings.
    quill::MemorySettingsStore settings;
    auto doc = std::make_unique<quill::CQuillandrixDoc>(settings);
    doc->OnNewDocument();
    // An unreadable file gives an empty vector.
    if (!doc->OnOpenDocument(path.toStdString()).ok) return {};
    // History and last author are cleared so that only the track itself decides the bytes that are
    // built.
    doc->m_historyCount = 0;
    doc->m_lastAuthor.clear();
    return quill::BuildTrackFile(*doc, {0x01, 0x08, 0x00, 0x40});
}

// Separators become "|", so a whole menu or toolbar compares as one list of strings.
QStringList Texts(const QList<QAction*>& actions) {
    QStringList texts;
    for (QAction* a : actions) texts << (a->isSeparator() ? QStringLiteral("|") : a->text());
    return texts;
}

}  // namespace

class TestMainFrame : public QObject {
    Q_OBJECT
private slots:
    // Delete a sector, undo, save: the saved track is the one opened. The
    // modified flag, the title's marker and the Edit menu follow each step.
    void deleteUndoAndSaveGivesTheOpenedTrackBack() {
        QTemporaryDir dir;
        quill::MemorySettingsStore settings;
        const QString path = WriteTrack(dir, "circuit.dat");
        // ParseCommandLine takes the program name first, then the path of the file to open.
        Editor editor(settings, ParseCommandLine({"quillandrix", path}));
        CMainFrame& frame = editor.Frame();
        frame.resize(1000, 700);
        frame.show();
        // Mouse and key events go to real widgets, so the window must be on screen before they are
        // sent.
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        QVERIFY(!frame.isWindowModified());
        QVERIFY(!editor.Action(cmd::kEditUndo)->isEnabled());
        QCOMPARE(editor.Action(cmd::kEditUndo)->text(), QStringLiteral("&Undo\tCtrl+Z"));

        NavigatorList* items = frame.GetLeftForm()->ItemList();
        QTest::mouseClick(items->viewport(), Qt::LeftButton, {},
                          items->visualItemRect(items->topLevelItem(1)).center());
        QTest::keyClick(items, Qt::Key_Delete);
        // Deleting row 1 takes the three-sector minimal track down to 2 sectors.
        QCOMPARE(editor.Doc().m_trackSectorCount, uint16_t(2));
        QVERIFY(editor.Doc().IsModified());
        QVERIFY(frame.isWindowModified());
        // "[*]" is Qt's placeholder for the modified marker, which shows while isWindowModified is
        // true.
        QCOMPARE(frame.windowTitle(), QStringLiteral("Zentrovale GP3 Quillandrix - circuit.dat[*]"));
        // The Edit menu is the menu bar's second action, after File.
        QMenu* edit = frame.menuBar()->actions()[1]->menu();
        QCOMPARE(Texts(edit->actions()).mid(0, 2),
                 (QStringList{"&Undo Delete Sector\tCtrl+Z", "&Redo\tCtrl+Y"}));
        QVERIFY(editor.Action(cmd::kEditUndo)->isEnabled());
        QVERIFY(!editor.Action(cmd::kEditRedo)->isEnabled());

        QTest::keyClick(&frame, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(editor.Doc().m_trackSectorCount, uint16_t(3));
        // Undoing back to the state just opened clears the modified flag, not only the change
        // itself.
        QVERIFY(!editor.Doc().IsModified());
        QVERIFY(!frame.isWindowModified());
        QCOMPARE(items->SelectedRows(), std::vector<int>{1});  // the sector the step brought back
        QCOMPARE(Texts(edit->actions()).mid(0, 2),
                 (QStringList{"&Undo\tCtrl+Z", "&Redo Delete Sector\tCtrl+Y"}));

        const QString undone = dir.filePath("undone.dat");
        // Saving to a new name after the undo gives the comparison a file to check against the
        // original.
        QVERIFY(frame.DoSave(undone));
        QCOMPARE(TrackOf(undone), TrackOf(path));

        // Redo deletes again; that file differs, so the comparison can tell.
        QTest::keyClick(&frame, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(editor.Doc().m_trackSectorCount, uint16_t(2));
        QVERIFY(frame.isWindowModified());
        const QString redone = dir.filePath("redone.dat");
        QVERIFY(frame.DoSave(redone));
        QVERIFY(!frame.isWindowModified());
        QVERIFY(TrackOf(redone) != TrackOf(path));
        // Besides the count staying at 2, the window stays unmodified after this key press.
        QTest::keyClick(&frame, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);  // nothing left to redo
        QCOMPARE(editor.Doc().m_trackSectorCount, uint16_t(2));
        QVERIFY(!frame.isWindowModified());
    }

    void startUpWithAnEmptySettingsStore() {
        quill::MemorySettingsStore settings;
        Editor editor(settings);
        QVERIFY(editor.started);
        QCOMPARE(editor.Doc().m_gp3Directory, std::string("C:\\GP3\\"));
        QCOMPARE(editor.Frame().windowTitle(), QStringLiteral("Zentrovale GP3 Quillandrix - Untitled[*]"));
        // Only these four switches start checked; every other entry in kSwitches starts off.
        const QSet<int> on = {cmd::kShowTrackSectors, cmd::kShowSceneryArms, cmd::kNoticeToggleCommands,
                              cmd::kHiResScenery};
        for (int id : kSwitches) QCOMPARE(editor.Action(id)->isChecked(), on.contains(id));
        QCOMPARE(editor.Frame().findChild<QLabel*>(QStringLiteral("MessagePane"))->text(),
                 QStringLiteral("Ready"));
        // 640 by 480 is also the size everyToolbarButtonShowsAtTheSmallestSize uses.
        QCOMPARE(editor.Frame().minimumSize(), QSize(640, 480));
    }

    // Help > About names the version CMake set and the Qt the editor runs on.
    void aboutBoxShowsTheVersions() {
        quill::MemorySettingsStore settings;
        Editor editor(settings);
        QStringList shown;
        // The fake prompts hand the dialog to this hook instead of showing it; it collects every
        // label text and the title, and returns true.
        editor.prompts.onDialog = [&shown](QDialog& dialog) {
            for (QLabel* label : dialog.findChildren<QLabel*>()) shown << label->text();
            shown << dialog.windowTitle();
            return true;
        };
        editor.Action(cmd::kAppAbout)->trigger();
        QVERIFY2(shown.contains(QStringLiteral("About Quillandrix")), qPrintable(shown.join('|')));
        // QUILL_PROJECT_VERSION is joined to the literal at compile time, so it must be a string
        // literal.
        QVERIFY2(shown.contains(QStringLiteral("Quillandrix Version " QUILL_PROJECT_VERSION)),
                 qPrintable(shown.join('|')));
        QVERIFY2(shown.contains(QStringLiteral("Using Qt %1").arg(QLatin1String(qVersion()))),
                 qPrintable(shown.join('|')));
    }

    void menusAndToolbarsFollowTheTable() {
        quill::MemorySettingsStore settings;
        Editor editor(settings);
        CMainFrame& frame = editor.Frame();
        QCOMPARE(Texts(frame.menuBar()->actions()),
                 (QStringList{"&File", "&Edit", "Track Setup", "Track", "Jam", "&View", "&Help"}));
        QCOMPARE(Texts(frame.menuBar()->actions()[0]->menu()->actions()),
                 (QStringList{"&New\tCtrl+N", "&Open...\tCtrl+O", "&Save\tCtrl+S", "Save &As...", "|",
                              "&Print...\tCtrl+P", "Print Pre&view", "P&rint Setup...", "|", "Recent File",
                              "|", "E&xit"}));
        QCOMPARE(Texts(frame.menuBar()->actions()[2]->menu()->actions()),
                 (QStringList{"Track Config", "CC Line Config", "CC CarSetup", "GP3 Info", "Car Setup Info",
                              "Magic data", "Preferences", "Background picture"}));

        // Three toolbars docked at the top, in order, with the table's buttons.
        const QList<QToolBar*> bars = {frame.findChild<QToolBar*>("MainToolbar"),
                                       frame.findChild<QToolBar*>("ViewSwitchesToolbar"),
                                       frame.findChild<QToolBar*>("ZoomToolbar")};
        // Each toolbar is checked against its layout span: separators where the span holds
        // kSeparator, and command ids elsewhere.
        const std::span<const int> layouts[] = {
            quill::MainToolbarLayout(), quill::ViewSwitchesToolbarLayout(), quill::ZoomToolbarLayout()};
        // 1600 pixels leaves room for the view switches and zoom bars to sit side by side.
        frame.resize(1600, 700);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        for (int b = 0; b < 3; ++b) {
            QVERIFY(bars[b]);
            QCOMPARE(frame.toolBarArea(bars[b]), Qt::TopToolBarArea);
            QCOMPARE(bars[b]->actions().size(), qsizetype(layouts[b].size()));
            for (size_t i = 0; i < layouts[b].size(); ++i) {
                QAction* a = bars[b]->actions()[int(i)];
                QCOMPARE(a->isSeparator(), layouts[b][i] == quill::kSeparator);
                // The toolbar button and the frame's action are the same QAction object, so
                // enabling and checking stay in step.
                if (!a->isSeparator()) QCOMPARE(a, editor.Action(layouts[b][i]));
            }
        }
        // The main toolbar above, the view switches and the zoom side by side below it.
        QVERIFY(bars[1]->y() > bars[0]->y());
        QCOMPARE(bars[2]->y(), bars[1]->y());
        QVERIFY(bars[2]->x() > bars[1]->x());
        // Prompt, then tooltip, from the command text.
        QCOMPARE(editor.Action(cmd::kShowTrackSectors)->statusTip(), QStringLiteral("Show Track Sectors"));
        QCOMPARE(editor.Action(cmd::kShowTrackSectors)->toolTip(), QStringLiteral("Track Sector"));
        QCOMPARE(editor.Action(cmd::kImportGp2)->toolTip(), QStringLiteral("Import from GP2file"));
        QCOMPARE(editor.Action(cmd::kHeightTuner)->statusTip(),
                 QStringLiteral("Edit heights in visual view"));
        // Cut also answers to Shift+Del, in addition to its main shortcut.
        QVERIFY(editor.Action(cmd::kEditCut)->shortcuts().contains(QKeySequence("Shift+Del")));

        // The navigator a quarter of the width; the map 85 % of the right side.
        auto* left = frame.GetLeftForm();
        // 12 pixels of tolerance absorb splitter handles and rounding.
        QVERIFY(std::abs(left->width() - frame.centralWidget()->width() / 4) < 12);
        auto* right = frame.GetRightFrame();
        QVERIFY(std::abs(frame.GetTrackView()->height() - int(0.85 * right->height())) < 12);
    }

    void switchesAreStoredAndReadBack() {
        quill::MemorySettingsStore settings;
        // 0x1FF sets bits 0 to 8; only bits 0 to 7 map to switches, so the first eight switches
        // start on.
        settings.SetInt("Settings", "But1", 0x1FF);  // bits past 7 do not count
        settings.SetInt("Settings", "But2", 0);
        {
            Editor editor(settings);
            for (int i = 0; i < 17; ++i) QCOMPARE(editor.Action(kSwitches[i])->isChecked(), i < 8);
            // Kerbs is index 6 in kSwitches, so turning it off clears bit 0x40 of But1.
            editor.Action(cmd::kShowKerbs)->trigger();    // But1 bit 6 off
            // Cameras is index 12, bit 12 - 8 = 4 of But2, so turning it on writes 0x10.
            editor.Action(cmd::kShowCameras)->trigger();  // But2 bit 4 on
            // The picture switch stays on only with a picture to show.
            QTemporaryDir dir;
            const QString picture = dir.filePath(QStringLiteral("picture.png"));
            QImage image(4, 4, QImage::Format_RGB32);
            image.fill(Qt::blue);
            QVERIFY(image.save(picture));
            editor.Doc().m_backgroundPath = picture.toStdString();
            editor.Action(cmd::kShowBackgroundPicture)->trigger();
            QVERIFY(!editor.Action(cmd::kShowKerbs)->isChecked());
            // The settings are written on close; the Editor is then destroyed at the end of this
            // block.
            QVERIFY(editor.Frame().close());
        }
        // 0xFF & ~0x40 is 0xBF: the unused bit 0x100 from the start is not written back.
        QCOMPARE(settings.GetInt("Settings", "But1", -1), 0xFF & ~0x40);
        QCOMPARE(settings.GetInt("Settings", "But2", -1), 0x10);
        // The picture switch is index 16 in kSwitches, bit 0 of But3.
        QCOMPARE(settings.GetInt("Settings", "But3", -1), 1);
        // The default GP3 folder is written back even though nothing changed it.
        QCOMPARE(settings.GetText("Settings", "Gp3Loc", ""), std::string("C:\\GP3\\"));
        Editor again(settings);
        QVERIFY(!again.Action(cmd::kShowKerbs)->isChecked());
        QVERIFY(again.Action(cmd::kShowCameras)->isChecked());
        // The picture switch was read back on; its path is not remembered,
        // so the start says so and turns it off.
        QCOMPARE(again.prompts.messages, QStringList{QStringLiteral("Bitmap not found!")});
        QVERIFY(!again.Doc().m_showBackgroundPicture);
    }

    void highResolutionOffTurnsLowResolutionOn() {
        quill::MemorySettingsStore settings;
        Editor editor(settings);
        quill::CQuillandrixDoc& doc = editor.Doc();
        QVERIFY(doc.m_hiResScenery && !doc.m_loResScenery);
        // Turning high resolution off turns low resolution on; the trace runs (1,0) → (0,1) →
        // (1,1) → (1,0) → (1,1).
        editor.Action(cmd::kHiResScenery)->trigger();
        QCOMPARE(std::pair(doc.m_hiResScenery, doc.m_loResScenery), std::pair(0, 1));
        editor.Action(cmd::kHiResScenery)->trigger();
        QCOMPARE(std::pair(doc.m_hiResScenery, doc.m_loResScenery), std::pair(1, 1));
        // The low-resolution switch toggles on its own, without touching the high one.
        editor.Action(cmd::kLoResScenery)->trigger();
        QCOMPARE(std::pair(doc.m_hiResScenery, doc.m_loResScenery), std::pair(1, 0));
        editor.Action(cmd::kLoResScenery)->trigger();
        QCOMPARE(std::pair(doc.m_hiResScenery, doc.m_loResScenery), std::pair(1, 1));
        QVERIFY(editor.Action(cmd::kLoResScenery)->isChecked());
        // Turning high resolution on never touches the low one.
        doc.m_hiResScenery = doc.m_loResScenery = 0;
        editor.Action(cmd::kHiResScenery)->trigger();
        QCOMPARE(std::pair(doc.m_hiResScenery, doc.m_loResScenery), std::pair(1, 0));
        QVERIFY(!editor.Action(cmd::kLoResScenery)->isChecked());
    }

    void greyedCommandsAreNeverEnabled() {
        QTemporaryDir dir;
        quill::MemorySettingsStore settings;
        // StartOptions is filled positionally, with the file to open as its second field.
        Editor editor(settings, {QString(), WriteTrack(dir, "t.dat"), QString()});
        QVERIFY(editor.started);
        auto check = [&] {
            for (int id : kNeverEnabled)
                QVERIFY2(!editor.Action(id)->isEnabled(), qPrintable(QString::number(id)));
            // Nothing selected in the navigator: nothing to cut, copy or paste.
            for (int id : {cmd::kEditCut, cmd::kEditCopy, cmd::kEditPaste})
                QVERIFY(!editor.Action(id)->isEnabled());
            QVERIFY(editor.Action(cmd::kShowBumps)->isEnabled());
            for (int id : {cmd::kZoomIn, cmd::kZoomOut, cmd::kZoomHome, cmd::kZoomBest, cmd::kRedraw,
                           cmd::kFilePrint, cmd::kFilePrintPreview})
                QVERIFY(editor.Action(id)->isEnabled());
        };
        check();
        // Triggering every switch flips each one, so check() runs again with the opposite
        // settings.
        for (int id : kSwitches) editor.Action(id)->trigger();
        editor.Action(cmd::kRedraw)->trigger();
        editor.Doc().OnTrackDataReplaced();  // filled by hand
        editor.Doc().UpdateAllViews();
        check();
    }

    void openingFromTheCommandLine() {
        QTemporaryDir dir;
        quill::MemorySettingsStore settings;
        const QString path = WriteTrack(dir, "circuit.dat");
        Editor editor(settings, ParseCommandLine({"quillandrix", path}));
        QVERIFY(editor.started);
        QCOMPARE(editor.Frame().windowTitle(), QStringLiteral("Zentrovale GP3 Quillandrix - circuit.dat[*]"));
        // The minimal track spec has three track sectors.
        QCOMPARE(editor.Doc().m_trackSectorCount, uint16_t(3));
        QVERIFY(editor.prompts.messages.isEmpty());
        QCOMPARE(editor.Frame().RecentFiles().Paths().front(), path.toStdString());
        // The recent-file action is found by object name, and its text is "&1 " followed by the
        // native form of the path.
        QCOMPARE(editor.Frame().findChild<QAction*>("recentFile1")->text(),
                 "&1 " + QDir::toNativeSeparators(path));
    }

    void openingAFailingFileEndsStartUp() {
        QTemporaryDir dir;
        quill::MemorySettingsStore settings;
        Editor missing(settings, {QString(), dir.filePath("none.dat"), QString()});
        // A missing file ends start-up with a single message.
        QVERIFY(!missing.started);
        QCOMPARE(missing.prompts.messages, QStringList{"Failed to open a file"});

        auto spec = quill::fixtures::MinimalTrackSpec();
        // truncateTo cuts the written file to 40 bytes.
        spec.truncateTo = 40;
        Editor damaged(settings, {QString(), WriteTrack(dir, "cut.dat", spec), QString()});
        QVERIFY(!damaged.started);
        // A damaged file may be reported either as a message or as a list, so the test accepts
        // either.
        QVERIFY(!damaged.prompts.messages.isEmpty() || !damaged.prompts.lists.isEmpty());
        QCOMPARE(damaged.Doc().m_trackSectorCount, uint16_t(0));
        // A file that failed to open is not added to the recent files.
        QVERIFY(damaged.Frame().RecentFiles().Paths().empty());
    }

    void modifiedDocumentIsOfferedForSaving() {
        QTemporaryDir dir;
        quill::MemorySettingsStore settings;
        const QString first = WriteTrack(dir, "first.dat"), second = WriteTrack(dir, "second.dat");
        Editor editor(settings, {QString(), first, QString()});
        quill::CQuillandrixDoc& doc = editor.Doc();

        // Cancel: nothing is replaced.
        doc.m_trackSectors[0].length = 33;
        doc.SetModifiedFlag();
        // saveAnswers holds the replies the fake prompts give, one per save question.
        editor.prompts.saveAnswers = {quill::SaveAnswer::Cancel};
        QVERIFY(!editor.Frame().OpenDocumentFile(second));
        // The question names the document by file name only, "first.dat", not by its full path.
        QCOMPARE(editor.prompts.saveQuestions, QStringList{"first.dat"});
        QCOMPARE(QString::fromStdString(doc.GetPathName()), first);
        QVERIFY(doc.IsModified());

        // Yes: saved first, then replaced.
        editor.prompts.saveAnswers = {quill::SaveAnswer::Yes};
        QVERIFY(editor.Frame().OpenDocumentFile(second));
        QCOMPARE(QString::fromStdString(doc.GetPathName()), second);
        QVERIFY(editor.Frame().OpenDocumentFile(first));
        // The Yes above wrote 33 into first.dat, so reopening that file shows it.
        QCOMPARE(doc.m_trackSectors[0].length, uint8_t(33));

        // No: the change is dropped.
        doc.m_trackSectors[0].length = 44;
        doc.SetModifiedFlag();
        editor.prompts.saveAnswers = {quill::SaveAnswer::No};
        QVERIFY(editor.Frame().OpenDocumentFile(second));
        QVERIFY(editor.Frame().OpenDocumentFile(first));
        // Still 33: the No dropped the change to 44.
        QCOMPARE(doc.m_trackSectors[0].length, uint8_t(33));

        // Closing asks as well; Cancel keeps the window and writes nothing.
        doc.SetModifiedFlag();
        editor.prompts.saveAnswers = {quill::SaveAnswer::Cancel};
        QVERIFY(!editor.Frame().close());
        // A cancelled close writes no settings at all, so But1 is still missing from the store.
        QVERIFY(!settings.Has("Settings", "But1"));
        editor.prompts.saveAnswers = {quill::SaveAnswer::No};
        QVERIFY(editor.Frame().close());
        QVERIFY(settings.Has("Settings", "But1"));
    }

    // File > New: asked about unsaved work like every road out; gives the
    // sample circuit untitled and unmodified, and Save asks for a name and
    // writes a file the check finds sound.
    void newTrackIsTheSampleCircuitSavedUnderANewName() {
        QTemporaryDir dir;
        quill::MemorySettingsStore settings;
        Editor editor(settings, {QString(), WriteTrack(dir, "t.dat"), QString()});
        quill::CQuillandrixDoc& doc = editor.Doc();
        QVERIFY(editor.Action(cmd::kFileNew)->isEnabled());
        doc.m_trackSectors[0].length = 33;
        doc.SetModifiedFlag();
        editor.prompts.saveAnswers = {quill::SaveAnswer::Cancel};
        editor.Action(cmd::kFileNew)->trigger();
        // File > New asks first, and Cancel keeps the open three-sector track, still modified.
        QCOMPARE(editor.prompts.saveQuestions, QStringList{"t.dat"});
        QCOMPARE(doc.m_trackSectorCount, uint16_t(3));
        QVERIFY(doc.IsModified());

        editor.prompts.saveAnswers = {quill::SaveAnswer::No};
        editor.Action(cmd::kFileNew)->trigger();
        QCOMPARE(editor.Frame().windowTitle(), QStringLiteral("Zentrovale GP3 Quillandrix - Untitled[*]"));
        QVERIFY(!doc.IsModified() && !doc.CanUndo());
        // The new document is the sample circuit, with 28 track sectors and no undo history.
        QCOMPARE(doc.m_trackSectorCount, uint16_t(28));
        QVERIFY(doc.m_pitSectorCount > 0 && doc.m_ccSectorCount > 0 && doc.m_cameraCount > 0);
        QVERIFY(doc.m_jamCount > 0);

        // The chosen name has no extension; the save adds ".dat", giving mine.dat.
        editor.prompts.saveChoices = {dir.filePath("mine")};
        editor.Action(cmd::kFileSave)->trigger();
        QCOMPARE(editor.prompts.messages, QStringList{});
        const auto bytes = quill::ReadWholeFile(dir.filePath("mine.dat").toStdString());
        QVERIFY(bytes);
        // CheckTrackFile reads back the written bytes, and Sound() must accept them.
        QVERIFY(quill::CheckTrackFile(*bytes).Sound());
        QCOMPARE(editor.Frame().windowTitle(), QStringLiteral("Zentrovale GP3 Quillandrix - mine.dat[*]"));
    }

    void saveAsAsksForANameAndAddsTheExtension() {
        QTemporaryDir dir;
        quill::MemorySettingsStore settings;
        Editor editor(settings, {QString(), WriteTrack(dir, "a.dat"), QString()});
        editor.prompts.saveChoices = {dir.filePath("copy")};
        editor.Action(cmd::kFileSaveAs)->trigger();
        QCOMPARE(editor.prompts.filters.last(), QStringLiteral("GP3 Track Files (*.dat)"));
        QVERIFY(QFile::exists(dir.filePath("copy.dat")));
        QCOMPARE(editor.Frame().windowTitle(), QStringLiteral("Zentrovale GP3 Quillandrix - copy.dat[*]"));
        // A failing save says so and keeps the document's name.
        editor.prompts.saveChoices = {dir.filePath("no/such/dir/x.dat")};
        editor.Action(cmd::kFileSaveAs)->trigger();
        QCOMPARE(editor.prompts.messages, QStringList{"Failed to open a file"});
        QCOMPARE(editor.Frame().windowTitle(), QStringLiteral("Zentrovale GP3 Quillandrix - copy.dat[*]"));
    }

    void saveKeepsALinkAndAsksBeforeOverwritingAReadOnlyFile() {
        QTemporaryDir dir;
        const QString real = WriteTrack(dir, "real.dat");
        const QString link = dir.filePath("link.dat");
        // The link's target is the relative name "real.dat", which resolves inside the temporary
        // folder.
        QVERIFY(QFile::link(QStringLiteral("real.dat"), link));
        quill::MemorySettingsStore settings;
        Editor editor(settings, {QString(), link, QString()});
        QVERIFY(editor.started);
        auto contents = [&real] {
            QFile file(real);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        // Each save scrambles the history with a new key: the bytes change.
        QByteArray before = contents();
        editor.Action(cmd::kFileSave)->trigger();
        QCOMPARE(editor.prompts.messages, QStringList{});
        // The save writes through the link, so link.dat is still a link afterwards and real.dat
        // holds the new bytes.
        QVERIFY(QFileInfo(link).isSymLink());
        QVERIFY(contents() != before);

        // A read-only target: No leaves it alone, Yes saves over it and it stays read-only.
        QVERIFY(QFile::setPermissions(real, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        before = contents();
        // yesNoAnswers supplies the reply to the read-only question.
        editor.prompts.yesNoAnswers = {false};
        editor.Action(cmd::kFileSave)->trigger();
        QCOMPARE(editor.prompts.questions.size(), 1);
        QVERIFY(editor.prompts.questions[0].contains(QStringLiteral("is read-only")));
        QCOMPARE(contents(), before);
        editor.prompts.yesNoAnswers = {true};
        editor.Action(cmd::kFileSave)->trigger();
        QCOMPARE(editor.prompts.questions.size(), 2);
        QCOMPARE(editor.prompts.messages, QStringList{});
        QVERIFY(contents() != before);
        QVERIFY(QFileInfo(link).isSymLink());
        // None of the three write bits come back after the overwrite, so the file stays read-only.
        QCOMPARE(QFileInfo(real).permissions() & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther),
                 QFile::Permissions());
    }

    void droppedFileIsOpened() {
        QTemporaryDir dir;
        quill::MemorySettingsStore settings;
        Editor editor(settings);
        const QString path = WriteTrack(dir, "dropped.dat");
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        editor.Frame().show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor.Frame()));
        // The drag-enter event must be accepted, or the drop that follows would not reach the
        // frame.
        QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&editor.Frame(), &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&editor.Frame(), &drop);
        QCOMPARE(QString::fromStdString(editor.Doc().GetPathName()), path);
    }

    void importFromGp2File() {
        QTemporaryDir dir;
        quill::MemorySettingsStore settings;
        Editor editor(settings, {QString(), WriteTrack(dir, "t.dat"), QString()});
        const QString gp2 = dir.filePath("gp2.dat");
        QVERIFY(quill::fixtures::WriteBytesToFile(
            gp2.toStdString(), quill::fixtures::BuildGp2Bytes(quill::fixtures::MinimalGp2Spec())));
        // Cancel in the file dialog changes nothing.
        editor.Action(cmd::kImportGp2)->trigger();
        QCOMPARE(editor.prompts.filters.last(), QStringLiteral("Gp2 TrackFile (*.dat);;All Files (*.*)"));
        QVERIFY(!editor.Doc().IsModified());
        editor.prompts.openChoices = {gp2};
        editor.Action(cmd::kImportGp2)->trigger();
        // An import marks the document modified.
        QVERIFY(editor.Doc().IsModified());
        // A file that is not a GP2 track says why.
        editor.prompts.openChoices = {dir.filePath("none.dat")};
        editor.Action(cmd::kImportGp2)->trigger();
        QCOMPARE(editor.prompts.messages, QStringList{"Failed to open a file"});
    }

    void zoomCommandsReachTheMap() {
        quill::MemorySettingsStore settings;
        Editor editor(settings);
        CTrackView* view = editor.Frame().GetTrackView();
        editor.Action(cmd::kZoomIn)->trigger();
        // One zoom-in takes the start zoom to 1.2.
        QCOMPARE(view->m_zoom, 1.2);
        editor.Action(cmd::kZoomOut)->trigger();
        // Zooming out multiplies by 0.8333333333333334, about 5/6; the test compares against that
        // exact product, not against 1.0.
        QCOMPARE(view->m_zoom, 1.2 * 0.8333333333333334);
        view->m_zoom = 50;
        editor.Action(cmd::kZoomIn)->trigger();
        // At 50, zoom-in leaves the zoom unchanged.
        QCOMPARE(view->m_zoom, 50.0);
        editor.Action(cmd::kZoomHome)->trigger();
        // Home resets the view; the scroll extent afterwards is 512.
        QCOMPARE(view->ScrollExtent(), 512);
    }

    void f6MovesThroughThePanes() {
        quill::MemorySettingsStore settings;
        Editor editor(settings);
        CMainFrame& frame = editor.Frame();
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        // The window must be active for QApplication::focusWidget to return the focused pane.
        frame.activateWindow();
        auto focusedIn = [](QWidget* pane) {
            QWidget* focus = QApplication::focusWidget();
            // Focus counts as inside a pane when the pane itself or any of its descendants holds
            // it.
            return focus && (focus == pane || pane->isAncestorOf(focus));
        };
        frame.GetLeftForm()->ItemList()->setFocus();
        QVERIFY(focusedIn(frame.GetLeftForm()));
        // kNextPane cycles through the navigator, the map and the data form, then back to the
        // navigator.
        editor.Action(cmd::kNextPane)->trigger();
        QVERIFY(focusedIn(frame.GetTrackView()));
        editor.Action(cmd::kNextPane)->trigger();
        QVERIFY(focusedIn(frame.GetDataForm()));
        editor.Action(cmd::kNextPane)->trigger();
        QVERIFY(focusedIn(frame.GetLeftForm()));
        // kPrevPane goes the other way, from the navigator to the data form.
        editor.Action(cmd::kPrevPane)->trigger();
        QVERIFY(focusedIn(frame.GetDataForm()));
        QCOMPARE(editor.Action(cmd::kNextPane)->shortcut(), QKeySequence("F6"));
    }

    void toolbarStateComesBack() {
        quill::MemorySettingsStore settings;
        {
            Editor editor(settings);
            auto* zoom = editor.Frame().findChild<QToolBar*>("ZoomToolbar");
            // The zoom bar is moved to the left edge and the status bar is hidden, so the saved
            // state differs from the default one.
            editor.Frame().addToolBar(Qt::LeftToolBarArea, zoom);
            editor.Action(cmd::kViewStatusBar)->trigger();
            QVERIFY(editor.Frame().close());
        }
        // The state is kept as text under its own group, apart from the "Settings" group.
        QVERIFY(!settings.GetText("QD_Quillandrix_Toolbar", "State", "").empty());
        {
            Editor editor(settings);
            auto* zoom = editor.Frame().findChild<QToolBar*>("ZoomToolbar");
            QCOMPARE(editor.Frame().toolBarArea(zoom), Qt::LeftToolBarArea);
            QVERIFY(editor.Frame().statusBar()->isHidden());
            QVERIFY(!editor.Action(cmd::kViewStatusBar)->isChecked());
        }
        // A damaged record leaves the toolbars where they start.
        settings.SetText("QD_Quillandrix_Toolbar", "State", "not a state");
        Editor editor(settings);
        QCOMPARE(editor.Frame().toolBarArea(editor.Frame().findChild<QToolBar*>("ZoomToolbar")),
                 Qt::TopToolBarArea);
    }

    // At the smallest window size every toolbar button shows on the bars
    // themselves, none behind the "»" extension.
    void everyToolbarButtonShowsAtTheSmallestSize() {
        quill::MemorySettingsStore settings;
        Editor editor(settings);
        CMainFrame& frame = editor.Frame();
        frame.resize(640, 480);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        QCOMPARE(frame.width(), 640);
        const QList<QToolBar*> bars = frame.findChildren<QToolBar*>();
        // The count covers every QToolBar below the frame, including those inside the circuit
        // views.
        QCOMPARE(bars.size(), 4);  // the table's three and the circuit views' own
        for (QToolBar* bar : bars) {
            QVERIFY(bar->isVisible());
            for (QAction* action : bar->actions()) {
                if (action->isSeparator()) continue;
                // Each button must be visible on the bar itself; a hidden one would sit behind the
                // extension.
                QWidget* button = bar->widgetForAction(action);
                QVERIFY2(button && button->isVisible(),
                         qPrintable(bar->objectName() + ": " + action->toolTip()));
            }
            for (QWidget* extension : bar->findChildren<QWidget*>("qt_toolbar_ext_button"))
                QVERIFY2(!extension->isVisible(), qPrintable(bar->objectName()));
        }
    }

    // Cut, Copy and Paste act on a navigator list only while it has the
    // focus: Ctrl+X pressed on the map cuts nothing, the Edit menu's Cut with
    // the list focused cuts its row.
    void editKeysActOnlyInTheFocusedList() {
        QTemporaryDir dir;
        quill::MemorySettingsStore settings;
        Editor editor(settings, ParseCommandLine({"quillandrix", WriteTrack(dir, "circuit.dat")}));
        CMainFrame& frame = editor.Frame();
        frame.resize(1000, 700);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        frame.activateWindow();
        NavigatorList* items = frame.GetLeftForm()->ItemList();
        QTest::mouseClick(items->viewport(), Qt::LeftButton, {},
                          items->visualItemRect(items->topLevelItem(1)).center());
        // Ctrl+C copies row 1, so a paste would have something to insert if it were allowed.
        QTest::keyClick(items, Qt::Key_C, Qt::ControlModifier);
        const uint16_t count = editor.Doc().m_trackSectorCount;
        QVERIFY(count >= 2);
        // The flag is cleared so the next checks can show that the map's keys changed nothing.
        editor.Doc().SetModifiedFlag(false);

        QWidget* map = frame.GetTrackView();
        map->setFocus();
        QVERIFY(!editor.Action(cmd::kEditCut)->isEnabled());
        QVERIFY(!editor.Action(cmd::kEditPaste)->isEnabled());
        // These key sequences are sent to the map widget; none of them may reach the list's cut,
        // paste or delete.
        for (QKeySequence keys :
             {QKeySequence(Qt::CTRL | Qt::Key_X), QKeySequence(Qt::SHIFT | Qt::Key_Delete),
              QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence(Qt::Key_Delete)})
            QTest::keySequence(map, keys);
        QCOMPARE(editor.Doc().m_trackSectorCount, count);
        QVERIFY(!editor.Doc().IsModified());

        items->setFocus();
        // With the focus back in the list, Cut is enabled and removes the selected sector.
        QVERIFY(editor.Action(cmd::kEditCut)->isEnabled());
        editor.Action(cmd::kEditCut)->trigger();
        QCOMPARE(editor.Doc().m_trackSectorCount, uint16_t(count - 1));
        QVERIFY(editor.Doc().IsModified());
    }
};

// QTEST_MAIN creates the application object, then runs every private slot of TestMainFrame.
QTEST_MAIN(TestMainFrame)
#include "test_main_frame.moc"
