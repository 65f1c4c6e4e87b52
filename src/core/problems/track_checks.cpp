/*
 * Checks a document against its layout and appends findings to `out`: whether the lap and the
 * computer-car line close, which items lie beyond the track's units, which lists are full or
 * nearly full, kerb colour settings, and jam files and texture ids. Closures, Positions and
 * Capacities read a TrackLayout, so that layout must already be computed from this same document.
 * Every loop clamps a stored count to its array size before indexing, while Capacity is handed the
 * raw count so that an overfull list still shows up.
 */
#include "core/problems/track_checks.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "core/document/format_text.h"
#include "core/document/quillandrix_doc.h"
#include "core/document/track_file_writer.h"
#include "core/geometry/track_layout.h"
#include "core/textures/jam_loader.h"
#include "core/textures/jam_slots.h"

namespace quill::checks {

namespace {

// Only the low 14 bits are the camera's unit position: a word 0x4064 gives 0x0064, unit 100.
constexpr uint16_t kCameraPositionMask = 0x3FFF;  // bits 14 and 15 of word 0 are flags
// Commands with one of these codes carry a texture id, which TextureIds looks up in the loaded jam
// files.
constexpr uint8_t kTextureCodes[] = {0xE8, 0xE9, 0xC8};
constexpr int kTextureIdArgument = 3;  // argument 4 of each

// A heading difference in (-180, 180].
double TurnBetween(double from, double to) {
    // fmod keeps the sign of its first operand, so d lies in (-360, 360) before folding. From 350
    // to 10: fmod(-340) = -340, plus 360 gives 20. From 190 to 10: -180 becomes 180, so exactly
    // opposite headings always read +180.
    double d = std::fmod(to - from, 360.0);
    if (d <= -180.0) d += 360.0;
    if (d > 180.0) d -= 360.0;
    return d;
}

// A figure as the message shows it, to a hundredth, never "-0.00".
double Shown(double value) {
    // Rounding -0.004 gives -0.0, which compares equal to 0.0, so the positive zero is returned
    // instead and "%.2f" never prints "-0.00".
    const double r = std::round(value * 100.0) / 100.0;
    return r == 0.0 ? 0.0 : r;
}

// The height figure is reported but never affects Closes: only the gap and the absolute heading
// difference are measured against the closure limits.
struct Closure {
    double gapMetres = 0.0, headingDegrees = 0.0, heightMetres = 0.0;
    bool Closes() const {
        return gapMetres <= kClosureGapMetres && std::abs(headingDegrees) <= kClosureHeadingDegrees;
    }
};

// The gap is a layout distance turned into metres, so 0.5 units becomes 2.4384 m. The heading is
// the turn from the start heading to the end heading, folded into (-180, 180].
Closure Between(LayoutPoint end, double endHeading, LayoutPoint start, double startHeading) {
    Closure c;
    c.gapMetres = std::hypot(end.x - start.x, end.y - start.y) * kMetresPerUnit;
    c.headingDegrees = TurnBetween(startHeading, endHeading);
    return c;
}

// Compares where the last track sector ends with where sector 0 starts, and places the finding on
// the last sector.
void LapClosure(const CQuillandrixDoc& doc, const TrackLayout& layout, std::vector<Finding>& out) {
    // Clamping to the array keeps `sectors - 1` inside m_trackSectorLayout even when the stored
    // count is too large.
    const int sectors = std::min<int>(doc.m_trackSectorCount, kMaxTrackSectors);
    if (sectors == 0) {
        // An empty track gets both an Error and a lapClosure Info with zero figures, so a reader
        // looking for the lapClosure finding always finds one.
        out.push_back({FindingSeverity::Error,
                       "noTrackSectors",
                       {FindingList::Track},
                       "The track has no track sector.",
                       {}});
        out.push_back({FindingSeverity::Info,
                       "lapClosure",
                       {FindingList::Track},
                       "There is no lap to close: the track has no track sector.",
                       {{"gapMetres", 0.0}, {"headingDegrees", 0.0}, {"heightMetres", 0.0}}});
        return;
    }
    const SectorLayout& first = layout.m_trackSectorLayout[0];
    const SectorLayout& last = layout.m_trackSectorLayout[sectors - 1];
    Closure c = Between(last.end, last.headingEnd, first.start, first.headingStart);
    // The height gap is the last sector's end height minus the first sector's start height, in
    // metres.
    c.heightMetres = (last.heightEnd - first.heightStart) * kMetresPerUnit;
    const bool closes = c.Closes();
    out.push_back({closes ? FindingSeverity::Info : FindingSeverity::Warning,
                   "lapClosure",
                   {FindingList::Track, sectors - 1},
                   FormatText("%s: the last sector ends %.2f m from the start line, its heading %.2f degrees "
                              "and its height %.2f m off.",
                              closes ? "The lap closes" : "The lap does not close", Shown(c.gapMetres),
                              Shown(c.headingDegrees), Shown(c.heightMetres)),
                   {{"gapMetres", c.gapMetres},
                    {"headingDegrees", c.headingDegrees},
                    {"heightMetres", c.heightMetres}}});
}

// The computer-car line has no heights of its own: gap and heading only.
void CcLineClosure(const CQuillandrixDoc& doc, const TrackLayout& layout, std::vector<Finding>& out) {
    // An empty computer-car line produces no finding at all, unlike an empty track.
    const int sectors = std::min<int>(doc.m_ccSectorCount, kMaxCcSectors);
    if (sectors == 0) return;
    const CcSectorLayout& first = layout.m_ccLayout[0];
    const CcSectorLayout& last = layout.m_ccLayout[sectors - 1];
    const Closure c = Between(last.end, last.headingEnd, first.start, first.headingStart);
    const bool closes = c.Closes();
    out.push_back(
        {closes ? FindingSeverity::Info : FindingSeverity::Warning,
         "ccLineClosure",
         {FindingList::CcLine, sectors - 1},
         FormatText("%s: its last sector ends %.2f m from its start, its heading %.2f degrees off.",
                    closes ? "The computer-car line closes" : "The computer-car line does not close",
                    Shown(c.gapMetres), Shown(c.headingDegrees)),
         {{"gapMetres", c.gapMetres}, {"headingDegrees", c.headingDegrees}}});
}

// Reports an Error when count exceeds capacity, and an Info from 95 % of capacity up. The
// comparison is done in integers without dividing: for capacity 200, a count of 190 gives 19000 >=
// 19000 and is reported, while 189 is not.
void Capacity(std::vector<Finding>& out, FindingPlace where, const std::string& what, int count,
              int capacity) {
    if (count > capacity) {
        out.push_back({FindingSeverity::Error,
                       "listCapacity",
                       where,
                       FormatText("%s holds %i, more than its %i places.", what.c_str(), count, capacity),
                       {{"count", double(count)}, {"capacity", double(capacity)}}});
    } else if (count * 100 >= capacity * 95) {
        out.push_back({FindingSeverity::Info,
                       "listCapacity",
                       where,
                       FormatText("%s holds %i of its %i places.", what.c_str(), count, capacity),
                       {{"count", double(count)}, {"capacity", double(capacity)}}});
    }
}

// The caller has already clamped `count`. Each sector's raw commandCount is checked against
// kMaxCommandsPerSector.
void CommandCapacities(const TrackSector* sectors, int count, FindingList list, const char* name,
                       std::vector<Finding>& out) {
    for (int i = 0; i < count; ++i)
        Capacity(out, {list, i}, FormatText("%s %i", name, i), sectors[i].commandCount,
                 kMaxCommandsPerSector);
}

// Past the layout's units the rest of a lane is neither drawn nor picked.
void UnitCapacity(std::vector<Finding>& out, FindingList list, const char* lane, int units, int capacity) {
    // Uses the same thresholds as Capacity: with 2000 places, 1900 units gives an Info and 2001 an
    // Error.
    if (units > capacity) {
        out.push_back({FindingSeverity::Error,
                       "listCapacity",
                       {list},
                       FormatText("The %s runs %i units, past the %i the layout holds: the units beyond are "
                                  "neither drawn nor found on the map.",
                                  lane, units, capacity),
                       {{"count", double(units)}, {"capacity", double(capacity)}}});
    } else if (units * 100 >= capacity * 95) {
        out.push_back({FindingSeverity::Info,
                       "listCapacity",
                       {list},
                       FormatText("The %s runs %i units of the %i the layout holds.", lane, units, capacity),
                       {{"count", double(units)}, {"capacity", double(capacity)}}});
    }
}

void TextureIds(const CQuillandrixDoc& doc, const TrackSector* sectors, int count, FindingList list,
                std::vector<Finding>& out) {
    for (int i = 0; i < count; ++i) {
        const TrackSector& sector = sectors[i];
        // The command index is clamped as well, so a commandCount that is too large never reads
        // past `commands`.
        for (int j = 0; j < std::min<int>(sector.commandCount, kMaxCommandsPerSector); ++j) {
            const TrackCommand& command = sector.commands[j];
            if (std::find(std::begin(kTextureCodes), std::end(kTextureCodes), command.code) ==
                std::end(kTextureCodes))
                continue;
            const int id = command.args[kTextureIdArgument];
            // Lookups return an index, so a value of 0 or more means some loaded set holds the id.
            // The warning appears only when neither the software nor the hardware set has it.
            if (doc.m_textures.LastSoftwareWithId(id) >= 0 || doc.m_textures.LastHardwareWithId(id) >= 0)
                continue;
            const FindingPlace where{list, i, j};
            out.push_back({FindingSeverity::Warning,
                           "textureIdMissing",
                           where,
                           FormatText("%s (0x%02X) maps texture %i, which no loaded jam file holds.",
                                      PlaceText(where).c_str(), command.code, id),
                           {{"textureId", double(id)}}});
        }
    }
}

// An item at `position`, when that is not below `limit` units ("the track's
// 144 units": `limitText` is the words around the number).
struct LimitText {
    const char* before;
    const char* after;
};
// Valid units run from 0 to limit - 1, so a position equal to the limit is already beyond it. A
// camera at 150 on a 144-unit track reads "… stands at unit 150, beyond the track's 144 units."
void Beyond(std::vector<Finding>& out, const char* kind, FindingPlace where, const char* verb, int position,
            int limit, LimitText limitText) {
    if (position < limit) return;
    out.push_back({FindingSeverity::Warning,
                   kind,
                   where,
                   PlaceText(where) + FormatText(" %s at unit %i, beyond ", verb, position) +
                       limitText.before + std::to_string(limit) + limitText.after + ".",
                   {{"position", double(position)}, {"trackUnits", double(limit)}}});
}

}  // namespace

void Closures(const CQuillandrixDoc& doc, const TrackLayout& layout, std::vector<Finding>& out) {
    LapClosure(doc, layout, out);
    CcLineClosure(doc, layout, out);
}

void Positions(const CQuillandrixDoc& doc, const TrackLayout& layout, std::vector<Finding>& out) {
    // LapClosure has already reported the empty track, and on an empty track every position would
    // be flagged.
    if (doc.m_trackSectorCount == 0) return;  // everything lies beyond an empty track: said once above
    // Cameras and bumps are checked against the full summed length, which can exceed the unit
    // capacity. Scenery is checked against the units actually laid out, because only those exist
    // in the arrays.
    const int length = layout.m_lengthUnits, units = layout.m_trackUnitCount;
    for (int i = 0; i < std::min<int>(doc.m_cameraCount, kMaxCameras); ++i)
        Beyond(out, "cameraBeyondTrack", {FindingList::Camera, i}, "stands",
               doc.m_cameras[i].words[0] & kCameraPositionMask, length, LimitText{"the track's ", " units"});
    for (int i = 0; i < std::min<int>(doc.m_bumpCount, kMaxBumps); ++i)
        Beyond(out, "bumpBeyondTrack", {FindingList::Bump, i}, "lies", doc.m_bumps[i].position, length,
               LimitText{"the track's ", " units"});
    for (int i = 0; i < std::min(layout.m_trackSceneryCount, kMaxTrackScenery); ++i)
        Beyond(out, "sceneryBeyondUnits", {FindingList::Scenery, i}, "lies", layout.m_trackScenery[i].unit,
               units, LimitText{"the ", " units laid out"});
}

void Capacities(const CQuillandrixDoc& doc, const TrackLayout& layout, std::vector<Finding>& out) {
    const int track = std::min<int>(doc.m_trackSectorCount, kMaxTrackSectors);
    const int pit = std::min<int>(doc.m_pitSectorCount, kMaxPitSectors);
    // The raw counts are passed here, not the clamped ones, so a count beyond capacity reaches the
    // Error branch.
    Capacity(out, {FindingList::Track}, "The track sector list", doc.m_trackSectorCount, kMaxTrackSectors);
    Capacity(out, {FindingList::Pit}, "The pit sector list", doc.m_pitSectorCount, kMaxPitSectors);
    Capacity(out, {FindingList::CcLine}, "The CC line", doc.m_ccSectorCount, kMaxCcSectors);
    Capacity(out, {FindingList::Camera}, "The camera list", doc.m_cameraCount, kMaxCameras);
    Capacity(out, {FindingList::Bump}, "The bump list", doc.m_bumpCount, kMaxBumps);
    Capacity(out, {}, "The object shape list", doc.m_objectShapeCount, kMaxObjectShapes);
    Capacity(out, {FindingList::ObjectSetup}, "The object setting list", doc.m_objectSetupCount,
             kMaxObjectSetups);
    Capacity(out, {FindingList::JamFile}, "The jam file list", doc.m_jamCount, kMaxJamFiles);
    CommandCapacities(doc.m_trackSectors, track, FindingList::Track, "Track sector", out);
    CommandCapacities(doc.m_pitSectors, pit, FindingList::Pit, "Pit sector", out);
    // The track length comes from the layout, which sums it past the unit capacity. The pit length
    // is summed here over the clamped pit sectors.
    UnitCapacity(out, FindingList::Track, "track", layout.m_lengthUnits, kMaxTrackUnits);
    int pitUnits = 0;
    for (int i = 0; i < pit; ++i) pitUnits += doc.m_pitSectors[i].length;
    UnitCapacity(out, FindingList::Pit, "pit lane", pitUnits, kMaxPitUnits);
}

void KerbColours(const CQuillandrixDoc& doc, std::vector<Finding>& out) {
    std::string warning = KerbColourWarning(doc);
    if (warning.empty()) return;
    // The colour count is clamped to 4..8 before it is compared or reported.
    const int colours = std::clamp(int(doc.m_trackHeader.kerbColourCount), 4, 8);
    // A first-sector problem is recognised by the warning text itself. When it matches
    // FirstSectorKerbWarning, the finding is placed on track sector 0 rather than on the header.
    const bool firstSector =
        doc.m_trackSectorCount > 0 && warning == FirstSectorKerbWarning(colours, &doc.m_trackSectors[0]);
    out.push_back({FindingSeverity::Warning,
                   firstSector ? "firstSectorKerbColour" : "kerbColourValue",
                   firstSector ? FindingPlace{FindingList::Track, 0} : FindingPlace{FindingList::Header},
                   std::move(warning),
                   {{"kerbColours", double(colours)}}});
}

void Textures(const CQuillandrixDoc& doc, std::vector<Finding>& out) {
    // Nothing is reported until jams are loaded and no reload is pending, because stale texture
    // sets would flag ids wrongly.
    if (!doc.m_jamsLoaded || TexturesNeedLoading(doc)) return;
    for (const MissingJamFile& file : doc.m_textures.MissingFiles())
        out.push_back({FindingSeverity::Warning,
                       "jamFileMissing",
                       {FindingList::JamFile, file.fileIndex - kFirstFixedJamIndex},
                       file.message,
                       {}});
    TextureIds(doc, doc.m_trackSectors, std::min<int>(doc.m_trackSectorCount, kMaxTrackSectors),
               FindingList::Track, out);
    TextureIds(doc, doc.m_pitSectors, std::min<int>(doc.m_pitSectorCount, kMaxPitSectors), FindingList::Pit,
               out);
}

}  // namespace quill::checks
