// The moves behind every insertion and deletion in the document's fixed
// arrays, shared by the sector, bump and command operations.
#pragma once

#include <span>
#include <string>

#include "core/document/outcome.h"

namespace quill::editing {

// Where an insertion goes: marked + after, or 0 when nothing is marked. A
// place beyond the end appends, so no record lands past the new count.
inline int InsertionIndex(int marked, int after, int count) {
    if (marked < 0) return 0;
    int k = marked + (after ? 1 : 0);
    return k > count ? count : k;
}

// How the refusal names the records and their array:
// "Cannot insert 12 sectors: the track holds at most 500."
struct RecordNames {
    const char* singular;
    const char* plural;
    const char* holder;
};

inline std::string CapacityMessage(int n, const RecordNames& names, int capacity) {
    return "Cannot insert " + std::to_string(n) + " " + (n == 1 ? names.singular : names.plural) + ": " +
           names.holder + " holds at most " + std::to_string(capacity) + ".";
}

// Opens n slots at the insertion place by moving the records behind it up,
// last one first, raises the count and hands every new slot to init, which
// sets the fields a new record gets (the other bytes stay as the slot held
// them). Returns the first new index, or -1 with the refusal in outcome when
// the array would pass its capacity (nothing is changed then).
template <typename T, typename Count, typename Init>
int InsertRecords(T* records, Count& count, int capacity, int marked, int n, int after,
                  const RecordNames& names, Outcome& outcome, Init init) {
    if (n <= 0) return InsertionIndex(marked, after, int(count));
    if (int(count) + n > capacity) {
        outcome.Fail(CapacityMessage(n, names, capacity));
        return -1;
    }
    int k = InsertionIndex(marked, after, int(count));
    for (int i = int(count) - 1; i >= k; --i) records[i + n] = records[i];
    for (int i = k; i < k + n; ++i) init(records[i]);
    count = Count(int(count) + n);
    return k;
}

// A count as far as it can be trusted: never past the array's capacity.
template <typename Count>
int Valid(Count count, int capacity) {
    return int(count) < capacity ? int(count) : capacity;
}

// Whether index names one of the count records of an array of capacity.
template <typename Count>
bool Holds(Count count, int capacity, int index) {
    return index >= 0 && index < Valid(count, capacity);
}

// Removes the records named by indices, one at a time, each index against
// the array as the removals before it left it; indices outside it are skipped.
template <typename T, typename Count>
void RemoveRecords(T* records, Count& count, int capacity, std::span<const int> indices) {
    int n = Valid(count, capacity);
    for (int index : indices) {
        if (index < 0 || index >= n) continue;
        for (int i = index; i < n - 1; ++i) records[i] = records[i + 1];
        --n;
    }
    count = Count(n);
}

}  // namespace quill::editing
