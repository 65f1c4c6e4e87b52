// Tests fill the document of the editor they drive by hand, as fixtures do
// (and then call OnTrackDataReplaced); the editor hands it out read-only.
// The document itself is never a const object, so writing it is defined.
#pragma once

#include "core/document/quillandrix_doc.h"

inline quill::CQuillandrixDoc& FilledByHand(const quill::CQuillandrixDoc& doc) {
    return const_cast<quill::CQuillandrixDoc&>(doc);
}
