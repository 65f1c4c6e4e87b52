// The whole document as the JSON form of `quill dump`. The form is a stable
// interface (README.md, "quill dump FILE"): keys in this order, integers with
// the signedness of their field, texts decoded from Windows-1252.
#pragma once

#include "core/document/outcome.h"
#include "core/document/quillandrix_doc.h"
#include "text/json_support.h"

namespace quill::cli {

// `outcome` is the open's: its messages end the form.
Json TrackDumpJson(const CQuillandrixDoc& doc, const Outcome& outcome);

}  // namespace quill::cli
