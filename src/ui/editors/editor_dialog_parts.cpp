/*
 * Implements the pieces the item editors share. ShowDerivedValue shows a computed value or a "?"
 * placeholder. MakeStepButtons builds the Prev/Next/OK/Cancel row. RecordSteps stores before
 * moving or accepting.
 */
#include "ui/editors/editor_dialog_parts.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include "ui/shared/field_binder.h"

void ShowDerivedValue(QLineEdit* edit, const quill::FieldBinder& fields, std::initializer_list<int> from,
                      const QString& text) {
    // Checks the fields of `from` in order and stops at the first one with a problem; that one
    // names the tooltip and the text is not set. An empty `from` always shows the text.
    for (int field : from)
        if (!fields.Problem(field).isEmpty()) {
            edit->clear();
            edit->setPlaceholderText("?");
            edit->setToolTip(QString("%1 does not read").arg(fields.Edit(field)->accessibleName()));
            return;
        }
    edit->setText(text);
    // Clears any earlier "does not read" tooltip.
    edit->setToolTip(QString());
}

StepButtons MakeStepButtons(QDialog* dialog, const QString& prevText, const QString& nextText) {
    StepButtons buttons;
    buttons.prev = new QPushButton(prevText, dialog);
    buttons.next = new QPushButton(nextText, dialog);
    buttons.ok = new QPushButton("OK", dialog);
    buttons.ok->setDefault(true);
    buttons.cancel = new QPushButton("Cancel", dialog);
    QObject::connect(buttons.cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    buttons.row = new QHBoxLayout;
    buttons.row->addWidget(buttons.prev);
    buttons.row->addWidget(buttons.next);
    buttons.row->addStretch(1);
    buttons.row->addWidget(buttons.ok);
    buttons.row->addWidget(buttons.cancel);
    return buttons;
}

bool RecordSteps::StoreAndMove(int delta) const {
    // A refused store leaves the record where it is and returns false.
    if (!Store()) return false;
    m_move(delta);
    return true;
}

void RecordSteps::Connect(QDialog* dialog, QPushButton* prev, QPushButton* next, QPushButton* ok) const {
    // The lambdas capture this, which is why RecordSteps cannot be copied and must outlive the
    // buttons' connections.
    QObject::connect(prev, &QPushButton::clicked, dialog, [this] { StoreAndMove(-1); });
    QObject::connect(next, &QPushButton::clicked, dialog, [this] { StoreAndMove(+1); });
    // ok may be null when a dialog stores on OK itself, as the track sector dialog does in its
    // accept.
    if (ok)
        QObject::connect(ok, &QPushButton::clicked, dialog, [this, dialog] {
            if (Store()) dialog->accept();
        });
}
