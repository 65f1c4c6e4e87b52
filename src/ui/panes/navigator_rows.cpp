/*
 * Turns the document's arrays and the computed track layout into plain column and row data for
 * each navigator category. Every count read from the document or the layout goes through Bounded
 * before any indexing, except the bump count. Each category's rows carry as many texts as
 * ItemColumns gives it columns, and each row has an icon index for the category.
 */
#include "ui/panes/navigator_rows.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/document/quillandrix_doc.h"
#include "core/geometry/track_layout.h"

// Indexed by category constant, in selector order.
const char* const kCategoryNames[kCategoryCount] = {
    "Track Sector", "Pitlane Sector", "CC-line Sector", "Camera", "Scenery",
    "Jamfile",      "Object Setting", "Object Shaping", "Bumps",
};

namespace {

// Counts come from files and imports; never let one walk past its array.
int Bounded(int count, int capacity) {
    // For example, Bounded(-3, 100) gives 0 and Bounded(500, 100) gives 100.
    return std::clamp(count, 0, capacity);
}

// A name in a slot of fixed size that may lack its terminating NUL.
std::string SlotText(const char* slot, size_t size) {
    // strnlen stops at size, so a full slot without a NUL still yields at most size bytes.
    return std::string(slot, strnlen(slot, size));
}

std::vector<ListRow> SectorRows(const quill::TrackSector* sectors, int count,
                                const quill::SectorLayout* layout, int firstIcon) {
    std::vector<ListRow> rows;
    for (int i = 0; i < count; ++i) {
        const quill::TrackSector& s = sectors[i];
        const quill::SectorLayout& l = layout[i];
        // The sign of the curvature picks one of three icons after firstIcon: 0 gives +0, negative
        // +1, positive +2. Track sectors get 1 to 3 and pit sectors 4 to 6.
        int icon = firstIcon + (s.curvature < 0 ? 1 : s.curvature > 0 ? 2 : 0);
        rows.push_back(
            {{FormatText("[%02i]", i), FormatText("%i", s.length), FormatText("%i", s.curvature),
              FormatText("%i", s.height), FormatText("%.1f", l.gradientEnd),
              FormatText("%.2f", l.heightEnd * quill::kMetresPerUnit), FormatText("%i", l.firstUnit)},
             icon});
    }
    return rows;
}

// The sign word is the high half, the radius word the low half of one signed
// 32-bit value.
int32_t CcRadius(int16_t sign, uint16_t radius) {
    // Example: sign -1 (0xFFFF) and radius 0x0010 give 0xFFFF0010, which is -65520; sign 0 and
    // radius 500 give 500.
    return static_cast<int32_t>((static_cast<uint32_t>(static_cast<uint16_t>(sign)) << 16) | radius);
}

std::vector<ListRow> CcRows(const quill::CQuillandrixDoc& doc) {
    std::vector<ListRow> rows;
    for (int i = 0; i < Bounded(doc.m_ccSectorCount, quill::kMaxCcSectors); ++i) {
        const quill::CcLineSector& s = doc.m_ccSectors[i];
        int32_t radius1 = CcRadius(s.sign1, s.radius1);
        bool twoCurves = s.type == quill::kCcSectorTwoCurves;
        // One-curve sectors use icons 7 to 9 and all other types 10 to 12, offset by the sign of
        // the first radius.
        int icon = (s.type == quill::kCcSectorOneCurve ? 7 : 10) + (radius1 < 0 ? 1 : radius1 > 0 ? 2 : 0);
        rows.push_back({{FormatText("[%02i]", i), FormatText("%i", s.length), FormatText("%i", s.tightness),
                         FormatText("%i", radius1),
                         twoCurves ? FormatText("%i", CcRadius(s.sign2, s.radius2)) : std::string()},
                        icon});
    }
    return rows;
}

std::vector<ListRow> JamRows(const quill::CQuillandrixDoc& doc) {
    std::vector<ListRow> rows;
    for (int k = 0; k < quill::kFixedJamFiles; ++k) {
        // The fixed slots are stored after the kMaxJamFiles counted slots but are listed first.
        // List row k below kFixedJamFiles shows array slot kMaxJamFiles + k, and a later row r
        // shows slot r - kFixedJamFiles.
        std::string name = SlotText(doc.m_jamFiles[quill::kMaxJamFiles + k], quill::kJamNameSize);
        rows.push_back({{FormatText("<%i> ", k) + name}, 18});
    }
    for (int i = 0; i < Bounded(doc.m_jamCount, quill::kMaxJamFiles); ++i)
        rows.push_back({{FormatText("[%i] ", i) + SlotText(doc.m_jamFiles[i], quill::kJamNameSize)}, 19});
    return rows;
}

std::vector<ListRow> NumberedRows(const char* format, int count, int icon) {
    std::vector<ListRow> rows;
    // The format receives only the row index.
    for (int i = 0; i < count; ++i) rows.push_back({{FormatText(format, i)}, icon});
    return rows;
}

}  // namespace

