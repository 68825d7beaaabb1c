#pragma once
// One optical design: surfaces, fields, wavelengths, glass set, merit
// function and texts, with the aperture, first-order values and the report
// texts built from them. Loading and saving by file extension are defined
// with the design-file formats (core/formats/DesignFileDispatch.cpp).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/DataClass.h"
#include "core/FieldData.h"
#include "core/GlassData.h"
#include "core/MeritData.h"
#include "core/SurfaceData.h"
#include "core/WavelengthData.h"

// Lens units (LensUnit).
inline constexpr uint8_t unitMetre = 0;
inline constexpr uint8_t unitCentimetre = 1;
inline constexpr uint8_t unitMillimetre = 2;
inline constexpr uint8_t unitInch = 3;

// Field types (FieldType).
inline constexpr uint8_t fieldAngle = 0;
inline constexpr uint8_t fieldObjectHeight = 1;
inline constexpr uint8_t fieldImageHeight = 2;

// Aperture kinds (ApertureKind).
inline constexpr uint8_t apertureEPD = 0;
inline constexpr uint8_t apertureFNumber = 1;  // image space
inline constexpr uint8_t apertureNA = 2;       // object space

inline constexpr double InfiniteThickness = 1e10;  // thicknesses from here on are infinite

class TDsgDataObj : public TDataClass {
public:
    TDsgDataObj();

    TMeritFuncObj MeritFunc;
    TSurfaceObj Surfaces;  // 0 object ... last image
    TGlassObj GlassSet;    // its Catalogs are the design's catalog list
    TFLDObj Fields;
    TWLObj Wavelengths;
    std::vector<std::string> ReadLog;  // lines the last file reader did not use
    std::vector<std::string> Description;
    std::vector<std::string> Notes;
    double ApertureValue = 0;  // by ApertureKind
    double EPD = 0;
    double EFL = 0;
    double FNumber = 0;
    double UnitFactor = 0;  // length factor of the foreign-format readers
    int32_t PrimaryWL = 0;  // 1-based number in Wavelengths; 0 = none (see GetPrimaryWLIndex)
    int32_t CatalogID = 0;  // ID inside a design catalog
    std::string FilePath;   // folder of the last load, with trailing separator; kept by Clear
    std::string FileName;
    std::string StoredFileName;  // the name recorded inside the design text
    std::string Designer;
    std::string Version;
    std::string Title;
    uint8_t Valid = 0;  // the design holds a complete system
    uint8_t LensUnit = 0;
    uint8_t FieldType = 0;
    uint8_t ApertureKind = 0;
    // Lens-catalog data; "na" and 0 for a design that is not from a catalog.
    std::string CatalogName;
    std::string StockNumber;
    std::string Keyword;
    double LensDiameter = 0;
    double LensFocalLength = 0;
    int32_t ElementCount = 0;
    // Written by the paraxial pupil trace.
    double ExitPupilDistance = 0;  // from the image plane
    double ExitPupilDiameter = 0;
    double PupilSlopeRatio = 0;

    // Empties every list and restores the defaults; FilePath is kept.
    void Clear();
    // Deep copy; no object is shared with Source.
    void Assign(const TDsgDataObj& source);
    // One default field and wavelength, object, one surface and image.
    void NewDefault();

    void SetStopSurface(int index);
    // EPD and F-number from the aperture and a focal length.
    void UpdateAperture(double efl);
    void SetEFL(double x) { EFL = x; }
    // Back focal distance: the thickness of the surface before the image
    // (none, 0, for a design of object and image only).
    double GetBFL() const;
    void SetBFL(double x);
    void ShiftFocusPlus(double dz) { SetBFL(GetBFL() + dz); }
    void ShiftFocusMinus(double dz) { SetBFL(GetBFL() - dz); }

    // Wavelength slot (0-based) of the primary wavelength; a PrimaryWL of 0,
    // or one beyond the wavelength list, counts as wavelength 1.
    int GetPrimaryWLIndex() const;
    double GetAiryRadiusAt(double wavelengthNm) const;
    double GetAiryRadius() const;
    double GetAiryDiameter() const { return 2 * GetAiryRadius(); }

    int GetSurfaceCount() const { return Surfaces.Count(); }
    double GetImageRayX() const;
    double GetImageRayY() const;
    int GetActiveWavelengthCount() const;
    int GetActiveFieldCount() const;
    double GetMinActiveWavelength() const;  // nm; 2500 when none is active
    double GetMaxActiveWavelength() const;  // nm; 0 when none is active
    double GetMaxActiveFieldX() const;
    double GetMaxActiveFieldY() const;
    // Axial length from surface 1 to the image, counting folds.
    double GetSystemLength() const;

    // Value texts, trimmed: lengths with 2 decimals, the Airy sizes in
    // micrometres (or millimetres with 4 decimals), the primary wavelength in
    // micrometres with " mc".
    std::string GetEPDText() const;
    std::string GetEFLText() const;
    std::string GetBFLText() const;
    std::string GetFNumberText() const;
    std::string GetSystemLengthText() const;
    std::string GetAiryDiameterMMText() const;
    std::string GetAiryDiameterText() const;
    std::string GetAiryRadiusText() const;
    std::string GetUserLimitText() const;  // the fixed User Limit, not the design's
    std::string GetPrimaryWavelengthText() const;
    // Report blocks: the data block, the surface table with one index column
    // per used wavelength, and both with the description.
    std::string GetHeaderText() const;
    std::string GetSurfaceTableText() const;
    std::string GetSummaryText() const;

    // Refractive indices of every surface per wavelength, from the glass
    // (catalog or model), a mirror or air; the sign follows the direction of travel.
    void UpdateRefractiveIndices();
    std::unique_ptr<TGLSDataObj> FindGlass(const std::string& name) const;
    double GetGlassIndex(const std::string& name, double L) const;
    double GetGlassVd(const std::string& name) const;
    double GetGlassDPgF(const std::string& name) const;

    // The reader or writer of the file's extension, in any letter case:
    // ".dsg", ".zmx", ".len", ".otx", and ".seq" for writing only. Loading
    // gives false without a message when the file does not exist, and false
    // with an error box for an extension it cannot read; it sets FilePath
    // first. Neither changes FileName or StoredFileName.
    bool LoadFromFile(const std::string& fileName);
    void SaveToFile(const std::string& fileName) const;
    // Whether SaveToFile has a writer for the file's extension.
    static bool CanSaveToFile(const std::string& fileName);
};
