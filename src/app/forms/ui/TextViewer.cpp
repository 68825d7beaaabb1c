/*
 * Shows a text in a window of its own, read-only at first, with menus for printing, saving,
 * duplicating and locking. ShowTextViewer creates the window and calls Start, which shows it,
 * fills it and adds its item to the main window's Window menu. Closing deletes both that item and
 * the viewer. Services of the main window are fetched at each use and skipped when there are none.
 */
#include "app/forms/ui/TextViewer.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QPlainTextEdit>

#include "app/PictureList.h"
#include "app/forms/ui/DragStarter.h"
#include "app/forms/ui/FormRegistry.h"
#include "app/forms/ui/MainServices.h"
#include "app/forms/ui/MenuTable.h"
#include "app/forms/ui/MenuUtils.h"
#include "app/forms/ui/WidgetHelpers.h"
#include "core/Settings.h"
#include "optics/plots/PictureServices.h"
#include "platform/CanvasText.h"
#include "platform/Cp1252.h"

namespace {

constexpr const char* FormName = "FrmTextViewer";

// The names are also lookup keys: the constructor and the click handlers find their items by them,
// so a renamed row needs the same change there.
const TMenuRow<TFrmTextViewer> MenuTable[] = {
    {0, "MiOptions", "&Options"},
    {1, "MiPrint", "&Print...", "Alt+P", piPrint, &TFrmTextViewer::MiPrintClick},
    {1, "MiReadOnly", "&Read Only", "Ins", piNone, &TFrmTextViewer::MiReadOnlyClick},
    {1, "MiSaveTextAs", "&Save Text As...", "", piSaveText, &TFrmTextViewer::MiSaveTextAsClick},
    {0, "MiWindow", "&Window"},
    {1, "MiDuplicate", "&Duplicate", "", piNewWindow, &TFrmTextViewer::MiDuplicateClick},
    {1, "LnWindow", "-"},
    {1, "MiLock", "&Lock", "", piNone, &TFrmTextViewer::MiLockClick, "Dissable window update"},
};

QAction* Item(QWidget* form, const char* name) { return FindMenuItem(form, name); }

}  // namespace

TFrmTextViewer::TFrmTextViewer(QWidget* parent) : QMainWindow(parent, Qt::Window | Qt::WindowStaysOnTopHint)
{
    setObjectName(UniqueFormName(FormName));
    // close() thus frees the viewer, and no pointer to it may be used afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Text Viewer");
    resize(544, 375);
    menuBar()->setObjectName("MenuMain");
    // The menus must exist before the items are looked up below, as the results are used without a
    // null test.
    BuildMenuBar(menuBar(), MenuDefsOf(this, MenuTable));
    Item(this, "MiReadOnly")->setCheckable(true);
    // setChecked does not emit triggered, so MiReadOnlyClick does not run here and the memo is
    // made read-only separately below.
    Item(this, "MiReadOnly")->setChecked(true);
    Item(this, "MiLock")->setCheckable(true);

    memoView_ = new QPlainTextEdit(this);
    memoView_->setObjectName("MemoView");
    memoView_->setFrameShape(QFrame::NoFrame);
    memoView_->setLineWrapMode(QPlainTextEdit::NoWrap);
    memoView_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memoView_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memoView_->setReadOnly(true);
    memoView_->setStatusTip("Text data");
    // Reports line up their columns with blanks.
    QFont font("DejaVu Sans Mono");
    font.setPixelSize(12);
    memoView_->setFont(font);
    // Replaces the editor's standard context menu with the signal handled below.
    memoView_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(memoView_, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        if (TMainServices* main = MainServices()) main->PopupTextMenu(this, memoView_->mapToGlobal(pos));
    });
    // A left-button drag hands the whole text to other programs.
    new TDragStarter(memoView_->viewport(), [this] { StartMemoDrag(ToCp1252(memoView_->toPlainText())); });
    setCentralWidget(memoView_);
    CenterOnScreen(this);
}

void TFrmTextViewer::Start(const QString& caption, const QString& text)
{
    show();
    // Kept as passed in, because MiDuplicateClick hands it to a new viewer whose Start numbers it
    // afresh.
    baseCaption_ = caption;
    numberedCaption_ = ::NumberedCaption(this, caption);
    setWindowTitle(numberedCaption_);
    memoView_->setPlainText(text);
    if (TMainServices* main = MainServices()) windowMenuItem_ = main->AddWindowMenuItem(this, numberedCaption_);
}

void TFrmTextViewer::FocusIt()
{
    // Without main services in Start there is no menu item, and the window is raised directly.
    if (windowMenuItem_)
        windowMenuItem_->trigger();
    else
        BringFormToFront(this);
}

// The background follows the memo's read-only state, so this must run again after each change of
// that state.
void TFrmTextViewer::SetMemoColor()
{
    // A style sheet of its own: the theme's style sheet would override a palette.
    const QColor color = ToQColor(memoView_->isReadOnly() ? Cfg.ReadOnlyColor : Cfg.TextWinColor);
    memoView_->setStyleSheet(QString("QPlainTextEdit { background: %1; }").arg(color.name()));
}

void TFrmTextViewer::showEvent(QShowEvent* event)
{
    // Done at each show, so a window picks up the colours that Cfg holds by then.
    SetMemoColor();
    QMainWindow::showEvent(event);
}

void TFrmTextViewer::MiPrintClick()
{
    if (TMainServices* main = MainServices()) main->PrintText(memoView_->toPlainText());
}

void TFrmTextViewer::MiReadOnlyClick()
{
    // The item is checkable: the click has turned its check already.
    memoView_->setReadOnly(Item(this, "MiReadOnly")->isChecked());
    SetMemoColor();
}

void TFrmTextViewer::MiSaveTextAsClick()
{
    if (TMainServices* main = MainServices()) main->SaveMemoAs(*memoView_);
}

void TFrmTextViewer::MiDuplicateClick()
{
    // The memo's text as it is now: edits of an unlocked window go along.
    ShowTextViewer(ToCp1252(baseCaption_), ToCp1252(memoView_->toPlainText()));
}

void TFrmTextViewer::MiLockClick()
{
    // As with MiReadOnly, the click has already turned the check.
    const bool locked = Item(this, "MiLock")->isChecked();
    // SubMenu gave the menu this name from the row MiOptions. Locking disables the menu and all
    // its items, so Alt+P and Ins stop working too. MiLock lies in the other menu and stays
    // enabled, or the window could not be unlocked.
    SetMenuEnabled(menuBar()->findChild<QMenu*>("MiOptionsMenu")->menuAction(), !locked, true);
    Item(this, "MiDuplicate")->setEnabled(!locked);
}

void TFrmTextViewer::closeEvent(QCloseEvent* event)
{
    // A refused close leaves the window and its menu item as they were.
    if (!CloseWindowAllowed(this)) {
        event->ignore();
        return;
    }
    // The Window-menu item goes with the window (WA_DeleteOnClose).
    if (windowMenuItem_) delete windowMenuItem_.data();
    event->accept();
}

void TFrmTextViewer::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        close();
    else
        QMainWindow::keyPressEvent(event);
}

// The viewer is created with the main form as its parent and deletes itself on close, so the
// caller must not delete it or keep the pointer beyond that.
TFrmTextViewer* ShowTextViewer(const std::string& caption, const std::string& text)
{
    auto* viewer = new TFrmTextViewer(FindMainForm());
    viewer->Start(FromCp1252(caption), MemoText(text));
    return viewer;
}
