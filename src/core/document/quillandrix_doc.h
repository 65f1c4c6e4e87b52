// The one document of the editor: every record of the open track in fixed
// arrays, plus the editor's own per-document state (selection, clipboard,
// view switches). It shows nothing: operations return their outcome and the
// messages they raised, and views are told of changes through UpdateAllViews().
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/commands/command_catalogue.h"
#include "core/document/edit_path.h"
#include "core/document/outcome.h"
#include "core/document/records.h"
#include "core/textures/texture_catalogue.h"

namespace quill {

class SettingsStore;
class TrackLayout;
class UndoHistory;

// Everything a track file carries. Opening a file fills a fresh TrackData and
// takes it over only when the whole file was read. A member added here must
// be added to TakeOverTrack (track_take_over.cpp) and, unless saving rewrites
// it, to the regions the undo history compares (undo_history.cpp).
struct TrackData {
    uint32_t m_fileHeaderWord0 = 0;
    uint32_t m_fileHeaderWord1 = 0;
    SectionOffsets m_sectionOffsets;
    uint32_t m_fileChecksum = 0;

    uint8_t m_preJamBytes[16] = {};
    uint16_t m_cameraWordCount = 16;  // 19 when the header flags have 0x0040

    int m_historyCount = 0;
    std::array<std::string, kMaxHistoryStrings> m_history;

    uint16_t m_jamCount = 0;
    char m_jamFiles[kMaxJamFiles + kFixedJamFiles][kJamNameSize] = {};

    uint32_t m_ccLinePadding = 0;
    CcLineHeader m_ccLineHeader;

    TrackSector m_trackSectors[kMaxTrackSectors];
    uint16_t m_trackSectorCount = 0;
    TrackSector m_pitSectors[kMaxPitSectors];
    uint16_t m_pitSectorCount = 0;
    CcLineSector m_ccSectors[kMaxCcSectors];
    uint16_t m_ccSectorCount = 0;
    Camera m_cameras[kMaxCameras];
    uint16_t m_cameraCount = 0;
    ObjectShape m_objectShapes[kMaxObjectShapes];  // sorted by fileOffset after reading
    uint16_t m_objectShapeCount = 0;
    ObjectSetup m_objectSetups[kMaxObjectSetups];
    uint16_t m_objectSetupCount = 0;
    InfoEntry m_info[kMaxInfoEntries];
    uint16_t m_infoCount = 0;

    int m_hasMagicData = 0;
    MagicData m_magic;
    uint8_t m_bumpCount = 0;
    Bump m_bumps[kMaxBumps];

    TrackHeader m_trackHeader;
};

// The fixed jam names the editor always adds in slots 150..154.
extern const char* const kFixedJamNames[kFixedJamFiles];

// The fifteen keys of the canonical information table, in order.
extern const char* const kInfoKeys[15];
inline constexpr int kInfoName = 0, kInfoCountry = 1, kInfoCreated = 2, kInfoAuthor = 3, kInfoYear = 4,
                     kInfoEvent = 5, kInfoDesc = 6, kInfoLaps = 7, kInfoSlot = 8, kInfoTyre = 9,
                     kInfoLengthMeters = 10, kInfoLapRecord = 11, kInfoLapRecordQualify = 12,
                     kInfoSplit1 = 13, kInfoSplit2 = 14;

// The map's view switches, in the order the settings store them.
enum class ViewSwitch : int8_t {
    TrackSectors,
    CrossSections,
    PitSectors,
    CcSectors,
    CcSectors2,
    Fences,
    Kerbs,
    SectorNumbers,
    Scenery,
    Scenery2,
    SceneryArms,
    NoticeToggleCommands,
    Cameras,
    Bumps,
    HiResScenery,
    LoResScenery,
    BackgroundPicture,
};
inline constexpr int kViewSwitchCount = 17;

class CQuillandrixDoc : public TrackData {
public:
    // Reads the game directory. Like the game's
    // editor of old, construction does not clear the arrays: call
    // OnNewDocument() or DeleteContents() before use. The document is large
    // (several MB): create it on the heap.
    explicit CQuillandrixDoc(SettingsStore& settings);
    ~CQuillandrixDoc();
    CQuillandrixDoc(const CQuillandrixDoc&) = delete;
    CQuillandrixDoc& operator=(const CQuillandrixDoc&) = delete;

    // --- document operations -------------------------------------------
    void DeleteContents();
    void OnNewDocument();
    Outcome OnOpenDocument(const std::string& path);
    // Saves over a file that is read-only only when overwriteReadOnly is set
    // (the editor asks first; the tool needs --force).
    Outcome OnSaveDocument(const std::string& path, bool overwriteReadOnly = false);
    void OnCloseDocument();  // stores the view switches, then resets

    bool IsModified() const { return m_modified; }
    void SetModifiedFlag(bool modified = true) { m_modified = modified; }

