#pragma once
// What the user-aperture dialog does, without the widget: the polygon of a
// user aperture or obscuration as lines of text, one point a line ("Nr X Y",
// or "X Y" numbered by its line), shown as the rows of a table and edited
// there, with rows added, inserted, deleted and imported from a text file.
#include <string>
#include <vector>

#include "app/controls/xpGridView.h"

// The columns: the hidden line index, "#", "X" and "Y".
enum TUserApertureColumn : int { uaID, uaNr, uaX, uaY, UserApertureColumnCount };

// The columns, the footer "Total #### Rows" under X, several rows selectable.
void AddUserApertureColumns(TGridView& view);

class TUserApertureState {
public:
    std::vector<std::string> Lines;

    // The rows from the lines (when there is one): a line of two pieces is
    // X and Y numbered by its line, one of three Nr, X and Y; a line of
    // other pieces gives a row without values.
    void FillPointGrid(TGridDataController& rows) const;
    // The lines from the rows: number, X and Y as they stand, joined by blanks.
    void StorePointGrid(const TGridDataController& rows);

    // A point "n 0.00 0.00" behind the last, n the new number of lines.
    void AddRow(TGridDataController& rows);
    // A point behind the focused row a, numbered a + 1; "Surface not
    // selected!" without a focused row.
    void InsertRow(TGridDataController& rows, int focusedRow);
    // The selected rows after "Delete Row N\xBA n?" or "Delete n selected
    // rows?"; "Row(s) not selected!" without one.
    void DeleteRows(TGridDataController& rows, const std::vector<int>& selectedRows);
    // The points of a text file. A file with a line that is no point (two
    // or three numbers) is refused with a message naming its lines, and the
    // points stay as they were. True when points were read.
    bool Import(const std::string& fileName, TGridDataController& rows);
};
