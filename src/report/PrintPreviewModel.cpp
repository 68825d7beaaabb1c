/*
 * Holds the picture position that previews share and works out zoom steps, typed zooms and the
 * page read-out.
 */
#include "report/PrintPreviewModel.h"

#include <charconv>

TPreviewImageOrigin PreviewImageOrigin;

namespace {

constexpr int ZoomStep = 5;
constexpr int ZoomInLimit = 200;
constexpr int ZoomOutLimit = 25;

}  // namespace

int ZoomedIn(int zoom) { return zoom >= ZoomInLimit ? ZoomInLimit : zoom + ZoomStep; }

int ZoomedOut(int zoom) { return zoom <= ZoomOutLimit ? ZoomOutLimit : zoom - ZoomStep; }

std::optional<int> TypedZoom(const std::string& text)
{
    const char* first = text.data();
    const char* last = first + text.size();
    int value = 0;
    const auto [end, error] = std::from_chars(first, last, value);
    // "150%" parses as 150 but stops before the end, so it is refused; a number too large for an
    // int arrives as an error.
    if (error != std::errc() || end != last) return std::nullopt;
    return value;
}

std::string PageReadout(int page, int pageCount) { return std::to_string(page) + " of " + std::to_string(pageCount); }
