/*
 * Gives the aberrator windows their common frame: menu bar, status line, animation panel, locking,
 * key handling, and opening and closing. Menu commands and keys end in calls such as UpdateClick,
 * DuplicateClick and WindowKey, run through VironApplication::Run. Flags carry the life cycle:
 * shown_ lets the first showing alone number the caption, animating_ bars a second animation, and
 * closePending_ remembers a close put off until the running animation has ended. Menu items are
 * looked up by object name, so the names in the tables and in the code must agree.
 */
#include "mirrortest/ui/AberratorWindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QStatusBar>

#include "analysis/frame/ui/DialogControls.h"
#include "analysis/frame/ui/KeyPreviewDlg.h"
#include "analysis/frame/ui/PictureAnimation.h"
#include "analysis/frame/ui/PlotImage.h"
#include "app/forms/ui/FormRegistry.h"
#include "app/forms/ui/MainServices.h"
#include "app/forms/ui/MenuTable.h"
#include "app/forms/ui/WidgetHelpers.h"
#include "base/UiServices.h"
#include "core/Settings.h"
#include "platform/Cp1252.h"
#include "platform/QtUiServices.h"
#include "platform/VironApplication.h"

namespace {

// The menus Lock disables with every item in them, and the single items.
const char* const LockedItems[] = {"MiOptions", "MiClipboard", "MiSaveGraphicAs", "MiPrint",  "MiClose",
                                   "MiTools",   "MiKeyControl", "MiKeyPreview",   "MiUpdate", "MiBlackBkgr",
                                   "MiDuplicate"};

// The menus come in two tables because Update is a plain item on the bar between them, added by
// hand after the first table is built.
const TMenuRow<TAberratorWindow> MenuRows[] = {
    {0, "MiOptions", "&Options"},
    {1, "MiClipboard", "&Copy to Clipboard", "Ctrl+C", -1, &TAberratorWindow::MiCopyClick},
    {1, "MiSaveGraphicAs", "Save Graphic &As...", "Ctrl+G", -1, &TAberratorWindow::MiSaveGraphicClick},
    {1, "MiPrint", "&Print...", "Ctrl+P", -1, &TAberratorWindow::MiPrintClick},
    {1, "LnOptions", "-"},
    {1, "MiClose", "Close", "", -1, &TAberratorWindow::MiCloseClick},
    {0, "MiTools", "&Tools"},
    {1, "MiKeyControl", "&Key Control", "", -1, nullptr, "", 0, mfChecked},
    {1, "MiKeyPreview", "Key &Preview...", "", -1, &TAberratorWindow::MiKeyPreviewClick},
};
const TMenuRow<TAberratorWindow> WindowMenuRows[] = {
    {0, "MiWindow", "&Window"},
    {1, "MiBlackBkgr", "&Black Background", "", -1, &TAberratorWindow::MiBlackBkgrClick, "", 0, mfCheckable},
    {1, "MiDuplicate", "&Duplicate", "", -1, &TAberratorWindow::MiDuplicateClick},
    {1, "MiLock", "&Lock", "", -1, &TAberratorWindow::MiLockClick, "", 0, mfCheckable},
};

QAction* AddBarItem(QMenuBar* bar, const char* name, const char* caption)
{
    QAction* item = bar->addAction(FromCp1252(caption));
    item->setObjectName(name);
    return item;
}

}  // namespace

TAberratorWindow::TAberratorWindow(const char* componentName, const char* caption, const char* credit,
                                   QWidget* parent)
    : QMainWindow(parent, Qt::Window), baseCaption_(FromCp1252(caption))
{
    setObjectName(UniqueFormName(componentName));
    setWindowTitle(baseCaption_);
    SetFormFont(this);
    image_ = new TPlotImage(this);
    // The picture is fetched when the output asks for it, not now, so that it gets what image_
    // shows at that time.
    output_ = std::make_unique<TPictureAnimation>([this] { return image_->Picture(); });
    QMenuBar* bar = menuBar();
    BuildMenuBar(bar, MenuDefsOf(this, MenuRows));
    connect(AddBarItem(bar, "MiUpdate", "&Update"), &QAction::triggered, this,
            [this] { VironApplication::Run([this] { UpdateClick(); }); });
    BuildMenuBar(bar, MenuDefsOf(this, WindowMenuRows));
    // Has to wait until WindowMenuRows is built, which creates the item.
    Item("MiBlackBkgr")->setChecked(Cfg.BlackBkgr);
    AddBarItem(bar, "MiCredit", credit)->setEnabled(false);
    status_ = new QLabel(this);
    status_->setObjectName("StatusText");
    statusBar()->addWidget(status_, 1);
}

