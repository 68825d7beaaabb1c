/*
 * Shows the prepared pictures of a telescope type in a fixed-size window that stays on top. The
 * constructor builds the image and the menus, and the first show event numbers the caption, adds
 * the Window menu entry and loads the ray-trace view. Later view changes go through ShowView,
 * which checks one layout item, asks SchemaPicture for a file and paints it on the image. The
 * checked item is the only record of the current view, and MiBlackBkgrClick reads it back.
 */
#include "teldesign/ui/FrmOptSchema.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QPainter>
#include <filesystem>

#include "analysis/frame/ui/PlotImage.h"
#include "app/forms/ui/FormRegistry.h"
#include "app/forms/ui/MainServices.h"
#include "app/forms/ui/MenuTable.h"
#include "app/forms/ui/MenuUtils.h"
#include "app/forms/ui/WidgetHelpers.h"
#include "base/Messages.h"
#include "core/CoreGlobals.h"
#include "core/Settings.h"
#include "platform/Cp1252.h"
#include "platform/QtUiServices.h"
#include "platform/VironApplication.h"

TFrmOptSchema::TFrmOptSchema(std::optional<int> typeCode, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      typeCode_(typeCode)
{
    setObjectName(UniqueFormName("FrmOptSchema"));
    setWindowTitle(" Telescope  Optical Schema");
    SetFormFont(this);
    image_ = new TPlotImage(this);
    SetHint(image_, "Optical schema");
    image_->Resize(640, 400);
    setCentralWidget(image_);
    // The main services are looked up at each click; without them the command does nothing.
    const auto print = [this] {
        if (TMainServices* main = MainServices()) main->PrintImage(image_->Picture());
    };
    const auto save = [this] {
        if (TMainServices* main = MainServices()) main->SaveGraphicAs(image_->Picture());
    };
    const auto copy = [this] { Ui().SetClipboardPicture(FromQImage(image_->Picture())); };
    // Makes the handler of one layout item; v is copied into it because this call is long over
    // when the item is clicked.
    const auto view = [this](TSchemaView v) { return [this, v] { VironApplication::Run([&] { ShowView(v); }); }; };
    const auto item = [](const char* name, const char* caption, const char* shortcut, std::function<void()> handler,
                         int flags = 0) {
        TMenuItemDef def{name, caption, shortcut, ""};
        def.Handler = std::move(handler);
        def.Flags = flags;
        return def;
    };
    BuildMenuBar(menuBar(),
                 {SubMenuDef("MiOptions", "&Options",
                             {item("MiPrint", "&Print...", "Ctrl+P", print),
                              item("MiClipboard", "&Copy to Clipboard", "Ctrl+C", copy),
                              item("MiSaveGraphicAs", "Save Graphic &As...", "Ctrl+G", save)}),
                  SubMenuDef("MiLayout", "&Layout",
                             {item("MiRayTrace", "&Ray Trace", "", view(TSchemaView::RayTrace), mfCheckable),
                              item("MiNomenclature", "&Nomenclature", "", view(TSchemaView::Nomenclature), mfCheckable),
                              item("MiLightShields", "&Light Shields", "", view(TSchemaView::LightShields),
                                   mfCheckable | mfDisabled)}),
                  SubMenuDef("MiWindow", "&Window",
                             {item("MiBlackBkgr", "&White Background", "", [this] { MiBlackBkgrClick(); }, mfCheckable),
                              item("MiDuplicate", "&Duplicate", "", [this] { MiDuplicateClick(); }),
                              item("MiLock", "&Lock", "", [this] { MiLockClick(); }, mfCheckable)})});
    FitToPicture();
}

TFrmOptSchema::~TFrmOptSchema()
{
    // After a normal close the entry is already deleted and the QPointer is null, so it is not
    // deleted twice.
    if (windowMenuItem_) delete windowMenuItem_.data();
}

QAction* TFrmOptSchema::Item(const char* name) const { return FindMenuItem(const_cast<TFrmOptSchema*>(this), name); }

// Without a type of its own the window reads the global at each call, so the type can change
// between two views.
int TFrmOptSchema::TypeCode() const { return typeCode_.value_or(Globals.TelDsgType); }

void TFrmOptSchema::FitToPicture()
{
    // The height is the image plus the menu bar: a 400 pixel image under a 22 pixel bar gives 422.
    setFixedSize(image_->width(), image_->height() + menuBar()->sizeHint().height());
}

void TFrmOptSchema::ShowView(TSchemaView view)
{
    // The names must stand in the order of the TSchemaView values, since the view is compared with
    // the index. Setting the checks here also puts back the one Qt clears when the current view's
    // item is clicked again.
    const char* const items[] = {"MiRayTrace", "MiNomenclature", "MiLightShields"};
    for (int i = 0; i < 3; ++i) Item(items[i])->setChecked(static_cast<int>(view) == i);
    std::string message;
    // Without a picture from SchemaPicture, fileName_ keeps the last choice and that file is
    // loaded again below. For the light shields of types 1 and 3 the call ends instead and the
    // image stays.
    if (const std::optional<TSchemaPicture> picture = SchemaPicture(TypeCode(), view, Item("MiBlackBkgr")->isChecked())) {
        fileName_ = picture->FileName;
        message = picture->MissingMessage;
    } else if (view == TSchemaView::LightShields && (TypeCode() == 1 || TypeCode() == 3)) {
        return;
    }
    const std::string path = Cfg.LayoutPath + fileName_;
    std::error_code ec;
    QImage gif;
    // An empty name would leave just the layout folder as the path. With ec, a failing file check
    // gives false instead of an exception.
    if (!fileName_.empty() && std::filesystem::is_regular_file(path, ec) && gif.load(QString::fromStdString(path))) {
        QImage& shown = image_->Image();
        // A picture larger in either direction gives the image its exact size: 700 by 300 on 640
        // by 400 makes it 700 by 300. One that fits leaves the size alone.
        if (shown.width() < gif.width() || shown.height() < gif.height()) image_->Resize(gif.width(), gif.height());
        QPainter painter(&image_->Image());
        painter.drawImage(0, 0, gif);
        painter.end();
        image_->update();
        FitToPicture();
    } else if (!message.empty()) {
        ShowInfo(message);
    }
}

// Loads the current view again in the other background. Qt has already toggled the item when this
// runs, so ShowView reads the new state.
void TFrmOptSchema::MiBlackBkgrClick()
{
    for (int i = 0; i < 3; ++i) {
        const TSchemaView view = static_cast<TSchemaView>(i);
        const char* const items[] = {"MiRayTrace", "MiNomenclature", "MiLightShields"};
        if (Item(items[i])->isChecked()) return VironApplication::Run([&] { ShowView(view); });
    }
}

// MiLock is not among the disabled items, so the window can be unlocked again.
void TFrmOptSchema::MiLockClick()
{
    const bool locked = Item("MiLock")->isChecked();
    for (const char* name : {"MiOptions", "MiLayout"}) SetMenuEnabled(Item(name), !locked, true);
    for (const char* name : {"MiOptions", "MiLayout", "MiBlackBkgr", "MiDuplicate"}) Item(name)->setEnabled(!locked);
    // After an unlock this item must be as the first show found it, not simply enabled along with
    // its menu.
    if (!locked) Item("MiLightShields")->setEnabled(lightShieldsEnabled_);
}

// Passes typeCode_ and not TypeCode(), so the copy of a window that follows the global type
// follows it too.
void TFrmOptSchema::MiDuplicateClick() { ShowOptSchema(typeCode_); }

void TFrmOptSchema::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // The steps below belong to the first show; a repeat would number the caption again and add a
    // second menu entry.
    if (shown_) return;
    shown_ = true;
    CenterOnScreen(this);
    // The caption is numbered before the menu entry is made, because the entry takes the window
    // title.
    setWindowTitle(NumberedCaption(this, windowTitle()));
    if (TMainServices* main = MainServices()) windowMenuItem_ = main->AddWindowMenuItem(this, windowTitle());
    lightShieldsEnabled_ = HasLightShields(TypeCode());
    Item("MiLightShields")->setEnabled(lightShieldsEnabled_);
    VironApplication::Run([&] { ShowView(TSchemaView::RayTrace); });
}

