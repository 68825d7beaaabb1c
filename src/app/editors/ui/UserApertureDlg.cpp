/*
 * Edits a list of text lines as a table of points in a modal dialog. The lines live in state_ and
 * the rows in the grid's view: FormShow turns lines into rows, the menu and side bar commands
 * change the rows through state_, and Points turns rows back into lines. EditUserAperture keeps
 * the order this needs (construct, FormShow, modal loop, Points) and replaces the caller's list
 * only on OK.
 */
#include "app/editors/ui/UserApertureDlg.h"

#include <QMenu>
#include <QPushButton>
#include <QTableView>

#include "app/DataModule.h"
#include "app/controls/ui/xpGrid.h"
#include "app/forms/ui/FormRegistry.h"
#include "app/forms/ui/MenuTable.h"
#include "app/forms/ui/WidgetHelpers.h"
#include "core/Settings.h"
#include "platform/Cp1252.h"
#include "platform/VironApplication.h"

namespace {
// Wider than the table alone: the side bar's buttons carry their captions.
constexpr int ClientWidth = 336, ClientHeight = 249;
// Taken off ClientWidth, so the grid gets 336 - 112 = 224 pixels, and the buttons, 6 in from each
// side, 112 - 12 = 100.
constexpr int SidebarWidth = 112;
}  // namespace

// Takes a copy of the points into state_.Lines but makes no rows of them; the table is filled by
// FormShow.
TFrmUserApertureDlg::TFrmUserApertureDlg(const std::string& caption, const std::vector<std::string>& points,
                                         QWidget* parent)
    : TFixedDialog("FrmUserApertureDlg", "User Aperture Settings", ClientWidth, ClientHeight, {mrOk, mrCancel, true},
                   parent),
      grUA_(new TxpGrid(this))
{
    SetFormFont(this);
    SetCloseQuery("Ignore changes?");
    // Replaces the general title handed to TFixedDialog above.
    setWindowTitle(FromCp1252(caption));
    state_.Lines = points;

    popupMenuUser_ = new QMenu(this);
    popupMenuUser_->setObjectName("PopupMenuUser");
    AddMenuItem(popupMenuUser_,
                {"MiAdd", "Add Row", "", "", [this] { VironApplication::Run([this] { MiAddClick(); }); }});
    AddMenuItem(popupMenuUser_, {"MiInsertRow", "Insert Row", "", "",
                                 [this] { VironApplication::Run([this] { MiInsertRowClick(); }); }});
    AddMenuItem(popupMenuUser_,
                {"MiDelete", "Delete Row(s)", "", "", [this] { VironApplication::Run([this] { MiDeleteClick(); }); }});
    AddMenuItem(popupMenuUser_, {"LnUser", "-"});
    AddMenuItem(popupMenuUser_, {"MiImport", "Import Nr, X, Y", "", "",
                                 [this] { VironApplication::Run([this] { MiImportClick(); }); }});

    grUA_->setObjectName("grUA");
    grUA_->setGeometry(0, 0, ClientWidth - SidebarWidth, ClientHeight);
    grUA_->HasPrintPopup = grUA_->HasExportPopup = true;
    // The columns are added by this hook, so it has to be in place before Loaded and before the
    // loop below picks columns by index.
    grUA_->OnInitColumns = [](TxpGrid& g) { AddUserApertureColumns(g.View()); };
    grUA_->Loaded();
    grUA_->SetPopupMenu(popupMenuUser_);
    // An edited X or Y stores the whole table into state_.Lines at once, not just the changed row.
    for (int column : {uaX, uaY})
        grUA_->View().Column(column).OnValueChanged = [this](int) { state_.StorePointGrid(grUA_->View().Data()); };

    auto* sidebar = new QWidget(this);
    sidebar->setObjectName("PnSidebar");
    sidebar->setGeometry(ClientWidth - SidebarWidth, 0, SidebarWidth, ClientHeight);
    // Makes one full-width command button at height y. Auto-default is off because Qt turns it on
    // for push buttons in a dialog, and Enter could then run a row command. The command is
    // captured by value, as the parameter is gone by the time of the click.
    auto button = [&](const char* name, const char* text, int y, std::function<void()> run) {
        auto* b = new QPushButton(FromCp1252(text), sidebar);
        b->setObjectName(name);
        b->setGeometry(6, y, SidebarWidth - 12, 25);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [run] { VironApplication::Run(run); });
        return b;
    };
    AddButton(sidebar, "BtCancel", "&Cancel", {6, 6, SidebarWidth - 12, 25}, mrCancel,
              "Press Cancel to exit without data storage");
    AddButton(sidebar, "BtOK", "&OK", {6, 36, SidebarWidth - 12, 25}, mrOk, "Press Ok button to store data");
    button("BtAdd", "Add Row", 76, [this] { MiAddClick(); });
    button("BtDelete", "Delete Row(s)", 106, [this] { MiDeleteClick(); });
    btExport_ = button("BtExport", "Export", 146, [this] { BtExportClick(false); });
    button("BtImport", "Import", 176, [this] { MiImportClick(); });
    btPrint_ = button("BtPrint", "Print", 216, [this] { BtPrintClick(false); });
    // A clicked signal comes from the left button only, so the right one is taken from the context
    // menu request.
    for (QPushButton* b : {btExport_, btPrint_}) {
        b->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(b, &QWidget::customContextMenuRequested, this, [this, b](QPoint) {
            VironApplication::Run([this, b] { b == btPrint_ ? BtPrintClick(true) : BtExportClick(true); });
        });
    }
    // Looked up by object name, so the name has to match the one given to AddButton above.
    sidebar->findChild<QWidget*>("BtCancel")->setFocus();
}

