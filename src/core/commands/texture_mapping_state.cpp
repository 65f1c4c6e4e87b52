/*
 * Holds a texture mapping command's edited arguments in m_args, with argument n at index n - 1.
 * Load copies them in. ReadFields, SetArgument, Step, ChooseLocation and SetTextureId change them,
 * and StoreInto writes them back, which MakeEdit wraps as one named step. The subclass's flag, not
 * the code, decides between 8 and 10 arguments and the "Default texture" title.
 */
#include "core/commands/texture_mapping_state.h"

#include "core/commands/command_catalogue.h"
#include "core/commands/command_edit.h"
#include "core/commands/texture_location_codes.h"
#include "core/document/quillandrix_doc.h"
#include "core/document/spin_math.h"
#include "core/document/value_text.h"

namespace quill {

bool TextureMappingState::Load(const CQuillandrixDoc& doc, const CommandRef& ref) {
    const TrackCommand* command = FindCommand(doc, ref);
    if (!command) return false;
    m_ref = ref;
    m_catalogue = &doc.Commands();
    m_code = command->code;
    // The count comes from the subclass flag, so a 0xC8 command opened in the mapping editor shows
    // 10 arguments.
    m_count = m_defaultTexture ? 8 : 10;
    // Only the low byte of argument 1 is kept, and StoreInto writes its high byte as zero.
    m_args[0] = command->args[0] & 0xFF;
    // Entries past m_count are not loaded and stay as they were.
    for (int n = 2; n <= m_count; ++n) m_args[size_t(n - 1)] = command->args[n - 1];
    return true;
}

std::string TextureMappingState::Title() const {
    if (m_defaultTexture) return "Default texture";
    // 0xE8, and any code other than 0xE9, gets the jip/jam title.
    return m_code == 0xE9 ? "Texture mapping" : "Map Jip/Jam onto track surface";
}

bool TextureMappingState::HasLocationList() const {
    return m_defaultTexture || m_code == 0xE9;
}

const std::string& TextureMappingState::Description(int n) const {
    // Before Load sets the catalogue, every description is empty.
    static const std::string none;
    return m_catalogue ? m_catalogue->ArgumentName(m_code, n) : none;
}

std::optional<FieldRefusal> TextureMappingState::ReadFields(const std::vector<std::string>& texts) {
    // Values are read into a copy, so a refusal leaves every argument unchanged.
    std::array<int, 10> read = m_args;
    for (int n = 1; n <= m_count; ++n) {
        // A missing text is read as an empty one.
        const std::string& text = size_t(n - 1) < texts.size() ? texts[size_t(n - 1)] : std::string();
        if (n == 1) {
            if (auto message = ReadField(FieldKind::Byte, text, read[0])) return FieldRefusal{n, *message};
            continue;
        }
        // Arguments 2 and up take 0..65535 and are refused, not cut, outside that range.
        const IntegerField field = ReadIntegerField(text, 0, 65535);
        if (!field.value) return FieldRefusal{n, field.message};
        read[size_t(n - 1)] = int(*field.value);
    }
    m_args = read;
    return std::nullopt;
}

bool TextureMappingState::SetArgument(int n, int64_t value) {
    // Arguments past the editor's count are refused like out-of-range values.
    if (n < 1 || n > m_count || value < 0 || value > ArgumentMax(n)) return false;
    m_args[size_t(n - 1)] = int(value);
    return true;
}

void TextureMappingState::Step(int n, int step) {
    if (n < 1 || n > m_count) return;
    int& value = m_args[size_t(n - 1)];
    // Argument 1 wraps within 8 bits, so 255 stepped up by 1 becomes 0; the others wrap within 16
    // bits.
    value = int(SpinWrapBits(value, step, n == 1 ? 8 : 16, false));
}

int TextureMappingState::LocationPosition() const {
    // The lookup uses the value now in argument 2, so a typed code that matches no entry gives -1.
    return HasLocationList() ? TextureLocationPosition(Argument(kLocationArgument)) : -1;
}

void TextureMappingState::ChooseLocation(int position) {
    if (!HasLocationList() || position < 0 || position >= int(kTextureLocations.size())) return;
    // The codes are signed bytes; the argument holds the code's word.
    m_args[kLocationArgument - 1] = uint16_t(kTextureLocations[size_t(position)].code);
}

void TextureMappingState::StoreInto(TrackCommand& command) const {
    command.args[0] = uint16_t(m_args[0] & 0xFF);
    for (int n = 2; n <= m_count; ++n) command.args[n - 1] = uint16_t(m_args[size_t(n - 1)]);
}

PendingEdit TextureMappingState::MakeEdit() const {
    // The step is named after the window title, so it differs between 0xE8, 0xE9 and the default
    // texture.
    return MakeCommandEdit(Title(), m_ref,
                           [values = *this](TrackCommand& command) { values.StoreInto(command); });
}

}  // namespace quill
