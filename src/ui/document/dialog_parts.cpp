/*
 * Builds the shared parts of the document dialogs: a button box whose OK and Cancel close the
 * dialog through accept() and reject(), a vertical layout that puts the contents above that box,
 * and a row-selecting report table. Callers build the buttons first and then pass them, with the
 * contents, to StackWithButtons, which installs the layout on the dialog.
 */
#include "ui/document/dialog_parts.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace quill {

QDialogButtonBox* OkCancelButtons(QDialog* dialog, std::initializer_list<QPushButton*> extra) {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    // Extra buttons take ActionRole, so clicking them emits only their own clicked signal and
    // never accepted or rejected.
    for (QPushButton* button : extra) buttons->addButton(button, QDialogButtonBox::ActionRole);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

void StackWithButtons(QDialog* dialog, QLayout* contents, QDialogButtonBox* buttons) {
    // Constructing the layout with the dialog installs it as the dialog's layout, so each dialog
    // is stacked once.
    auto* layout = new QVBoxLayout(dialog);
    layout->addLayout(contents);
    layout->addWidget(buttons);
}

void StackWithButtons(QDialog* dialog, QWidget* contents, QDialogButtonBox* buttons) {
    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(contents);
    layout->addWidget(buttons);
}

QTableWidget* ReportList(QWidget* parent, const QString& name, const QStringList& headings,
                         std::initializer_list<int> widths) {
    auto* list = new QTableWidget(0, int(headings.size()), parent);
    list->setAccessibleName(name);
    list->setHorizontalHeaderLabels(headings);
    list->verticalHeader()->hide();
    // Rows are one text line plus 4 pixels high; with a font height of 14 that gives 18 pixels.
    list->verticalHeader()->setDefaultSectionSize(list->fontMetrics().height() + 4);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    int column = 0;
    // Widths go to columns 0, 1, 2 in order; columns with no width keep Qt's default.
    for (int width : widths) list->setColumnWidth(column++, width);
    return list;
}

}  // namespace quill
