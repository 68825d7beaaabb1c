/*
 * Carries out the events and menu commands of an analysis window, while a host does the widget
 * work. Most entry points hand their action to Run, which drops it once the window is closed,
 * keeps it in a queue during a drawing and otherwise executes it at once. Drawings go through the
 * Busy overload that takes work and counts nested calls. When the count is back at zero, AfterBusy
 * either asks for a close that waited or works through the queue in order of arrival. A whole
 * drawing also forgets where the ruler marks stood, because they are gone with the old picture.
 */
#include "analysis/frame/AnalysisWindow.h"

#include "analysis/frame/CsvExport.h"
#include "analysis/frame/FrameTexts.h"
#include "analysis/frame/KeyTable.h"
#include "base/Exceptions.h"
#include "base/Messages.h"
#include "base/UiServices.h"
#include "core/CoreGlobals.h"
#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "optics/plots/PlotFrames.h"

namespace {

using C = TFrameCommand;

// Returns a reference, so callers need no null test. Without a current design the exception passes
// through them, the window's constructor included, whether or not the window keeps a copy.
TDsgDataObj& GlobalDesign()
{
    if (!Globals.CurrentDesign) throw Exception("No current design");
    return *Globals.CurrentDesign;
}

// An empty result tells Execute that this is no size command and that its switch has to handle it.
std::optional<TSizeItem> SizeItemOf(TFrameCommand c)
{
    switch (c) {
    case C::SizeDefault: return TSizeItem::Default;
    case C::Size640x480: return TSizeItem::Size640x480;
    case C::Size800x600: return TSizeItem::Size800x600;
    case C::Size1024x768: return TSizeItem::Size1024x768;
    case C::Size1280x1024: return TSizeItem::Size1280x1024;
    default: return std::nullopt;
    }
}

// In the order of TRulerKind (None 0, Vertical 1, Horizontal 2, Both 3): SetRuler uses one number
// both as the kind and as the index here.
constexpr const char* RulerItems[] = {"MiNone", "MiVertLine", "MiHorzLine", "MiBothHV"};

// The ruler lines at (x, y) in the not-xor mode, which a second drawing
// at the same place wipes out.
void DrawRulerLines(DeviceCanvas& canvas, TRulerKind kind, int x, int y, const TRect& span, TColor color)
{
    canvas.Pen.Mode = TPenMode::NotXor;
    canvas.Pen.Color = color;
    if (kind == TRulerKind::Horizontal || kind == TRulerKind::Both) {
        canvas.MoveTo(span.Left, y);
        canvas.LineTo(span.Right, y);
    }
    if (kind == TRulerKind::Vertical || kind == TRulerKind::Both) {
        canvas.MoveTo(x, span.Top);
        canvas.LineTo(x, span.Bottom);
    }
    // Back to plain drawing, or the next thing drawn with this pen would be combined with the
    // picture too.
    canvas.Pen.Mode = TPenMode::Copy;
}

}  // namespace

// Descriptor and host are kept as references, so both must outlive the window.
TAnalysisWindow::TAnalysisWindow(const TWindowDescriptor& descriptor, TFrameHost& host)
    : d_(descriptor), host_(host), sizes_(descriptor.Picture, descriptor.Window),
      menu_(DescriptorMenu(descriptor), descriptor.LockSet)
{
    // With its own copy the window keeps showing the design as it was on opening; later edits of
    // the global design reach it through Update.
    if (d_.DesignCopy) {
        design_ = std::make_unique<TDsgDataObj>();
        design_->Assign(GlobalDesign());
    }
    // Before any design is open the design has no wavelength and so no Airy
    // disc; the mirror tests, which need no design, open all the same.
    if (Design().Wavelengths.Count() > 0) {
        airyDiameter_ = Design().GetAiryDiameter();
        airyRadius_ = Design().GetAiryRadius();
    }
    blackBackground_ = Cfg.BlackBkgr;
    numberedCaption_ = d_.Caption;
}

TAnalysisWindow::~TAnalysisWindow() = default;