void TFrmUserApertureDlg::FormShow() { state_.FillPointGrid(grUA_->View().Data()); }

void TFrmUserApertureDlg::MiAddClick() { state_.AddRow(grUA_->View().Data()); }

void TFrmUserApertureDlg::MiInsertRowClick()
{
    // With no row selected, -1 is passed in place of a record, even if a row still has the focus.
    state_.InsertRow(grUA_->View().Data(), grUA_->HasSelectedRows() ? grUA_->FocusedRecord() : -1);
}

void TFrmUserApertureDlg::MiDeleteClick()
{
    // Selected rows are positions in the view, while DeleteRows gets record numbers: if the third
    // visible row shows record 0, 0 is passed, not 2. The list is completed before anything is
    // deleted, since a deletion would shift the mapping. Without a selection it stays empty.
    std::vector<int> rows;
    if (grUA_->HasSelectedRows())
        for (const QModelIndex& i : grUA_->Table()->selectionModel()->selectedRows())
            rows.push_back(grUA_->View().Rows()[static_cast<size_t>(i.row())].Record);
    state_.DeleteRows(grUA_->View().Data(), rows);
}

void TFrmUserApertureDlg::MiImportClick()
{
    // The dialog is a reference to the request that PrepareDialog returns, so the chosen file name
    // is read from the same object after ExecuteOpen. A cancelled dialog leaves the rows as they
    // are.
    TFileDialogRequest& dialog =
        PrepareDialog(DM().OpenDlg, "Open [Nr,X,Y] File", "All Files *.*|*.*", Cfg.DataPath, "", 1);
    if (!TDM::ExecuteOpen(dialog)) return;
    state_.Import(dialog.FileName, grUA_->View().Data());
}

void TFrmUserApertureDlg::BtPrintClick(bool rightButton)
{
    // The menu opens at the centre of the button rather than at the pointer, so no click position
    // has to be handed in.
    if (rightButton)
        grUA_->PopupPrintMenu(btPrint_->mapToGlobal(btPrint_->rect().center()));
    else
        grUA_->PrintGrid(false);
}

void TFrmUserApertureDlg::BtExportClick(bool rightButton)
{
    if (rightButton)
        grUA_->PopupExportMenu(btExport_->mapToGlobal(btExport_->rect().center()));
    else
        grUA_->ExportGrid(1, true);
}

// Stores the rows again before returning the lines, because the handler set in the constructor
// covers only edits of X and Y.
std::vector<std::string> TFrmUserApertureDlg::Points()
{
    state_.StorePointGrid(grUA_->View().Data());
    return state_.Lines;
}

bool TFrmUserApertureDlg::EditUserAperture(const std::string& caption, std::vector<std::string>& points)
{
    TFrmUserApertureDlg dlg(caption, points, FindMainForm());
    dlg.FormShow();
    // The dialog object outlives its modal loop, so Points can still read the grid after OK.
    if (Ui().RunModal(dlg) != mrOk) return false;
    points = dlg.Points();
    return true;
}
