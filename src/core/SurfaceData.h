#pragma once
// One optical surface of a design and the owning surface list. Index 0 of a
// design's list is the object surface, the last index the image surface.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/DataClass.h"
#include "core/IndexTable.h"
#include "core/OneBasedArray.h"
#include "core/Solves.h"

inline constexpr int MaxWavelengthSlots = 1000;  // wavelengths a design may hold

// Surface type codes (SurfaceType).
inline constexpr uint8_t surfStandard = 0;
inline constexpr uint8_t surfEvenAsphere = 1;
inline constexpr uint8_t surfOddAsphere = 2;
inline constexpr uint8_t surfToroidal = 3;
inline constexpr uint8_t surfCoordBreak = 4;

// Aperture type codes (ApertureType), in the order of the surface dialog's list.
inline constexpr uint8_t aperNone = 0;
inline constexpr uint8_t aperFloating = 1;
inline constexpr uint8_t aperSpider = 2;
inline constexpr uint8_t aperCircular = 3;
inline constexpr uint8_t aperCircularObscuration = 4;
inline constexpr uint8_t aperRectangular = 5;
inline constexpr uint8_t aperRectangularObscuration = 6;
inline constexpr uint8_t aperElliptical = 7;
inline constexpr uint8_t aperEllipticalObscuration = 8;
inline constexpr uint8_t aperUser = 9;
inline constexpr uint8_t aperUserObscuration = 10;

// Aperture kinds whose parameters give the aperture's shape (spider to
// elliptical obscuration); the others' parameters are not read.
inline constexpr bool ApertureHasParameters(uint8_t type)
{
    return type >= aperSpider && type <= aperEllipticalObscuration;
}

inline constexpr const char* MirrorGlass = "MIRROR";

class TSurfDataObj : public TDataClass {
public:
    TSurfDataObj();

    // Index of the medium after the surface per wavelength slot; negative
    // after a reflection. Kept through Clear; a new surface starts with zeros.
    TIndexTable Nidx;
    uint8_t SurfaceType = 0;
    int32_t ID = 0;
    uint8_t HideSurface = 0;
    uint8_t HideRays = 0;
    uint32_t Color = 0;  // 0x00BBGGRR
    std::string Comment;
    double SemiDiameter = 0;
    double Radius = 0;         // 0 = flat
    double ToroidRadius1 = 0;  // radius in the plane of the toroid's profile
    double ToroidRadius2 = 0;  // radius of rotation
    double ToroidCurvX = 0;    // curvatures of the toroidal trace
    double ToroidCurvY = 0;
    double Conic = 0;
    double Thickness = 0;  // to the next surface; >= 1e10 means infinity
    std::string Glass;     // "" air, "MIRROR", a catalog glass or a number (model glass)
    std::string Catalog;   // catalog file of the glass found for Glass
    TOneBasedArray<double, 8> Prm;
    double DecenterX = 0, DecenterY = 0, DecenterZ = 0;
    double TiltX = 0, TiltY = 0, TiltZ = 0;  // degrees
    // The last traced ray: its point on the surface and its direction after it.
    double XCoord = 0, YCoord = 0, ZCoord = 0;
    double XCosine = 0, YCosine = 0, ZCosine = 0;
    std::vector<std::string> UserAperture;  // polygon points, one text line each
    uint8_t ApertureType = 0;
    double AperPrm1 = 0;  // meaning by ApertureType
    double AperPrm2 = 0;
    double AperPrm3 = 0;  // X offset
    double AperPrm4 = 0;  // Y offset
    uint8_t Stop = 0;
    ThSolveObj HeightSolve;
    TrSolveObj RadiusSolve;
    TcSolveObj ConicSolve;
    TdSolveObj ThicknessSolve;
    TnSolveObj GlassSolve;
    TOneBasedArray<TpSolveObj, 8> PrmSolve;
    TOneBasedArray<TpSolveObj, 3> DecenterSolve;  // X, Y, Z
    TOneBasedArray<TpSolveObj, 3> TiltSolve;      // X, Y, Z

    void Clear();
    void Assign(const TSurfDataObj& source);

    double GetNidx(int i) const;
    void SetNidx(int i, double n);
    double GetPrm(int i) const;
    void SetPrm(int i, double x);

    double GetCurvature() const;
    double GetEccentricity() const;

    // Surface-type words of the native, old native and ZEMAX files.
    std::string GetTypeName() const;
    static uint8_t TypeFromName(const std::string& s);
    static uint8_t TypeFromOldName(const std::string& s);
    static uint8_t TypeFromZemaxName(const std::string& s);
    // Aperture type of an OpTaliX aperture (shape 1..4, obscuration 0 or 1).
    static uint8_t ApertureTypeFromOtx(int shape, int obscuration);
};

class TSurfaceObj : public TDataList<TSurfDataObj> {
public:
    TSurfaceObj() : TDataList("TSurfaceObj") {}

    void Assign(const TSurfaceObj& source);

    // A real glass behind the surface: neither air nor a mirror (any case).
    bool HasGlass(int index) const;
};
