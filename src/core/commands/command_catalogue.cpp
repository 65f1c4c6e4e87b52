/*
 * Builds the tables that describe each command code 0x80..0xFF: its argument count and, in the
 * track version, also its name, icon and argument names. MakeTrackCatalogue fills the entries from
 * kTrackRows, while MakeGp2Catalogue fills in only the counts, from kGp2Counts. Both then set the
 * far-view section command's count from the caller's value. TrackCommandCatalogue and
 * Gp2CommandCatalogue each keep two prebuilt catalogues, one for each far-view count, and pick one
 * from the header flags. Lookups mask the code to seven bits to index the 128 entries.
 */
#include "core/commands/command_catalogue.h"

#include <algorithm>

#include <initializer_list>

#include "core/document/header_flags.h"

namespace quill {

namespace {

// One command's entry in the track table. It is aggregate-initialised in kTrackRows and copied
// into a CommandDescriptor by MakeTrackCatalogue.
struct CatalogueRow {
    // Must be 0x80 or above, because code - 0x80 indexes the 128 entries.
    uint8_t code;
    // The number of argument words the command carries, which need not match the number of names:
    // 0xEE has 21 words but three names, and 0xB8 has four words and fourteen names.
    uint8_t count;
    const char* name;
    // Copied to the descriptor unchanged.
    int icon;
    // No more than kNamedArgumentSlots names may be given, because they are copied into slots
    // starting from the first.
    std::initializer_list<const char*> argumentNames;  // argument 1 first
};

// The game's command codes 0x80..0xEE. Names are Windows-1252 bytes (0xB0 is
// the degree sign) and keep their trailing spaces: the game's own editors
// showed them this way and modders search for them.
const CatalogueRow kTrackRows[] = {
    {0x80, 2, "Object Anchor", 1, {"Offset Into Sector", "Object Description Offset"}},
    {0x81, 2, "View-Distance In Front", 8, {"Offset Into Sector", "View-Distance"}},
    {0x82, 2, "View-Distance Behind", 8, {"Offset Into Sector", "View-Distance"}},
    {0x83, 1, "unk", 0, {"unk"}},
    {0x84, 1, "unk", 0, {"unk"}},
    {0x85, 3, "Track Width Change", 7, {"Offset Into Sector", "Transition Length", "New Width"}},
    {0x86, 1, "Connect Pit Lane Start", 16, {}},
    {0x87, 1, "Connect Pit Lane End", 17, {}},
    {0x88, 2, "Pit Lane Cmd; Left Pits", 4, {}},
    {0x89, 2, "Pit Lane Cmd; Right Pits", 4, {}},
    {0x8A, 6, "Track Markings Type A", 19, {"Offset Into Sector", "Marking Type", "Number of markings", "DFC", "Angle Of Line", "Marking Type 2"}},
    {0x8B, 6, "Track Markings Type B", 19, {"Offset Into Sector", "Marking Type", "Number of markings", "DFC", "Angle Of Line", "Marking Type 2"}},
    {0x8C, 2, "unk", 0, {"unk", "unk"}},
    {0x8D, 2, "unk", 0, {"unk", "unk"}},
    {0x8E, 3, "Left Kerbs Begin/Length", 6, {"Unused", "Offset Into Sector", "Length"}},
    {0x8F, 3, "Right Kerbs Begin/Length", 6, {"Unused", "Offset Into Sector", "Length"}},
    {0x90, 2, "unk", 0, {"?Offset Into Sector", "unk"}},
    {0x91, 2, "unk", 0, {"unk", "unk"}},
    {0x92, 3, "Horizon Base Texture Mapping", 0, {"Offset Into Sector", "position of horizon section (typical values 0 to 14)", "jam texture id"}},
    {0x93, 2, "unk", 0, {"?Offset Into Sector", "unk"}},
    {0x94, 2, "unk", 0, {"?Offset Into Sector", "unk"}},
    {0x95, 2, "unk", 0, {"?Offset Into Sector", "unk"}},
    {0x96, 1, "Speed Limiter On", 11, {"Offset Into Sector "}},
    {0x97, 1, "Speed Limiter Off", 11, {"Offset Into Sector"}},
    {0x98, 2, "Left Fence Height Change", 9, {"?Offset Into Sector", "New Height"}},
    {0x99, 2, "Right Fence Height Change", 9, {"?Offset Into Secto", "New Height"}},
    {0x9A, 3, "Left Fence Height Change", 9, {"?Offset Into Sector", "?New Height", "?Transision Length"}},
    {0x9B, 1, "Pit Lane Begin Offset", 4, {"Offset Into Sector"}},
    {0x9C, 7, "unk", 0, {"unk", "unk", "unk", "unk", "unk", "unk", "unk"}},
    {0x9D, 7, "unk", 0, {"unk", "unk", "unk", "unk", "unk", "unk", "unk"}},
    {0x9E, 1, "Pit Lane End Length", 4, {"Length of visible rest of pit lane"}},
    {0x9F, 1, "Pit Lane Fences Begin", 4, {"?unused"}},
    {0xA0, 1, "Pit Lane Fences End", 4, {"?unused"}},
    {0xA1, 1, "Pit Lane Entry; Join Right Pit Lane Fence", 4, {"?unused"}},
    {0xA2, 1, "Pit Lane Entry; Join Left Pit Lane Fence", 4, {"?unused"}},
    {0xA3, 1, "Pit Lane Exit; Join Right Pit Lane Fence", 4, {"?unused"}},
    {0xA4, 1, "Pit Lane Exit; Join Left Pit Lane Fence", 4, {"?unused"}},
    {0xA5, 1, "unk", 0, {"unk"}},
    {0xA6, 3, "unk", 0, {"?Offset Into Sector", "unk", "unk"}},
    {0xA7, 3, "unk", 0, {"?Offset Into Sector", "unk", "unk"}},
    {0xA8, 1, "Trigger Of Flag Men Waving At End Of Race", 2, {"?Offset Into Sector"}},
    {0xA9, 2, "unk", 0, {"unk", "unk"}},
    {0xAA, 4, "unk", 0, {"unk", "unk", "unk", "unk"}},
    {0xAB, 3, "unk", 0, {"unk", "unk", "unk"}},
    {0xAC, 5, "unk", 0, {"?unused", "18 or 15", "unk", "unk", "unk"}},
    {0xAD, 3, "Track Banking", 23, {"?unused", "Transition Length", "Height of the banking"}},
    {0xAE, 2, "unk", 0, {"unk", "unk"}},
    {0xAF, 3, "Pair Of Swivel Arms", 22, {"Offset Into Sector", "Angle Of Left Arm", "Angle Of Right Arm"}},
    {0xB0, 2, "Turn Ribbons/Banks Off", 10, {"Offset Into Sector", "Location Code Type B"}},
    {0xB1, 2, "unk", 0, {}},
    {0xB2, 2, "Switch Borderlines On/Off", 0, {"unused", "switch (1: left line off; 2: right line off; 3: both). "}},
    {0xB3, 2, "unk", 0, {}},
    {0xB4, 3, "Track Width Change Left", 14, {"?Offset Into Sector", "Transition Length", "New Width"}},
    {0xB5, 3, "Track Width Change Right", 15, {"Unused", "Transition Length", "New Width"}},
    {0xB6, 2, "Pit Lane Start Angle", 0, {"unused", "pitlane start angle "}},
    {0xB7, 2, "Pit Lane Start Height", 0, {"?unused", "pitlane start height (gradient) "}},
    {0xB8, 4, "Scenery Structure", 10, {"unk", "unk", "unk", "unk", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}},
    {0xB9, 2, "Turn Ribbons/Banks On", 10, {"Offset Into Sector", "Location Code Type B"}},
    {0xBA, 3, "Bridge Scenery", 10, {"?Offset Into Sector", "Location Code Type B", "?Location Code Type B"}},
    {0xBB, 5, "Texture Mapping Light", 13, {"Offset Into Sector", "Location Code Type C", "Length", "Texture ID", "Repeats"}},
    {0xBC, 8, "Texture Mapping", 13, {"Offset Into Sector", "Location Code Type C", "Length", "Texture ID", "Repeats", "Vertical Resolution", "Vertical Shift", "Rotation"}},
    {0xBD, 3, "Light Source (Sun) Position", 12, {"unk", "Direction", "Angle of Sun Above Horizon"}},
    {0xBE, 3, "Extended View-Distance In Front", 8, {"Offset Into Sector", "Location Code Type E", "View-Distance"}},
    {0xBF, 3, "Extended View-Distance Behind", 8, {"Offset Into Sector", "Location Code Type E", "View-Distance"}},
    {0xC0, 2, "Single Swivel Arm Left", 22, {"Offset Into Sector", "Angle Of Arm"}},
    {0xC1, 2, "Single Swivel Arm Right", 22, {"Offset Into Sector", "Angle Of Arm"}},
    {0xC2, 3, "unk", 0, {"?Offset Into Sector", "unk", "unk"}},
    {0xC3, 3, "unk", 0, {"?Offset Into Sector", "unk", "unk"}},
    {0xC4, 4, "unk", 0, {"unk", "unk", "unk", "unk"}},
    {0xC5, 8, "Define Far-View Section", 8, {"Offset Into Sector", "begin far-view section", "end far-view section", "Location Code Type D", "unk", "unk", "unk", "Pperiferal Angle"}},
    {0xC6, 2, "Far-View Window", 8, {"Offset Into Sector", "Length of Far-View-Window"}},
    {0xC7, 3, "unk", 0, {"?Offset Into Sector", "?Location Code Type D", "?Location Code Type D"}},
    {0xC8, 8, "Default Texture Mapping", 13, {"?unused", "Location Code Type C", "Length Of Repeated Section", "Texture ID", "Repeats", "Vertical Resolution", "Vertical Shift", "Rotation"}},
    {0xC9, 9, "Set Colors In GP2-Palette", 10, {"?unused", "Palette index 1", "Palette index 2", "Hue angle 1", "Hue angle 2", "Saturation 1", "Saturation 2", "Brightness 1", "Brightness 2"}},
    {0xCA, 7, "Kerb definition", 5, {"?unused", "Kerb type (0=left A, 1=right A, 2=left B, 3=right B)", "Distance to Height1", "Distance to Height2", "unk (always 800?)", "Height1", "Height2"}},
    {0xCB, 5, "Kerb-Type B", 0, {"?unused", "Distance to Height1", "Distance to Height2", "Height1", "Height2"}},
    {0xCC, 3, "Adjust Horizon", 10, {"?unused", "Rotating scenery", "Horizon height"}},
    {0xCD, 4, "Adjust Shadow", 10, {"Offset Into Sector", "Location Code Type A", "Effect-Distance", "Light Up Or Darken Factor"}},
    {0xCE, 2, "unk", 0, {"unk", "unk"}},
    {0xCF, 2, "Show Pit Objects Through Pit Fence", 0, {"?Offset Into Sector", "?Effect-Distance"}},
    {0xD0, 3, "unk", 0, {"?Offset Into Sector", "?Location Code Type D", "?Location Code Type D"}},
    {0xD1, 1, "unk", 0, {"unk"}},
    {0xD2, 2, "unk", 0, {"unk", "unk"}},
    {0xD3, 2, "View Into Pit Lane Entrance", 8, {"Offset Into Sector", "View-Distance"}},
    {0xD4, 1, "View All Pit Lane From Entry", 8, {"Offset Into Sector"}},
    {0xD5, 2, "View Into Pit Lane Exit", 8, {"Offset Into Sector", "View-Distance"}},
    {0xD6, 1, "View All Pit Lane From Exit", 8, {"Offset Into Sector"}},
    {0xD7, 1, "Show Pit Scenery 1", 0, {"unk"}},
    {0xD8, 1, "Show Pit Scenery 2", 0, {"Effect-Distance"}},
    {0xD9, 2, "Turn Obj-Ribbons/Banks On", 10, {"Offset Into Sector", "Location Code Type B"}},
    {0xDA, 2, "Silly Scenery Command", 0, {"Offset Into Sector", "Location Code Type B"}},
    {0xDB, 1, "Switch Pits/Track Drawing Order", 0, {"unk"}},
    {0xDC, 2, "unk", 0, {"unk", "unk"}},
    {0xDD, 1, "Weirdo Enabler", 0, {"unk"}},
    {0xDE, 4, "Black Flag Area Left", 3, {"unk", "Start of black flag area DFS", "End of black flag area DFS", "Speed limit in black flag area"}},
    {0xDF, 4, "Black Flag Area Right", 3, {"unk", "Start of black flag area DFS", "End of black flag area DFS", "Speed limit in black flag area"}},
    {0xE0, 4, "Set ribbon things?", 5, {"offset", "some kind of position value", "unk (offset value?)", "unk (1, 5 or 7)"}},
    {0xE1, 2, "Fence extension off", 0, {"offset", "wall side to affect (21 = right, 22 = left)"}},
    {0xE2, 2, "Fence extension on", 0, {"offset", "wall side to affect (21 = right, 22 = left)"}},
    {0xE3, 1, "unk", 0, {"unk"}},
    {0xE4, 1, "unk", 0, {"unk"}},
    {0xE5, 3, "Set fence extension height left", 0, {"offset", "upper fence height", "always 0?"}},
    {0xE6, 3, "Set fence extension height right", 0, {"offset", "upper fence height", "always 0?"}},
    {0xE7, 1, "unk", 0, {"unk"}},
    {0xE8, 10, "Map jip onto track surface", 20, {"Offset Into Sector", "Unit Length / Number Of Repeats", "units between repeats", "Jip/Jam id", "Position of start of repeat", "vertical offset", "?always 0", "number of horizontal repeats", "distance from start of first jip to start of second jip", "?always 0"}},
    {0xE9, 10, "Texture Mapping", 20, {"Offset Into Sector", "Loc Code Type C", "Length per Texture (kind of repetition)", "Texture id", "Horizontal Repetition", "Vertical Resolution; (regular setting: 16; gives full texture)", "Vertical Shift (commonly 0)", "Rotation (common values to avoid distortions 0\xB0: 3; 90\xB0: 19; 180\xB0: 35; 270\xB0: 51; etc.)", "Length Of Mapping", "unk"}},
    {0xEA, 2, "Switch all detail ribbons on", 21, {"offset", "bitvalue"}},
    {0xEB, 2, "Switch all detail ribbons off", 21, {"offset", "bitvalue"}},
    {0xEC, 2, "Switch low detail ribbons on", 21, {"offset", "bitvalue"}},
    {0xED, 2, "Switch low detail ribbons off", 21, {"offset", "bitvalue"}},
    {0xEE, 21, "Ribbon structure", 10, {"always 0", "L1 dfc", "L1 z"}},
};

// Argument counts of GP2 track files for codes 0x80..0xE5.
const uint8_t kGp2Counts[] = {
    2, 2, 2, 1, 1, 3, 1, 1, 2, 2, 6, 6, 2, 2, 3, 3,
    2, 2, 2, 2, 2, 2, 1, 1, 2, 2, 3, 1, 1, 1, 1, 1,
    1, 1, 1, 1, 1, 1, 3, 3, 1, 2, 4, 3, 5, 3, 0, 3,
    2, 2, 2, 2, 3, 3, 2, 2, 14, 2, 3, 5, 8, 3, 3, 3,
    2, 2, 3, 3, 4, 8, 2, 3, 8, 9, 5, 5, 3, 4, 2, 2,
    3, 1, 2, 2, 1, 2, 1, 1, 1, 2, 2, 1, 2, 1, 4, 4,
    2, 1, 1, 1, 1, 1,
};

constexpr int kNamedArgumentSlots = 14;  // slots 1..14 default to " ", 15..21 to ""

}  // namespace

// Starts from 128 default descriptors and overlays each row at index code - 0x80, so 0xAD lands in
// entry 0x2D. A code with no row keeps only its code. Rows are applied in order, so a repeated
// code would end up with its last row.
CommandCatalogue CommandCatalogue::MakeTrackCatalogue(int farViewArguments) {
    CommandCatalogue catalogue;
    // Every entry gets its code first, so codes without a row still report which code they
    // describe.
    for (int i = 0; i < 128; ++i) catalogue.m_entries[i].code = uint8_t(0x80 + i);
    for (const CatalogueRow& row : kTrackRows) {
        CommandDescriptor& d = catalogue.m_entries[row.code - 0x80];
        d.argumentCount = row.count;
        d.name = row.name;
        d.icon = row.icon;
        // The blanks go in before the row's names, so a row with fewer names keeps " " after them;
        // 0xEE, with three names, shows " " in slots 4..14.
        for (int n = 0; n < kNamedArgumentSlots; ++n) d.argumentNames[n] = " ";
        int n = 0;
        // Names fill the slots in list order from argument 1. A row with an empty list, such as
        // 0x86, keeps all fourteen blanks.
        for (const char* argumentName : row.argumentNames) d.argumentNames[n++] = argumentName;
    }
    // Applied after the rows, so it replaces the count that kTrackRows lists for this code;
    // farViewArguments is narrowed to uint8_t.
    catalogue.m_entries[kCmdFarViewSection - 0x80].argumentCount = uint8_t(farViewArguments);
    return catalogue;
}

// Fills in counts only: names, icons and argument names stay default-constructed. Codes above 0xE5
// keep the default-constructed count, because the table stops at 0xE5.
CommandCatalogue CommandCatalogue::MakeGp2Catalogue(int farViewArguments) {
    CommandCatalogue catalogue;
    for (int i = 0; i < 128; ++i) catalogue.m_entries[i].code = uint8_t(0x80 + i);
    // Entry i gets table value i, so the index is code - 0x80, and the 102 values cover
    // 0x80..0xE5.
    for (size_t i = 0; i < sizeof kGp2Counts; ++i) catalogue.m_entries[i].argumentCount = kGp2Counts[i];
    // Overrides the table's value for the far-view section command, as the track catalogue does.
    catalogue.m_entries[kCmdFarViewSection - 0x80].argumentCount = uint8_t(farViewArguments);
    return catalogue;
}

// Both catalogues are function-local statics built on the first call, so every caller gets a
// reference that stays valid until the program ends. Flags whose far-view count is anything but
// the long one get the short catalogue.
const CommandCatalogue& TrackCommandCatalogue(uint16_t flags) {
    static const CommandCatalogue kShort = CommandCatalogue::MakeTrackCatalogue(kFarViewArgsShort);
    static const CommandCatalogue kLong = CommandCatalogue::MakeTrackCatalogue(kFarViewArgsLong);
    return FarViewArgumentCount(flags) == kFarViewArgsLong ? kLong : kShort;
}

// Works like TrackCommandCatalogue, but takes the count from Gp2FarViewArgumentCount on GP2 flags.
const CommandCatalogue& Gp2CommandCatalogue(uint16_t gp2Flags) {
    static const CommandCatalogue kShort = CommandCatalogue::MakeGp2Catalogue(kFarViewArgsShort);
    static const CommandCatalogue kLong = CommandCatalogue::MakeGp2Catalogue(kFarViewArgsLong);
    return Gp2FarViewArgumentCount(gp2Flags) == kFarViewArgsLong ? kLong : kShort;
}

// The mask keeps the low seven bits, so 0xAD gives entry 0x2D; codes 0x00..0x7F share the entries
// of code + 0x80.
const CommandDescriptor& CommandCatalogue::Descriptor(uint8_t code) const {
    return m_entries[code & 0x7F];
}

// n counts from 1. Outside 1..kMaxCommandArgs the shared empty kNone is returned; it is static so
// the returned reference stays valid after the call.
const std::string& CommandCatalogue::ArgumentName(uint8_t code, int n) const {
    static const std::string kNone;
    if (n < 1 || n > kMaxCommandArgs) return kNone;
    return Descriptor(code).argumentNames[n - 1];
}

// The stored count is forced into 1..kMaxCommandArgs: a count of 0 still reads one word, and a
// count above the maximum reads only the maximum.
int CommandCatalogue::ArgumentsInFile(uint8_t code) const {
    return std::clamp(ArgumentCount(code), 1, kMaxCommandArgs);
}

}  // namespace quill
