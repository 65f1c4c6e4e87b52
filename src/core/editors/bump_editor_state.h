// What the "Bumps Editor" dialog edits: the position and the value of one
// bump, each a 16-bit word. The value is read from the file unsigned but its
// spin wraps it signed, so it takes either reading of the word; a typed value
// outside a field's range is refused, never cut to 16 bits.
//
// A stored position of 65535 would end the bump list when the file is read
// back, losing this bump and every one after it, so no path here produces
// it: typed text that would store it is refused, and the position spin never
// reaches it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/document/edit_path.h"
#include "core/document/outcome.h"

namespace quill {

class CQuillandrixDoc;
struct TrackData;

// The position word that ends the bump list in the file.
inline constexpr int kBumpListEnd = 0xFFFF;

class BumpEditorState {
public:
    // What the fields take: positions up to the last one the file can hold,
    // values that are 16 bits read signed or unsigned.
    static constexpr int64_t kLastPosition = kBumpListEnd - 1;
    static constexpr int64_t kMinValue = -32768, kMaxValue = 65535;

    // Nothing when the index names no bump (any more).
    static std::optional<BumpEditorState> Open(const CQuillandrixDoc& doc, int bump);

    int Bump() const { return m_bump; }
    // "Max Position": the track's length in track units as last laid out.
    int MaxPosition() const { return m_maxPosition; }
    int64_t Position() const { return m_position; }
    int64_t Value() const { return m_value; }

    // A typed position in 0..kLastPosition, also past the track's end; any
    // other is not taken and the message says why.
    std::optional<std::string> SetPosition(int64_t position);
    // A typed value in kMinValue..kMaxValue; another is refused (false).
    bool SetValue(int64_t value);

    // One click of the position spin: below 0 wraps to the last unit, past
    // the last unit to 0. Without laid-out units there is nothing to wrap
    // around: the position then steps within 0..65534 and stops at the ends.
    void SpinPosition(int steps);
    // One click of the value spin: past 32767 or below -32768 the value wraps
    // to the other end, so a value read above 32767 becomes -32768.
    void SpinValue(int steps);

    // Stores the low 16 bits of both into the bump. Fails, changing nothing,
    // when the bump no longer exists or the position would end the list.
    Outcome ApplyTo(TrackData& track) const;
    std::string StepName() const { return "Bump " + std::to_string(m_bump); }
    // One store as one step.
    PendingEdit MakeEdit() const;

private:
    BumpEditorState() = default;

    int m_bump = 0;
    int m_maxPosition = 0;
    int64_t m_position = 0;
    int64_t m_value = 0;
};

// The message of a refused position.
extern const char* const kBumpListEndMessage;

}  // namespace quill
