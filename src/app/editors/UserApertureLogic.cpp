/*
 * Keeps a polygon as text lines and carries it to and from the rows of a grid. Lines is the shared
 * state: adding, inserting and deleting first take the rows over with StorePointGrid, so typed
 * values are not lost, then change Lines and rebuild the rows with FillPointGrid. Import goes the
 * other way and replaces Lines from a file, but only after the whole file has been checked.
 */
#include "app/editors/UserApertureLogic.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/FormatReal.h"
#include "base/Messages.h"
#include "base/TextHelpers.h"
#include "base/UiServices.h"

namespace {

// Stream extraction splits at any run of blanks or tabs, so a line of blanks gives an empty list.
std::vector<std::string> Pieces(const std::string& line)
{
    std::vector<std::string> pieces;
    std::istringstream in(line);
    for (std::string piece; in >> piece;) pieces.push_back(piece);
    return pieces;
}

std::string Cell(const TGridDataController& rows, int column, int record)
{
    return GridValueText(rows.ReadCellValue(column, record));
}

bool IsPoint(const std::vector<std::string>& pieces)
{
    // The count is checked first because all_of is true for an empty list.
    if (pieces.size() != 2 && pieces.size() != 3) return false;
    return std::all_of(pieces.begin(), pieces.end(), [](const std::string& p) { return IsNumericVariant(p); });
}

// Lists at most ten numbers to keep the message short; with eleven, the first ten are followed by
// " ...".
std::string LineNumbers(const std::vector<int>& numbers)
{
    std::string text;
    for (size_t i = 0; i < numbers.size() && i < 10; ++i) text += (i ? ", " : "") + std::to_string(numbers[i]);
    return numbers.size() > 10 ? text + " ..." : text;
}

}  // namespace

void AddUserApertureColumns(TGridView& view)
{
    // The columns are added in the order of TUserApertureColumn, whose values serve as column
    // indexes from here on.
    view.AddColumn(GridColumn("uaID", "", 20, false, TGridValueType::Integer));
    view.AddColumn(GridColumn("uaNr", "#", 20, true, TGridValueType::String));
    view.AddColumn(GridColumn("uaX", "X", 75, true, TGridValueType::String));
    view.AddColumn(GridColumn("uaY", "Y", 75, true, TGridValueType::String));
    view.Column(uaID).Editable = false;
    view.Column(uaNr).Editable = false;
    view.Summaries.push_back({uaX, "Total #### Rows"});
    view.SetFooterVisible(true);
    view.MultiSelect = true;
    view.EnterMovesToNextCell = true;
    view.LevelCaption = "Surfaces";
}

void TUserApertureState::FillPointGrid(TGridDataController& rows) const
{
    // Without lines the grid keeps its present rows, so a caller that may have emptied Lines must
    // clear the grid itself.
    if (Lines.empty()) return;
    const TGridUpdate update(rows);
    rows.ClearRows();
    for (size_t i = 0; i < Lines.size(); ++i) {
        const std::vector<std::string> p = Pieces(Lines[i]);
        // A blank line gives no row but still counts: of "1 2", "" and "3 4" the second row is
        // numbered 3.
        if (p.empty()) continue;
        rows.AppendRow();
        rows.SetLastRowValue(uaID, static_cast<int64_t>(i));
        if (p.size() == 2) {
            rows.SetLastRowValue(uaNr, std::to_string(i + 1));
            rows.SetLastRowValue(uaX, p[0]);
            rows.SetLastRowValue(uaY, p[1]);
        } else if (p.size() == 3) {
            rows.SetLastRowValue(uaNr, p[0]);
            rows.SetLastRowValue(uaX, p[1]);
            rows.SetLastRowValue(uaY, p[2]);
        }
    }
}

void TUserApertureState::StorePointGrid(const TGridDataController& rows)
{
    // Rebuilding from the rows makes line r match row r again, which drops blank lines that
    // FillPointGrid had skipped. InsertRow and DeleteRows index Lines by row and depend on this.
    Lines.clear();
    for (int r = 0; r < rows.RecordCount(); ++r)
        Lines.push_back(Cell(rows, uaNr, r) + " " + Cell(rows, uaX, r) + " " + Cell(rows, uaY, r));
}

void TUserApertureState::AddRow(TGridDataController& rows)
{
    StorePointGrid(rows);
    // The text is built before the line is appended, so three lines give "4 0.00 0.00".
    Lines.push_back(std::to_string(Lines.size() + 1) + " 0.00 0.00");
    FillPointGrid(rows);
}

void TUserApertureState::InsertRow(TGridDataController& rows, int focusedRow)
{
    if (focusedRow < 0 || focusedRow >= rows.RecordCount()) ShowErrorAndAbort("Surface not selected!");
    StorePointGrid(rows);
    // Behind the last row the position equals Lines.end(), which insert accepts; the range check
    // above excludes anything further.
    Lines.insert(Lines.begin() + focusedRow + 1, std::to_string(focusedRow + 1) + " 0.00 0.00");
    FillPointGrid(rows);
}

void TUserApertureState::DeleteRows(TGridDataController& rows, const std::vector<int>& selectedRows)
{
    if (selectedRows.empty()) ShowErrorAndAbort("Row(s) not selected!");
    // The rows' values as they stand; line i is row i from here on.
    StorePointGrid(rows);
    const std::string question = selectedRows.size() == 1
                                     ? "Delete Row N\xBA " + std::to_string(selectedRows.front() + 1) + "?"
                                     : "Delete " + std::to_string(selectedRows.size()) + " selected rows?";
    // Any other answer leaves the points in place, though Lines already holds the rows as edited.
    if (AskYesNo(question) != mrYes) return;
    std::vector<int> doomed = selectedRows;
    std::sort(doomed.rbegin(), doomed.rend());
    doomed.erase(std::unique(doomed.begin(), doomed.end()), doomed.end());
    for (int r : doomed)
        if (r >= 0 && r < static_cast<int>(Lines.size())) Lines.erase(Lines.begin() + r);
    // Needed when the last line was deleted, because FillPointGrid returns early on empty Lines
    // and the old rows would stay.
    rows.ClearRows();
    FillPointGrid(rows);
}

bool TUserApertureState::Import(const std::string& fileName, TGridDataController& rows)
{
    std::error_code ec;
    std::ifstream in(fileName, std::ios::binary);
    // The error-code overload reports a missing path as false instead of throwing, and a directory
    // is turned down even where a stream could open it.
    if (!std::filesystem::is_regular_file(fileName, ec) || !in) {
        ShowError("Cannot read file " + fileName + "!");
        return false;
    }
    std::vector<std::string> lines;
    std::vector<int> broken;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        // Counted before blank lines are skipped, so the numbers in the message match the file as
        // a text editor shows it.
        ++number;
        // Binary mode leaves the carriage return of a Windows line end in place.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::vector<std::string> p = Pieces(line);
        if (p.empty()) continue;
        if (!IsPoint(p)) broken.push_back(number);
        lines.push_back(line);
    }
    const std::string name = std::filesystem::path(fileName).filename().string();
    if (!broken.empty()) {
        ShowError((broken.size() == 1 ? "Line " : "Lines ") + LineNumbers(broken) + " of " + name +
                  (broken.size() == 1 ? " is not a point" : " are not points") +
                  " (X Y or Nr X Y)!\r\nNo point was imported.");
        return false;
    }
    if (lines.empty()) {
        ShowError("File " + name + " holds no point!");
        return false;
    }
    // Every refusal has returned by now, so a failed import never touches the points.
    Lines = std::move(lines);
    FillPointGrid(rows);
    return true;
}
