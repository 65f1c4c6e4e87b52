// Pieces every document dialog is built from: the OK / Cancel row (with the
// dialog's own buttons beside them) and the report-view list.
#pragma once

#include <QStringList>
#include <initializer_list>

class QDialog;
class QDialogButtonBox;
class QLayout;
class QPushButton;
class QTableWidget;
class QWidget;

namespace quill {

// OK and Cancel wired to the dialog's accept() and reject(), and `extra`
// buttons in the same row.
QDialogButtonBox* OkCancelButtons(QDialog* dialog, std::initializer_list<QPushButton*> extra = {});

// The dialog's contents above its button row.
void StackWithButtons(QDialog* dialog, QLayout* contents, QDialogButtonBox* buttons);
void StackWithButtons(QDialog* dialog, QWidget* contents, QDialogButtonBox* buttons);

// A list in report view: rows of cells under the headings, with the given
// column widths in pixels, whole rows selected, nothing editable unless a
// cell says so.
QTableWidget* ReportList(QWidget* parent, const QString& name, const QStringList& headings,
                         std::initializer_list<int> widths);

}  // namespace quill
