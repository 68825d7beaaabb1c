/*
 * Writes the knife-edge readings held in the globals as keyword text and reads such text back into
 * them. Writing builds the whole text in memory and saves it in one go. Reading goes statement by
 * statement: TKnifeEdgeReader takes a keyword, lets Statement or SerieStatement store the values,
 * and skips what is left. The current series and row are counted in the reader, so the order of
 * statements decides where values land, and statements without a place are logged while reading
 * goes on.
 */
#include "mirrortest/KnifeEdgeFile.h"

#include <optional>
#include <vector>

#include "base/Exceptions.h"
#include "base/FormatReal.h"
#include "base/SameText.h"
#include "base/TextHelpers.h"
#include "base/WholeFile.h"
#include "core/CoreGlobals.h"
#include "core/Settings.h"
#include "core/formats/CodeScanner.h"
#include "optics/common/CodeTables.h"
#include "optics/common/MirrorSeries.h"

namespace {

// Series and rows are counted from 1, so the arrays behind them need one element more than these
// limits.
constexpr int SeriesCount = 5;
constexpr int RowCount = 50;

// The reader's error boxes name the line from 1 and the column as "Spalte".
constexpr TScanErrorStyle KnifeEdgeScanErrors{1, " Spalte : ", ">"};

// The keyword's length is taken off the limit for the quoted text. A text split over several lines
// is put together again by the reader's Text.
void AddQuoted(std::string& file, const std::string& keyword, const std::string& text)
{
    for (const std::string& line : SplitTextLines(keyword + QuoteText(text, MaxTokenLength - keyword.size())))
        file += line + "\r\n";
}

class TKnifeEdgeReader {
public:
    explicit TKnifeEdgeReader(std::vector<std::string> lines)
    {
        scan_.ErrorStyle = KnifeEdgeScanErrors;
        scan_.Start(std::move(lines));
    }

    void Read()
    {
        while (scan_.BeforeLastLine()) {
            keyword_ = scan_.ReadToken(smWord);
            // Kept so that Text can tell whether the scanner has already moved on to another line.
            keywordLine_ = scan_.ScanErrRow;
            Statement();
            // Drops what the handler left unread, such as the "nm" behind the WL number or the
            // text of a REM.
            scan_.SkipStatement();
        }
    }

private:
    void Statement()
    {
        const std::string& k = keyword_;
        if (k == "REM") return;
        if (k == "TITLE") Globals.MirrorDataTitle = Text(true);
        else if (k == "DIAM") Number(Cfg.D1);
        else if (k == "F") Number(Cfg.F1);
        else if (k == "E") Number(Cfg.E1);
        else if (k == "WL") Number(Cfg.LambdaSrc);
        else if (k == "SRC") Globals.LightSourceMode = IsMovedText(Text(true)) ? 1 : 0;
        else if (k == "SERIE") Serie();
        else if (k == "SHOW" || k == "CAPTION" || k == "DATA" || k == "DSCR") SerieStatement();
        else Log("[Command not supported]");
    }

    void Serie()
    {
        // The number written behind SERIE is not used: a file with SERIE 1 and SERIE 3 fills
        // series 1 and 2. The count also rises past the limit, which is how SerieStatement knows
        // that it is inside an ignored series.
        ++serie_;
        row_ = 0;
        if (serie_ > SeriesCount) {
            Log("[More than " + std::to_string(SeriesCount) + " series: ignored]");
            return;
        }
        // DSCR lines are appended, so those of an earlier file would otherwise stay in front.
        Current().Description.clear();
    }

    void SerieStatement()
    {
        if (serie_ == 0) {
            Log("[No SERIE before it: ignored]");
            return;
        }
        // Silent, because Serie has already logged the series as a whole.
        if (serie_ > SeriesCount) return;  // the ignored series' own statements
        TSerieRec& s = Current();
        if (keyword_ == "SHOW") {
            if (const auto v = Value()) s.Show = Flag(*v) ? 1 : 0;
        } else if (keyword_ == "CAPTION") {
            s.Caption = Text(true);
        } else if (keyword_ == "DSCR") {
            // Untrimmed, so that the indentation of a bare description line survives.
            s.Description.push_back(Text(false));
        } else if (row_ >= RowCount) {
            Log("[More than " + std::to_string(RowCount) + " rows in series " + std::to_string(serie_) +
                ": ignored]");
        } else {
            // Raised before use: the first row goes to index 1 and the fiftieth to index 50, after
            // which the test above turns rows away.
            ++row_;
            // Zone and reading are taken in separate statements because each call moves the
            // scanner on, and the zone comes first in the file. A missing one counts as 0.
            const auto zone = Value();
            const auto reading = Value();
            s.Zone[static_cast<size_t>(row_)] = zone ? StrToDouble(*zone) : 0;
            s.Reading[static_cast<size_t>(row_)] = reading ? StrToDouble(*reading) : 0;
        }
    }

    TSerieRec& Current() { return Globals.Series[static_cast<size_t>(serie_)]; }

    // The next token of the statement; none when the statement has ended.
    std::optional<std::string> Value()
    {
        // Without this test a short statement would take its value from the statement that
        // follows.
        if (scan_.ScanDelim == EndOfStatement) return std::nullopt;
        return scan_.ReadToken(smKeepCase);
    }

