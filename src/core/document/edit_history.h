// The hidden edit history carried at the end of a track file, and the
// "Created" signature. Every save records the circuit's name, its author and
// this editor's tag; an author change between saves also records the
// previous author. The block is stored scrambled (history_cipher.h).
#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <string>

#include "core/version.h"

namespace quill {

class ByteWriter;
class CQuillandrixDoc;

// 3010 for version 3.10.
inline constexpr unsigned kEditorVersion = kVersionMajor * 1000 + kVersionMinor;

std::string EditorTag();        // "QD3010"
std::string EditorSignature();  // "Zentrovale GP3 Quillandrix for Windows ver 3.010"

// Brings m_history, m_lastAuthor and the "Created" value up to date for a
// save; normalises the information table first. The history never holds
// more than kMaxHistoryStrings strings and never fewer than one.
void UpdateEditHistory(CQuillandrixDoc& doc);

using HistoryKey = std::array<uint8_t, 4>;

// Four key bytes whose rotation (HistoryRotation) is not zero.
HistoryKey DrawHistoryKey(std::mt19937& generator);
// The same from a generator seeded with the clock and std::random_device.
HistoryKey DrawHistoryKey();

// Appends the block: the key bytes, then, scrambled, '#', every string
// followed by '|', and '#'. '|' and '#' inside a string would end it early
// on reading, so they are left out.
void WriteHistoryBlock(ByteWriter& out, const HistoryKey& key, const std::string* strings, int count);

}  // namespace quill
