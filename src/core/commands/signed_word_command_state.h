// What the kerb and ribbon editors' states share: the command they edit and
// its N signed 16-bit value fields, held in consecutive arguments from
// argument 2 on (argument 1 is neither shown nor changed). Typed texts are
// read all at once or not at all, and a spin step wraps within 16 signed bits.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "core/commands/command_edit.h"
#include "core/commands/command_fields.h"
#include "core/commands/command_ref.h"
#include "core/document/edit_path.h"
#include "core/document/quillandrix_doc.h"

namespace quill {

template <int N>
class SignedWordCommandState {
public:
    static constexpr int kFieldCount = N;
    static constexpr int kFirstArgument = 1;  // the index into TrackCommand::args of field 0
    static_assert(N > 0 && kFirstArgument + N <= kMaxCommandArgs);

    const CommandRef& Ref() const { return m_ref; }
    int16_t Value(int field) const { return static_cast<int16_t>(m_values[field]); }
    std::string Text(int field) const { return FieldText(m_values[field]); }

    // On the first refused text nothing is taken over and the refusal names
    // that field.
    std::optional<FieldRefusal> ReadFields(const std::array<std::string, N>& texts) {
        std::array<int, N> read = m_values;
        for (int f = 0; f < N; ++f)
            if (auto message = ReadField(FieldKind::SignedWord, texts[f], read[f]))
                return FieldRefusal{f, *message};
        m_values = read;
        return std::nullopt;
    }
    // One typed value; one outside 16 signed bits is refused (false) and
    // changes nothing.
    bool Set(int field, int64_t value) {
        if (value < -32768 || value > 32767) return false;
        m_values[field] = static_cast<int>(value);
        return true;
    }
    // One spin step (+step up, -step down), wrapping within 16 signed bits.
    void Step(int field, int step) {
        m_values[field] = StepField(FieldKind::SignedWord, m_values[field], step);
    }

    // Writes every field into its argument; the other words stay.
    void StoreInto(TrackCommand& command) const {
        for (int f = 0; f < N; ++f) command.args[kFirstArgument + f] = static_cast<uint16_t>(m_values[f]);
    }

protected:
    // Takes the referenced command's fields; false when it no longer exists.
    bool LoadFields(const CQuillandrixDoc& doc, const CommandRef& ref) {
        const TrackCommand* command = FindCommand(doc, ref);
        if (!command) return false;
        m_ref = ref;
        for (int f = 0; f < N; ++f) m_values[f] = static_cast<int16_t>(command->args[kFirstArgument + f]);
        return true;
    }
    // The OK step: StoreInto on the referenced command, named `name`.
    PendingEdit MakeFieldsEdit(std::string name) const {
        return MakeCommandEdit(std::move(name), m_ref,
                               [fields = *this](TrackCommand& command) { fields.StoreInto(command); });
    }

private:
    CommandRef m_ref;
    std::array<int, N> m_values{};
};

}  // namespace quill
