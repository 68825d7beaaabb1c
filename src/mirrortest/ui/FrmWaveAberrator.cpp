/*
 * Builds the window's controls from tables and turns their positions into the star image. Controls
 * gathers the slider values through the slider table, and Recompute takes them through the pupil
 * function, the hints and the FFT to the picture. Timer ticks, keys and animation frames all end
 * in Recompute; while an animation runs, the timer is stopped and the animation moves one slider
 * through SetParameter. Palette, inverse setting and turbulence live in Aberrators.Wave, which the
 * windows share, whereas the grid, the picture and the slider positions belong to each window.
 */
#include "mirrortest/ui/FrmWaveAberrator.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <cmath>

#include "analysis/frame/ui/DialogControls.h"
#include "analysis/frame/ui/PlotImage.h"
#include "app/forms/ui/FormRegistry.h"
#include "app/forms/ui/WidgetHelpers.h"
#include "mirrortest/AberratorState.h"
#include "optics/RandomSource.h"
#include "platform/Cp1252.h"
#include "platform/QtUiServices.h"

namespace {

constexpr int Zoom = 3;  // the 128 x 128 picture shown at 384 x 384

// Column and Row count cells of 205 x 26 pixels in the slider panel. Field names the control
// member that receives the slider's value.
struct TSliderRow {
    const char* Name;
    const char* Caption;
    const char* Hint;
    int Min, Max, Start;
    int TWaveControls::*Field;
    int Column, Row;
};

// Column 1 has no row 4: BuildSliders puts the Turbulence box there, at y = 8 + 26 * 4 = 112,
// above the two sliders it enables.
const TSliderRow SliderRows[] = {
    {"sbAperture", "Aperture", "Aperture: ", 5, 50, 20, &TWaveControls::Aperture, 0, 0},
    {"sbObstr", "Obstruct", "Obstr.: ", 0, 51, 0, &TWaveControls::Obstr, 0, 1},
    {"sbDefocus", "Defocus", "Defocus: ", -51, 51, 0, &TWaveControls::Defocus, 0, 2},
    {"sbLSA", "LSA (3rd)", "LSA (rd): ", -21, 21, 0, &TWaveControls::LSA, 0, 3},
    {"sbHSA", "HSA (5th)", "HSA (5th): ", -21, 21, 0, &TWaveControls::HSA, 0, 4},
    {"sbComa", "Coma", "Coma: ", -21, 21, 0, &TWaveControls::Coma, 0, 5},
    {"sbComaAngle", "Angle", "Angle: ", 0, 360, 180, &TWaveControls::ComaAngle, 0, 6},
    {"sbAstig", "Astig.", "Astig.: ", -21, 21, 0, &TWaveControls::Astig, 1, 0},
    {"sbAstAngle", "Angle", "Angle: ", 0, 360, 180, &TWaveControls::AstAngle, 1, 1},
    {"sbPinch", "Pinch", "Pinch: ", -21, 21, 0, &TWaveControls::Pinch, 1, 2},
    {"sbTube", "Tube", "Tube: ", -21, 21, 0, &TWaveControls::Tube, 1, 3},
    {"sbTrblSpeed", "Speed", "Turb.: ", 2, 20, 4, &TWaveControls::TrblSpeed, 1, 5},
    {"sbTrblAmount", "Amount", "Turb.: ", 0, 20, 5, &TWaveControls::TrblAmount, 1, 6},
};

// What "Aberr." animates: the slider, its start, upper and lower bound.
struct TAnimatedSlider {
    const char* Item;
    const char* Slider;
    int Start, Upper, Lower;
};
// The rows stand in the order of the items given to AddAnimationPanel, because AnimateClick takes
// the row by the list's index: 4 is Obstruction in both. Each bound lies one step inside its
// slider's range (-20..20 within -21..21), so the slider does not clamp it.
const TAnimatedSlider AnimatedSliders[] = {
    {"LSA(3rd)", "sbLSA", -20, 20, -20},         {"HSA(5th)", "sbHSA", -20, 20, -20},
    {"Coma", "sbComa", -20, 20, -20},            {"Astigmatism", "sbAstig", -20, 20, -20},
    {"Obstruction", "sbObstr", 1, 50, 1},        {"Defocus", "sbDefocus", -50, 50, -50},
    {"Pinch", "sbPinch", -20, 20, -20},          {"Tube", "sbTube", -20, 20, -20},
};

// "Restore" sets these to 0.
const char* const RestoredSliders[] = {"sbDefocus", "sbComa", "sbAstig", "sbLSA",
                                       "sbHSA",     "sbPinch", "sbTube", "sbObstr"};

// For sbAstAngle (column 1, row 1) the label starts at (210, 34) and the slider at (273, 33).
QRect SliderLabelAt(const TSliderRow& r) { return {5 + 205 * r.Column, 8 + 26 * r.Row, 60, 16}; }
QRect SliderAt(const TSliderRow& r) { return {68 + 205 * r.Column, 7 + 26 * r.Row, 130, 17}; }

}  // namespace

