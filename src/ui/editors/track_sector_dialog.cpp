/*
 * Builds the track or pitlane sector dialog over a TrackSectorEditorState. The numeric fields go
 * through the FieldBinder, each with an apply box that is visible only when several sectors are
 * selected. The tristate flag boxes and the road sign list change the state directly and redraw
 * only the kerb and road bytes. Show repaints everything from the state, while a typed change
 * reaches only ShowDerived. OK goes through the overridden accept, which stores first; the OK &
 * Prev and OK & Next buttons store and move through RecordSteps.
 */
#include "ui/editors/track_sector_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/document/quillandrix_doc.h"
#include "ui/editors/editor_dialog_parts.h"
#include "ui/shared/field_binder.h"
#include "ui/shared/launch_context.h"
#include "ui/shared/outcome_messages.h"
#include "ui/shared/spin_box.h"
#include "ui/shared/user_prompts.h"

using quill::BoxState;
using quill::SectorField;
using quill::SectorFlag;

namespace {

// Indexed by SectorField's integer value; kSectorFieldCount must match these five entries.
constexpr const char* kFieldLabels[quill::kSectorFieldCount] = {"Length", "Curvature", "Heightvalue",
                                                                "Verge to left", "Verge to right"};

// A flag box: three states, but a click goes where the state says (unchecked
// to checked, checked or mixed to unchecked), not round Qt's own cycle.
class FlagBox : public QCheckBox {
public:
    // Tristate, so a Mixed state across several sectors can be shown as partially checked.
    FlagBox(const QString& text, std::function<void()> onClick, QWidget* parent)
        : QCheckBox(text, parent), m_onClick(std::move(onClick)) {
        setTristate(true);
    }

protected:
    // Qt calls this on a click to advance the state. Here the onClick callback sets the box from
    // the state instead, so Qt's unchecked–partial–checked cycle never runs.
    void nextCheckState() override { m_onClick(); }

private:
    std::function<void()> m_onClick;
};

// No focus, so Tab skips the edit. The default width is 80 pixels.
QLineEdit* ReadOnlyEdit(const QString& name, QWidget* parent, int width = 80) {
    auto* edit = new QLineEdit(parent);
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::NoFocus);
    edit->setAccessibleName(name);
    edit->setFixedWidth(width);
    return edit;
}

// Every BoxState other than Checked or Mixed shows as unchecked.
Qt::CheckState CheckStateOf(BoxState state) {
    switch (state) {
        case BoxState::Checked:
            return Qt::Checked;
        case BoxState::Mixed:
            return Qt::PartiallyChecked;
        default:
            return Qt::Unchecked;
    }
}

QString Number(long long value) {
    return QString::number(value);
}

// "3 sectors: 4, 5, 9" — which sectors the values go to.
QString SectorListText(const std::vector<int>& sectors) {
    QStringList numbers;
    for (int s : sectors) numbers << QString::number(s);
    return QString("%1 sectors: %2").arg(sectors.size()).arg(numbers.join(", "));
}

}  // namespace

CTrackSectorDialog::CTrackSectorDialog(quill::DocumentEditor& editor, quill::UserPrompts& prompts,
                                       quill::TrackSectorEditorState state, QWidget* parent)
    : QDialog(parent),
      m_prompts(prompts),
      m_state(std::move(state)),
      m_binder(new quill::FieldBinder(this)),
      m_steps(
          editor, prompts, m_state, [this] { return m_binder->Confirm(m_prompts); },
          [this] {
              // After a move, ShowAll runs before Show, so fields whose text did not read also
              // take the new sector's values.
              m_binder->ShowAll();
              Show();
          }) {
    setObjectName("trackSectorDialog");
    // One dialog class serves both lists; only the title depends on which is open.
    setWindowTitle(m_state.List() == quill::SectorList::Pit ? "Pitlane Sector" : "Track Sector");
    BuildControls();
    // BuildControls must run first, since Show writes to every widget it creates.
    Show();
}

