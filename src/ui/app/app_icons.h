// The editor's icons, drawn as SVG in the resources and rendered at the
// sizes toolbars and menus ask for, sharp on high-density screens too.
#pragma once

#include <QIcon>

namespace quill {

// The icon of that name (":/icons/<name>.svg"); an empty icon when unknown.
QIcon AppIcon(const char* name);

}  // namespace quill
