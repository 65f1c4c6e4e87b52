// Compiled by the ctest "compile_fail_*" tests, never linked. A view, pane or
// dialog holds the document read-only: it may select a row (editor state),
// and it must not be able to write track data. With QUILL_WRITE_TRACK the
// file writes a sector through the read-only document, and the compiler has
// to refuse it; without it the file only selects, and has to compile.
#include "core/document/quillandrix_doc.h"

void SelectFirstSector(const quill::CQuillandrixDoc& doc) {
    doc.m_selectionCount = 1;
    doc.m_selection[0] = 0;
#ifdef QUILL_WRITE_TRACK
    doc.m_trackSectors[0].height = 100;
#endif
}
