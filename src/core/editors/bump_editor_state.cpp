#include "core/editors/bump_editor_state.h"

#include <algorithm>

#include "core/document/quillandrix_doc.h"

namespace quill {

const char* const kBumpListEndMessage =
    "This position would be stored as 65535, which ends the list of bumps in the track file.\n"
    "Please enter another position.";

namespace {

uint16_t Low16(long long value) {
    return static_cast<uint16_t>(static_cast<unsigned long long>(value));
}

}  // namespace

std::optional<BumpEditorState> BumpEditorState::Open(const CQuillandrixDoc& doc, int bump) {
    if (bump < 0 || bump >= std::min<int>(doc.m_bumpCount, kMaxBumps)) return std::nullopt;
    BumpEditorState state;
    state.m_bump = bump;
    state.m_maxPosition = doc.m_layoutUnitCount;
    state.m_position = doc.m_bumps[bump].position;
    state.m_value = doc.m_bumps[bump].value;
    return state;
}

std::optional<std::string> BumpEditorState::SetPosition(long long position) {
    if (Low16(position) == kBumpListEnd) return std::string(kBumpListEndMessage);
    m_position = position;
    return std::nullopt;
}

void BumpEditorState::SpinPosition(int steps) {
    const long long sum = m_position + steps;
    // Positions of the last unit past 65534 could not be stored; a longer
    // track than that wraps at 65534.
    const long long units = std::min<long long>(m_maxPosition, kBumpListEnd);
    if (units <= 0) {
        m_position = std::clamp<long long>(sum, 0, kBumpListEnd - 1);
        return;
    }
    if (sum < 0)
        m_position = units - 1;
    else if (sum >= units)
        m_position = 0;
    else
        m_position = sum;
}

void BumpEditorState::SpinValue(int steps) {
    const long long sum = m_value + steps;
    if (sum < -32768)
        m_value = 32767;
    else if (sum > 32767)
        m_value = -32768;
    else
        m_value = sum;
}

Outcome BumpEditorState::ApplyTo(CQuillandrixDoc& doc) const {
    Outcome outcome;
    if (m_bump >= std::min<int>(doc.m_bumpCount, kMaxBumps))
        return outcome.Fail("The bump no longer exists.");
    if (Low16(m_position) == kBumpListEnd) return outcome.Fail(kBumpListEndMessage);
    doc.m_bumps[m_bump].position = Low16(m_position);
    doc.m_bumps[m_bump].value = Low16(m_value);
    return outcome;
}

}  // namespace quill
