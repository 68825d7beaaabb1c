#pragma once
// Shared pieces of the refractor designer tests: the glass folder of the
// source tree, catalog glasses chosen as a user picks them, and the thin-lens
// powers of a lens recomputed from its radii and its glass's index.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/ProgramFolder.h"
#include "core/Def.h"
#include "core/DsgDataObj.h"
#include "core/GlassData.h"
#include "core/Settings.h"
#include "core/formats/GlassCatalogFile.h"
#include "support/TestData.h"
#include "teldesign/LensGlass.h"

// The settings of a designer window's tests: the program's own glass
// catalogs and the half field angle of the Parts' examples.
inline void UseLensDesignerSettings()
{
    Cfg.ConfigPath = Cfg.ExamplesPath = GetProgramFolder();
    Cfg.GlassCatPath = SourceTreeDir() + "data/GlassCat/";
    Cfg.Wo = 0.45f;
}

// A glass of a shipped catalog as the glass choice takes it.
inline TLensGlass CatalogGlass(const std::string& name, const std::string& catalog = DefaultGlassFile)
{
    TDsgDataObj design;
    EXPECT_TRUE(LoadCatalog(design.GlassSet, Cfg.GlassCatPath + catalog)) << catalog;
    const auto picked = design.FindGlass(name);
    EXPECT_EQ(picked->Found, 1) << name;
    return ChooseLensGlass(design, *picked);
}

// A row of a designer's report: the symbol in 13 characters, the
// characteristic in 53, the value.
inline std::string ReportRow(std::string symbol, std::string characteristic, const std::string& value)
{
    symbol.resize(13, ' ');
    characteristic.resize(53, ' ');
    return symbol + characteristic + value + "\r\n";
}

// The thin-lens power (n - 1)(1 / Ra - 1 / Rb) of a lens.
inline double LensPower(const TLensGlass& glass, double front, double back)
{
    return (glass.Ne - 1.0) * (1 / front - 1 / back);
}