TFrmWaveAberrator::TFrmWaveAberrator(QWidget* parent, TRandomSource* random)
    : TAberratorWindow("FrmWaveAberrator", "Wave Aberrator", "FFT after Cooley and Tukey", parent),
      grid_(std::make_unique<TWaveGrid>())
{
    // ownRandom_ keeps the fallback source alive as long as the window; a source passed in stays
    // the caller's.
    if (!random) {
        ownRandom_ = std::make_unique<TStdRandomSource>();
        random = ownRandom_.get();
    }
    auto* client = new QWidget(this);
    client->setObjectName("PnClient");
    // Has to come before BuildOptions, which takes its parent from centralWidget().
    setCentralWidget(client);
    Image()->setParent(client);
    Image()->SetZoom(Zoom);
    Image()->move(8, 8);
    Image()->OnMouseMove = [this](int x, int y) { PictureMouseMove(x, y); };
    pnSliders_ = new QWidget(client);
    pnSliders_->setObjectName("PnSliders");
    pnSliders_->setGeometry(400, 4, 410, 186);
    // Without tracking, Qt reports moves only while a button is held, and eventFilter would miss a
    // pointer that merely passes over the panel.
    pnSliders_->setMouseTracking(true);
    BuildSliders();
    BuildOptions();
    // Lock disables the box; "Animation" the panel in it, which keeps that state.
    animBox_ = new QWidget(client);
    animBox_->setObjectName("PnAnimationBox");
    animBox_->setGeometry(400, 256, 310, 110);
    pnAnimation_ = AddAnimationPanel(animBox_, {0, 0, 310, 110},
                                     {"LSA(3rd)", "HSA(5th)", "Coma", "Astigmatism", "Obstruction", "Defocus", "Pinch",
                                      "Tube"});
    TAnimFocusControls anim = AberratorAnimationControls(false);
    ShowAnimControls(anim);
    // Matches the unchecked Animation box, whose toggled signal reports later changes only.
    pnAnimation_->setEnabled(false);
    connect(AnimateButton(), &QPushButton::clicked, this, [this] { AnimateClick(); });
    // The picture ends at 8 + 128 * 3 = 392, within the 400 pixels left for the client area.
    resize(820, 400 + menuBar()->sizeHint().height() + statusBar()->sizeHint().height());
    CenterOnScreen(this);
    WatchKeys(this);

    // Window creation: the shared screen and drift anew, one picture, the timer.
    ResetWaveTurbulence(Aberrators.Wave, *random);
    // Needs the sliders and the Turbulence box in place, since Controls reads them all.
    Recompute();
    timer_ = new QTimer(this);
    timer_->setObjectName("Timer");
    timer_->setInterval(1);
    connect(timer_, &QTimer::timeout, this, [this] { TimerTick(); });
    timer_->start();
}

TFrmWaveAberrator::~TFrmWaveAberrator() = default;

