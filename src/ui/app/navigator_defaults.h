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

// The prompts the navigator's editors run through (the frame's, which tests
// replace), and the "Insert Item" dialog and the scenery editor on them.
void InstallNavigatorDialogs(NavigatorHooks& hooks, std::function<quill::UserPrompts&()> prompts);