void CTrackSectorDialog::BuildControls() {
    // The numbers: label, edit with its spin, apply box, and for curvature
    // and height the angle and the total over the sector.
    auto* numbers = new QGridLayout;
    // Each field sits at row i+1, because row 0 holds the "Apply" heading.
    for (int i = 0; i < quill::kSectorFieldCount; ++i) {
        const SectorField field = SectorField(i);
        auto* label = new QLabel(kFieldLabels[i], this);
        auto* spin = new SpinField(this);
        spin->setObjectName(QString("field%1").arg(i));
        spin->setFixedWidth(90);
        label->setBuddy(spin->Edit());
        // Unlike the CC dialog, the range comes from the state instance, through Minimum and
        // Maximum.
        m_binder->Add(
            spin, kFieldLabels[i],
            {m_state.Minimum(field), m_state.Maximum(field), [this, field] { return m_state.Value(field); },
             [this, field](int64_t v) { return m_state.SetValue(field, v); },
             [this, field](int step) { m_state.Spin(field, step); }});
        auto* apply = new QCheckBox(this);
        apply->setObjectName(QString("apply%1").arg(i));
        apply->setAccessibleName(QString("Apply ") + kFieldLabels[i]);
        apply->setToolTip("Write this value to every selected sector");
        // toggled also fires when Show sets a box from the state, which writes the same value
        // back.
        connect(apply, &QCheckBox::toggled, this, [this, field](bool on) { m_state.SetApplyBox(field, on); });
        m_fields[i] = spin;
        m_applyBoxes[i] = apply;
        numbers->addWidget(label, i + 1, 0);
        numbers->addWidget(spin, i + 1, 1);
        numbers->addWidget(apply, i + 1, 2);
    }
    // The apply boxes' column heading, shown with them.
    m_applyHeading = new QLabel("Apply", this);
    m_applyHeading->setObjectName("applyHeading");
    numbers->addWidget(m_applyHeading, 0, 2);
    // Each row has its own "In degrees" and "Total delta"; the accessible
    // names say which row.
    m_curvatureDegrees = ReadOnlyEdit("Curvature in degrees", this);
    m_curvatureTotal = ReadOnlyEdit("Curvature total delta", this, 100);
    m_heightDegrees = ReadOnlyEdit("Heightvalue in degrees", this);
    m_heightTotal = ReadOnlyEdit("Heightvalue total delta", this, 100);
    // The same i+1 row offset as the field loop, so each angle and total sits beside its own
    // field.
    const int curvatureRow = int(SectorField::Curvature) + 1, heightRow = int(SectorField::Height) + 1;
    for (auto [row, degrees, total] : {std::tuple{curvatureRow, m_curvatureDegrees, m_curvatureTotal},
                                       std::tuple{heightRow, m_heightDegrees, m_heightTotal}}) {
        numbers->addWidget(new QLabel("In degrees", this), row, 3);
        numbers->addWidget(degrees, row, 4);
        numbers->addWidget(new QLabel("Total delta", this), row, 5);
        numbers->addWidget(total, row, 6);
    }
    // From here on, a typed change redraws only the angles, totals and distances, not the fields.
    m_binder->onChanged = [this] { ShowDerived(); };
    m_curvatureDegrees->setObjectName("curvatureDegrees");
    m_curvatureTotal->setObjectName("curvatureTotalDelta");
    m_heightDegrees->setObjectName("heightDegrees");
    m_heightTotal->setObjectName("heightTotalDelta");

    // The two flag bytes, the sector number and its distance from the start.
    m_kerbByte = ReadOnlyEdit("Kerb sign", this, 60);
    m_kerbByte->setObjectName("kerbByte");
    m_roadByte = ReadOnlyEdit("Roadsign", this, 60);
    m_roadByte->setObjectName("roadByte");
    m_sector = new SpinField(this);
    m_sector->setObjectName("sector");
    m_sector->Edit()->setAccessibleName("Sector");
    // Only the arrows act. As in the CC dialog, any step stores and moves exactly one sector in
    // its direction.
    m_sector->SetReadOnly(true);
    m_sector->setFixedWidth(90);
    connect(m_sector, &SpinField::stepped, this,
            [this](int step) { m_steps.StoreAndMove(step > 0 ? 1 : -1); });
    m_distanceFrom = ReadOnlyEdit("DFS", this, 60);
    m_distanceFrom->setObjectName("distanceFrom");
    m_distanceTo = ReadOnlyEdit("DFS end", this, 60);
    m_distanceTo->setObjectName("distanceTo");
    m_sectorList = new QLabel(this);
    m_sectorList->setObjectName("sectorList");
    m_sectorList->setWordWrap(true);
    // The distance label, dash and edits are kept as members so that Show can hide them when
    // several sectors are selected.
    m_distanceLabel = new QLabel("DFS", this);
    m_distanceDash = new QLabel("-", this);
    auto* bytes = new QGridLayout;
    bytes->addWidget(new QLabel("Kerb sign", this), 0, 0);
    bytes->addWidget(m_kerbByte, 0, 1);
    bytes->addWidget(new QLabel("Roadsign", this), 0, 2);
    bytes->addWidget(m_roadByte, 0, 3);
    bytes->addWidget(new QLabel("Sector", this), 1, 0);
    bytes->addWidget(m_sector, 1, 1);
    bytes->addWidget(m_distanceLabel, 1, 2);
    auto* distance = new QHBoxLayout;
    distance->addWidget(m_distanceFrom);
    distance->addWidget(m_distanceDash);
    distance->addWidget(m_distanceTo);
    distance->addStretch();
    bytes->addLayout(distance, 1, 3, 1, 3);
    bytes->addWidget(m_sectorList, 2, 0, 1, 6);
    bytes->setColumnStretch(5, 1);

    // The flag boxes in their groups.
    auto flag = [this](SectorFlag which, const char* text, const char* name) {
        auto* box = new FlagBox(
            text,
            [this, which] {
                m_state.ClickFlag(which);
                m_flagBoxes[int(which)]->setCheckState(CheckStateOf(m_state.Flag(which)));
                ShowBytes();
            },
            this);
        box->setObjectName(name);
        m_flagBoxes[int(which)] = box;
        return box;
    };
    auto* kerbs = new QGroupBox("Kerbs", this);
    auto* kerbsLayout = new QVBoxLayout(kerbs);
    kerbsLayout->addWidget(flag(SectorFlag::KerbLeft, "Left", "kerbLeft"));
    kerbsLayout->addWidget(flag(SectorFlag::KerbRight, "Right", "kerbRight"));
    kerbsLayout->addWidget(flag(SectorFlag::Selector, "Selector", "kerbSelector"));

    auto* walls = new QGroupBox("Walls", this);
    auto* wallsLayout = new QGridLayout(walls);
    wallsLayout->addWidget(new QLabel("Left", walls), 0, 0);
    wallsLayout->addWidget(new QLabel("Right", walls), 0, 1);
    wallsLayout->addWidget(flag(SectorFlag::RemoveTextureLeft, "Remove texture", "removeTextureLeft"), 1, 0);
    wallsLayout->addWidget(flag(SectorFlag::RemoveTextureRight, "Remove texture", "removeTextureRight"), 1,
                           1);
    wallsLayout->addWidget(flag(SectorFlag::BridgedLeft, "Bridged", "bridgedLeft"), 2, 0);
    wallsLayout->addWidget(flag(SectorFlag::BridgedRight, "Bridged", "bridgedRight"), 2, 1);
    // The visible texts repeat in both wall columns, so the accessible names add the side.
    m_flagBoxes[int(SectorFlag::RemoveTextureLeft)]->setAccessibleName("Remove texture, left");
    m_flagBoxes[int(SectorFlag::RemoveTextureRight)]->setAccessibleName("Remove texture, right");
    m_flagBoxes[int(SectorFlag::BridgedLeft)]->setAccessibleName("Bridged, left");
    m_flagBoxes[int(SectorFlag::BridgedRight)]->setAccessibleName("Bridged, right");

    auto* pitlane = new QGroupBox("Pitlane", this);
    auto* pitlaneLayout = new QVBoxLayout(pitlane);
    pitlaneLayout->addWidget(flag(SectorFlag::PitlaneEntrance, "Pitlane Entrance", "pitlaneEntrance"));
    pitlaneLayout->addWidget(flag(SectorFlag::PitlaneExit, "Pitlane Exit", "pitlaneExit"));

    auto* unks = new QGroupBox("Unks", this);
    auto* unksLayout = new QGridLayout(unks);
    unksLayout->addWidget(flag(SectorFlag::Unk1, "Unk 1", "unk1"), 0, 0);
    unksLayout->addWidget(flag(SectorFlag::Unk2, "Unk 2", "unk2"), 0, 1);
    unksLayout->addWidget(flag(SectorFlag::Unk3, "Unk 3", "unk3"), 1, 0);
    unksLayout->addWidget(flag(SectorFlag::Unk4, "Unk 4", "unk4"), 1, 1);

    auto* signs = new QGroupBox("Road Signs", this);
    auto* signsLayout = new QVBoxLayout(signs);
    m_roadSigns = new QComboBox(signs);
    m_roadSigns->setObjectName("roadSigns");
    m_roadSigns->setAccessibleName("Road Signs");
    // The item index is the road sign passed to ChooseRoadSign. activated fires only on user
    // choice, so Show's setCurrentIndex does not feed back.
    for (const char* name : quill::kRoadSignNames) m_roadSigns->addItem(name);
    connect(m_roadSigns, &QComboBox::activated, this, [this](int index) {
        m_state.ChooseRoadSign(index);
        ShowBytes();
    });
    signsLayout->addWidget(m_roadSigns);

    auto* flags = new QGridLayout;
    flags->addWidget(kerbs, 0, 0);
    flags->addWidget(walls, 0, 1);
    flags->addWidget(pitlane, 1, 0);
    flags->addWidget(unks, 1, 1);
    flags->addWidget(signs, 2, 0, 1, 2);

    // The buttons, OK first.
    auto button = [this](const char* text, const char* name, const QString& accessible) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(name);
        b->setAccessibleName(accessible);
        // Auto-default is off, so Enter always goes to OK, the single default button.
        b->setAutoDefault(false);
        return b;
    };
    QPushButton* ok = button("OK", "okButton", "OK");
    ok->setDefault(true);
    QPushButton* cancel = button("Cancel", "cancelButton", "Cancel");
    // "&&" shows a literal ampersand; a single "&" would mark a mnemonic.
    QPushButton* prev = button("OK && Prev", "okPrevButton", "OK & Prev");
    QPushButton* next = button("OK && Next", "okNextButton", "OK & Next");
    // OK connects to the overridden accept, so it stores before closing.
    connect(ok, &QPushButton::clicked, this, &CTrackSectorDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &CTrackSectorDialog::reject);
    // No OK button is passed, because accept already stores; Prev and Next store and move.
    m_steps.Connect(this, prev, next);
    // In a row below, so that the dialog fits a 1024-pixel screen.
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {prev, next}) buttons->addWidget(b);
    buttons->addStretch();
    for (QPushButton* b : {ok, cancel}) buttons->addWidget(b);

    auto* left = new QVBoxLayout;
    left->addLayout(numbers);
    left->addSpacing(8);
    left->addLayout(bytes);
    left->addStretch();
    auto* top = new QHBoxLayout;
    top->addLayout(left);
    top->addSpacing(8);
    top->addLayout(flags);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
}

