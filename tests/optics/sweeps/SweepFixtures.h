#pragma once
// Designs of the sweep tests: the Cooke triplet that ships in
// data/Examples with its glasses, and the comparison of a sweep with the
// design's own focus moved by SetBFL.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/DsgDataObj.h"
#include "core/SelectionSlots.h"
#include "core/Settings.h"
#include "optics/DesignFiles.h"
#include "optics/common/Selection.h"
#include "support/TestData.h"

// An example design read with the glass catalogs that ship beside it, every
// field and wavelength active.
inline std::unique_ptr<TDsgDataObj> ShippedExample(const std::string& file)
{
    Cfg.GlassCatPath = SourceTreeDir() + "data/GlassCat/";
    auto d = std::make_unique<TDsgDataObj>();
    EXPECT_TRUE(LoadDesignFile(*d, SourceTreeDir() + "data/Examples/" + file));
    SelectFields(SelectAll, *d);
    SelectWavelengths(SelectAll, *d);
    return d;
}

// The back focal distances of a sweep over defocus from..to in steps.
inline std::vector<double> FociAround(double focus, double from, double to, int steps)
{
    std::vector<double> bfls;
    for (int k = 0; k <= steps; ++k) bfls.push_back(focus + from + k * (to - from) / steps);
    return bfls;
}

// Runs fn() with the design's image plane at bfl, then puts it back.
template <class Fn>
void AtFocus(TDsgDataObj& d, double bfl, Fn&& fn)
{
    const double kept = d.GetBFL();
    d.SetBFL(bfl);
    fn();
    d.SetBFL(kept);
}
