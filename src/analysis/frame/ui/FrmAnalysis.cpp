/*
 * Hosts one analysis window: Qt events go as calls to window_, the frame's logic, which calls back
 * into this form to draw, size, close and open dialogs. The constructor builds the menu bar, the
 * scroll box and the picture. The first show places the form, and AfterShow, queued behind it,
 * gives it its number and first fitted picture. Calls into window_ that may pump events go through
 * Run, which tells whether the form is still there. Closing asks window_ first and ends the loop
 * of ExecModal, if one runs.
 */
#include "analysis/frame/ui/FrmAnalysis.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QVBoxLayout>
#include <algorithm>
#include <climits>

#include "analysis/frame/ui/AnimFocusDlg.h"
#include "analysis/frame/ui/FormEvents.h"
#include "analysis/frame/ui/FrameMenuBar.h"
#include "analysis/frame/ui/KeyPreviewDlg.h"
#include "analysis/frame/ui/PictureAnimation.h"
#include "analysis/frame/ui/PlotImage.h"
#include "app/InstanceNames.h"
#include "app/WindowList.h"
#include "app/forms/ui/FormRegistry.h"
#include "app/forms/ui/MainServices.h"
#include "app/forms/ui/TextViewer.h"
#include "app/forms/ui/WidgetHelpers.h"
#include "platform/Cp1252.h"
#include "platform/QtUiServices.h"
#include "platform/RasterCanvas.h"
#include "platform/VironApplication.h"

namespace {

TPlotKey PlotKeyOf(int key, Qt::KeyboardModifiers modifiers)
{
    // Combinations with Ctrl, Alt or Meta are left to short cuts and controls. Shift is let
    // through, so a and A are the same key.
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return TPlotKey::Other;
    const bool keypad = modifiers & Qt::KeypadModifier;
    switch (key) {
    case Qt::Key_Escape: return TPlotKey::Escape;
    case Qt::Key_F10: return TPlotKey::F10;
    case Qt::Key_Home: return TPlotKey::Home;
    case Qt::Key_End: return TPlotKey::End;
    case Qt::Key_Up: return TPlotKey::Up;
    case Qt::Key_Down: return TPlotKey::Down;
    case Qt::Key_Left: return TPlotKey::Left;
    case Qt::Key_Right: return TPlotKey::Right;
    case Qt::Key_Insert: return TPlotKey::Insert;
    case Qt::Key_Delete: return TPlotKey::Delete;
    case Qt::Key_Backspace: return TPlotKey::Back;
    case Qt::Key_Space: return TPlotKey::Space;
    case Qt::Key_PageUp: return TPlotKey::PageUp;
    case Qt::Key_PageDown: return TPlotKey::PageDown;
    case Qt::Key_A: return TPlotKey::LetterA;
    case Qt::Key_R: return TPlotKey::LetterR;
    case Qt::Key_S: return TPlotKey::LetterS;
    case Qt::Key_X: return TPlotKey::LetterX;
    case Qt::Key_Y: return TPlotKey::LetterY;
    // Plus and minus count on the numeric keypad alone; those of the main keys stay with the
    // control.
    case Qt::Key_Plus: return keypad ? TPlotKey::Add : TPlotKey::Other;
    case Qt::Key_Minus: return keypad ? TPlotKey::Subtract : TPlotKey::Other;
    default: return TPlotKey::Other;
    }
}

TPictureSize SizeOf(const QSize& s) { return {s.width(), s.height()}; }

}  // namespace

