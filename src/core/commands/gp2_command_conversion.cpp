/*
 * Rewrites one GP2 track command in place into its GP3 form and reports the outcome. The switch
 * handles the kerbs, the 0xB8 ribbon structure and the 0xBB/0xBC ribbon types. The kRibbonSwitches
 * table then covers the three switch codes. Codes GP3 lacks get kRemovedCommandMark, and every
 * other code is reported Kept with its words untouched.
 */
#include "core/commands/gp2_command_conversion.h"

#include <algorithm>
#include <iterator>

namespace quill {

namespace {

constexpr uint8_t kGp2KerbA = 0xCA;
constexpr uint8_t kGp2KerbB = 0xCB;
// Equal to kGp2KerbA, so a converted 0xCA keeps its code and only 0xCB changes code.
constexpr uint8_t kGp3Kerb = 0xCA;
constexpr uint16_t kKerbDefaultLength = 800;
constexpr uint8_t kGp2RibbonStructure = 0xB8;
constexpr uint8_t kGp3RibbonStructure = 0xEE;
constexpr int kRibbonSlots = 5;   // a GP3 ribbon structure has five slots of two words...
constexpr int kRibbonWords = 12;  // ...and a GP2 one moves twelve words into place
constexpr uint8_t kGp3RibbonType = 0xE9;

struct SwitchCode {
    uint8_t gp2;
    uint8_t gp3;
};
constexpr SwitchCode kRibbonSwitches[] = {{0xB9, 0xEA}, {0xD9, 0xEC}, {0xB0, 0xEB}};

}  // namespace

uint16_t RemapGp2RibbonSwitch(uint16_t value) {
    uint16_t nibble = value & 0x0F;
    // Worked example: 0x35 has nibble 5 and both 0x10 and 0x20 set, so the result is 0x100 + 0x200
    // + 5 + 80 = 0x355.
    return uint16_t(((value & 0x10) ? 0x100 : 0) + ((value & 0x20) ? 0x200 : 0) + nibble + 16 * nibble);
}

Gp2Conversion ConvertGp2Command(TrackCommand& command) {
    uint16_t* a = command.args;
    switch (command.code) {
        case kGp2KerbA:
        case kGp2KerbB: {
            // GP3 kerbs carry a kind (0 or 2) and a length before the GP2 values.
            const uint16_t old1 = a[1], old2 = a[2], old3 = a[3], old4 = a[4];
            // The old words were saved first because each write lands on a position still to be
            // read. args[0] is never touched.
            a[1] = command.code == kGp2KerbB ? 2 : 0;
            a[2] = old1;
            a[3] = old2;
            a[4] = kKerbDefaultLength;
            a[5] = old3;
            a[6] = old4;
            command.code = kGp3Kerb;
            return Gp2Conversion::Converted;
        }
        case kGp2RibbonStructure: {
            // A slot of 4 puts the twelve words at args[9] to args[20].
            const int slot = a[1];
            if (slot >= kRibbonSlots) {  // its words would land past args[20]
                command.code = kRemovedCommandMark;
                return Gp2Conversion::BadRibbonSlot;
            }
            uint16_t moved[kRibbonWords];
            // The words are saved before the fill because the fill clears their source, args[2] to
            // args[13].
            std::copy(a + 2, a + 2 + kRibbonWords, moved);
            std::fill(a + 1, a + kMaxCommandArgs, uint16_t(0));
            // Slot 0 moves the words one place down, to args[1]..args[12]. Slot 2 puts them at
            // args[5]..args[16].
            std::copy(std::begin(moved), std::end(moved), a + 1 + 2 * slot);
            command.code = kGp3RibbonStructure;
            return Gp2Conversion::Converted;
        }
        // Both become 0xE9 with their arguments unchanged.
        case 0xBB:
        case 0xBC:
            command.code = kGp3RibbonType;
            return Gp2Conversion::Converted;
        default:
            break;
    }
    for (const SwitchCode& s : kRibbonSwitches) {
        if (command.code != s.gp2) continue;
        command.code = s.gp3;
        // Only args[1] is remapped; the other words stay.
        a[1] = RemapGp2RibbonSwitch(a[1]);
        return Gp2Conversion::Converted;
    }
    if (IsGp2RemovedCode(command.code)) {
        command.code = kRemovedCommandMark;
        return Gp2Conversion::Removed;
    }
    return Gp2Conversion::Kept;
}

}  // namespace quill