TDsgDataObj& TAnalysisWindow::Design() { return design_ ? *design_ : GlobalDesign(); }

void TAnalysisWindow::Shown(const std::string& instanceNumber)
{
    // Closed before its show came (Esc at once): its drawing's events
    // would free the widget under it.
    if (closed_) return;
    if (!instanceNumber.empty()) numberedCaption_ = ::NumberedCaption(d_.Caption, instanceNumber);
    host_.SetCaption(numberedCaption_);
    if (!d_.GlobalBlackBackground || d_.Style == TFrameStyle::Canvas) menu_.SetChecked("MiBlackBkgr", blackBackground_);
    Activated();
    // Windows whose picture keeps its size draw when they are shown; the
    // others when their first sizing fits the picture.
    if (d_.Style != TFrameStyle::Plotter) Redraw();
}

void TAnalysisWindow::Activated()
{
    // The Explorer can be shown or hidden from another window meanwhile, so the mark is taken from
    // the host on each activation.
    if (menu_.Has("MiExplorer")) menu_.SetChecked("MiExplorer", host_.ExplorerVisible());
    host_.MenuChanged();
}

void TAnalysisWindow::Resized(TPictureSize scrollBox, TPictureSize window)
{
    if (d_.Style == TFrameStyle::Canvas) return;  // the picture keeps its size, centred
    // The sizes are captured by value, because the work may run from the queue after this call has
    // returned.
    Run([=, this] {
        if (sizes_.Resized(scrollBox, window)) Redraw();
    });
}

void TAnalysisWindow::Minimized()
{
    Run([this] { sizes_.Minimized(); });
}

void TAnalysisWindow::Restored(bool minimizedNow)
{
    Run([=, this] { sizes_.Restored(minimizedNow); });
}

// During work the close is only noted. When the work ends, CloseWindow is called again and the
// question comes back here with the window idle.
bool TAnalysisWindow::CloseQuery(bool skipQuestion)
{
    if (Busy()) {
        closePending_ = true;
        return false;
    }
    if (skipQuestion || !Cfg.ShowCloseQueryDlg) return true;
    return AskYesNo("Close window?") == mrYes;
}

// Nothing runs for a closed window: not the commands that waited for its
// drawing (an Escape among them closes it), nor later ones.
void TAnalysisWindow::Closed()
{
    sizes_.Closed();
    closed_ = true;
    deferred_.clear();
}

void TAnalysisWindow::Command(TFrameCommand command)
{
    // The item is looked up when the work runs, not when the command arrives. A command kept
    // during a drawing therefore does nothing if an earlier kept one has disabled its item.
    Run([=, this] {
        const TFrameMenuItem* item = menu_.FindCommand(command);
        if (item && menu_.Enabled(item->Name)) Execute(command);
    });
}

void TAnalysisWindow::ItemClicked(const std::string& name)
{
    Run([=, this] {
        const TFrameMenuItem* item = menu_.Find(name);
        if (!item || !menu_.Enabled(name)) return;
        if (item->Command != C::Own) {
            Execute(item->Command);
            return;
        }
        OwnCommand(name);
        // Own commands bypass Execute and the MenuChanged at its end, so the host is told here.
        host_.MenuChanged();
    });
}

void TAnalysisWindow::KeyDown(TPlotKey key)
{
    const auto keyControl = [this] { return !menu_.Has("MiKeyControl") || menu_.Checked("MiKeyControl"); };
    // A key during work is first offered to KeyDuringWork; if that declines, Run keeps it like any
    // other event.
    if (Busy() && keyControl() && KeyDuringWork(key)) return;
    Run([=, this] {
        // Tested again inside the work, as a kept command that ran before this key may have
        // switched Key Control off. Escape obeys it too.
        if (!keyControl()) return;
        if (key == TPlotKey::Escape || (key == TPlotKey::F10 && d_.Style == TFrameStyle::ToolWindow)) {
            host_.CloseWindow();
            return;
        }
        if (HandleKey(key)) Redraw(d_.HourglassOnKeys);
    });
}

