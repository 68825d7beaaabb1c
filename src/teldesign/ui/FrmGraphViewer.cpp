/*
 * Shows a graph, described by a data string, in a window of its own. The constructor builds the
 * panel, two hidden edits and the menus, but numbering the caption, adding the Window-menu item
 * and plotting wait for the first show event. Pointer moves go through the panel, which fills the
 * edits, and then to the window, which copies their text into its title. The caption and data
 * strings are kept so that a duplicate can be opened from them. The Window-menu item belongs to
 * this window and is deleted on close or, failing that, in the destructor.
 */
#include "teldesign/ui/FrmGraphViewer.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <map>

#include "app/forms/ui/FormRegistry.h"
#include "app/forms/ui/MainServices.h"
#include "app/forms/ui/MenuTable.h"
#include "app/forms/ui/MenuUtils.h"
#include "app/forms/ui/WidgetHelpers.h"
#include "graphics/ui/XYGraphWidget.h"
#include "platform/Cp1252.h"
#include "teldesign/GraphViewer.h"

namespace {

// The panel, telling the window after it has handled a pointer move.
class TGraphPanel : public TXYGraphWidget {
public:
    using TXYGraphWidget::TXYGraphWidget;
    std::function<void()> AfterMouseMove;

protected:
    void mouseMoveEvent(QMouseEvent* event) override
    {
        TXYGraphWidget::mouseMoveEvent(event);
        // Called after the base class, because the window reads the coordinates from the linked
        // edits; called earlier, it would show the previous position.
        if (AfterMouseMove) AfterMouseMove();
    }
};

// What Lock disables; unlocking gives each back the state it was made with.
const char* const LockedItems[] = {"MiOptions", "MiSettings", "MiPrint", "MiClipboard", "MiSaveGraphicAs",
                                   "MiShowAsText", "MiExportToExcel", "MiTools", "MiKeyControl", "MiKeyPreview",
                                   "MiRuler", "MiNone", "MiVerticalLine", "MiHorizontalLine", "MiBoth",
                                   "MiBlackBkgr", "MiDuplicate"};
// Must agree with the states set in the constructor. A name absent here counts as enabled:
// unlocking turns MiPrint on but leaves MiSettings off.
const std::map<std::string, bool> DesignedEnabled = {{"MiSettings", false}, {"MiShowAsText", false},
                                                     {"MiExportToExcel", false}, {"MiTools", false}};

TMenuItemDef Row(const char* name, const char* caption, const char* shortcut, std::function<void()> handler,
                 int flags = 0)
{
    TMenuItemDef def{name, caption, shortcut, ""};
    def.Handler = std::move(handler);
    def.Flags = flags;
    return def;
}

}  // namespace

