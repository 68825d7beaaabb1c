#pragma once
// One axis of the graph panel: the range shown, the range a reset returns
// to, the tick layout and the pixel mapping along the axis. Pixels count
// from the start of the axis (the plot area's left or bottom edge); the
// pan offset moves the whole scale by whole pixels.
#include <cstdint>
#include <functional>
#include <string>

// Texts of the graph panel hold at most 32 characters.
std::string Str32(const std::string& text);

class TAxis {
public:
    explicit TAxis(std::string title = "Axis-Title");

    // Raised by the setters below (the graph repaints).
    std::function<void()> OnChange;

    // The range shown and the range a reset returns to.
    double Min() const { return min_; }
    double Max() const { return max_; }
    double OrigMin = 0, OrigMax = 10;
    // Refused (nothing changes) when the value equals the bound it replaces
    // or would not keep Min < Max; otherwise it also becomes the original.
    void SetMin(double v);
    void SetMax(double v);

    const std::string& Title() const { return title_; }
    uint8_t MainTicks() const { return mainTicks_; }
    uint8_t SubTicks() const { return subTicks_; }
    uint8_t MainTickLen() const { return mainTickLen_; }
    uint8_t SubTickLen() const { return subTickLen_; }
    uint8_t Decimals() const { return decimals_; }
    bool ShowMainGrid() const { return showMainGrid_; }
    bool ShowSubGrid() const { return showSubGrid_; }
    void SetTitle(const std::string& title);
    void SetMainTicks(uint8_t n);  // 0 refused
    void SetSubTicks(uint8_t n);   // 0 refused: an interval needs a sub tick
    void SetMainTickLen(uint8_t n);
    void SetSubTickLen(uint8_t n);
    void SetDecimals(uint8_t n);  // above 4 refused
    void SetShowMainGrid(bool on);
    void SetShowSubGrid(bool on);

    // Length in pixels, from the control's size (at least one pixel).
    int AxisLength() const { return axisLength_; }
    void SetLength(int length);

    // Derived by Recalc.
    double PixelsPerUnit = 0;
    double MainStep = 0;
    double UnitsPerPixel = 0;
    int SubTickCount = 0;
    double SubTickPixels = 0;

    double ZoomFactor = 1.0;  // divisor of ZoomBy; 1 after a reset
    int PanOffset = 0;        // pixels the scale is panned by
    int PanTicks = 0;         // PanOffset in whole sub-tick spacings

    void Recalc();
    double PixelToValue(double p) const;
    // Nearest pixel, halves to even, plus the pan offset.
    int ValueToPixel(double v) const;
    // The range grows (F > 1) or shrinks (F < 1) about its centre to
    // 3d - 2d / (F ZoomFactor).
    void ZoomBy(double f);
    void CenterAt(double v);
    double Centre() const { return min_ + (max_ - min_) / 2; }
    // Takes the range when it overlaps the present one; no Recalc (used for
    // shifts by whole main steps, which keep the step).
    void MoveRange(double newMin, double newMax);
    // The offset kept below one main interval by moving the range in whole
    // main steps (before the ticks are drawn).
    void NormalizePan();
    // Back to the original range, no zoom and no pan.
    void Reset();

private:
    void Changed();

    std::string title_;
    double min_ = 0, max_ = 10;
    int axisLength_ = 200;
    uint8_t mainTicks_ = 5, subTicks_ = 5, mainTickLen_ = 10, subTickLen_ = 5, decimals_ = 2;
    bool showMainGrid_ = true, showSubGrid_ = false;
};
