/*
 * Holds the generic editor's working copy of one command's code and its first kRows argument
 * words. Load copies them from the document and remembers the catalogue and the reference; the
 * spin, Set and Read methods change only the copy. MakeEdit captures the copy into a step that
 * writes the code and all kRows words back through a fresh lookup.
 */
#include "core/commands/generic_command_editor_state.h"

#include <algorithm>

#include "core/commands/command_catalogue.h"
#include "core/commands/command_edit.h"
#include "core/document/format_text.h"
#include "core/document/quillandrix_doc.h"
#include "core/document/spin_math.h"
#include "core/document/value_text.h"

namespace quill {

namespace {
// Spinning the code stops at the last named code, while typed codes may go up to kMaxCode.
constexpr int kLastNamedCode = 0xEE;
}

bool GenericCommandEditorState::Load(const CQuillandrixDoc& doc, const CommandRef& ref) {
    const TrackCommand* command = FindCommand(doc, ref);
    // On failure no member is touched, so the state keeps whatever it held before.
    if (!command) return false;
    m_catalogue = &doc.Commands();
    m_ref = ref;
    m_code = command->code;
    std::copy_n(command->args, kRows, m_args.begin());
    return true;
}

std::string GenericCommandEditorState::HexText() const {
    return FormatText("%x", m_code);
}

const std::string& GenericCommandEditorState::Name() const {
    // Before Load there is no catalogue; a static empty string keeps the returned reference valid.
    static const std::string kNone;
    return m_catalogue ? m_catalogue->Name(m_code) : kNone;
}

const std::string& GenericCommandEditorState::Description(int n) const {
    static const std::string kNone;
    return m_catalogue && n >= 1 && n <= kRows ? m_catalogue->ArgumentName(m_code, n) : kNone;
}

int GenericCommandEditorState::VisibleRows() const {
    // Rows beyond the code's argument count are hidden, but their values are still kept and
    // stored.
    return m_catalogue ? std::min(m_catalogue->ArgumentCount(m_code), kRows) : 0;
}

void GenericCommandEditorState::SpinCode(int delta) {
    // Wraps within kMinCode..kLastNamedCode, so spinning never lands on an unnamed code.
    m_code = static_cast<uint8_t>(SpinWrapRange(m_code, delta, kMinCode, kLastNamedCode));
}

void GenericCommandEditorState::SpinArgument(int n, int delta) {
    if (n < 1 || n > kRows) return;
    uint16_t& value = m_args[static_cast<size_t>(n - 1)];
    // Argument 1 shares its word with the code, so it wraps within 8 bits; every other argument
    // wraps within 16.
    value = static_cast<uint16_t>(SpinWrapBits(value, delta, n == 1 ? 8 : 16, false));
}

bool GenericCommandEditorState::SetCode(int64_t code) {
    if (code < kMinCode || code > kMaxCode) return false;
    m_code = static_cast<uint8_t>(code);
    return true;
}

bool GenericCommandEditorState::SetArgument(int n, int64_t value) {
    if (n < 1 || n > kRows || value < 0 || value > ArgumentMax(n)) return false;
    m_args[static_cast<size_t>(n - 1)] = static_cast<uint16_t>(value);
    return true;
}

std::optional<std::string> GenericCommandEditorState::ReadCode(const std::string& text) {
    const IntegerField field = ReadIntegerField(text, kMinCode, kMaxCode);
    if (!field.value) return field.message;
    m_code = static_cast<uint8_t>(*field.value);
    return std::nullopt;
}

std::optional<FieldRefusal> GenericCommandEditorState::ReadArguments(
    const std::array<std::string, kRows>& texts) {
    // Reading into a copy makes the read all or nothing: the first refused row returns its 1-based
    // number and m_args stays unchanged.
    std::array<uint16_t, kRows> read = m_args;
    for (int i = 0; i < kRows; ++i) {
        const IntegerField field = ReadIntegerField(texts[static_cast<size_t>(i)], 0, ArgumentMax(i + 1));
        if (!field.value) return FieldRefusal{i + 1, field.message};
        read[static_cast<size_t>(i)] = static_cast<uint16_t>(*field.value);
    }
    m_args = read;
    return std::nullopt;
}

void GenericCommandEditorState::StoreInto(TrackCommand& command) const {
    command.code = m_code;
    // All kRows words are written, hidden rows included, so values past the argument count go back
    // as they were loaded unless edited.
    std::copy(m_args.begin(), m_args.end(), command.args);
}

PendingEdit GenericCommandEditorState::MakeEdit() const {
    return MakeCommandEdit("Track command editor", m_ref,
                           [values = *this](TrackCommand& command) { values.StoreInto(command); });
}

}  // namespace quill
