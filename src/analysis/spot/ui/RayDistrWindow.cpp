/*
 * Shows the ray pattern in a modal analysis window with a tool bar for two overlays and a status
 * bar for two texts. The window kind RayDistr tells the base class what picture to make and which
 * settings dialog to run. The check boxes act on that picture through Pattern, and PictureDrawn
 * refreshes the status texts.
 */
#include "analysis/spot/ui/RayDistrWindow.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QStatusBar>

#include "analysis/frame/ui/DialogControls.h"
#include "analysis/spot/RayDistr.h"
#include "analysis/spot/ui/RayDistrDlg.h"
#include "app/forms/ui/FormRegistry.h"
#include "app/forms/ui/WidgetHelpers.h"
#include "platform/Cp1252.h"

namespace {

// ExecuteRayDistrDlg takes no design, so the lambda drops the argument that a window kind passes
// to its dialog.
const TAnalysisWindowKind RayDistr{&MakeAnalysisWindow<TRayDistr>,
                                   [](TDsgDataObj&) { return ExecuteRayDistrDlg(); }};

// A positive width fixes the label; a width of 0 gives it stretch 1, so it takes the room left
// over.
QLabel* StatusLabel(QStatusBar* bar, const char* name, int width)
{
    auto* label = new QLabel(bar);
    label->setObjectName(name);
    if (width > 0) label->setFixedWidth(width);
    bar->addWidget(label, width > 0 ? 0 : 1);
    return label;
}

}  // namespace

TFrmRayDistr::TFrmRayDistr(QWidget* parent) : TFrmAnalysis(RayDistr, parent)
{
    auto* toolbar = new QWidget(this);
    toolbar->setObjectName("Toolbar");
    toolbar->setFixedHeight(26);
    SetHint(toolbar, "Ray pattern speed bar panel");
    auto* bevel = new QFrame(toolbar);
    bevel->setObjectName("Bevel");
    bevel->setFrameShape(QFrame::HLine);
    bevel->setFrameShadow(QFrame::Sunken);
    bevel->setGeometry(0, 0, 350, 2);
    cbPupil_ = AddCheckBox(toolbar, "CbPupil", "Pupil", {196, 5, 58, 17}, "Show entrance pupipil");
    cbObstr_ = AddCheckBox(toolbar, "CbObstr", "Obstruction", {256, 5, 92, 17}, "Show central obstruction");
    connect(cbPupil_, &QCheckBox::toggled, this, [this](bool on) { Run([&] { Pattern().SetPupil(on); }); });
    connect(cbObstr_, &QCheckBox::toggled, this, [this](bool on) { Run([&] { Pattern().SetObstruction(on); }); });

    QStatusBar* bar = statusBar();
    bar->setObjectName("StatusBar");
    bar->setSizeGripEnabled(false);
    field_ = StatusLabel(bar, "Panel0", 100);
    pattern_ = StatusLabel(bar, "Panel1", 0);
    AddTopPanel(toolbar);
    // Fills the panels for the first time, so both labels must exist by now. A virtual call made
    // during the base constructor would not have reached this override.
    PictureDrawn();
}

// The cast is unchecked and holds only while the kind RayDistr makes a TRayDistr.
TRayDistr& TFrmRayDistr::Pattern() { return static_cast<TRayDistr&>(Window()); }

void TFrmRayDistr::PictureDrawn()
{
    const auto [field, pattern] = TRayDistr::StatusTexts();
    field_->setText(FromCp1252(field));
    pattern_->setText(FromCp1252(pattern));
}

void ShowRayDistr()
{
    TFrmRayDistr window(FindMainForm());
    Ui().RunModal(window);
}
