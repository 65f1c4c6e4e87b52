// The "Background picture" dialog: the picture file, its scale and place,
// on a BackgroundDialogState. "Browse" fills in the file name only; numbers
// typed but not yet confirmed stay.
#pragma once

#include <QDialog>

#include "core/geometry/background_dialog_state.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace quill {

class UserPrompts;

class CBackgroundDialog : public QDialog {
    Q_OBJECT
public:
    CBackgroundDialog(const BackgroundSettings& settings, UserPrompts& prompts, QWidget* parent = nullptr);

    // What OK confirmed.
    const BackgroundSettings& Settings() const { return m_settings; }

    QLineEdit* PathEdit() const { return m_path; }
    QLineEdit* NumberEdit(BackgroundNumber n) const { return m_numbers[int(n)]; }
    QCheckBox* CentreBox() const { return m_centre; }
    QCheckBox* StretchBox() const { return m_stretch; }
    QPushButton* BrowseButton() const { return m_browse; }

    void accept() override;

private:
    void ShowControls();
    void OnBrowse();

    BackgroundDialogState m_state;
    BackgroundSettings m_settings;
    UserPrompts& m_prompts;
    QLineEdit* m_path = nullptr;
    QLineEdit* m_numbers[kBackgroundNumberCount] = {};
    QCheckBox* m_centre = nullptr;
    QCheckBox* m_stretch = nullptr;
    QPushButton* m_browse = nullptr;
};

}  // namespace quill