TAberratorWindow::~TAberratorWindow()
{
    // closeEvent removes the entry too; this covers a window destroyed without an accepted close.
    if (windowMenuItem_) delete windowMenuItem_.data();
}

QAction* TAberratorWindow::Item(const char* name) const
{
    return FindMenuItem(const_cast<TAberratorWindow*>(this), name);
}

TAnimationOutput& TAberratorWindow::AnimationOutput() { return *output_; }

void TAberratorWindow::MiCopyClick() { Ui().SetClipboardPicture(FromQImage(image_->Picture())); }

void TAberratorWindow::MiSaveGraphicClick()
{
    if (TMainServices* main = MainServices()) main->SaveGraphicAs(image_->Picture());
}

void TAberratorWindow::MiPrintClick()
{
    if (TMainServices* main = MainServices()) main->PrintImage(image_->Picture());
}

void TAberratorWindow::MiCloseClick() { close(); }

void TAberratorWindow::MiDuplicateClick()
{
    VironApplication::Run([this] { DuplicateClick(); });
}

void TAberratorWindow::MiKeyPreviewClick() { ShowKeyPreview(KeyText()); }

void TAberratorWindow::MiBlackBkgrClick()
{
    // The setting is turned over and the check mark then follows it, so Cfg decides and not the
    // item's own state. The flag lies in the global settings, not in this window.
    Cfg.BlackBkgr = !Cfg.BlackBkgr;
    Item("MiBlackBkgr")->setChecked(Cfg.BlackBkgr);
    VironApplication::Run([this] { BlackBackgroundChanged(); });
}

void TAberratorWindow::MiLockClick()
{
    // MiLock and its menu aren't in LockedItems, or the lock could not be undone from the menu.
    // Every name in that list must exist on the bar, as Item's result is used without a null
    // check.
    const bool locked = Item("MiLock")->isChecked();
    for (const char* name : LockedItems) Item(name)->setEnabled(!locked);
    for (QWidget* panel : LockedPanels()) panel->setEnabled(!locked);
}

void TAberratorWindow::SetCaption(const std::string& caption) { setWindowTitle(FromCp1252(caption)); }

QScrollBar* TAberratorWindow::AddSlider(QWidget* parent, const char* name, const QRect& at, int min, int max,
                                        int page)
{
    auto* slider = new QScrollBar(Qt::Horizontal, parent);
    slider->setObjectName(name);
    slider->setGeometry(at);
    slider->setRange(min, max);
    slider->setPageStep(page);
    return slider;
}

QWidget* TAberratorWindow::AddAnimationPanel(QWidget* parent, const QRect& at,
                                             std::initializer_list<const char*> aberrations)
{
    auto* panel = new QWidget(parent);
    panel->setObjectName("PnAnimation");
    panel->setGeometry(at);
    AddLabel(panel, "LbAberr", "Aberr.", 5, 12);
    comboAberr_ = AddComboList(panel, "ComboAberr", {40, 9, 110, 21}, aberrations, "Aberration to animate");
    comboAberr_->setCurrentIndex(0);
    AddLabel(panel, "LbPause", "Plot Interval [ms]", 5, 37);
    anim_.EdPause = AddSpinEdit(panel, "EdPause", {102, 34, 48, 21}, 1, 10000, 100, "Pause between the frames");
    anim_.LbAnimDelay = AddLabel(panel, "LbAnimDelay", "Anim. Delay [ms]", 5, 62);
    anim_.EdAnimDelay = AddSpinEdit(panel, "EdAnimDelay", {102, 59, 48, 21}, 1, 5000, 10, "Frame delay of the GIF");
    anim_.CbAnimBack = AddCheckBox(panel, "CbAnimBack", "Animate Back", {5, 87, 110, 17});
    // Both handlers read the controls into a record, change it and show it again. When
    // BrowseAnimName returns false the controls stay as they are.
    AddAnimDestination(
        panel, anim_, [this] { ShowAnimControls(ReadAnimControls()); },
        [this] {
            TAnimFocusControls c = ReadAnimControls();
            if (BrowseAnimName(c)) ShowAnimControls(c);
        },
        {156, 9});
    btAnimate_ = new QPushButton("Animate", panel);
    btAnimate_->setObjectName("BtAnimate");
    btAnimate_->setGeometry(231, 84, 75, 23);
    return panel;
}

