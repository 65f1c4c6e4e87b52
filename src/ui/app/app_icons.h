// The editor's icons, drawn as SVG in the resources and rendered at the
// sizes toolbars and menus ask for, sharp on high-density screens too.
#pragma once

#include <QIcon>
#include <initializer_list>

namespace quill {

// The icon of that name (":/icons/<name>.svg"), drawn at the sizes of menus
// and toolbars or at the sizes given; an empty icon when unknown.
QIcon AppIcon(const char* name);
QIcon AppIcon(const char* name, std::initializer_list<int> sizes);

// The window's icon: the application's, at every size up to 256 pixels. The
// installed icon theme files are drawn from the same SVG.
QIcon ApplicationIcon();

}  // namespace quill
