#pragma once
// The example designs as they ship in data/Examples, read with the shipped
// glass catalogs and their focal lengths, as the program opens them.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "optics/DesignFiles.h"
#include "support/TestData.h"

inline std::string ShippedExample(const std::string& name) { return TestDataDir() + "../../data/Examples/" + name; }

inline std::unique_ptr<TDsgDataObj> ShippedDesign(const std::string& name)
{
    Cfg.GlassCatPath = TestDataDir() + "../../data/GlassCat/";
    auto d = std::make_unique<TDsgDataObj>();
    EXPECT_TRUE(LoadDesignFile(*d, ShippedExample(name))) << name;
    return d;
}
