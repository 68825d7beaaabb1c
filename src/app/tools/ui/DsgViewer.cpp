/*
 * Shows the current design as one editable text page per format plus a log page, and starts
 * outside programs on those texts. The constructor builds the menu first, then the pages in number
 * order, so that a tab's index is also the page number used for the memos, lock items and buttons.
 * PcDesignChange is the central refresh: it runs on a tab change, on showing and on activation,
 * and rewrites the active page unless that page's lock item is checked. ViewWithClick goes the
 * other way, from the memo to an exchange file and on to the program.
 */
#include "app/tools/ui/DsgViewer.h"

#include <QAction>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/PictureList.h"
#include "app/forms/ui/DragStarter.h"
#include "app/forms/ui/FormRegistry.h"
#include "app/forms/ui/ImageList16.h"
#include "app/forms/ui/MainServices.h"
#include "app/forms/ui/MenuTable.h"
#include "app/tools/ExternalPrograms.h"
#include "base/Exceptions.h"
#include "base/Messages.h"
#include "base/TempFolder.h"
#include "core/DsgDataObj.h"
#include "optics/plots/PictureServices.h"
#include "platform/CanvasText.h"
#include "platform/Cp1252.h"
#include "platform/VironApplication.h"

namespace {

// Outer 500 x 400 less the frame; the window can be resized.
constexpr int ClientWidth = 492;
constexpr int ClientHeight = 366;
constexpr int ButtonPanelHeight = 42;
constexpr int ButtonSize = 33;
constexpr TColor LockedMemoColor = 0x00CAFFFF;  // pale yellow

// Joins a prefix and the page's name into an object name. The constructor and BuildPage both use
// it for "MiLock", which is how a page finds its own menu item.
std::string Name(const char* prefix, int page) { return prefix + std::string(DsgViewerPage(page).Name); }

QFont MemoFont()
{
    // Design texts line up their columns with blanks.
    QFont font("DejaVu Sans Mono");
    font.setPixelSize(12);
    return font;
}

}  // namespace

TFrmDsgViewer::TFrmDsgViewer(QWidget* parent)
    : TFixedDialog("FrmDsgViewer", " Design Manager", ClientWidth, ClientHeight, {std::nullopt, mrCancel, true},
                   parent)
{
    // These limits and the maximize button make this window resizable, although its base is a
    // fixed dialog.
    setMinimumSize(300, 200);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    SetFormFont(this);
    SetHint(this, "Manage current desgn");
    SetCloseQuery("Close window?");

    auto* bar = new QMenuBar(this);
    bar->setObjectName("MenuDsgView");
    std::vector<TMenuItemDef> items;
    // Owns the strings behind the c_str() pointers in items, so it must stay alive and unchanged
    // until the menu is built.
    std::array<std::string, DsgViewerTextPages> names;
    for (int page = 0; page < DsgViewerTextPages; ++page) {
        names[page] = Name("MiLock", page);
        items.push_back({names[page].c_str(), DsgViewerPage(page).LockCaption, "", "", [this, page] { LockClick(page); }});
    }
    // Must come before the BuildPage calls, which look up the lock items and use them at once.
    BuildMenuBar(bar, {SubMenuDef("MiLock", "&Lock", items)});

    pnButtons_ = new QWidget(this);
    pnButtons_->setObjectName("PnButtons");
    pnButtons_->setFixedHeight(ButtonPanelHeight);
    SetHint(pnButtons_, "Design manager toolbar");
    pcDesign_ = new QTabWidget(this);
    pcDesign_->setObjectName("PcDesign");
    pcDesign_->setTabPosition(QTabWidget::South);
    // All eight tabs in the window's width.
    pcDesign_->tabBar()->setStyleSheet("QTabBar::tab { padding: 3px 7px; }");
    SetHint(pcDesign_, "Design manager");
    // The log page is added after the text pages, so their tab indexes start at 0 and match the
    // page numbers.
    for (int page = 0; page < DsgViewerTextPages; ++page) BuildPage(page);
    BuildLogPage();
    statusBar_ = new QStatusBar(this);
    statusBar_->setObjectName("StatusBar");

    layout_ = new QVBoxLayout(this);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    layout_->setMenuBar(bar);
    layout_->addWidget(pnButtons_);
    layout_->addWidget(pcDesign_, 1);
    layout_->addWidget(statusBar_);
    pnButtons_->installEventFilter(this);

    pcDesign_->setCurrentIndex(0);
    // Connected after all pages exist: adding the first tab already changes the current index, and
    // PcDesignChange would then meet button pointers that are still null.
    connect(pcDesign_, &QTabWidget::currentChanged, this, [this] { PcDesignChange(); });
    resize(ClientWidth, ClientHeight);
}

