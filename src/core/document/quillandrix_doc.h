// The one document of the editor: every record of the open track in fixed
// arrays, plus the editor's own per-document state (selection, clipboard,
// view switches). It shows nothing: operations return their outcome and the
// messages they raised, and views are told of changes through UpdateAllViews().
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/commands/command_catalogue.h"
#include "core/document/outcome.h"
#include "core/document/records.h"
#include "core/textures/texture_catalogue.h"

namespace quill {

class SettingsStore;

// Everything a track file carries. Opening a file fills a fresh TrackData and
// takes it over only when the whole file was read.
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
                     kInfoLengthMeters = 10, kInfoLapRecord = 11, kInfoLapRecordQualify = 12, kInfoSplit1 = 13,
                     kInfoSplit2 = 14;

class CQuillandrixDoc : public TrackData {
public:
    // Builds the catalogues and reads the game directory. Like the game's
    // editor of old, construction does not clear the arrays: call
    // OnNewDocument() or DeleteContents() before use. The document is large
    // (several MB): create it on the heap.
    explicit CQuillandrixDoc(SettingsStore& settings);

    // --- document operations -------------------------------------------
    void DeleteContents();
    void OnNewDocument();
    Outcome OnOpenDocument(const std::string& path);
    Outcome OnSaveDocument(const std::string& path);
    void OnCloseDocument();  // stores the view switches, then resets

    bool IsModified() const { return m_modified; }
    void SetModifiedFlag(bool modified = true) { m_modified = modified; }
    const std::string& GetPathName() const { return m_pathName; }
    void SetPathName(const std::string& path) { m_pathName = path; }
    std::string GetTitle() const;  // file name of the path, or "Untitled"

    // Views are observers; the returned id removes one again.
    int AddView(std::function<void()> onUpdate);
    void RemoveView(int id);
    void UpdateAllViews();

    void NormaliseInfo();
    // Value of a canonical key after normalisation ("" when absent).
    std::string InfoValue(int canonicalIndex) const;

    // View switches to and from "Settings"/"But1", "But2", "But3".
    void LoadViewSwitches();
    void StoreViewSwitches() const;

    SettingsStore& Settings() const { return m_settings; }

    // --- editor state ------------------------------------------------------
    std::string m_lastAuthor;      // author remembered by the edit history
    std::string m_gp3Directory;    // ends in a backslash (or the native separator)
    int m_layoutUnitCount = 0;     // written by the layout pass; not reset

    int m_selectionKind = 0;
    int m_selectionCount = 0;
    int m_selection[kMaxSelection] = {};

    // View switches, in their declared order (0 or 1 each).
    int m_showTrackSectors = 1;
    int m_showCrossSections = 0;
    int m_showPitSectors = 0;
    int m_showCcSectors = 0;
    int m_showCcSectors2 = 0;
    int m_showFences = 0;
    int m_showKerbs = 0;
    int m_showSectorNumbers = 0;
    int m_showScenery = 0;
    int m_showScenery2 = 0;
    int m_showSceneryArms = 1;
    int m_noticeToggleCommands = 1;
    int m_showCameras = 0;
    int m_showBumps = 0;
    int m_hiResScenery = 1;
    int m_loResScenery = 0;
    int m_showBackgroundPicture = 0;

    CommandCatalogue m_commandCatalogue;
    CommandCatalogue m_gp2CommandCatalogue;

    int16_t m_clipboardKind = -1;
    TrackSector m_clipboardSector;
    CcLineSector m_clipboardCcSector;
    TrackCommand m_clipboardCommand;

    std::string m_backgroundPath;
    double m_backgroundX = 0.0;
    double m_backgroundY = 0.0;
    double m_backgroundPixels = 1.0;
    double m_backgroundMetres = 1.0;
    int m_backgroundCentre = 0;
    int m_backgroundStretch = 0;

    // The texture cache: every texture of the jam files, filled by LoadAllJams().
    TextureCatalogue m_textures;
    int m_jamsLoaded = 0;

private:
    SettingsStore& m_settings;
    bool m_modified = false;
    std::string m_pathName;
    std::vector<std::pair<int, std::function<void()>>> m_views;
    int m_nextViewId = 1;
};

}  // namespace quill
