/*
 * Builds a tool panel from one table of buttons and turns each click into a ButtonClicked call on
 * the layout logic, which does the actual work. The constructor also gives that logic its way out
 * to the screen: a settings dialog for the animation and a sink that draws the frames on this
 * window's picture. Folding and showing are separate states: folding hides the buttons inside the
 * panel, while a menu change hides or shows the whole panel and alters the window's height with
 * it.
 */
#include "analysis/layout/ui/Opt3DLayoutWindow.h"

#include <QStyle>
#include <QToolButton>

#include "analysis/frame/ui/PlotImage.h"
#include "analysis/layout/ui/AnimLayoutDlg.h"
#include "analysis/layout/ui/Opt3DLayoutDlg.h"
#include "analysis/layout/ui/PictureFrameSink.h"
#include "app/forms/ui/FormRegistry.h"
#include "app/forms/ui/WidgetHelpers.h"
#include "platform/Cp1252.h"

namespace {

using B = TLayout3DButton;

// The settings callback ignores the design it is handed, because the dialog works on the global
// one.
const TAnalysisWindowKind Opt3DLayout{&MakeAnalysisWindow<TOpt3DLayoutWindow>,
                                      [](TDsgDataObj&) { return ExecuteOpt3DLayoutDlg(); }};

// Both the panel's fixed height and the amount the window grows or shrinks by, so the two stay
// equal.
constexpr int PanelHeight = 32;

// One button of the panel. A row with a null Caption has to name a Picture, since the icon is then
// taken from the style.
struct TButtonRow {
    B Button;
    const char* Name;
    const char* Caption;  // nullptr: a picture
    const char* Hint;
    bool Repeats;
    int Width;
    QStyle::StandardPixmap Picture = QStyle::SP_CustomBase;
};

// The rows stand in the order of the enum's values, because Button() uses the value as an index
// into the buttons made from this table.
const TButtonRow ButtonTable[] = {
    {B::Axis, "BtAxis", "Axis", "Show/Hide optical axis", false, 32},
    {B::Rays, "BtRays", "Rays", "Show/Hide rays", false, 32},
    {B::Scale, "BtScale", "Scale", "Show/Hide scale", false, 36},
    {B::Lens, "BtLens", "Lens", "Show/Hide lens", false, 32},
    {B::Layout, "BtLayout", "Layout", "Layout Type", false, 42},
    {B::RayFan, "BtRayFan", "Fan", "Show/Hide lens", false, 28},
    {B::DrawSection, "BtDrawSection", "Draw", "Show/Hide lens", false, 34},
    {B::Restore, "BtRestore", nullptr, "Restore current design file", false, 24, QStyle::SP_BrowserReload},
    {B::MoveLeft, "BtMoveLeft", nullptr, "Move to Left", true, 24, QStyle::SP_ArrowLeft},
    {B::MoveRight, "BtMoveRight", nullptr, "Move to Right", true, 24, QStyle::SP_ArrowRight},
    {B::YIn, "BtYIn", "Y+", "Zoom In Y", true, 26},
    {B::YOut, "BtYOut", "Y-", "Zoom Out Y", true, 26},
    {B::ZIn, "BtZIn", "Z+", "Zoom In Z", true, 26},
    {B::ZOut, "BtZOut", "Z-", "Zoom Out Z", true, 26},
    {B::YZIn, "BtYZIn", "YZ+", "Zoom In YZ", true, 32},
    {B::YZOut, "BtYZOut", "YZ-", "Zoom Out YZ", true, 32},
    {B::Rotate, "BtRotate", nullptr, "Rotate about Y Axis", true, 24, QStyle::SP_MediaSeekForward},
    {B::RotateBack, "BtRotateBack", nullptr, "Rotate about Y Axis", true, 24, QStyle::SP_MediaSeekBackward},
    {B::NrInc, "BtNrInc", "Nr+", "Increase ray number", true, 30},
    {B::NrDec, "BtNrDec", "Nr-", "Decrease ray number", true, 30},
};

}  // namespace

// The frames on the window's picture, shown as they are drawn.
class TLayoutFrameSink : public TPictureFrameSink {
public:
    TLayoutFrameSink(TFrmOpt3DLayout& form, TPlotImage& image)
        : TPictureFrameSink(
              image.Image(), [&form](DeviceCanvas& c) { form.Layout().DrawPlot(c); },
              [&form](const std::string& caption) { form.SetCaption(caption); }),
          image_(image)
    {
    }
    void DrawFrame() override
    {
        // The base class changes only the image's pixels; the update afterwards makes the widget
        // paint them.
        TPictureFrameSink::DrawFrame();
        image_.update();
    }

protected:
    // At the picture's own size, whatever the screen's pixel ratio.
    QImage FramePicture() const override { return image_.Picture(); }

private:
    TPlotImage& image_;
};

