// A launch context on a test's own document: an editor made for the call
// and kept for as long as the call runs, as in
// OpenCommand(TestLaunch(doc, prompts), ref).
#pragma once

#include "core/document/document_editor.h"
#include "ui/shared/launch_context.h"

class QWidget;

struct TestLaunch {
    quill::DocumentEditor editor;
    quill::LaunchContext context;

    TestLaunch(quill::CQuillandrixDoc& doc, quill::UserPrompts& prompts, QWidget* parent = nullptr)
        : editor(doc), context{parent, prompts, editor} {}
    TestLaunch(const TestLaunch&) = delete;
    TestLaunch& operator=(const TestLaunch&) = delete;

    operator const quill::LaunchContext&() const { return context; }
};