    void Number(float& target)
    {
        // A keyword without a value leaves the target as it was.
        if (const auto v = Value()) target = static_cast<float>(StrToDouble(*v));
    }

    // "-1", any other number but 0, and "TRUE" are set; "0" and "FALSE" not.
    static bool Flag(const std::string& token)
    {
        const std::string upper = UpperCase(token);
        if (upper == "TRUE") return true;
        if (upper == "FALSE") return false;
        if (!IsNumericVariant(token)) throw EConvertError("'" + token + "' is not a valid boolean value");
        return StrToDouble(token) != 0;
    }

    // A quoted text as written, or the bare words of the statement (each
    // followed by one blank; trimmed when asked).
    std::string Text(bool trimBare)
    {
        // A bare "TITLE=" ends its line: the text is empty, and the next
        // line is a statement of its own.
        if (scan_.ScanLineIndex != keywordLine_) {
            // Marks the statement as finished, the state that Value and StartsQuoted test for.
            scan_.ScanDelim = EndOfStatement;
            return "";
        }
        if (!StartsQuoted()) {
            const std::string text = scan_.ReadStatementText();
            return trimBare ? Trim(text) : text;
        }
        std::string text;
        // The pieces are joined with nothing between them, since blanks belong to the quoted text
        // itself.
        do text += scan_.ReadToken(smText);
        while (scan_.NextIsQuotedText());
        return text;
    }

    bool StartsQuoted() const
    {
        // ScanPos counts from 1, so position 5 is the character at index 4; a position past the
        // end of the line means no quote.
        const size_t at = scan_.ScanPos;
        return scan_.ScanDelim != EndOfStatement && at <= scan_.ScanLine.size() && scan_.ScanLine[at - 1] == '|';
    }

    void Log(const std::string& why)
    {
        // Reads the rest of the statement too, so the log entry shows it together with its
        // keyword.
        Globals.LogList.push_back("Knife-Edge: " + keyword_ + scan_.ReadUnknownStatementText() + " " + why);
    }

    TCodeScanner scan_;
    std::string keyword_;
    int32_t keywordLine_ = 0;
    int serie_ = 0;  // the series of the last SERIE statement
    int row_ = 0;    // the rows read into it
};

TFileDialogRequest KnifeEdgeRequest(const char* title)
{
    TFileDialogRequest r;
    r.Title = title;
    r.Filter = "Knife-Edge Data *.KED|*.KED|Text Files *.txt|*.txt|All Files *.*|*.*";
    r.DefaultExt = "KED";
    r.InitialDir = Cfg.MirrTestPath;
    return r;
}

}  // namespace

void WriteKnifeEdgeFile(const std::string& fileName)
{
    std::string file = "REM Knife-Edge Data Reading\r\n";
    AddQuoted(file, "TITLE=", Globals.MirrorDataTitle);
    file += "DIAM=" + FormatReal(8, 3, Cfg.D1) + "\r\n";
    file += "F=" + FormatReal(8, 3, Cfg.F1) + "\r\n";
    file += "E=" + FormatReal(8, 3, Cfg.E1) + "\r\n";
    file += "WL=" + FormatReal(8, 2, Cfg.LambdaSrc) + " nm\r\n";
    file += std::string("SRC=") + (Globals.LightSourceMode == 1 ? "Moved" : "Fixed") + "\r\n";
    // Series without data are left out, so those behind a gap move up when the file is read again.
    for (int n = 1; n <= SeriesCount; ++n) {
        if (!SerieHasData(n)) continue;
        const TSerieRec& s = Globals.Series[static_cast<size_t>(n)];
        file += "\r\nSERIE " + std::to_string(n) + "\r\n";
        file += std::string("SHOW=") + (s.Show ? "-1" : "0") + "\r\n";
        AddQuoted(file, "CAPTION=", s.Caption);
        file += "REM   Zone       LA\r\n";
        // A zone of 0 marks an unused row. Zones 10, 0, 30 are written as two DATA lines and come
        // back as rows 1 and 2.
        for (size_t i = 1; i <= RowCount; ++i)
            if (s.Zone[i] != 0) file += "DATA=" + FormatReal(6, 2, s.Zone[i]) + "   " + FormatReal(8, 3, s.Reading[i]) + "\r\n";
        // Blank description lines are not written, so they are lost on the way through a file.
        for (const std::string& line : s.Description)
            if (!Trim(line).empty()) AddQuoted(file, "DSCR ", line);
    }
    SaveWholeFile(fileName, file);
}

bool ReadKnifeEdgeFile(const std::string& fileName)
{
    std::vector<std::string> lines;
    // Loaded completely before the reader starts, so a file that cannot be read leaves the globals
    // untouched.
    if (!LoadTextLines(fileName, lines)) throw EInOutError("Cannot open file \"" + fileName + "\"");
    TKnifeEdgeReader(std::move(lines)).Read();
    // Failures leave as exceptions, so a caller never receives false.
    return true;
}

TFileDialogRequest KnifeEdgeOpenRequest() { return KnifeEdgeRequest("Load Knife-Edge Reading Data"); }

TFileDialogRequest KnifeEdgeSaveRequest() { return KnifeEdgeRequest("Save Knife-Edge Reading Data"); }
