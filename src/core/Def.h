#pragma once
// Core constants shared by the whole program: data-folder names below the
// program folder, design-file extensions, product texts and default colours.
#include <cstdint>

// Subfolders of the program folder (defaults of the folder settings).
inline constexpr const char* FreeSampDir = "FreeSamp/";
inline constexpr const char* ExamplesDir = "Examples/";
inline constexpr const char* LensCalcDir = "LensCalc/";
inline constexpr const char* GlassCatDir = "GlassCat/";
inline constexpr const char* LensCatDir = "LensCat/";
inline constexpr const char* LayoutDir = "Layout/";
inline constexpr const char* MirrTestDir = "MirrTest/";
inline constexpr const char* ReportDir = "Report/";
inline constexpr const char* ImportDir = "Import/";
inline constexpr const char* ExportDir = "Export/";
inline constexpr const char* ConfigDir = "Config/";
inline constexpr const char* ImagesDir = "Images/";
inline constexpr const char* MacrosDir = "Macros/";
inline constexpr const char* DataDir = "Data/";
inline constexpr const char* TempDir = "Temp/";

// Design-file extensions, compared with a file's lower-cased extension.
inline constexpr const char* OtxExt = ".otx";
inline constexpr const char* DsgExt = ".dsg";
inline constexpr const char* ZmxExt = ".zmx";
inline constexpr const char* SeqExt = ".seq";
inline constexpr const char* AtmExt = ".atm";
inline constexpr const char* LenExt = ".len";
inline constexpr const char* OsExt = ".os";

inline constexpr const char* DefaultGlassFile = "schott.gls";
inline constexpr const char* IniFileName = "VIRON.INI";
inline constexpr const char* ProductTitle = "VIRON KX";

// Ray-trace method of new designs (0 Herzberger, 1 Feder, 2 Smith).
inline constexpr uint8_t DefRayTraceType = 2;

// Reference size of the "User Limit" marker, in millimetres (a fixed value).
inline constexpr double UserLimit = 0.01;

// Colours are 0x00BBGGRR.
inline constexpr uint32_t DefaultWLColor = 0xFF8000;
inline constexpr uint32_t DefaultFLDColor = 0xFF8000;
inline constexpr uint32_t DefaultSurfColor = 0;
