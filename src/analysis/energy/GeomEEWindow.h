#pragma once
// The geometric encircled energy window: for the active fields and
// wavelengths, the share of the traced rays within a radius of the chief
// ray's image point (or beyond it) against the radius in microns,
// millimetres or Airy disks of the window's Airy radius, with the
// diffraction limit marked, the report panel and its table, the text
// view, the CSV export, the read-out and the keys.
#include <string>
#include <vector>

#include "analysis/energy/EncircledEnergy.h"
#include "analysis/energy/EnergyWindow.h"

class TGeomEEWindow : public TEnergyWindow {
public:
    explicit TGeomEEWindow(TFrameHost& host);

    const TEncircledEnergy& Results() const { return ee_; }

    std::string BuildTextTable() override { return EncircledEnergyText(ee_); }
    std::vector<std::string> CsvLines() override { return EncircledEnergyCsvLines(ee_); }

protected:
    void Compute() override;
    void Paint(DeviceCanvas& canvas) override;
    std::vector<std::string> ReadoutParts(int x, int y) override;
    bool HandleKey(TPlotKey key) override;

private:
    TEnergyPicture Picture() const;
    void PaintTable(DeviceCanvas& canvas) const;

    TEncircledEnergy ee_;
    TEnergyDesignTexts texts_;
    std::string airyText_;
    std::vector<TPlacedText> legend_;
    // Of ee_.Curves: their wavelengths' colours and texts.
    std::vector<TColor> curveColors_;
    std::vector<std::string> curveTexts_;
};

// The scale keys' step in the unit: 5 microns, 0.01 mm or 0.1 Airy disk.
double EncircledEnergyScaleStep(uint8_t unit);
