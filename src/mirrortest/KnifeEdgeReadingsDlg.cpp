/*
 * Moves values between plain control fields and the shared Cfg and Globals, in both directions.
 * The member pointers in b_ pick which title, scale, grid, source, symbol and limit fields this
 * reduction uses. Series go through text: ShowSerie formats the global numbers into cells and
 * StoreSerie parses the cells back, so typed text reaches the globals only through Accept or Save.
 * Open has to run before Accept, which also writes back controls the user never touched.
 */
#include "mirrortest/KnifeEdgeReadingsDlg.h"

#include <algorithm>

#include "analysis/frame/SettingsDialog.h"
#include "base/FormatReal.h"
#include "base/TextHelpers.h"
#include "base/UiServices.h"
#include "core/DsgDataObj.h"
#include "core/formats/CodeScanner.h"
#include "mirrortest/KnifeEdgeFile.h"
#include "optics/common/MirrorSeries.h"

namespace {

constexpr int SeriesCount = 5;
constexpr const char* NoDataLabel = "No Knife-Edge Data";

std::string FileNameOnly(const std::string& path)
{
    const size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::vector<std::string> SplitCells(const std::string& row)
{
    std::vector<std::string> cells;
    size_t start = 0;
    for (;;) {
        const size_t tab = row.find('\t', start);
        // After the last tab, tab is npos and tab - start a huge count, which substr cuts off at
        // the end of the row. An empty row gives one empty cell, and a row ending in a tab gives
        // an empty last one.
        cells.push_back(row.substr(start, tab - start));
        if (tab == std::string::npos) return cells;
        start = tab + 1;
    }
}

}  // namespace

void TKnifeEdgeReadingsDlg::Open()
{
    if (Globals.MirrorDataFile.empty()) Globals.MirrorDataFile = NoDataLabel;
    LbFile = Globals.MirrorDataFile;
    EdTitle = Globals.*b_.Title;
    EdD1 = Cfg.D1;
    EdF1 = Cfg.F1;
    EdE1 = Cfg.E1;
    EdScale = Cfg.*b_.Scale;
    EdSrcWL = Cfg.LambdaSrc;
    ComboSrc = Cfg.*b_.SrcType;
    ComboGrid = Cfg.*b_.GridType;
    ComboGraph = Cfg.GraphApproach;
    CbUseSymbols = Cfg.*b_.UseSymbols;
    CbShowGrid = Cfg.*b_.ShowGrid;
    CbShowLimit = Globals.*b_.ShowLimit;
    CbTitle = Cfg.AssignTitle;
    // Twice the stored focal length: F1 = 1200 shows 2400 for a fixed source, a moving one shows
    // 0.
    EdSrcZ = ComboSrc == 0 ? 2.0 * Cfg.F1 : 0;
    ShowSeries();
}

void TKnifeEdgeReadingsDlg::Accept()
{
    Globals.*b_.Title = EdTitle;
    Cfg.D1 = static_cast<float>(EdD1);
    Cfg.F1 = static_cast<float>(EdF1);
    Cfg.E1 = static_cast<float>(EdE1);
    Cfg.*b_.Scale = static_cast<float>(EdScale);
    Cfg.LambdaSrc = static_cast<float>(EdSrcWL);
    Cfg.*b_.SrcType = static_cast<uint8_t>(ComboSrc);
    // The source type goes to two places: the reduction's own setting, which Open reads again, and
    // the shared mode that CurrentMirror computes with. The dialog accepted last therefore decides
    // the source for all reductions.
    Globals.LightSourceMode = static_cast<uint8_t>(ComboSrc);
    Cfg.*b_.GridType = static_cast<uint8_t>(ComboGrid);
    Cfg.*b_.UseSymbols = CbUseSymbols;
    Cfg.*b_.ShowGrid = CbShowGrid;
    Globals.*b_.ShowLimit = CbShowLimit;
    Cfg.AssignTitle = CbTitle;
    // Without this test, Restore followed by OK in a dialog that has no such choice would reset
    // the approach to 0.
    if (b_.GraphChoice) Cfg.GraphApproach = static_cast<uint8_t>(ComboGraph);
    for (int n = 1; n <= SeriesCount; ++n) StoreSerie(n);
}

bool TKnifeEdgeReadingsDlg::CloseQuery(int modalResult) const { return SettingsDialogCloseQuery(modalResult); }

void TKnifeEdgeReadingsDlg::CbTitleClick()
{
    // Replaces whatever was typed. A ticked box without a current design falls back to the stored
    // title, as an unticked one does.
    EdTitle = CbTitle && Globals.CurrentDesign ? Globals.CurrentDesign->Title : Globals.*b_.Title;
}

void TKnifeEdgeReadingsDlg::ComboSrcChange() { EdSrcZ = ComboSrc == 0 ? 2.0 * Cfg.F1 : 0; }

void TKnifeEdgeReadingsDlg::Example()
{
    // Has to come first, since the lines below read the globals back into the controls.
    LoadExampleMirrorSeries();
    ShowSeries();
    EdD1 = Cfg.D1;
    EdF1 = Cfg.F1;
    EdE1 = Cfg.E1;
    ComboSrc = Globals.LightSourceMode;
    SetDataFile("Loaded: ", "Temporary Example");
}

bool TKnifeEdgeReadingsDlg::Load()
{
    TFileDialogRequest r = KnifeEdgeOpenRequest();
    // Leaves before the series are cleared, so a cancelled dialog changes nothing.
    if (!Ui().OpenFileDialog(r)) return false;
    ::ClearAllSeries();
    try {
        ReadKnifeEdgeFile(r.FileName);
    } catch (...) {
        // What the file gave up to the failure is in the series: the tabs
        // show it, so that OK does not store the series from before.
        ShowSeries();
        // The caller still gets the failure, and the label and mirror controls below are not
        // refreshed.
        throw;
    }
    SetDataFile("Loaded: ", FileNameOnly(r.FileName));
    EdTitle = Globals.MirrorDataTitle;
    EdD1 = Cfg.D1;
    EdF1 = Cfg.F1;
    EdE1 = Cfg.E1;
    EdSrcWL = Cfg.LambdaSrc;
    ComboSrc = Globals.LightSourceMode;
    ShowSeries();
    return true;
}

bool TKnifeEdgeReadingsDlg::Save()
{
    TFileDialogRequest r = KnifeEdgeSaveRequest();
    if (!Ui().SaveFileDialog(r)) return false;
    // Only the mirror data and the series are stored here. Scale, grid, symbols and the
    // reduction's own title wait for Accept.
    Globals.MirrorDataTitle = EdTitle;
    Cfg.D1 = static_cast<float>(EdD1);
    Cfg.F1 = static_cast<float>(EdF1);
    Cfg.E1 = static_cast<float>(EdE1);
    Cfg.LambdaSrc = static_cast<float>(EdSrcWL);
    Globals.LightSourceMode = static_cast<uint8_t>(ComboSrc);
    for (int n = 1; n <= SeriesCount; ++n) StoreSerie(n);
    WriteKnifeEdgeFile(r.FileName);
    SetDataFile("Saved: ", FileNameOnly(r.FileName));
    return true;
}

void TKnifeEdgeReadingsDlg::Restore()
{
    // These defaults stay in the controls until Accept or Save, while the data file name and the
    // series below change in the globals at once.
    EdTitle = "Mirror has not title";
    EdD1 = 200;
    EdF1 = 1200;
    EdE1 = 1;
    EdScale = b_.RestoreScale;
    EdSrcWL = 555;
    ComboSrc = 1;
    ComboGraph = 0;
    CbUseSymbols = CbShowLimit = true;
    CbShowGrid = CbTitle = false;
    SetDataFile("", NoDataLabel);
    ::ClearAllSeries();
    ShowSeries();
}

void TKnifeEdgeReadingsDlg::CopySerie()
{
    if (ActiveTab < 1 || ActiveTab > SeriesCount) return;
    const TSerieTab& tab = Series[static_cast<size_t>(ActiveTab)];
    std::string text;
    for (int row = Selection.Top; row <= Selection.Bottom; ++row) {
        for (int col = Selection.Left; col <= Selection.Right; ++col) {
            if (col > Selection.Left) text += '\t';
            // Selection counts columns from 1 but the cell pair from 0, hence col - 1. Rows need
            // no such step because row 0 of Cells is unused. The selection must lie within rows 1
            // to 50 and columns 1 to 2, as it indexes the arrays directly.
            text += tab.Cells[static_cast<size_t>(row)][static_cast<size_t>(col - 1)];
        }
        text += "\r\n";
    }
    Ui().SetClipboardText(text);
}

void TKnifeEdgeReadingsDlg::PasteSerie()
{
    if (ActiveTab < 1 || ActiveTab > SeriesCount) return;
    TSerieTab& tab = Series[static_cast<size_t>(ActiveTab)];
    // Only the top left corner counts: the pasted text may run past Bottom and Right. With Left =
    // 2, a line of two cells puts its first into the reading column and drops the second.
    int row = Selection.Top;
    for (const std::string& line : SplitTextLines(Ui().ClipboardText())) {
        if (row > ReadingRows) break;
        int col = Selection.Left;
        for (const std::string& cell : SplitCells(line)) {
            if (col > 2) break;
            tab.Cells[static_cast<size_t>(row)][static_cast<size_t>(col - 1)] = Trim(cell);
            ++col;
        }
        ++row;
    }
}

void TKnifeEdgeReadingsDlg::ClearSerie()
{
    if (ActiveTab < 1 || ActiveTab > SeriesCount) return;
    ::ClearSerie(ActiveTab);
    // Only the cleared tab: what was typed into the others stays for OK.
    ShowSerie(ActiveTab);
}

void TKnifeEdgeReadingsDlg::ClearAllSeries()
{
    ::ClearAllSeries();
    ShowSeries();
    SetDataFile("", NoDataLabel);
}

int TKnifeEdgeReadingsDlg::GridRows(int n) const
{
    const TSerieTab& tab = Series[static_cast<size_t>(n)];
    int last = 0;
    for (int i = 1; i <= ReadingRows; ++i)
        if (!tab.Cells[static_cast<size_t>(i)][0].empty() || !tab.Cells[static_cast<size_t>(i)][1].empty()) last = i;
    // The extra row leaves room to type the next reading: 0 to 9 filled rows show 10, 10 show 11,
    // and 50 stay at 50.
    return std::min(ReadingRows, std::max(ShownReadingRows, last + 1));
}

void TKnifeEdgeReadingsDlg::ShowSeries()
{
    for (int n = 1; n <= SeriesCount; ++n) ShowSerie(n);
}

void TKnifeEdgeReadingsDlg::ShowSerie(int n)
{
    const TSerieRec& s = Globals.Series[static_cast<size_t>(n)];
    TSerieTab& tab = Series[static_cast<size_t>(n)];
    // Starts from an empty tab, so zeros below leave blank cells and the comment lines do not pile
    // up on repeated calls.
    tab = {};
    for (size_t i = 1; i <= ReadingRows; ++i) {
        // StoreSerie reads this text back, not the original number, so OK stores a value at the
        // precision shown here.
        if (s.Zone[i] != 0) tab.Cells[i][0] = FormatReal(6, 2, s.Zone[i]);
        if (s.Reading[i] != 0) tab.Cells[i][1] = FormatReal(6, 3, s.Reading[i]);
    }
    tab.Caption = s.Caption;
    tab.Show = s.Show != 0;
    for (const std::string& line : s.Description)
        if (!Trim(line).empty()) tab.Comment.push_back(line);
}

void TKnifeEdgeReadingsDlg::StoreSerie(int n)
{
    TSerieRec& s = Globals.Series[static_cast<size_t>(n)];
    const TSerieTab& tab = Series[static_cast<size_t>(n)];
    for (size_t i = 1; i <= ReadingRows; ++i) {
        s.Zone[i] = StrToDouble(tab.Cells[i][0]);
        s.Reading[i] = StrToDouble(tab.Cells[i][1]);
    }
    s.Caption = tab.Caption;
    s.Show = tab.Show ? 1 : 0;
    s.Description.clear();
    for (const std::string& line : tab.Comment)
        if (!Trim(line).empty()) s.Description.push_back(line);
}

void TKnifeEdgeReadingsDlg::SetDataFile(const std::string& label, const std::string& file)
{
    // The global keeps the bare name and only the label gets the prefix, so reopening the dialog
    // shows the name alone.
    Globals.MirrorDataFile = file;
    LbFile = label + file;
}
