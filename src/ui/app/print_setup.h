// File > Print, Print Preview and Print Setup: the map on paper, either at
// the map window's zoom (as large as on the screen, around the centre of the
// window) or with the whole circuit fitted to the page. One choice of printer
// and page lasts for the run.
#pragma once

#include <optional>

class CTrackView;
class QPrinter;
class QWidget;

namespace quill {
class CQuillandrixDoc;
class UserPrompts;
}  // namespace quill

enum class PrintScale { ViewZoom, FitPage };

// The printer every print of the run uses.
QPrinter& SharedPrinter();

// Asks how to scale the map on the page.
PrintScale AskPrintScale(quill::UserPrompts& prompts);

// Draws the map on the printer's page (or pages' first page) as `scale` says.
void PrintMap(QPrinter& printer, const quill::CQuillandrixDoc& doc, const CTrackView& view, PrintScale scale);

void PrintSetup(QWidget* parent, quill::UserPrompts& prompts);
// The printer dialog, then the map.
void PrintMapDialog(CTrackView& view, const quill::CQuillandrixDoc& doc, quill::UserPrompts& prompts,
                    QWidget* parent);
// The map's page in a preview window, from which it can be printed too.
void PrintPreviewDialog(CTrackView& view, const quill::CQuillandrixDoc& doc, quill::UserPrompts& prompts,
                        QWidget* parent);
