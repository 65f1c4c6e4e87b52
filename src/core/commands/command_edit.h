// One change of one command as an edit-path step: the command editors hand
// their stores over through this, so each names its step, points the
// navigator at the command, and fails without a change when the command has
// gone in the meantime.
#pragma once

#include <functional>
#include <string>

#include "core/commands/command_ref.h"
#include "core/document/edit_path.h"

namespace quill {

// The step's focus: the sector's category (track or pit lane), the sector and
// the command.
EditFocus CommandFocus(const CommandRef& ref);

// A step named `name` that runs `change` on the referenced command; it fails
// with kCommandGoneMessage when the command no longer exists.
PendingEdit MakeCommandEdit(std::string name, const CommandRef& ref,
                            std::function<void(TrackCommand&)> change);

}  // namespace quill
