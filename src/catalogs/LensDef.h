#pragma once
// What the single-lens calculator keeps besides its lengths: the texts and
// options of the lens data sheet and the choices of the window. The lens
// file holds them with the lens values.
#include <array>
#include <cstdint>
#include <string>

#include "catalogs/LensGlasses.h"

// Texts of the "Comments" page, in this order: comments 1 to 5, title,
// designer, project, revision.
inline constexpr int LensTextCount = 9;
inline constexpr int LensTitleText = 5, LensDesignerText = 6, LensProjectText = 7, LensRevisionText = 8;
inline constexpr size_t LensTextLength = 255;  // each text is cut to this many characters

struct TLensDocument {
    // LensComment 1 to 5, LensTitle, LensDesigner, LensProject, LensRevision.
    std::array<std::string, LensTextCount> Texts{};
    std::array<bool, LensTextCount> ShowTexts{true, true, true, true, true, true, true, true, true};
    std::string LensDescription;  // lines separated by CR LF
    int32_t LensInputMode = 0;
    int32_t LensShape = 0;
    int32_t LensCatalogIndex = SchottTable;
    int32_t LensGlassIndex = 17;  // the row "BK7" of the Schott table
    bool LensShowLogo = true, LensShowDate = true;
    bool LensUseGlassCatalog = true;
    bool LensTickLines = false, LensBoldFont = false, LensSymbols = false, LensPortrait = false;
    std::string LensFileName;  // the last lens file loaded or saved
    int32_t LensVersion = 1;   // the lens file's version: a loaded file's value is written back
};
