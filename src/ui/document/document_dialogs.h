// How the Track Setup menu's dialogs and the object rows' editors are run:
// each loads its state object from the document, runs its dialog through the
// prompts, and on OK hands the state's one change to the edit path (one
// undoable step, the document marked, the views updated, messages shown).
#pragma once

struct NavigatorHooks;

namespace quill {

struct LaunchContext;

// Track Setup > "GP3 Info", "Track Config", "CC Line Config", "Magic data".
void RunGp3InfoDialog(const LaunchContext& context);
void RunTrackConfigDialog(const LaunchContext& context);
void RunCcLineConfigDialog(const LaunchContext& context);
void RunMagicDataDialog(const LaunchContext& context);

// The double-click editors of the navigator's "Object Setting" and "Object
// Shaping" rows (the marked row); true when OK changed the record.
bool RunObjectSetupDialog(const LaunchContext& context, int setup);
bool RunObjectShapingDialog(const LaunchContext& context, int shape);
void InstallObjectEditors(NavigatorHooks& hooks);

}  // namespace quill
