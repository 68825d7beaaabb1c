/*
 * Runs one designer window from the tables and routines of its kind. A solve takes the edits into
 * working values, computes from them, builds the window's design and then shows labels, scroll
 * bars and thumbnails; a scroll sets one working value and runs the shorter path from there. Both
 * go through Guarded, which lets just one of them run at a time. The other actions change the same
 * controls and design directly, and most hold a TShowControls so that the host reads the edits
 * before and shows the model after. The thumbnails leave their scales in the views, from which the
 * pointer read-outs are worked out later.
 */
#include "teldesign/DesignerFrame.h"

#include "base/UiServices.h"
#include "config/SettingsRecords.h"
#include "core/CoreGlobals.h"
#include "core/Def.h"
#include "core/DsgDataObj.h"
#include "core/FieldDefaults.h"
#include "core/Settings.h"
#include "optics/common/Selection.h"
#include "optics/plots/SphChrThumbnail.h"
#include "optics/plots/SpotThumbnail.h"
#include "teldesign/CorrectorGlass.h"
#include "teldesign/DesignerMath.h"

namespace {

// Takes the edits as they stand (a value typed there would otherwise be
// shown over), and shows the controls when it goes, however the action
// ended.
class TShowControls {
public:
    explicit TShowControls(TDesignerHost& host) : host_(host) { host_.ReadControls(); }
    ~TShowControls() { host_.ControlsChanged(); }
    TShowControls(const TShowControls&) = delete;
    TShowControls& operator=(const TShowControls&) = delete;

private:
    TDesignerHost& host_;
};

// Every entry has to be made here before a routine of the kind touches the controls, because the
// accessors look names up with at() and throw for an unknown one. An empty name in a table row
// means that there is no such label. What needs a solved design starts disabled, and SolveNow
// enables it.
void MakeControls(const TDesignerKind& kind, bool sphChr, TDesignerControls& c)
{
    for (const TInputDef& input : kind.Inputs) {
        c.AddEdit(input.Name, input.Default);
        if (*input.CaptionName) c.AddLabel(input.CaptionName, input.Caption);
    }
    for (const TComboDef& combo : kind.Combos) c.AddCombo(combo.Name, combo.Default);
    for (const TCheckDef& check : kind.Checks) c.AddCheck(check.Name, check.Default);
    for (const TScrollBarDef& bar : kind.ScrollBars) {
        c.AddScrollBar(bar.Name, TScrollBarState(bar.Min, bar.Max, bar.Initial, bar.LargeStep));
        if (*bar.CaptionName) c.AddLabel(bar.CaptionName, bar.Caption);
        if (*bar.ValueLabel) c.AddLabel(bar.ValueLabel, "");
    }
    for (const TResultDef& result : kind.Results)
        if (*result.Name) c.AddLabel(result.Name, "");
    if (kind.SeidelLabels)
        for (const char* name : {"LbS1Val", "LbS2Val", "LbS3Val"}) c.AddLabel(name, "");
    c.AddLabel("LbError", "");
    c.Label("LbError").Visible = false;
    c.AddLabel("LbdX", "dX");
    c.AddLabel("LbdY", "dY");
    if (sphChr) {
        c.AddLabel("LbH", "");
        c.AddLabel("LbdS", "");
    }
    for (const char* name : {"BtSolve", "BtSave", "BtRestore", "BtClose", "BtLayout"}) c.AddControl(name);
    // No help viewer: the program's Help buttons are off.
    for (const char* name : {"GbOptimize", "BtApply", "BtReport", "BtLoad", "BtDiagram", "BtHelp", "ImageSpotDgr"})
        c.AddControl(name, false);
    if (sphChr) c.AddControl("ImageSphChr", false);
    if (kind.DrawLayoutPicture) c.AddControl("ImageLayout");
    if (kind.Corrector) {
        for (const char* name : {"BtWL", "BtCorrGlass"}) c.AddControl(name);
        for (const char* name : {"LbWL", "LbCorrGlass", "LbNpVal"}) c.AddLabel(name, "");
    }
    for (const TOwnControlDef& own : kind.OwnControls) {
        // The pointer lets labels and buttons share the two assignments below; entries of a
        // std::map do not move, so it stays valid.
        TControlState* state = nullptr;
        if (own.Label) {
            c.AddLabel(own.Name, own.Text);
            state = &c.Label(own.Name);
        } else {
            c.AddControl(own.Name);
            state = &c.Control(own.Name);
        }
        state->Enabled = own.Enabled;
        state->Visible = own.Visible;
    }
}

}  // namespace

