/*
 * Builds the property pane's table for the navigator's current pick. BuildProperties chooses a
 * builder by category and checks the item index, and for sectors the command index, against both
 * the document's count and its array capacity. When either check fails it returns an empty table.
 * Each builder makes three columns (name, value, description), with values formatted as text. Only
 * command rows get a description, which comes from the command catalogue.
 */
#include "ui/panes/property_rows.h"

#include <algorithm>

#include "core/commands/argument_sign.h"
#include "core/document/quillandrix_doc.h"
#include "core/editors/camera_editor_state.h"
#include "core/geometry/track_layout.h"

namespace {

std::string Int(long long value) {
    return FormatText("%lli", value);
}

PropertyTable SectorTable(const quill::TrackSector& s, const quill::SectorLayout& l, int item, bool pitLane) {
    PropertyTable t;
    t.columns = {{"Name", pitLane ? 60 : 100}, {"Data", 60}, {"Description", 300}};
    t.rows = {
        {"Sector", Int(item), ""},
        {"Length", Int(s.length), ""},
        {pitLane ? "Angle" : "Angle/Length", Int(s.curvature), ""},
        {pitLane ? "Heightbusiness" : "Gradient/Length", Int(s.height), ""},
        {"Left Verge", Int(s.leftVerge), ""},
        {"Right Verge", Int(s.rightVerge), ""},
        {"Kerbvalue", Int(s.kerbSignFlags), ""},
        {"Roadsignvalue", Int(s.roadSignFlags), ""},
        {"Gradient (degree)", FormatText("%.3f", l.gradientEnd), ""},
        {"Altitude (meters)", FormatText("%.3f", l.heightEnd * quill::kMetresPerUnit), ""},
    };
    return t;
}

PropertyTable CommandTable(const quill::CommandCatalogue& catalogue, const quill::TrackCommand& c) {
    PropertyTable t;
    t.columns = {{"Arg", 60}, {"Data", 60}, {"Description", 300}};
    // The catalogue's argument count is capped at the size of the args array.
    int count = std::min(catalogue.ArgumentCount(c.code), quill::kMaxCommandArgs);
    for (int k = 0; k < count; ++k)
        t.rows.push_back({FormatText("Arg [%i]", k + 1), Int(quill::ArgumentValue(c.code, k + 1, c.args[k])),
                          catalogue.ArgumentName(c.code, k + 1)});
    return t;
}

PropertyTable CcTable(const quill::CcLineSector& s) {
    PropertyTable t;
    t.columns = {{"Name", 100}, {"Data", 70}, {"Description", 300}};
    t.rows = {
        {"Command", FormatText("0x%x (%i)", s.type, s.type), ""},
        {"Length", Int(s.length), ""},
        {"Tight", Int(s.tightness), ""},
        {"Sign1", Int(s.sign1), ""},
        {"Rad1", Int(s.radius1), ""},
        {"Sign2", Int(s.sign2), ""},
        {"Rad2", Int(s.radius2), ""},
    };
    return t;
}

PropertyTable CameraTable(const quill::Camera& camera) {
    static const char* const kNames[16] = {"Campos", "Cam to track", "Height 2", "Unk1",    "Unk2",  "Next",
                                           "Obj 1",  "Obj 2",        "Zoom",     "Zoom",    "Unk 3", "Unk 4",
                                           "Unk 5",  "Unk 6",        "Unk 7",    "Height 1"};
    PropertyTable t;
    t.columns = {{"Name", 100}, {"Data", 60}, {"Description", 300}};
    // As the camera editor reads them: the two position words (with their
    // flag bits) unsigned, the others signed.
    for (int k = 0; k < 16; ++k) {
        const int value =
            quill::CameraEditorState::FieldMin(k) < 0 ? int16_t(camera.words[k]) : camera.words[k];
        t.rows.push_back({kNames[k], Int(value), ""});
    }
    return t;
}

bool Names(int index, int count, int capacity) {
    // The limit is the smaller of count and capacity. With count 200 and capacity 150, item 160
    // fails, and a negative count rejects every index.
    return index >= 0 && index < std::min(count, capacity);
}

}  // namespace

PropertyTable BuildProperties(const quill::CQuillandrixDoc& doc, const quill::TrackLayout& layout,
                              int category, int item, int command) {
    switch (category) {
        case kCategoryTrackSector:
        case kCategoryPitSector: {
            bool pit = category == kCategoryPitSector;
            const quill::TrackSector* sectors = pit ? doc.m_pitSectors : doc.m_trackSectors;
            int count = pit ? doc.m_pitSectorCount : doc.m_trackSectorCount;
            if (!Names(item, count, pit ? quill::kMaxPitSectors : quill::kMaxTrackSectors)) return {};
            const quill::TrackSector& sector = sectors[item];
            // A negative command means the sector itself is shown. Its layout entry uses the same
            // item index.
            if (command < 0)
                return SectorTable(sector,
                                   pit ? layout.m_pitSectorLayout[item] : layout.m_trackSectorLayout[item],
                                   item, pit);
            // The command index is checked against the sector's own command count.
            if (!Names(command, sector.commandCount, quill::kMaxCommandsPerSector)) return {};
            return CommandTable(doc.Commands(), sector.commands[command]);
        }
        case kCategoryCcSector:
            if (!Names(item, doc.m_ccSectorCount, quill::kMaxCcSectors)) return {};
            return CcTable(doc.m_ccSectors[item]);
        case kCategoryCamera:
            if (!Names(item, doc.m_cameraCount, quill::kMaxCameras)) return {};
            return CameraTable(doc.m_cameras[item]);
        case kCategoryScenery: {
            if (!Names(item, layout.m_trackSceneryCount, quill::kMaxTrackScenery)) return {};
            PropertyTable t;
            t.columns = {{"Name", 100}, {"Data", 120}, {"Description", 300}};
            t.rows = {{"Position", Int(layout.m_trackScenery[item].unit), ""}};
            return t;
        }
        // Jamfile, object setting, object shaping and bumps have no table here, so their selection
        // shows an empty pane.
        default:
            return {};
    }
}
