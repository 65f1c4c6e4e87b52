// What the "Camera Editor" dialog edits: the words of one TV camera as named
// fields, with the two position words split into a 14-bit position and two
// flag bits. The dialog only shows this state; storing goes through the edit
// path as one step (MakeEdit).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/document/edit_path.h"
#include "core/document/outcome.h"
#include "core/document/records.h"

namespace quill {

class CQuillandrixDoc;
struct TrackData;

class CameraEditorState {
public:
    // Words whose low 14 bits are a distance along the track ("Camera
    // Position (DFS)" and "Next Camera"); bits 14 and 15 are flags.
    static constexpr int kPositionWord = 0;
    static constexpr int kNextCameraWord = 5;
    static constexpr int kPositionMask = 0x3FFF;
    static constexpr int kPositionLimit = kPositionMask + 1;
    static constexpr uint16_t kListEnd = 0xFFFF;  // word 0 of this value ends the camera list

    // The four flag boxes: word 0 bit 14, word 0 bit 15, word 5 bit 14, word 5 bit 15.
    static constexpr int kFlagCount = 4;

    // Loads camera `index`; nothing when it does not exist.
    static std::optional<CameraEditorState> Open(const CQuillandrixDoc& doc, int index);

    int Index() const { return m_index; }
    // The value shown for word `word`: a 14-bit position for words 0 and 5,
    // the word read as signed 16 bits for the others.
    int Field(int word) const { return m_fields[word]; }
    bool Flag(int box) const { return m_flags[box]; }
    // Words 16 to 18 have rows only when the file carries 19 words per camera.
    bool HasExtraWords() const { return m_wordCount == kCameraWords; }
    // "Max Distance": the last position inside the wrap range.
    int MaxDistance() const { return WrapLimit() - 1; }

    // The values a typed field may take: 0 to 16383 for the positions (a
    // larger one would spill into the flag bits), signed 16 bits otherwise.
    static int FieldMin(int word);
    static int FieldMax(int word);
    // Sets a typed value; a value outside FieldMin..FieldMax is refused
    // (false) and changes nothing.
    bool SetField(int word, int value);
    // One spin step of `delta`. Positions wrap inside the track: below 0 to
    // the last unit, at the track's length or beyond to 0. Other fields wrap
    // in 16 bits.
    void Spin(int word, int delta);
    void ToggleFlag(int box) { m_flags[box] = !m_flags[box]; }

    // The words the camera would get from what is shown.
    void ComposeWords(uint16_t (&words)[kCameraWords]) const;
    // The store as one step of the edit path: "Camera <n>", focused on its
    // navigator row. It is refused, leaving the document unchanged, when the
    // camera no longer exists or when word 0 would become the list's end mark.
    PendingEdit MakeEdit() const;
    std::string StepName() const;
    Outcome Apply(TrackData& track) const;

    // After a store: the previous or next camera (wrapping), loaded afresh.
    void Move(const CQuillandrixDoc& doc, int delta);

private:
    CameraEditorState() = default;
    void Load(const CQuillandrixDoc& doc, int index);
    int WrapLimit() const;

    int m_index = 0;
    int m_fields[kCameraWords] = {};
    bool m_flags[kFlagCount] = {};
    int m_wordCount = 16;
    int m_unitCount = 0;  // the track's length in units, as last laid out
};

}  // namespace quill
