#pragma once
// The frame of every analysis window, without widgets: the design copy and
// the values taken when the window is made, the captions, the picture's
// sizes, the menu state, the commands of the frame menus, keys, cursor
// read-out, refresh message, close question and the focus animation. The
// widget implements TFrameHost and passes its events in; each window adds
// its drawing (DrawPlot) and whatever it has of keys, read-out, text and
// CSV.
//
// A drawing lets the message loop run, so events arrive while it is under
// way. They never act on a half-drawn picture: while the window is busy
// every command is kept and run when the drawing returns (but the keys a
// window takes at once, KeyDuringWork, as an animation's stop), and a close waits
// for the drawing (an animation stops after its current frame) before its
// question is asked.
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analysis/frame/FocusAnimation.h"
#include "analysis/frame/FrameMenus.h"
#include "analysis/frame/FrameState.h"
#include "analysis/frame/WindowDescriptor.h"
#include "graphics/DeviceCanvas.h"

class TDsgDataObj;

// The keys the windows' key tables name.
// The letters are those of the layouts' tables, in either case.
enum class TPlotKey : uint8_t {
    Escape, F10, Home, End, Up, Down, Left, Right, Insert, Delete, Back, Space, Add, Subtract, PageUp, PageDown,
    LetterA, LetterR, LetterS, LetterX, LetterY, Other
};

// The text window of Show as Text and the hourglass: what the report
// commands of the main window need of the widgets too.
class TTextViewerHost {
public:
    virtual ~TTextViewerHost() = default;
    virtual void SetBusyCursor(bool busy) = 0;
    virtual void ShowTextViewer(const std::string& caption, const std::string& text) = 0;
};

// The widget side of one window.
class TFrameHost : public TTextViewerHost {
public:
    // A new bitmap of the size, then draw on its canvas.
    virtual void PaintNewPicture(TPictureSize size, const std::function<void(DeviceCanvas&)>& draw) = 0;
    // Draw over the picture as it is (ruler lines).
    virtual void PaintOver(const std::function<void(DeviceCanvas&)>& draw) = 0;
    // The picture, scroll box and window sizes of the state.
    virtual void ApplySizes(const TPlotFrameState& sizes) = 0;
    virtual void SetCaption(const std::string& caption) = 0;
    // Check marks or enabled states of the menu changed.
    virtual void MenuChanged() = 0;
    // Close the window now; its close question (CloseQuery) follows.
    virtual void CloseWindow() = 0;

    virtual bool ExecuteSettingsDialog(TDsgDataObj& design) = 0;  // Execute<X>Dlg
    virtual void ShowDuplicate() = 0;                              // Show<X>
    virtual bool ExplorerVisible() = 0;
    virtual void SetExplorerVisible(bool visible) = 0;
    virtual void ShowKeyPreview(const std::string& keyText) = 0;
    // Print, Save Graphic As, Copy to Clipboard of the picture.
    virtual void PictureCommand(TFrameCommand command) = 0;
    // The window's animation settings dialog (the focus animation's, or the kind's own).
    virtual bool ExecuteAnimFocusDlg() = 0;
    virtual TAnimationOutput& AnimationOutput() = 0;
};

// The ruler of the windows with a Ruler menu: which lines, and where the
// last ones were drawn (-1: none).
enum class TRulerKind : uint8_t { None, Vertical, Horizontal, Both };
struct TRulerState {
    TRulerKind Kind = TRulerKind::None;
    int X = -1, Y = -1;
};

class TAnalysisWindow {
public:
    // Copies the global design (for windows with a design copy) and takes
    // its Airy values; BlackBackground from the setting BlackBkgr.
    TAnalysisWindow(const TWindowDescriptor& descriptor, TFrameHost& host);
    virtual ~TAnalysisWindow();
    TAnalysisWindow(const TAnalysisWindow&) = delete;
    TAnalysisWindow& operator=(const TAnalysisWindow&) = delete;

    const TWindowDescriptor& Descriptor() const { return d_; }
    // The design copy, or the global design.
    TDsgDataObj& Design();
    double AiryDiameter() const { return airyDiameter_; }
    double AiryRadius() const { return airyRadius_; }
    bool BlackBackground() const { return blackBackground_; }
    const TPlotFrameState& Sizes() const { return sizes_; }
    const TFrameMenuState& Menu() const { return menu_; }
    const std::string& NumberedCaption() const { return numberedCaption_; }
    const TRulerState& Ruler() const { return ruler_; }
    bool Busy() const { return busy_ > 0; }

