#pragma once
// The colour, font and position properties of the graph panel. Each setter
// stores its value and raises OnChange, on which the graph repaints.
#include <functional>

#include "base/Color.h"
#include "graphics/DeviceCanvas.h"

class TGraphProperty {
public:
    std::function<void()> OnChange;

protected:
    template <class T>
    void Store(T& field, const T& value)
    {
        field = value;
        if (OnChange) OnChange();
    }
};

class TColors : public TGraphProperty {
public:
    TColor AxisBkGnd() const { return axisBkGnd_; }
    TColor TickColor() const { return tickColor_; }
    TColor GraphBkGnd() const { return graphBkGnd_; }
    TColor MainGridColor() const { return mainGridColor_; }
    TColor SubGridColor() const { return subGridColor_; }
    void SetAxisBkGnd(TColor c) { Store(axisBkGnd_, c); }
    void SetTickColor(TColor c) { Store(tickColor_, c); }
    void SetGraphBkGnd(TColor c) { Store(graphBkGnd_, c); }
    void SetMainGridColor(TColor c) { Store(mainGridColor_, c); }
    void SetSubGridColor(TColor c) { Store(subGridColor_, c); }

private:
    TColor axisBkGnd_ = 0xC0C0C0;  // silver
    TColor tickColor_ = clBlack;
    TColor graphBkGnd_ = clBlack;
    TColor mainGridColor_ = 0x808080;
    TColor subGridColor_ = 0x808080;
};

// A font as the panel's defaults name it.
TCanvasFont GraphFont(const char* name, int size, bool bold, TColor color);

class TFonts : public TGraphProperty {
public:
    const TCanvasFont& AxisScale() const { return axisScale_; }  // the tick labels
    const TCanvasFont& AxisTitle() const { return axisTitle_; }
    const TCanvasFont& GraphTitle() const { return graphTitle_; }
    void SetAxisScale(const TCanvasFont& f) { Store(axisScale_, f); }
    void SetAxisTitle(const TCanvasFont& f) { Store(axisTitle_, f); }
    void SetGraphTitle(const TCanvasFont& f) { Store(graphTitle_, f); }

private:
    TCanvasFont axisScale_ = GraphFont("small fonts", 7, false, 0x800000);  // navy
    TCanvasFont axisTitle_ = GraphFont("arial", 8, true, 0x000080);         // maroon
    TCanvasFont graphTitle_ = GraphFont("arial", 10, true, 0x000080);
};

// Pixels. The margins around the plot area; TitleLeft 0 centres the title;
// XAxisTitle is the distance of the x title's top from the bottom edge,
// YAxisTitle that of the y title from the left edge.
class TPositions : public TGraphProperty {
public:
    int XAxisLeft() const { return xAxisLeft_; }
    int XAxisRight() const { return xAxisRight_; }
    int YAxisTop() const { return yAxisTop_; }
    int YAxisBottom() const { return yAxisBottom_; }
    int TitleTop() const { return titleTop_; }
    int TitleLeft() const { return titleLeft_; }
    int XAxisTitle() const { return xAxisTitle_; }
    int YAxisTitle() const { return yAxisTitle_; }
    void SetXAxisLeft(int v) { Store(xAxisLeft_, v); }
    void SetXAxisRight(int v) { Store(xAxisRight_, v); }
    void SetYAxisTop(int v) { Store(yAxisTop_, v); }
    void SetYAxisBottom(int v) { Store(yAxisBottom_, v); }
    void SetTitleTop(int v) { Store(titleTop_, v); }
    void SetTitleLeft(int v) { Store(titleLeft_, v); }
    void SetXAxisTitle(int v) { Store(xAxisTitle_, v); }
    void SetYAxisTitle(int v) { Store(yAxisTitle_, v); }

private:
    int xAxisLeft_ = 60, xAxisRight_ = 15, yAxisTop_ = 30, yAxisBottom_ = 50;
    int titleTop_ = 5, titleLeft_ = 0, xAxisTitle_ = 20, yAxisTitle_ = 5;
};