TFrmAnalysis::TFrmAnalysis(const TAnalysisWindowKind& kind, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowStaysOnTopHint), kind_(kind)
{
    // Made first, because everything below reads its descriptor. It receives this form while
    // menus_, body_ and image_ do not exist yet, so Make must not draw or size.
    window_ = kind_.Make(*this);
    const TWindowDescriptor& d = window_->Descriptor();
    setObjectName(UniqueFormName(QString::fromStdString(d.FormName)));
    SetFormFont(this);
    SetHint(this, d.Hint.c_str());
    setWindowTitle(FromCp1252(d.Caption));
    if (d.Style == TFrameStyle::ToolWindow) setWindowFlag(Qt::Tool);
    // A canvas picture keeps its size: the window can be minimised, not maximised.
    if (d.Style == TFrameStyle::Canvas)
        setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    menuBar()->setObjectName(QString::fromStdString(d.MenuName));
    // By name: several items may run commands of the window's own.
    menus_ = std::make_unique<TFrameMenuBar>(menuBar(), window_->Menu().Items(), [this](const std::string& name) {
        // The command may close or delete the form; the menu is refreshed only when Run says it is
        // still open.
        if (Run([&] { window_->ItemClicked(name); })) MenuChanged();
    });
    MenuChanged();

    auto* body = new QWidget(this);
    body->setObjectName("PnBody");
    body_ = new QVBoxLayout(body);
    body_->setContentsMargins(0, 0, 0, 0);
    body_->setSpacing(0);
    sbImage_ = new QScrollArea(body);
    sbImage_->setObjectName("sbImage");
    sbImage_->setFrameShape(QFrame::NoFrame);
    sbImage_->setWidgetResizable(false);
    sbImage_->setBackgroundRole(QPalette::Base);
    QPalette white = sbImage_->palette();
    white.setColor(QPalette::Base, Qt::white);
    white.setColor(QPalette::Window, Qt::white);
    sbImage_->setPalette(white);
    // A picture that keeps its size stands in the middle; a fitted one at the corner.
    sbImage_->setAlignment(d.Style == TFrameStyle::Plotter ? Qt::AlignLeft | Qt::AlignTop : Qt::AlignCenter);
    image_ = new TPlotImage(sbImage_);
    image_->Resize(d.Picture.Width, d.Picture.Height);
    image_->OnMouseMove = [this](int x, int y) { Run([&] { window_->MouseMove(x, y); }); };
    image_->OnDoubleClick = [this] {
        if (Run([&] { window_->DoubleClick(); })) MenuChanged();
    };
    sbImage_->setWidget(image_);
    sbImage_->installEventFilter(this);
    // The scroll box stays the last item of body_: AddTopPanel inserts before it and ApplySizes
    // counts everything before it as surroundings.
    body_->addWidget(sbImage_);
    setCentralWidget(body);

    animation_ = std::make_unique<TPictureAnimation>([this] { return image_->Picture(); });
    formEvents_ = new TFormEvents(this);
    formEvents_->OnMinimize = [this] { Run([&] { window_->Minimized(); }); };
    formEvents_->OnRestore = [this] { Run([&] { window_->Restored(isMinimized()); }); };
    formEvents_->OnAfterShow = [this] { AfterShow(); };
    // The hook is set once the callbacks are in place, and before the form can be shown.
    formEvents_->SetForm(this);

    FitWindow();
}

TFrmAnalysis::~TFrmAnalysis()
{
    while (busyCursors_ > 0) SetBusyCursor(false);
    if (windowMenuItem_) delete windowMenuItem_.data();
}

void TFrmAnalysis::AddTopPanel(QWidget* panel)
{
    // The index is that of the scroll box, so panels stand above it in the order they were added.
    // With one panel there, count is 2 and the next goes in at 1.
    body_->insertWidget(body_->count() - 1, panel);
    FitWindow();
}

void TFrmAnalysis::FitWindow() { ApplySizes(window_->Sizes()); }

// Runs an event of the window and returns false when it closed or deleted the form. After false
// the caller must not touch the form's members. The pointer is tested first, so window_ is not
// read from a deleted form.
bool TFrmAnalysis::Run(const std::function<void()>& event)
{
    const QPointer<TFrmAnalysis> alive(this);
    VironApplication::Run(event);
    return alive && !window_->IsClosed();
}

void TFrmAnalysis::FocusIt()
{
    if (windowMenuItem_)
        windowMenuItem_->trigger();
    else
        BringFormToFront(this);
}

void TFrmAnalysis::PaintNewPicture(TPictureSize size, const std::function<void(DeviceCanvas&)>& draw)
{
    // Resized before the canvas is made on the image. The block below ends the canvas and the
    // drawing before the repaint is asked for and PictureDrawn is told; PaintOver keeps the
    // present size and does not call PictureDrawn.
    image_->Resize(size.Width, size.Height);
    {
        const TPlotImage::TDrawing drawing(*image_);
        RasterCanvas canvas(image_->Image());
        draw(canvas);
    }
    image_->update();
    PictureDrawn();
}

