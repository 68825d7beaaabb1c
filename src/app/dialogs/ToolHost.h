#pragma once
// What the main window does for its tools and their dialogs: the design a
// tool changed shown in the surface editor, the text window of every text
// result, and the hourglass. The main window implements it; the tools'
// plain classes and their widgets are handed it.
#include <string>

class TToolHost {
public:
    virtual ~TToolHost() = default;
    // A tool changed the current design: it counts as changed (closing asks
    // to save it), the status bar shows its values anew, and the one surface
    // editor is shown beside the main window with its grid filled anew.
    virtual void ShowChangedDesign() = 0;
    // A new text window captioned caption and its number (CR LF text).
    virtual void ShowTextViewer(const std::string& caption, const std::string& text) = 0;
    virtual void SetBusyCursor(bool busy) = 0;
};

// The hourglass for the length of a scope.
class TBusyCursor {
public:
    explicit TBusyCursor(TToolHost& host) : host_(host) { host_.SetBusyCursor(true); }
    ~TBusyCursor() { host_.SetBusyCursor(false); }
    TBusyCursor(const TBusyCursor&) = delete;
    TBusyCursor& operator=(const TBusyCursor&) = delete;

private:
    TToolHost& host_;
};
