// What the property pane shows for one record or one command, as plain data:
// the three columns with their widths, and per row the name, the value and
// the description.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "ui/panes/navigator_rows.h"

struct PropertyTable {
    std::vector<ListColumn> columns;  // empty: the pane shows no columns at all
    std::vector<std::array<std::string, 3>> rows;
};

// category, item and command as for CDataForm::ShowProperties. An item or a
// command that names no record gives an empty table. The layout must be
// current for the sector and scenery values.
PropertyTable BuildProperties(const quill::CQuillandrixDoc& doc, const quill::TrackLayout& layout,
                              int category, int item, int command);