// Works on entries that MakeControls has already made. A check whose row has Restored false keeps
// the state the user gave it.
void RestoreFormDefaults(const TDesignerKind& kind, TDesignerControls& c)
{
    for (const TInputDef& input : kind.Inputs) c.Edit(input.Name).Value = input.Default;
    for (const TComboDef& combo : kind.Combos) c.Combo(combo.Name).ItemIndex = combo.Default;
    for (const TCheckDef& check : kind.Checks)
        if (check.Restored) c.Check(check.Name).Checked = check.Default;
}

// The host is only stored here and not called, so it need not be ready to show anything yet. The
// design gets its surfaces, fields and wavelengths first, then the controls are made, and only
// then do the kind's own routines run, since they receive both.
TDesignerFrame::TDesignerFrame(const TDesignerKind& kind, TDesignerHost& host)
    : kind_(kind), host_(host), design_(std::make_unique<TDsgDataObj>()), blackBackground_(Cfg.BlackBkgr)
{
    TDsgDataObj& d = *design_;
    d.NewDefault();
    while (d.Surfaces.Count() < kind.SurfaceCount) d.Surfaces.Add(std::make_unique<TSurfDataObj>());
    SetDefaultFields(4, d, 0, 0.45);
    SelectFields(d.GetActiveFieldCount(), d);
    SetDefaultWavelengths(kind.WavelengthKind, d);
    d.FilePath = Cfg.ExamplesPath;
    d.FileName = "NONAME.DSG";
    d.UpdateRefractiveIndices();
    MakeControls(kind, HasSphChr(), controls_);
    if (kind.Corrector) {
        LoadDefaultGlassCatalog(d);
        ResetCorrectorGlass();
        ShowCorrectorGlass(controls_, d, d.GetPrimaryWLIndex());
    }
    if (kind.Created) kind.Created(controls_, d);
    // nullptr stands for no single control: the dependent controls are brought in line with the
    // default choices.
    kind.ChoiceMade(nullptr, controls_);
}

TDesignerFrame::~TDesignerFrame() = default;

// While work is under way a new request only replaces the kept one. If scrolls to 10, 20 and 30
// arrive during a solve, the solve finishes and then only the scroll to 30 runs.
void TDesignerFrame::Guarded(std::function<void()> work)
{
    if (busy_) {
        kept_ = std::move(work);
        return;
    }
    busy_ = true;
    // A destructor does this so that an exception from the work also clears the busy flag;
    // otherwise each later solve or scroll would be kept and not run. A request still kept at that
    // point is dropped.
    struct TIdle {
        TDesignerFrame& f;
        ~TIdle()
        {
            f.busy_ = false;
            f.kept_.reset();
            f.host_.Idle();
        }
    } idle{*this};
    work();
    while (kept_) {
        // Moving the function out leaves the optional itself engaged, so it is reset, and that
        // before the call: a request arriving during next() then lands in an empty kept_ and gets
        // its own turn of the loop.
        const std::function<void()> next = std::move(*kept_);
        kept_.reset();
        next();
    }
}

void TDesignerFrame::HideError()
{
    TLabelState& error = controls_.Label("LbError");
    error.Visible = false;
    error.Text.clear();
}

void ShowErrorText(TDesignerControls& controls, const std::string& text)
{
    TLabelState& error = controls.Label("LbError");
    error.Text = text;
    error.Visible = true;
}

// Keeps f = f1 * m by changing the one length that is not fixed, in the working value and in its
// edit alike. With f1 = 800 and m = 4, f becomes 3200; with "RbFixF" checked, f = 3200 and m = 5
// give f1 = 640.
void FollowMagnification(TDesignerControls& controls, float& f1, float& f, long double m)
{
    using L = long double;
    if (controls.Check("RbFixF").Checked) {
        f1 = ToSingle(Div(L(f), m));
        controls.Edit("EdF1").Value = f1;
    } else {
        f = ToSingle(L(f1) * m);
        controls.Edit("EdF").Value = f;
    }
}

void TDesignerFrame::ShowError(const std::string& text) { ShowErrorText(controls_, text); }

void TDesignerFrame::BuildDesign()
{
    kind_.BuildDesign(controls_, *design_);
    if (kind_.BackgroundEveryBuild) blackBackground_ = Cfg.BlackBkgr;
}

// FormShow may change the controls, so they are shown before the solve: the solve begins by
// reading the edits back into the model and would otherwise take the older texts.
void TDesignerFrame::Shown()
{
    controls_.Control("BtLoad").Enabled = CanLoadSettings(TSettingsFileKind::Telescope);
    if (kind_.FormShow) shownCaption_ = kind_.FormShow(controls_);
    host_.ControlsChanged();
    Solve();
}

