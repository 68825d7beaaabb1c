#pragma once
// Spot size versus focus, field and wavelength: the versus plot
// (analysis/frame/VersusPlot.h) of the RMS spot radius, the RMS spot size
// in x or in y (the data setting), in microns, millimetres or Airy disks.
// In these windows an Airy disk is the Airy radius of the design copy
// taken when the window was made; the automatic full scale (twice the
// largest ray deviation of the active fields on the focus axis, the
// deviation itself on the others) and the unit change of the Backspace key
// go by the Airy diameter. The limit line stands at the Airy radius, and
// on the wavelength axis rises from the Airy radius at the shortest to that
// at the longest wavelength.
#include "analysis/frame/VersusPlot.h"

class TSpotVersusPlot : public TVersusPlotWindow {
public:
    TSpotVersusPlot(const TWindowDescriptor& descriptor, TFrameHost& host, const TVersusPlotSettings& settings);

protected:
    TVersusQuantity Quantity() const override { return TVersusQuantity::Spot; }
    TVersusUnits CurrentUnits() const override;
    TVersusScale ComputeScale() override;
    void DrawLimit(TPantoGraph& plot) override;
    void DrawQuantityTexts(TPantoGraph& info, double y) override;
    void HomeKey() override;
    bool QuantityKey(TPlotKey key) override;
    double FocusKeyStep() const override { return 0.05; }

private:
    uint8_t Unit() const;
};

// The three windows and their settings.
TVersusPlotSettings SSvsFocusSettings();
TVersusPlotSettings SSvsFieldSettings();
TVersusPlotSettings SSvsWLSettings();

class TSSvsFocus : public TSpotVersusPlot {
public:
    explicit TSSvsFocus(TFrameHost& host);
};

class TSSvsField : public TSpotVersusPlot {
public:
    explicit TSSvsField(TFrameHost& host);
};

class TSSvsWL : public TSpotVersusPlot {
public:
    explicit TSSvsWL(TFrameHost& host);
};