void TFrmDsgViewer::BuildPage(int page)
{
    const TDsgViewerPage& p = DsgViewerPage(page);
    auto* sheet = new QWidget;
    sheet->setObjectName(QString::fromStdString(Name("Ts", page)));
    auto* memo = new QPlainTextEdit(sheet);
    memo->setObjectName(QString::fromStdString(Name("Memo", page)));
    memo->setFont(MemoFont());
    // The native and VOB pages scroll both ways; the others break their lines.
    const bool both = page == 0 || page == 5;
    memo->setLineWrapMode(both ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
    memo->setHorizontalScrollBarPolicy(both ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Mouse events of a text edit arrive at its viewport, so the double-click filter and the drag
    // starter are attached there and not to the memo.
    memo->viewport()->installEventFilter(this);
    new TDragStarter(memo->viewport(), [memo] { StartMemoDrag(ToCp1252(memo->toPlainText())); });
    auto* box = new QVBoxLayout(sheet);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(memo);
    pcDesign_->addTab(sheet, FromCp1252(p.Caption));
    memos_[page] = memo;

    auto* button = new QToolButton(pnButtons_);
    button->setObjectName(QString::fromStdString(Name("Bt", page)));
    // All page buttons share this one spot, at y = (42 - 33) / 2 = 4; PcDesignChange shows the one
    // for the active page.
    button->setGeometry(5, (ButtonPanelHeight - ButtonSize) / 2, ButtonSize, ButtonSize);
    button->setAutoRaise(true);
    button->setIcon(ProgramPicture(p.Picture));
    button->setCursor(Qt::PointingHandCursor);
    SetHint(button, p.ButtonHint);
    connect(button, &QToolButton::clicked, this,
            [this, page] { VironApplication::Run([this, page] { ViewWithClick(page); }); });
    buttons_[page] = button;

    lockItems_[page] = FindMenuItem(this, Name("MiLock", page).c_str());
    lockItems_[page]->setCheckable(true);
}

void TFrmDsgViewer::BuildLogPage()
{
    auto* sheet = new QWidget;
    sheet->setObjectName("TsLogView");
    reLogView_ = new QTextEdit(sheet);
    reLogView_->setObjectName("ReLogView");
    reLogView_->setFont(MemoFont());
    reLogView_->setReadOnly(true);
    reLogView_->setLineWrapMode(QTextEdit::NoWrap);
    SetHint(reLogView_, "Logview");
    // The lines are converted one at a time when the callback runs, so the drag carries the log as
    // it is then. An empty log gives a single empty line.
    new TDragStarter(reLogView_->viewport(), [this] {
        std::vector<std::string> lines;
        for (const QString& line : reLogView_->toPlainText().split('\n')) lines.push_back(ToCp1252(line));
        StartRichEditDrag(lines);
    });
    auto* box = new QVBoxLayout(sheet);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(reLogView_);
    pcDesign_->addTab(sheet, "Log View");
}

// An unlocked page is made anew from the design at each refresh, so typed changes survive leaving
// the tab or the window only if the page is locked first.
void TFrmDsgViewer::PcDesignChange()
{
    const int page = pcDesign_->currentIndex();
    for (int i = 0; i < DsgViewerTextPages; ++i) {
        buttons_[i]->move(5, buttons_[i]->y());
        buttons_[i]->setVisible(i == page);
        buttons_[i]->setEnabled(i == page);
    }
    TMainServices* main = MainServices();
    // Without main services the buttons are still switched, but the texts stay as they are.
    if (!main) return;
    const TDsgDataObj& design = main->CurrentDesign();
    if (page == DsgViewerLogPage) {
        reLogView_->clear();
        for (const std::string& line : design.ReadLog) reLogView_->append(FromCp1252(line));
    } else if (!lockItems_[page]->isChecked()) {
        memos_[page]->setPlainText(MemoText(DsgViewerPageText(page, design)));
    }
}

// The lock itself is the menu item's checked state; only the color is updated here. Unlocking does
// not renew the text at once: that waits for the next refresh.
void TFrmDsgViewer::LockClick(int page) { SetMemoColor(page); }

void TFrmDsgViewer::SetMemoColor(int page)
{
    // A style sheet of its own: the theme's style sheet would override a palette.
    memos_[page]->setStyleSheet(lockItems_[page]->isChecked()
                                    ? QString("QPlainTextEdit { background: %1; }").arg(ToQColor(LockedMemoColor).name())
                                    : QString());
}

// Works on the memo's text as it stands, not on the design, so the program sees what was edited on
// the page.
void TFrmDsgViewer::ViewWithClick(int page)
{
    const TDsgViewerPage& p = DsgViewerPage(page);
    // A notice only; the file is still written and the program started.
    if (p.Kind == ekATMOS) ShowInfo("ATMOS support not starting with parameters !");
    try {
        ReplaceTempFile(ExchangeFileName(p.Kind), MemoFileText(ToCp1252(memos_[page]->toPlainText())));
    } catch (const EInOutError& e) {
        // Without a newly written file the program must not start, as it would not get this page's
        // text.
        ShowError(e.what());
        return;
    }
    RunExternalProgram(p.Kind, false);
}

// Takes both widgets out of the layout and puts them back in swapped order; removeWidget does not
// delete them. The first double-click puts the tabs at index 0 and the buttons at index 1, with
// the status bar still last. The stretch of 1 moves with the tabs, so the button panel keeps its
// height.
void TFrmDsgViewer::PnButtonsDblClick()
{
    tabsOnTop_ = !tabsOnTop_;
    layout_->removeWidget(pnButtons_);
    layout_->removeWidget(pcDesign_);
    layout_->insertWidget(0, tabsOnTop_ ? pcDesign_ : pnButtons_, tabsOnTop_ ? 1 : 0);
    layout_->insertWidget(1, tabsOnTop_ ? pnButtons_ : pcDesign_, tabsOnTop_ ? 0 : 1);
    pcDesign_->setTabPosition(tabsOnTop_ ? QTabWidget::North : QTabWidget::South);
    layout_->activate();
}

// The test covers the editable memos only. The log view is a QTextEdit, which is not a
// QPlainTextEdit, so Enter there goes to the base class.
bool TFrmDsgViewer::PreviewKey(int key)
{
    // Enter breaks a line in the memos; elsewhere it moves to the next control.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && qobject_cast<QPlainTextEdit*>(focusWidget())) return false;
    return TFixedDialog::PreviewKey(key);
}

bool TFrmDsgViewer::eventFilter(QObject* watched, QEvent* event)
{
    // The type is tested first because the cast to QMouseEvent is valid only for mouse events.
    if (event->type() == QEvent::MouseButtonDblClick &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == pnButtons_) {
            PnButtonsDblClick();
            return true;
        }
        // A double-click in a memo acts like its "View with" button. Returning true consumes the
        // event, so the memo does not select a word. The log view is not among these viewports and
        // keeps its normal double-click.
        for (int page = 0; page < DsgViewerTextPages; ++page)
            if (watched == memos_[page]->viewport()) {
                VironApplication::Run([this, page] { ViewWithClick(page); });
                return true;
            }
    }
    return TFixedDialog::eventFilter(watched, event);
}

bool TFrmDsgViewer::event(QEvent* event)
{
    // Picks up changes made to the design while another window was active.
    if (event->type() == QEvent::WindowActivate) PcDesignChange();
    return TFixedDialog::event(event);
}

void TFrmDsgViewer::showEvent(QShowEvent* event)
{
    // Fills the first page and sets the buttons before the window appears; no tab change has done
    // so yet.
    PcDesignChange();
    TFixedDialog::showEvent(event);
}

bool ShowDesignManager()
{
    // The form lives on the stack, so its pages, edits and locks are gone when this returns.
    TFrmDsgViewer form(FindMainForm());
    return Ui().RunModal(form) == mrOk;
}
