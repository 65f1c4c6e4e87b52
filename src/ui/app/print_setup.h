// File > Print Setup: the platform's page and printer set-up dialog. The
// choice lasts for the run; nothing is printed (Print stays greyed).
#pragma once

class QWidget;

namespace quill {
class UserPrompts;
}

void PrintSetup(QWidget* parent, quill::UserPrompts& prompts);
