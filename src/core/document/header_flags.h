// What the header flags of a track decide about the rest of the file. Two
// bits change how much a reader takes: 0x0040 gives every camera 19 words
// instead of 16, 0x0200 gives command 0xC5 eight arguments instead of seven.
// GP2 files have their own rule for 0xC5.
#pragma once

#include <cstdint>

#include "core/document/records.h"

namespace quill {

inline constexpr int kCameraWordsShort = 16;
inline constexpr int kFarViewArgsShort = 7;
inline constexpr int kFarViewArgsLong = 8;

// The argument count of command 0xC5 "Define Far-View Section" in a track
// with these header flags.
constexpr int FarViewArgumentCount(uint16_t flags) {
    return (flags & kFlagFarView8Args) ? kFarViewArgsLong : kFarViewArgsShort;
}

// The words of every camera in a track with these header flags.
constexpr uint16_t CameraWordCount(uint16_t flags) {
    return (flags & kFlagCameras19Words) ? uint16_t(kCameraWords) : uint16_t(kCameraWordsShort);
}

// A GP2 track gives 0xC5 eight arguments only when all four of these bits are set.
inline constexpr uint16_t kGp2FlagsFarView8Args = 0x0F00;

constexpr int Gp2FarViewArgumentCount(uint16_t gp2Flags) {
    return (gp2Flags & kGp2FlagsFarView8Args) == kGp2FlagsFarView8Args ? kFarViewArgsLong : kFarViewArgsShort;
}

}  // namespace quill
