// What the navigator runs by default: the item editors of each category, the
// command editors, the jam name dialog, the "Insert Item" dialog and a warning
// box. The frame installs them (tests that build a navigator of their own
// too); the navigator itself knows only the hooks.
#pragma once

#include <functional>

#include "ui/panes/navigator_hooks.h"

// The defaults: the scenery and command editors, the Insert Item dialog and
// a warning box.
NavigatorHooks DefaultNavigatorHooks();

namespace quill {
class UserPrompts;
}

// The "Insert Item" dialog and the scenery editor, run through the prompts
// in use when they open (the frame's, which tests replace).
void InstallNavigatorDialogs(NavigatorHooks& hooks, std::function<quill::UserPrompts&()> prompts);