void CTrackSectorDialog::Show() {
    // Multi-sector mode shows the sector list and apply boxes and hides the single-sector
    // distances.
    const bool multi = m_state.MultiSector();
    m_sectorList->setVisible(multi);
    m_applyHeading->setVisible(multi);
    m_sectorList->setText(SectorListText(m_state.Sectors()));
    for (int i = 0; i < quill::kSectorFieldCount; ++i) {
        m_applyBoxes[i]->setVisible(multi);
        m_applyBoxes[i]->setChecked(m_state.ApplyBox(SectorField(i)));
    }
    for (int i = 0; i < quill::kSectorFlagCount; ++i)
        m_flagBoxes[i]->setCheckState(CheckStateOf(m_state.Flag(SectorFlag(i))));
    m_roadSigns->setCurrentIndex(m_state.RoadSign());
    m_sector->SetText(Number(m_state.CurrentSector()));
    for (QWidget* w :
         std::initializer_list<QWidget*>{m_distanceLabel, m_distanceFrom, m_distanceDash, m_distanceTo})
        w->setVisible(!multi);
    // The bytes come before the derived values; the fields themselves are refreshed by ShowAll on
    // a move, not here.
    ShowBytes();
    ShowDerived();
}

// A derived value is shown only while the fields it comes from read.
void CTrackSectorDialog::ShowDerived() {
    // The integers passed in `from` are binder indexes, which are the SectorField values in the
    // order the fields were added.
    auto show = [this](QLineEdit* edit, std::initializer_list<int> from, const std::string& text) {
        ShowDerivedValue(edit, *m_binder, from, QString::fromStdString(text));
    };
    using F = SectorField;
    const int length = int(F::Length), curvature = int(F::Curvature), height = int(F::Height);
    show(m_curvatureDegrees, {curvature}, m_state.DegreesText(F::Curvature));
    show(m_curvatureTotal, {length, curvature}, m_state.TotalDeltaText(F::Curvature));
    show(m_heightDegrees, {height}, m_state.DegreesText(F::Height));
    show(m_heightTotal, {length, height}, m_state.TotalDeltaText(F::Height));
    // An empty `from` means the start distance is always shown, since no field can make it
    // unreadable.
    show(m_distanceFrom, {}, std::to_string(m_state.DistanceFrom()));
    // The end distance depends on the length, so it shows "?" while the length does not read.
    show(m_distanceTo, {length}, std::to_string(m_state.DistanceTo()));
}

void CTrackSectorDialog::ShowBytes() {
    m_kerbByte->setText(Number(m_state.KerbByte()));
    m_roadByte->setText(Number(m_state.RoadByte()));
}

// OK stores before the dialog closes: a refused store keeps it open.
void CTrackSectorDialog::accept() {
    // A refused store keeps the dialog open, whether OK was clicked or Enter was pressed.
    if (m_steps.Store()) QDialog::accept();
}

bool CTrackSectorDialog::Edit(const quill::LaunchContext& context, quill::SectorList list,
                              const std::vector<int>& rows) {
    std::optional<quill::TrackSectorEditorState> state =
        quill::TrackSectorEditorState::Open(context.Document(), list, rows);
    if (!state) return false;
    // *state is an lvalue, so it initialises the by-value parameter, which the constructor then
    // moves into m_state.
    CTrackSectorDialog dialog(context.editor, context.prompts, *state, context.parent);
    return context.prompts.RunDialog(dialog);
}
