/*
 * Shows the Seidel spot and lets edits, sliders, keys and an animation change its seven values.
 * Aberrators.Seidel holds the values; ValueRows ties each one to its edit and slider by index.
 * Typed text goes through EditsToValues, and ValuesToSliders then moves the sliders, each moved
 * slider calling SliderChange, which writes its value back, refreshes the edits and draws.
 * DrawSpot paints the current values, and the animation steps one of them through animated_
 * without touching edits or sliders.
 */
#include "mirrortest/ui/FrmSeidelAberrator.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <cmath>

#include "analysis/frame/ui/DialogControls.h"
#include "analysis/frame/ui/PlotImage.h"
#include "app/forms/ui/FormRegistry.h"
#include "app/forms/ui/WidgetHelpers.h"
#include "base/FormatReal.h"
#include "core/Settings.h"
#include "mirrortest/AberratorState.h"
#include "optics/RandomSource.h"
#include "platform/Cp1252.h"
#include "platform/RasterCanvas.h"

namespace {

struct TValueRow {
    const char* Edit;
    const char* Slider;
    const char* Caption;
    double TSeidelValues::*Field;
};

// The order is the index used by Edit, Slider and SliderChange, and ScaleRow must stay the index
// of the scale.
const TValueRow ValueRows[7] = {
    {"EdSA", "sbSA", "Sph. Aberr", &TSeidelValues::SA},      {"EdComa", "sbComa", "Coma", &TSeidelValues::C},
    {"EdAstig", "sbAstig", "Astigmatism", &TSeidelValues::A}, {"EdDefocus", "sbDefocus", "Defocus", &TSeidelValues::D},
    {"EdSx", "sbSx", "Horiz. Shift", &TSeidelValues::Sx},     {"EdSy", "sbSy", "Vert. Shift", &TSeidelValues::Sy},
    {"EdScale", "sbScale", "Scale", &TSeidelValues::Scale},
};
constexpr int ScaleRow = 6;
constexpr int PictureLeft = 310;

// The clamp keeps the result inside the range of int. In the default rounding mode halves go to
// the even number: 2.5 gives 2 and 3.5 gives 4.
int Rounded(double v) { return static_cast<int>(std::nearbyint(std::clamp(v, -1e9, 1e9))); }

}  // namespace

TFrmSeidelAberrator::TFrmSeidelAberrator(QWidget* parent, TRandomSource* random)
    : TAberratorWindow("FrmSeidelAberrator", " Seidel Aberrator", "Aberrations after Seidel", parent), random_(random)
{
    setWindowFlag(Qt::WindowStaysOnTopHint);
    // Without a source from the caller the window owns one; random_ is a plain pointer in both
    // cases, so a source passed in has to outlive the window.
    if (!random_) {
        ownRandom_ = std::make_unique<TStdRandomSource>();
        random_ = ownRandom_.get();
    }
    Aberrators.Seidel = TSeidelValues();
    auto* client = new QWidget(this);
    client->setObjectName("PnClient");
    setCentralWidget(client);
    Image()->setParent(client);
    Image()->move(PictureLeft, 4);
    pnSliders_ = new QWidget(client);
    pnSliders_->setObjectName("PnSliders");
    pnSliders_->setGeometry(0, 0, PictureLeft, 212);
    for (int i = 0; i < 7; ++i) {
        const TValueRow& row = ValueRows[i];
        const int y = 8 + 26 * i;
        AddLabel(pnSliders_, (std::string("Lb") + (row.Edit + 2)).c_str(), row.Caption, 5, y + 3);
        edits_[i] = new QLineEdit(pnSliders_);
        edits_[i]->setObjectName(row.Edit);
        edits_[i]->setGeometry(82, y, 70, 21);
        // The scale slider counts hundredths, 1 to 100 for 0.01 to 1.00; the other sliders hold
        // the value itself.
        sliders_[i] = i == ScaleRow ? AddSlider(pnSliders_, row.Slider, {157, y + 2, 148, 17}, 1, 100, 1)
                                    : AddSlider(pnSliders_, row.Slider, {157, y + 2, 148, 17}, -1000, 1000, 5);
        // Without focus the sliders take no arrow keys, which WindowKey uses to change the values.
        sliders_[i]->setFocusPolicy(Qt::NoFocus);
        connect(sliders_[i], &QScrollBar::valueChanged, this, [this, i] { SliderChange(i); });
    }
    cbShowAxes_ = AddCheckBox(pnSliders_, "CbShowAxes", "Show Axes", {5, 192, 100, 17});
    // Checked before the signal is connected, so that construction does not start a drawing.
    cbShowAxes_->setChecked(true);
    connect(cbShowAxes_, &QCheckBox::toggled, this, [this] { DrawSpot(); });
    pnButtons_ = new QWidget(client);
    pnButtons_->setObjectName("PnButtons");
    pnButtons_->setGeometry(0, 212, PictureLeft, 30);
    const auto button = [this](const char* name, const char* caption, int x, void (TFrmSeidelAberrator::*click)()) {
        auto* b = new QPushButton(caption, pnButtons_);
        b->setObjectName(name);
        b->setGeometry(x, 3, 75, 23);
        connect(b, &QPushButton::clicked, this, click);
    };
    button("BtApply", "Apply", 5, &TFrmSeidelAberrator::ApplyClick);
    button("BtRestore", "Restore", 85, &TFrmSeidelAberrator::RestoreClick);
    AddLabel(client, "LbAnimation", "Animation", 5, 250);
    pnAnimation_ = AddAnimationPanel(client, {0, 266, PictureLeft, 110}, {"Sph. Aberr.", "Coma", "Astigmatism", "Defocus"});
    connect(AnimateButton(), &QPushButton::clicked, this, [this] { AnimateClick(); });
    resize(713, 465);
    CenterOnScreen(this);
    WatchKeys(this);
}