    // --- undo and redo (every change arrives through ApplyEdit) -----------
    // Open, New and a failed open clear the history. Undo and Redo bring the
    // derived values and the layout up to date, set the modified flag by
    // whether the data is back where it was saved, update the views once and
    // return the step's focus (nothing when there is no step).
    bool CanUndo() const;
    bool CanRedo() const;
    std::string UndoName() const;  // the step's name, "" when none
    std::string RedoName() const;
    EditFocus Undo();
    EditFocus Redo();
    // A save reached the disk: the data as it is now is the clean state.
    void MarkSaved();
    // The track data was filled outside the edit path (fixtures, tools that
    // build a track in code): recompute the layout and start a fresh history
    // from the data as it is, so that the first step holds only its own edit.
    void OnTrackDataReplaced();
    // A whole new track takes the place of the current one, as an open does
    // (tools that build a track from another form): the data, 0xC5's
    // argument count from its flags, the layout and a fresh history.
    void ReplaceTrack(const TrackData& track);
    // The steps themselves, for their count and memory.
    const UndoHistory& UndoSteps() const { return *m_undo; }

    // The one layout of the current data, recomputed by the edit path, undo
    // and redo, open, New and OnTrackDataReplaced. Views read it; nobody else
    // runs the pass on the document.
    const TrackLayout& Layout() const { return *m_layout; }
    const std::string& GetPathName() const { return m_pathName; }
    void SetPathName(const std::string& path) { m_pathName = path; }
    std::string GetTitle() const;  // file name of the path, or "Untitled"

    // Views are observers; the returned id removes one again. Watching and
    // telling the watchers change no track data, so a view holding the
    // document read-only may do both (after it changed the selection, say).
    int AddView(std::function<void()> onUpdate) const;
    void RemoveView(int id) const;
    void UpdateAllViews() const;

    void NormaliseInfo();
    // Value of a canonical key after normalisation ("" when absent).
    std::string InfoValue(int canonicalIndex) const;

    // View switches to and from "Settings"/"But1", "But2", "But3".
    void LoadViewSwitches();
    void StoreViewSwitches() const;
    // One view switch by name: the toolbar flips it on a read-only document.
    int& Switch(ViewSwitch which) const;

    SettingsStore& Settings() const { return m_settings; }

    // The command catalogue of the track as it is: 0xC5's argument count
    // follows the header flags.
    const CommandCatalogue& Commands() const { return TrackCommandCatalogue(m_trackHeader.flags); }

    // --- editor state ------------------------------------------------------
    // What follows is the editor's, not the track's: no edit records it and
    // no undo brings it back. The members a view changes as the user works
    // (selection, view switches, clipboard, background picture placement,
    // the game directory of the preferences, texture cache) are mutable, so
    // that a view holding the document read-only can select a row or load
    // textures but can never write track data.
    std::string m_lastAuthor;            // author remembered by the edit history
    mutable std::string m_gp3Directory;  // ends in a backslash (or the native separator)
    int m_layoutUnitCount = 0;           // track units of the last layout; not reset

    mutable int m_selectionKind = 0;
    mutable int m_selectionCount = 0;
    mutable int m_selection[kMaxSelection] = {};

    // View switches, in their declared order (0 or 1 each).
    mutable int m_showTrackSectors = 1;
    mutable int m_showCrossSections = 0;
    mutable int m_showPitSectors = 0;
    mutable int m_showCcSectors = 0;
    mutable int m_showCcSectors2 = 0;
    mutable int m_showFences = 0;
    mutable int m_showKerbs = 0;
    mutable int m_showSectorNumbers = 0;
    mutable int m_showScenery = 0;
    mutable int m_showScenery2 = 0;
    mutable int m_showSceneryArms = 1;
    mutable int m_noticeToggleCommands = 1;
    mutable int m_showCameras = 0;
    mutable int m_showBumps = 0;
    mutable int m_hiResScenery = 1;
    mutable int m_loResScenery = 0;
    mutable int m_showBackgroundPicture = 0;

    mutable int16_t m_clipboardKind = -1;
    mutable TrackSector m_clipboardSector;
    mutable CcLineSector m_clipboardCcSector;
    mutable TrackCommand m_clipboardCommand;

    mutable std::string m_backgroundPath;
    mutable double m_backgroundX = 0.0;
    mutable double m_backgroundY = 0.0;
    mutable double m_backgroundPixels = 1.0;
    mutable double m_backgroundMetres = 1.0;
    mutable int m_backgroundCentre = 0;
    mutable int m_backgroundStretch = 0;

    // What the last open reported, kept until the next open: the reader's
    // messages, and the file check's findings (checksum, offsets, sections
    // that would not read back), which hold until a save rewrites the file.
    std::vector<std::string> m_openReports;
    std::vector<std::string> m_fileCheckProblems;

    // The texture cache: every texture of the jam files, filled by a JamLoadJob.
    mutable TextureCatalogue m_textures;
    mutable int m_jamsLoaded = 0;

private:
    friend Outcome ApplyEdit(CQuillandrixDoc& doc, const PendingEdit& edit);
    // The layout and m_layoutUnitCount from the data as it is.
    void RefreshLayout();
    // After undo or redo: the layout, the modified flag, the views.
    void AfterHistoryMove();
    void ResetHistory();

    SettingsStore& m_settings;
    bool m_modified = false;
    std::unique_ptr<TrackLayout> m_layout;
    std::unique_ptr<UndoHistory> m_undo;
    int m_editDepth = 0;  // inside ApplyEdit: views are told once at the end
    std::string m_pathName;
    mutable std::vector<std::pair<int, std::function<void()>>> m_views;
    mutable int m_nextViewId = 1;
};

}  // namespace quill
