#pragma once
// The frame of the fields and the wavelengths editors: a fixed dialog with
// a panel on top for the editor's own controls, the table of the working
// design below it, a side bar (OK, Cancel, Help, Print, Add, Delete), the
// table's pop-up menu and a status bar that shows the hints. F10 ends with
// OK, Esc cancels (asking "Ignore changes?" when the option is on), Enter
// moves to the next control; inside the table Enter and Esc belong to the
// cell being edited.
#include <functional>
#include <vector>

#include "app/editors/EditorLists.h"
#include "app/forms/ui/FixedDialog.h"
#include "app/forms/ui/MenuTable.h"

class QMenu;
class QStatusBar;
class QAbstractButton;
class TxpGrid;

class TListEditorDlg : public TFixedDialog {
    Q_OBJECT
public:
    // The side bar at the right is as wide as its buttons' captions need.
    TListEditorDlg(const char* componentName, const char* caption, const char* hint, int clientWidth,
                   int sidebarWidth, QWidget* parent);

    TxpGrid* Grid() const { return grid_; }
    QWidget* PnTop() const { return pnTop_; }
    QMenu* PopupMenu() const { return popup_; }
    QStatusBar* StatusBar() const { return statusBar_; }

    // OK stores a cell being edited, then takes the controls into the
    // working design; when that fails (its message says why) the dialog
    // stays open.
    void done(int result) override;
    // The controls into the working design, once; false when it failed.
    bool Accept();
    // Runs the dialog on Design, which takes the working design on OK (the
    // current design is then modified). True on OK.
    bool RunOn(TDsgDataObj& design);

protected:
    // Runs a command of the table: a cell being edited is stored first, and
    // what fails is shown as the event loop shows it.
    void Run(const std::function<void()>& command);
    // Binds the editor: the table's columns, styles, selection and the
    // shared commands (Add and Delete buttons, colour dialog), then the
    // pop-up menu of Items (their handlers run through Run).
    void BindEditor(TListEditor& editor, const char* addHint, const char* deleteHint,
                    std::function<void()> add, std::function<void()> remove,
                    const std::vector<TMenuItemDef>& items);
    // The print button: the table, with the working design's file name.
    void BtPrintClick(bool rightButton);
    // OK: the controls into the working design.
    virtual void ControlsToSettings() = 0;

    bool PreviewKey(int key) override;
    bool event(QEvent* event) override;

    static constexpr int TopHeight = 40;

private:
    TxpGrid* grid_;
    TListEditor* editor_ = nullptr;
    QWidget* pnTop_;
    QWidget* sidebar_;
    QMenu* popup_;
    QStatusBar* statusBar_;
    QAbstractButton* btPrint_ = nullptr;
    bool accepted_ = false;
};