void TFrmWaveAberrator::BuildSliders()
{
    for (const TSliderRow& row : SliderRows) {
        // Skipping the first two letters turns sbComa into LbComa, so a slider's name needs a
        // two-letter prefix.
        AddLabel(pnSliders_, (std::string("Lb") + (row.Name + 2)).c_str(), row.Caption, SliderLabelAt(row));
        // Sliders that reach below 0 and sbComaAngle page by 2, the others by 1: sbLSA (-21..21)
        // gets 2, sbAstAngle (0..360) gets 1.
        const int page = row.Min < 0 || std::string(row.Name) == "sbComaAngle" ? 2 : 1;
        QScrollBar* slider = AddSlider(pnSliders_, row.Name, SliderAt(row), row.Min, row.Max, page);
        slider->setValue(row.Start);
        // A slider takes no keys of its own: the window's keys move them, once.
        slider->setFocusPolicy(Qt::NoFocus);
    }
    cbTurbulence_ = AddCheckBox(pnSliders_, "CbTurbulence", "Turbulence", {210, 8 + 26 * 4, 100, 17});
    connect(cbTurbulence_, &QCheckBox::toggled, this, [this](bool on) {
        for (const char* name : {"sbTrblSpeed", "sbTrblAmount"}) Slider(name)->setEnabled(on);
    });
    // toggled is sent on a change only, so the disabled state at the start is set by hand.
    for (const char* name : {"sbTrblSpeed", "sbTrblAmount"}) Slider(name)->setEnabled(false);
}

void TFrmWaveAberrator::BuildOptions()
{
    pnButtons_ = new QWidget(centralWidget());
    pnButtons_->setObjectName("PnButtons");
    pnButtons_->setGeometry(400, 194, 410, 58);
    pnButtons_->setMouseTracking(true);
    AddLabel(pnButtons_, "LbPalette", "Color Palette", 5, 8);
    comboPalette_ = AddComboList(pnButtons_, "ComboPalette", {82, 5, 90, 21}, {"Red", "Green", "Blue", "Gray", "Rainbow"},
                                 "Colour palette of the picture");
    // Item 3 is Gray. activated answers the user's choice and not this call, so the shared palette
    // stays as it is.
    comboPalette_->setCurrentIndex(3);
    connect(comboPalette_, &QComboBox::activated, this,
            [this](int item) { Aberrators.Wave.Palette = WavePaletteOfItem(item); });
    cbInverse_ = AddCheckBox(pnButtons_, "CbInverse", "Inverse Image", {187, 7, 110, 17});
    connect(cbInverse_, &QCheckBox::toggled, this, [](bool on) { Aberrators.Wave.Inverse = on; });
    cbAnimation_ = AddCheckBox(pnButtons_, "CbAnimation", "Animation", {5, 35, 100, 17});
    // The panel is created after this box; the handler reads the member when the box is toggled,
    // not here.
    connect(cbAnimation_, &QCheckBox::toggled, this, [this](bool on) { pnAnimation_->setEnabled(on); });
    auto* restore = new QPushButton("Restore", pnButtons_);
    restore->setObjectName("BtRestore");
    restore->setGeometry(215, 31, 75, 23);
    connect(restore, &QPushButton::clicked, this, [this] { RestoreClick(); });
}

// Looks the slider up by object name and gives null for an unknown one. The callers use the result
// directly, so pass only names from SliderRows.
QScrollBar* TFrmWaveAberrator::Slider(const char* name) const { return findChild<QScrollBar*>(name); }

TWaveControls TFrmWaveAberrator::Controls() const
{
    TWaveControls c;
    // Each row writes its own member, sbComa for instance c.Coma, so a slider added to the table
    // with its Field is read here without further change.
    for (const TSliderRow& row : SliderRows) c.*row.Field = Slider(row.Name)->value();
    c.Turbulence = cbTurbulence_->isChecked();
    return c;
}

// The controls are read once, so that one picture comes from one set of positions. The pupil
// function must be in the grid before the FFT works on it, and picture_ is kept for the read-out
// under the pointer.
void TFrmWaveAberrator::Recompute()
{
    const TWaveControls c = Controls();
    MakePupilFunction(*grid_, c, Aberrators.Wave);
    RefreshHints();
    RunWaveFFT(*grid_, Aberrators.Wave, picture_);
    Image()->SetPicture(ToQImage(picture_));
}

void TFrmWaveAberrator::RefreshHints()
{
    for (const TSliderRow& row : SliderRows) {
        QScrollBar* slider = Slider(row.Name);
        SetHint(slider, WaveSliderHint(row.Hint, slider->value()).c_str());
    }
}

void TFrmWaveAberrator::TimerTick()
{
    // A hidden window has no picture to keep up.
    if (!isVisible()) return;
    // The drift advances first, so that the picture shows the new state. Each visible window's
    // tick works on the same shared turbulence.
    TurbulenceTick(Controls(), Aberrators.Wave);
    Recompute();
}

