/*
 * Holds the editor's command table, the menu and toolbar layouts that refer to its rows by command
 * number, and the rules that decide whether a command is enabled. The frame first builds one
 * action per row of kActions. It then walks kMenus and the three toolbar layouts and fetches each
 * action by number, so every number in a layout other than kSeparator and kRecentFilesSlot needs a
 * row. Each time the frame updates its actions, it calls every row's rule with itself and that
 * row. All arrays are static, so the spans and row pointers handed out stay valid for the whole
 * run.
 */
#include "ui/app/frame_actions.h"

#include "core/document/quillandrix_doc.h"
#include "ui/app/circuit_views.h"
#include "ui/app/command_ids.h"
#include "ui/app/main_frame.h"
#include "ui/commands/remove_commands_dialog.h"
#include "ui/document/document_dialogs.h"
#include "ui/panes/left_form.h"
#include "ui/textures/textures_dialog.h"

namespace quill {

namespace {

using R = ActionRule;
using F = CMainFrame;
using S = ViewSwitch;
// An empty optional. Rows that carry it take no check mark from the document, and the only ones
// among them made checkable are the three view-bar commands, by number.
constexpr std::optional<ViewSwitch> kNoSwitch;

// id, menu text, prompt\ntooltip, shortcuts, icon, rule, handler, view switch, dialog
const ActionSpec kActions[] = {
    // File
    {cmd::kFileNew, "&New\tCtrl+N", "Create a new document\nNew", "Ctrl+N", nullptr, R::Enabled,
     &F::OnFileNew, kNoSwitch, nullptr},
    {cmd::kFileOpen, "&Open...\tCtrl+O", "Open an existing document\nOpen", "Ctrl+O", "open", R::Enabled,
     &F::OnFileOpen, kNoSwitch, nullptr},
    {cmd::kFileSave, "&Save\tCtrl+S", "Save the active document\nSave", "Ctrl+S", "save", R::Enabled,
     &F::OnFileSave, kNoSwitch, nullptr},
    {cmd::kFileSaveAs, "Save &As...", "Save the active document with a new name\nSave As", nullptr, nullptr,
     R::Enabled, &F::OnFileSaveAs, kNoSwitch, nullptr},
    {cmd::kFilePrint, "&Print...\tCtrl+P", "Print the active document\nPrint", "Ctrl+P", "print", R::Enabled,
     &F::OnFilePrint, kNoSwitch, nullptr},
    {cmd::kFilePrintPreview, "Print Pre&view", "Display full pages\nPrint Preview", nullptr, nullptr,
     R::Enabled, &F::OnFilePrintPreview, kNoSwitch, nullptr},
    {cmd::kFilePrintSetup, "P&rint Setup...", "Change the printer and printing options\nPrint Setup", nullptr,
     nullptr, R::Enabled, &F::OnFilePrintSetup, kNoSwitch, nullptr},
    {cmd::kAppExit, "E&xit", "Quit the application; prompts to save documents\nExit", nullptr, nullptr,
     R::Enabled, &F::OnAppExit, kNoSwitch, nullptr},
    {cmd::kImportGp2, nullptr, "Import data from gp2 trackfile\nImport from GP2file", nullptr, "import_gp2",
     R::Enabled, &F::OnImportGp2, kNoSwitch, nullptr},
    {cmd::kExportData, nullptr, "Export data\nExport data", nullptr, "export", R::Greyed, nullptr, kNoSwitch,
     nullptr},

    // Edit
    {cmd::kEditUndo, "&Undo\tCtrl+Z", "Undo the last action\nUndo", "Ctrl+Z;Alt+Backspace", "undo",
     R::CanUndo, &F::OnEditUndo, kNoSwitch, nullptr},
    {cmd::kEditRedo, "&Redo\tCtrl+Y", "Redo the previously undone action\nRedo", "Ctrl+Y;Ctrl+Shift+Z",
     "redo", R::CanRedo, &F::OnEditRedo, kNoSwitch, nullptr},
    {cmd::kEditCut, "Cu&t\tCtrl+X", "Cut the selection and put it on the Clipboard\nCut", "Ctrl+X;Shift+Del",
     "cut", R::CanCut, &F::OnEditCut, kNoSwitch, nullptr},
    {cmd::kEditCopy, "&Copy\tCtrl+C", "Copy the selection and put it on the Clipboard\nCopy",
     "Ctrl+C;Ctrl+Ins", "copy", R::CanCopy, &F::OnEditCopy, kNoSwitch, nullptr},
    {cmd::kEditPaste, "&Paste\tCtrl+V", "Insert Clipboard contents\nPaste", "Ctrl+V;Shift+Ins", "paste",
     R::CanPaste, &F::OnEditPaste, kNoSwitch, nullptr},
    {cmd::kRedraw, "Redraw", "Draw the map and the lists again\nRedraw", nullptr, nullptr, R::Enabled,
     &F::OnRedraw, kNoSwitch, nullptr},

    // Track Setup, Track, Jam. The dialogs of other parts of the editor are
    // wired in through the last column; until then their items stay greyed.
    {cmd::kTrackConfig, "Track Config", nullptr, nullptr, nullptr, R::Dialog, nullptr, kNoSwitch,
     &RunTrackConfigDialog},
    {cmd::kCcLineConfig, "CC Line Config", nullptr, nullptr, nullptr, R::Dialog, nullptr, kNoSwitch,
     &RunCcLineConfigDialog},
    {cmd::kCcCarSetup, "CC CarSetup", nullptr, nullptr, nullptr, R::Greyed, nullptr, kNoSwitch, nullptr},
    {cmd::kGp3Info, "GP3 Info", "Edit Track Information\nEdit Track Information", nullptr, nullptr, R::Dialog,
     nullptr, kNoSwitch, &RunGp3InfoDialog},
    {cmd::kCarSetupInfo, "Car Setup Info", nullptr, nullptr, nullptr, R::Greyed, nullptr, kNoSwitch, nullptr},
    {cmd::kMagicData, "Magic data", nullptr, nullptr, nullptr, R::Dialog, nullptr, kNoSwitch,
     &RunMagicDataDialog},
    {cmd::kPreferences, "Preferences", nullptr, nullptr, nullptr, R::Enabled, &F::OnPreferences, kNoSwitch,
     nullptr},
    {cmd::kBackgroundPicture, "Background picture", nullptr, nullptr, nullptr, R::Enabled,
     &F::OnBackgroundPicture, kNoSwitch, nullptr},
    {cmd::kRemoveCommands, "Remove Commands", nullptr, nullptr, nullptr, R::Dialog, nullptr, kNoSwitch,
     &CRemoveCommandsDialog::Run},
    {cmd::kHeightTuner, "Height Tuner", "Edit heights in visual view", nullptr, nullptr, R::Dialog, nullptr,
     kNoSwitch, &ToggleHeightTuner},
    {cmd::kTexturePreview, "Texture Preview", nullptr, nullptr, nullptr, R::Dialog, nullptr, kNoSwitch,
     &CTexturesDialog::Browse},

    // View, Help, panes
    {cmd::kViewToolbar, "&Toolbar", "Show or hide the toolbar\nToggle ToolBar", nullptr, nullptr, R::Enabled,
     &F::OnViewToolbar, kNoSwitch, nullptr},
    {cmd::kViewStatusBar, "&Status Bar", "Show or hide the status bar\nToggle StatusBar", nullptr, nullptr,
     R::Enabled, &F::OnViewStatusBar, kNoSwitch, nullptr},
    {cmd::kViewProblems, "Problems", "Show or hide the list of what is wrong with the track\nProblems",
     nullptr, nullptr, R::Enabled, &F::OnViewProblems, kNoSwitch, nullptr},
    {cmd::kAppAbout, "&About Quillandrix...",
     "Display program information, version number and copyright\nAbout", nullptr, "about", R::Enabled,
     &F::OnAppAbout, kNoSwitch, nullptr},
    {cmd::kSeeLicence, "See Licence", "Show the licence notice\nSee Licence", nullptr, nullptr, R::Enabled,
     &F::OnSeeLicence, kNoSwitch, nullptr},
    {cmd::kNextPane, nullptr, "Switch to the next window pane\nNext Pane", "F6", nullptr, R::Enabled,
     &F::OnNextPane, kNoSwitch, nullptr},
    {cmd::kPrevPane, nullptr, "Switch back to the previous window pane\nPrevious Pane", "Shift+F6", nullptr,
     R::Enabled, &F::OnPrevPane, kNoSwitch, nullptr},

    // View switches
    {cmd::kShowTrackSectors, nullptr, "Show Track Sectors\nTrack Sector", nullptr, "track_sectors",
     R::Enabled, nullptr, S::TrackSectors, nullptr},
    {cmd::kShowCrossSections, nullptr, "Show Cross Sections\nCross Sections", nullptr, nullptr, R::Enabled,
     nullptr, S::CrossSections, nullptr},
    {cmd::kShowPitSectors, nullptr, "Show Pit Sectors\nPit Sector", nullptr, "pit_sectors", R::Enabled,
     nullptr, S::PitSectors, nullptr},
    {cmd::kShowCcSectors, nullptr, "Show CC Sectors\nCC Sector", nullptr, "cc_sectors", R::Enabled, nullptr,
     S::CcSectors, nullptr},
    {cmd::kShowCcSectors2, nullptr, "Show CC Sectors 2\nCC Sector 2", nullptr, nullptr, R::Enabled, nullptr,
     S::CcSectors2, nullptr},
    {cmd::kShowFences, nullptr, "Show Fences\nFences", nullptr, "fences", R::Enabled, nullptr, S::Fences,
     nullptr},
    {cmd::kShowKerbs, nullptr, "Show Kerbs\nKerbs", nullptr, "kerbs", R::Enabled, nullptr, S::Kerbs, nullptr},
    {cmd::kShowSectorNumbers, nullptr, "Show Sector Numbers\nSector Numbers", nullptr, "sector_numbers",
     R::Enabled, nullptr, S::SectorNumbers, nullptr},
    {cmd::kShowScenery, nullptr, "Show Scenery\nScenery", nullptr, "scenery", R::Enabled, nullptr, S::Scenery,
     nullptr},
    {cmd::kShowScenery2, nullptr, "Show Scenery\nScenery", nullptr, "scenery_pit", R::Enabled, nullptr,
     S::Scenery2, nullptr},
    {cmd::kShowSceneryArms, nullptr, "Show Scenery Arms\nScenery Arms", nullptr, "scenery_arms", R::Enabled,
     nullptr, S::SceneryArms, nullptr},
    {cmd::kNoticeToggleCommands, nullptr, "Notice togglecommands\nNotice togglecommands", nullptr,
     "toggle_commands", R::Enabled, nullptr, S::NoticeToggleCommands, nullptr},
    {cmd::kShowCameras, nullptr, "Show Cameras\nCameras", nullptr, "cameras", R::Enabled, nullptr, S::Cameras,
     nullptr},
    {cmd::kShowBumps, nullptr, "Show Bumps\nBumps", nullptr, "bumps", R::Enabled, nullptr, S::Bumps, nullptr},
    {cmd::kLoResScenery, nullptr, "Low resolution Scenery\nLoRes Scen", nullptr, "lores", R::Enabled, nullptr,
     S::LoResScenery, nullptr},
    {cmd::kHiResScenery, nullptr, "High resolution Scenery\nHiRes Scen", nullptr, "hires", R::Enabled,
     nullptr, S::HiResScenery, nullptr},
    {cmd::kShowBackgroundPicture, nullptr, "Show Background picture\nBackground picture", nullptr,
     "background", R::Enabled, nullptr, S::BackgroundPicture, nullptr},
    {cmd::kShowObjects, nullptr, "Show Objects\nObjects", nullptr, "objects", R::Greyed, nullptr, kNoSwitch,
     nullptr},

    // Zoom
    {cmd::kZoomIn, nullptr, "Zoom In\nZoom In", nullptr, "zoom_in", R::Enabled, &F::OnZoomIn, kNoSwitch,
     nullptr},
    {cmd::kZoomOut, nullptr, "Zoom Out\nZoom Out", nullptr, "zoom_out", R::Enabled, &F::OnZoomOut, kNoSwitch,
     nullptr},
    {cmd::kZoomHome, nullptr, "Zoom Home\nZoom Home", nullptr, "zoom_home", R::Enabled, &F::OnZoomHome,
     kNoSwitch, nullptr},
    {cmd::kZoomBest, nullptr, "Zoom Best\nZoom Best", nullptr, "zoom_best", R::Enabled, &F::OnZoomBest,
     kNoSwitch, nullptr},
};

// Menus list command numbers in display order. kRecentFilesSlot is where the frame puts a disabled
// "Recent File" placeholder and records this menu as the File menu; a second slot anywhere would
// take over both records.
const int kFileMenu[] = {cmd::kFileNew,          cmd::kFileOpen,       cmd::kFileSave,
                         cmd::kFileSaveAs,       kSeparator,           cmd::kFilePrint,
                         cmd::kFilePrintPreview, cmd::kFilePrintSetup, kSeparator,
                         kRecentFilesSlot,       kSeparator,           cmd::kAppExit};
// Undo and Redo get their text rewritten with the step's name on every update, so the menu text in
// their rows is replaced as soon as the frame first updates its actions.
const int kEditMenu[] = {cmd::kEditUndo, cmd::kEditRedo,  kSeparator, cmd::kEditCut,
                         cmd::kEditCopy, cmd::kEditPaste, kSeparator, cmd::kRedraw};
// Rows whose rule is Greyed, such as CC CarSetup, still appear here, disabled. Dialog rows are
// enabled only while their row names a launcher.
const int kTrackSetupMenu[] = {cmd::kTrackConfig, cmd::kCcLineConfig,     cmd::kCcCarSetup,
                               cmd::kGp3Info,     cmd::kCarSetupInfo,     cmd::kMagicData,
                               cmd::kPreferences, cmd::kBackgroundPicture};
// Both are Dialog rows, enabled while their launcher column is set.
const int kTrackMenu[] = {cmd::kRemoveCommands, cmd::kHeightTuner};
const int kJamMenu[] = {cmd::kTexturePreview};
// All three are checkable. Their check mirrors whether the toolbar, the status bar and the
// problems dock are shown, not a document switch.
const int kViewMenu[] = {cmd::kViewToolbar, cmd::kViewStatusBar, cmd::kViewProblems};
const int kHelpMenu[] = {cmd::kAppAbout, cmd::kSeeLicence};

// The menus appear in the menu bar in this order. An & marks the next letter as the menu's
// keyboard mnemonic, which Track Setup, Track and Jam lack.
const MenuLayout kMenus[] = {
    {"&File", kFileMenu},  {"&Edit", kEditMenu}, {"Track Setup", kTrackSetupMenu},
    {"Track", kTrackMenu}, {"Jam", kJamMenu},    {"&View", kViewMenu},
    {"&Help", kHelpMenu},
};

// Import from GP2file and Export data have no menu text, so this toolbar is their only place, and
// their action text falls back to the tooltip part of the command text. Export data's rule is
// Greyed, so its button always shows disabled.
const int kMainToolbar[] = {cmd::kFileOpen, cmd::kImportGp2, cmd::kFileSave,  kSeparator,
                            cmd::kEditCut,  cmd::kEditCopy,  cmd::kEditPaste, kSeparator,
                            cmd::kEditUndo, cmd::kEditRedo,  kSeparator,      cmd::kFilePrint,
                            kSeparator,     cmd::kAppAbout,  cmd::kExportData};
// Each entry except Show Objects flips a document view switch and shows its state as a check; Show
// Objects has no switch and a Greyed rule. The separator sets the background picture and the bumps
// apart from the rest.
const int kViewSwitchesToolbar[] = {
    cmd::kShowTrackSectors,  cmd::kShowPitSectors,       cmd::kShowCcSectors, cmd::kShowFences,
    cmd::kShowKerbs,         cmd::kShowCameras,          cmd::kShowScenery,   cmd::kShowScenery2,
    cmd::kShowSceneryArms,   cmd::kNoticeToggleCommands, cmd::kLoResScenery,  cmd::kHiResScenery,
    cmd::kShowSectorNumbers, cmd::kShowObjects,          kSeparator,          cmd::kShowBackgroundPicture,
    cmd::kShowBumps};
// The four zoom commands call frame handlers directly.
const int kZoomToolbar[] = {cmd::kZoomIn, cmd::kZoomOut, cmd::kZoomHome, cmd::kZoomBest};

}  // namespace

// Ignores both arguments, so the row's action is enabled from the first update on.
bool ActionRule::Enabled(const CMainFrame&, const ActionSpec&) {
    return true;
}
// Always false. A disabled action does not fire from its menu item, its button or its shortcut, so
// a Greyed row's handler and launcher are never reached through it.
bool ActionRule::Greyed(const CMainFrame&, const ActionSpec&) {
    return false;
}
// The only rule that reads the row. Track Config, which names RunTrackConfigDialog, is enabled,
// while a Dialog row with a null launcher shows greyed.
bool ActionRule::Dialog(const CMainFrame&, const ActionSpec& spec) {
    return spec.dialog != nullptr;
}
// Checks for a left form before asking it, so a frame without one reports false instead of
// dereferencing null. Copy and Paste follow the same pattern.
bool ActionRule::CanCut(const CMainFrame& frame, const ActionSpec&) {
    return frame.GetLeftForm() && frame.GetLeftForm()->CanCut();
}
bool ActionRule::CanCopy(const CMainFrame& frame, const ActionSpec&) {
    return frame.GetLeftForm() && frame.GetLeftForm()->CanCopy();
}
bool ActionRule::CanPaste(const CMainFrame& frame, const ActionSpec&) {
    return frame.GetLeftForm() && frame.GetLeftForm()->CanPaste();
}
// Asks the document rather than the focused list, so Undo stays enabled whatever widget has focus.
bool ActionRule::CanUndo(const CMainFrame& frame, const ActionSpec&) {
    return frame.Document().CanUndo();
}
bool ActionRule::CanRedo(const CMainFrame& frame, const ActionSpec&) {
    return frame.Document().CanRedo();
}

// Returns a view of the static array. The frame keeps pointers to these rows and captures them by
// reference in its triggered handlers, which relies on the array outliving every frame.
std::span<const ActionSpec> FrameActionTable() {
    return kActions;
}
// The menus come back in the order in which the frame adds them to the menu bar.
std::span<const MenuLayout> FrameMenus() {
    return kMenus;
}
// The toolbar layouts recognise only kSeparator as a marker; kRecentFilesSlot in one would make
// the frame's m_actions.at(-1) throw std::out_of_range.
std::span<const int> MainToolbarLayout() {
    return kMainToolbar;
}
std::span<const int> ViewSwitchesToolbarLayout() {
    return kViewSwitchesToolbar;
}
// Like the other layouts, the span carries the array's length, so no terminator entry is needed.
std::span<const int> ZoomToolbarLayout() {
    return kZoomToolbar;
}

}  // namespace quill
