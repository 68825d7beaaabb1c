#pragma once
// The array-based description of a rotationally symmetric system: one column
// per surface quantity, surfaces 0..SurfaceCount (at most 1000), with one
// index row per wavelength of the current design. Fixed-size static storage,
// so nothing here allocates.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

inline constexpr int MaxArraySurfaces = 1001;
inline constexpr int MaxArrayWavelengths = 1000;

// Shape codes of SurfType.
inline constexpr uint8_t stToroidal = 3;
inline constexpr uint8_t stPlane = 7;
inline constexpr uint8_t stSpherical = 8;
inline constexpr uint8_t stConic = 9;
// Surfaces the Seidel sums skip: 5 a plane, 10 a surface that is not
// intersected (a coordinate break).
inline constexpr uint8_t stSkippedPlane = 5;
inline constexpr uint8_t stNoIntersection = 10;

struct TArraySystem {
    using Column = std::array<double, MaxArraySurfaces>;

    int32_t SurfaceCount = 0;  // index of the image surface
    Column SurfRadius{};
    Column SurfThickness{};  // distance from surface i-1 to i; [SurfaceCount] is the back focus
    Column SurfConic{};
    Column SurfHeight{};
    std::array<Column, 9> SurfParam{};  // parameters 1..8 (index 0 unused)
    Column SurfDecenterX{}, SurfDecenterY{}, SurfDecenterZ{};
    Column SurfTiltX{}, SurfTiltY{}, SurfTiltZ{};  // degrees
    Column SurfSinTiltX{}, SurfCosTiltX{};
    Column SurfRadiusX{}, SurfRadiusY{}, SurfCurvX{}, SurfCurvY{};
    Column SurfMarginalAngle{}, SurfChiefAngle{};
    Column SurfRayX{}, SurfRayY{}, SurfRayZ{};
    std::array<uint8_t, MaxArraySurfaces> SurfType{};
    std::array<std::string, MaxArraySurfaces> SurfGlass{};
    std::array<std::string, MaxArraySurfaces> SurfCatalog{};
    std::array<Column, MaxArrayWavelengths> SurfIndex{};  // [wavelength][surface]: medium before surface i
    std::array<int32_t, MaxArraySurfaces> AutoHeight{}, VarRadius{}, VarConic{}, VarThickness{};
    int32_t StopSurface = 0;  // the paraxial chief ray crosses the axis here; 0: at surface 1
    float GlobalEPD = 0, GlobalEFL = 0, GlobalBFL = 0;
    float GlobalFNumber = 0;  // GlobalEFL / GlobalEPD, written by the Seidel report

    // SurfaceCount and index rows held within the columns, for the loops over them.
    int32_t ImageSurface() const { return std::clamp<int32_t>(SurfaceCount, 0, MaxArraySurfaces - 1); }
    const Column& IndexRow(int32_t row) const
    {
        return SurfIndex[static_cast<size_t>(std::clamp<int32_t>(row, 0, MaxArrayWavelengths - 1))];
    }
};

extern TArraySystem ArraySys;
