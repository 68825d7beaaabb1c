/*
 * Builds the controls shared by the run windows and moves their values to and from state_, which
 * holds the rules about what is enabled and selected. A derived constructor calls BuildSettings
 * and BuildMiddle; the transfer methods and SetButtons rely on the widgets these create. User
 * changes generally follow one path: ControlsToLogic saves what is on screen, a state_ method
 * applies the change, and LogicToControls shows the result. Skipping the first step would let the
 * last one overwrite edits not yet saved. A run writes its read-outs by label name.
 */
#include "app/optimize/ui/RunDlgFrame.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "app/forms/ui/WidgetHelpers.h"
#include "core/CoreGlobals.h"
#include "optics/MeritFunctions.h"
#include "platform/Cp1252.h"
#include "platform/VironApplication.h"

namespace {

constexpr int MiddleWidth = 275;

QLabel* MakeLabel(QWidget* parent, const char* name, const char* text, QRect geometry)
{
    auto* l = new QLabel(FromCp1252(text), parent);
    l->setObjectName(name);
    l->setGeometry(geometry);
    return l;
}

// The range is set before any value arrives, because a spin box clamps to it and Qt's default
// maximum of 99 would cut larger settings.
QSpinBox* MakeSpin(QWidget* parent, const char* name, int low, int high, QRect geometry)
{
    auto* s = new QSpinBox(parent);
    s->setObjectName(name);
    s->setRange(low, high);
    s->setGeometry(geometry);
    return s;
}

// Red sits in the low byte and blue in the third, the reverse of the usual RGB order: 0xFF0000
// gives (0, 0, 255), pure blue.
QColor ReadoutColor(uint32_t color) { return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF); }

void SetLabelColor(QLabel* label, uint32_t color)
{
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, ReadoutColor(color));
    label->setPalette(p);
}

}  // namespace

// The index is set after the items because Qt selects the first item by itself when it is added to
// an empty list.
void FillComboList(QComboBox* combo, const TComboList& list)
{
    combo->clear();
    for (const auto& [text, id] : list.Entries) combo->addItem(FromCp1252(text));
    combo->setCurrentIndex(list.Index);
}

// Creates no controls yet. The start button's name and caption are kept as plain pointers until
// BuildMiddle uses them, so the strings must live at least that long.
TRunDlgFrame::TRunDlgFrame(const char* componentName, const char* caption, int width, int height, int slot,
                           const char* startName, const char* startCaption, QWidget* parent)
    : TFixedDialog(componentName, caption, width, height, {mrOk, mrCancel, true}, parent),
      state_(slot),
      startName_(startName),
      startCaption_(startCaption)
{
    SetFormFont(this);
    SetCloseQuery("Ignore changes?");
}

// The name must begin with the five letters "Combo": they are cut off to name the label, so
// "ComboWL" gets "LbWL". Label and list together take 226 pixels; a label width of 105 leaves 121
// for the list.
QComboBox* TRunDlgFrame::AddCombo(QWidget* parent, const char* name, const char* label, int x, int y,
                                  const std::vector<std::string>& items, int labelWidth)
{
    MakeLabel(parent, (std::string("Lb") + (name + 5)).c_str(), label, {x, y + 3, labelWidth, 17});
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->setGeometry(x + labelWidth, y, 226 - labelWidth, 23);
    for (const std::string& item : items) c->addItem(FromCp1252(item));
    return c;
}

