/*
 * Runs the Textures dialog in two phases. If the document's textures still need loading, the
 * controls start disabled, and a zero-interval timer started on the first show drives a JamLoadJob
 * in slices of about 20 ms until it finishes or fails. EndLoading then reports problems and
 * Populate builds the TextureListState. From then on, the list, palette, jam type and AutoZoom
 * controls feed that state, PreviewSelected decodes the selected texture and Redraw picks its zoom
 * for the preview. m_filling silences selection signals while the list is rebuilt, and every
 * handler ignores input until m_state exists.
 */
#include "ui/textures/textures_dialog.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "core/document/quillandrix_doc.h"
#include "core/document/windows1252.h"
#include "core/textures/jam_loader.h"
#include "core/textures/jam_slots.h"
#include "map/texture_qimage.h"
#include "ui/shared/launch_context.h"
#include "ui/shared/outcome_messages.h"
#include "ui/shared/user_prompts.h"
#include "ui/textures/texture_preview.h"

namespace quill {

namespace {

// Loading works through the files for this long before the window gets to
// handle its events again.
constexpr int kLoadSliceMs = 20;
// Pixel widths; Populate may widen the file column but never below 180.
constexpr int kIdColumnWidth = 60;
constexpr int kFileColumnWidth = 180;

}  // namespace

CTexturesDialog::CTexturesDialog(const LaunchContext& context, std::optional<uint16_t> chooseId)
    : QDialog(context.parent),
      m_doc(context.Document()),
      m_editor(context.editor),
      m_prompts(context.prompts),
      m_chooseId(chooseId) {
    setObjectName("texturesDialog");
    BuildControls();
    // Loading is only flagged here; it starts in showEvent, so the window appears with the loading
    // title before any file is read.
    if (TexturesNeedLoading(m_doc)) {
        m_loading = true;
        setWindowTitle(kLoadingTexturesTitle);
        SetControlsEnabled(false);
        m_progress->show();
    } else {
        setWindowTitle("Textures");
        Populate();
    }
}

CTexturesDialog::~CTexturesDialog() {
    // While a job exists the busy cursor is pushed, so restoring it here balances the push when
    // the dialog goes away mid-load.
    if (m_job) QApplication::restoreOverrideCursor();
}

void CTexturesDialog::BuildControls() {
    m_list = new QTreeWidget(this);
    m_list->setObjectName("textureList");
    m_list->setAccessibleName("Textures");
    m_list->setColumnCount(2);
    m_list->setHeaderLabels({"Id", "JamFile"});
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->header()->setSectionsClickable(false);
    m_list->header()->setStretchLastSection(false);
    m_list->setColumnWidth(0, kIdColumnWidth);
    m_list->setColumnWidth(1, kFileColumnWidth);
    connect(m_list, &QTreeWidget::itemSelectionChanged, this, [this] {
        // Clearing and refilling the list emits selection changes that would overwrite the state's
        // selection, hence the m_filling guard; an empty selection passes -1.
        if (m_filling || !m_state) return;
        const QList<QTreeWidgetItem*> selected = m_list->selectedItems();
        m_state->Select(selected.isEmpty() ? -1 : m_list->indexOfTopLevelItem(selected.front()));
        PreviewSelected();
    });

    m_preview = new CTexturePreview(this);
    m_preview->setObjectName("texturePreview");
    m_preview->setAccessibleName("Preview");

    auto* sizeLabel = new QLabel("Size", this);
    m_size = new QLineEdit(this);
    m_size->setObjectName("textureSize");
    m_size->setAccessibleName("Size");
    m_size->setReadOnly(true);
    // Just wide enough for a size such as "00000 x 00000", plus 16 pixels of margin.
    m_size->setMaximumWidth(fontMetrics().horizontalAdvance("00000 x 00000") + 16);
    sizeLabel->setBuddy(m_size);

    m_autoZoom = new QCheckBox("AutoZoom", this);
    m_autoZoom->setObjectName("autoZoom");
    m_autoZoom->setChecked(true);
    // AutoZoom changes only the zoom, so the image is redrawn without being decoded again.
    connect(m_autoZoom, &QCheckBox::toggled, this, [this](bool on) {
        if (!m_state) return;
        m_state->SetAutoZoom(on);
        Redraw();
    });

    auto* paletteBox = new QGroupBox("Palette type", this);
    auto* paletteLayout = new QHBoxLayout(paletteBox);
    auto* paletteGroup = new QButtonGroup(this);
    for (int p = 0; p < TextureListState::kPaletteCount; ++p) {
        auto* button = new QRadioButton(QString("Palette %1").arg(p), paletteBox);
        button->setObjectName(QString("palette%1").arg(p));
        paletteGroup->addButton(button, p);
        paletteLayout->addWidget(button);
        m_palettes[size_t(p)] = button;
    }
    m_palettes[0]->setChecked(true);
    // idToggled fires for the button turning off and the one turning on; acting only on the latter
    // decodes once per change.
    connect(paletteGroup, &QButtonGroup::idToggled, this, [this](int palette, bool on) {
        if (!on || !m_state) return;
        m_state->SetPalette(palette);
        PreviewSelected();
    });

    auto* formBox = new QGroupBox("Jam type", this);
    auto* formLayout = new QHBoxLayout(formBox);
    auto* formGroup = new QButtonGroup(this);
    m_software = new QRadioButton("Software", formBox);
    m_software->setObjectName("software");
    m_hardware = new QRadioButton("Hardware", formBox);
    m_hardware->setObjectName("hardware");
    formGroup->addButton(m_software, int(TextureForm::Software));
    formGroup->addButton(m_hardware, int(TextureForm::Hardware));
    formLayout->addWidget(m_software);
    formLayout->addWidget(m_hardware);
    m_software->setChecked(true);
    // The jam type changes which rows exist, so the list is refilled before the preview.
    connect(formGroup, &QButtonGroup::idToggled, this, [this](int form, bool on) {
        if (!on || !m_state) return;
        m_state->SetForm(TextureForm(form));
        FillList();
        PreviewSelected();
    });

    // Enter goes to this hidden default button and so does nothing: it
    // neither closes the dialog nor presses OK.
    auto* enterTaker = new QPushButton(this);
    enterTaker->setObjectName("enterTaker");
    enterTaker->setDefault(true);
    enterTaker->hide();
    m_ok = new QPushButton("OK", this);
    m_ok->setObjectName("ok");
    auto* cancel = new QPushButton("Cancel", this);
    cancel->setObjectName("cancel");
    // With autoDefault off, focus on OK or Cancel does not make Enter press them, and the hidden
    // button stays the default.
    for (QPushButton* button : {m_ok, cancel}) button->setAutoDefault(false);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    m_progress = new QProgressBar(this);
    m_progress->setObjectName("loadingProgress");
    m_progress->setAccessibleName(kLoadingTexturesTitle);
    // A 0..0 range shows a busy bar until LoadSomeFiles knows the step count.
    m_progress->setRange(0, 0);
    m_progress->hide();

    m_loadTimer = new QTimer(this);
    // A zero interval fires as soon as the event loop is idle, so each loading slice alternates
    // with event handling.
    m_loadTimer->setInterval(0);
    connect(m_loadTimer, &QTimer::timeout, this, &CTexturesDialog::LoadSomeFiles);

    auto* sizeRow = new QHBoxLayout;
    sizeRow->addWidget(sizeLabel);
    sizeRow->addWidget(m_size);
    sizeRow->addSpacing(12);
    sizeRow->addWidget(m_autoZoom);
    sizeRow->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_progress, 1);
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(cancel);

