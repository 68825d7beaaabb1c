#pragma once
// Process-wide state that many parts of the program share without passing
// it: the current design, its file name, the mirror-test series, the lens
// search record and the report lists. Reached only through `Globals`.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

class TDsgDataObj;
class TGlassObj;

// One measurement series of the mirror tests (zones 1..50; index 0 unused).
struct TSerieRec {
    std::string Caption;
    uint8_t Show = 0;
    std::vector<std::string> Description;
    std::array<double, 51> Zone{};
    std::array<double, 51> Reading{};
    std::array<double, 51> Profile{};
};

// Lens-catalog search criteria.
struct TLensSearchRec {
    uint8_t Flag1 = 0, Flag2 = 0, Flag3 = 0;
    int32_t Int1 = 0, Int2 = 0;
    int32_t Catalog = 0;  // lens catalog preselected when a design is added to a catalog
    std::string Text1, Text2;
    int32_t Int4 = 0;
    float Criteria[6] = {100, 50, 100, 1000, 50, 100};
};

// What the spot and spherochromatism thumbnails leave for the cursor
// read-outs of the design dialogs that show them.
struct TThumbnailValues {
    int32_t PlotOrgX = 0, PlotOrgY = 0;        // pixel of the chief ray's image point in spot plots
    float SpotScale = 0;                       // pixels per mm of the spot plots
    float SphChrScaleX = 0, SphChrScaleY = 0;  // pixels per mm of longitudinal aberration, of pupil height
    int32_t ThumbCursorX = -1, ThumbCursorY = -1;  // -1: no cursor mark
    int32_t SpotCursorX = -1, SpotCursorY = -1;
    int32_t SphChrCursorX = -1, SphChrCursorY = -1;
};

struct TCoreGlobals {
    TDsgDataObj* CurrentDesign = nullptr;  // owned by the main window
    TGlassObj* Glasses = nullptr;          // the global glass catalog set, owned by the main window
    std::string DsgFileName;               // file name of the current design, without folder
    bool DesignModified = false;           // the current design has changes its file does not hold

    int32_t NumPlotPoints = 0;  // intervals of the versus-focus/field/wavelength curves

    // Entries a recent-files list keeps; lists take it when they are made.
    // The configuration window sets it; no file keeps it.
    uint8_t MaxHistoryFiles = 10;

    // Values the configuration defaults set that are no keys of VIRON.INI.
    std::string DesignTitle;          // title printed by the paraxial reports
    int32_t FirstSurface = 0;         // surface range drawn by the layout windows
    int32_t LastSurface = 0;
    uint8_t LightSourceMode = 0;      // knife-edge source: 0 fixed, 1 moving with the knife
    uint8_t FoucaultAnimVary = 0;     // Foucault animation varies: 0 longitudinal, 1 transverse shift
    float PrincipalRayAngle = 0;      // largest field angle (degrees)
    float AnalysedFieldAngle = 0;     // field angle of the field sweeps and reports (degrees)
    float Progress = 0;               // fraction 0..1 of a long computation, shown in captions
    uint8_t TraceRayKind = 0;         // ray of the ray-trace report: 0 aperture, 1 principal, 2 meridional, 3 sagittal, 4 skew
    std::string TelGlass;             // corrector glass of the catadioptric telescope designers
    double TelGlassIndex = 0;         // its refractive index, which their formulas use

    // The animation settings of the plot windows (the animation settings
    // dialog edits them; Pause, AnimateBack and VSaveSequence are keys of VIRON.INI).
    uint8_t AnimDest = 0;          // 0 screen, 1 file sequence, 2 GIF animation
    uint8_t AnimFileType = 5;      // picture kind of the frame files: 0 PDF, 1 BMP, 2 TIFF, 3 EMF, 4 JPG, 5 GIF
    float AnimFocusRange = 1.0f;   // mm: a focus animation runs from -range to +range
    float AnimFocusStep = 0.1f;    // mm between two frames
    int32_t AnimDelay = 100;       // ms, the frame delay written into a GIF animation
    std::string AnimName;          // base name of the animation's files, set by the animating window

    // Indices of the glass handled by the doublet/triplet designers and the
    // lens calculator at 486.13, 587.56 and 656.27 nm; the designers' glass
    // choice also leaves its index at 546.07 nm and its relative partial
    // dispersion (nF - ne) / (nF - nC) for the lens calculator.
    float GlassNF = 0, GlassNd = 0, GlassNC = 0;
    float GlassNe = 0, GlassPFe = 0;

    std::array<TSerieRec, 6> Series{};  // 1..5 used
    // The knife-edge data set: its title (written into .KED files) and what
    // the readings dialogs show as its source ("No Knife-Edge Data",
    // "Temporary Example" or a file name).
    std::string MirrorDataTitle = "Design has no Title";
    std::string MirrorDataFile;
    // The titles and diffraction-limit options of the four knife-edge
    // reductions (Millies-Lacroix, Sinnott, Maksutov, Texereau); no file keeps them.
    std::string MLGATitle = "Mirror has no Title", SMRPTitle = "Mirror has no Title",
                MMRPTitle = "Mirror has no Title", TMRPTitle = "Mirror has no Title";
    bool MLGAShowLimit = false, SMRPShowLimit = false, MMRPShowLimit = false, TMRPShowLimit = false;
    // The simulated tests: the Foucault picture's title (no file keeps it),
    // the radius of curvature of the mirror last drawn (2 |F1|) and the
    // pattern centre the pointer read-out last chose (world units of the
    // picture area).
    std::string FoucaultTitle = "Mirror has no Title";
    std::string RonchiTitle = "Mirror has no Title";  // the Ronchi picture's, the same way
    float MirrorRadius = 0;
    int32_t PlotOrgX = 0, PlotOrgY = 0;
    // The titles of the Mosby and Terebizh null-test pictures (no file keeps them).
    std::string MosbyTitle = "Mirror has no Title", TerebizhTitle = "Mirror has no Title";
    TLensSearchRec LensSearch;

    std::vector<std::string> LogList;    // reader warnings of the mirror-test files
    std::vector<std::string> OptReport;  // report lines of the last optimization run
    std::vector<std::string> TolReport;  // report lines of the last tolerancing run
    bool OptTerminate = false;           // set by the Terminate buttons, polled by long runs

    // Pen, font and brush colours kept by SaveCanvasColors for RestoreCanvasColors
    // (one trio: a second save replaces the first).
    std::array<uint32_t, 3> SavedCanvasColors{};

    TThumbnailValues Thumbnail;

    // What the selection dialogs chose: the telescope type (1 Newtonian, 2 to
    // 6 the two-mirror family, 9 to 14 the catadioptric cameras and
    // Cassegrains, 15 to 17 the refractors, 19 Stevick-Paul) and the mirror
    // test (1 Foucault, 2 Ronchi, 4 Mosby, 5 Terebizh, 6 to 9 the knife-edge
    // readings of Texereau, Sinnott, Maksutov and Millies-Lacroix).
    uint8_t TelDsgType = 0;
    uint8_t MirrorTestType = 0;
};

extern TCoreGlobals Globals;
