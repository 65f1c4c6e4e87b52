/*
 * Shows the 16-bit words of an ObjectShapeState in a four-column table and trades the shape with
 * ".g3o" files. The constructor builds the table and the Import and Export buttons, then fills the
 * table from the dialog's copy of the state. Import loads a file into that copy and rebuilds the
 * table. Export writes the copy out and leaves the table alone. Both pass the messages from the
 * state's result to ShowOutcomeMessages.
 */
#include "ui/document/object_shaping_dialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ui/document/dialog_parts.h"
#include "ui/shared/outcome_messages.h"
#include "ui/shared/user_prompts.h"

namespace quill {

namespace {

// Shared by the open and save prompts; the first entry offers shape files and the second any file.
const QString kShapeFilter = QStringLiteral("Gp3 Object Shape file (*.g3o);;All Files (*.*)");

}  // namespace

CObjectShapingDialog::CObjectShapingDialog(const ObjectShapeState& state, UserPrompts& prompts,
                                           QWidget* parent)
    : QDialog(parent), m_state(state), m_prompts(prompts) {
    setObjectName(QStringLiteral("object_shaping"));
    setWindowTitle(QStringLiteral("Object Shaping"));

    m_list = ReportList(
        this, QStringLiteral("Object Shaping"),
        {QStringLiteral("Offset"), QStringLiteral("Hex"), QStringLiteral("Dec"), QStringLiteral("Desc")},
        {40, 60, 60, 80});
    m_list->setMinimumSize(270, 320);

    m_import = new QPushButton(QStringLiteral("Import"), this);
    m_export = new QPushButton(QStringLiteral("Export"), this);
    connect(m_import, &QPushButton::clicked, this, &CObjectShapingDialog::OnImport);
    connect(m_export, &QPushButton::clicked, this, &CObjectShapingDialog::OnExport);
    StackWithButtons(this, m_list, OkCancelButtons(this, {m_import, m_export}));
    // The first fill shows the copy taken at construction.
    Fill();
}

// Rebuilds every row from the state. setRowCount matches the table to the state's rows, so an
// import with fewer rows drops the trailing ones, and each item is replaced. The "Desc" column is
// always left empty.
void CObjectShapingDialog::Fill() {
    const std::vector<ShapeWordRow> rows = m_state.Rows();
    m_list->setRowCount(int(rows.size()));
    for (int r = 0; r < int(rows.size()); ++r) {
        m_list->setItem(r, 0, new QTableWidgetItem(QString::fromStdString(rows[size_t(r)].offset)));
        m_list->setItem(r, 1, new QTableWidgetItem(QString::fromStdString(rows[size_t(r)].hex)));
        m_list->setItem(r, 2, new QTableWidgetItem(QString::fromStdString(rows[size_t(r)].dec)));
        m_list->setItem(r, 3, new QTableWidgetItem(QString()));
    }
}

void CObjectShapingDialog::OnImport() {
    const QString path = m_prompts.ChooseFileToOpen(kShapeFilter, QString());
    // An empty path means the prompt was cancelled, so the state is untouched.
    if (path.isEmpty()) return;
    ShowOutcomeMessages(m_prompts, m_state.Import(path.toStdString()).messages);
    // The table is refilled whatever the import reported, so it shows whatever the state now
    // holds.
    Fill();
}

void CObjectShapingDialog::OnExport() {
    // The "g3o" default suffix is applied to the chosen path before it is used.
    const QString path = WithDefaultSuffix(m_prompts.ChooseFileToSave(kShapeFilter, QString()), "g3o");
    if (path.isEmpty()) return;
    // Export does not change the state, so no refill is needed.
    ShowOutcomeMessages(m_prompts, m_state.Export(path.toStdString()).messages);
}

}  // namespace quill