void TAnalysisWindow::MouseMove(int x, int y)
{
    // A window without the Show Cursor item always follows the pointer.
    if (Busy() || (menu_.Has("MiShowCursor") && !menu_.Checked("MiShowCursor"))) return;
    if (const std::optional<std::string> caption = Readout(x, y)) host_.SetCaption(*caption);
    if (!HasRuler() || !InRulerArea(x, y)) return;
    if (ruler_.Kind != TRulerKind::None || HasCursorFigures()) {
        // The last marks wiped out, the new ones drawn.
        host_.PaintOver([&](DeviceCanvas& c) {
            // After a whole drawing X is -1, so a first move to (120, 80) only draws marks there.
            // A next move to (125, 80) draws at (120, 80) again, which wipes them out, and then at
            // the new place.
            if (ruler_.X >= 0) DrawCursorMarks(c, ruler_.X, ruler_.Y);
            DrawCursorMarks(c, x, y);
        });
    }
    ruler_.X = x;
    ruler_.Y = y;
}

bool TAnalysisWindow::HasRuler() const { return d_.RulerPolicy != TRulerPolicy::None && menu_.Has("MiRuler"); }

void TAnalysisWindow::DrawCursorMarks(DeviceCanvas& canvas, int x, int y)
{
    // The lines leave the pen in copy mode, so DrawCursorFigures has to choose the not-xor mode
    // itself.
    if (ruler_.Kind != TRulerKind::None) DrawRulerLines(canvas, ruler_.Kind, x, y, RulerSpan(), RulerColor());
    DrawCursorFigures(canvas, x, y);
}

void TAnalysisWindow::RefreshMessage(int message)
{
    // A descriptor value of 0 means that the window answers no refresh message. Going through
    // Command means that Update must also be present and enabled, and that a message during a
    // drawing waits.
    if (message == d_.RefreshMessage && d_.RefreshMessage != 0 && !menu_.Checked("MiLock")) Command(C::Update);
}

void TAnalysisWindow::CopyHiddenToClipboard()
{
    // The picture must be painted first, since the host's command works on the picture it holds.
    // The menu state plays no part here.
    DrawHidden();
    host_.PictureCommand(C::CopyToClipboard);
}

void TAnalysisWindow::DrawHidden()
{
    // Takes the descriptor's size and not sizes_.Picture, so zooming and resizing have no effect
    // on the result.
    host_.PaintNewPicture(d_.Picture, [this](DeviceCanvas& c) { DrawPlot(c); });
}

void TAnalysisWindow::Redraw(bool hourglass)
{
    Busy(
        [this] {
            // The new bitmap carries no marks. With the old position kept, the next pointer move
            // would try to wipe them out and draw stray lines instead.
            ruler_.X = ruler_.Y = -1;
            host_.PaintNewPicture(sizes_.Picture, [this](DeviceCanvas& c) { DrawPlot(c); });
        },
        hourglass);
}

void TAnalysisWindow::Repaint()
{
    Busy(
        [this] {
            ruler_.X = ruler_.Y = -1;
            host_.PaintNewPicture(sizes_.Picture, [this](DeviceCanvas& c) { RepaintPlot(c); });
        },
        true);
}

void TAnalysisWindow::ShowProgress() { host_.SetCaption(ProgressCaption(d_.ProgressEnd)); }

void TAnalysisWindow::EndProgress() { host_.SetCaption(numberedCaption_); }

// Events handled in this turn can call back into this window; inside Busy work, Run puts them in
// the queue.
void TAnalysisWindow::LetMessagesRun() { Ui().ProcessMessages(); }

// Running the work does not itself make the window busy; that happens only when the work calls
// Busy, for instance through Redraw.
void TAnalysisWindow::Run(std::function<void()> work)
{
    if (closed_) return;
    if (Busy()) {
        deferred_.push_back(std::move(work));
        return;
    }
    work();
}

