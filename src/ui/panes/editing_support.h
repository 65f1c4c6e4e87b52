// Small pieces the navigator's editing handlers share.
#pragma once

#include <algorithm>
#include <vector>

#include "core/document/editing_sectors.h"
#include "ui/panes/navigator_rows.h"

// The sector list a category edits: the pit lane for "Pitlane Sector", else the track.
inline quill::SectorList ListOf(int category) {
    return category == kCategoryPitSector ? quill::SectorList::Pit : quill::SectorList::Track;
}

// Removal takes indices from the highest to the lowest, so that each still
// names the record meant.
inline std::vector<int> HighestFirst(std::vector<int> rows) {
    std::sort(rows.rbegin(), rows.rend());
    return rows;
}
