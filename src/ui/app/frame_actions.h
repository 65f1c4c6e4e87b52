// The one table of the main window's commands. Each row gives a command's
// number, menu text, prompt and tooltip, shortcuts, icon, handler and its
// enabled or checked rule; the menus, the three toolbars and the shortcuts
// are all built from it, so a command is declared exactly once.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

class CMainFrame;
class QWidget;

namespace quill {

struct LaunchContext;
// Declared with its underlying type, so complete here (quillandrix_doc.h).
enum class ViewSwitch : int8_t;

struct ActionSpec;

// Whether a command is enabled now. Each rule is a predicate of its own, so
// no row of the table needs a special case by command number.
using ActionPredicate = bool (*)(const CMainFrame& frame, const ActionSpec& spec);

struct ActionRule {
    static bool Enabled(const CMainFrame&, const ActionSpec&);  // always enabled
    static bool Greyed(const CMainFrame&, const ActionSpec&);   // never: the command has no handler
    static bool Dialog(const CMainFrame&, const ActionSpec&);   // once its dialog is wired in
    // Cut/Copy/Paste: when the focused navigator list can act.
    static bool CanCut(const CMainFrame& frame, const ActionSpec&);
    static bool CanCopy(const CMainFrame& frame, const ActionSpec&);
    static bool CanPaste(const CMainFrame& frame, const ActionSpec&);
    // Undo/Redo: when the document has a step to undo or redo.
    static bool CanUndo(const CMainFrame& frame, const ActionSpec&);
    static bool CanRedo(const CMainFrame& frame, const ActionSpec&);
};

// Opens a dialog of another part of the editor on the document. A launcher
// never stores into the document itself (it sees it read-only): it loads a
// state object (a Qt-free class in src/core/<subsystem>) from the document,
// runs the dialog on it through the context's prompts, and when the dialog
// ends with OK hands the state's one PendingEdit with the context's editor
// to ApplyEditAndShow (outcome_messages.h), which
// applies it through the edit path as one undoable step, marks the document,
// updates the views and shows the messages. A dialog that stores as it goes
// ("OK && Next", "Prev", "Next") applies one edit per store; Cancel drops
// only what was never stored.
using DialogLauncher = void (*)(const LaunchContext& context);

struct ActionSpec {
    int id;
    const char* menuText;     // mnemonic and "\t"-shortcut text included; null: toolbar only
    const char* commandText;  // "status-bar prompt\ntooltip"; null: none
    const char* shortcuts;    // QKeySequence texts separated by ';'; null: none
    const char* icon;         // name of an icon in the resources; null: none
    ActionPredicate rule;     // a member of ActionRule
    void (CMainFrame::*handler)();
    std::optional<ViewSwitch> viewSwitch;  // the document switch the command flips and shows checked
    DialogLauncher dialog;
};

std::span<const ActionSpec> FrameActionTable();

// Menu and toolbar layouts, by command number; 0 is a separator.
inline constexpr int kSeparator = 0;
// In the File menu: where the recent-file entries go.
inline constexpr int kRecentFilesSlot = -1;

struct MenuLayout {
    const char* title;
    std::span<const int> items;
};

std::span<const MenuLayout> FrameMenus();
std::span<const int> MainToolbarLayout();
std::span<const int> ViewSwitchesToolbarLayout();
std::span<const int> ZoomToolbarLayout();

}  // namespace quill
