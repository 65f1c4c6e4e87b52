// A navigator and a property pane in one window on a document made in code,
// with the Insert Item dialog and the message box replaced by recorders.
#pragma once

#include <QComboBox>
#include <QHBoxLayout>
#include <QTest>
#include <QTreeWidget>
#include <initializer_list>
#include <memory>
#include <vector>

#include "core/document/document_editor.h"
#include "core/document/quillandrix_doc.h"
#include "core/document/settings_store.h"
#include "ui/app/navigator_defaults.h"
#include "ui/panes/data_form.h"
#include "ui/panes/left_form.h"

struct NavigatorFixture {
    quill::MemorySettingsStore settings;
    std::unique_ptr<quill::CQuillandrixDoc> doc;
    std::unique_ptr<quill::DocumentEditor> editor;
    std::unique_ptr<QWidget> window;
    CLeftForm* form = nullptr;
    CDataForm* pane = nullptr;
    std::vector<QString> messages;
    InsertItemChoice answer{1, 0};
    int asked = 0;

    NavigatorFixture() {
        doc = std::make_unique<quill::CQuillandrixDoc>(settings);
        doc->OnNewDocument();
        editor = std::make_unique<quill::DocumentEditor>(*doc);
    }

    // Builds the window; call after filling the document (or update views).
    void Open(int height = 600) {
        window = std::make_unique<QWidget>();
        auto* layout = new QHBoxLayout(window.get());
        form = new CLeftForm(editor.get(), window.get());
        form->Hooks() = DefaultNavigatorHooks();
        pane = new CDataForm(doc.get(), window.get());
        layout->addWidget(form);
        layout->addWidget(pane);
        form->Hooks().askInsertItem = [this](QWidget*) {
            ++asked;
            return answer;
        };
        form->Hooks().showMessage = [this](QWidget*, const QString& text) { messages.push_back(text); };
        // The real editors would wait for a user; tests that open one set their own.
        form->Hooks().commandEditor = nullptr;
        form->Hooks().newCommandEditor = nullptr;
        form->Hooks().renameJamFile = nullptr;
        for (auto& editor : form->Hooks().itemEditors) editor = nullptr;
        window->resize(900, height);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        doc->OnTrackDataReplaced();  // filled by hand
        doc->UpdateAllViews();
    }

    void Category(int category) { form->CategorySelector()->setCurrentIndex(category); }

    static void Click(NavigatorList* list, int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QRect rect = list->visualItemRect(list->topLevelItem(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, rect.center());
    }
    void ClickItem(int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        Click(form->ItemList(), row, modifiers);
    }
    void ClickCommand(int row) { Click(form->CommandList(), row); }

    std::vector<int> Published() const {
        return std::vector<int>(doc->m_selection, doc->m_selection + doc->m_selectionCount);
    }
};

inline quill::TrackSector MakeSector(uint8_t length, int16_t curvature = 0, int16_t height = 0) {
    quill::TrackSector s;
    s.length = length;
    s.curvature = curvature;
    s.height = height;
    return s;
}

inline void AddCommand(quill::TrackSector& s, uint8_t code, std::initializer_list<uint16_t> args = {}) {
    quill::TrackCommand& c = s.commands[s.commandCount++];
    c.code = code;
    int k = 0;
    for (uint16_t a : args) c.args[k++] = a;
}

inline QStringList Texts(const QTreeWidgetItem* item) {
    QStringList texts;
    for (int i = 0; i < item->columnCount(); ++i) texts << item->text(i);
    return texts;
}

// The width a column of the given design width (for an 8-point font) gets in
// the list's font.
inline int ShownWidth(const NavigatorList* list, int column, int designWidth) {
    const QByteArray title = list->headerItem()->text(column).toLatin1();
    return list->ColumnWidthFor({title.constData(), designWidth});
}

inline QStringList Headers(const QTreeWidget* list) {
    QStringList titles;
    for (int i = 0; i < list->columnCount(); ++i) titles << list->headerItem()->text(i);
    return titles;
}