void TAnalysisWindow::Busy(const std::function<void()>& work, bool hourglass)
{
    // A count and not a flag, because work may draw in turn: a Redraw inside other work goes from
    // 1 to 2 and back to 1, and only the outer return to 0 starts AfterBusy.
    ++busy_;
    if (hourglass) host_.SetBusyCursor(true);
    try {
        work();
    } catch (...) {
        // Lowered before any close is asked for, as CloseQuery would otherwise find the window
        // busy and postpone the close again.
        --busy_;
        if (hourglass) host_.SetBusyCursor(false);
        if (busy_ == 0) {
            // A failed drawing runs none of the commands that waited for it,
            // but a close that waited still closes.
            deferred_.clear();
            if (closePending_) {
                // Cleared before the call because the user may answer No. Left set, it would stop
                // the next animation and end the next drawing in another close question.
                closePending_ = false;
                host_.CloseWindow();
            }
        }
        throw;
    }
    --busy_;
    if (hourglass) host_.SetBusyCursor(false);
    if (busy_ == 0) AfterBusy();
}

void TAnalysisWindow::AfterBusy()
{
    if (closePending_) {
        closePending_ = false;
        deferred_.clear();
        host_.CloseWindow();
        return;
    }
    while (!deferred_.empty() && !Busy() && !closePending_) {
        // Taken out of the queue before it runs: if the work draws, the drawing ends in a nested
        // AfterBusy, which would find the same entry again. That nested call may also empty the
        // queue or close the window, so the loop tests its conditions on each turn.
        std::function<void()> work = std::move(deferred_.front());
        deferred_.pop_front();
        work();
    }
}

// Does not test whether the item is enabled; Command, ItemClicked and ClickUpdate do so before
// they call it.
void TAnalysisWindow::Execute(TFrameCommand command)
{
    if (const std::optional<TSizeItem> item = SizeItemOf(command)) {
        sizes_.SetImageSize(SizeItemPicture(*item, d_.Size1024));
        host_.ApplySizes(sizes_);
        Redraw();
        return;
    }
    switch (command) {
    case C::Settings:
        if (host_.ExecuteSettingsDialog(Design())) Redraw();
        break;
    case C::Print:
    case C::SaveGraphicAs:
    case C::CopyToClipboard: host_.PictureCommand(command); break;
    case C::ShowAsText: host_.ShowTextViewer(TextCaption(), BuildTextTable()); break;
    case C::ExportToExcel: ExportCsv([this] { return CsvLines(); }); break;
    case C::Close: host_.CloseWindow(); break;
    case C::Animate: Animate(); break;
    case C::Explorer: host_.SetExplorerVisible(menu_.Toggle("MiExplorer")); break;
    case C::KeyControl: menu_.Toggle("MiKeyControl"); break;
    case C::KeyPreview: host_.ShowKeyPreview(BuildKeyTable(d_.Keys)); break;
    case C::Update:
        // A window that follows the global background takes up the setting here; others keep their
        // own choice.
        if (d_.GlobalBlackBackground) blackBackground_ = Cfg.BlackBkgr;
        menu_.SetChecked("MiBlackBkgr", blackBackground_);
        // Only the surfaces are renewed in such a window, and the rest of its copy stays as it
        // was. A window without a copy needs neither branch, since Design() gives it the global
        // design.
        if (design_ && d_.UpdateTakesSurfaces)
            design_->Surfaces.Assign(GlobalDesign().Surfaces);
        else if (design_)
            design_->Assign(GlobalDesign());
        Redraw();
        break;
    case C::ShowCursor: {
        const bool on = menu_.Toggle("MiShowCursor");
        if (!HasRuler()) break;
        // Wiped out while the last position is still known, as MouseMove does nothing once the
        // cursor is off.
        if (!on && d_.RulerPolicy == TRulerPolicy::EraseLines) EraseRuler();
        for (const std::string& item : d_.ShowCursorItems) menu_.SetEnabled(item, on && !menu_.Locked(), true);
        host_.MenuChanged();
        if (d_.RulerPolicy == TRulerPolicy::RecomputeOnCommand) ClickUpdate();
        break;
    }
    case C::BlackBackground:
        blackBackground_ = menu_.Toggle("MiBlackBkgr");
        if (d_.GlobalBlackBackground) Cfg.BlackBkgr = blackBackground_;
        // Only colours change, so a window that overrides RepaintPlot can skip its computation.
        Repaint();
        break;
    case C::Duplicate: host_.ShowDuplicate(); break;
    case C::Lock: menu_.SetLocked(menu_.Toggle("MiLock")); break;
    case C::ZoomIn:
    case C::ZoomOut:
    case C::Unzoom: {
        const bool draw = command == C::ZoomIn ? sizes_.ZoomIn() : command == C::ZoomOut ? sizes_.ZoomOut() : sizes_.Unzoom();
        if (draw) {
            host_.ApplySizes(sizes_);
            Redraw();
        }
        break;
    }
    case C::RulerNone:
    case C::RulerVertical:
    case C::RulerHorizontal:
    case C::RulerBoth: SetRuler(command); break;
    default: break;
    }
    host_.MenuChanged();
}