    // Events of the widget.
    void Shown(const std::string& instanceNumber);
    void Activated();
    void Resized(TPictureSize scrollBox, TPictureSize window);
    void Minimized();
    void Restored(bool minimizedNow);
    // False: the window stays open (a drawing runs: the close follows it).
    bool CloseQuery(bool skipQuestion);
    void Closed();
    bool IsClosed() const { return closed_; }
    // A menu item's command; nothing when its item is missing or disabled.
    void Command(TFrameCommand command);
    // The item of that name clicked: its frame command, or the window's own
    // (TFrameCommand::Own); nothing when it is missing or disabled.
    void ItemClicked(const std::string& name);
    void DoubleClick() { Command(TFrameCommand::Settings); }
    void KeyDown(TPlotKey key);
    void MouseMove(int x, int y);
    void RefreshMessage(int message);
    // Copy<X>ToClipboard: drawn at the designed size, never shown.
    void CopyHiddenToClipboard();
    // The picture drawn at the designed size, as Copy<X>ToClipboard draws it.
    void DrawHidden();

    // Draws the picture anew (hourglass, busy).
    void Redraw(bool hourglass = true);
    // Paints the picture again from what the last drawing found (Black Background).
    void Repaint();

    // The window's whole picture.
    virtual void DrawPlot(DeviceCanvas& canvas) = 0;
    // The picture again without a new computation; windows that keep their
    // results apart from their painting override it.
    virtual void RepaintPlot(DeviceCanvas& canvas) { DrawPlot(canvas); }

protected:
    // A key of the window's table other than Esc; true when it changed
    // something to draw.
    virtual bool HandleKey(TPlotKey) { return false; }
    // A key that arrives while the window is busy (Key Control on): true
    // when the window took it now (an animation's stop), false to keep it
    // for after the work, as every other command.
    virtual bool KeyDuringWork(TPlotKey) { return false; }
    // Tools > Animate: the focus animation of the window's design.
    virtual void Animate();
    // The caption for the pointer at picture pixel (x, y); none leaves the caption.
    virtual std::optional<std::string> Readout(int, int) { return std::nullopt; }
    // Where the ruler follows the pointer, and the span of its lines.
    virtual bool InRulerArea(int, int) const { return false; }
    virtual TRect RulerSpan() const { return {}; }
    // Figures of the window that follow the pointer with the ruler lines
    // (the comparison circles), drawn in the not-xor mode at (x, y): a
    // second drawing at the same place wipes them out.
    virtual bool HasCursorFigures() const { return false; }
    virtual void DrawCursorFigures(DeviceCanvas&, int, int) {}
    // An item of the window's own (TFrameCommand::Own) was clicked.
    virtual void OwnCommand(const std::string&) {}
    virtual std::string BuildTextTable() { return {}; }
    virtual std::vector<std::string> CsvLines() { return {}; }

    // work with the window busy (and the hourglass); the kept commands after it.
    void Busy(const std::function<void()>& work, bool hourglass);
    // A close waits for the work under way (an animation ends its frame).
    bool ClosePending() const { return closePending_; }

    // For long drawings: the progress caption, and a turn of the message loop.
    void ShowProgress();
    void EndProgress();
    void LetMessagesRun();

    TFrameHost& Host() { return host_; }
    // The menu for the window's own items (check marks of its commands).
    TFrameMenuState& EditMenu() { return menu_; }
    // Update as the ruler and cursor commands run it: nothing while it is
    // disabled; a window without Update draws anew.
    void ClickUpdate();

private:
    // Runs work now, or keeps it for after the drawing under way.
    void Run(std::function<void()> work);
    void AfterBusy();
    void Execute(TFrameCommand command);
    // Whether the window has a ruler: a Ruler menu of a ruler policy.
    bool HasRuler() const;
    // The ruler lines and the cursor figures at (x, y).
    void DrawCursorMarks(DeviceCanvas& canvas, int x, int y);
    void SetRuler(TFrameCommand command);
    // The ruler lines and figures drawn once more where they are (which
    // wipes them out).
    void EraseRuler();
    TColor RulerColor() const;
    std::string TextCaption() const;

    const TWindowDescriptor& d_;
    TFrameHost& host_;
    std::unique_ptr<TDsgDataObj> design_;
    double airyDiameter_ = 0, airyRadius_ = 0;
    bool blackBackground_ = false;
    std::string numberedCaption_;
    TPlotFrameState sizes_;
    TFrameMenuState menu_;
    TRulerState ruler_;

    int busy_ = 0;
    bool closePending_ = false;
    // Closed: the widget waits to be deleted, and a drawing of the window
    // would let the event loop delete it under the drawing.
    bool closed_ = false;
    std::deque<std::function<void()>> deferred_;
};
