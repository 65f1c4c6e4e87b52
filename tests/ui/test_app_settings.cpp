// The shell's smaller parts: the QSettings adapter, the game directory of one
// run, the command line, the recent-file list, the Preferences dialog and
// how a flood of messages is shown.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "core/document/quillandrix_doc.h"
#include "core/document/settings_store.h"
#include "fake_prompts.h"
#include "ui/app/command_ids.h"
#include "ui/app/main_frame.h"
#include "ui/app/qt_settings_store.h"
#include "ui/app/quillandrix_app.h"
#include "ui/app/recent_files.h"
#include "ui/document/preferences_dialog.h"
#include "ui/shared/outcome_messages.h"

// Each private slot runs as its own Qt test; the _data slots supply rows to the slot of the same
// name.
class TestAppSettings : public QObject {
    Q_OBJECT
private slots:
    void qtSettingsRoundTrip() {
        QTemporaryDir dir;
        const QString file = dir.filePath("q.ini");
        {
            quill::QtSettingsStore store(std::make_unique<QSettings>(file, QSettings::IniFormat));
            // An empty file gives back the defaults passed in.
            QCOMPARE(store.GetInt("Settings", "But1", 1), 1);
            QCOMPARE(store.GetText("Settings", "Gp3Loc", "C:\\GP3\\"), std::string("C:\\GP3\\"));
            store.SetInt("Settings", "But2", 140);
            store.SetText("Settings", "Gp3Loc", "D:\\Games\\GP3\\");
        }
        quill::QtSettingsStore again(std::make_unique<QSettings>(file, QSettings::IniFormat));
        QCOMPARE(again.GetInt("Settings", "But2", 0), 140);
        QCOMPARE(again.GetText("Settings", "Gp3Loc", ""), std::string("D:\\Games\\GP3\\"));
        // A text where a number belongs reads as the default.
        again.SetText("Settings", "But3", "many");
        QCOMPARE(again.GetInt("Settings", "But3", 7), 7);
    }

    // A directory given with --gp3 is used for that run only, gains a trailing separator, and
    // leaves the stored Gp3Loc untouched after the frame closes.
    void gameDirectoryForOneRun() {
        quill::MemorySettingsStore settings;
        settings.SetText("Settings", "Gp3Loc", "/mine/");
        FakePrompts prompts;
        {
            CQuillandrixApp app(settings, &prompts);
            QVERIFY(app.InitInstance(ParseCommandLine({"quillandrix", "--gp3", "/tmp/sample/gp3"})));
            QCOMPARE(app.Document()->m_gp3Directory, std::string("/tmp/sample/gp3/"));
            QVERIFY(app.MainFrame()->close());
        }
        QCOMPARE(settings.GetText("Settings", "Gp3Loc", ""), std::string("/mine/"));

        // A directory chosen in Preferences during such a run is kept.
        CQuillandrixApp app(settings, &prompts);
        // Given already with a trailing slash, the directory must not get a second one.
        QVERIFY(app.InitInstance(ParseCommandLine({"quillandrix", "--gp3", "/tmp/sample/gp3/"})));
        // The chooser answers with the engine's path; Browse keeps its directory part, and OK
        // stores it even in a run started with --gp3.
        prompts.openChoices = {"/games/gp3/gp3.exe"};
        prompts.onDialog = [](QDialog& dialog) {
            dialog.findChild<QPushButton*>("browseButton")->click();
            return true;
        };
        app.MainFrame()->Action(quill::cmd::kPreferences)->trigger();
        QVERIFY(app.MainFrame()->close());
        QCOMPARE(settings.GetText("Settings", "Gp3Loc", ""), std::string("/games/gp3/"));
    }

