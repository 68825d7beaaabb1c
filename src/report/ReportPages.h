#pragma once
// The pages of the PDF design report as data: one row per page number
// (1 to 40; 18 and 26 have none) with its tab caption, outline title,
// generate-button hint, kind and the check box of the page selection
// dialog that sets it. The page flags and the dialog's choices live here,
// one set for every report window.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

enum class TReportPageKind : uint8_t { Cover, Text, Picture, Reserved };

// The check boxes of the page selection dialog, in their declared order.
enum class TReportChoice : uint8_t {
    FileData, ApertureRay, PrincipalRay, RealRay, SeidelCalculations, Cover, MultiSpotDiagram,
    DetailSpotDiagram, SurfaceWavefront, ContourWavefront, GeometricalPSF, Optical2DLayout, GeomTFMTF,
    CombinationPlot, TangRayAberr, SagittalRayAberr, TangWFAberr, SagittalWFAberr, Vignetting, SSvsFocus,
    SSvsField, SSvsWavelength, EncircledEnergy, WFvsFocus, WFvsField, WFvsWavelength, SphericalAberr,
    Astigmatism, Spherochromatism, Distortion, DetailFFTPSF, MatrixSpotDiagram, GeometricalMTF, ChromaticAberr,
    Coma, DiffractionMTF,
};
inline constexpr int ReportChoiceCount = 36;

// The dialog's caption of a choice ("Surface Wafefront" as the dialog has it).
const char* ReportChoiceCaption(TReportChoice choice);

struct TReportChoices {
    std::array<bool, ReportChoiceCount> Checked{};
    bool operator[](TReportChoice c) const { return Checked[static_cast<size_t>(c)]; }
    bool& operator[](TReportChoice c) { return Checked[static_cast<size_t>(c)]; }
};

inline constexpr int ReportPageCount = 40;
inline constexpr double ReportPageWidth = 720, ReportPageHeight = 850, ReportPageMargin = 32;

struct TReportPageRow {
    int Number;
    const char* TabCaption;
    const char* OutlineTitle;
    const char* Hint;  // of the generate button
    TReportPageKind Kind;
    std::optional<TReportChoice> Choice;  // none: the reserved pages
};

// Every page, by ascending number.
std::span<const TReportPageRow> ReportPageRows();
// The row of a page number; nullptr for 18, 26 and numbers outside 1 .. 40.
const TReportPageRow* ReportPageRow(int number);

// One flag per page number (index 0 unused): a page goes into the PDF only
// when its flag is set.
struct TReportPageFlags {
    std::array<bool, ReportPageCount + 1> Set{};
    // As a report window opening leaves them: the cover in, every other out.
    void Reset();
    // Each page with a choice takes that choice's state.
    void Apply(const TReportChoices& choices);
};

// The report module's state, shared by every report window.
struct TReportState {
    TReportPageFlags Flags;
    TReportChoices Choices;
};
TReportState& ReportState();

// The name the save dialog proposes: the design file's name without its
// last four characters, then ".pdf".
std::string ProposedReportFileName(const std::string& designFileName);