    auto* right = new QVBoxLayout;
    right->addWidget(m_preview);
    right->addLayout(sizeRow);
    auto* top = new QHBoxLayout;
    top->addWidget(m_list, 1);
    top->addLayout(right);
    auto* options = new QHBoxLayout;
    options->addWidget(paletteBox);
    options->addWidget(formBox);
    options->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(options);
    layout->addLayout(buttons);
}

void CTexturesDialog::SetControlsEnabled(bool enabled) {
    for (QWidget* w :
         std::initializer_list<QWidget*>{m_list, m_size, m_autoZoom, m_software, m_hardware, m_ok})
        w->setEnabled(enabled);
    for (QRadioButton* button : m_palettes) button->setEnabled(enabled);
}

void CTexturesDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Starts only while loading and not already running, so a repeated show neither restarts the
    // work nor pushes the cursor twice; once a job exists, the cursor is already pushed.
    if (m_loading && !m_loadTimer->isActive()) {
        if (!m_job) QApplication::setOverrideCursor(Qt::BusyCursor);
        m_loadTimer->start();
    }
}

void CTexturesDialog::done(int result) {
    // Closing while loading leaves the textures unloaded; the next use starts again.
    m_loadTimer->stop();
    QDialog::done(result);
}

void CTexturesDialog::LoadSomeFiles() {
    if (!m_job) {
        // The game directory is checked here, once the window shows its title.
        m_job = std::make_unique<JamLoadJob>(m_editor);
        m_progress->setRange(0, m_job->StepCount());
    }
    QElapsedTimer clock;
    clock.start();
    // Step runs before the clock is checked, so each tick makes at least one step; at about 8 ms
    // per file, a 20 ms slice takes about three.
    while (m_job->Step() && clock.elapsed() < kLoadSliceMs) {
    }
    m_progress->setValue(m_job->StepsDone());
    // The loop continues on the next tick unless the job failed or every step is done.
    if (!m_job->Failed() && m_job->StepsDone() < m_job->StepCount()) return;
    EndLoading();
}

