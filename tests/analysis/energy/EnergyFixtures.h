#pragma once
// Designs of the energy analysis tests: the Cooke triplet as it ships in
// data/Examples (read with its glasses), the same with a front aperture
// that clips the off-axis beams, and a slow paraboloid whose on-axis image
// is perfect at its focus and a uniformly filled disc beside it.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/CoreGlobals.h"
#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "optics/DesignFiles.h"
#include "optics/DesignFixtures.h"
#include "optics/Paraxial.h"
#include "optics/common/FieldServices.h"
#include "support/TestData.h"

inline std::unique_ptr<TDsgDataObj> ShippedCooke()
{
    Cfg.GlassCatPath = TestDataDir() + "../../data/GlassCat/";
    auto d = std::make_unique<TDsgDataObj>();
    EXPECT_TRUE(LoadDesignFile(*d, TestDataDir() + "../../data/Examples/CookeTriplet.dsg"));
    return d;
}

// The front lens held by a ring of radius 6 mm: the axial beam (radius 5)
// passes, the oblique beams lose their rim.
inline std::unique_ptr<TDsgDataObj> ClippedCooke()
{
    auto d = ShippedCooke();
    TSurfDataObj& s = *d->Surfaces.GetItem(1);
    s.ApertureType = aperCircular;
    s.AperPrm1 = 0;
    s.AperPrm2 = 6;
    return d;
}

inline constexpr double ParaboloidFocal = 100, ParaboloidEpd = 10;

// A concave paraboloid of focal length 100 and pupil 10 (f/10) with the
// image plane `defocus` beyond its focus. Its axial spot is a disc of
// radius about defocus / 20, filled uniformly to 0.1 %.
inline std::unique_ptr<TDsgDataObj> SlowParaboloid(double defocus)
{
    auto d = MirrorDesign(2 * ParaboloidFocal, -1, ParaboloidFocal + defocus, ParaboloidEpd);
    d->Fields.GetItem(0)->Active = 1;
    d->Wavelengths.GetItem(0)->Active = 1;
    CalcFocalLengths(0, *d, false);
    return d;
}

// Uses the named pattern with its densities.
inline void UsePattern(uint8_t kind, int32_t nr, int32_t na, int32_t rd)
{
    Cfg.RayPattern = kind;
    Cfg.Nr = nr;
    Cfg.Na = na;
    Cfg.Rd = rd;
}
