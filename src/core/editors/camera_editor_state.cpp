/*
 * Presents one camera's words as editable fields and writes them back as one edit step. Load
 * splits words 0 and 5 into a 14-bit position plus two flag bits and reads every other word as
 * signed 16 bits. SetField, Spin and ToggleFlag change only this copy. ComposeWords rebuilds the
 * words, which Apply copies into the document after checking that the camera exists and the
 * list-end mark is not produced. Move reloads a neighbouring camera.
 */
#include "core/editors/camera_editor_state.h"

#include <algorithm>

#include "core/document/format_text.h"
#include "core/document/quillandrix_doc.h"
#include "core/document/selection_kind.h"
#include "core/document/spin_math.h"

namespace quill {

namespace {

bool IsPosition(int word) {
    return word == CameraEditorState::kPositionWord || word == CameraEditorState::kNextCameraWord;
}

constexpr char kListEndMessage[] =
    "The camera's first word would become 0xFFFF, which ends the camera list in the file. "
    "Lower the position or clear one of its boxes.";

}  // namespace

std::optional<CameraEditorState> CameraEditorState::Open(const CQuillandrixDoc& doc, int index) {
    if (index < 0 || index >= doc.m_cameraCount || index >= kMaxCameras) return std::nullopt;
    CameraEditorState state;
    state.Load(doc, index);
    return state;
}

void CameraEditorState::Load(const CQuillandrixDoc& doc, int index) {
    const Camera& camera = doc.m_cameras[index];
    m_index = index;
    // Every word is first read as signed 16 bits (0xFFFF shows as -1). The two position words are
    // then overwritten with their low 14 bits, and their top bits go to the flags.
    for (int word = 0; word < kCameraWords; ++word) m_fields[word] = static_cast<int16_t>(camera.words[word]);
    m_fields[kPositionWord] = camera.words[kPositionWord] & kPositionMask;
    m_fields[kNextCameraWord] = camera.words[kNextCameraWord] & kPositionMask;
    // Flags 0 and 1 are bits 14 and 15 of word 0; flags 2 and 3 are the same bits of word 5.
    m_flags[0] = (camera.words[kPositionWord] & 0x4000) != 0;
    m_flags[1] = (camera.words[kPositionWord] & 0x8000) != 0;
    m_flags[2] = (camera.words[kNextCameraWord] & 0x4000) != 0;
    m_flags[3] = (camera.words[kNextCameraWord] & 0x8000) != 0;
    m_wordCount = doc.m_cameraWordCount;
    m_unitCount = doc.m_layoutUnitCount;
}

int CameraEditorState::WrapLimit() const {
    // With nothing laid out there is no track length to wrap at: the
    // position then wraps within its 14 bits instead of reaching -1.
    if (m_unitCount <= 0) return kPositionLimit;
    // Example: 500 laid-out units lets positions spin in 0..499; 20000 units is cut to 16384, the
    // 14-bit limit.
    return std::min(m_unitCount, kPositionLimit);
}

int CameraEditorState::FieldMin(int word) {
    return IsPosition(word) ? 0 : -32768;
}

int CameraEditorState::FieldMax(int word) {
    return IsPosition(word) ? kPositionMask : 32767;
}

bool CameraEditorState::SetField(int word, int value) {
    // A word index out of range is refused in the same way as a value out of range.
    if (word < 0 || word >= kCameraWords || value < FieldMin(word) || value > FieldMax(word)) return false;
    m_fields[word] = value;
    return true;
}

void CameraEditorState::Spin(int word, int delta) {
    if (word < 0 || word >= kCameraWords) return;
    // Positions wrap in 0..WrapLimit()-1, while the other words wrap as signed 16 bits.
    if (IsPosition(word))
        m_fields[word] = static_cast<int>(SpinWrapRange(m_fields[word], delta, 0, WrapLimit() - 1));
    else
        m_fields[word] = static_cast<int>(SpinWrapBits(m_fields[word], delta, 16, true));
}

void CameraEditorState::ComposeWords(uint16_t (&words)[kCameraWords]) const {
    for (int word = 0; word < kCameraWords; ++word)
        words[word] = static_cast<uint16_t>(m_fields[word] & 0xFFFF);
    // SetField and Spin keep the positions in 14 bits; mask anyway so that a
    // position can never reach the flag bits.
    words[kPositionWord] = static_cast<uint16_t>((m_fields[kPositionWord] & kPositionMask) |
                                                 (m_flags[0] ? 0x4000 : 0) | (m_flags[1] ? 0x8000 : 0));
    // Bits 14 and 15 come only from the flags, never from the position value.
    words[kNextCameraWord] = static_cast<uint16_t>((m_fields[kNextCameraWord] & kPositionMask) |
                                                   (m_flags[2] ? 0x4000 : 0) | (m_flags[3] ? 0x8000 : 0));
}

PendingEdit CameraEditorState::MakeEdit() const {
    return {StepName(), {kCategoryCamera, m_index, -1}, [state = *this](TrackData& doc) {
                return state.Apply(doc);
            }};
}

std::string CameraEditorState::StepName() const {
    return FormatText("Camera %i", m_index);
}

Outcome CameraEditorState::Apply(TrackData& doc) const {
    Outcome outcome;
    if (m_index < 0 || m_index >= doc.m_cameraCount || m_index >= kMaxCameras)
        return outcome.Fail(FormatText("Camera %i no longer exists.", m_index));
    uint16_t words[kCameraWords];
    ComposeWords(words);
    // This happens when position 0x3FFF is combined with both word-0 flags, giving 0xFFFF.
    if (words[kPositionWord] == kListEnd) return outcome.Fail(kListEndMessage);
    // The copy happens only after both checks, so a failed Apply leaves the camera's words
    // untouched.
    std::copy(std::begin(words), std::end(words), doc.m_cameras[m_index].words);
    return outcome;
}

void CameraEditorState::Move(const CQuillandrixDoc& doc, int delta) {
    // Wrapping uses the count cut to the array size. Example: index 0 with delta -1 moves to
    // count-1.
    const int count = std::min<int>(doc.m_cameraCount, kMaxCameras);
    if (count <= 0) return;
    int next = m_index + delta;
    if (next < 0) next = count - 1;
    if (next >= count) next = 0;
    Load(doc, next);
}

}  // namespace quill
