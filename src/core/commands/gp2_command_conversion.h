// GP2 track commands in their GP3 form: kerbs gain the GP3 arguments, the
// ribbon switches and 0xB8 ribbon structures move to their GP3 codes, and
// the codes GP3 does not have are marked for removal.
#pragma once

#include <cstdint>

#include "core/document/records.h"

namespace quill {

// The code a converted command carries when GP3 has no such command; the
// import deletes every command so marked (0xFF ends a list in the file, so no
// read command carries it).
inline constexpr uint8_t kRemovedCommandMark = 0xFF;

// The GP2 codes without a GP3 counterpart.
inline constexpr uint8_t kGp2RemovedCodes[19] = {0x8A, 0x8B, 0x8C, 0x8D, 0x93, 0x9D, 0xA5, 0xAA, 0xB1, 0xB2,
                                                 0xB3, 0xB6, 0xB7, 0xCE, 0xDA, 0xDD, 0xE3, 0xE4, 0xE7};

// Whether the import removes commands of this GP2 code.
constexpr bool IsGp2RemovedCode(uint8_t code) {
    for (uint8_t removed : kGp2RemovedCodes)
        if (removed == code) return true;
    return false;
}

// The ribbon switch value: bit 0x10 becomes 0x100, bit 0x20 becomes 0x200,
// the low nibble is kept and repeated in the next nibble; other bits go.
uint16_t RemapGp2RibbonSwitch(uint16_t value);

enum class Gp2Conversion {
    Kept,          // the code and its arguments mean the same in GP3
    Converted,     // rewritten to its GP3 form
    Removed,       // GP3 has no such command: marked with kRemovedCommandMark
    BadRibbonSlot  // 0xB8 naming a slot above 4: marked for removal, nothing moved
};

// Rewrites one command read with the GP2 argument counts into its GP3 form.
Gp2Conversion ConvertGp2Command(TrackCommand& command);

}  // namespace quill
