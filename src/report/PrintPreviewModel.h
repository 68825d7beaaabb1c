#pragma once
// What the print preview decides by itself: where a picture lies on the
// page, the steps of its zoom buttons, a typed zoom and the page read-out.
// Positions are page units of the print component (platform/PagePrinter.h).
#include <optional>
#include <string>

// The top-left corner of a previewed picture on the page. The move buttons
// change it, and every later picture preview of the run starts from it.
// Reached only through `PreviewImageOrigin`.
struct TPreviewImageOrigin {
    int X = 500;
    int Y = 500;
};

extern TPreviewImageOrigin PreviewImageOrigin;

inline constexpr int PreviewMoveStep = 50;      // page units per press of a move button
inline constexpr int PreviewUnitsPerPixel = 4;  // page units per picture pixel
inline constexpr int PreviewStartZoom = 25;     // percent

// Zoom In: +5, but never above 200 (a zoom of 200 or more becomes 200).
int ZoomedIn(int zoom);
// Zoom Out: -5, but never below 25 (a zoom of 25 or less becomes 25).
int ZoomedOut(int zoom);

// A zoom typed into the zoom box: the whole text as a decimal number;
// nothing for any other text ("150%", "1.5", "").
std::optional<int> TypedZoom(const std::string& text);

// "2 of 5".
std::string PageReadout(int page, int pageCount);
