/*
 * Settings travel from Cfg through state_ into the controls in FormShow, and back in
 * ControlsToSettings, which runs before an optimization and after the user picks a wavelength or
 * field. The optimizer receives this window as its run view and calls back into it while
 * BtOptimizeClick is still active. Each thumbnail keeps its picture between redraws, and the
 * cursor marks are drawn straight onto that picture with an inverting pen. prevSphChr_ and
 * prevSpot_ remember where those marks stand, so code that repaints a picture must also set its
 * point back to -1.
 */
#include "app/optimize/ui/OptimizeDlg.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

#include "analysis/spot/ui/DetailSDDlg.h"
#include "app/forms/ui/FormRegistry.h"
#include "app/forms/ui/MainServices.h"
#include "app/forms/ui/TextViewer.h"
#include "app/optimize/ui/Thumbnail.h"
#include "base/FormatReal.h"
#include "base/Messages.h"
#include "core/CoreGlobals.h"
#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "optics/ArraySystemSync.h"
#include "optics/MeritFunctions.h"
#include "optics/Optimizer.h"
#include "optics/ReportValueTexts.h"
#include "optics/plots/PlotFrames.h"
#include "optics/plots/SphChrThumbnail.h"
#include "optics/plots/SpotThumbnail.h"
#include "platform/Cp1252.h"
#include "platform/QtUiServices.h"
#include "platform/VironApplication.h"

namespace {

constexpr const char* Caption = "Optimization Settings";
const std::vector<const char*> Blue = {"LbMFVal", "LbStatusVal"};

// The value names become the labels' object names, by which SetReadout finds them. A row with two
// values has its space split between them.
const std::vector<TReadoutRow> Rows = {
    {"LbIter", "Iteration", {"LbIterVal"}},
    {"LbVar", "Variable", {"LbActVar", "LbVarVal"}},
    {"LbCorr", "Correction", {"LbCorrVal"}},
    {"LbMF", "Merit Function", {"LbMFVal"}},
    {"LbEps", "Eps", {"LbEpsVal"}},
    {"LbTime", "Execution Time", {"LbTimeVal"}},
    {"LbStatus", "Status", {"LbStatusVal"}},
};

// The handler hangs on triggered, which Qt emits for a user's click or shortcut but not for
// setChecked. Items can therefore be checked while the menus are still being built without running
// it. The shortcut must not be null; an empty string means none.
QAction* AddItem(QMenu* menu, const char* name, const char* caption, const char* shortcut, bool checkable,
                 std::function<void()> run)
{
    QAction* a = menu->addAction(caption);
    a->setObjectName(name);
    if (*shortcut) a->setShortcut(QKeySequence(shortcut));
    a->setCheckable(checkable);
    QObject::connect(a, &QAction::triggered, menu, [run] { VironApplication::Run(run); });
    return a;
}

// The ruler submenu: four radio-like items, "&None" checked.
QMenu* AddRulerMenu(QMenu* menu, const QString& prefix, std::function<void()> update)
{
    QMenu* ruler = menu->addMenu("&Ruler");
    ruler->setObjectName(prefix + "Ruler");
    auto* group = new QActionGroup(ruler);
    // The order fixes the ruler number: 0 none, 1 vertical, 2 horizontal, 3 both. DrawRuler tests
    // these numbers, so the items can't be reordered here alone.
    const char* names[] = {"None", "Vertical", "Horizontal", "Both"};
    const char* captions[] = {"&None", "&Vertical Line", "&Horizontal Line", "&Both - Horiz./Vert."};
    for (int k = 0; k < 4; ++k) {
        QAction* a = AddItem(ruler, (prefix + names[k]).toUtf8().constData(), captions[k], "", true, update);
        group->addAction(a);
        a->setChecked(k == 0);
    }
    return ruler;
}

// Reads the ruler number back from the menu itself, so no separate field has to be kept in step; 0
// when nothing is checked.
int RulerOf(const QMenu* ruler)
{
    const QList<QAction*> items = ruler->actions();
    for (int k = 0; k < items.size(); ++k)
        if (items[k]->isChecked()) return k;
    return 0;
}

}  // namespace

