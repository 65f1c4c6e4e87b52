// The "Track Sector" dialog: the header values of one track or pit-lane
// sector, or of several selected ones at once. The values and everything
// derived from them live in a TrackSectorEditorState; the widgets show it.
// "OK && Prev", "OK && Next" and the Sector spin store the values (each store
// one undoable step) and go on with the neighbouring sector alone; OK stores
// before the dialog closes, so a refused store keeps it open.
#pragma once

#include <QDialog>
#include <array>
#include <vector>

#include "core/editors/track_sector_editor_state.h"
#include "ui/editors/editor_dialog_parts.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class SpinField;

namespace quill {
class DocumentEditor;
struct LaunchContext;
class FieldBinder;
class UserPrompts;
}  // namespace quill

class CTrackSectorDialog : public QDialog {
    Q_OBJECT
public:
    CTrackSectorDialog(quill::DocumentEditor& editor, quill::UserPrompts& prompts,
                       quill::TrackSectorEditorState state, QWidget* parent = nullptr);

    const quill::TrackSectorEditorState& State() const { return m_state; }

    // Runs the dialog on the given sectors of the track or the pit lane; OK
    // stores its values as one step. Nothing opens when a row names no
    // sector. Returns whether the dialog ended with OK.
    static bool Edit(const quill::LaunchContext& context, quill::SectorList list,
                     const std::vector<int>& rows);

    void accept() override;

private:
    void BuildControls();
    void Show();
    void ShowDerived();
    void ShowBytes();

    quill::UserPrompts& m_prompts;
    quill::TrackSectorEditorState m_state;
    quill::FieldBinder* m_binder;

    std::array<SpinField*, quill::kSectorFieldCount> m_fields{};
    std::array<QCheckBox*, quill::kSectorFieldCount> m_applyBoxes{};
    std::array<QCheckBox*, quill::kSectorFlagCount> m_flagBoxes{};
    QLineEdit* m_curvatureDegrees = nullptr;
    QLineEdit* m_curvatureTotal = nullptr;
    QLineEdit* m_heightDegrees = nullptr;
    QLineEdit* m_heightTotal = nullptr;
    QLineEdit* m_kerbByte = nullptr;
    QLineEdit* m_roadByte = nullptr;
    SpinField* m_sector = nullptr;
    QLineEdit* m_distanceFrom = nullptr;
    QLineEdit* m_distanceTo = nullptr;
    QLabel* m_applyHeading = nullptr;
    QLabel* m_sectorList = nullptr;  // with several sectors: how many and which
    QLabel* m_distanceLabel = nullptr;
    QLabel* m_distanceDash = nullptr;
    QComboBox* m_roadSigns = nullptr;
    RecordSteps m_steps;
};
