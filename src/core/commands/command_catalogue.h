// The catalogue of track command codes 0x80..0xFF: argument counts, names,
// argument descriptions and icon indices. The file does not store how many
// argument words a command has, so reading and writing depend on this table.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/document/records.h"

namespace quill {

struct CommandDescriptor {
    uint8_t code = 0;
    uint8_t argumentCount = 0;  // includes the first (byte-sized) argument
    std::string name;           // Windows-1252 bytes
    std::array<std::string, kMaxCommandArgs> argumentNames;  // argument 1 first
    int icon = 0;               // index into the 25-icon command strip
};

inline constexpr uint8_t kCmdFarViewSection = 0xC5;

// One table of 128 descriptors, indexed by code - 0x80. The tables are built
// once and never change: the one that applies follows from a track's header
// flags (TrackCommandCatalogue, Gp2CommandCatalogue).
class CommandCatalogue {
public:
    // Any code; values below 0x80 are clamped into the table's range by the
    // caller's contract (they are never commands). Never reads outside the table.
    const CommandDescriptor& Descriptor(uint8_t code) const;
    int ArgumentCount(uint8_t code) const { return Descriptor(code).argumentCount; }
    // The values a command of this code carries in a file: its arguments, at
    // least the byte that shares the word of the code (0xEF..0xFE, which the
    // table does not describe, carry only that byte), at most 21.
    int ArgumentsInFile(uint8_t code) const;
    const std::string& Name(uint8_t code) const { return Descriptor(code).name; }
    // n counts from 1 to 21.
    const std::string& ArgumentName(uint8_t code, int n) const;
    int Icon(uint8_t code) const { return Descriptor(code).icon; }

private:
    friend const CommandCatalogue& TrackCommandCatalogue(uint16_t flags);
    friend const CommandCatalogue& Gp2CommandCatalogue(uint16_t gp2Flags);
    static CommandCatalogue MakeTrackCatalogue(int farViewArguments);
    static CommandCatalogue MakeGp2Catalogue(int farViewArguments);

    std::array<CommandDescriptor, 128> m_entries;
};

// The game's (GP3) track command catalogue for a track with these header
// flags: they decide the argument count of 0xC5 (FarViewArgumentCount).
const CommandCatalogue& TrackCommandCatalogue(uint16_t flags);
// The GP2 table used by the GP2 import, codes and counts only (0x80..0xE5),
// for a GP2 track with these header flags (Gp2FarViewArgumentCount).
const CommandCatalogue& Gp2CommandCatalogue(uint16_t gp2Flags);

}  // namespace quill