void TAnalysisWindow::Animate()
{
    // The run may hold references to this window and stay a local variable, because Busy returns
    // only when the animation has ended. Frames are painted directly and not through Redraw, which
    // would show the hourglass for each. A waiting close is what StopRequested reports.
    TFocusAnimationRun run;
    run.Design = &Design();
    run.Prefix = d_.AnimPrefix;
    run.FrameBase = d_.AnimFrameBase;
    run.BaseCaption = numberedCaption_;
    run.RunDialog = [this] { return host_.ExecuteAnimFocusDlg(); };
    run.DrawFrame = [this] { host_.PaintNewPicture(sizes_.Picture, [this](DeviceCanvas& c) { DrawPlot(c); }); };
    run.SetCaption = [this](const std::string& caption) { host_.SetCaption(caption); };
    run.StopRequested = [this] { return closePending_; };
    run.Output = &host_.AnimationOutput();
    Busy([&] { RunFocusAnimation(run); }, false);
}

void TAnalysisWindow::ClickUpdate()
{
    if (!menu_.Has("MiUpdate")) Redraw();
    else if (menu_.Enabled("MiUpdate")) Execute(C::Update);
}

void TAnalysisWindow::SetRuler(TFrameCommand command)
{
    // Must come before the kind changes: wiping out means drawing the same lines again, and the
    // new kind would draw different ones.
    if (d_.RulerPolicy == TRulerPolicy::EraseLines) EraseRuler();
    // For example RulerHorizontal gives k = 2, which is TRulerKind::Horizontal and checks
    // MiHorzLine while the other three items lose their marks.
    const int k = command == C::RulerVertical ? 1 : command == C::RulerHorizontal ? 2 : command == C::RulerBoth ? 3 : 0;
    ruler_.Kind = static_cast<TRulerKind>(k);
    for (int i = 0; i < 4; ++i) menu_.SetChecked(RulerItems[i], i == k);
    if (d_.RulerPolicy == TRulerPolicy::RecomputeOnCommand) ClickUpdate();
}

void TAnalysisWindow::EraseRuler()
{
    // Works only while kind, span and colour are those the marks were drawn with.
    if ((ruler_.Kind != TRulerKind::None || HasCursorFigures()) && ruler_.X >= 0)
        host_.PaintOver([&](DeviceCanvas& c) { DrawCursorMarks(c, ruler_.X, ruler_.Y); });
    ruler_.X = ruler_.Y = -1;
}

TColor TAnalysisWindow::RulerColor() const
{
    return ColorForBkgr(Cfg.RulerColor, d_.GlobalBlackBackground ? Cfg.BlackBkgr : blackBackground_);
}

std::string TAnalysisWindow::TextCaption() const
{
    switch (d_.TextCaption) {
    case TTextCaption::PlotTitle: return d_.Caption;
    case TTextCaption::FixedTitle: return d_.TextTitle;
    default: return numberedCaption_;
    }
}
