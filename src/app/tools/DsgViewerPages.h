#pragma once
// The pages of the Design Manager: the current design as text in each
// format the program writes, one page per outside program, and the log of
// the design readers. The widgets take each page's names and texts from here.
#include <string>
#include <vector>

class TDsgDataObj;

struct TDsgViewerPage {
    const char* Caption;      // the tab
    const char* Name;         // component suffix: TsVIRON, MemoVIRON, BtVIRON, MiLockVIRON
    const char* LockCaption;  // the page's item of the Lock menu
    const char* ButtonHint;
    int Kind;                 // outside-program kind of "View with" (app/tools/ExternalPrograms.h)
    int Picture;              // of the button: the program's (app/PictureList.h)
    void (*GetText)(const TDsgDataObj&, std::string&);  // nullptr: the page is always empty
};

inline constexpr int DsgViewerTextPages = 7;
inline constexpr int DsgViewerLogPage = 7;  // the reader log; no lock, no button

const TDsgViewerPage& DsgViewerPage(int page);

// The text of page 0 .. 6 for the design (lines joined by CR LF).
std::string DsgViewerPageText(int page, const TDsgDataObj& design);

// The text of a page's memo as the file "View with" hands on: each line
// ended by CR LF, the memo's own line ends of any kind.
std::string MemoFileText(const std::string& memoText);
