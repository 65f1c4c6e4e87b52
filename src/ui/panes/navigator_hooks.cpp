#include "ui/panes/navigator_hooks.h"

#include <QMessageBox>

#include "ui/document/insert_item_dialog.h"

NavigatorHooks DefaultNavigatorHooks() {
    NavigatorHooks hooks;
    hooks.askInsertItem = &CInsertItemDialog::Ask;
    hooks.showMessage = [](QWidget* parent, const QString& text) {
        QMessageBox::warning(parent, QString(), text, QMessageBox::Ok);
    };
    return hooks;
}