    // A directory argument gets a trailing separator in native form, and a file name is made
    // absolute against the current directory.
    void commandLine() {
        StartOptions none = ParseCommandLine({"quillandrix"});
        QVERIFY(none.error.isEmpty() && none.file.isEmpty() && none.gameDirectory.isEmpty());
        StartOptions both = ParseCommandLine({"quillandrix", "--gp3", "/g", "track.dat"});
        QCOMPARE(both.gameDirectory, QDir::toNativeSeparators("/g/"));
        QCOMPARE(both.file, QDir::current().absoluteFilePath("track.dat"));
        // Two files, --gp3 with no value and an unknown option each produce an error text.
        QVERIFY(!ParseCommandLine({"quillandrix", "a.dat", "b.dat"}).error.isEmpty());
        QVERIFY(!ParseCommandLine({"quillandrix", "--gp3"}).error.isEmpty());
        QVERIFY(!ParseCommandLine({"quillandrix", "--colour", "x.dat"}).error.isEmpty());
        QVERIFY(!none.showVersion && !none.showHelp);
        QVERIFY(ParseCommandLine({"quillandrix", "--version"}).showVersion);
        QVERIFY(ParseCommandLine({"quillandrix", "-h"}).showHelp);
        // Help wins even when a file is also named.
        QVERIFY(ParseCommandLine({"quillandrix", "--help", "x.dat"}).showHelp);
    }

    // The list keeps four paths, newest first, so adding a fifth drops "a".
    void recentFileList() {
        quill::MemorySettingsStore settings;
        quill::RecentFileList list(settings);
        for (const char* path : {"a", "b", "c", "d", "e"}) list.Add(path);
        QCOMPARE(list.Paths(), (std::vector<std::string>{"e", "d", "c", "b"}));
        list.Add("c");  // moves to the top, no double entry
        QCOMPARE(list.Paths(), (std::vector<std::string>{"c", "e", "d", "b"}));
        list.Remove("e");
        // A fresh list reading the same settings sees the removal, so each change is stored at
        // once.
        quill::RecentFileList again(settings);
        again.Load();
        QCOMPARE(again.Paths(), (std::vector<std::string>{"c", "d", "b"}));
        QCOMPARE(settings.GetText("Recent File List", "File1", ""), std::string("c"));
        // After the removal File4 reads as an empty string, not the default "x", so the freed key
        // is written empty rather than deleted.
        QCOMPARE(settings.GetText("Recent File List", "File4", "x"), std::string(""));
    }

    // Each row gives the chooser's answer and the directory the field should then show; an empty
    // answer stands for Cancel and keeps the starting text.
    void preferencesBrowse_data() {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("shown");
        QTest::newRow("windows path") << "D:\\Games\\GP3\\gp3.exe"
                                      << "D:\\Games\\GP3\\";
        QTest::newRow("cancelled") << ""
                                   << "C:\\GP3\\";
        QTest::newRow("slashes") << "/home/me/gp3/GP3.EXE" << QDir::toNativeSeparators("/home/me/gp3/");
    }
    void preferencesBrowse() {
        QFETCH(QString, chosen);
        QFETCH(QString, shown);
        PreferencesDialog dialog(QStringLiteral("C:\\GP3\\"));
        QString startedIn, filter;
        // The chooser is handed the filter and the directory in the field, and its answer feeds
        // the field.
        dialog.SetFileChooser([&](const QString& f, const QString& start) {
            filter = f;
            startedIn = start;
            return chosen;
        });
        dialog.findChild<QPushButton*>("browseButton")->click();
        QCOMPARE(startedIn, QStringLiteral("C:\\GP3\\"));
        QCOMPARE(filter, QStringLiteral("Gp3 Engine (gp3.exe);;Executables (*.exe);;All Files (*.*)"));
        QCOMPARE(dialog.findChild<QLineEdit*>("gp3Location")->text(), shown);
        QCOMPARE(dialog.Directory(), shown);
    }

