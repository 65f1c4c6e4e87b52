// The "Track Config" dialog: the track header's start values, pit side,
// kerb colours and their number, on a TrackConfigState.
#pragma once

#include <QDialog>
#include <array>

#include "core/document/track_config_state.h"

class QButtonGroup;
class QLabel;
class QPushButton;
class QRadioButton;
class SpinField;

namespace quill {

class FieldBinder;
class UserPrompts;

class CTrackConfigDialog : public QDialog {
    Q_OBJECT
public:
    CTrackConfigDialog(const TrackConfigState& state, UserPrompts& prompts, QWidget* parent = nullptr);

    const TrackConfigState& State() const { return m_state; }
    SpinField* Field(TrackConfigField field) const { return m_spins[size_t(field)]; }
    QRadioButton* PitSideButton(PitSide side) const { return side == PitSide::Left ? m_left : m_right; }
    QRadioButton* KerbCountButton(int count) const { return m_counts[size_t((count - 4) / 2)]; }
    QPushButton* ColorButton(int kerb) const { return m_colorButtons[size_t(kerb)]; }

    void accept() override;

private:
    void Refresh();
    void ChooseColour(int kerb);
    // The first-sector warning of a number of kerb colours that typing
    // "Kerb defs" selected, once.
    void ShowTypedKerbWarning();

    TrackConfigState m_state;
    UserPrompts& m_prompts;
    FieldBinder* m_fields;
    std::array<SpinField*, kTrackConfigFieldCount> m_spins{};
    std::array<QLabel*, 8> m_kerbLabels{};
    std::array<QPushButton*, 8> m_colorButtons{};
    QRadioButton* m_left = nullptr;
    QRadioButton* m_right = nullptr;
    QButtonGroup* m_sideGroup = nullptr;
    std::array<QRadioButton*, 3> m_counts{};
    QButtonGroup* m_countGroup = nullptr;
};

}  // namespace quill
