// Turning the background picture on: the file is read then, so that a
// missing one is reported once, never while painting.
#pragma once

namespace quill {

class BackgroundPicture;
class CQuillandrixDoc;
class UserPrompts;

// Loads the document's picture when none is loaded or a reload is due. On
// failure: the message "Bitmap not found!", and the document's switch goes
// off. True when a picture is ready.
bool EnsureBackgroundLoaded(BackgroundPicture& picture, const CQuillandrixDoc& doc, UserPrompts& prompts);

}  // namespace quill
