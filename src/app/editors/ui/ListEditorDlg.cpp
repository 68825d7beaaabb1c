#include "app/editors/ui/ListEditorDlg.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QStatusTipEvent>

#include "app/DataModule.h"
#include "app/controls/ui/xpGrid.h"
#include "app/editors/ui/EditorPrint.h"
#include "app/forms/ui/InterpolateColorsDlg.h"
#include "app/forms/ui/WidgetHelpers.h"
#include "core/CoreGlobals.h"
#include "platform/Cp1252.h"
#include "platform/VironApplication.h"

namespace {
constexpr int ClientHeight = 300;
constexpr int StatusHeight = 20;
constexpr int ButtonHeight = 25;
}  // namespace

TListEditorDlg::TListEditorDlg(const char* componentName, const char* caption, const char* hint, int clientWidth,
                               int sidebarWidth, QWidget* parent)
    : TFixedDialog(componentName, caption, clientWidth, ClientHeight, {mrOk, mrCancel, true}, parent),
      grid_(new TxpGrid(this)),
      pnTop_(new QWidget(this)),
      sidebar_(new QWidget(this)),
      popup_(new QMenu(this)),
      statusBar_(new QStatusBar(this))
{
    SetFormFont(this);
    SetHint(this, hint);
    SetCloseQuery("Ignore changes?");
    const int tableWidth = clientWidth - sidebarWidth;
    const int tableHeight = ClientHeight - TopHeight - StatusHeight;
    pnTop_->setObjectName("PnTop");
    pnTop_->setGeometry(0, 0, tableWidth, TopHeight);
    auto* pnBottom = new QWidget(this);
    pnBottom->setObjectName("PnBottom");
    pnBottom->setGeometry(0, TopHeight, tableWidth, tableHeight);
    grid_->setParent(pnBottom);
    grid_->setGeometry(4, 0, tableWidth - 4, tableHeight - 2);
    sidebar_->setObjectName("PnSidebar");
    sidebar_->setGeometry(tableWidth, 0, sidebarWidth, ClientHeight - StatusHeight);
    statusBar_->setObjectName("StatusBar1");
    statusBar_->setGeometry(0, ClientHeight - StatusHeight, clientWidth, StatusHeight);
    statusBar_->setSizeGripEnabled(false);
}

void TListEditorDlg::BindEditor(TListEditor& editor, const char* addHint, const char* deleteHint,
                                std::function<void()> add, std::function<void()> remove,
                                const std::vector<TMenuItemDef>& items)
{
    editor_ = &editor;
    grid_->HasPrintPopup = grid_->HasExportPopup = grid_->HasSettingsPopup = true;
    grid_->SetHasColumnsBtn(TColumnsBtnType::btBottomLeft);
    grid_->Loaded();
    grid_->View().Styles.ContentEven = DM().GridStyles.Sheet(TxpGridStyles::SheetDefault).ContentOdd;
    grid_->SetPopupMenu(popup_);
    grid_->OnKeyDown = [this](QKeyEvent* event) { return grid_->PopupMenuKeyDown(event); };
    editor.Selection = [this] {
        TListSelection s;
        s.HasRows = grid_->HasSelectedRows();
        if (s.HasRows) s.Selected = grid_->GetSelectedValues(ListIDColumn);
        return s;
    };
    editor.ExecuteInterpolateColorsDlg = &::ExecuteInterpolateColorsDlg;

    int y = 6;
    const int width = sidebar_->width() - 12;
    const auto next = [&y, width](int gap = 0) {
        const QRect at(6, y + gap, width, ButtonHeight);
        y += gap + ButtonHeight + 4;
        return at;
    };
    const auto button = [&](const char* name, const char* text, const char* tip, QRect at) {
        auto* b = new QPushButton(FromCp1252(text), sidebar_);
        b->setObjectName(name);
        b->setGeometry(at);
        b->setAutoDefault(false);
        SetHint(b, tip);
        return b;
    };
    AddButton(sidebar_, "BtOk", "&OK", next(), mrOk, "Press Ok button to store data");
    AddButton(sidebar_, "BtCancel", "&Cancel", next(), mrCancel, "Press Cancel to exit without data storage");
    // There is no help system yet to show the dialog's help context.
    button("BtHelp", "&Help", "Help", next())->setEnabled(false);
    btPrint_ = button("BtPrint", "Print", "Print", next(12));
    btPrint_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(btPrint_, &QAbstractButton::clicked, this, [this] { Run([this] { BtPrintClick(false); }); });
    connect(btPrint_, &QWidget::customContextMenuRequested, this,
            [this](QPoint) { Run([this] { BtPrintClick(true); }); });
    connect(button("BtAdd", addHint, addHint, next(12)), &QPushButton::clicked, this, [this, add] { Run(add); });
    connect(button("BtDelete", deleteHint, deleteHint, next()), &QPushButton::clicked, this,
            [this, remove] { Run(remove); });

    popup_->setObjectName(QString::fromStdString(std::string("Popup") + objectName().toStdString()));
    for (const TMenuItemDef& item : items) {
        TMenuItemDef def = item;
        if (def.Handler) def.Handler = [this, h = item.Handler] { Run(h); };
        AddMenuItem(popup_, def);
    }
    sidebar_->findChild<QWidget*>("BtCancel")->setFocus();
}

bool TListEditorDlg::RunOn(TDsgDataObj& design)
{
    if (Ui().RunModal(*this) != mrOk || !Accept()) return false;
    design.Assign(editor_->Working);
    if (&design == Globals.CurrentDesign) Globals.DesignModified = true;
    return true;
}

void TListEditorDlg::Run(const std::function<void()>& command)
{
    grid_->PostEditor();
    VironApplication::Run(command);
}

void TListEditorDlg::BtPrintClick(bool rightButton)
{
    EditorPrintButton(*grid_, btPrint_, rightButton, editor_ ? editor_->Working.FileName : std::string());
}

void TListEditorDlg::done(int result)
{
    if (result == mrOk && !Accept()) return;
    TFixedDialog::done(result);
}

bool TListEditorDlg::Accept()
{
    if (accepted_) return true;
    grid_->PostEditor();
    VironApplication::Run([this] {
        ControlsToSettings();
        accepted_ = true;
    });
    return accepted_;
}

bool TListEditorDlg::PreviewKey(int key)
{
    // Enter in the table moves from cell to cell.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && grid_->isAncestorOf(focusWidget())) return false;
    return TFixedDialog::PreviewKey(key);
}

bool TListEditorDlg::event(QEvent* event)
{
    if (event->type() == QEvent::StatusTip) {
        statusBar_->showMessage(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return TFixedDialog::event(event);
}