TFrmOptimizeDlg::TFrmOptimizeDlg(QWidget* parent)
    : TRunDlgFrame("FrmOptimizeDlg", Caption, 682, 371, OptimizeSlot, "BtOptimize", "&Optimize", parent)
{
    SetHint(this, "Optimization settings dialog");
    comboOpt_ = AddCombo(this, "ComboOpt", "Optimization Mode", 6, 6, {"Local  Search", "Global Search"}, 110);
    comboOpt_->setEnabled(false);
    // Must come before the next two controls: it sets settingsBottom_, here 35 + 131 = 166, which
    // places the iteration list at 166 and the check box at 196.
    BuildSettings(6, 35);
    comboIteration_ =
        AddCombo(this, "ComboIteration", "Iteration Number", 6, settingsBottom_, {"1", "5", "10", "Automatic"});
    auto* update = new QCheckBox("Update", this);
    update->setObjectName("CbUpdate");
    update->setGeometry(6, settingsBottom_ + 30, 120, 20);
    BuildMiddle(237, Rows, 136);
    // The start and report buttons exist only after BuildMiddle, and the base class leaves their
    // clicks to the window.
    connect(btStart_, &QPushButton::clicked, this, [this] { VironApplication::Run([this] { BtOptimizeClick(); }); });
    connect(Button("BtReport"), &QPushButton::clicked, this, [this] { BtReportClick(); });
    // Qt sends activated only for a user's choice, so filling these lists in FormShow neither
    // stores settings nor redraws.
    for (QComboBox* c : {ComboWL(), ComboFLD()})
        connect(c, &QComboBox::activated, this, [this] {
            VironApplication::Run([this] {
                ControlsToSettings();
                RedrawThumbnails();
            });
        });
    BuildThumbnails();
}

QAction* TFrmOptimizeDlg::MenuItem(const char* name) const { return findChild<QAction*>(name); }

void TFrmOptimizeDlg::BuildThumbnails()
{
    imageSphChr_ = new TThumbnail(this, "ImageSphChr", "Spherochromatic aberration");
    imageSphChr_->move(518, 8);
    imageSpotDgr_ = new TThumbnail(this, "ImageSpotDgr", "Detailed spot diagram");
    imageSpotDgr_->move(518, 200);
    // The design and the background are looked up at each redraw, not captured here, so a change
    // of either shows the next time Draw runs.
    imageSphChr_->Draw = [](DeviceCanvas& c) { DrawSphChrThumbnail(c, MainCurrentDesign(), Cfg.BlackBkgr ? 1 : 0); };
    imageSpotDgr_->Draw = [](DeviceCanvas& c) { DrawSpotThumbnail(c, MainCurrentDesign(), Cfg.BlackBkgr ? 1 : 0); };
    imageSphChr_->OnMouseMove = [this](DeviceCanvas& c, int x, int y) { SphChrMouseMove(c, x, y); };
    imageSpotDgr_->OnMouseMove = [this](DeviceCanvas& c, int x, int y) { SpotMouseMove(c, x, y); };

    // Both pictures share one background setting, so an item in either menu redraws the two of
    // them.
    auto blackBkgr = [this](const char* name) {
        Cfg.BlackBkgr = MenuItem(name)->isChecked();
        RedrawThumbnails();
    };
    auto copy = [](TThumbnail* t) { Ui().SetClipboardPicture(FromQImage(t->Picture())); };
    auto save = [](TThumbnail* t) {
        if (TMainServices* main = MainServices()) main->SaveGraphicAs(t->Picture());
    };

    // The spherochromatism picture.
    QMenu* m = imageSphChr_->Menu();
    // A fresh picture carries no ruler. Without the reset, the next mouse move would "erase" the
    // old ruler and so draw it.
    auto updateSphChr = [this] { imageSphChr_->Redraw(); prevSphChr_ = {-1, -1}; };
    AddItem(m, "MiLAUpdate", "&Update", "", false, updateSphChr);
    QMenu* window = m->addMenu("&Window");
    // The ruler submenu is added further down; the lookup by name works because the handler runs
    // only on a click, when the menu is complete.
    AddItem(window, "MiLAShowCursor", "&Show Cursor X,Y", "", true, [this, updateSphChr] {
        findChild<QMenu*>("MiLARuler")->setEnabled(MenuItem("MiLAShowCursor")->isChecked());
        updateSphChr();
    })->setChecked(true);
    AddItem(window, "MiLABlackBkgr", "&Black Background", "", true, [blackBkgr] { blackBkgr("MiLABlackBkgr"); });
    AddRulerMenu(m, "MiLA", updateSphChr);
    m->addSeparator();
    AddItem(m, "MiLACopy", "Copy to Clipboard", "Ctrl+C", false, [this, copy] { copy(imageSphChr_); });
    AddItem(m, "MiLASaveAs", "&Save Graphic As...", "Ctrl+F2", false, [this, save] { save(imageSphChr_); });

    // The spot picture.
    QMenu* s = imageSpotDgr_->Menu();
    auto updateSpot = [this] { imageSpotDgr_->Redraw(); prevSpot_ = {-1, -1}; };
    QMenu* options = s->addMenu("&Options");
    AddItem(options, "MiSDSettings", "&Settings...", "Ctrl+S", false, [updateSpot] {
        if (ExecuteDetailSDDlg(MainCurrentDesign())) updateSpot();
    });
    AddItem(options, "MiSDCopy", "Copy to Clipboard", "Ctrl+C", false, [this, copy] { copy(imageSpotDgr_); });
    AddItem(options, "MiSDSaveAs", "Save Graphic &As...", "Ctrl+A", false, [this, save] { save(imageSpotDgr_); });
    AddItem(s, "MiUpdate", "&Update", "", false, updateSpot);
    QMenu* spotWindow = s->addMenu("&Window");
    // Switching the cursor off greys the items for its marks but keeps their check marks, so the
    // same choice is back when it is switched on.
    AddItem(spotWindow, "MiSDShowCursor", "&Show Cursor X,Y", "", true, [this, updateSpot] {
        const bool on = MenuItem("MiSDShowCursor")->isChecked();
        findChild<QMenu*>("MiSDRuler")->setEnabled(on);
        MenuItem("MiSDShowAiry")->setEnabled(on);
        MenuItem("MiSDShowCircle")->setEnabled(on);
        updateSpot();
    })->setChecked(true);
    AddItem(spotWindow, "MiSDShowAiry", "Show &Airy Disk", "", true, updateSpot);
    AddItem(spotWindow, "MiSDShowCircle", "Show &Circle 0.025 mm", "", true, updateSpot);
    AddItem(spotWindow, "MiSDBlackBkgr", "&Black Background", "", true, [blackBkgr] { blackBkgr("MiSDBlackBkgr"); });
    AddRulerMenu(s, "MiSD", updateSpot);
}

