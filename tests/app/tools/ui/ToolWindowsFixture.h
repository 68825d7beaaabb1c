/*
 * Builds a main window over a program folder holding a link to the shipped glass catalogs and an
 * Examples folder, and takes it down after the test. Cfg and the globals outlive the window, so
 * they are copied when the fixture is constructed, before SetUp, and put back in TearDown. A test
 * copies a shipped design in with Example, opens it through main_ and reads the questions asked
 * with Messages.
 */
#pragma once
// The main window with a real design, a private runtime folder and outside
// programs whose names hold blanks and quotes: what the tool windows' tests
// start from.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/DataModule.h"
#include "app/tools/ToolTestSupport.h"
#include "app/ui/FrmMain.h"
#include "base/ProgramFolder.h"
#include "core/CoreGlobals.h"
#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "support/ScriptedUiServices.h"
#include "support/TestData.h"

class ToolWindowsFixture : public ::testing::Test {
protected:
    using TLog = std::vector<std::string>;

    void SetUp() override
    {
        namespace fs = std::filesystem;
        folder_ = GetProgramFolder();
        fs::create_directory_symlink(ShippedData() + "GlassCat", folder_ + "GlassCat");
        fs::create_directory(folder_ + "Examples");
        exchange_ = UseQuotedRuntimeFolder(folder_);
        main_ = std::make_unique<TFrmMain>();
        DM().DMCreate();
        // Forgets what was recorded while the window was built, so that a test sees its own calls.
        TestUi().Calls.clear();
    }
    void TearDown() override
    {
        // The window goes first: anything its end still writes to Cfg or the globals is then
        // overwritten by the saved values.
        main_.reset();
        Cfg = savedCfg_;
        Globals.DesignModified = false;
        Globals.DsgFileName = savedName_;
    }

    static std::string ShippedData()
    {
        return std::filesystem::path(TestDataDir() + "../../data/").lexically_normal().string();
    }
    static TLog Messages() { return MessageBoxes(); }

    // A shipped example copied to Name below the program folder.
    std::string Example(const std::string& name, const char* example = "CookeTriplet.dsg")
    {
        const std::filesystem::path file = folder_ + name;
        std::filesystem::create_directories(file.parent_path());
        std::filesystem::copy_file(ShippedData() + "Examples/" + example, file,
                                   std::filesystem::copy_options::overwrite_existing);
        return file.string();
    }
    std::string Executable(const std::string& name) { return MakeExecutable(folder_ + name); }
    std::string Exchange(const char* name) const { return exchange_ + name; }
    TDsgDataObj& Design() { return main_->CurrentDesign(); }

    std::string folder_, exchange_;
    std::unique_ptr<TFrmMain> main_;
    TConfig savedCfg_ = Cfg;
    std::string savedName_ = Globals.DsgFileName;
};