std::vector<ListColumn> ItemColumns(int category) {
    switch (category) {
        case kCategoryTrackSector:
        case kCategoryPitSector:
            // Each category's row texts match these columns in number: 7 for sectors, 5 for CC, 2
            // for cameras, 3 for bumps and 1 for the rest.
            return {{"Sector", 60}, {"Le", 35},    {"Cu", 45}, {"He", 35},
                    {"C grad", 40}, {"C alt", 50}, {"DFS", 45}};
        case kCategoryCcSector:
            return {{"Sector", 60}, {"Le", 35}, {"Tight", 40}, {"Rad1", 55}, {"Rad2", 55}};
        case kCategoryCamera:
            return {{"Camera", 65}, {"Pos", 40}};
        case kCategoryScenery:
            return {{"Scenery", 100}};
        case kCategoryJamfile:
            return {{"Filename", 250}};
        case kCategoryObjectSetting:
            return {{"Object Setup", 150}};
        case kCategoryObjectShaping:
            return {{"Object Shape", 150}};
        case kCategoryBumps:
            return {{"Bump", 80}, {"DFS", 50}, {"Value", 50}};
        default:
            return {};
    }
}

std::vector<ListRow> ItemRows(const quill::CQuillandrixDoc& doc, const quill::TrackLayout& layout,
                              int category) {
    switch (category) {
        case kCategoryTrackSector:
            // Row i pairs sector i with layout entry i, so both arrays must cover the bounded
            // count.
            return SectorRows(doc.m_trackSectors, Bounded(doc.m_trackSectorCount, quill::kMaxTrackSectors),
                              layout.m_trackSectorLayout, 1);
        case kCategoryPitSector:
            return SectorRows(doc.m_pitSectors, Bounded(doc.m_pitSectorCount, quill::kMaxPitSectors),
                              layout.m_pitSectorLayout, 4);
        case kCategoryCcSector:
            return CcRows(doc);
        case kCategoryCamera: {
            std::vector<ListRow> rows;
            // Only the low 14 bits of the first camera word are shown as the position; 0x3FFF
            // drops the top two bits.
            for (int i = 0; i < Bounded(doc.m_cameraCount, quill::kMaxCameras); ++i)
                rows.push_back(
                    {{FormatText("cam [%i]", i), FormatText("%i", doc.m_cameras[i].words[0] & 0x3FFF)}, 13});
            return rows;
        }
        case kCategoryScenery: {
            std::vector<ListRow> rows;
            // Scenery rows come from the layout's own list and count, not from a document field.
            for (int i = 0; i < Bounded(layout.m_trackSceneryCount, quill::kMaxTrackScenery); ++i)
                rows.push_back({{FormatText("[%i] pos=%i", i, layout.m_trackScenery[i].unit)}, 17});
            return rows;
        }
        case kCategoryJamfile:
            return JamRows(doc);
        case kCategoryObjectSetting:
            return NumberedRows("Object setup[%i]", Bounded(doc.m_objectSetupCount, quill::kMaxObjectSetups),
                                20);
        case kCategoryObjectShaping:
            return NumberedRows("Shape %i", Bounded(doc.m_objectShapeCount, quill::kMaxObjectShapes), 21);
        case kCategoryBumps: {
            std::vector<ListRow> rows;
            for (int i = 0; i < doc.m_bumpCount; ++i) {
                const quill::Bump& b = doc.m_bumps[i];
                rows.push_back({{FormatText("Bump %i", i), FormatText("%u", unsigned{b.position}),
                                 FormatText("%u", unsigned{b.value})},
                                16});
            }
            return rows;
        }
        default:
            return {};
    }
}

std::vector<ListColumn> CommandColumns() {
    return {{"Cmd", 70}, {"Definition", 200}};
}

ListRow CommandRow(const quill::CommandCatalogue& catalogue, const quill::TrackCommand& command, int index) {
    // The label is the index and the code in hex, so index 3 with code 0x1f shows "[3] 0x1f". The
    // name and icon come from the catalogue by code.
    return {{FormatText("[%i] 0x%02x", index, command.code), catalogue.Name(command.code)},
            catalogue.Icon(command.code)};
}
