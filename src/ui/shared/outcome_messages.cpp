/*
 * Shows a core operation's messages, one box each up to a limit and the rest in one list box, and
 * pairs that with applying an edit through the document editor.
 */
#include "ui/shared/outcome_messages.h"

#include <QStringList>

#include "core/document/document_editor.h"
#include "ui/shared/user_prompts.h"

namespace quill {

void ShowOutcomeMessages(UserPrompts& prompts, const std::vector<std::string>& messages) {
    const int count = static_cast<int>(messages.size());
    // One extra box is no flood: a list box only pays off for two or more.
    const int singly = count <= kMessagesShownSingly + 1 ? count : kMessagesShownSingly;
    for (int i = 0; i < singly; ++i) prompts.ShowMessage(QString::fromStdString(messages[i]));
    if (singly == count) return;

    QStringList rest;
    for (int i = singly; i < count; ++i) rest << QString::fromStdString(messages[i]);
    prompts.ShowMessageList(QStringLiteral("%1 more messages:").arg(rest.size()), rest);
}

Outcome ApplyEditAndShow(DocumentEditor& editor, UserPrompts& prompts, const PendingEdit& edit) {
    // The messages are shown after the edit is applied, and the outcome goes back to the caller
    // unchanged.
    Outcome outcome = editor.Apply(edit);
    ShowOutcomeMessages(prompts, outcome.messages);
    return outcome;
}

}  // namespace quill
