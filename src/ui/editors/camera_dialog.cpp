/*
 * Builds the Camera Editor over a CameraEditorState. It has one spin field per camera word, bound
 * through a FieldBinder, plus four flag boxes and read-only number and distance displays, laid out
 * in two columns. RecordSteps drives Prev, Next and OK. It gets a confirm callback that commits
 * the binder's pending typing before a store, and a redraw callback that redisplays the binder's
 * fields and then calls Show after a move. Show covers only the widgets the binder does not own.
 */
#include "ui/editors/camera_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <optional>

#include "core/document/quillandrix_doc.h"
#include "ui/editors/editor_dialog_parts.h"
#include "ui/shared/field_binder.h"
#include "ui/shared/launch_context.h"
#include "ui/shared/spin_box.h"
#include "ui/shared/user_prompts.h"

using quill::CameraEditorState;

namespace {

// Indexed by word number. The same text labels the field and names it to the binder.
const char* const kWordLabels[quill::kCameraWords] = {
    "Camera Position (DFS)",
    "Camera to Track (DFC)",
    "Height (Practise Circuit):",
    "Unknown 1:",
    "Unknown 2:",
    "Next Camera",
    "Object View Behind:",
    "Object View Ahead:",
    "Zoom In/Out:",
    "Zoom Adjust:",
    "Unknown 3:",
    "Unknown 4:",
    "Unknown 5:",
    "Unknown 6:",
    "Unknown 7:",
    "Height (Race Mode):",
    "Unknown 8:",
    "Unknown 9:",
    "Unknown 10:",
};

// The words in the order of the two columns.
constexpr int kLeftColumn[] = {0, 1, 2, 15, 5, 6, 7, 8, 9};
// Together the two columns list each of words 0 to 18 exactly once; the left column has 9 words
// and the right has 10.
constexpr int kRightColumn[] = {3, 4, 10, 11, 12, 13, 14, 16, 17, 18};
// Words from this index up are the extras, hidden when the opened camera has none.
constexpr int kFirstExtraWord = 16;

// Boxes 0 and 1 sit beside the position word, and 2 and 3 beside "Next Camera"; even boxes are bit
// 14 and odd boxes bit 15.
const char* const kFlagNames[CameraEditorState::kFlagCount] = {"Camera Position (DFS) bit 14",
                                                               "Camera Position (DFS) bit 15",
                                                               "Next Camera bit 14", "Next Camera bit 15"};

}  // namespace

