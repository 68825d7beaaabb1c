// The 23 toolbars of the main window: their captions, View items and
// buttons, and their layout in section "Toolbar" of VIRON.INI.
#include <gtest/gtest.h>

#include <QApplication>
#include <QToolBar>
#include <fstream>

#include "app/ui/FrmMain.h"
#include "base/ProgramFolder.h"
#include "core/Settings.h"
#include "platform/Cp1252.h"
#include "support/ScriptedUiServices.h"

namespace {

using TLog = std::vector<std::string>;

// Unlike a fixture that holds the main window, this one leaves each test to build its own, because
// VIRON.INI has to be written before the window is constructed and reads its layout.
class MainToolbars : public ::testing::Test {
protected:
    void TearDown() override { Cfg = saved_; }
    // Replaces the whole file with one section. The temporary stream is closed at the end of the
    // statement, so the text is on disk when the next line builds a main window.
    static void WriteIni(const std::string& text)
    {
        std::ofstream(GetProgramFolder() + "VIRON.INI", std::ios::binary) << "[Toolbar]\r\n" << text;
    }
    static std::string IniText()
    {
        std::ifstream in(GetProgramFolder() + "VIRON.INI", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Gives null if the window has no toolbar of that name.
    static QToolBar* Bar(TFrmMain& main, const char* name) { return main.findChild<QToolBar*>(name); }
    // A missing name fails the test but does not stop it; the caller goes on with a default place.
    static TToolbarPlace PlaceOf(const TToolbarLayout& layout, const std::string& name)
    {
        for (const auto& [n, place] : layout)
            if (n == name) return place;
        ADD_FAILURE() << name << " is not in the layout";
        return {};
    }
    // The toolbars of one dock row by row, each row in its order on screen.
    static std::vector<TLog> Rows(const TToolbarLayout& layout, int dock)
    {
        // The key is row first, then position, so sorting pairs gives the order on screen. Equal
        // places fall back on the name, which keeps the result the same from run to run.
        std::vector<std::pair<std::pair<int, int>, std::string>> bars;
        for (const auto& [name, place] : layout)
            if (place.Dock == dock && place.Visible) bars.push_back({{place.Row, place.Pos}, name});
        std::sort(bars.begin(), bars.end());
        std::vector<TLog> rows;
        for (const auto& [key, name] : bars) {
            // The index in the result is the row number itself. A row without visible toolbars
            // stays as an empty list: bars in rows 0 and 2 alone give three lists, the middle one
            // empty.
            if (rows.size() <= static_cast<size_t>(key.first)) rows.resize(static_cast<size_t>(key.first) + 1);
            rows[static_cast<size_t>(key.first)].push_back(name);
        }
        return rows;
    }

    TConfig saved_ = Cfg;
};

TEST_F(MainToolbars, TheToolbarsAtDesignTime)
{
    // The entries stand in the order of the toolbars, since the loop compares by index. A place
    // reads position, row, dock, visible, the same order as the four numbers in VIRON.INI. The
    // View item has a caption of its own, which can differ from the toolbar's, as "Geom. Energy"
    // does from "Geometrical Energy".
    const struct {
        const char* Name;
        const char* Caption;
        const char* Item;
        const char* ItemCaption;
        TToolbarPlace Place;
    } expected[] = {
        {"ToolbarPrograms", "Programs", "MiTBPrograms", "Programms", {35, 0, tdBottom, true}},
        {"ToolbarLensCalc", "Lens Calculations", "MiTBLensCalc", "Lens Calc", {224, 0, tdBottom, false}},
        {"ToolbarDsgManager", "Design Manager", "MiTBDsgManager", "Design Manager", {-3, 0, tdBottom, true}},
        {"ToolbarReport", "Report", "MiTBReport", "Report", {480, 0, tdBottom, true}},
        {"ToolbarMirrorTest", "Mirror Test", "MiTBMirrorTest", "Mirror Test", {396, 0, tdBottom, true}},
        {"ToolbarCalculations", "Calculations", "MiTBCalculations", "Calculations", {466, 1, tdTop, true}},
        {"ToolbarSpotDiagrams", "Spot Diagrams", "MiTBSpotDiagrams", "Spot Diagrams", {125, 0, tdTop, true}},
        {"ToolbarAberrations", "Aberrations", "MiTBAberrations", "Aberrations", {286, 1, tdTop, true}},
        {"ToolbarWavefront", "Wavefront", "MiTBWavefront", "Wavefront", {225, 0, tdTop, true}},
        {"ToolbarRayFans", "Ray Fans", "MiTBRayFans", "Ray Fans", {52, 1, tdTop, true}},
        {"ToolbarRMSPlots", "RMS Plots", "MiTBRMSPlots", "RMS Plots", {156, 1, tdTop, true}},
        {"ToolbarIllumination", "Illumination", "MiTBIllumination", "Illumination", {-4, 1, tdTop, true}},
        {"ToolbarGeomEnergy", "Geometrical Energy", "MiTBGeomEnergy", "Geom. Energy", {408, 0, tdTop, true}},
        {"ToolbarDiffraction", "Diffraction", "MiTBDiffraction", "Diffraction", {221, 0, tdTop, true}},
        {"ToolbarOptimization", "Optimization", "MiTBOptimization", "Optimization", {647, 1, tdTop, true}},
        {"ToolbarOptLayout", "Optical Layout", "MiTBOptLayout", "Opt. Layout", {584, 0, tdTop, true}},
        {"ToolbarCatalogs", "Catalogs", "MiTBCatalogs", "Catalogs", {575, 1, tdTop, true}},
        {"ToolbarATMTools", "ATM Tools", "MiTBATMTools", "ATM Tools", {680, 1, tdTop, true}},
        {"ToolbarSystemCalc", "System Calculations", "MiTBSystemCalc", "System Calc", {642, 0, tdTop, true}},
        {"ToolbarFileManager", "File Manager", "MiTBFileManager", "File Manager", {0, 0, tdTop, true}},
        {"ToolbarSystemSettings", "System Settings", "MiTBSystemSettings", "System Settings", {120, 0, tdTop, true}},
        {"ToolbarHelp", "Help", "MiTBHelp", "Help", {773, 0, tdTop, true}},
        {"ToolbarConfiguration", "Configuration", "MiTBConfig", "Configuration", {760, 1, tdTop, true}},
    };
    TFrmMain main;
    const TToolbarLayout layout = main.ToolbarLayout();
    // Has to stop the test on a mismatch: the loop runs over the layout and would read past the
    // end of the table if there were more toolbars than entries.
    ASSERT_EQ(layout.size(), std::size(expected));
    for (size_t i = 0; i < layout.size(); ++i) {
        const auto& e = expected[i];
        EXPECT_EQ(layout[i].first, e.Name) << "the section keeps the order of the toolbars";
        EXPECT_EQ(layout[i].second, e.Place) << e.Name;
        EXPECT_EQ(ToCp1252(main.Toolbars()[i]->windowTitle()), e.Caption) << e.Name;
        QAction* item = FindMenuItem(&main, e.Item);
        ASSERT_NE(item, nullptr) << e.Item;
        EXPECT_EQ(ToCp1252(item->text()), e.ItemCaption);
        EXPECT_EQ(item->isChecked(), e.Place.Visible) << e.Item;
    }
    main.show();
    // Row 0 of the top dock as the positions order it.
    EXPECT_EQ(Rows(main.ToolbarLayout(), tdTop)[0],
              (TLog{"ToolbarFileManager", "ToolbarSystemSettings", "ToolbarSpotDiagrams", "ToolbarDiffraction",
                    "ToolbarWavefront", "ToolbarGeomEnergy", "ToolbarOptLayout", "ToolbarSystemCalc", "ToolbarHelp"}));
    // The positions are -3, 35, 396 and 480. Lens Calculations would come third with 224, but it
    // is hidden and so left out by Rows.
    EXPECT_EQ(Rows(main.ToolbarLayout(), tdBottom)[0],
              (TLog{"ToolbarDsgManager", "ToolbarPrograms", "ToolbarMirrorTest", "ToolbarReport"}));
}

TEST_F(MainToolbars, ButtonsRunTheirMenuItems)
{
    TFrmMain main;
    const QToolBar* files = Bar(main, "ToolbarFileManager");
    TLog captions, hints;
    std::vector<bool> shown;
    // A toolbar lists its hidden buttons too, so captions and hints are checked for all ten. An
    // action's visibility is its own flag, which can be read although the main window is never
    // shown here.
    for (const QAction* b : files->actions()) {
        captions.push_back(ToCp1252(b->text()));
        hints.push_back(ToCp1252(b->toolTip()));
        shown.push_back(b->isVisible());
    }
    const TLog buttons = {"Exit", "New", "Open", "Append", "Import", "Export", "Save", "Save As", "Close", "Restore"};
    EXPECT_EQ(captions, buttons);
    EXPECT_EQ(hints, buttons) << "the hints come from the language table";
    EXPECT_EQ(shown, (std::vector<bool>{true, true, true, false, false, false, true, false, false, true}));
    // The Help toolbar's Help button runs the Help menu's Contents.
    const QList<QAction*> help = Bar(main, "ToolbarHelp")->actions();
    // Guards the index 2 below.
    ASSERT_EQ(help.size(), 3);
    help[2]->trigger();
    EXPECT_EQ(TestUi().Calls, TLog{"MessageBox Info [ Information] VIRON has no viewer for its help file VIRON.HLP."});
    // The lens shapes do nothing; the programs run the tray menu's items.
    TestUi().Reset();
    // mid(1) leaves out the first button, so just the ones after it are held to doing nothing.
    for (QAction* b : Bar(main, "ToolbarLensCalc")->actions().mid(1)) b->trigger();
    EXPECT_TRUE(TestUi().Calls.empty());
    EXPECT_FALSE(Bar(main, "ToolbarPrograms")->actions()[1]->icon().isNull());
}

TEST_F(MainToolbars, TheLayoutIsReadBackAndApplied)
{
    // Help docked right at position 10 of row 2 and hidden; two values that
    // do not read and a key of no toolbar change nothing.
    WriteIni("ToolbarHelp=10,2,2,0\r\nToolbarReport=1,2\r\nToolbarCatalogs=x,1,0,-1\r\nToolbarNone=1,1,1,-1\r\n");
    {
        // The layout is applied during construction. No show() follows, so the checks below have
        // to work on a window that is not on screen.
        TFrmMain main;
        EXPECT_EQ(main.toolBarArea(Bar(main, "ToolbarHelp")), Qt::RightToolBarArea);
        // Asks whether the toolbar would be visible if the main window were shown. Plain
        // isVisible() is false for every toolbar of an unshown window and would prove nothing.
        EXPECT_FALSE(Bar(main, "ToolbarHelp")->isVisibleTo(&main));
        EXPECT_FALSE(FindMenuItem(&main, "MiTBHelp")->isChecked());
        EXPECT_EQ(main.toolBarArea(Bar(main, "ToolbarReport")), Qt::BottomToolBarArea);
        const TToolbarLayout layout = main.ToolbarLayout();
        // The value 1,2 has two numbers instead of four and is refused as a whole: neither of them
        // replaces the design position 480 or row 0.
        EXPECT_EQ(PlaceOf(layout, "ToolbarReport"), (TToolbarPlace{480, 0, tdBottom, true}));
        EXPECT_EQ(PlaceOf(layout, "ToolbarCatalogs"), (TToolbarPlace{575, 1, tdTop, true}));
        main.SaveToolbarLayout();
    }
    const std::string ini = IniText();
    EXPECT_NE(ini.find("ToolbarHelp=10,2,2,0\r\n"), std::string::npos) << ini;
    // Saving replaces the unreadable value by the place in use. The last number is the visibility,
    // -1 for shown and 0 for hidden, and dock 3 is the bottom.
    EXPECT_NE(ini.find("ToolbarReport=480,0,3,-1\r\n"), std::string::npos) << ini;
    EXPECT_NE(ini.find("ToolbarNone=1,1,1,-1\r\n"), std::string::npos) << "other keys stay";
}

TEST_F(MainToolbars, ShownToolbarsKeepTheirDocksRowsAndOrder)
{
    // Docks 1, 2 and 3 are left, right and bottom. On the left, positions 0 and 40 order two
    // toolbars within row 0, while Wavefront shares position 0 but goes to row 1. Report moves
    // from row 0 of the bottom dock to a row of its own.
    WriteIni("ToolbarSpotDiagrams=0,0,1,-1\r\nToolbarWavefront=0,1,1,-1\r\nToolbarDiffraction=40,0,1,-1\r\n"
             "ToolbarReport=0,1,3,-1\r\nToolbarCatalogs=0,0,2,-1\r\nToolbarATMTools=0,1,2,-1\r\n");
    // Outlives the block, so that the first window is gone before the second one is built from the
    // saved file.
    TToolbarLayout first;
    {
        TFrmMain main;
        main.show();
        first = main.ToolbarLayout();
        main.SaveToolbarLayout();
    }
    EXPECT_EQ(Rows(first, tdLeft), (std::vector<TLog>{{"ToolbarSpotDiagrams", "ToolbarDiffraction"}, {"ToolbarWavefront"}}));
    EXPECT_EQ(Rows(first, tdRight), (std::vector<TLog>{{"ToolbarCatalogs"}, {"ToolbarATMTools"}}));
    // The three toolbars not named in the file keep their design row and order when Report leaves
    // them.
    EXPECT_EQ(Rows(first, tdBottom),
              (std::vector<TLog>{{"ToolbarDsgManager", "ToolbarPrograms", "ToolbarMirrorTest"}, {"ToolbarReport"}}));
    // Written and read again, the toolbars come back where they were.
    TFrmMain again;
    again.show();
    const TToolbarLayout second = again.ToolbarLayout();
    // Compares rows and order for each dock, not the positions themselves, which are not required
    // to come back equal.
    for (int dock = tdTop; dock <= tdBottom; ++dock) EXPECT_EQ(Rows(second, dock), Rows(first, dock)) << dock;
    EXPECT_EQ(again.toolBarArea(Bar(again, "ToolbarWavefront")), Qt::LeftToolBarArea);
}

TEST_F(MainToolbars, ViewItemsFollowTheToolbars)
{
    TFrmMain main;
    main.show();
    QToolBar* optimization = Bar(main, "ToolbarOptimization");
    QAction* item = FindMenuItem(&main, "MiTBOptimization");
    // Closed from the toolbars' pop-up menu of the window.
    optimization->toggleViewAction()->trigger();
    // Qt's own action hides the toolbar without going through the View item, so the check mark and
    // the stored layout have to follow the toolbar, not just the item's own click.
    EXPECT_FALSE(optimization->isVisible());
    EXPECT_FALSE(item->isChecked());
    EXPECT_FALSE(PlaceOf(main.ToolbarLayout(), "ToolbarOptimization").Visible);
    // Its View item shows it again.
    item->trigger();
    EXPECT_TRUE(optimization->isVisible());
    EXPECT_TRUE(item->isChecked());
    // Show All shows also the toolbar hidden at design time.
    FindMenuItem(&main, "MiTBConfig")->trigger();
    // Two toolbars are hidden now: this one by its View item and Lens Calculations by design. Show
    // All has to bring back both.
    EXPECT_FALSE(Bar(main, "ToolbarConfiguration")->isVisible());
    FindMenuItem(&main, "MiTBShowAll")->trigger();
    for (QToolBar* bar : main.Toolbars()) EXPECT_TRUE(bar->isVisible()) << bar->objectName().toStdString();
    EXPECT_TRUE(FindMenuItem(&main, "MiTBLensCalc")->isChecked());
    // Show Toolbar off hides them all and leaves each its own visibility.
    FindMenuItem(&main, "MiShowToolbar")->trigger();
    // Being on screen and being marked visible are separate from here on. The check mark and the
    // layout keep each toolbar's own flag, so the layout must not take Visible from isVisible(),
    // or switching all toolbars off would lose which ones were wanted.
    for (QToolBar* bar : main.Toolbars()) EXPECT_FALSE(bar->isVisible()) << bar->objectName().toStdString();
    EXPECT_TRUE(FindMenuItem(&main, "MiTBLensCalc")->isChecked());
    // Lens Calculations is hidden by design, so true here comes from the Show All above and has
    // survived the switch.
    EXPECT_TRUE(PlaceOf(main.ToolbarLayout(), "ToolbarLensCalc").Visible);
}

}  // namespace
