/*
 * Drives every kind of track edit through ApplyEdit and checks the undo history it keeps. An edit
 * runs on the document's track data. When the bytes differ from the recorded state, it becomes one
 * named step of small size, the views are told once, and the camera word count, command catalogue,
 * layout units and length text follow the new data. A failed edit puts the track back, and an edit
 * that changes nothing leaves no step. The tests compare whole saved files across undo and redo,
 * and check how changes made outside an edit are caught or taken in.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/commands/command_removal.h"
#include "core/document/edit_path.h"
#include "core/document/editing_commands.h"
#include "core/document/editing_sectors.h"
#include "core/document/gp2_import.h"
#include "core/document/magic_data.h"
#include "core/document/object_shape_file.h"
#include "core/document/quillandrix_doc.h"
#include "core/document/track_file_writer.h"
#include "core/document/undo_history.h"
#include "core/geometry/track_layout.h"
#include "fixtures/editor_shorthands.h"
#include "fixtures/gp2_file_builder.h"
#include "fixtures/sample_circuit.h"
#include "fixtures/test_document.h"
#include "fixtures/track_file_builder.h"

namespace quill {
namespace {

using fixtures::TestDocument;

// The file a save would write, built from a copy so that the document's own
// history, signature and offsets stay as they are: two tracks with the same
// data give the same bytes.
std::vector<uint8_t> SavedBytes(const CQuillandrixDoc& doc) {
    // The track data is copied into a scratch document, so building the file leaves this
    // document's own history and offsets as they were.
    fixtures::TestDocument scratch;
    static_cast<TrackData&>(*scratch.doc) = doc;
    scratch.doc->m_lastAuthor = doc.m_lastAuthor;
    // A fixed seed gives the same history key on every call, so equal track data yields equal
    // bytes.
    std::mt19937 generator(7);
    return BuildTrackFile(*scratch.doc, DrawHistoryKey(generator));
}

struct SampleDocument : TestDocument {
    SampleDocument() {
        fixtures::BuildSampleCircuit(*doc);
        // Resets the counter after building the sample, so that later checks count only the view
        // updates of the edits under test.
        updates = 0;
    }
};

PendingEdit Edit(std::string name, std::function<Outcome(TrackData&)> apply) {
    // A default EditFocus is used; these tests look only at the name and at what the edit does to
    // the data.
    return PendingEdit{std::move(name), EditFocus{}, std::move(apply)};
}

struct EditCase {
    const char* name;
    // The document is passed as well because the clipboard, the command catalogue and GP2 import
    // are reached through it rather than through TrackData.
    std::function<Outcome(TrackData&, CQuillandrixDoc&)> apply;  // the track, the document it is part of
};

std::vector<EditCase> EveryKindOfEdit() {
    // Built once and captured by value, so the import case has its own copy of the bytes.
    const std::vector<uint8_t> gp2 = fixtures::BuildGp2Bytes(fixtures::MinimalGp2Spec());
    return {
        {"Insert Sector",
         [](TrackData& d, CQuillandrixDoc&) { return InsertSectors(d, SectorList::Track, 3, 2, 1); }},
        {"Delete Sector",
         [](TrackData& d, CQuillandrixDoc&) {
             const int rows[] = {7, 2};
             DeleteSectors(d, SectorList::Track, rows);
             return Outcome{};
         }},
        {"Cut Sector",
         [](TrackData& d, CQuillandrixDoc& doc) {
             CutSector(d, doc, SectorList::Pit, 1);
             return Outcome{};
         }},
        {"Paste Sector",
         [](TrackData& d, CQuillandrixDoc& doc) {
             // Copying a track sector first gives the paste something on the clipboard; the copy
             // alone is no edit.
             CopySector(doc, SectorList::Track, 4);
             return PasteSectors(d, doc, SectorList::Pit, 0, 1, 1);
         }},
        {"Insert CC Sector", [](TrackData& d, CQuillandrixDoc&) { return InsertCcSectors(d, -1, 3, 0); }},
        {"Delete Bump",
         [](TrackData& d, CQuillandrixDoc&) {
             const int rows[] = {0};
             DeleteBumps(d, rows);
             return Outcome{};
         }},
        {"Insert Command",
         [](TrackData& d, CQuillandrixDoc&) { return InsertCommands(d, SectorList::Track, 0, 0, 2, 1); }},
        {"Delete Command",
         [](TrackData& d, CQuillandrixDoc&) {
             // Uses the first track sector that has a command, so that row 0 exists, and deletes
             // only there.
             for (int s = 0; s < d.m_trackSectorCount; ++s) {
                 if (d.m_trackSectors[s].commandCount == 0) continue;
                 const int rows[] = {0};
                 DeleteCommands(d, SectorList::Track, s, rows);
                 break;
             }
             return Outcome{};
         }},
        {"Track Sector 5",
         [](TrackData& d, CQuillandrixDoc&) {
             d.m_trackSectors[5].curvature = int16_t(d.m_trackSectors[5].curvature + 300);
             d.m_trackSectors[5].length = uint8_t(d.m_trackSectors[5].length + 7);
             return Outcome{};
         }},
        {"Track Config",
         [](TrackData& d, CQuillandrixDoc&) {
             // Toggling both flags also changes the camera word count and the far-view argument
             // count derived from them.
             d.m_trackHeader.flags ^= kFlagCameras19Words | kFlagFarView8Args;
             d.m_trackHeader.startWidth = uint16_t(d.m_trackHeader.startWidth + 40);
             return Outcome{};
         }},
        {"Remove Commands",
         [](TrackData& d, CQuillandrixDoc& doc) {
             const std::vector<uint8_t> codes = RemovableCommandCodes(doc.Commands());
             RemoveCommandsFromLists(d, codes, true, true);
             return Outcome{};
         }},
        {"Import from GP2file", [gp2](TrackData&, CQuillandrixDoc& doc) { return ImportGp2Bytes(doc, gp2); }},
        {"Magic data",
         [](TrackData& d, CQuillandrixDoc&) {
             MagicDataCopy copy = MagicDataCopy::From(d);
             copy.hasMagicData = 0;
             copy.bumpCount = 3;
             copy.bumps[2].value = 77;
             copy.StoreInto(d);
             return Outcome{};
         }},
        {"Object Shaping 0",
         [](TrackData& d, CQuillandrixDoc&) {
             const uint8_t shape[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
             return ImportObjectShapeBytes(d.m_objectShapes[0], shape);
         }},
    };
}

// Each kind must change the saved file. Undo must bring back the byte-identical original file and
// clear the modified flag, and redo must bring back the edited file.
TEST(EditPath, EveryKindOfEditUndoneSavesTheOriginalFileAndRedoneTheEditedOne) {
    for (const EditCase& c : EveryKindOfEdit()) {
        SCOPED_TRACE(c.name);
        SampleDocument f;
        CQuillandrixDoc& doc = *f.doc;
        const std::vector<uint8_t> before = SavedBytes(doc);

        // Wraps the case's two-argument apply so that the edit receives the document the track
        // belongs to.
        const Outcome outcome = ApplyEdit(doc, Edit(c.name, [&](TrackData& d) { return c.apply(d, doc); }));
        const std::vector<uint8_t> edited = SavedBytes(doc);
        // A step exists only when the edit changed recorded bytes, so this catches a case that did
        // nothing.
        ASSERT_TRUE(doc.CanUndo()) << "the edit changed nothing";
        ASSERT_NE(edited, before);
        EXPECT_EQ(doc.UndoName(), c.name);
        EXPECT_TRUE(doc.IsModified());
        EXPECT_EQ(f.updates, 1);

        doc.Undo();
        EXPECT_EQ(SavedBytes(doc), before);
        EXPECT_FALSE(doc.CanUndo());
        EXPECT_EQ(doc.RedoName(), c.name);
        EXPECT_FALSE(doc.IsModified());

        doc.Redo();
        EXPECT_EQ(SavedBytes(doc), edited);
        EXPECT_TRUE(doc.IsModified());
        // One view update each for the edit, the undo and the redo.
        EXPECT_EQ(f.updates, 3);
    }
}

TEST(EditPath, AStepKeepsOnlyWhatChanged) {
    SampleDocument f;
    ApplyEdit(*f.doc, Edit("Track Sector 3", [](TrackData& d) {
        d.m_trackSectors[3].height = 99;
        return Outcome{};
    }));
    // The sector's word, and "LengthMeters" at most: a few hundred bytes of
    // a track record of several megabytes.
    EXPECT_LT(f.doc->UndoSteps().MemoryBytes(), 1024u);
}

TEST(EditPath, DerivedValuesFollowTheFlagsThroughUndoAndRedo) {
    struct Case {
        uint16_t bits;  // set by the edit
        int cameraWords, farViewArguments;
    };
    const Case cases[] = {
        {kFlagCameras19Words, 19, 7},
        {kFlagFarView8Args, 16, 8},
        {kFlagCameras19Words | kFlagFarView8Args, 19, 8},
        {0x0100, 16, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bits);
        SampleDocument f;
        CQuillandrixDoc& doc = *f.doc;
        doc.m_trackHeader.flags &= uint16_t(~(kFlagCameras19Words | kFlagFarView8Args));
        doc.m_cameraWordCount = 16;
        // Taking in the hand-made flag and word changes here keeps them from counting as a change
        // outside an edit.
        doc.OnTrackDataReplaced();
        const CommandCatalogue& before = doc.Commands();
        EXPECT_EQ(before.ArgumentCount(kCmdFarViewSection), 7);

        ApplyEdit(doc, Edit("Track Config", [&c](TrackData& d) {
                      d.m_trackHeader.flags |= c.bits;
                      return Outcome{};
                  }));
        EXPECT_EQ(doc.m_cameraWordCount, c.cameraWords);
        EXPECT_EQ(doc.Commands().ArgumentCount(kCmdFarViewSection), c.farViewArguments);
        doc.Undo();
        EXPECT_EQ(doc.m_cameraWordCount, 16);
        // Undo returns to the very same catalogue object, not a rebuilt equal one.
        EXPECT_EQ(&doc.Commands(), &before);
        doc.Redo();
        EXPECT_EQ(doc.m_cameraWordCount, c.cameraWords);
        EXPECT_EQ(doc.Commands().ArgumentCount(kCmdFarViewSection), c.farViewArguments);
    }
}

TEST(EditPath, LayoutUnitCountAndLengthFollowEditsAndUndo) {
    SampleDocument f;
    CQuillandrixDoc& doc = *f.doc;
    const int units = doc.m_layoutUnitCount;
    const std::string metres = doc.InfoValue(kInfoLengthMeters);
    ASSERT_GT(units, 0);
    ASSERT_EQ(doc.Layout().m_trackUnitCount, units);

    ApplyEdit(doc, Edit("Track Sector 0", [](TrackData& d) {
                  d.m_trackSectors[0].length = uint8_t(d.m_trackSectors[0].length + 10);
                  return Outcome{};
              }));
    EXPECT_EQ(doc.m_layoutUnitCount, units + 10);
    EXPECT_EQ(doc.Layout().m_trackUnitCount, units + 10);
    // The length text is units times kMetresPerUnit, truncated to unsigned and written as a
    // decimal string.
    EXPECT_EQ(doc.InfoValue(kInfoLengthMeters), std::to_string(unsigned((units + 10) * kMetresPerUnit)));

    doc.Undo();
    EXPECT_EQ(doc.m_layoutUnitCount, units);
    EXPECT_EQ(doc.Layout().m_trackUnitCount, units);
    EXPECT_EQ(doc.InfoValue(kInfoLengthMeters), metres);
}

TEST(EditPath, NothingChangedGivesNoStepAndNoUpdate) {
    SampleDocument f;
    CQuillandrixDoc& doc = *f.doc;
    // Copying is not an edit; neither is rewriting a sector with its own
    // values, nor what the texture loader keeps at the back of a jam slot.
    const Outcome outcome = ApplyEdit(doc, Edit("Track Sector 2", [&doc](TrackData& d) {
                                          CopySector(doc, SectorList::Track, 2);
                                          d.m_trackSectors[2] = doc.m_clipboardSector;
                                          d.m_jamFiles[0][kJamNameTextSize + 5] ^= 0x5A;
                                          // This call inside the edit reaches no view; the updates
                                          // counter stays 0 because nothing was recorded.
                                          doc.UpdateAllViews();  // the views are told once, at the end
                                          Outcome o;
                                          o.Add("kept");
                                          return o;
                                      }));
    EXPECT_EQ(outcome.messages, std::vector<std::string>{"kept"});
    EXPECT_FALSE(doc.CanUndo());
    EXPECT_FALSE(doc.IsModified());
    // The outcome's messages still come back even though no step was made.
    EXPECT_EQ(f.updates, 0);
}

TEST(EditPath, AFailedEditLeavesTheTrackAsItWas) {
    SampleDocument f;
    CQuillandrixDoc& doc = *f.doc;
    const std::vector<uint8_t> before = SavedBytes(doc);
    const Outcome outcome = ApplyEdit(doc, Edit("Insert Sector", [](TrackData& d) {
                                          InsertSectors(d, SectorList::Track, 0, 4, 0);
                                          // The sectors were already inserted when the edit
                                          // failed, so the failure has to undo them.
                                          return Outcome{}.Fail("no room");
                                      }));
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(SavedBytes(doc), before);
    EXPECT_FALSE(doc.CanUndo());
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(f.updates, 0);
    // The shadow is back as well: the next edit records only itself.
    ApplyEdit(doc, Edit("Track Sector 1", [](TrackData& d) {
                  d.m_trackSectors[1].height = 1234;
                  return Outcome{};
              }));
    doc.Undo();
    EXPECT_EQ(SavedBytes(doc), before);
}

// A change that reached the track data by another road than an edit is a
// fault. Builds with the check (this project's own) stop at the next edit and
// name the record, unless the program asked for a report (the editor and the
// tool do); others, and a report, take the change in, unrecorded: the next
// step neither undoes it nor, when it fails, puts it back.
#ifdef QUILL_CHECK_EDIT_PATH
TEST(EditPathDeathTest, AChangeByAnotherRoadStopsTheNextEditNamingTheRecord) {
    // The threadsafe style runs each death statement in a freshly started child process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Case {
        const char* what;
        std::function<void(CQuillandrixDoc&)> bypass;
        const char* named;
    };
    const Case cases[] = {
        {"camera word", [](CQuillandrixDoc& d) { d.m_cameras[1].words[2] = 4321; },
         "m_cameras\\[1\\] byte 4"},
        {"sector height", [](CQuillandrixDoc& d) { d.m_trackSectors[6].height = 99; },
         "m_trackSectors\\[6\\]"},
        {"header flags", [](CQuillandrixDoc& d) { d.m_trackHeader.flags ^= 1; }, "m_trackHeader byte"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_DEATH(
            {
                SampleDocument f;
                c.bypass(*f.doc);
                ApplyEdit(*f.doc, Edit("Track Sector 1", [](TrackData& d) {
                    d.m_trackSectors[1].height = 77;
                    return Outcome{};
                }));
            },
            std::string("Track data changed outside an edit before \"Track Sector 1\": ") + c.named);
    }
}
#endif

TEST(EditPath, WhatChangedByAnotherRoadIsNeitherUndoneNorPutBack) {
    // In Report mode the change is printed and taken in, instead of stopping the program.
    SetEditPathBypass(EditPathBypass::Report);
    SampleDocument f;
    CQuillandrixDoc& doc = *f.doc;
    doc.m_cameras[1].words[2] = 4321;  // by hand, as a fixture or a tool fills a track
    ::testing::internal::CaptureStderr();
    ApplyEdit(doc, Edit("Insert Sector", [](TrackData& d) {
                  InsertSectors(d, SectorList::Track, 0, 1, 0);
                  return Outcome{}.Fail("refused");
              }));
    const std::string reported = ::testing::internal::GetCapturedStderr();
    // Abort is set back before any expectation, so later tests run with stopping even if a check
    // here fails.
    SetEditPathBypass(EditPathBypass::Abort);
#ifdef QUILL_CHECK_EDIT_PATH
    EXPECT_EQ(reported, "Track data changed outside an edit before \"Insert Sector\": m_cameras[1] byte 4\n");
#else
    EXPECT_EQ(reported, "");
#endif
    // The failed edit put back its own inserted sector but not the hand-made camera word.
    EXPECT_EQ(doc.m_cameras[1].words[2], 4321);
    ApplyEdit(doc, Edit("Track Sector 1", [](TrackData& d) {
                  d.m_trackSectors[1].height = 77;
                  return Outcome{};
              }));
    doc.Undo();
    // The later undo restores only what its own step recorded, so the camera word stays 4321.
    EXPECT_NE(doc.m_trackSectors[1].height, 77);
    EXPECT_EQ(doc.m_cameras[1].words[2], 4321);
}

// What a step would never record is no difference: record padding, the jam
// slots' loader part, the save history. Filling the track by hand and then
// OnTrackDataReplaced is no bypass.
TEST(EditPath, OnlyRecordedBytesCountAsChangedOutsideAnEdit) {
    SampleDocument f;
    CQuillandrixDoc& doc = *f.doc;
    const UndoHistory& history = doc.UndoSteps();
    // An empty string means no recorded byte differs from the state the history holds.
    EXPECT_EQ(history.FirstDifference(doc), "");
    doc.m_jamFiles[0][kJamNameTextSize + 3] = 'x';  // the texture loader's part
    doc.m_historyCount = 3;                         // saving rewrites the history
    doc.m_history[0] = "saved";
    // Overwrites only the padding bytes between the one-byte command code and its arguments.
    std::memset(reinterpret_cast<uint8_t*>(&doc.m_trackSectors[2].commands[1]) + sizeof(uint8_t), 0x5A,
                offsetof(TrackCommand, args) - sizeof(uint8_t));  // padding after the code
    EXPECT_EQ(history.FirstDifference(doc), "");

    doc.m_jamFiles[3][1] = 'Q';
    EXPECT_EQ(history.FirstDifference(doc), "m_jamFiles[3] byte 1");
    doc.m_info[2].key[0] ^= 1;
    // Both the jam slot and the info key differ, but the jam slot is declared first, so it is the
    // one named.
    EXPECT_EQ(history.FirstDifference(doc), "m_jamFiles[3] byte 1");  // the first in declared order
    // Takes every hand-made change into the recorded state, so the next edit is no bypass and
    // records only itself.
    doc.OnTrackDataReplaced();
    EXPECT_EQ(history.FirstDifference(doc), "");
    ApplyEdit(doc, Edit("Track Sector 1", [](TrackData& d) {
                  d.m_trackSectors[1].height = 77;
                  return Outcome{};
              }));
    EXPECT_EQ(doc.UndoName(), "Track Sector 1");
}

TEST(EditPath, AnEditInsideAnEditJoinsItsStep) {
    SampleDocument f;
    CQuillandrixDoc& doc = *f.doc;
    ApplyEdit(doc, Edit("Outer", [&doc](TrackData& d) {
                  d.m_trackSectors[0].height = 5;
                  // The inner edit joins the outer one: no separate step, no separate view update.
                  ApplyEdit(doc, Edit("Inner", [](TrackData& dd) {
                                dd.m_trackSectors[1].height = 6;
                                return Outcome{};
                            }));
                  return Outcome{};
              }));
    EXPECT_EQ(doc.UndoName(), "Outer");
    EXPECT_EQ(f.updates, 1);
    doc.Undo();
    EXPECT_FALSE(doc.CanUndo());
    EXPECT_NE(doc.m_trackSectors[1].height, 6);
}

TEST(EditPath, TheModifiedFlagFollowsTheSavedState) {
    SampleDocument f;
    CQuillandrixDoc& doc = *f.doc;
    auto height = [](int value) {
        return Edit("Track Sector 0", [value](TrackData& d) {
            d.m_trackSectors[0].height = int16_t(value);
            return Outcome{};
        });
    };
    ApplyEdit(doc, height(1));
    const auto path = std::filesystem::temp_directory_path() / "quill_edit_path_saved.dat";
    ASSERT_TRUE(doc.OnSaveDocument(path.string()).ok);
    EXPECT_FALSE(doc.IsModified());

    ApplyEdit(doc, height(2));
    EXPECT_TRUE(doc.IsModified());
    // The modified flag compares against the state that was saved, not against whether any step
    // exists.
    doc.Undo();  // back where it was saved
    EXPECT_FALSE(doc.IsModified());
    doc.Undo();  // before the save
    EXPECT_TRUE(doc.IsModified());
    doc.Redo();
    EXPECT_FALSE(doc.IsModified());

    // A new edit after undoing past the save leaves no way back to it.
    doc.Undo();
    // The new edit drops the redo branch, which held the saved state, so no state in reach matches
    // the file.
    ApplyEdit(doc, height(3));
    EXPECT_FALSE(doc.CanRedo());
    doc.Undo();
    EXPECT_TRUE(doc.IsModified());
    std::filesystem::remove(path);
}

TEST(EditPath, OpenNewAndAFailedOpenClearTheHistory) {
    const auto path = std::filesystem::temp_directory_path() / "quill_edit_path_open.dat";
    ASSERT_TRUE(
        fixtures::WriteBytesToFile(path.string(), fixtures::BuildTrackBytes(fixtures::MinimalTrackSpec())));
    auto edit = Edit("Track Sector 0", [](TrackData& d) {
        d.m_trackSectors[0].height = int16_t(d.m_trackSectors[0].height + 1);
        return Outcome{};
    });

    SampleDocument f;
    CQuillandrixDoc& doc = *f.doc;
    ApplyEdit(doc, edit);
    ASSERT_TRUE(doc.OnOpenDocument(path.string()).ok);
    EXPECT_FALSE(doc.CanUndo());
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.Layout().m_trackUnitCount, doc.m_layoutUnitCount);
    EXPECT_GT(doc.m_layoutUnitCount, 0);

    ApplyEdit(doc, edit);
    doc.Undo();
    ASSERT_TRUE(doc.CanRedo());
    // The failed open still empties both undo and redo.
    EXPECT_FALSE(doc.OnOpenDocument((path.string() + ".missing")).ok);
    EXPECT_FALSE(doc.CanUndo());
    EXPECT_FALSE(doc.CanRedo());

    ApplyEdit(doc, edit);
    // A new document clears the history and resets the layout along with the empty sector list.
    doc.OnNewDocument();
    EXPECT_FALSE(doc.CanUndo());
    EXPECT_EQ(doc.m_trackSectorCount, 0);
    EXPECT_EQ(doc.Layout().m_trackUnitCount, 0);
    std::filesystem::remove(path);
}

TEST(EditPath, TheHistoryKeepsTheNewestSteps) {
    SampleDocument f;
    CQuillandrixDoc& doc = *f.doc;
    const int steps = int(kMaxUndoSteps) + 5;
    for (int i = 1; i <= steps; ++i)
        ApplyEdit(doc, Edit("Step " + std::to_string(i), [i](TrackData& d) {
                      d.m_cameras[0].words[3] = uint16_t(i);
                      return Outcome{};
                  }));
    // With kMaxUndoSteps + 5 steps applied, only the newest kMaxUndoSteps are kept: steps 6
    // onward.
    EXPECT_EQ(doc.UndoSteps().StepCount(), kMaxUndoSteps);
    int undone = 0;
    while (doc.CanUndo()) {
        doc.Undo();
        ++undone;
    }
    EXPECT_EQ(undone, int(kMaxUndoSteps));
    // Undoing every kept step reaches the state before step 6, where step 5 had written 5.
    EXPECT_EQ(doc.m_cameras[0].words[3], 5);  // the value after step 5, the oldest kept step's start
    EXPECT_TRUE(doc.IsModified());            // the opened state is out of reach
    // After undoing all the way back, the first step that can be redone is the oldest kept one.
    EXPECT_EQ(doc.RedoName(), "Step 6");
}

}  // namespace
}  // namespace quill
