// Whether an argument word of a command holds a signed value: the editors of
// banking, kerb and ribbon commands read some of their words as signed 16
// bits, and everything that shows those words shows them the same way.
#pragma once

#include <cstdint>

namespace quill {

// n counts from 1 (argument 1) to the command's argument count.
bool ArgumentIsSigned(uint8_t code, int n);

// The word as its argument reads it: -1500 rather than 64036 for a signed one.
int ArgumentValue(uint8_t code, int n, uint16_t word);

}  // namespace quill