TFrmSeidelAberrator::~TFrmSeidelAberrator() = default;

void TFrmSeidelAberrator::ValuesToEdits()
{
    for (int i = 0; i < 7; ++i)
        edits_[i]->setText(FromCp1252(FormatRealDefault(Aberrators.Seidel.*ValueRows[i].Field)));
    ShowAnimControls(AberratorAnimationControls(true));
}

void TFrmSeidelAberrator::EditsToValues()
{
    for (int i = 0; i < 7; ++i)
        Aberrators.Seidel.*ValueRows[i].Field = static_cast<double>(StrToReal(ToCp1252(edits_[i]->text())));
}

// setValue limits to the slider's range and signals a changed position, and SliderChange then
// stores that position as the value. With the slider at 0, a value of 12.7 moves it to 13 and
// becomes 13; 1500 stops at 1000; a scale of 0.456 becomes 0.46. A slider already in place sends
// no signal and leaves its value as it is.
void TFrmSeidelAberrator::ValuesToSliders()
{
    for (int i = 0; i < 7; ++i) {
        const double v = Aberrators.Seidel.*ValueRows[i].Field;
        sliders_[i]->setValue(Rounded(i == ScaleRow ? 100 * v : v));
    }
}

void TFrmSeidelAberrator::SliderChange(int value)
{
    const int position = sliders_[value]->value();
    // Dividing by 100.0 keeps the fraction: position 46 becomes 0.46, where an integer division
    // would give 0.
    Aberrators.Seidel.*ValueRows[value].Field = value == ScaleRow ? position / 100.0 : position;
    ValuesToEdits();
    DrawSpot();
}

void TFrmSeidelAberrator::DrawSpot()
{
    // The picture starts at (310, 4) and keeps a margin of 4 on the right and below, so a client
    // width of 713 leaves 713 - 314 = 399. The size is held at 1 or more for a window made very
    // small.
    const QSize area = centralWidget()->size() - QSize(PictureLeft + 4, 8);
    const QSize size(std::max(1, area.width()), std::max(1, area.height()));
    if (Image()->Picture().size() != size) Image()->Resize(size.width(), size.height());
    RasterCanvas canvas(Image()->Image());
    points_ = DrawSeidelSpot(canvas, Aberrators.Seidel, cbShowAxes_->isChecked(), Cfg.BlackBkgr, *random_);
    Image()->update();
}

