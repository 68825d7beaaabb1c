#pragma once
// The frame both aberrator windows share: the numbered caption and the
// Window-menu item, the menus (Options, Tools, Update, Window and the
// credit), Lock, Black Background, Key Control with the keys seen before
// the controls, the picture with its clipboard, save, print and drag, the
// status bar, and the animation panel with the guarded animation run.
//
// The animation waits between frames with the message loop running: a
// close asked for meanwhile ends the animation after the frame under way
// and the window closes then; a second Animate meanwhile is ignored.
#include <QImage>
#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <initializer_list>
#include <memory>

#include "analysis/frame/ui/AnimDestination.h"
#include "mirrortest/AberratorAnimation.h"

class QAction;
class QComboBox;
class QLabel;
class QPushButton;
class QScrollBar;
class TPictureAnimation;
class TPlotImage;

class TAberratorWindow : public QMainWindow, public TAberratorAnimator {
    Q_OBJECT
public:
    // componentName: the first window's component name ("FrmWaveAberrator");
    // caption: the base caption; credit: the disabled credit item's text.
    TAberratorWindow(const char* componentName, const char* caption, const char* credit, QWidget* parent);
    ~TAberratorWindow() override;

    QAction* Item(const char* name) const;
    QAction* WindowMenuItem() const { return windowMenuItem_; }
    TPlotImage* Image() const { return image_; }
    const QString& BaseCaption() const { return baseCaption_; }
    QLabel* StatusText() const { return status_; }
    QComboBox* ComboAberr() const { return comboAberr_; }
    const TAnimDestinationControls& AnimControls() const { return anim_; }
    QPushButton* AnimateButton() const { return btAnimate_; }
    bool Animating() const { return animating_; }
    // Where the animation's frame files and GIF go (the picture's writers).
    TAnimationOutput& AnimationOutput();

    void MiCopyClick();
    void MiSaveGraphicClick();
    void MiPrintClick();
    void MiCloseClick();
    void MiDuplicateClick();
    void MiKeyPreviewClick();
    void MiBlackBkgrClick();
    void MiLockClick();

    // TAberratorAnimator
    void SetCaption(const std::string& caption) override;
    bool StopRequested() override { return closePending_; }

protected:
    virtual void UpdateClick() = 0;
    virtual void DuplicateClick() = 0;
    // After Black Background has toggled the setting.
    virtual void BlackBackgroundChanged() {}
    virtual std::string KeyText() const = 0;
    // A key other than Esc while Key Control is on; true when it is one of the window's.
    virtual bool WindowKey(int key) = 0;
    // The panels Lock disables besides the menus.
    virtual QList<QWidget*> LockedPanels() const = 0;

    // The animation panel ("Aberr." with the window's items, "Dest.",
    // "Name" with its browse button, "Type", "Plot Interval [ms]", "Anim.
    // Delay [ms]", "Animate Back" and the "Animate" button) at At of Parent.
    QWidget* AddAnimationPanel(QWidget* parent, const QRect& at, std::initializer_list<const char*> aberrations);
    // The panel's controls shown as C has them (the destination rule applied).
    void ShowAnimControls(TAnimFocusControls c);
    TAnimFocusControls ReadAnimControls() const;
    // "Animate": the panel into the shared settings, Prepare (the window
    // picks its parameter), the run of Bounds (start, ends, step and
    // AnimName) and Finish on every way out; ignored while one runs.
    void Animate(const TAberratorAnimationRun& bounds, const std::function<void()>& prepare,
                 const std::function<void()>& finish);

    // The window's keys go through the window first: call when the controls stand.
    void WatchKeys(QWidget* widget);
    // A scroll bar of the window's sliders.
    static QScrollBar* AddSlider(QWidget* parent, const char* name, const QRect& at, int min, int max, int page);

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString baseCaption_;
    TPlotImage* image_ = nullptr;
    QLabel* status_ = nullptr;
    QComboBox* comboAberr_ = nullptr;
    QPushButton* btAnimate_ = nullptr;
    TAnimDestinationControls anim_;
    std::unique_ptr<TPictureAnimation> output_;
    QPointer<QAction> windowMenuItem_;
    bool shown_ = false;
    bool animating_ = false;
    bool closePending_ = false;
};