void CTexturesDialog::EndLoading() {
    m_loadTimer->stop();
    // The outcome is taken before the job is destroyed; the cursor restore matches the push in
    // showEvent.
    const Outcome outcome = m_job->Finish();
    m_job.reset();
    QApplication::restoreOverrideCursor();
    m_loading = false;
    m_progress->hide();
    setWindowTitle("Textures");
    // Missing files come as one message; the list of problems names each.
    const size_t missing = m_doc.m_textures.MissingFiles().size();
    // All missing files make up a single message, and the other messages are filtered so they are
    // not repeated.
    if (missing > 0)
        m_prompts.ShowMessage(QString::fromStdString(MissingJamFilesMessage(missing, m_doc.m_gp3Directory)));
    ShowOutcomeMessages(m_prompts, MessagesBesidesMissingFiles(m_doc, outcome));
    if (outcome.ok) m_doc.UpdateAllViews();  // the problems list names the missing files and textures
    if (!outcome.ok) {
        // A failed load closes the dialog as rejected, so Choose returns nothing.
        reject();  // the game directory is wrong: nothing to show
        return;
    }
    SetControlsEnabled(true);
    Populate();
}

void CTexturesDialog::Populate() {
    // The state is built from the document and m_chooseId; no handler reads it before this point.
    m_state.emplace(m_doc, m_chooseId);
    // 180 pixels, or wider when the paths of either form need it (a cut
    // path names no file); the same for both forms, so the window keeps its
    // width when the jam type changes.
    int widest = 0;
    // Files from kFirstFixedJamIndex up to the smaller of m_jamCount and kMaxJamFiles, with both
    // the software and hardware paths measured after conversion from Windows-1252.
    for (int fileIndex = kFirstFixedJamIndex; fileIndex < std::min<int>(m_doc.m_jamCount, kMaxJamFiles);
         ++fileIndex)
        for (const std::string& path : {JamRelativePath(m_doc, fileIndex), JamHardwarePath(m_doc, fileIndex)})
            widest = std::max(widest, m_list->fontMetrics().horizontalAdvance(
                                          QString::fromStdString(Utf8FromWindows1252(path))));
    // Text width plus both focus margins plus 8, never less than 180: a widest path of 200 with
    // 2-pixel margins gives 212.
    m_list->setColumnWidth(
        1, std::max(widest + 2 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 8, kFileColumnWidth));
    // Fits the id column, the file column, the frame on both sides and a vertical scroll bar, plus
    // 2 pixels, so no path is cut.
    m_list->setMinimumWidth(kIdColumnWidth + m_list->columnWidth(1) + m_list->frameWidth() * 2 +
                            style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2);
    FillList();
    PreviewSelected();
}

void CTexturesDialog::FillList() {
    m_filling = true;
    m_list->clear();
    QList<QTreeWidgetItem*> rows;
    // All items are built first and added in one call.
    rows.reserve(m_state->RowCount());
    for (int row = 0; row < m_state->RowCount(); ++row)
        rows << new QTreeWidgetItem({QString::number(m_state->RowId(row)),
                                     QString::fromStdString(Utf8FromWindows1252(m_state->RowFile(row)))});
    m_list->addTopLevelItems(rows);
    // topLevelItem gives null for -1 or any row out of range, and then nothing is selected or
    // scrolled; otherwise RowToShow is scrolled to the top.
    if (QTreeWidgetItem* selected = m_list->topLevelItem(m_state->SelectedRow())) {
        m_list->setCurrentItem(selected);
        m_list->scrollToItem(m_list->topLevelItem(m_state->RowToShow()), QAbstractItemView::PositionAtTop);
    }
    m_filling = false;
}

void CTexturesDialog::PreviewSelected() {
    // Cleared first, so a failed decode or no selection leaves an empty preview and size.
    m_texture = QImage();
    m_size->clear();
    if (m_state && m_state->SelectedRow() >= 0) {
        const DecodedTexture decoded = m_state->DecodeSelected();
        // Decode messages are shown whether or not the decode succeeded.
        ShowOutcomeMessages(m_prompts, decoded.outcome.messages);
        if (decoded.outcome.ok) {
            m_texture = TextureToQImage(decoded.image);
            m_size->setText(QString("%1 x %2").arg(decoded.image.width).arg(decoded.image.height));
        }
    }
    Redraw();
}

void CTexturesDialog::Redraw() {
    // The state chooses the zoom from the preview and texture sizes; before the state exists, zoom
    // is 1 and the preview is white anyway.
    const int zoom = m_state ? m_state->Zoom(m_preview->width(), m_preview->height(), m_texture.width(),
                                             m_texture.height())
                             : 1;
    m_preview->ShowTexture(m_texture, zoom);
}

void CTexturesDialog::accept() {
    // Whoever calls accept, it does nothing while loading, and the dialog stays open.
    if (m_loading) return;
    // Without a state nothing is chosen; otherwise the state decides what OK confirms.
    m_chosen = m_state ? m_state->Confirmed() : std::nullopt;
    QDialog::accept();
}

void CTexturesDialog::Browse(const LaunchContext& context) {
    CTexturesDialog dialog(context, std::nullopt);
    // Browse mode ignores the result; nothing is handed back.
    context.prompts.RunDialog(dialog);
}

std::optional<uint16_t> CTexturesDialog::Choose(const LaunchContext& context, uint16_t currentId) {
    CTexturesDialog dialog(context, currentId);
    // Cancel gives nothing; OK gives ChosenId, which itself is empty when the state confirmed no
    // id.
    if (!context.prompts.RunDialog(dialog)) return std::nullopt;
    return dialog.ChosenId();
}

}  // namespace quill
