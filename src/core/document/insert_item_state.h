// What the "Insert Item" dialog asks before the navigator inserts records (or
// commands): how many, 1 to 127, and whether they go before or after the
// marked row. Shared by the navigator's "Insert Item" and "Insert Command".
#pragma once

#include <cstdint>

namespace quill {

// What the dialog hands back: the count and the side on OK; count 0 (and
// side 0) when the user cancelled.
struct InsertItemChoice {
    unsigned count = 0;
    int side = 0;  // 0 before, 1 after
};

class InsertItemState {
public:
    static constexpr int64_t kMinCount = 1;
    static constexpr int64_t kMaxCount = 127;
    static constexpr int kBefore = 0;
    static constexpr int kAfter = 1;

    // The dialog opens on one record, before the marked row.
    unsigned Count() const { return m_count; }
    // A typed count: taken when it is kMinCount to kMaxCount; any other is
    // refused (false) and the count stays as it was.
    bool SetCount(int64_t count);
    // One click on the spin: +1 up, -1 down; the result stops at 1 and at 127.
    void Step(int delta);

    int Side() const { return m_side; }
    // Any side other than kBefore means after.
    void SetSide(int side) { m_side = side == kBefore ? kBefore : kAfter; }

    // What OK hands back.
    InsertItemChoice Choice() const { return {m_count, m_side}; }

private:
    unsigned m_count = 1;
    int m_side = kBefore;
};

}  // namespace quill
