// The rows the navigator shows, as plain data: column headings and widths,
// and per row its texts (label first, then the sub-items) and its icon index
// in the item icon strip. Texts are the file's 8-bit bytes; the lists convert
// them when they put them on screen.
#pragma once

#include <string>
#include <vector>

#include "core/document/format_text.h"
#include "core/document/selection_kind.h"
#include "ui/shared/list_columns.h"

namespace quill {
class CQuillandrixDoc;
class CommandCatalogue;
class TrackLayout;
struct TrackCommand;
}  // namespace quill

// Navigator categories: the position in the selector, and the kind of the
// selection published to the document.
using enum quill::SelectionKind;
using quill::kCategoryCount;
extern const char* const kCategoryNames[kCategoryCount];

std::vector<ListColumn> ItemColumns(int category);
// The layout must be current: the sector columns and the scenery list come
// from it.
std::vector<ListRow> ItemRows(const quill::CQuillandrixDoc& doc, const quill::TrackLayout& layout,
                              int category);

// The command list of one sector: "Cmd" and "Definition"; the icon is the
// code's index in the command icon strip.
std::vector<ListColumn> CommandColumns();
ListRow CommandRow(const quill::CommandCatalogue& catalogue, const quill::TrackCommand& command, int index);

using quill::FormatText;  // the fixed row formats
