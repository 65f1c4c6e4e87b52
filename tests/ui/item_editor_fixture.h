// The sample circuit in a navigator whose editor for one category runs
// through FakePrompts: the dialog is shown, `user` does what the user would
// in it, and its result goes back to the navigator.
#pragma once

#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/document/file_io.h"
#include "core/document/quillandrix_doc.h"
#include "core/document/settings_store.h"
#include "core/document/track_file_check.h"
#include "fake_prompts.h"
#include "fixtures/sample_circuit.h"
#include "navigator_fixture.h"
#include "ui/shared/spin_box.h"

template <class Dialog>
struct ItemEditorFixture : NavigatorFixture {
    FakePrompts prompts;
    std::function<void(Dialog&)> user;

    explicit ItemEditorFixture(int category) {
        quill::fixtures::BuildSampleCircuit(*doc);
        Open();
        form->Hooks().prompts = [this]() -> quill::UserPrompts& { return prompts; };
        form->Hooks().itemEditors[category] = &Dialog::Edit;
        prompts.onDialog = [this](QDialog& dialog) {
            dialog.show();
            if (!QTest::qWaitForWindowExposed(&dialog)) return false;
            auto* editor = qobject_cast<Dialog*>(&dialog);
            if (editor && user) user(*editor);
            dialog.hide();
            return dialog.result() == QDialog::Accepted;
        };
        Category(category);
    }

    // Clicks the row (scrolled into view) and double-clicks it.
    void DoubleClickRow(int row) {
        NavigatorList* list = form->ItemList();
        list->scrollToItem(list->topLevelItem(row));
        ClickItem(row);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {},
                           list->visualItemRect(list->topLevelItem(row)).center());
    }
};

// Saves the document, checks the file, and opens it in a document of its
// own; null when any of that fails.
struct Reopened {
    quill::MemorySettingsStore settings;
    std::unique_ptr<quill::CQuillandrixDoc> doc;
};
inline std::unique_ptr<Reopened> SaveAndReopen(quill::CQuillandrixDoc& doc) {
    QTemporaryDir dir;
    const std::string path = dir.filePath("edited.dat").toStdString();
    if (!doc.OnSaveDocument(path).ok) return nullptr;
    const std::optional<std::vector<uint8_t>> bytes = quill::ReadWholeFile(path);
    if (!bytes || !quill::CheckTrackFile(*bytes).Sound()) return nullptr;
    auto reopened = std::make_unique<Reopened>();
    reopened->doc = std::make_unique<quill::CQuillandrixDoc>(reopened->settings);
    reopened->doc->OnNewDocument();
    if (!reopened->doc->OnOpenDocument(path).ok) return nullptr;
    return reopened;
}

inline QPushButton* ButtonWithText(QDialog& dialog, const QString& text) {
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
        if (button->text() == text) return button;
    return nullptr;
}

// Replaces the field's text by typing.
inline void TypeInto(SpinField* field, const QString& text) {
    field->Edit()->selectAll();
    QTest::keyClicks(field->Edit(), text);
}