CCameraDialog::CCameraDialog(quill::DocumentEditor& editor, CameraEditorState state,
                             quill::UserPrompts& prompts, QWidget* parent)
    : QDialog(parent),
      m_state(std::move(state)),
      m_prompts(prompts),
      m_binder(new quill::FieldBinder(this)),
      m_steps(
          editor, prompts, m_state, [this] { return m_binder->Confirm(m_prompts); },
          [this] {
              m_binder->ShowAll();
              Show();
          }) {
    setObjectName("cameraEditor");
    setWindowTitle("Camera Editor");

    m_number = new QLineEdit(this);
    m_number->setReadOnly(true);
    m_number->setAccessibleName("Number:");
    m_number->setObjectName("number");

    for (int word = 0; word < quill::kCameraWords; ++word) {
        auto* field = new SpinField(this);
        field->setObjectName(QString("word%1").arg(word));
        // Wide enough for "-000000" plus an 8-pixel margin.
        field->Edit()->setMinimumWidth(field->fontMetrics().horizontalAdvance("-000000") + 8);
        // The three extra words step by one however long an arrow is held.
        if (word < kFirstExtraWord)
            field->SetAcceleration({{0, 1}, {2, 4}, {3, 16}, {4, 256}, {5, 1024}, {8, 2048}});
        m_binder->Add(field, kWordLabels[word],
                      {CameraEditorState::FieldMin(word), CameraEditorState::FieldMax(word),
                       [this, word] { return m_state.Field(word); },
                       [this, word](int64_t v) { return m_state.SetField(word, static_cast<int>(v)); },
                       [this, word](int delta) { m_state.Spin(word, delta); }});
        m_fields[word] = field;
        m_labels[word] = new QLabel(kWordLabels[word], this);
        m_labels[word]->setBuddy(field->Edit());
    }
    for (int box = 0; box < CameraEditorState::kFlagCount; ++box) {
        m_flags[box] = new QCheckBox(box % 2 ? "bit 15" : "bit 14", this);
        m_flags[box]->setObjectName(QString("flag%1").arg(box));
        m_flags[box]->setAccessibleName(kFlagNames[box]);
        m_flags[box]->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);  // no dead area beside the box
        connect(m_flags[box], &QCheckBox::clicked, this, [this, box] {
            m_state.ToggleFlag(box);
            // The box is reset from the state, so it shows what the state holds, not just the
            // click.
            m_flags[box]->setChecked(m_state.Flag(box));
        });
    }
    m_maxDistance = new QLabel(this);
    m_maxDistance->setObjectName("maxDistance");
    m_maxDistance->setAccessibleName("Max Distance");

    // Grid columns: 0 and 1 hold the left labels and fields, 2 the flag boxes, 3 a 16-pixel gap,
    // and 4 and 5 the right column.
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    int row = 0;
    grid->addWidget(new QLabel("Number:", this), row, 0);
    grid->addWidget(m_number, row++, 1);
    for (int word : kLeftColumn) {
        grid->addWidget(m_labels[word], row, 0);
        grid->addWidget(m_fields[word], row, 1);
        if (word == CameraEditorState::kPositionWord || word == CameraEditorState::kNextCameraWord) {
            // The boxes for the position word are 0 and 1; those for "Next Camera" are 2 and 3.
            const int first = word == CameraEditorState::kPositionWord ? 0 : 2;
            auto* boxes = new QVBoxLayout;
            boxes->setSpacing(0);
            boxes->addWidget(m_flags[first]);
            boxes->addWidget(m_flags[first + 1]);
            grid->addLayout(boxes, row, 2);
        }
        ++row;
    }
    grid->addWidget(new QLabel("Max Distance", this), row, 0);
    grid->addWidget(m_maxDistance, row, 1);
    grid->setColumnMinimumWidth(3, 16);
    // The right column starts again from the top row.
    row = 0;
    for (int word : kRightColumn) {
        grid->addWidget(m_labels[word], row, 4);
        grid->addWidget(m_fields[word], row++, 5);
    }

    const StepButtons buttons = MakeStepButtons(this, "Prev", "Next");
    m_prev = buttons.prev;
    m_next = buttons.next;
    m_ok = buttons.ok;
    // From here on, Prev, Next and OK go through RecordSteps, which stores through the editor
    // before moving or closing.
    m_steps.Connect(this, m_prev, m_next, m_ok);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(8);
    layout->addLayout(buttons.row);

    // Whether the extra words show is decided from the camera that was opened.
    const bool extra = m_state.HasExtraWords();
    for (int word = kFirstExtraWord; word < quill::kCameraWords; ++word) {
        m_labels[word]->setVisible(extra);
        m_fields[word]->setVisible(extra);
    }
    // The first call fills the number, flags and max distance for the opened camera.
    Show();
}

// Redraws only the widgets outside the binder: the camera number, the four flags and the max
// distance.
void CCameraDialog::Show() {
    m_number->setText(QString::number(m_state.Index()));
    for (int box = 0; box < CameraEditorState::kFlagCount; ++box) m_flags[box]->setChecked(m_state.Flag(box));
    m_maxDistance->setText(QString::number(m_state.MaxDistance()));
}

bool CCameraDialog::Edit(const quill::LaunchContext& context, const std::vector<int>& rows) {
    // With no marked row, nothing opens and false is returned.
    if (rows.empty()) return false;
    std::optional<CameraEditorState> state = CameraEditorState::Open(context.Document(), rows.front());
    // No dialog opens when Open finds no camera for that row.
    if (!state) return false;
    CCameraDialog dialog(context.editor, std::move(*state), context.prompts, context.parent);
    return context.prompts.RunDialog(dialog);
}