void TRunDlgFrame::BuildSettings(int x, int y)
{
    auto* rg = new QGroupBox("Variables Selection", this);
    rg->setObjectName("RgVar");
    rg->setGeometry(x, y, 226, 44);
    const char* vars[] = {"All", "Group", "Custom"};
    for (int k = 0; k < 3; ++k) {
        auto* b = new QRadioButton(vars[k], rg);
        b->setObjectName(QString("RgVar%1").arg(k));
        b->setGeometry(8 + 72 * k, 19, 70, 20);
        // Qt sends clicked for the user's action, not for setChecked, so LogicToControls can set
        // these buttons without starting this handler again.
        connect(b, &QRadioButton::clicked, this, [this, k] {
            ControlsToLogic();
            state_.RgVar = k;
            state_.VariablesChanged();
            LogicToControls();
        });
        rbVar_.push_back(b);
    }
    // The list follows the order of MeritKindNames, so the selected index is also the position in
    // that array.
    std::vector<std::string> kinds(MeritKindNames.begin(), MeritKindNames.end());
    comboMFType_ = AddCombo(this, "ComboMFType", "Merit Function", x, y + 50, kinds);
    connect(comboMFType_, &QComboBox::activated, this, [this] {
        ControlsToLogic();
        state_.KindChanged();
        LogicToControls();
    });
    // Both lists start empty; their entries come from state_ later.
    comboWL_ = AddCombo(this, "ComboWL", "Wavelength", x, y + 77, {});
    comboFLD_ = AddCombo(this, "ComboFLD", "Field", x, y + 104, {});
    // The rows are 27 pixels apart, so this is the next free one below the field list, where a
    // window can go on with its own controls.
    settingsBottom_ = y + 131;
}