void TFrmOptimizeDlg::FormShow()
{
    // The Airy disk and the variable flags read the arrays: they describe the design first.
    FillArraySystem(MainCurrentDesign());
    state_.SettingsToControls();
    // Filled here outright because LogicToControls refills a list only when its length differs,
    // and would miss new texts in a list of the same length.
    FillComboList(ComboFLD(), state_.ComboFLD);
    FillComboList(ComboWL(), state_.ComboWL);
    LogicToControls();
    // A stored number beyond the list falls back to its last entry, for example an iteration
    // setting of 7 to 3, "Automatic".
    comboOpt_->setCurrentIndex(std::min<int>(Cfg.Optimization, 1));
    comboIteration_->setCurrentIndex(std::min<int>(Cfg.Iteration, 3));
    ClearReadouts(Blue);
    SetReadout("LbStatusVal", "Optimize");
    MenuItem("MiLABlackBkgr")->setChecked(Cfg.BlackBkgr);
    MenuItem("MiSDBlackBkgr")->setChecked(Cfg.BlackBkgr);
    RedrawThumbnails();
}

void TFrmOptimizeDlg::ControlsToSettings()
{
    // The controls go into state_ first, since the next call works from state_.
    ControlsToLogic();
    state_.ControlsToSettings(MainCurrentDesign());
    // An empty selection has index -1, which would turn into 255 in a uint8_t.
    Cfg.Optimization = static_cast<uint8_t>(std::max(0, comboOpt_->currentIndex()));
    Cfg.Iteration = static_cast<uint8_t>(std::max(0, comboIteration_->currentIndex()));
}

void TFrmOptimizeDlg::RedrawThumbnails()
{
    imageSphChr_->Redraw();
    imageSpotDgr_->Redraw();
    prevSphChr_ = prevSpot_ = {-1, -1};
}

// The design passed in is not needed: the Draw callbacks fetch the current design themselves.
void TFrmOptimizeDlg::PassDone(TDsgDataObj&) { RedrawThumbnails(); }

// Stores the settings, then runs the optimizer to its end inside this handler. A mode other than
// local search stops before the read-outs, the buttons or the terminate flag are touched, though
// the settings are already stored.
void TFrmOptimizeDlg::BtOptimizeClick()
{
    ControlsToSettings();
    if (Cfg.Optimization != 0) {
        ShowInfo("Only Local Search supported!");
        return;
    }
    ClearReadouts(Blue);
    // The flag may still be set from an earlier Terminate click and has to be cleared before the
    // run starts.
    Globals.OptTerminate = false;
    SetButtons({false, false, true, false});
    Button("BtTerminate")->setFocus();
    if (RunOptimization(*this) != TRunStatus::NoVariables) {
        // The passes show the merit before their change; the run ends with
        // the merit of the design it leaves.
        SetReadout("LbMFVal", FormatReal(12, 8, CalcMerit(MainCurrentDesign())));
        RedrawThumbnails();
    }
    if (TMainServices* main = MainServices()) main->UpdateStatusPanels();
}

