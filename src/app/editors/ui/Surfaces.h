#pragma once
// The surface editor: the one window in which the surfaces of the current
// design are edited as a table, in place, one row per surface. It is made
// once, on first use, and only hidden when closed; every command that
// replaces or changes the design shows it again (ShowSurfaceEditor).
#include <functional>

#include "app/editors/SurfaceEditor.h"
#include "app/forms/ui/FormBase.h"

class QAction;
class QMenu;
class QPlainTextEdit;
class QSplitter;
class QToolButton;
class TxpGrid;

class TFrmSurfaces : public TFrmBase {
    Q_OBJECT
public:
    // The messages the window posts to itself (WM_USER + n).
    enum TMessage : int {
        WM_ShowForm = 0x0400 + 0x44,      // caption, width, description, rows
        WM_StoreAndFill = 0x0400 + 0x45,  // the rows into the design, then again from it
    };

    explicit TFrmSurfaces(QWidget* parent = nullptr);
    ~TFrmSurfaces() override;

    TxpGrid* Grid() const { return grSRF_; }
    QPlainTextEdit* MemoDescr() const { return memoDescr_; }
    QWidget* PnBottom() const { return pnBottom_; }
    QMenu* PopupMenuSRF() const { return popupMenuSRF_; }
    TSurfaceEditor& Editor() { return editor_; }

    void FillSurfaceGrid();
    void StoreSurfaceGrid();

    // Queued: handled once the event loop runs again, in posting order.
    void PostMessage(TMessage message);
    void HandleMessage(TMessage message);

    // Menu and button commands.
    void MiSettingsClick();
    void MiUndoSurfaceClick();
    void MiAddSurfaceClick();
    void MiDelSurfaceClick();
    void MiInsertSurfaceBeforeClick();
    void MiInsertSurfaceAfterClick();
    void MiFlipSurfaceClick();
    void MiCutSurfaceClick();
    void MiCopySurfaceClick();
    void MiPasteSurfaceClick();
    void MiUpdateClick();
    void MiShowPrmColumnsClick();
    void MiShowDescrClick();
    void MiGetSurfacesClick();
    void BtReportClick();
    // The left button prints or exports, the right one pops up the grid's menu.
    void BtPrintClick(bool rightButton);
    void BtExportClick(bool rightButton);
    void BtCloseClick();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildMenus();
    void BuildSidebar(QWidget* sidebar);
    void BuildGrid();
    void BindEditor();

    TxpGrid* grSRF_ = nullptr;
    QPlainTextEdit* memoDescr_ = nullptr;
    QWidget* pnBottom_ = nullptr;
    QSplitter* splitter_ = nullptr;
    QMenu* popupMenuSRF_ = nullptr;
    QToolButton* btPrint_ = nullptr;
    QToolButton* btExport_ = nullptr;
    TSurfaceEditor editor_;
    bool destroying_ = false;
    bool sized_ = false;  // the first show has set the width
};

// Finds or makes the surface editor (a new one at the main window's
// left + 5 and top + 100; one shown before where the user left it), shows
// it in front, fills its rows from the design and shows the design's
// values in the main window's status bar.
TFrmSurfaces* ShowSurfaceEditor();