void TDesignerFrame::Solve()
{
    Guarded([this] { SolveNow(); });
}

// Nothing is caught here, unlike in ScrollNow: an exception ends the solve at that step and goes
// to the caller, while the controls are still shown on the way out. Steps not reached leave their
// labels, bars and pictures as they were.
void TDesignerFrame::SolveNow()
{
    TShowControls show(host_);
    HideError();
    if (!kind_.KeepsRayTraceType) Cfg.RayTraceType = DefRayTraceType;
    host_.ReadControls();
    kind_.ReadInputs(controls_);
    kind_.SolveDesign(controls_);
    if (kind_.Solved) kind_.Solved(controls_, *design_);
    BuildDesign();
    kind_.ShowResults(controls_, *design_);
    // The bars follow the new working values here; ScrollNow leaves this step out, as the bar
    // moved there already holds its position.
    kind_.SyncScrollBars(controls_);
    DrawThumbnails();
    // Reached only when all the steps above succeeded. The state of GbOptimize is also what
    // ScrollNow tests, so scrolls have no effect before the first successful solve.
    for (const char* name : {"GbOptimize", "BtApply", "BtReport", "ImageSpotDgr"}) controls_.Control(name).Enabled = true;
    if (HasSphChr()) controls_.Control("ImageSphChr").Enabled = true;
    if (kind_.DiagramAction) controls_.Control("BtDiagram").Enabled = true;
}

// A name without a row in the table is ignored. The work may run later, so it refers to the row in
// the kind's own table, which outlives this call, and holds the position by value.
void TDesignerFrame::Scroll(const std::string& name, int position)
{
    for (const TScrollBarDef& bar : kind_.ScrollBars)
        if (name == bar.Name) return Guarded([this, &bar, position] { ScrollNow(bar, position); });
}

// Changes one working value and rebuilds from it without reading the inputs again through
// ReadInputs. A failure ends in the error label and not at the caller: a refused scroll shows its
// own text, any other standard exception the general out-of-range text.
void TDesignerFrame::ScrollNow(const TScrollBarDef& def, int position)
{
    TShowControls show(host_);
    HideError();
    TScrollBarState& bar = controls_.ScrollBar(def.Name);
    // Leaving here still shows the controls, so the widget gets the model's unchanged position
    // back.
    if (!bar.Enabled || !bar.Visible || !controls_.Control("GbOptimize").Enabled) return;
    bar.SetPosition(position);
    try {
        // The clamped position is used, not the one passed in. With Scale 10 and a range of 0 to
        // 2000, position 1523 gives 152.3, and 2500 gives 200.
        const long double value = static_cast<long double>(bar.Position()) / def.Scale;
        // A row with DoubleVariable set uses that alone; Variable is not called then.
        if (def.DoubleVariable)
            def.DoubleVariable() = static_cast<double>(value);
        else
            def.Variable() = static_cast<float>(value);
        def.Recompute(controls_);
        BuildDesign();
        kind_.ShowResults(controls_, *design_);
        DrawThumbnails();
    } catch (const std::exception& e) {
        // The labels show the working values as they now stand; the design
        // keeps what the build reached.
        ShowError(dynamic_cast<const EScrollRefused*>(&e) ? e.what() : OutOfRangeText);
        // The labels may fail on the same values that stopped the scroll. That second exception is
        // swallowed, so the message already set stays in the label.
        try {
            kind_.ShowResults(controls_, *design_);
        } catch (const std::exception&) {
        }
    }
}

// Only adjusts the controls that depend on the choice; it does not solve.
void TDesignerFrame::ChoiceChanged(const std::string& control)
{
    TShowControls show(host_);
    kind_.ChoiceMade(control.c_str(), controls_);
}

// A cancelled query leaves before anything has changed. The kind's program values are set before
// the design is handed over.
void TDesignerFrame::Apply()
{
    if (!host_.QuerySaveCurrentDesign()) return;
    host_.Minimize();
    if (kind_.Applying) kind_.Applying(*design_);
    host_.MakeCurrentDesign(*design_);
}

// Reports on the window's design as last built; the edits are not read first.
void TDesignerFrame::Report()
{
    host_.ShowReport(plainCaption_, BuildReportText(*design_, kind_.BuildReport(*design_), Ui().Now()));
}

void TDesignerFrame::Layout()
{
    // With TypeCode 7 and AlternativeTypeCode 8, a TelDsgType of 8 shows 8 and any other shows 7.
    // With both at 0, TelDsgType itself is shown.
    const bool alternative = kind_.AlternativeTypeCode != 0 && Globals.TelDsgType == kind_.AlternativeTypeCode;
    host_.ShowSchema(alternative ? kind_.AlternativeTypeCode : kind_.TypeCode != 0 ? kind_.TypeCode : Globals.TelDsgType);
}