    // Cancel discards a directory picked with Browse; the document keeps its default.
    void preferencesCancelKeepsTheDirectory() {
        quill::MemorySettingsStore settings;
        FakePrompts prompts;
        CQuillandrixApp app(settings, &prompts);
        QVERIFY(app.InitInstance({}));
        prompts.openChoices = {"D:\\Games\\GP3\\gp3.exe"};
        QString seen;
        prompts.onDialog = [&](QDialog& dialog) {
            dialog.findChild<QPushButton*>("browseButton")->click();
            seen = dialog.findChild<QLineEdit*>("gp3Location")->text();
            return false;  // Cancel
        };
        app.MainFrame()->Action(quill::cmd::kPreferences)->trigger();
        QCOMPARE(seen, QStringLiteral("D:\\Games\\GP3\\"));
        QCOMPARE(app.Document()->m_gp3Directory, std::string("C:\\GP3\\"));
        // OK takes the text as it stands, unchecked.
        prompts.onDialog = [](QDialog& dialog) {
            dialog.findChild<QLineEdit*>("gp3Location")->setText("no such place");
            return true;
        };
        app.MainFrame()->Action(quill::cmd::kPreferences)->trigger();
        QCOMPARE(app.Document()->m_gp3Directory, std::string("no such place"));
    }

    // The frame's zoom-on-open switch is on by default; turning it off in the dialog and
    // confirming stores 0 in the settings.
    void preferencesZoomBestOnOpen() {
        quill::MemorySettingsStore settings;
        FakePrompts prompts;
        CQuillandrixApp app(settings, &prompts);
        QVERIFY(app.InitInstance({}));
        QVERIFY(app.MainFrame()->ZoomBestOnOpen());  // on by default
        bool shown = false;
        prompts.onDialog = [&](QDialog& dialog) {
            auto* box = dialog.findChild<QCheckBox*>("zoomBestOnOpen");
            shown = box->isChecked();
            box->setChecked(false);
            return true;
        };
        app.MainFrame()->Action(quill::cmd::kPreferences)->trigger();
        QVERIFY(shown);
        QCOMPARE(settings.GetInt("Settings", "ZoomBestOnOpen", 1), 0);
        // Cancel keeps what was stored.
        prompts.onDialog = [](QDialog& dialog) {
            dialog.findChild<QCheckBox*>("zoomBestOnOpen")->setChecked(true);
            return false;
        };
        app.MainFrame()->Action(quill::cmd::kPreferences)->trigger();
        QVERIFY(!app.MainFrame()->ZoomBestOnOpen());
    }

    // Up to six messages each get a box; beyond that the first five get boxes and the rest one
    // list, so seven gives 5 boxes and a list of 2, and 400 gives 5 and 395.
    void messageFloodEndsInOneList_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("boxes");
        QTest::newRow("one") << 1 << 1;
        QTest::newRow("six, each its own box") << 6 << 6;
        QTest::newRow("seven") << 7 << 5;
        QTest::newRow("hundreds") << 400 << 5;
    }
    void messageFloodEndsInOneList() {
        QFETCH(int, count);
        QFETCH(int, boxes);
        std::vector<std::string> messages;
        for (int i = 0; i < count; ++i) messages.push_back("message " + std::to_string(i));
        FakePrompts prompts;
        quill::ShowOutcomeMessages(prompts, messages);
        QCOMPARE(prompts.messages.size(), boxes);
        for (int i = 0; i < boxes; ++i) QCOMPARE(prompts.messages[i], QString::fromStdString(messages[i]));
        // When every message had its own box, no list may appear.
        if (boxes == count) {
            QVERIFY(prompts.lists.isEmpty());
            return;
        }
        // The rest, in order, in one list.
        QCOMPARE(prompts.lists.size(), 1);
        QCOMPARE(prompts.lists[0].size(), count - boxes);
        QCOMPARE(prompts.lists[0].first(), QString::fromStdString(messages[boxes]));
        QCOMPARE(prompts.lists[0].last(), QString::fromStdString(messages.back()));
        // The summary counts only the messages in the list.
        QCOMPARE(prompts.listSummaries[0], QStringLiteral("%1 more messages:").arg(count - boxes));
    }
};

// Creates the application object that the dialogs and frames need, then runs each slot.
QTEST_MAIN(TestAppSettings)
#include "test_app_settings.moc"
