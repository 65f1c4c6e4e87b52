// How the Track Setup menu's dialogs and the object rows' editors are run:
// each loads its state object from the document, runs its dialog through the
// prompts, and on OK hands the state's one change to the edit path (one
// undoable step, the document marked, the views updated, messages shown).
#pragma once

#include <functional>

class QWidget;
struct NavigatorHooks;

namespace quill {

class CQuillandrixDoc;
class UserPrompts;

// Track Setup > "GP3 Info", "Track Config", "CC Line Config", "Magic data".
void RunGp3InfoDialog(CQuillandrixDoc& doc, UserPrompts& prompts, QWidget* parent);
void RunTrackConfigDialog(CQuillandrixDoc& doc, UserPrompts& prompts, QWidget* parent);
void RunCcLineConfigDialog(CQuillandrixDoc& doc, UserPrompts& prompts, QWidget* parent);
void RunMagicDataDialog(CQuillandrixDoc& doc, UserPrompts& prompts, QWidget* parent);

// The double-click editors of the navigator's "Object Setting" and "Object
// Shaping" rows (the marked row); true when OK changed the record.
bool RunObjectSetupDialog(CQuillandrixDoc& doc, UserPrompts& prompts, QWidget* parent, int setup);
bool RunObjectShapingDialog(CQuillandrixDoc& doc, UserPrompts& prompts, QWidget* parent, int shape);
// `prompts` gives the prompts in use when an editor opens.
void InstallObjectEditors(NavigatorHooks& hooks, std::function<UserPrompts&()> prompts);

}  // namespace quill
