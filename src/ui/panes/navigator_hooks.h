// What the navigator hands to others: the editors opened by a double-click,
// the Insert Item dialog and the message box. Every editor is launched as
// every dialog of the editor is: with a LaunchContext (the navigator as the
// parent, the prompts below, the document's editor). The editors come with later
// work; until one is set, a double-click on its category does nothing. Tests
// replace the dialog and the message box so that nothing blocks.
#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "core/document/insert_item_state.h"

class QWidget;

namespace quill {
struct LaunchContext;
class UserPrompts;
}  // namespace quill

// What the Insert Item dialog returned; Cancel gives count 0.
using InsertItemChoice = quill::InsertItemChoice;

struct NavigatorHooks {
    // Opens the editor of an item-list category on the given rows (every
    // selected row, or only the marked row, as the category's editor takes
    // them). Returns true when the editor ended with OK.
    using ItemEditor = std::function<bool(const quill::LaunchContext& context, const std::vector<int>& rows)>;
    // Runs the command editing cycle on one command of a track (pitLane
    // false) or pit-lane sector. Returns true when the command was changed.
    using CommandEditor =
        std::function<bool(const quill::LaunchContext& context, bool pitLane, int sector, int command)>;

    ItemEditor itemEditors[9];  // by category
    CommandEditor commandEditor;
    // Opens the editor on a command just inserted: the generic editor alone,
    // whatever the code.
    CommandEditor newCommandEditor;
    // "Jamfile" > "Rename" on one of the track's jam slots; the default runs
    // the jam name dialog, which stores through the edit path.
    std::function<void(const quill::LaunchContext& context, int slot)> renameJamFile;
    // Where the editors run and their messages go: the frame's prompts
    // (which tests replace); DefaultNavigatorHooks sets prompts of its own.
    std::function<quill::UserPrompts&()> prompts;
    // Asks how many records to insert and where; the default runs the
    // "Insert Item" dialog.
    std::function<InsertItemChoice(QWidget* parent)> askInsertItem;
    // Shows one message with an OK button; the default is a message box.
    std::function<void(QWidget* parent, const QString& text)> showMessage;
};
