#pragma once
// The merit-function editor: the one stay-on-top window in which the
// operands of the current design's merit function are edited as a table.
// It is made once, on first use, and only hidden when closed.
#include "app/forms/ui/FormBase.h"
#include "app/optimize/MeritFuncEditor.h"

class QMenu;
class QPlainTextEdit;
class QToolButton;
class TxpGrid;

class TFrmMeritFunction : public TFrmBase {
    Q_OBJECT
public:
    // The messages the window posts to itself (WM_USER + n).
    enum TMessage : int {
        WM_ShowForm = 0x0400 + 70,       // description switch, caption, rows
        WM_StoreAndFill = 0x0400 + 71,   // the rows into the operands, then again from them
    };

    explicit TFrmMeritFunction(QWidget* parent = nullptr);

    TxpGrid* Grid() const { return grMF_; }
    QPlainTextEdit* MemoDescription() const { return memoDescription_; }
    QWidget* PnDescription() const { return pnDescription_; }
    QMenu* PopupMenuMF() const { return popupMenuMF_; }
    TMeritFuncEditor& Editor() { return editor_; }

    void FillOperandGrid() { editor_.FillOperandGrid(); }
    void PostMessage(TMessage message);
    void HandleMessage(TMessage message);

    void MiShowParametersClick();
    void MiShowCommentsClick();
    void MiShowDescriptionClick();
    void BtPrintClick(bool rightButton);
    void BtExportClick(bool rightButton);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildMenus();
    void BuildSidebar(QWidget* sidebar);
    void BuildGrid();
    void BindEditor();
    void Run(void (TMeritFuncEditor::*command)());

    TxpGrid* grMF_;
    QPlainTextEdit* memoDescription_ = nullptr;
    QWidget* pnDescription_ = nullptr;
    QMenu* popupMenuMF_ = nullptr;
    QToolButton* btPrint_ = nullptr;
    QToolButton* btExport_ = nullptr;
    TMeritFuncEditor editor_;
};

// Finds or makes the editor, shows it in front and fills its rows.
void ShowMeritFunctionEditor();
