#pragma once
// The points of a user aperture or obscuration as a table: number, X and
// Y of each point, with rows added, inserted, deleted, imported from a text
// file, printed and exported.
#include <string>
#include <vector>

#include "app/editors/UserApertureLogic.h"
#include "app/forms/ui/FixedDialog.h"

class QMenu;
class QPushButton;
class TxpGrid;

class TFrmUserApertureDlg : public TFixedDialog {
    Q_OBJECT
public:
    TFrmUserApertureDlg(const std::string& caption, const std::vector<std::string>& points, QWidget* parent = nullptr);

    TxpGrid* Grid() const { return grUA_; }
    QMenu* PopupMenuUser() const { return popupMenuUser_; }
    TUserApertureState& State() { return state_; }

    void FormShow();
    void MiAddClick();
    void MiInsertRowClick();
    void MiDeleteClick();
    void MiImportClick();
    // The left button prints or exports, the right one pops up the grid's menu.
    void BtPrintClick(bool rightButton);
    void BtExportClick(bool rightButton);
    // OK: the lines from the rows.
    std::vector<std::string> Points();

    // The dialog with Caption; on OK PointsText holds the edited points.
    static bool EditUserAperture(const std::string& caption, std::vector<std::string>& points);

private:
    TUserApertureState state_;
    TxpGrid* grUA_;
    QMenu* popupMenuUser_;
    QPushButton* btPrint_ = nullptr;
    QPushButton* btExport_ = nullptr;
};
