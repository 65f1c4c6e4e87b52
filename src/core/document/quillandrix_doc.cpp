#include "core/document/quillandrix_doc.h"

#include <cstring>
#include <filesystem>

#include "core/document/file_io.h"
#include "core/document/info_text.h"
#include "core/document/settings_store.h"
#include "core/document/track_take_over.h"
#include "core/document/undo_history.h"
#include "core/geometry/track_layout.h"

namespace quill {

const char* const kFixedJamNames[kFixedJamFiles] = {
    "gp3jams\\genjam\\clines1.jam",  "gp3jams\\genjam\\seatner.jam",  "gp3jams\\genjam\\farcrwdb.jam",
    "gp3jams\\genjam\\seatsfar.jam", "gp3jams\\genjam\\templite.jam",
};

const char* const kInfoKeys[15] = {
    "Name", "Country",      "Created",   "Author",           "Year",   "Event",  "Desc", "Laps", "Slot",
    "Tyre", "LengthMeters", "LapRecord", "LapRecordQualify", "Split1", "Split2",
};

namespace {

const char* const kSettingsSection = "Settings";

// The registry value and bit that store each view switch, by ViewSwitch.
struct SwitchSlot {
    const char* value;
    int bit;
};

const SwitchSlot kSwitchSlots[kViewSwitchCount] = {
    {"But1", 0}, {"But1", 1}, {"But1", 2}, {"But1", 3}, {"But1", 4}, {"But1", 5},
    {"But1", 6}, {"But1", 7}, {"But2", 0}, {"But2", 1}, {"But2", 2}, {"But2", 3},
    {"But2", 4}, {"But2", 5}, {"But2", 7}, {"But2", 6}, {"But3", 0},
};

int SwitchDefault(const std::string& value) {
    if (value == "But1") return 1;
    if (value == "But2") return 140;
    return 0;
}

}  // namespace

CQuillandrixDoc::CQuillandrixDoc(SettingsStore& settings)
    : m_settings(settings),
      m_layout(std::make_unique<TrackLayout>()),
      m_undo(std::make_unique<UndoHistory>()) {
    m_gp3Directory = m_settings.GetText(kSettingsSection, "Gp3Loc", "C:\\GP3\\");
}

CQuillandrixDoc::~CQuillandrixDoc() = default;

void CQuillandrixDoc::DeleteContents() {
    m_bumpCount = 0;
    m_hasMagicData = 0;
    m_cameraCount = 0;
    m_ccSectorCount = 0;
    m_infoCount = 0;
    m_jamCount = 16;  // the game's editor of old starts an empty track this way
    m_objectShapeCount = 0;
    m_objectSetupCount = 0;
    m_pitSectorCount = 0;
    m_trackSectorCount = 0;
    m_textures.Clear();
    m_jamsLoaded = 0;

    LoadViewSwitches();

    m_selectionKind = 0;
    m_selectionCount = 0;
    m_historyCount = 0;
    m_clipboardKind = -1;

    m_backgroundPath.clear();
    m_backgroundX = 0.0;
    m_backgroundY = 0.0;
    m_backgroundPixels = 1.0;
    m_backgroundMetres = 1.0;
}

void CQuillandrixDoc::OnNewDocument() {
    DeleteContents();
    m_openReports.clear();
    m_fileCheckProblems.clear();
    m_pathName.clear();
    m_modified = false;
    OnTrackDataReplaced();
}

void CQuillandrixDoc::OnCloseDocument() {
    StoreViewSwitches();
    DeleteContents();
    m_pathName.clear();
    m_modified = false;
    OnTrackDataReplaced();
}

bool CQuillandrixDoc::CanUndo() const {
    return m_editDepth == 0 && m_undo->CanUndo();
}
bool CQuillandrixDoc::CanRedo() const {
    return m_editDepth == 0 && m_undo->CanRedo();
}
std::string CQuillandrixDoc::UndoName() const {
    return m_undo->UndoName();
}
std::string CQuillandrixDoc::RedoName() const {
    return m_undo->RedoName();
}

EditFocus CQuillandrixDoc::Undo() {
    if (!CanUndo()) return {};
    EditFocus focus = m_undo->Undo(*this);
    AfterHistoryMove();
    return focus;
}

EditFocus CQuillandrixDoc::Redo() {
    if (!CanRedo()) return {};
    EditFocus focus = m_undo->Redo(*this);
    AfterHistoryMove();
    return focus;
}

void CQuillandrixDoc::AfterHistoryMove() {
    // The camera word count and "LengthMeters" came back with the step's
    // bytes; 0xC5's argument count follows the header flags by itself.
    RefreshLayout();
    m_modified = !m_undo->AtCleanPoint();
    UpdateAllViews();
}

void CQuillandrixDoc::MarkSaved() {
    m_undo->MarkClean(*this);
    m_modified = false;
}

void CQuillandrixDoc::OnTrackDataReplaced() {
    RefreshLayout();
    ResetHistory();
}

void CQuillandrixDoc::ReplaceTrack(const TrackData& track) {
    TakeOverTrack(*this, track);
    m_jamsLoaded = 0;
    OnTrackDataReplaced();
}

void CQuillandrixDoc::ResetHistory() {
    m_undo->Reset(*this, !m_modified);
}

void CQuillandrixDoc::RefreshLayout() {
    m_layout->ComputeLayout(*this);
    m_layoutUnitCount = m_layout->m_trackUnitCount;
}

std::string CQuillandrixDoc::GetTitle() const {
    if (m_pathName.empty()) return "Untitled";
    return Utf8FromPath(PathFromUtf8(m_pathName).filename());
}

int CQuillandrixDoc::AddView(std::function<void()> onUpdate) const {
    int id = m_nextViewId++;
    m_views.emplace_back(id, std::move(onUpdate));
    return id;
}

void CQuillandrixDoc::RemoveView(int id) const {
    std::erase_if(m_views, [id](const auto& v) { return v.first == id; });
}

void CQuillandrixDoc::UpdateAllViews() const {
    if (m_editDepth > 0) return;  // ApplyEdit tells the views once when the edit is done
    // A view may remove itself while being told; walk a copy.
    auto views = m_views;
    for (auto& [id, onUpdate] : views) onUpdate();
}

void CQuillandrixDoc::NormaliseInfo() {
    NormaliseInfoTable(m_info, m_infoCount);
}

std::string CQuillandrixDoc::InfoValue(int canonicalIndex) const {
    if (canonicalIndex < 0 || canonicalIndex >= 15) return {};
    for (int i = 0; i < m_infoCount && i < kMaxInfoEntries; ++i) {
        if (std::strncmp(m_info[i].key, kInfoKeys[canonicalIndex], kInfoTextSize) == 0)
            return std::string(m_info[i].value, strnlen(m_info[i].value, kInfoTextSize));
    }
    return {};
}

void CQuillandrixDoc::LoadViewSwitches() {
    for (int i = 0; i < kViewSwitchCount; ++i) {
        const SwitchSlot& slot = kSwitchSlots[i];
        int stored = m_settings.GetInt(kSettingsSection, slot.value, SwitchDefault(slot.value)) & 0xFF;
        Switch(ViewSwitch(i)) = (stored >> slot.bit) & 1;
    }
}

void CQuillandrixDoc::StoreViewSwitches() const {
    int values[3] = {0, 0, 0};
    for (int i = 0; i < kViewSwitchCount; ++i) {
        const SwitchSlot& slot = kSwitchSlots[i];
        int group = slot.value[3] - '1';
        if (Switch(ViewSwitch(i))) values[group] |= 1 << slot.bit;
    }
    m_settings.SetInt(kSettingsSection, "But1", values[0]);
    m_settings.SetInt(kSettingsSection, "But2", values[1]);
    m_settings.SetInt(kSettingsSection, "But3", values[2]);
}

int& CQuillandrixDoc::Switch(ViewSwitch which) const {
    switch (which) {
        case ViewSwitch::TrackSectors:
            return m_showTrackSectors;
        case ViewSwitch::CrossSections:
            return m_showCrossSections;
        case ViewSwitch::PitSectors:
            return m_showPitSectors;
        case ViewSwitch::CcSectors:
            return m_showCcSectors;
        case ViewSwitch::CcSectors2:
            return m_showCcSectors2;
        case ViewSwitch::Fences:
            return m_showFences;
        case ViewSwitch::Kerbs:
            return m_showKerbs;
        case ViewSwitch::SectorNumbers:
            return m_showSectorNumbers;
        case ViewSwitch::Scenery:
            return m_showScenery;
        case ViewSwitch::Scenery2:
            return m_showScenery2;
        case ViewSwitch::SceneryArms:
            return m_showSceneryArms;
        case ViewSwitch::NoticeToggleCommands:
            return m_noticeToggleCommands;
        case ViewSwitch::Cameras:
            return m_showCameras;
        case ViewSwitch::Bumps:
            return m_showBumps;
        case ViewSwitch::HiResScenery:
            return m_hiResScenery;
        case ViewSwitch::LoResScenery:
            return m_loResScenery;
        case ViewSwitch::BackgroundPicture:
            return m_showBackgroundPicture;
        case ViewSwitch::None:
            break;
    }
    // Asking for no switch is a programming fault; hand back a cell nothing reads.
    static thread_local int none = 0;
    none = 0;
    return none;
}

}  // namespace quill
