// What the "Track Config" dialog works on: a copy of the track header, the
// pit side and the number of kerb colours derived from it, and the rules
// that tie them together while the dialog is open.
#pragma once

#include <cstdint>
#include <string>

#include "core/document/config_field_spec.h"
#include "core/document/outcome.h"
#include "core/document/record_field.h"
#include "core/document/records.h"

namespace quill {

class CQuillandrixDoc;
class CommandCatalogue;
struct TrackData;

enum class TrackConfigField {
    StartX,
    StartY,
    StartZ,
    StartAngle,
    StartGradient,
    StartWidth,
    BeginLeftVerge,
    BeginRightVerge,
    Pole,
    Pitside,
    KerbDefs,
    Kerb1,
    Kerb2,
    Kerb3,
    Kerb4,
    Kerb5,
    Kerb6,
    Kerb7,
    Kerb8,
};
inline constexpr int kTrackConfigFieldCount = 19;

// The field's label and the values it takes. The header keeps "Start width",
// "Pole", "Pitside" and "Kerb defs" in 16 bits, so they take 0 to 65535 (a
// wider value would be cut silently); kerb colours 5 to 8 take only what the
// reader reads back, 1 to 255.
const ConfigFieldSpec& TrackConfigFieldSpec(TrackConfigField field);

enum class PitSide { Neither, Left, Right };

class TrackConfigState {
public:
    static TrackConfigState From(const CQuillandrixDoc& doc);

    int64_t Value(TrackConfigField field) const;
    // A typed value: taken when inside the field's range (else refused,
    // false), then followed by what the field drives.
    bool Set(TrackConfigField field, int64_t value);
    // A spin step (+1 up, -1 down), wrapping within the field's range.
    void Step(TrackConfigField field, int delta);

    // Both pit bits set: left; neither: right; one of them: neither button.
    PitSide Side() const;
    void ChoosePitSide(PitSide side);

    // 4, 6 or 8; 0 while none is selected.
    int KerbCount() const { return m_kerbCount; }
    // Selects a number of kerb colours and derives "Kerb defs" from it.
    // Returns a warning when the file would not read back with that number
    // (the one the save gives), else "".
    std::string ChooseKerbCount(int count);
    // The same warning once a typed "Kerb defs" has selected another number
    // than the one last warned of (or opened with); "" when there is nothing
    // new to say. Each warning is handed out once.
    std::string TakeTypedKerbWarning();
    // Whether kerb colour `index` (0 to 7) can be edited: the selected
    // number's colours; with none selected, the colours the file carries.
    bool KerbEnabled(int index) const;

    // The enabled fields against their ranges; the first that fails, with
    // the standard range message.
    struct Problem {
        TrackConfigField field;
        std::string message;
    };
    bool Validate(Problem* problem = nullptr) const;

    // Writes the header back; a change of flag 0x0040 or 0x0200 converts
    // the cameras or 0xC5 commands with it (the outcome says so).
    Outcome Apply(TrackData& track) const;

    const TrackHeader& Header() const { return m_header; }

private:
    void DeriveKerbDefinitions();
    void SelectFromKerbDefinitions();
    void Store(TrackConfigField field, int64_t value);

    TrackHeader m_header;
    int m_kerbCount = 0;
    int m_warnedKerbCount = 0;  // the number the user last heard about
    bool m_hasFirstSector = false;
    TrackSector m_firstSector;  // length and command count only, for the warning
};

}  // namespace quill
