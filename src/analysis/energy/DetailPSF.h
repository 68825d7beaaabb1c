#pragma once
// The detail FFT PSF window (TFrmDetailPSF): the diffraction PSF of the
// active field and wavelength (the dialog chooses one of each; several are
// painted at the same place, the last one shown) as a false-colour square
// of up to 257 x 257 cells centred at (300, 210) of the plot area, computed
// stage by stage through the window's own FFT engine; its colour bar, the
// size of the shown square and the Airy disk in the scale unit, the cursor
// read-out of position and brightness, and the keys of scale, palette,
// unit and focus.
//
// The scale factor (pupil radius in cells) is kept within the grid (at
// most N / 2), and the picture warns when it is limited or when the PSF
// runs over the grid's edge.
#include <string>

#include "analysis/energy/FftPsfEngine.h"
#include "analysis/energy/PsfScaleTexts.h"
#include "analysis/frame/PlotValueGrid.h"
#include "analysis/frame/PlotterWindow.h"

class TDetailPSF : public TPlotterWindow {
public:
    explicit TDetailPSF(TFrameHost& host);

    // Where the computation's captions and its pause go: by default the
    // window's caption and a pause that lets the message loop run.
    void UseProgressView(TPsfProgressView& view) { progress_ = &view; }

    const TFftPsfEngine& Engine() const { return engine_; }
    const TPsfScaleTexts& ScaleTexts() const { return texts_; }
    const std::string& FieldText() const { return fieldText_; }
    const std::string& WavelengthText() const { return wavelengthText_; }
    const std::string& Warning() const { return warning_; }

    // The cells a grid of N shows across: N, at most 256.
    static int32_t ShownCells(int32_t N) { return N < 256 ? N : 256; }

protected:
    void DrawBody(TPlotterViews& v) override;
    bool HandleKey(TPlotKey key) override;
    std::optional<std::string> Readout(int x, int y) override;

private:
    class TCaptionView : public TPsfProgressView {
    public:
        explicit TCaptionView(TDetailPSF& w) : w_(w) {}
        void SetCaption(const std::string& text) override;
        void Pause(int32_t milliseconds) override;

    private:
        TDetailPSF& w_;
    };

    TFftPsfEngine engine_;
    TCaptionView captions_{*this};
    TPsfProgressView* progress_ = &captions_;
    TPsfScaleTexts texts_;
    std::string fieldText_, wavelengthText_, warning_;
    TPlotValueGrid values_;
};
