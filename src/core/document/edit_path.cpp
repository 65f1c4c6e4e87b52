#include "core/document/edit_path.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/document/header_flags.h"
#include "core/document/quillandrix_doc.h"
#include "core/document/undo_history.h"
#include "core/geometry/track_layout.h"

namespace quill {

namespace {

EditPathBypass g_bypassResponse = EditPathBypass::Abort;

}  // namespace

void SetEditPathBypass(EditPathBypass response) {
    g_bypassResponse = response;
}

Outcome ApplyEdit(CQuillandrixDoc& doc, const PendingEdit& edit) {
    if (!edit.apply) return {};
    if (doc.m_editDepth > 0) return edit.apply(doc);  // part of the edit that is running

        // Whatever reached the data by another road is not this edit's. It is a
        // fault: builds with the check stop here and say where; others take it
        // into the history unrecorded.
#ifdef QUILL_CHECK_EDIT_PATH
    const std::string bypassed = doc.m_undo->FirstDifference(doc);
    if (!bypassed.empty()) {
        std::fprintf(stderr, "Track data changed outside an edit before \"%s\": %s\n", edit.name.c_str(),
                     bypassed.c_str());
        if (g_bypassResponse == EditPathBypass::Abort) std::abort();
    }
#endif
    doc.m_undo->Absorb(doc);
    const uint16_t flagsBefore = doc.m_trackHeader.flags;
    const int lengthBefore = doc.Layout().m_lengthUnits;
    ++doc.m_editDepth;
    Outcome outcome = edit.apply(doc);
    --doc.m_editDepth;

    UndoHistory::Step step;
    step.name = edit.name;
    step.focus = edit.focus;
    doc.m_undo->Collect(doc, step);
    if (!outcome.ok) {
        // A failed edit leaves the track as it found it, whatever it touched.
        if (!step.ranges.empty()) doc.m_undo->Revert(doc, step);
        return outcome;
    }
    if (step.ranges.empty()) return outcome;

    // The derived values join the step, so undo brings them back with it.
    if (doc.m_trackHeader.flags != flagsBefore)
        doc.m_cameraWordCount = CameraWordCount(doc.m_trackHeader.flags);
    doc.RefreshLayout();
    // A renamed jam file: the textures are loaded again before use.
    if (step.ChangesJamNames()) doc.m_jamsLoaded = 0;
    // "LengthMeters" follows the track's length; an edit that keeps the length
    // leaves the value as it is (also one the user typed into the file).
    if (doc.Layout().m_lengthUnits != lengthBefore) StoreLengthMeters(doc, doc.Layout());
    doc.m_undo->Collect(doc, step, true);

    doc.m_undo->Push(std::move(step));
    doc.SetModifiedFlag(true);
    doc.UpdateAllViews();
    return outcome;
}

}  // namespace quill
