/*
 * Brings a document's background picture in step with its path. When a load fails,
 * m_showBackgroundPicture is cleared, so the next MapSwitches taken from the document leave the
 * picture out.
 */
#include "ui/view/background_loading.h"

#include "core/document/quillandrix_doc.h"
#include "map/background_picture.h"
#include "ui/shared/user_prompts.h"

namespace quill {

bool EnsureBackgroundLoaded(BackgroundPicture& picture, const CQuillandrixDoc& doc, UserPrompts& prompts) {
    if (picture.IsLoaded() && !picture.ReloadDue()) return true;
    if (picture.Load(QString::fromStdString(doc.m_backgroundPath))) return true;
    prompts.ShowMessage(QStringLiteral("Bitmap not found!"));
    doc.m_showBackgroundPicture = 0;
    return false;
}

}  // namespace quill