void TFrmOptSchema::closeEvent(QCloseEvent* event)
{
    if (!CloseWindowAllowed(this)) {
        event->ignore();
        return;
    }
    // The entry goes at once, while the window itself is deleted later, when control is back in
    // the event loop.
    if (windowMenuItem_) delete windowMenuItem_.data();
    event->accept();
}

TFrmOptSchema* ShowOptSchema(std::optional<int> typeCode, QWidget* owner)
{
    auto* form = new TFrmOptSchema(typeCode, owner ? owner : FindMainForm());
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->show();
    return form;
}

void HandOverSchemaViewers(QWidget& owner)
{
    for (TFrmOptSchema* viewer : owner.findChildren<TFrmOptSchema*>(Qt::FindDirectChildrenOnly)) {
        // Position and state are noted first, because setParent hides the window. The flags are
        // passed along because setParent without them would turn the viewer into a plain child
        // widget.
        const QRect geometry = viewer->geometry();
        const bool shown = viewer->isVisible(), minimized = viewer->isMinimized();
        viewer->setParent(FindMainForm(), viewer->windowFlags());
        viewer->setGeometry(geometry);
        // Minimized is tested first, since Qt also reports a minimized window as visible.
        if (minimized) viewer->showMinimized();
        else if (shown) viewer->show();
    }
}