TFrmOpt3DLayout::TFrmOpt3DLayout(QWidget* parent) : TFrmAnalysis(Opt3DLayout, parent), pnToolbar_(new QWidget(this))
{
    pnToolbar_->setObjectName("PnToolbar");
    pnToolbar_->setFixedHeight(PanelHeight);
    btFold_ = new QToolButton(pnToolbar_);
    btFold_->setObjectName("BtFold");
    btFold_->setGeometry(2, 4, 14, 24);  // the buttons fit the 640 pixels of the picture
    btFold_->setArrowType(Qt::LeftArrow);
    SetHint(btFold_, "Fold me");
    connect(btFold_, &QToolButton::clicked, this, [this] { BtFoldClick(); });
    int x = 18;
    for (const TButtonRow& row : ButtonTable) {
        auto* button = new QToolButton(pnToolbar_);
        button->setObjectName(row.Name);
        button->setGeometry(x, 4, row.Width, 24);
        // Each button starts one pixel after the one before: the first at 18 with width 32, the
        // second at 51. The last one ends at 621, so a wider caption or a new row has only 19
        // pixels left before 640.
        x += row.Width + 1;
        if (row.Caption)
            button->setText(FromCp1252(row.Caption));
        else
            button->setIcon(style()->standardIcon(row.Picture));
        SetHint(button, row.Hint);
        if (row.Repeats) {
            // A held button clicks again after 250 ms and then every 75 ms, so moves, zooms and
            // rotations run on. The toggles don't repeat, as they would flicker between their
            // states.
            button->setAutoRepeat(true);
            button->setAutoRepeatDelay(250);
            button->setAutoRepeatInterval(75);
        }
        const B which = row.Button;
        // The button's value is copied into the handler, which runs long after this loop has
        // ended.
        connect(button, &QToolButton::clicked, this, [this, which] { Run([this, which] { Layout().ButtonClicked(which); }); });
        buttons_.push_back(button);
    }
    AddTopPanel(pnToolbar_);
    // The sink has to exist before an animation asks for it, because the callback below
    // dereferences it without a check.
    sink_ = std::make_unique<TLayoutFrameSink>(*this, *Image());
    Layout().AnimationDialog = &ExecuteAnimLayoutDlg;
    Layout().FrameSink = [this]() -> TAnimationFrameSink& { return *sink_; };
}

// Defined here because the unique_ptr needs the complete TLayoutFrameSink to delete it, and the
// header only declares that class.
TFrmOpt3DLayout::~TFrmOpt3DLayout() = default;

// The cast holds because the window kind given to the base constructor makes a TOpt3DLayoutWindow.
TOpt3DLayoutWindow& TFrmOpt3DLayout::Layout() { return static_cast<TOpt3DLayoutWindow&>(Window()); }

QToolButton* TFrmOpt3DLayout::Button(TLayout3DButton button) const
{
    return buttons_[static_cast<size_t>(button)];
}

// The panel itself stays visible at its full height, so the fold button remains in reach and the
// picture doesn't move.
void TFrmOpt3DLayout::BtFoldClick()
{
    folded_ = !folded_;
    for (QToolButton* button : buttons_) button->setVisible(!folded_);
    btFold_->setArrowType(folded_ ? Qt::RightArrow : Qt::LeftArrow);
    SetHint(btFold_, folded_ ? "I'm Folded" : "Fold me");
}

void TFrmOpt3DLayout::MenuChanged()
{
    TFrmAnalysis::MenuChanged();
    const bool show = Layout().ToolPanelVisible();
    // Without this return, every menu change would resize the window again by the panel's height.
    if (show == panelShown_) return;
    panelShown_ = show;
    pnToolbar_->setVisible(show);
    // The window takes up the panel's 32 pixels, so the picture below keeps its size when the
    // panel comes or goes.
    resize(width(), height() + (show ? PanelHeight : -PanelHeight));
}

void TFrmOpt3DLayout::ShowDuplicate() { ShowOpt3DLayout(); }

void ShowOpt3DLayout()
{
    // No pointer is kept: the form deletes itself on closing, and each call opens another one.
    auto* form = new TFrmOpt3DLayout(FindMainForm());
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->show();
}
