// The one road of every change to the track data. A change is handed over as
// a PendingEdit (its name as the Edit menu shows it, where it happened, and
// the change itself); ApplyEdit runs it, records what it changed as one
// undoable step, brings the values that follow from the data up to date,
// marks the document modified and updates the views once.
//
// Dialogs follow one contract: load a copy of what they edit into a state
// class, work on the copy, and on OK hand back one PendingEdit. A dialog whose
// "OK && Next" stores as it goes applies one edit per store, each its own step.
#pragma once

#include <functional>
#include <string>

#include "core/document/outcome.h"

namespace quill {

class CQuillandrixDoc;
struct TrackData;

// What a step changed, so that after undo or redo the navigator can show it.
struct EditFocus {
    int category = -1;  // navigator category (SelectionKind): 0 track sector, 1 pit sector,
                        // 2 CC-line sector, 3 camera, 4 scenery, 5 jamfile, 6 object setting,
                        // 7 object shaping, 8 bumps; -1 none (document-wide dialogs)
    int item = -1;      // row in that category, -1 none
    int command = -1;   // command row within the sector, -1 none
};

// One change a dialog or command hands back: the step's name as the Edit menu
// shows it ("Track Sector 12", "Delete Sector", "Track Config"), where it
// happened, and the change itself, run on the track data. `apply` is the only
// code that is handed the track writable; what it needs to read besides
// (catalogues, the clipboard) it captures as a const CQuillandrixDoc&. It
// returns an Outcome (messages with exact texts); an apply that fails leaves
// the track unchanged (whatever it changed is put back).
struct PendingEdit {
    std::string name;
    EditFocus focus;
    std::function<Outcome(TrackData&)> apply;
};

// Runs edit.apply and records what it changed in the track data as one
// undoable step (only the changed bytes are kept), brings the derived values
// up to date (0xC5's argument count and the camera word count when the header
// flags changed, the layout, m_layoutUnitCount, and "LengthMeters" when the
// track's length changed), marks the
// document modified and updates all views once. Nothing changed -> no step,
// no update. Views asked to update while apply runs are told once at the end.
// An ApplyEdit inside another one's apply joins the outer step.
// Returns apply's Outcome.
Outcome ApplyEdit(CQuillandrixDoc& doc, const PendingEdit& edit);

// What a build with the edit path's check (QUILL_CHECK_EDIT_PATH) does when
// the track data changed outside an edit: stop at once, naming the first
// difference (the default: every test binary), or name it on stderr and take
// the change into the history unrecorded, as a build without the check does
// (the editor and the tool a user runs set this, so that a fault of that kind
// never costs the user the track they are working on).
enum class EditPathBypass { Abort, Report };
void SetEditPathBypass(EditPathBypass response);

}  // namespace quill