// Expects at least one row, as the row height is a division by their number. It also creates the
// four run buttons, so a derived window can connect to them only after this call.
void TRunDlgFrame::BuildMiddle(int x, const std::vector<TReadoutRow>& rows, int panelHeight)
{
    auto* ray = new QGroupBox("Ray Distribution", this);
    ray->setObjectName("GbRays");
    ray->setGeometry(x, 6, MiddleWidth, 108);
    rbPolar_ = new QRadioButton("Polar", ray);
    rbPolar_->setObjectName("RbPolar");
    rbPolar_->setGeometry(10, 18, 100, 20);
    rbRect_ = new QRadioButton("Rectangular", ray);
    rbRect_->setObjectName("RbRect");
    rbRect_->setGeometry(138, 18, 110, 20);
    for (QRadioButton* b : {rbPolar_, rbRect_}) {
        // Qt would otherwise couple the two buttons and refuse to uncheck the checked one. Here
        // state_ decides, and a click that unchecks a button is settled when LogicToControls
        // writes both back.
        b->setAutoExclusive(false);
        connect(b, &QRadioButton::clicked, this, [this, b] {
            ControlsToLogic();
            state_.SelectPolar(b == rbPolar_);
            LogicToControls();
        });
    }
    MakeLabel(ray, "LbNzo", "Number of Zones", {8, 43, 110, 17});
    edNzo_ = MakeSpin(ray, "EdNzo", 1, 500, {116, 40, 48, 22});
    MakeLabel(ray, "LbTio", "Polar Angle Inc.", {8, 68, 110, 17});
    edTio_ = MakeSpin(ray, "EdTio", 1, 90, {116, 65, 48, 22});
    MakeLabel(ray, "LbXno", "X Density", {170, 43, 62, 17});
    edXno_ = MakeSpin(ray, "EdXno", 2, 500, {229, 40, 42, 22});
    MakeLabel(ray, "LbYno", "Y Density", {170, 68, 62, 17});
    edYno_ = MakeSpin(ray, "EdYno", 2, 500, {229, 65, 42, 22});
    lbTotalRays_ = MakeLabel(ray, "LbTotalRays", "", {8, 89, 245, 17});
    // valueChanged also fires when code sets a value, which is why LogicToControls blocks these
    // four boxes while it fills them. Only the total is refreshed here, so the box being edited
    // isn't rewritten.
    for (QSpinBox* s : {edNzo_, edTio_, edXno_, edYno_})
        connect(s, &QSpinBox::valueChanged, this, [this] {
            ControlsToLogic();
            state_.UpdateTotalRays();
            lbTotalRays_->setText(FromCp1252(state_.LbTotalRays));
        });

    auto* group = new QGroupBox("Group of Variables", this);
    group->setObjectName("GbGroup");
    group->setGeometry(x, 118, MiddleWidth, 106);
    // The order h, r, e, d, n is the index into cbGroup_ and must match the arrays in
    // LogicToControls and ControlsToLogic.
    const char* kinds[][2] = {{"CbH", "h  Semi Diameters"}, {"CbR", "r  Radius of Curvatures"},
                              {"CbE", "e  Eccentricities"}, {"CbD", "d  Axial Distances"},
                              {"CbN", "n  Indices"}};
    for (int k = 0; k < 5; ++k) {
        auto* cb = new QCheckBox(kinds[k][1], group);
        cb->setObjectName(kinds[k][0]);
        cb->setGeometry(10, 18 + 17 * k, 245, 17);
        cbGroup_.push_back(cb);
    }

    auto* panel = new QWidget(this);
    panel->setObjectName("PnSolve");
    panel->setGeometry(x, 229, MiddleWidth, panelHeight);
    panel->setAutoFillBackground(true);
    QPalette p = panel->palette();
    p.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xE1));
    panel->setPalette(p);
    // Integer division: a height of 136 with seven rows gives 130 / 7 = 18, enough for the
    // 17-pixel labels.
    const int rowHeight = (panelHeight - 6) / static_cast<int>(rows.size());
    for (size_t r = 0; r < rows.size(); ++r) {
        const int y = 3 + static_cast<int>(r) * rowHeight;
        MakeLabel(panel, rows[r].Name, rows[r].Caption, {6, y, 102, 17});
        const bool pair = rows[r].Values.size() == 2;
        for (size_t v = 0; v < rows[r].Values.size(); ++v) {
            // A single value gets the full 160 pixels; a pair is split into 70 and 90. More than
            // two values would all land at x 110, on top of each other.
            const QRect g = !pair ? QRect(110, y, 160, 17) : v == 0 ? QRect(110, y, 70, 17) : QRect(182, y, 90, 17);
            values_.push_back(MakeLabel(panel, rows[r].Values[v], "", g));
        }
    }

    const char* buttons[][3] = {{startName_, startCaption_, ""},
                                {"BtTerminate", "&Terminate", ""},
                                {"BtReport", "&Report", ""},
                                {"BtExit", "&Exit", ""}};
    for (int b = 0; b < 4; ++b) {
        // Two by two from the window's left edge, not from x. In a window 371 high, button 2 has
        // column 0 and row 1, so it sits at (6, 338).
        const QRect g(6 + (b % 2) * 115, height() - 64 + (b / 2) * 31, 110, 25);
        // Only Exit carries a dialog result; the others are plain buttons that leave the window
        // open.
        if (b == 3) {
            AddButton(this, buttons[b][0], buttons[b][1], g, mrCancel, "Close the window");
            continue;
        }
        auto* button = new QPushButton(buttons[b][1], this);
        button->setObjectName(buttons[b][0]);
        button->setGeometry(g);
        if (b == 0) btStart_ = button;
        if (b == 1) connect(button, &QPushButton::clicked, this, [this] { BtTerminateClick(); });
    }
    // Comes last because it reaches for all four buttons.
    SetButtons({});
}

QLabel* TRunDlgFrame::Readout(const std::string& name) const { return findChild<QLabel*>(QString::fromStdString(name)); }

QPushButton* TRunDlgFrame::Button(const char* name) const { return findChild<QPushButton*>(name); }

// A name without a label is ignored, so a run may report values that this window doesn't show.
void TRunDlgFrame::SetReadout(const std::string& name, const std::string& text)
{
    if (QLabel* l = Readout(name)) l->setText(FromCp1252(text));
}

void TRunDlgFrame::SetReadoutColor(const std::string& name, uint32_t color)
{
    if (QLabel* l = Readout(name)) SetLabelColor(l, color);
}

void TRunDlgFrame::SetButtons(const TRunButtons& buttons)
{
    Button("BtExit")->setEnabled(buttons.Exit);
    btStart_->setEnabled(buttons.Start);
    Button("BtTerminate")->setEnabled(buttons.Terminate);
    Button("BtReport")->setEnabled(buttons.Report);
}