void TFrmSeidelAberrator::ApplyClick()
{
    // The edits must be read first: a slider moved by ValuesToSliders rewrites all edit boxes, and
    // text not yet read would be lost. The last DrawSpot covers the case that no slider moved.
    EditsToValues();
    ValuesToSliders();
    DrawSpot();
}

void TFrmSeidelAberrator::RestoreClick()
{
    Aberrators.Seidel = TSeidelValues();
    ValuesToSliders();
    DrawSpot();
}

// Unlike ApplyClick this leaves the sliders alone, so a typed 12.7 is drawn as 12.7 and not
// rounded to a slider position.
void TFrmSeidelAberrator::UpdateClick()
{
    EditsToValues();
    DrawSpot();
}

void TFrmSeidelAberrator::BlackBackgroundChanged() { UpdateClick(); }

// animated_ is null until AnimateClick's first callback has set it, so this must not be called
// before an animation has begun.
double TFrmSeidelAberrator::SetParameter(double value)
{
    *animated_ = value;
    return value;
}

void TFrmSeidelAberrator::AnimateClick()
{
    // With nothing selected currentIndex() is -1, and the first aberration is taken.
    const int item = std::max(0, ComboAberr()->currentIndex());
    TAberratorAnimationRun bounds;
    bounds.Start = bounds.Lower = -1000;
    bounds.Upper = 1000;
    // From -1000 to 1000 in tens makes 200 steps.
    bounds.Step = 10;
    bounds.AnimName = "AnimateSeidelAberr";
    // The first callback holds the local item by reference and so has to run before this method
    // returns; the second captures just the window.
    Animate(
        bounds, [&] { animated_ = &SeidelAnimatedValue(Aberrators.Seidel, item); },
        [this] {
            // The edit boxes, which the animation left alone, bring the values back.
            ApplyClick();
            setWindowTitle(BaseCaption());
        });
}

void TFrmSeidelAberrator::DuplicateClick() { ShowSeidelAberrator(); }

std::string TFrmSeidelAberrator::KeyText() const { return SeidelAberratorKeyText(); }

bool TFrmSeidelAberrator::WindowKey(int key)
{
    if (key == Qt::Key_Space) {
        // The toggle draws the spot through the box's signal, so no DrawSpot is needed here.
        cbShowAxes_->toggle();
        return true;
    }
    static const std::pair<int, TSeidelKey> Keys[] = {{Qt::Key_Home, TSeidelKey::Home},
                                                      {Qt::Key_Left, TSeidelKey::Left},
                                                      {Qt::Key_Right, TSeidelKey::Right},
                                                      {Qt::Key_Up, TSeidelKey::Up},
                                                      {Qt::Key_Down, TSeidelKey::Down}};
    for (const auto& [code, seidelKey] : Keys)
        if (code == key) {
            SeidelKey(Aberrators.Seidel, seidelKey);
            ValuesToSliders();
            DrawSpot();
            return true;
        }
    return false;
}

QList<QWidget*> TFrmSeidelAberrator::LockedPanels() const { return {pnSliders_, pnAnimation_, pnButtons_}; }

void TFrmSeidelAberrator::showEvent(QShowEvent* event)
{
    TAberratorWindow::showEvent(event);
    // Setup runs at the first show alone; later shows keep the current values.
    if (opened_) return;
    opened_ = true;
    ValuesToEdits();
    // Reading the fresh text back makes the values equal to what the boxes display, including the
    // rounding of the number format.
    EditsToValues();
    ValuesToSliders();
    DrawSpot();
}

void TFrmSeidelAberrator::resizeEvent(QResizeEvent* event)
{
    TAberratorWindow::resizeEvent(event);
    // Size changes before the first show, such as the one from the constructor, draw nothing;
    // showEvent makes the first drawing.
    if (opened_) DrawSpot();
}

void ShowSeidelAberrator()
{
    auto* form = new TFrmSeidelAberrator(FindMainForm());
    // The window is on the heap and Qt deletes it when it closes, so no pointer to it may be kept
    // beyond that.
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->show();
}
