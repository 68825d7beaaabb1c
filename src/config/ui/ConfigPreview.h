#pragma once
// The preview of the configuration window's graphic page: three sample plot
// pictures (a through-focus window, a detail plot window and a curve plot
// window) painted from the graphic working record by the plot-frame
// routines that the analysis windows use, so the preview shows what a plot
// will look like. No widget here: the page shows the pictures.
#include "config/AnalysisRecords.h"
#include "graphics/DeviceCanvas.h"

class TDsgDataObj;

enum class TPreviewSheet { ThroughFocus, DetailPlot, CurvePlot };

// The size of a canvas-style plot picture.
inline constexpr int PreviewWidth = 640, PreviewHeight = 420;

// The sample design whose texts the headers show.
void MakePreviewDesign(TDsgDataObj& design);

// Paints one sheet at PreviewWidth x PreviewHeight. The settings are those
// of the record while it paints and are put back afterwards.
void DrawConfigPreview(DeviceCanvas& canvas, TPreviewSheet sheet, const TConfigDlgRec& rec,
                       const TDsgDataObj& design);