// Only raises a flag. The click is handled while the run is still active further up the call
// stack, so the run has to end by itself.
void TRunDlgFrame::BtTerminateClick()
{
    Globals.OptTerminate = true;
    SetButtons({true, true, false, true});
}

// Black goes to every value label first, which also removes colours set during an earlier run; the
// blue ones must follow or they would be overwritten.
void TRunDlgFrame::ClearReadouts(const std::vector<const char*>& blue)
{
    for (QLabel* l : values_) {
        l->clear();
        SetLabelColor(l, 0);
    }
    for (const char* name : blue) SetReadoutColor(name, ReadoutBlue);
}

void TRunDlgFrame::LogicToControls()
{
    const TRunDlgState& s = state_;
    // Qt won't uncheck the checked button of an exclusive set directly; it gives way when the loop
    // checks the one matching RgVar.
    for (int k = 0; k < 3; ++k) rbVar_[static_cast<size_t>(k)]->setChecked(s.RgVar == k);
    comboMFType_->setCurrentIndex(s.ComboMFType);
    // The lists are refilled only when their length has changed; the index is set in either case.
    if (comboWL_->count() != static_cast<int>(s.ComboWL.Entries.size())) FillComboList(comboWL_, s.ComboWL);
    if (comboFLD_->count() != static_cast<int>(s.ComboFLD.Entries.size())) FillComboList(comboFLD_, s.ComboFLD);
    comboWL_->setCurrentIndex(s.ComboWL.Index);
    comboFLD_->setCurrentIndex(s.ComboFLD.Index);
    rbPolar_->setChecked(s.RbPolar);
    rbRect_->setChecked(s.RbRect);
    rbRect_->setEnabled(s.RbRectEnabled);
    // Without the blockers, setting the first box would run its handler, and ControlsToLogic would
    // write the old values of the other three into state_ before they had been shown.
    const QSignalBlocker b1(edNzo_), b2(edTio_), b3(edXno_), b4(edYno_);
    edNzo_->setValue(s.EdNzo);
    edTio_->setValue(s.EdTio);
    edXno_->setValue(s.EdXno);
    edYno_->setValue(s.EdYno);
    edNzo_->setEnabled(s.PolarPairEnabled);
    edTio_->setEnabled(s.PolarPairEnabled);
    edXno_->setEnabled(s.RectPairEnabled);
    edYno_->setEnabled(s.RectPairEnabled);
    const bool group[] = {s.CbH, s.CbR, s.CbE, s.CbD, s.CbN};
    for (int k = 0; k < 5; ++k) {
        cbGroup_[static_cast<size_t>(k)]->setChecked(group[k]);
        cbGroup_[static_cast<size_t>(k)]->setEnabled(s.GroupEnabled);
    }
    lbTotalRays_->setText(FromCp1252(s.LbTotalRays));
}

// Only selections are read back; the list entries stay as state_ holds them. RgVar keeps its value
// if no button is checked, and an empty list gives index -1.
void TRunDlgFrame::ControlsToLogic()
{
    TRunDlgState& s = state_;
    for (int k = 0; k < 3; ++k)
        if (rbVar_[static_cast<size_t>(k)]->isChecked()) s.RgVar = k;
    s.ComboMFType = comboMFType_->currentIndex();
    s.ComboWL.Index = comboWL_->currentIndex();
    s.ComboFLD.Index = comboFLD_->currentIndex();
    s.RbPolar = rbPolar_->isChecked();
    s.RbRect = rbRect_->isChecked();
    s.EdNzo = edNzo_->value();
    s.EdTio = edTio_->value();
    s.EdXno = edXno_->value();
    s.EdYno = edYno_->value();
    bool* group[] = {&s.CbH, &s.CbR, &s.CbE, &s.CbD, &s.CbN};
    for (int k = 0; k < 5; ++k) *group[k] = cbGroup_[static_cast<size_t>(k)]->isChecked();
}