void TFrmOptimizeDlg::BtReportClick()
{
    std::string text;
    for (const std::string& line : Globals.OptReport) text += line + "\r\n";
    ShowTextViewer("Optimization Data", text);
}

// The pen inverts, so drawing a line a second time restores the picture beneath it. With ruler 3,
// a move from (50, 60) to (70, 80) redraws the lines at y 60 and x 50 to remove them, then draws y
// 80 and x 70. A negative previous x means there is nothing to erase. The caller updates previous
// afterwards.
void TFrmOptimizeDlg::DrawRuler(DeviceCanvas& canvas, int ruler, int x, int y, QPoint& previous)
{
    const bool horizontal = ruler == 2 || ruler == 3, vertical = ruler == 1 || ruler == 3;
    const bool erase = previous.x() >= 0;
    if (horizontal) {
        if (erase) {
            canvas.MoveTo(21, previous.y());
            canvas.LineTo(139, previous.y());
        }
        canvas.MoveTo(21, y);
        canvas.LineTo(139, y);
    }
    if (vertical) {
        if (erase) {
            canvas.MoveTo(previous.x(), 21);
            canvas.LineTo(previous.x(), 139);
        }
        canvas.MoveTo(x, 21);
        canvas.LineTo(x, 139);
    }
}

void TFrmOptimizeDlg::SphChrMouseMove(DeviceCanvas& canvas, int x, int y)
{
    if (!MenuItem("MiLAShowCursor")->isChecked()) return;
    // Outside the box the title is restored but the last ruler stays in the picture. prevSphChr_
    // is left alone so that the next move inside can still erase it.
    if (!InsideThumbnailBox(x, y)) {
        setWindowTitle(Caption);
        return;
    }
    const std::string caption = SphChrCursorCaption(x, y, Globals.Thumbnail.SphChrScaleX, Globals.Thumbnail.SphChrScaleY);
    if (!caption.empty()) setWindowTitle(FromCp1252(caption));
    canvas.SetClipRect({21, 21, 139, 139});
    canvas.Pen = {ColorForBkgr(Cfg.RulerColor, Cfg.BlackBkgr), TPenStyle::Solid, 1, TPenMode::NotXor};
    DrawRuler(canvas, RulerOf(findChild<QMenu*>("MiLARuler")), x, y, prevSphChr_);
    prevSphChr_ = {x, y};
}

void TFrmOptimizeDlg::SpotMouseMove(DeviceCanvas& canvas, int x, int y)
{
    if (!MenuItem("MiSDShowCursor")->isChecked()) return;
    if (!InsideThumbnailBox(x, y)) {
        setWindowTitle(Caption);
        return;
    }
    const double scale = Globals.Thumbnail.SpotScale;
    const std::string caption = SpotCursorCaption(x, y, Cfg.DSDScaleUnit, scale, GetAiryDiameter());
    if (!caption.empty()) setWindowTitle(FromCp1252(caption));
    canvas.SetClipRect({21, 21, 139, 139});
    canvas.Pen = {ColorForBkgr(Cfg.RulerColor, Cfg.BlackBkgr), TPenStyle::Solid, 1, TPenMode::NotXor};
    // With a clear brush the ellipses are outlines only and leave the spots inside them untouched.
    canvas.Brush.Style = TBrushStyle::Clear;
    DrawRuler(canvas, RulerOf(findChild<QMenu*>("MiSDRuler")), x, y, prevSpot_);
    // Erases and draws like DrawRuler. The radius is scaled to whole pixels: 0.0125 at a scale of
    // 2000 gives 25. Half of the menu's 0.025 mm is passed below because this takes a radius.
    auto circle = [&](double radius) {
        const int r = static_cast<int>(std::nearbyint(radius * scale));
        if (prevSpot_.x() >= 0)
            canvas.Ellipse(prevSpot_.x() - r, prevSpot_.y() - r, prevSpot_.x() + r, prevSpot_.y() + r);
        canvas.Ellipse(x - r, y - r, x + r, y + r);
    };
    if (MenuItem("MiSDShowAiry")->isChecked()) circle(CalcAiryRadius());
    if (MenuItem("MiSDShowCircle")->isChecked()) circle(0.0125);
    // Set last, since the ruler and both circles still need the old position to erase themselves.
    prevSpot_ = {x, y};
}

bool TFrmOptimizeDlg::ExecuteOptimizeDlg()
{
    TFrmOptimizeDlg dlg(FindMainForm());
    dlg.FormShow();
    return Ui().RunModal(dlg) == mrOk;
}
