// The numbers of the editor's menu and toolbar commands. They name the
// commands in the action table and let other windows refer to them.
#pragma once

namespace quill::cmd {

// File
inline constexpr int kFileNew = 57600;
// Each number here must be distinct and neither 0 nor -1. The frame keeps one action per number in
// maps keyed by it, and the layouts in frame_actions.cpp use 0 for a separator and -1 for the
// recent-file slot. The number also names the action object, so kFileOpen's action is called
// "action57601".
inline constexpr int kFileOpen = 57601;
inline constexpr int kFileSave = 57603;
inline constexpr int kFileSaveAs = 57604;
inline constexpr int kFilePrintSetup = 57606;
inline constexpr int kFilePrint = 57607;
inline constexpr int kFilePrintPreview = 57609;
inline constexpr int kFileRecent = 57616;  // the first entry; the others follow
inline constexpr int kAppExit = 57665;
inline constexpr int kImportGp2 = 32801;
inline constexpr int kExportData = 32802;

// Edit
inline constexpr int kEditUndo = 57643;
// The frame looks up kEditUndo and kEditRedo by number each time it updates its actions, to put
// the name of the pending step into their menu text.
inline constexpr int kEditRedo = 57644;
inline constexpr int kEditCut = 57635;
inline constexpr int kEditCopy = 57634;
inline constexpr int kEditPaste = 57637;
inline constexpr int kRedraw = 32804;

// Track Setup, Track, Jam
inline constexpr int kTrackConfig = 32789;
inline constexpr int kCcLineConfig = 32790;
inline constexpr int kCcCarSetup = 32791;
inline constexpr int kGp3Info = 32788;
inline constexpr int kCarSetupInfo = 32799;
inline constexpr int kMagicData = 32827;
inline constexpr int kPreferences = 32794;
inline constexpr int kBackgroundPicture = 32816;
inline constexpr int kRemoveCommands = 32805;
inline constexpr int kHeightTuner = 32828;
inline constexpr int kTexturePreview = 32814;

// View, Help
inline constexpr int kViewToolbar = 59392;
// The frame makes these three, with kViewToolbar, checkable by number rather than through a view
// switch. Their check follows whether the status bar, the problems dock or the main toolbar is
// shown.
inline constexpr int kViewStatusBar = 59393;
inline constexpr int kViewProblems = 33000;
inline constexpr int kAppAbout = 57664;
inline constexpr int kSeeLicence = 32803;
inline constexpr int kNextPane = 57680;
inline constexpr int kPrevPane = 57681;

// View switches
inline constexpr int kShowTrackSectors = 32774;
inline constexpr int kShowCrossSections = 32808;
inline constexpr int kShowPitSectors = 32775;
inline constexpr int kShowCcSectors = 32776;
inline constexpr int kShowCcSectors2 = 32810;
inline constexpr int kShowFences = 32779;
inline constexpr int kShowKerbs = 32781;
inline constexpr int kShowSectorNumbers = 32784;
inline constexpr int kShowScenery = 32785;
inline constexpr int kShowScenery2 = 32806;
inline constexpr int kShowSceneryArms = 32800;
inline constexpr int kNoticeToggleCommands = 32809;
inline constexpr int kShowCameras = 32786;
inline constexpr int kShowBumps = 32792;
inline constexpr int kLoResScenery = 32813;
inline constexpr int kHiResScenery = 32812;
inline constexpr int kShowBackgroundPicture = 32817;
inline constexpr int kShowObjects = 32793;

// Zoom
inline constexpr int kZoomIn = 32777;
// The zoom commands have no menu entry and no shortcut, so they are reached only from the zoom
// toolbar.
inline constexpr int kZoomOut = 32778;
inline constexpr int kZoomHome = 32782;
inline constexpr int kZoomBest = 32787;

}  // namespace quill::cmd
