// The texture mapping editors' values: "Map jip/jam into track surface"
// (codes 0xE8 and 0xE9, arguments 1 to 10) and "Default texture" (code 0xC8,
// arguments 1 to 8). Argument 1 is a byte, the others unsigned 16-bit words;
// argument 2 of 0xE9 and 0xC8 is a location code chosen from a list, and
// argument 4 a texture id chosen in the texture list.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/commands/command_fields.h"
#include "core/commands/command_ref.h"
#include "core/document/edit_path.h"

namespace quill {

class CommandCatalogue;

class TextureMappingState {
public:
    static constexpr int kLocationArgument = 2;
    static constexpr int kTextureIdArgument = 4;

    // Loads the code and the arguments the dialog edits from the referenced
    // command; false when it no longer exists.
    bool Load(const CQuillandrixDoc& doc, const CommandRef& ref);

    const CommandRef& Ref() const { return m_ref; }
    uint8_t Code() const { return m_code; }
    // How many arguments the dialog edits: 10, or 8 for "Default texture".
    int ArgumentCount() const { return m_count; }
    // The window title: "Texture mapping" for 0xE9, "Map Jip/Jam onto track
    // surface" for the other codes, "Default texture" for 0xC8's dialog.
    std::string Title() const;
    // Whether the location-code list is filled and enabled (0xE9 and the
    // default texture); for 0xE8 it stays empty and disabled.
    bool HasLocationList() const;

    // n counts from 1 to ArgumentCount().
    int Argument(int n) const { return m_args[size_t(n - 1)]; }
    std::string Text(int n) const { return FieldText(Argument(n)); }
    // The catalogue's name of argument n for the code (Windows-1252 bytes).
    const std::string& Description(int n) const;

    // Reads the fields of arguments 1..ArgumentCount() (texts[0] is argument
    // 1) at once; on the first refused one nothing is taken over and the
    // refusal names its argument.
    std::optional<FieldRefusal> ReadFields(const std::vector<std::string>& texts);
    // One spin step: argument 1 wraps at 8 bits, the others at 16.
    void Step(int n, int step);
    // The largest value argument n takes (argument 1 is one byte in the
    // file); a typed value outside 0..ArgumentMax is refused (false).
    static int ArgumentMax(int n) { return n == 1 ? 255 : 65535; }
    bool SetArgument(int n, int64_t value);

    // The list entry matching argument 2, -1 when none does (or no list).
    int LocationPosition() const;
    // Choosing an entry sets argument 2 to its code.
    void ChooseLocation(int position);
    // The texture chooser's answer goes into argument 4 (low 16 bits).
    void SetTextureId(uint16_t id) { m_args[kTextureIdArgument - 1] = id; }

    // Writes argument 1 and the others the dialog edits; the code and the
    // arguments past them stay.
    void StoreInto(TrackCommand& command) const;
    // The OK or "Change CMD" step: StoreInto on the referenced command,
    // named as the window.
    PendingEdit MakeEdit() const;

protected:
    explicit TextureMappingState(bool defaultTexture) : m_defaultTexture(defaultTexture) {}

private:
    bool m_defaultTexture;
    const CommandCatalogue* m_catalogue = nullptr;
    CommandRef m_ref;
    uint8_t m_code = 0;
    int m_count = 0;
    std::array<int, 10> m_args{};
};

// "Map jip/jam into track surface", for 0xE8 and 0xE9.
class TextureMappingEditorState : public TextureMappingState {
public:
    TextureMappingEditorState() : TextureMappingState(false) {}
};

// "Default texture", for 0xC8.
class DefaultTextureEditorState : public TextureMappingState {
public:
    DefaultTextureEditorState() : TextureMappingState(true) {}
};

}  // namespace quill
