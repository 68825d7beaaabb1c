#pragma once
// The one window of every analysis: the widget side of the frame. It hosts
// the analysis window of a kind (its drawing, made from its descriptor row)
// and gives it what the frame asks for: the picture in a scroll box, the
// menus of its descriptor, the keys (seen before the scroll box, which
// would take the arrows, Home and End), the pointer in picture pixels, the
// caption, the hourglass, the close with its question, the refresh
// messages, the Window-menu item, the picture services of the main window
// and the animation's frame files and GIF. A window with controls of its
// own (the ray pattern) derives from it; every other needs nothing here.
#include <QMainWindow>
#include <QPointer>
#include <memory>

#include "analysis/frame/AnalysisWindow.h"
#include "base/PixelImage.h"
#include "base/UiServices.h"

class QAction;
class QEventLoop;
class QScrollArea;
class QVBoxLayout;
class TFormEvents;
class TFrameMenuBar;
class TPictureAnimation;
class TPlotImage;

// What the widget knows of one kind of window beside its descriptor row:
// how its drawing is made and its settings dialog run.
struct TAnalysisWindowKind {
    std::unique_ptr<TAnalysisWindow> (*Make)(TFrameHost& host);
    bool (*ExecuteDialog)(TDsgDataObj& design);  // Execute<X>Dlg on the window's design
    bool (*ExecuteAnimationDlg)() = nullptr;     // its own animation dialog; the focus animation's when none
};

template <class Window>
std::unique_ptr<TAnalysisWindow> MakeAnalysisWindow(TFrameHost& host)
{
    return std::make_unique<Window>(host);
}

class TFrmAnalysis : public QMainWindow, public TFrameHost, public TModalDialog {
    Q_OBJECT
public:
    // Copies the current design (through the analysis window); the
    // component name is its descriptor's form name, numbered when taken.
    TFrmAnalysis(const TAnalysisWindowKind& kind, QWidget* parent);
    ~TFrmAnalysis() override;

    TAnalysisWindow& Window() { return *window_; }
    TPlotImage* Image() const { return image_; }
    QScrollArea* ScrollBox() const { return sbImage_; }
    QAction* WindowMenuItem() const { return windowMenuItem_; }
    // Brings the window forward as its Window-menu item does.
    void FocusIt();

    // TFrameHost
    void PaintNewPicture(TPictureSize size, const std::function<void(DeviceCanvas&)>& draw) override;
    void PaintOver(const std::function<void(DeviceCanvas&)>& draw) override;
    void ApplySizes(const TPlotFrameState& sizes) override;
    void SetCaption(const std::string& caption) override;
    void SetBusyCursor(bool busy) override;
    void MenuChanged() override;
    void CloseWindow() override;
    bool ExecuteSettingsDialog(TDsgDataObj& design) override;
    void ShowDuplicate() override;
    bool ExplorerVisible() override;
    void SetExplorerVisible(bool visible) override;
    void ShowKeyPreview(const std::string& keyText) override;
    void ShowTextViewer(const std::string& caption, const std::string& text) override;
    void PictureCommand(TFrameCommand command) override;
    bool ExecuteAnimFocusDlg() override;
    TAnimationOutput& AnimationOutput() override;

    // TModalDialog: the tool windows run modally until they are closed.
    std::string DialogName() const override { return objectName().toStdString(); }
    int ExecModal() override;

protected:
    // A panel above the picture (a tool bar of the window's own).
    void AddTopPanel(QWidget* panel);
    // The window's size again, after a status bar or panel came.
    void FitWindow();
    // Runs after every new picture.
    virtual void PictureDrawn() {}
    // Runs a frame event as the event loop would: what it raises is shown.
    // False when the window was closed meanwhile: the box of a failed
    // drawing runs the event loop, which may have freed it already.
    bool Run(const std::function<void()>& event);

    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AfterShow();
    // The first show: at Centred (the main window's centre), or a cascade
    // step on from the windows shown there already.
    void PlaceNewWindow(QPoint centred);
    void Resized();
    void PostRefit();
    void WatchKeys(QWidget* widget);
    bool KeyPressed(QObject* watched, int key, Qt::KeyboardModifiers modifiers);

    const TAnalysisWindowKind kind_;
    std::unique_ptr<TAnalysisWindow> window_;
    QVBoxLayout* body_ = nullptr;
    QScrollArea* sbImage_ = nullptr;
    TPlotImage* image_ = nullptr;
    std::unique_ptr<TFrameMenuBar> menus_;
    std::unique_ptr<TPictureAnimation> animation_;
    TFormEvents* formEvents_ = nullptr;
    QPointer<QAction> windowMenuItem_;
    QEventLoop* modalLoop_ = nullptr;
    bool shown_ = false;         // its first show has been processed
    bool skipQuestion_ = false;  // a close without question waits for the drawing
    bool refitPosted_ = false;   // a size change waits for the layout to end
    int busyCursors_ = 0;
};

// Show<X>: a new window of the kind on the current design, numbered and in
// the Window menu; it frees itself when closed.
TFrmAnalysis* ShowAnalysisWindow(const TAnalysisWindowKind& kind);

// Copy<X>ToClipboard: the kind's picture drawn at its designed size by a
// window that is never shown, copied to the clipboard; the window goes.
void CopyAnalysisWindowToClipboard(const TAnalysisWindowKind& kind);

// The same picture in memory; the clipboard is left alone.
TPixelImage DrawAnalysisPicture(const TAnalysisWindowKind& kind);
