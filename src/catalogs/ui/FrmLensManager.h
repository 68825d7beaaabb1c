#pragma once
// The lens manager: the designs of the lens catalogs in a table, applied
// as the current design, appended to it, added from it, their headers
// edited, copied, pasted and deleted; catalogs created, imported, exported
// and printed. Several managers may be open at once.
#include <QMainWindow>
#include <QPointer>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QComboBox;
class QMenu;
class TDsgCatObj;
class TDsgDataObj;
class TxpGrid;

// Columns of the table.
enum TLensColumn : int { lnsDummy, lnsID, lnsNr, lnsCatalog, lnsStockNum, lnsDiameter, lnsFL, lnsElement, lnsKeyword, lnsDesign };

class TFrmLensManager : public QMainWindow {
    Q_OBJECT
public:
    explicit TFrmLensManager(QWidget* parent);
    ~TFrmLensManager() override;

    TxpGrid* Grid() const { return grid_; }
    QComboBox* ComboCatalog() const { return comboCatalog_; }
    QComboBox* ComboFilter() const { return comboFilter_; }
    TDsgCatObj& Catalog() { return *catalog_; }
    QAction* MenuItem(const char* name) const;

    void FillCatalogList(const std::string& folder);
    void LoadSelectedCatalogs();
    void FillDesignGrid();
    void ComboCatalogChange();
    void ComboFilterChange();

    void CreateLensCatalog();
    void ImportLensCatalogs();
    void ExportLensCatalog();
    void ApplyCatalogDesign();
    void AppendCatalogDesign();
    void EditCatalogEntry();
    void AddCurrentDesign();
    void DeleteSelectedDesigns();
    void CopyDesign();
    void PasteDesign();
    void PrintCatalog();
    void LoadDroppedCatalogs(const std::vector<std::string>& fileNames);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void MakeGrid();
    void MakeMenus();
    void MakeSideBar(QWidget* bar);
    // Runs a command with its error boxes; EAbort ends it silently.
    void Run(void (TFrmLensManager::*command)());
    // The focused row's design; "Design not selected!" without a selected row.
    TDsgDataObj& SelectedDesign();
    // The catalog file the change commands save to; "Select single lens
    // catalog!" unless one catalog file is chosen.
    std::string SingleCatalogFile();
    void SaveCatalog();

    std::unique_ptr<TDsgCatObj> catalog_;
    std::unique_ptr<TDsgDataObj> clipboard_;
    TxpGrid* grid_ = nullptr;
    QComboBox* comboCatalog_ = nullptr;
    QComboBox* comboFilter_ = nullptr;
    QMenu* popup_ = nullptr;
    QPointer<QAction> windowMenuItem_;
    bool shown_ = false;
};

// Tools > Lenses > Lens Manager and the toolbar's "Lens Catalog": a new
// manager, shown with the first catalog of the lens catalog folder.
TFrmLensManager* NewLensManager();
void ShowLensManager();
