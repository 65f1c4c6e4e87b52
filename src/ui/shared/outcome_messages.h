// Shows the messages a core operation raised, each with its exact text.
#pragma once

#include <string>
#include <vector>

#include "core/document/outcome.h"

namespace quill {

class DocumentEditor;
class UserPrompts;
struct PendingEdit;

// One damaged file can raise hundreds of reader messages, and as many modal
// boxes in a row would leave the editor unusable. The first few come as
// boxes of their own; whatever follows goes into one last box that lists it.
inline constexpr int kMessagesShownSingly = 5;

void ShowOutcomeMessages(UserPrompts& prompts, const std::vector<std::string>& messages);

// The end of every dialog's OK: the edit applied and its messages shown.
Outcome ApplyEditAndShow(DocumentEditor& editor, UserPrompts& prompts, const PendingEdit& edit);

}  // namespace quill