// Aperture, both angles and the turbulence sliders keep their values. Nothing is drawn here: the
// next tick, or WindowKey after Home, recomputes.
void TFrmWaveAberrator::RestoreClick()
{
    for (const char* name : RestoredSliders) Slider(name)->setValue(0);
}

void TFrmWaveAberrator::PictureMouseMove(int x, int y)
{
    // Valid pixels run from 0 to Width - 1 and Height - 1; outside them the status text stays as
    // it was.
    if (x < 0 || y < 0 || x >= picture_.Width || y >= picture_.Height) return;
    // The value is worked out from the pixel's colour with the current palette and inverse
    // setting, not read from the grid.
    const double value =
        WaveReadout(Aberrators.Wave.Palette, Aberrators.Wave.Inverse, ArgbToColor(picture_.At(x, y)));
    StatusText()->setText(FromCp1252(WaveReadoutText(value)));
}

bool TFrmWaveAberrator::eventFilter(QObject* watched, QEvent* event)
{
    // A move over these panels means the pointer has left the picture, so the read-out goes. The
    // event is still passed on to the base class.
    if (event->type() == QEvent::MouseMove && (watched == pnSliders_ || watched == pnButtons_))
        StatusText()->clear();
    return TAberratorWindow::eventFilter(watched, event);
}

// Needs animated_, which AnimateClick's first function sets. The value is rounded to a whole step
// and clamped by the slider, and the position reached is returned: 12.4 gives 12.
double TFrmWaveAberrator::SetParameter(double value)
{
    animated_->setValue(static_cast<int>(std::nearbyint(value)));
    return animated_->value();
}

void TFrmWaveAberrator::AnimateClick()
{
    // With no item selected the index is -1, and the first row, LSA(3rd), is taken.
    const TAnimatedSlider& animated = AnimatedSliders[std::max(0, ComboAberr()->currentIndex())];
    TAberratorAnimationRun bounds;
    bounds.Start = animated.Start;
    bounds.Upper = animated.Upper;
    bounds.Lower = animated.Lower;
    bounds.AnimName = "AnimateWaveAberr";
    // The first function stops the timer, so that its ticks do not draw between the frames, and
    // chooses the slider. The second sets the aberrations to 0, not back to their earlier
    // positions, and restarts the timer.
    Animate(
        bounds,
        [&] {
            timer_->stop();
            animated_ = Slider(animated.Slider);
        },
        [this] {
            RestoreClick();
            setWindowTitle(BaseCaption());
            timer_->start();
        });
}

// The new window opens with the start positions, not this window's, and its constructor resets the
// turbulence both share.
void TFrmWaveAberrator::DuplicateClick() { ShowWaveAberrator(); }

std::string TFrmWaveAberrator::KeyText() const { return WaveAberratorKeyText(); }

bool TFrmWaveAberrator::WindowKey(int key)
{
    const auto move = [this](const char* name, int by) {
        QScrollBar* slider = Slider(name);
        // setValue clamps to the range: at -51, sbDefocus stays there on a further Left.
        slider->setValue(slider->value() + by);
    };
    switch (key) {
    case Qt::Key_Space: cbTurbulence_->toggle(); break;
    case Qt::Key_Home: RestoreClick(); break;
    case Qt::Key_Left: move("sbDefocus", -1); break;
    case Qt::Key_Right: move("sbDefocus", 1); break;
    case Qt::Key_Up: move("sbAperture", 1); break;
    case Qt::Key_Down: move("sbAperture", -1); break;
    case Qt::Key_Insert: move("sbObstr", 1); break;
    case Qt::Key_Delete: move("sbObstr", -1); break;
    default: return false;
    }
    // Draws at once, even when the timer is stopped. Unknown keys have already returned false and
    // change nothing.
    Recompute();
    return true;
}

QList<QWidget*> TFrmWaveAberrator::LockedPanels() const { return {pnSliders_, animBox_, pnButtons_}; }

void ShowWaveAberrator()
{
    auto* form = new TFrmWaveAberrator(FindMainForm());
    // Closing frees the window and its timer; otherwise it would stay hidden until its parent is
    // destroyed.
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->show();
}