void TFrmAnalysis::PaintOver(const std::function<void(DeviceCanvas&)>& draw)
{
    {
        const TPlotImage::TDrawing drawing(*image_);
        RasterCanvas canvas(image_->Image());
        draw(canvas);
    }
    image_->update();
}

void TFrmAnalysis::ApplySizes(const TPlotFrameState& sizes)
{
    // The window is as large as the scroll box wants to be and what stands
    // around it: the menu bar, panels and status bar. A tool window keeps
    // that size.
    const bool fixed = window_->Descriptor().Style == TFrameStyle::ToolWindow;
    const auto setSize = [&](QSize s) {
        if (fixed)
            setFixedSize(s);
        else
            resize(s);
    };
    const QSize box(sizes.ScrollBox.Width, sizes.ScrollBox.Height);
    // For a box of 400 x 300 with a menu bar of 22 and one panel of 35, the client area becomes
    // 400 x 357.
    int around = menuBar()->sizeHint().height();
    // Stops before the last item, which is the scroll box itself.
    for (int i = 0; i + 1 < body_->count(); ++i)
        if (QWidget* panel = body_->itemAt(i)->widget())
            around += std::max(panel->sizeHint().height(), panel->minimumHeight());  // a fixed-height panel has no hint
    // Searched for instead of asked from statusBar(), which would create one in a window that has
    // none.
    if (auto* status = findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly)) around += status->sizeHint().height();
    setSize(box + QSize(0, around));
    // Shown, the layout tells what the box got.
    if (!isVisible()) return;
    if (QLayout* l = layout()) l->activate();
    // Corrects by the difference: if the box should be 300 high and got 290, the window grows by
    // 10. The layout is activated first, or the box would still have its old size.
    if (sbImage_->size() != box) setSize(size() + box - sbImage_->size());
}

void TFrmAnalysis::SetCaption(const std::string& caption) { setWindowTitle(FromCp1252(caption)); }

void TFrmAnalysis::SetBusyCursor(bool busy)
{
    if (busy) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        ++busyCursors_;
    } else if (busyCursors_ > 0) {
        // Restored only as often as this form has set it, so an extra call with false does not
        // take away a cursor set elsewhere.
        QApplication::restoreOverrideCursor();
        --busyCursors_;
    }
}

void TFrmAnalysis::MenuChanged() { menus_->Show(window_->Menu()); }

void TFrmAnalysis::CloseWindow() { close(); }

bool TFrmAnalysis::ExecuteSettingsDialog(TDsgDataObj& design) { return kind_.ExecuteDialog(design); }

void TFrmAnalysis::ShowDuplicate() { ShowAnalysisWindow(kind_); }

namespace {
// The Optical Explorer, made hidden at program start and found by its name.
QWidget* ExplorerForm()
{
    for (QWidget* form : ApplicationForms())
        if (form->objectName() == "FrmExplorerDlg") return form;
    return nullptr;
}
}  // namespace

bool TFrmAnalysis::ExplorerVisible()
{
    const QWidget* explorer = ExplorerForm();
    return explorer && explorer->isVisible();
}

void TFrmAnalysis::SetExplorerVisible(bool visible)
{
    QWidget* explorer = ExplorerForm();
    if (!explorer) {
        // A program without its Explorer (a test of the frame): the item stays unchecked.
        window_->Activated();
        return;
    }
    if (visible) BringFormToFront(explorer);
    else explorer->close();
}

// The leading :: picks the free function; without it the method would call itself.
void TFrmAnalysis::ShowKeyPreview(const std::string& keyText) { ::ShowKeyPreview(keyText); }

void TFrmAnalysis::ShowTextViewer(const std::string& caption, const std::string& text)
{
    ::ShowTextViewer(caption, text);
}

void TFrmAnalysis::PictureCommand(TFrameCommand command)
{
    const QImage picture = image_->Picture();
    TMainServices* main = MainServices();
    switch (command) {
    case TFrameCommand::Print:
        if (main) main->PrintImage(picture);
        break;
    case TFrameCommand::SaveGraphicAs:
        if (main) main->SaveGraphicAs(picture);
        break;
    case TFrameCommand::CopyToClipboard: Ui().SetClipboardPicture(FromQImage(picture)); break;
    default: break;
    }
}