TFrmGraphViewer::TFrmGraphViewer(const std::string& caption, const std::string& data, QWidget* parent)
    : QMainWindow(parent, Qt::Window), plainCaption_(FromCp1252(caption)), data_(data)
{
    setObjectName(UniqueFormName("FrmGraphViewer"));
    setWindowTitle(plainCaption_);
    SetFormFont(this);
    auto* panel = new TGraphPanel(this);
    panel->setObjectName("Graph");
    panel->AfterMouseMove = [this] { GraphMouseMoved(); };
    graph_ = panel;
    setCentralWidget(graph_);
    // The cursor coordinates go to two edits that are never shown.
    edX_ = new QLineEdit(this);
    edX_->setObjectName("EdX");
    edY_ = new QLineEdit(this);
    edY_->setObjectName("EdY");
    // Children of a window appear with it unless hidden explicitly, so without this both edits
    // would lie over the graph.
    for (QLineEdit* edit : {edX_, edY_}) edit->hide();
    graph_->LinkOutput(TXYOutput::XOut, edX_);
    graph_->LinkOutput(TXYOutput::YOut, edY_);
    SetUpGraphViewerPanel(graph_->Graph());
    // The main window's services are looked up at each click, not stored; when there are none, the
    // command does nothing.
    const auto print = [this] {
        if (TMainServices* main = MainServices()) main->PrintImage(graph_->Picture());
    };
    const auto save = [this] {
        if (TMainServices* main = MainServices()) main->SaveGraphicAs(graph_->Picture());
    };
    const auto none = [] {};
    BuildMenuBar(menuBar(),
                 {SubMenuDef("MiOptions", "&Options",
                             {Row("MiSettings", "&Settings...", "Ctrl+S", none, mfDisabled),
                              Row("MiPrint", "&Print...", "Ctrl+P", print),
                              Row("MiClipboard", "&Copy to Clipboard", "Ctrl+C", none),
                              Row("MiSaveGraphicAs", "&Save Graphic As...", "Ctrl+G", save),
                              Row("MiShowAsText", "Show as &Text...", "Ctrl+T", none, mfDisabled),
                              Row("MiExportToExcel", "Export to MS &Excel...", "Ctrl+E", none, mfDisabled)}),
                  SubMenuDef("MiTools", "&Tools",
                             {Row("MiKeyControl", "Key &Control", "", none, mfChecked),
                              Row("MiKeyPreview", "Key &Definitions...", "", none)}),
                  SubMenuDef("MiWindow", "&Window",
                             {Row("MiShowCursor", "&Show Cursor X,Y", "", none, mfChecked),
                              Row("MiBlackBkgr", "&Black Background", "", none),
                              Row("MiDuplicate", "&Duplicate", "", [this] { MiDuplicateClick(); }),
                              Row("MiLock", "&Lock", "", [this] { MiLockClick(); }, mfCheckable)}),
                  SubMenuDef("MiRuler", "&Ruler",
                             {Row("MiNone", "&None", "", none), Row("MiVerticalLine", "&Vertical Line", "", none),
                              Row("MiHorizontalLine", "&Horizontal Line", "", none),
                              Row("MiBoth", "&Both - Horiz./Vert.", "", none)})});
    // Has to follow BuildMenuBar, since items are found by name. DesignedEnabled repeats this
    // state for unlocking.
    Item("MiTools")->setEnabled(false);
    Item("MiRuler")->setVisible(false);
    resize(640, 480);
}

TFrmGraphViewer::~TFrmGraphViewer()
{
    if (windowMenuItem_) delete windowMenuItem_.data();
}

// Callers use the result unchecked, so the name must be one given to BuildMenuBar.
QAction* TFrmGraphViewer::Item(const char* name) const
{
    return FindMenuItem(const_cast<TFrmGraphViewer*>(this), name);
}

// MiLock itself is not among LockedItems, nor is its menu MiWindow, so the user can still reach it
// to unlock.
void TFrmGraphViewer::MiLockClick()
{
    const bool locked = Item("MiLock")->isChecked();
    for (const char* name : LockedItems) {
        const auto designed = DesignedEnabled.find(name);
        Item(name)->setEnabled(!locked && (designed == DesignedEnabled.end() || designed->second));
    }
}

// Passes the caption without its number, so the new window adds its own number rather than a
// second one.
void TFrmGraphViewer::MiDuplicateClick() { ShowGraphViewer(ToCp1252(plainCaption_), data_); }

void TFrmGraphViewer::GraphMouseMoved()
{
    if (Item("MiShowCursor")->isChecked())
        setWindowTitle(numberedCaption_ + "   X:" + edX_->text() + "   Y:" + edY_->text());
    else
        setWindowTitle(plainCaption_);
}

void TFrmGraphViewer::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Show events come again when a hidden window is shown; a repeat would number the caption, add
    // a menu item and plot once more.
    if (shown_) return;
    shown_ = true;
    numberedCaption_ = ::NumberedCaption(this, plainCaption_);
    setWindowTitle(numberedCaption_);
    if (TMainServices* main = MainServices()) windowMenuItem_ = main->AddWindowMenuItem(this, numberedCaption_.trimmed());
    PlotGraphData(graph_->Graph(), data_);
    if (graph_->Graph().OnRepaint) graph_->Graph().OnRepaint();
}

void TFrmGraphViewer::closeEvent(QCloseEvent* event)
{
    // A refused close must leave before the menu item is deleted, since the window stays open and
    // still needs it.
    if (!CloseWindowAllowed(this)) {
        event->ignore();
        return;
    }
    // Deleted here because Qt frees a closed window only later, and the item would meanwhile lead
    // to a closed window.
    if (windowMenuItem_) delete windowMenuItem_.data();
    event->accept();
}

// The first show event runs inside show(), so the graph is already plotted on return. The window
// frees itself when closed, so callers must not delete it or keep the pointer beyond that.
TFrmGraphViewer* ShowGraphViewer(const std::string& caption, const std::string& data)
{
    auto* form = new TFrmGraphViewer(caption, data, FindMainForm());
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->show();
    return form;
}
