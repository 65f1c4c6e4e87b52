// The "Object Shaping" dialog: the 16-bit words of one object shape, and
// the exchange of the shape with a ".g3o" file, on an ObjectShapeState. An
// import changes only the dialog's copy: "Cancel" drops it.
#pragma once

#include <QDialog>

#include "core/document/object_shape_state.h"

class QPushButton;
class QTableWidget;

namespace quill {

class UserPrompts;

class CObjectShapingDialog : public QDialog {
    Q_OBJECT
public:
    CObjectShapingDialog(const ObjectShapeState& state, UserPrompts& prompts, QWidget* parent = nullptr);

    const ObjectShapeState& State() const { return m_state; }
    QTableWidget* List() const { return m_list; }
    QPushButton* ImportButton() const { return m_import; }
    QPushButton* ExportButton() const { return m_export; }

private:
    void Fill();
    void OnImport();
    void OnExport();

    ObjectShapeState m_state;
    UserPrompts& m_prompts;
    QTableWidget* m_list = nullptr;
    QPushButton* m_import = nullptr;
    QPushButton* m_export = nullptr;
};

}  // namespace quill