bool TFrmAnalysis::ExecuteAnimFocusDlg()
{
    // A window kind may bring its own animation dialog; without one the shared through-focus
    // dialog is used.
    return kind_.ExecuteAnimationDlg ? kind_.ExecuteAnimationDlg() : ::ExecuteAnimFocusDlg();
}

TAnimationOutput& TFrmAnalysis::AnimationOutput() { return *animation_; }

int TFrmAnalysis::ExecModal()
{
    // Set before show, as a change of modality does not reach a window already visible.
    setWindowModality(Qt::ApplicationModal);
    show();
    // A form that did not stay visible will send no close to end the loop, so the wait is skipped.
    if (!isVisible()) return mrOk;
    QEventLoop loop;
    modalLoop_ = &loop;
    loop.exec();
    modalLoop_ = nullptr;
    return mrOk;
}

void TFrmAnalysis::AfterShow()
{
    if (shown_) return;
    // Set before Shown is called, so that a further show cannot number the window a second time.
    shown_ = true;
    const TWindowDescriptor& d = window_->Descriptor();
    const bool numbered = d.Style != TFrameStyle::ToolWindow;
    const std::string number = numbered ? NextInstanceNumber(objectName().toStdString()) : "";
    // The number goes to the window before NumberedCaption is asked for below. Tool windows get an
    // empty number and no entry in the window menu.
    if (!Run([&] { window_->Shown(number); })) return;
    if (numbered)
        if (TMainServices* main = MainServices())
            windowMenuItem_ = main->AddWindowMenuItem(this, FromCp1252(window_->NumberedCaption()));
    // The first sizing fits the picture and draws it.
    Resized();
}

void TFrmAnalysis::Resized()
{
    // Before the first AfterShow a resize draws nothing, and windows other than plotters keep
    // their picture's size. The viewport size is taken as if no scroll bars were needed, so bars
    // now visible do not make the fitted picture smaller.
    if (!shown_ || window_->Descriptor().Style != TFrameStyle::Plotter) return;
    Run([&] { window_->Resized(SizeOf(sbImage_->maximumViewportSize()), SizeOf(frameGeometry().size())); });
}

// The picture is fitted and drawn once the layout has ended: a drawing pumps
// events and may show a box, and Qt's layout does not survive the events of
// a nested loop (its animations are deleted under it).
void TFrmAnalysis::PostRefit()
{
    // Several resizes before the event loop runs again lead to one drawing.
    if (refitPosted_) return;
    refitPosted_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the drawing, so a resize that arrives during it posts another fit.
            refitPosted_ = false;
            Resized();
        },
        Qt::QueuedConnection);
}

bool TFrmAnalysis::event(QEvent* event)
{
    if (event->type() == TRefreshEvent::EventType()) {
        Run([&] { window_->RefreshMessage(static_cast<TRefreshEvent*>(event)->Message); });
        // Nothing of the form is used after Run, since handling the message may have ended it.
        return true;
    }
    return QMainWindow::event(event);
}

void TFrmAnalysis::showEvent(QShowEvent* event)
{
    // Repeated on every show to reach controls added since; installing the same filter again does
    // not make it run twice.
    WatchKeys(this);
    // Only the first show places the window; one hidden and shown again stays where the user left
    // it.
    if (!event->spontaneous() && !shown_) {
        QWidget* main = FindMainForm();
        // Centre minus half the own size gives the top left corner: a main window of 800 x 600 at
        // (100, 100) has its centre at (499, 399), and a window of 400 x 300 goes to (300, 250).
        if (main && main != this && main->isVisible())
            PlaceNewWindow(main->geometry().center() - rect().center());
        else
            CenterOnScreen(this);
    }
    QMainWindow::showEvent(event);
}

void TFrmAnalysis::PlaceNewWindow(QPoint centred)
{
    // New windows cascade from the centre of the main window instead of
    // covering one another on one spot.
    // Spots are client corners: a window not shown yet has no frame, so
    // that is where it is put.
    std::vector<TWindowSpot> taken;
    for (QWidget* form : ApplicationForms())
        if (form != this && form != FindMainForm() && form->isVisible())
            taken.push_back({form->geometry().x(), form->geometry().y()});
    const QRect area = screen() ? screen()->availableGeometry() : QRect(0, 0, INT_MAX, INT_MAX);
    // right() and bottom() are the last pixels inside, so 1 is added for the edge: a screen 1920
    // wide from 0 has right() 1919. The fallback rectangle ends at INT_MAX - 1, and the addition
    // does not overflow.
    const TWindowSpot spot = NewWindowSpot({centred.x(), centred.y()}, width(), height(), taken,
                                           area.right() + 1, area.bottom() + 1);
    move(spot.Left, spot.Top);
}

