#pragma once
// The glass manager's window (component name "FrmGlassManager"): the
// catalog and format lists over the table of glasses, the side bar and the
// table's pop-up menu, on the model of catalogs/GlassManager.h. Several may
// be open at once, each numbered in its caption and listed in the Window menu.
#include <QMainWindow>
#include <QPointer>
#include <string>
#include <vector>

#include "catalogs/GlassManager.h"

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QToolButton;
class TxpGrid;

class TFrmGlassManager : public QMainWindow {
    Q_OBJECT
public:
    explicit TFrmGlassManager(QWidget* parent);

    TGlassManager& Manager() { return manager_; }
    TxpGrid* Grid() const { return grid_; }
    QComboBox* ComboCatalog() const { return comboCatalog_; }
    QComboBox* ComboFilter() const { return comboFilter_; }
    QLabel* IndexLabel() const { return lbIndex_; }
    QLabel* LambdaLabel() const { return lbLambda_; }
    QMenu* PopupMenu() const { return popup_; }
    // A pop-up menu item or a side-bar button by its component name.
    QAction* Item(const char* name) const;
    QToolButton* Button(const char* name) const;

    // Shown, filled and listed in the Window menu.
    void Start();
    // The catalogs of the glass folder, the first one loaded and shown.
    void FormShow();
    void ComboCatalogChange(int index);
    void ComboFilterChange(int index);
    void BtRefreshClick();
    void FillGlassGrid();
    void CreateGlassCatalog();
    void ExportGlassCatalog();
    void EditSelectedGlass();
    void AddNewGlass();
    void DeleteSelectedGlasses();
    void CopyGlass();
    void PasteGlass();
    void CalcIndex();
    void ClearIndex();
    void GetGlassReport();
    void PrintGlasses();
    void LoadDroppedCatalogs(const std::vector<std::string>& files, bool clear);
    // The change commands on only while one native catalog is selected.
    void UpdateCommands();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void MakeTopPanel(QWidget* panel);
    void MakeSidebar(QWidget* sidebar);
    void MakePopupMenu();
    // The ID of the focused row, -1 without a selected row.
    int FocusedID() const;
    void FillCatalogCombo();

    TGlassManager manager_;
    TxpGrid* grid_ = nullptr;
    QComboBox *comboCatalog_ = nullptr, *comboFilter_ = nullptr;
    QLabel *lbIndex_ = nullptr, *lbLambda_ = nullptr;
    QMenu* popup_ = nullptr;
    QPointer<QAction> windowMenuItem_;
    bool escaping_ = false;  // closing with Cancel: the close question applies
    bool syncing_ = false;   // the combos are being filled: their signals are no user's
};

// Tools > Glasses > Glass Manager and the toolbar's "Glass Catalog": a new window.
void ShowGlassManager();
