#pragma once
// One curve of the graph panel: its points as stored (without the offsets),
// the labels and markers drawn at points, and how it is drawn. Panning a
// curve moves its offsets, never its points.
#include <cstdint>
#include <string>
#include <vector>

#include "base/Color.h"
#include "graphics/DeviceCanvas.h"

struct TXYPoint {
    double X = 0, Y = 0;
};

struct TCurveLabel {
    int Point = 0;
    std::string Text;  // at most 32 characters
    TColor Color = clBlack;
    int Dx = 0, Dy = 0;  // pixel offset of the text's top-left corner from the point
};

// Kinds: 0 square, 1 circle, 2 diagonal cross; others draw nothing.
struct TCurveMarker {
    int Point = 0;
    uint8_t Kind = 0;
    TColor Color = clBlack;
};

struct TCurve {
    std::vector<TXYPoint> Points;
    std::vector<TCurveLabel> Labels;
    std::vector<TCurveMarker> Markers;
    TCanvasFont LabelFont;  // "small font", 7 points
    std::string Name;
    bool Visible = true;
    TColor Color = clWhite;
    uint8_t Width = 1;
    TPenStyle Style = TPenStyle::Solid;
    double XOffset = 0, YOffset = 0;
    uint8_t MarkerSize = 4;  // half size in pixels

    TCurve();
    // The point as read: stored value plus the offsets.
    TXYPoint At(size_t i) const { return {Points[i].X + XOffset, Points[i].Y + YOffset}; }
};
