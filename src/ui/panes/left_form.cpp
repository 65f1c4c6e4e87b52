#include "ui/panes/left_form.h"

#include <QComboBox>
#include <QPushButton>
#include <QResizeEvent>
#include <QTreeWidget>

#include "core/document/quillandrix_doc.h"
#include "ui/panes/data_form.h"

CLeftForm::CLeftForm(quill::CQuillandrixDoc* doc, QWidget* parent)
    : QWidget(parent), m_doc(doc), m_hooks(DefaultNavigatorHooks()) {
    m_selectedRow.fill(-1);
    BuildControls();
    if (m_doc) m_viewId = m_doc->AddView([this] { OnDocumentUpdated(); });
}

CLeftForm::~CLeftForm() {
    if (m_doc) m_doc->RemoveView(m_viewId);
}

void CLeftForm::SetHooks(NavigatorHooks hooks) {
    m_hooks = std::move(hooks);
}

void CLeftForm::BuildControls() {
    m_categorySelector = new QComboBox(this);
    m_categorySelector->setObjectName("categorySelector");
    m_viewSelector = new QComboBox(this);
    m_viewSelector->setObjectName("viewSelector");
    m_viewSelector->addItem("Track View");
    m_viewSelector->setEnabled(false);
    m_itemList = new QTreeWidget(this);
    m_itemList->setObjectName("itemList");
    m_commandList = new QTreeWidget(this);
    m_commandList->setObjectName("commandList");
    m_upButton = new QPushButton("U", this);
    m_upButton->setObjectName("commandUp");
    m_downButton = new QPushButton("D", this);
    m_downButton->setObjectName("commandDown");
    LayOut();
}

void CLeftForm::LayOut() {}
void CLeftForm::FillItemList(int category) {
    m_currentCategory = category;
}
void CLeftForm::RefreshCommandList() {}
bool CLeftForm::CanCut() const {
    return false;
}
bool CLeftForm::CanCopy() const {
    return false;
}
bool CLeftForm::CanPaste() const {
    return false;
}
bool CLeftForm::CanDelete() const {
    return false;
}
bool CLeftForm::CanInsert() const {
    return false;
}
void CLeftForm::Cut() {}
void CLeftForm::Copy() {}
void CLeftForm::Paste() {}
void CLeftForm::Delete() {}
void CLeftForm::Insert() {}
void CLeftForm::OnInsertItem() {}
void CLeftForm::OnDeleteItem() {}
void CLeftForm::OnCutItem() {}
void CLeftForm::OnCopyItem() {}
void CLeftForm::OnPasteItemBefore() {}
void CLeftForm::OnPasteItemAfter() {}
void CLeftForm::OnInsertCommand() {}
void CLeftForm::OnDeleteCommand() {}
void CLeftForm::OnCutCommand() {}
void CLeftForm::OnCopyCommand() {}
void CLeftForm::OnPasteCommandBefore() {}
void CLeftForm::OnPasteCommandAfter() {}
void CLeftForm::OnMoveCommandUp() {}
void CLeftForm::OnMoveCommandDown() {}
void CLeftForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
}
bool CLeftForm::eventFilter(QObject* watched, QEvent* event) {
    return QWidget::eventFilter(watched, event);
}
void CLeftForm::OnDocumentUpdated() {}
void CLeftForm::OnCategoryChanged(int) {}
void CLeftForm::OnItemClicked() {}
void CLeftForm::OnCommandClicked() {}
void CLeftForm::OnItemDoubleClicked() {}
void CLeftForm::OnCommandDoubleClicked() {}
void CLeftForm::ShowItemMenu(const QPoint&) {}
void CLeftForm::ShowCommandMenu(const QPoint&) {}
void CLeftForm::ShowProperties(int, int, int) {}
void CLeftForm::ShowOutcomeMessages(const std::vector<std::string>&) {}
bool CLeftForm::CommandListFocused() const {
    return false;
}
