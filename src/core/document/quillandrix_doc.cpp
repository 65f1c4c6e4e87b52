/*
 * Implements the document's lifecycle, undo and redo wiring, view observers, information lookup
 * and view switches. DeleteContents empties the track counts and editor state, then reloads the
 * switches from settings. New and Close reset the document, then recompute the layout and restart
 * the history. Undo and Redo run only outside an edit, then refresh the layout, the modified flag
 * and the views. One table of member pointers, settings value names and bit positions ties the
 * switches to settings for loading, storing and Switch.
 */
#include "core/document/quillandrix_doc.h"

#include <cstring>
#include <filesystem>
#include <iterator>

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

// The order matches the kInfo index constants, which InfoValue takes as its argument.
const char* const kInfoKeys[15] = {
    "Name", "Country",      "Created",   "Author",           "Year",   "Event",  "Desc", "Laps", "Slot",
    "Tyre", "LengthMeters", "LapRecord", "LapRecordQualify", "Split1", "Split2",
};

namespace {

const char* const kSettingsSection = "Settings";

// Each view switch by ViewSwitch, with the registry value and bit that
// store it.
struct SwitchSlot {
    int CQuillandrixDoc::*field;
    const char* value;
    int bit;
};

// Entries must follow ViewSwitch, since Switch indexes this table by the enum's value.
// HiResScenery holds bit 7 and LoResScenery bit 6 of "But2".
const SwitchSlot kSwitchSlots[] = {
    {&CQuillandrixDoc::m_showTrackSectors, "But1", 0},
    {&CQuillandrixDoc::m_showCrossSections, "But1", 1},
    {&CQuillandrixDoc::m_showPitSectors, "But1", 2},
    {&CQuillandrixDoc::m_showCcSectors, "But1", 3},
    {&CQuillandrixDoc::m_showCcSectors2, "But1", 4},
    {&CQuillandrixDoc::m_showFences, "But1", 5},
    {&CQuillandrixDoc::m_showKerbs, "But1", 6},
    {&CQuillandrixDoc::m_showSectorNumbers, "But1", 7},
    {&CQuillandrixDoc::m_showScenery, "But2", 0},
    {&CQuillandrixDoc::m_showScenery2, "But2", 1},
    {&CQuillandrixDoc::m_showSceneryArms, "But2", 2},
    {&CQuillandrixDoc::m_noticeToggleCommands, "But2", 3},
    {&CQuillandrixDoc::m_showCameras, "But2", 4},
    {&CQuillandrixDoc::m_showBumps, "But2", 5},
    {&CQuillandrixDoc::m_hiResScenery, "But2", 7},
    {&CQuillandrixDoc::m_loResScenery, "But2", 6},
    {&CQuillandrixDoc::m_showBackgroundPicture, "But3", 0},
};
static_assert(std::size(kSwitchSlots) == kViewSwitchCount);

// These are the defaults when no value is stored. "But1" = 1 turns on only the track sectors (bit
// 0). "But2" = 140 is binary 10001100, so bits 2, 3 and 7 turn on scenery arms, notice toggle
// commands and hi-res scenery. "But3" starts all off.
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

    // The switches come back from settings, so the values Close stored are the ones the next track
    // shows.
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
    // This runs after m_modified is cleared, because ResetHistory passes !m_modified to the fresh
    // history.
    OnTrackDataReplaced();
}

void CQuillandrixDoc::OnCloseDocument() {
    // The switches are stored before DeleteContents, which reloads them from settings and would
    // otherwise lose the user's changes.
    StoreViewSwitches();
    DeleteContents();
    m_pathName.clear();
    m_modified = false;
    OnTrackDataReplaced();
}

bool CQuillandrixDoc::CanUndo() const {
    // There is no undo or redo while ApplyEdit is running, that is, while m_editDepth is above 0.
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
    // The modified flag follows the history: stepping back to the saved data clears it, and
    // stepping away sets it.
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
    // Ids start at 1 and only grow, so a removed id is never handed to another view.
    int id = m_nextViewId++;
    m_views.emplace_back(id, std::move(onUpdate));
    return id;
}

void CQuillandrixDoc::RemoveView(int id) const {
    // An unknown id removes nothing.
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
        // Keys are compared over at most kInfoTextSize characters, so a key filling its whole
        // field without a terminator still matches. The first matching entry wins, and its value
        // is cut at its first zero or at kInfoTextSize.
        if (std::strncmp(m_info[i].key, kInfoKeys[canonicalIndex], kInfoTextSize) == 0)
            return std::string(m_info[i].value, strnlen(m_info[i].value, kInfoTextSize));
    }
    return {};
}

void CQuillandrixDoc::LoadViewSwitches() {
    for (const SwitchSlot& slot : kSwitchSlots) {
        // Each slot reads its group's whole value and keeps only its own bit. For example, "But2"
        // = 140 gives Scenery (bit 0) 0 and SceneryArms (bit 2) 1.
        int stored = m_settings.GetInt(kSettingsSection, slot.value, SwitchDefault(slot.value)) & 0xFF;
        this->*slot.field = (stored >> slot.bit) & 1;
    }
}

void CQuillandrixDoc::StoreViewSwitches() const {
    int values[3] = {0, 0, 0};
    for (const SwitchSlot& slot : kSwitchSlots) {
        // The group comes from the name's fourth character: "But1" maps to 0 and "But3" to 2.
        int group = slot.value[3] - '1';
        if (this->*slot.field) values[group] |= 1 << slot.bit;
    }
    m_settings.SetInt(kSettingsSection, "But1", values[0]);
    m_settings.SetInt(kSettingsSection, "But2", values[1]);
    m_settings.SetInt(kSettingsSection, "But3", values[2]);
}

int& CQuillandrixDoc::Switch(ViewSwitch which) const {
    // The switches are mutable members: writing one through a read-only
    // document is what they are mutable for.
    return const_cast<CQuillandrixDoc*>(this)->*kSwitchSlots[static_cast<size_t>(which)].field;
}

}  // namespace quill