// Brings the record into the controls but does not solve. ChoiceMade runs even when no record was
// loaded.
void TDesignerFrame::Load()
{
    TShowControls show(host_);
    if (LoadDialogRecord(TSettingsFileKind::Telescope, kind_.RecordValid())) {
        kind_.RecordToControls(controls_);
        if (kind_.Corrector) {
            // The loaded glass's index, where a catalog of the glass folder holds it.
            SetDefaultWavelengths(kind_.WavelengthKind, *design_);
            UpdateCorrectorIndex(*design_);
            // The index passed is one below the setting: WLp 2 gives 1.
            ShowCorrectorGlass(controls_, *design_, Cfg.WLp - 1);
        }
        if (kind_.Loaded) kind_.Loaded(controls_, *design_);
    }
    kind_.ChoiceMade(nullptr, controls_);
}

void TDesignerFrame::Save()
{
    TShowControls show(host_);
    // Declared after show and so destroyed before it: the Load button's new state is in the model
    // when the controls are shown, also when saving fails with an exception.
    struct TLoadButton {
        TControlState& load;
        ~TLoadButton() { load.Enabled = CanLoadSettings(TSettingsFileKind::Telescope); }
    } loadButton{controls_.Control("BtLoad")};
    host_.ReadControls();
    SaveDialogRecord(TSettingsFileKind::Telescope, kind_.RecordValid(), [this] {
        // The controls go first, so that what DesignToRecord takes from the design has the last
        // word.
        kind_.ControlsToRecord(controls_);
        if (kind_.DesignToRecord) kind_.DesignToRecord(*design_);
    });
}

// A kind with its own Restore routine replaces both the table defaults and RestoreSettings. The
// corrector's glass, catalog and wavelengths are reset in either case, and no solve follows.
void TDesignerFrame::Restore()
{
    TShowControls show(host_);
    if (kind_.Restore) {
        kind_.Restore(controls_, *design_);
    } else {
        RestoreFormDefaults(kind_, controls_);
        if (kind_.RestoreSettings) kind_.RestoreSettings(controls_);
    }
    if (kind_.Corrector) {
        ResetCorrectorGlass();
        LoadDefaultGlassCatalog(*design_);
        SetDefaultWavelengths(kind_.WavelengthKind, *design_);
        ShowCorrectorGlass(controls_, *design_, Cfg.WLp - 1);
    }
    kind_.ChoiceMade(nullptr, controls_);
}

void TDesignerFrame::Wavelengths()
{
    TShowControls show(host_);
    if (!host_.ExecuteWavelengths(*design_)) return;
    UpdateCorrectorIndex(*design_);
    ShowCorrectorGlass(controls_, *design_, design_->GetPrimaryWLIndex());
}

void TDesignerFrame::CorrectorGlass()
{
    TShowControls show(host_);
    // The picker works on a copy, so a cancelled choice leaves TelGlass as it was. The accepted
    // glass is stored before the index is updated, since that call is not given the glass.
    std::string glass = Globals.TelGlass;
    if (!host_.PickGlass(*design_, glass)) return;
    Globals.TelGlass = glass;
    UpdateCorrectorIndex(*design_);
    ShowCorrectorGlass(controls_, *design_, design_->GetPrimaryWLIndex());
}

void TDesignerFrame::DrawThumbnails()
{
    if (HasSphChr()) DrawThumbnail(TThumbnailKind::SphChr);
    DrawThumbnail(TThumbnailKind::Spot);
    if (HasLayout()) DrawThumbnail(TThumbnailKind::Layout);
}

// The drawing functions capture local variables by reference, so the host has to run them before
// PaintThumbnail returns. The scales are then copied from the program-wide values into this
// window's view, where the pointer read-outs find them. The layout picture has no view and no
// scales.
void TDesignerFrame::DrawThumbnail(TThumbnailKind which)
{
    const uint8_t mode = DrawnBlack() ? 1 : 0;
    TThumbnailValues& thumb = Globals.Thumbnail;
    if (which == TThumbnailKind::Layout) {
        host_.PaintThumbnail(which, [&](DeviceCanvas& canvas) { kind_.DrawLayoutPicture(canvas, *design_); });
    } else if (which == TThumbnailKind::Spot) {
        host_.PaintThumbnail(which, [&](DeviceCanvas& canvas) { DrawSpotThumbnail(canvas, *design_, mode); });
        spot_.Drawn(thumb.SpotScale, thumb.SpotScale);
    } else {
        host_.PaintThumbnail(which, [&](DeviceCanvas& canvas) { DrawSphChrThumbnail(canvas, *design_, mode); });
        sphChr_.Drawn(thumb.SphChrScaleX, thumb.SphChrScaleY);
    }
}

