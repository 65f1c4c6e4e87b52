#include "ui/app/print_setup.h"

#include <QPageSetupDialog>
#include <QPrinter>

#include "ui/app/user_prompts.h"

void PrintSetup(QWidget* parent, quill::UserPrompts& prompts) {
    static QPrinter printer;  // one choice of printer and page per run
    QPageSetupDialog dialog(&printer, parent);
    prompts.RunDialog(dialog);
}
