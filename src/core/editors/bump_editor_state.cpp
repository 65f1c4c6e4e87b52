/*
 * Holds one bump's position and value copied out of the document and checks typed and spun changes
 * in memory only. Open copies the bump; SetPosition, SetValue and the spins change the copy.
 * MakeEdit wraps a snapshot of the state in a PendingEdit whose ApplyTo writes both words back as
 * one step.
 */
#include "core/editors/bump_editor_state.h"

#include <algorithm>

#include "core/document/quillandrix_doc.h"
#include "core/document/selection_kind.h"
#include "core/document/spin_math.h"
#include "core/document/value_text.h"

namespace quill {

const char* const kBumpListEndMessage =
    "This position would be stored as 65535, which ends the list of bumps in the track file.\n"
    "Please enter another position.";

namespace {

// Two's-complement truncation: -1 becomes 65535 and 65536 becomes 0.
uint16_t Low16(int64_t value) {
    return static_cast<uint16_t>(static_cast<uint64_t>(value));
}

}  // namespace

std::optional<BumpEditorState> BumpEditorState::Open(const CQuillandrixDoc& doc, int bump) {
    // A count larger than the array is cut to kMaxBumps.
    if (bump < 0 || bump >= std::min<int>(doc.m_bumpCount, kMaxBumps)) return std::nullopt;
    BumpEditorState state;
    state.m_bump = bump;
    state.m_maxPosition = doc.m_layoutUnitCount;
    state.m_position = doc.m_bumps[bump].position;
    state.m_value = doc.m_bumps[bump].value;
    return state;
}

std::optional<std::string> BumpEditorState::SetPosition(int64_t position) {
    // This is tested before the range check, so 65535 gets its own message rather than the generic
    // range one.
    if (position == kBumpListEnd) return std::string(kBumpListEndMessage);
    if (position < 0 || position > kLastPosition) return EnterIntegerBetweenMessage(0, kLastPosition);
    m_position = position;
    return std::nullopt;
}

bool BumpEditorState::SetValue(int64_t value) {
    if (value < kMinValue || value > kMaxValue) return false;
    m_value = value;
    return true;
}

void BumpEditorState::SpinPosition(int steps) {
    // A track longer than 65535 units (not laid out today) would wrap at
    // 65534, the last position that can be stored.
    const int64_t last = std::min<int64_t>(m_maxPosition, kBumpListEnd) - 1;
    m_position = last < 0 ? SpinClamp(m_position, steps, 0, kBumpListEnd - 1)
                          : SpinWrapRange(m_position, steps, 0, last);
}

void BumpEditorState::SpinValue(int steps) {
    m_value = SpinWrapRange(m_value, steps, -32768, 32767);
}

PendingEdit BumpEditorState::MakeEdit() const {
    // The lambda captures a copy of the state, so later changes in the dialog do not alter the
    // queued step.
    return {StepName(), {kCategoryBumps, m_bump, -1}, [values = *this](TrackData& doc) {
                return values.ApplyTo(doc);
            }};
}

Outcome BumpEditorState::ApplyTo(TrackData& doc) const {
    Outcome outcome;
    if (m_bump >= std::min<int>(doc.m_bumpCount, kMaxBumps))
        return outcome.Fail("The bump no longer exists.");
    // This is checked again on the exact 16 bits that would be stored, before anything is written,
    // so a refusal changes nothing.
    if (Low16(m_position) == kBumpListEnd) return outcome.Fail(kBumpListEndMessage);
    doc.m_bumps[m_bump].position = Low16(m_position);
    // A negative value is stored by its bit pattern; for example -1 becomes 65535.
    doc.m_bumps[m_bump].value = Low16(m_value);
    return outcome;
}

}  // namespace quill
