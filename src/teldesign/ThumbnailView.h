#pragma once
// One thumbnail of a designer window beside its picture: the check marks
// of its pop-up menu, the scales its last drawing left, the cursor read-out
// and the ruler marks that follow the pointer over the plot box (drawn in
// the not-xor mode, so drawing them again where they are wipes them out).
#include <optional>
#include <string>

#include "graphics/DeviceCanvas.h"

class TDsgDataObj;

enum class TThumbnailRuler : uint8_t { None, Vertical, Horizontal, Both };

// The plot box of the 160 x 160 thumbnails.
inline constexpr int ThumbPlotLeft = 20, ThumbPlotTop = 20, ThumbPlotSize = 120;

// A pointer at picture pixel (x, y) lies inside the plot box less its border.
bool InThumbnailPlot(int x, int y);

// The read-out's number: fixed with Decimals decimals, four significant
// digits, the exponent form from 10000 on.
std::string ReadoutNumber(double value, int decimals);

// The two labels of a read-out.
struct TReadout {
    std::string First, Second;
};

// Spot: "dX=" and "dY=" with the offset from the plot centre in the unit of
// the setting DSDScaleUnit (" mc", " mm" or " AD"), from the picture's
// pixels per millimetre and the design's Airy diameter.
std::optional<TReadout> SpotReadout(int x, int y, double spotScale, double airyDiameter);
// Spherochromatism: the height above the bottom of the box (mm, two
// decimals) and the longitudinal aberration from its centre (mm, four).
// None when a value cannot be formed (no scale yet): the labels stay.
std::optional<TReadout> SphChrReadout(int x, int y, double scaleX, double scaleY);

class TThumbnailView {
public:
    explicit TThumbnailView(bool circles) : circles_(circles) {}

    bool ShowCursor() const { return showCursor_; }
    // The ruler and circle items: enabled while the cursor is shown.
    bool MarksEnabled() const { return marksEnabled_; }
    TThumbnailRuler Ruler() const { return ruler_; }
    bool AiryDisk() const { return airyDisk_; }
    bool PhotoCircle() const { return photoCircle_; }

    // Each toggle also flips the enabled state of the ruler and circle items.
    void ToggleShowCursor();
    void SetRuler(TThumbnailRuler ruler) { ruler_ = ruler; }
    void ToggleAiryDisk() { airyDisk_ = !airyDisk_; }
    void TogglePhotoCircle() { photoCircle_ = !photoCircle_; }

    // After a new picture: its scales (pixels per millimetre; the spot
    // thumbnail's in x only) and no marks on it.
    void Drawn(double scaleX, double scaleY);
    double ScaleX() const { return scaleX_; }
    double ScaleY() const { return scaleY_; }

    // The pointer moved over the picture: the old marks wiped out and the
    // new ones drawn when it is inside the plot box (and the cursor is
    // shown). airyRadius in mm gives the Airy-disk circle.
    void MoveMarks(DeviceCanvas& canvas, int x, int y, double airyRadius, bool blackBackground);
    bool HasMarks() const { return lastX_ >= 0; }

private:
    void DrawMarks(DeviceCanvas& canvas, int x, int y, double airyRadius) const;

    const bool circles_;
    bool showCursor_ = true, marksEnabled_ = true;
    TThumbnailRuler ruler_ = TThumbnailRuler::None;
    bool airyDisk_ = false, photoCircle_ = false;
    double scaleX_ = 0, scaleY_ = 0;
    int lastX_ = -1, lastY_ = -1;
};
