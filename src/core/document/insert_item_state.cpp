/*
 * Keeps the insert count within kMinCount..kMaxCount, both for typed counts and for spin steps.
 */
#include "core/document/insert_item_state.h"

#include "core/document/spin_math.h"

namespace quill {

bool InsertItemState::SetCount(int64_t count) {
    if (count < kMinCount || count > kMaxCount) return false;
    m_count = static_cast<unsigned>(count);
    return true;
}

void InsertItemState::Step(int delta) {
    m_count = static_cast<unsigned>(SpinClamp(m_count, delta, kMinCount, kMaxCount));
}

}  // namespace quill
