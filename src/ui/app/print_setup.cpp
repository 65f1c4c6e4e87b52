/*
 * Prints the map through one QPrinter kept for the whole run, so Print Setup, Print and Print
 * Preview share the printer and page last chosen. Print and Preview each ask the scale first and
 * then show their dialog. PrintMap then draws the map fitted to the page, or at the map view's
 * zoom converted to printer dots.
 */
#include "ui/app/print_setup.h"

#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <algorithm>

#include "core/document/quillandrix_doc.h"
#include "map/background_picture.h"
#include "map/map_render.h"
#include "ui/shared/user_prompts.h"
#include "ui/view/track_view.h"

QPrinter& SharedPrinter() {
    // A function-local static, built on first use and kept until the program exits.
    static QPrinter printer;  // one choice of printer and page per run
    return printer;
}

PrintScale AskPrintScale(quill::UserPrompts& prompts) {
    return prompts.AskYesNo(QStringLiteral("Fit the whole circuit to the page?\n\n"
                                           "\"No\" prints the map at the map window's zoom, around the "
                                           "centre of the window."))
               ? PrintScale::FitPage
               : PrintScale::ViewZoom;
}

void PrintMap(QPrinter& printer, const quill::CQuillandrixDoc& doc, const CTrackView& view,
              PrintScale scale) {
    QPainter painter(&printer);
    // When painting cannot begin on the printer, nothing is drawn.
    if (!painter.isActive()) return;
    // The printable area, in device pixels at the printer's resolution.
    const QSize page = printer.pageLayout().paintRectPixels(printer.resolution()).size();
    const quill::MapSwitches switches = quill::MapSwitches::FromDocument(doc);
    // The view's background is passed only when its switch is on.
    const quill::BackgroundPicture* background = switches.backgroundPicture ? &view.Background() : nullptr;
    if (scale == PrintScale::FitPage) {
        quill::RenderMap(doc, painter, page, switches, true, background);
        return;
    }
    // As large on paper as on the screen: printer dots per screen pixel.
    const double dotsPerPixel = double(printer.resolution()) / std::max(1, view.viewport()->logicalDpiX());
    quill::RenderMapWith(
        doc, painter, page,
        quill::SameScaleTransform(view.Transform(), view.viewport()->size(), page, dotsPerPixel), switches,
        true, background);
}

void PrintSetup(QWidget* parent, quill::UserPrompts& prompts) {
    QPageSetupDialog dialog(&SharedPrinter(), parent);
    prompts.RunDialog(dialog);
}

void PrintMapDialog(CTrackView& view, const quill::CQuillandrixDoc& doc, quill::UserPrompts& prompts,
                    QWidget* parent) {
    const PrintScale scale = AskPrintScale(prompts);
    QPrintDialog dialog(&SharedPrinter(), parent);
    // The scale is asked before this dialog, so a cancelled print has still asked it. A cancelled
    // print draws nothing.
    if (!prompts.RunDialog(dialog)) return;
    PrintMap(SharedPrinter(), doc, view, scale);
}

void PrintPreviewDialog(CTrackView& view, const quill::CQuillandrixDoc& doc, quill::UserPrompts& prompts,
                        QWidget* parent) {
    const PrintScale scale = AskPrintScale(prompts);
    QPrintPreviewDialog preview(&SharedPrinter(), parent);
    // The preview asks for its pages through this signal and redraws each time. The lambda holds
    // references that stay valid while the preview exists in this function.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&](QPrinter* printer) { PrintMap(*printer, doc, view, scale); });
    prompts.RunDialog(preview);
}
