#pragma once
// What the main window does for its tools and their dialogs: the surface
// editor, the text window of every text result, the hourglass, and the
// application minimised while an outside program starts. The main window
// implements it; the tools' plain classes and their widgets are handed it.
#include <string>

class TToolHost {
public:
    virtual ~TToolHost() = default;
    // The one surface editor shown, placed beside the main window and its
    // grid filled anew from the current design.
    virtual void ShowSurfaceEditor() = 0;
    // A new text window captioned caption and its number (CR LF text).
    virtual void ShowTextViewer(const std::string& caption, const std::string& text) = 0;
    virtual void SetBusyCursor(bool busy) = 0;
    virtual void MinimizeApplication() = 0;
    virtual void RestoreApplication() = 0;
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