void TDesignerFrame::ThumbnailCommand(TThumbnailKind which, TThumbnailCommand command)
{
    TShowControls show(host_);
    // The layout picture shares the spot thumbnail's pop-up menu and its commands.
    if (which == TThumbnailKind::Layout) which = TThumbnailKind::Spot;
    TThumbnailView& view = ViewOf(which);
    // Commands that change the look leave the switch by break and are drawn again below; those
    // that return only copy, save or open the settings, which redraw the spot thumbnail only if
    // accepted.
    switch (command) {
    case TThumbnailCommand::Settings:
        if (which == TThumbnailKind::Spot && host_.ExecuteSpotSettings(*design_)) DrawThumbnail(which);
        return;
    case TThumbnailCommand::Clipboard: host_.CopyThumbnail(which); return;
    case TThumbnailCommand::SaveGraphicAs: host_.SaveThumbnailAs(which); return;
    case TThumbnailCommand::Update: break;
    case TThumbnailCommand::ShowCursor: view.ToggleShowCursor(); break;
    case TThumbnailCommand::AiryDisk: view.ToggleAiryDisk(); break;
    case TThumbnailCommand::PhotoCircle: view.TogglePhotoCircle(); break;
    case TThumbnailCommand::BlackBackground:
        blackBackground_ = !blackBackground_;
        // For such a kind DrawnBlack stays false, so the switch changes the setting but not the
        // thumbnail.
        if (kind_.BlackBackgroundSetting) Cfg.BlackBkgr = blackBackground_;
        break;
    case TThumbnailCommand::RulerNone: view.SetRuler(TThumbnailRuler::None); break;
    case TThumbnailCommand::RulerVertical: view.SetRuler(TThumbnailRuler::Vertical); break;
    case TThumbnailCommand::RulerHorizontal: view.SetRuler(TThumbnailRuler::Horizontal); break;
    case TThumbnailCommand::RulerBoth: view.SetRuler(TThumbnailRuler::Both); break;
    }
    DrawThumbnail(which);
}

void TDesignerFrame::ThumbnailMouseMove(TThumbnailKind which, int x, int y)
{
    if (which == TThumbnailKind::Layout) return MouseOutsidePictures();
    TThumbnailView& view = ViewOf(which);
    // With the cursor switched off, neither the labels nor the picture are touched.
    if (!view.ShowCursor()) return;
    const bool spot = which == TThumbnailKind::Spot;
    TLabelState& first = controls_.Label(spot ? "LbdX" : "LbH");
    TLabelState& second = controls_.Label(spot ? "LbdY" : "LbdS");
    if (!InThumbnailPlot(x, y)) {
        first.Text = spot ? "dX" : "";
        second.Text = spot ? "dY" : "";
        host_.LabelsChanged();
        return;
    }
    // The spot read-out needs one scale, as DrawThumbnail stores the same value for both axes.
    // Without a read-out the labels keep their last texts.
    const std::optional<TReadout> readout = spot ? SpotReadout(x, y, view.ScaleX(), design_->GetAiryDiameter())
                                                 : SphChrReadout(x, y, view.ScaleX(), view.ScaleY());
    if (readout) {
        first.Text = readout->First;
        second.Text = readout->Second;
    }
    const double airyRadius = spot ? design_->GetAiryRadius() : 0;
    host_.PaintOverThumbnail(which, [&](DeviceCanvas& canvas) {
        view.MoveMarks(canvas, x, y, airyRadius, DrawnBlack());
    });
    host_.LabelsChanged();
}

void TDesignerFrame::MouseOutsidePictures()
{
    TLabelState &dx = controls_.Label("LbdX"), &dy = controls_.Label("LbdY");
    // HasSphChr is tested first because LbH and LbdS exist only in windows with that thumbnail;
    // looking them up elsewhere would throw.
    const bool sphChrClear = !HasSphChr() || (controls_.Label("LbH").Text.empty() && controls_.Label("LbdS").Text.empty());
    // Pointer moves come in quick succession, so labels already at rest are not shown again.
    if (dx.Text == "dX" && dy.Text == "dY" && sphChrClear) return;
    dx.Text = "dX";
    dy.Text = "dY";
    if (HasSphChr()) controls_.Label("LbH").Text = controls_.Label("LbdS").Text = "";
    host_.LabelsChanged();
}
