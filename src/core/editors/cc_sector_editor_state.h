// What the "Computer Car Driving-Line Sector Editor" dialog edits: the
// command type, length, tightness and the two curves of one CC-line sector,
// or of several selected sectors at once, with each curve's combined 32-bit
// "Total" and the angle it turns over the sector. The dialog only shows this
// state; every store goes through the edit path as one step.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/document/edit_path.h"
#include "core/document/outcome.h"

namespace quill {

class CQuillandrixDoc;
struct TrackData;

class CcSectorEditorState {
public:
    enum class Field { Length, Tightness, Sign1, Radius1, Total1, Sign2, Radius2, Total2 };
    static constexpr int kOneCurve = 0;   // "Cmd 0x50 (80)"
    static constexpr int kTwoCurves = 1;  // "Cmd 0x70 (112)"

    // Loads the first of `rows` (the current sector); the others get the same
    // values on every store. Nothing when `rows` is empty or names a sector
    // that does not exist. Rows are taken in ascending order, each once.
    static std::optional<CcSectorEditorState> Open(const CQuillandrixDoc& doc, std::vector<int> rows);

    int Current() const { return m_sectors.front(); }
    const std::vector<int>& Sectors() const { return m_sectors; }
    bool IsMultiSector() const { return m_sectors.size() > 1; }

    int Type() const { return m_type; }
    bool ShowsSecondCurve() const { return m_type == kTwoCurves; }
    int Length() const { return m_length; }
    int Tightness() const { return m_tightness; }
    int Sign(int curve) const { return curve == 1 ? m_sign1 : m_sign2; }
    uint32_t Radius(int curve) const { return curve == 1 ? m_radius1 : m_radius2; }
    // sign × 65536 + (radius modulo 65536), as a signed 32-bit value.
    int32_t Total(int curve) const;
    // The angle the curve turns over the sector's length, in degrees, cut
    // down to five decimals; 0 for a curve whose total is 0 (a straight),
    // and for both curves when the first one's is.
    double DeltaAngle(int curve) const;
    // The angle as shown: shortest form, at most 15 significant digits.
    std::string DeltaAngleText(int curve) const;

    // What a typed value may be: 0 to 255 for the length, signed 16 bits for
    // tightness and signs, unsigned 16 bits for radii (the file's width: a
    // larger radius is refused, not cut), signed 32 for totals.
    static int64_t FieldMin(Field field);
    static int64_t FieldMax(Field field);
    // Sets a typed value (a total is split into its sign and radius); a value
    // outside FieldMin..FieldMax is refused (false) and changes nothing.
    bool SetField(Field field, int64_t value);
    // One spin step of `delta`, wrapping at the field's width: 8 bits for
    // the length, 16 for tightness, signs and radii, 32 for totals.
    void Spin(Field field, int delta);
    // The radio buttons. Choosing counts as a decision: a sector of a type
    // the editor does not know is kept as it is only until one is chosen.
    void ChooseType(int type);
    void CopyFirstToSecond();
    void CopySecondToFirst();

    // The store as one step of the edit path: "CC-line Sector <n>", or
    // "<k> CC-line Sectors" with several, focused on the current sector's
    // navigator row. Refused, leaving the document
    // unchanged, when a listed sector no longer exists.
    PendingEdit MakeEdit() const;
    std::string StepName() const;
    Outcome Apply(TrackData& track) const;

    // After a store: the previous or next sector (wrapping), alone. Moving
    // always leaves the other selected sectors behind, so that later stores
    // write only the sector that is shown.
    void Move(const CQuillandrixDoc& doc, int delta);

private:
    CcSectorEditorState() = default;
    void Load(const CQuillandrixDoc& doc);
    void Split(int curve, int32_t total);

    std::vector<int> m_sectors;
    int m_type = kOneCurve;
    bool m_typeChosen = false;
    int m_length = 0;
    int m_tightness = 0;
    int m_sign1 = 0;
    uint32_t m_radius1 = 0;
    int m_sign2 = 0;
    uint32_t m_radius2 = 0;
};

}  // namespace quill
