// The navigator's categories: the position in its selector, the kind of the
// selection it publishes in the document (m_selectionKind) and the category of
// an edit's focus. The map and `quill render` read selections by these.
#pragma once

namespace quill {

enum SelectionKind : int {
    kCategoryTrackSector = 0,
    kCategoryPitSector = 1,
    kCategoryCcSector = 2,
    kCategoryCamera = 3,
    kCategoryScenery = 4,
    kCategoryJamfile = 5,
    kCategoryObjectSetting = 6,
    kCategoryObjectShaping = 7,
    kCategoryBumps = 8,
};
inline constexpr int kCategoryCount = 9;

}  // namespace quill
