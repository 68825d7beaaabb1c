/*
 * Supplies the Design Manager's pages from one table, in which a row's position is its page
 * number, and prepares memo text for handing on. The text of a page comes from the writer function
 * in its row.
 */
#include "app/tools/DsgViewerPages.h"

#include "app/PictureList.h"
#include "app/tools/ExternalPrograms.h"
#include "base/Exceptions.h"
#include "core/formats/CodeVWriter.h"
#include "core/formats/DsgFile.h"
#include "core/formats/OptalixFile.h"
#include "core/formats/OsloFile.h"
#include "core/formats/ZemaxFile.h"

namespace {

// The CODE V button's hint and lock caption are the program's own.
const TDsgViewerPage Pages[DsgViewerTextPages] = {
    {"VIRON", "VIRON", "Lock &VIRON", "View with VIRON", ekVIRON, piProgramVIRON, GetDsgText},
    {"ZEMAX", "ZEMAX", "Lock &ZEMAX", "View with ZEMAX", ekZEMAX, piProgramZEMAX, GetZmxText},
    {"OSLO", "OSLO", "Lock &OSLO", "View with OSLO", ekOSLO, piProgramOSLO, GetLenText},
    {"OpTaliX", "OpTaliX", "Lock OpTali&X", "View with OpTaliX", ekOpTaliX, piProgramOpTaliX, GetOtxText},
    {"CODE V", "CODEV", "Look CODE V", "View with OpTaliX", ekCODEV, piProgramCODEV, GetSeqText},
    {"VOB", "VOB", "Lock &VOB", "View with VOB", ekVOB, piProgramVOB, nullptr},
    {"ATMOS", "ATMOS", "Lock &ATMOS", "View with ATMOS", ekATMOS, piProgramATMOS, nullptr},
};

}  // namespace

const TDsgViewerPage& DsgViewerPage(int page)
{
    // The log page has the number 7, one past the table, and is refused here like any other bad
    // number.
    if (page < 0 || page >= DsgViewerTextPages) throw EListError("No Design Manager text page " + std::to_string(page));
    return Pages[page];
}

std::string DsgViewerPageText(int page, const TDsgDataObj& design)
{
    std::string text;
    // The pages without a writer, VOB and ATMOS, give an empty text.
    if (const auto get = DsgViewerPage(page).GetText) get(design, text);
    return text;
}

std::string MemoFileText(const std::string& memoText)
{
    std::string out;
    for (size_t i = 0; i < memoText.size(); ++i) {
        const char c = memoText[i];
        if (c != '\r' && c != '\n') {
            out += c;
            continue;
        }
        out += "\r\n";
        // A CR LF pair counts as one line end, while two LFs are two: "a\r\nb\n\nc" gives lines
        // "a", "b", an empty one and "c".
        if (c == '\r' && i + 1 < memoText.size() && memoText[i + 1] == '\n') ++i;
    }
    // The last line gets its end if it has none; an empty memo stays empty.
    if (!out.empty() && out.back() != '\n') out += "\r\n";
    return out;
}