void TAberratorWindow::ShowAnimControls(TAnimFocusControls c)
{
    // c is a copy, so the rule can change it before it is shown without touching the caller's
    // record.
    ApplyDestinationRule(c);
    anim_.Show(c);
}

TAnimFocusControls TAberratorWindow::ReadAnimControls() const
{
    TAnimFocusControls c;
    anim_.Read(c);
    return c;
}

void TAberratorWindow::Animate(const TAberratorAnimationRun& bounds, const std::function<void()>& prepare,
                               const std::function<void()>& finish)
{
    // A second call while an animation is running returns at once, without calling prepare or
    // finish.
    if (animating_) return;
    animating_ = true;
    VironApplication::Run([&] {
        // The destructor runs finish on every way out of the block, an exception included.
        // animating_ is cleared first, so that finish finds the window idle. finish must not
        // throw: an exception leaving this destructor ends the program.
        struct TFinish {
            TAberratorWindow* Window;
            const std::function<void()>& Finish;
            ~TFinish()
            {
                Window->animating_ = false;
                Finish();
            }
        } finishing{this, finish};
        StoreAberratorAnimation(ReadAnimControls(), bounds.AnimName.c_str());
        prepare();
        TAberratorAnimationRun run = bounds;
        run.BaseCaption = ToCp1252(baseCaption_);
        run.Output = output_.get();
        RunAberratorAnimation(run, *this);
    });
    animating_ = false;
    // A close asked for during the run was put off and is repeated here. closePending_ is still
    // set, so closeEvent doesn't ask for permission again.
    if (closePending_) close();
}

// Reaches the widgets that exist at the time of the call, so it belongs after the controls are
// built. The menu bar keeps its own keys, and child windows are left out with everything in them.
void TAberratorWindow::WatchKeys(QWidget* widget)
{
    if (qobject_cast<QMenuBar*>(widget)) return;
    widget->installEventFilter(this);
    for (QObject* child : widget->children())
        if (auto* w = qobject_cast<QWidget*>(child); w && !w->isWindow()) WatchKeys(w);
}

bool TAberratorWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The window sees a key before its controls: once, from the control
    // with the focus. An edit box gets its editing keys afterwards too.
    QWidget* receiver = focusWidget() ? focusWidget() : this;
    // Qt passes a key that the control ignores on to its parents, which may carry this filter too;
    // comparing with the focus widget keeps it from being handled again there.
    if (event->type() == QEvent::KeyPress && watched == receiver && Item("MiKeyControl")->isChecked()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Escape) {
            close();
            return true;
        }
        bool handled = false;
        VironApplication::Run([&] { handled = WindowKey(key); });
        return handled && !qobject_cast<QLineEdit*>(watched);
    }
    return QMainWindow::eventFilter(watched, event);
}

void TAberratorWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // A window hidden and shown again comes through here once more, and must not be numbered twice
    // or get a second menu entry.
    if (shown_) return;
    shown_ = true;
    // Taken again here, before the number is added, so that a title set since the constructor
    // counts.
    baseCaption_ = windowTitle();
    const QString numbered = NumberedCaption(this, baseCaption_);
    setWindowTitle(numbered);
    if (TMainServices* main = MainServices()) windowMenuItem_ = main->AddWindowMenuItem(this, numbered.trimmed());
}

void TAberratorWindow::closeEvent(QCloseEvent* event)
{
    // Permission is asked before a close is put off; once closePending_ is set, further attempts
    // skip the question.
    if (!closePending_ && !CloseWindowAllowed(this)) {
        event->ignore();
        return;
    }
    if (animating_) {
        // The animation ends after its frame; the window closes then.
        closePending_ = true;
        event->ignore();
        return;
    }
    if (windowMenuItem_) delete windowMenuItem_.data();
    event->accept();
}