void TFrmAnalysis::closeEvent(QCloseEvent* event)
{
    const bool skip = skipQuestion_ || CloseQuerySkipped(this);
    // Starts as false: the window stays open unless CloseQuery itself says yes.
    bool close = false;
    Run([&] { close = window_->CloseQuery(skip); });
    if (!close) {
        // A drawing runs: the frame closes the window when it has ended.
        if (window_->Busy()) skipQuestion_ = skip;
        event->ignore();
        return;
    }
    window_->Closed();
    if (windowMenuItem_) delete windowMenuItem_.data();
    event->accept();
    if (modalLoop_) modalLoop_->quit();
}

void TFrmAnalysis::changeEvent(QEvent* event)
{
    // The event comes on losing activation too, so isActiveWindow picks the gain. Activations
    // before AfterShow are not passed on, as the window has not been told Shown yet.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && shown_)
        Run([&] {
            window_->Activated();
        });
    QMainWindow::changeEvent(event);
}

void TFrmAnalysis::WatchKeys(QWidget* widget)
{
    // The menus handle their own keys.
    if (qobject_cast<QMenu*>(widget) || qobject_cast<QMenuBar*>(widget)) return;
    widget->installEventFilter(this);
    // Child windows such as dialogs are left out with all they contain; their keys are their own.
    for (QObject* child : widget->children())
        if (auto* w = qobject_cast<QWidget*>(child); w && !w->isWindow()) WatchKeys(w);
}

bool TFrmAnalysis::eventFilter(QObject* watched, QEvent* event)
{
    // A key goes to the control with the focus first, then up to its
    // parents when the control leaves it: the frame takes it once.
    QWidget* receiver = focusWidget() ? focusWidget() : this;
    if (event->type() == QEvent::KeyPress && watched == receiver) {
        const auto* key = static_cast<QKeyEvent*>(event);
        return KeyPressed(watched, key->key(), key->modifiers());
    }
    if (watched == sbImage_ && event->type() == QEvent::Resize) PostRefit();
    return QMainWindow::eventFilter(watched, event);
}

bool TFrmAnalysis::KeyPressed(QObject* watched, int key, Qt::KeyboardModifiers modifiers)
{
    // The Enter of the keypad carries the keypad modifier, which is therefore allowed; Ctrl+Enter
    // or Shift+Enter does not move the focus.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !(modifiers & ~Qt::KeypadModifier)) {
        focusNextChild();
        return true;
    }
    const TPlotKey plotKey = PlotKeyOf(key, modifiers);
    if (plotKey == TPlotKey::Other) return false;
    // The key closed or deleted the form: it is reported as handled, so Qt does not pass it on to
    // the control.
    if (!Run([&] { window_->KeyDown(plotKey); })) return true;
    // The picture's keys are the window's; a control of its own keeps its
    // keys besides (Space on a check box), but not Esc and F10.
    const bool picture = watched == this || watched == sbImage_ || watched == sbImage_->viewport() ||
                         watched == image_ || watched == centralWidget();
    return picture || plotKey == TPlotKey::Escape || plotKey == TPlotKey::F10;
}

TFrmAnalysis* ShowAnalysisWindow(const TAnalysisWindowKind& kind)
{
    auto* form = new TFrmAnalysis(kind, FindMainForm());
    // An accepted close deletes the form, so the returned pointer is good only until then.
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->show();
    return form;
}

void CopyAnalysisWindowToClipboard(const TAnalysisWindowKind& kind)
{
    // Lives on the stack and is never shown: AfterShow does not run, so it takes no instance
    // number and no entry in the window menu.
    TFrmAnalysis form(kind, nullptr);
    form.Window().CopyHiddenToClipboard();
}

TPixelImage DrawAnalysisPicture(const TAnalysisWindowKind& kind)
{
    TFrmAnalysis form(kind, nullptr);
    // Draws first, since without a show nothing else would put the fitted picture into the image
    // read below.
    form.Window().DrawHidden();
    return FromQImage(form.Image()->Picture());
}
