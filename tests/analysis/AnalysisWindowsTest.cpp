// The spot, fan and energy windows are made from their rows of the window
// descriptors, and the frame takes what it does from the row: each window
// is opened on the Cooke triplet and its menu, caption, 1024 x 768 size,
// lock set, refresh number, key preview, title strip, Show Frame box and
// animation naming are checked against its row.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>

#include "analysis/aberr/RayFan.h"
#include "analysis/energy/GeomEEWindow.h"
#include "analysis/energy/GeomMTFWindows.h"
#include "analysis/energy/GeomSurfPSFWindow.h"
#include "analysis/energy/VignettingWindow.h"
#include "analysis/aberr/RayFanDlg.h"
#include "analysis/energy/DetailPSF.h"
#include "analysis/energy/SlicesPSF.h"
#include "analysis/frame/FrameTestHost.h"
#include "analysis/frame/KeyTable.h"
#include "analysis/frame/RefreshRouting.h"
#include "analysis/spot/CombPlot.h"
#include "analysis/spot/DetailSD.h"
#include "analysis/spot/FullFieldSD.h"
#include "analysis/spot/MatrixSD.h"
#include "analysis/spot/MultiSD.h"
#include "analysis/spot/RayDistr.h"
#include "analysis/spot/SpotFixtures.h"
#include "analysis/spot/SpotVersusPlot.h"
#include "analysis/wavefront/CombWF.h"
#include "analysis/wavefront/DetailWF.h"
#include "analysis/wavefront/SurfaceWF.h"
#include "analysis/wavefront/WavefrontFan.h"
#include "analysis/wavefront/WavefrontFanDlg.h"
#include "support/ScriptedUiServices.h"

namespace {

using Factory = std::function<std::unique_ptr<TAnalysisWindow>(TFrameHost&)>;

// Gives windows of different classes one common factory signature, so a single map can hold them
// all and a test can open a window by its class name.
template <class Window>
Factory Make()
{
    // The lambda captures nothing, and std::function converts the unique_ptr to the concrete class
    // into one to TAnalysisWindow. The host is passed by reference and has to outlive the window
    // built on it.
    return [](TFrameHost& host) { return std::make_unique<Window>(host); };
}

// Maps the class name of a descriptor row to the factory of its window. The keys serve twice: the
// tests look up the row by them, and Open finds the factory through the row's ClassName, so both
// spellings must agree. As the map is ordered, the loops visit the windows by name, not in the
// order of this list.
const std::map<std::string, Factory>& Windows()
{
    // Built at the first call and kept for the whole run; a new window joins the tests that loop
    // over the map by being listed here.
    static const std::map<std::string, Factory> windows{
        {"TFrmDetailSD", Make<TDetailSD>()},
        {"TFrmCombPlot", Make<TCombPlot>()},
        {"TFrmMultiSD", Make<TMultiSD>()},
        {"TFrmMatrixSD", Make<TMatrixSD>()},
        {"TFrmFullFieldSD", Make<TFullFieldSD>()},
        {"TFrmSSvsFocus", Make<TSSvsFocus>()},
        {"TFrmSSvsField", Make<TSSvsField>()},
        {"TFrmSSvsWL", Make<TSSvsWL>()},
        {"TFrmRayDistr", Make<TRayDistr>()},
        {"TFrmFansRA", Make<TFansRA>()},
        {"TFrmFansWF", Make<TFansWF>()},
        {"TFrmVignetting", Make<TVignettingWindow>()},
        {"TFrmGeomEE", Make<TGeomEEWindow>()},
        {"TFrmGeomSurfPSF", Make<TGeomSurfPSFWindow>()},
        {"TFrmGeomMTF", Make<TGeomMTFWindow>()},
        {"TFrmGeomTFMTF", Make<TGeomTFMTFWindow>()},
        {"TFrmDetailWF", Make<TDetailWF>()},
        {"TFrmCombWF", Make<TCombWF>()},
        {"TFrmSurfaceWF", Make<TSurfaceWF>()},
        {"TFrmDetailPSF", Make<TDetailPSF>()},
        {"TFrmSlicesPSF", Make<TSlicesPSF>()},
        {"TFrmDetailSlicesPSF", Make<TDetailSlicesPSF>()},
    };
    return windows;
}

// Holds the design that the windows draw and puts the process-wide settings into a known state
// before each test.
class AnalysisWindows : public ::testing::Test {
protected:
    // Declared before the scope on purpose: members are destroyed in reverse order, so the scope
    // ends while the design it refers to still exists.
    std::unique_ptr<TDsgDataObj> global = ShippedDesign("CookeTriplet.dsg");
    CurrentDesignScope scope{*global};

    // Selection, Cfg and Globals outlive a single test, so the values the windows depend on are
    // set again here instead of being taken from whatever ran before.
    void SetUp() override
    {
        Selection.AnalysisFLD.fill(SelectAll);
        Selection.AnalysisWL.fill(SelectAll);
        Cfg.Pause = 0;
        // The animation test depends on this path: it expects the animation name to end in
        // "CookeTriplet", the file name without its folder and extension.
        Globals.DsgFileName = "/designs/CookeTriplet.dsg";
        // Pauses inside drawings end: every turn of the message loop is 10 ms.
        TestUi().OnProcessMessages = [] { TestUi().Tick += 10; };
    }
    // The hook would otherwise stay installed and keep moving the clock in tests of other
    // fixtures.
    void TearDown() override { TestUi().OnProcessMessages = nullptr; }

    // Keeps a window together with its host. The host is declared first so that the window, which
    // was built on a reference to it, is destroyed before it.
    struct TOpened {
        TFrameTestHost host;
        std::unique_ptr<TAnalysisWindow> w;
    };
    // Opens the window of a row in the state the tests start from: built on its own host, shown as
    // number 2 and painted once.
    static std::unique_ptr<TOpened> Open(const TWindowDescriptor& d)
    {
        // Allocated on the heap because the window is given a reference to the host inside;
        // handing on the unique_ptr leaves that address unchanged.
        auto o = std::make_unique<TOpened>();
        // at() throws for a class name that is not in the map, so a row without a factory ends the
        // test here instead of giving a null window.
        o->w = Windows().at(d.ClassName)(o->host);
        // Host and window refer to each other. The window needs the host to be built, so the
        // pointer back can be set only now, and it is set before the window is shown.
        o->host.Window = o->w.get();
        // The "2" is the window's number, and it comes back in the captions: the tests expect the
        // row's caption followed by " 2".
        o->w->Shown("2");
        // Pictures that keep their size are drawn when shown, the others at their first sizing.
        if (d.Style == TFrameStyle::Plotter) o->w->Resized(d.Picture, d.Window);
        return o;
    }

    // The x of the first stroke of the picture's title strip, in the strip's
    // world units: where the title starts.
    static double TitleStart(const TFrameTestHost& host)
    {
        // The size of the latest paint, in pixels; the limits below and the final conversion are
        // worked out from it.
        const TPictureSize size = host.PaintSizes.back();
        // The strip is the top 4 percent of the picture, with y counted downwards. For a height of
        // 481 this gives 480 - 460.8 = 19.2, so strokes starting above about y = 18 count as
        // title.
        const double stripBottom = size.Height - 1 - 0.96 * (size.Height - 1);
        // Starts far to the right, so that if no stroke qualifies the result is huge and the
        // comparison with TitleX fails instead of passing by chance.
        double left = 1e9;
        for (const std::string& line : host.Canvas->Log) {
            int x0, y0, x1, y1;
            // The canvas log is text with one entry per drawing call. Entries that do not give
            // four numbers after "Line", such as rectangles, are skipped.
            if (std::sscanf(line.c_str(), "Line %d,%d %d,%d", &x0, &y0, &x1, &y1) != 4) continue;
            // Strokes inside the strip, not its box.
            if (y0 < stripBottom - 1 && y0 > 1 && y1 > 1 && x0 > 1 && x0 < size.Width - 2)
                left = std::min<double>(left, std::min(x0, x1));
        }
        // Converts pixels to the strip's width of 250 units. In a picture 641 pixels wide, a
        // stroke starting at x = 64 gives 64 * 250 / 640 = 25.
        return left * 250 / (size.Width - 1);
    }
};

// Takes each window through its row in one sitting. The steps share one window, so those that
// count paints compare with a count taken just before, and the lock is released at the end.
TEST_F(AnalysisWindows, EveryRowIsAWindowMadeOfItsRow)
{
    for (const auto& [className, make] : Windows()) {
        SCOPED_TRACE(className);
        const TWindowDescriptor& d = WindowDescriptorOf(className);
        auto o = Open(d);
        TAnalysisWindow& w = *o->w;
        // Compares addresses: the window has to use the row of the table itself, and a copy with
        // equal contents would not do.
        EXPECT_EQ(&w.Descriptor(), &d);
        // One paint is expected for both kinds of window. A plotter gets it from the sizing in
        // Open and the others from being shown; a second one would mean that opening draws the
        // picture twice.
        EXPECT_EQ(o->host.Paints, 1);
        EXPECT_EQ(o->host.PaintSizes.front(), d.Picture);

        const TFrameMenu menu = DescriptorMenu(d);
        // An assertion that stops the test, since the loop below indexes the window's items by the
        // length of the expected menu.
        ASSERT_EQ(w.Menu().Items().size(), menu.size());
        for (size_t i = 0; i < menu.size(); ++i) {
            EXPECT_EQ(w.Menu().Items()[i].Name, menu[i].Name);
            EXPECT_EQ(w.Menu().Items()[i].Caption, menu[i].Caption);
            EXPECT_EQ(w.Menu().Items()[i].ShortCut, menu[i].ShortCut);
        }
        // Tool windows are left out of the caption check. For the others the number follows the
        // caption after one space, as in " Multi Spot Diagram 2".
        if (d.Style != TFrameStyle::ToolWindow) {
            EXPECT_EQ(w.NumberedCaption(), d.Caption + " 2");
        }

        // Menus differ between rows, so the steps that need an item ask for it first.
        if (w.Menu().Has("Mi1024x768")) {
            w.Command(TFrameCommand::Size1024x768);
            EXPECT_EQ(o->host.PaintSizes.back(), d.Size1024);
            // The window is larger than its picture by a fixed border, 15 across and 50 down: a
            // picture of 1024 x 768 needs a window of 1039 x 818.
            EXPECT_EQ(w.Sizes().Window, (TPictureSize{d.Size1024.Width + 15, d.Size1024.Height + 50}));
        }
        if (w.Menu().Has("MiKeyPreview")) {
            w.Command(TFrameCommand::KeyPreview);
            EXPECT_EQ(o->host.KeyText, BuildKeyTable(d.Keys));
        }
        // A row with refresh number 0 is not tested for refreshing. For the others, the
        // neighbouring number must leave the picture alone and the row's own number must paint
        // exactly once.
        if (d.RefreshMessage != 0) {
            // Taken here and not at opening, because the size command above has already added to
            // the number of paints.
            const int paints = o->host.Paints;
            w.RefreshMessage(d.RefreshMessage + 1);
            EXPECT_EQ(o->host.Paints, paints);
            w.RefreshMessage(d.RefreshMessage);
            EXPECT_EQ(o->host.Paints, paints + 1);
        }
        // Locking disables the items that the row names and must leave the other top-level items
        // usable.
        if (w.Menu().Has("MiLock")) {
            w.Command(TFrameCommand::Lock);
            for (const std::string& item : d.LockSet) EXPECT_FALSE(w.Menu().Enabled(item)) << item;
            for (const TFrameMenuItem& item : w.Menu().Items()) {
                const bool locked = std::find(d.LockSet.begin(), d.LockSet.end(), item.Name) != d.LockSet.end();
                // Only items without a parent are held to staying enabled. An item of a submenu
                // that is missing from the lock set is not checked either way.
                if (item.Parent.empty() && !locked) {
                    EXPECT_TRUE(w.Menu().Enabled(item.Name)) << item.Name;
                }
            }
            // The command is a toggle, so giving it again releases the lock.
            w.Command(TFrameCommand::Lock);
        }
    }
}

// Reads the title position and the plot area's box back from the canvas log, since both show up
// only as drawn strokes.
TEST_F(AnalysisWindows, ThePlotterWindowsDrawTheirTitleAndFrameByTheirRow)
{
    for (const auto& [className, make] : Windows()) {
        const TWindowDescriptor& d = WindowDescriptorOf(className);
        if (d.Style != TFrameStyle::Plotter) continue;
        SCOPED_TRACE(d.ClassName);
        // Counts the log entries that begin with "Rectangle"; rfind with position 0 tests just the
        // start of the text. The checks below compare one paint with another, so they rely on the
        // log holding the latest paint alone.
        const auto rectangles = [](const TFrameTestHost& host) {
            return std::count_if(host.Canvas->Log.begin(), host.Canvas->Log.end(),
                                 [](const std::string& l) { return l.rfind("Rectangle", 0) == 0; });
        };
        if (d.ShowFrameKind == TShowFrameKind::Always) {
            // No setting: the plot area is boxed with the other four.
            auto o = Open(d);
            // The tolerance is in strip units. Stroke ends are whole pixels and a letter need not
            // begin exactly at its origin, so an exact match cannot be expected.
            EXPECT_NEAR(TitleStart(o->host), d.TitleX, 1.5);
            EXPECT_EQ(rectangles(o->host), 5);
            continue;
        }
        // ShowFrameSetting is a pointer to a member of Cfg. It has to be checked before it is
        // applied, as using a null one is undefined.
        ASSERT_TRUE(d.ShowFrameSetting);
        // Set before the window opens so that the first paint already leaves the box out and can
        // serve as the base count.
        Cfg.*d.ShowFrameSetting = false;
        auto o = Open(d);
        EXPECT_NEAR(TitleStart(o->host), d.TitleX, 1.5);
        // How many boxes a plot has without its frame is left open here; only the difference of
        // one is tested.
        const auto boxes = rectangles(o->host);
        Cfg.*d.ShowFrameSetting = true;
        o->w->Redraw();
        EXPECT_EQ(rectangles(o->host), boxes + 1);  // the plot area's box
        // Cfg lives on after the window, so the setting does not stay switched on for the next
        // row.
        Cfg.*d.ShowFrameSetting = false;
    }
}

// The windows with a focus animation name it by their row, and refuse a
// step that would never end with the design's focus where it was.
TEST_F(AnalysisWindows, AnimationsAreNamedByTheRowAndRefuseEndlessSteps)
{
    for (const auto& [className, make] : Windows()) {
        const TWindowDescriptor& d = WindowDescriptorOf(className);
        // An empty prefix marks a window without a focus animation.
        if (d.AnimPrefix.empty()) continue;
        SCOPED_TRACE(d.ClassName);
        auto o = Open(d);
        // Compared exactly later on. Stepping the focus out and back by sums of 0.05 could miss
        // the start by a rounding error, so the old value itself has to be put back.
        const double f0 = o->w->Design().GetBFL();
        const int paints = o->host.Paints;
        // Range and step that never meet: a step of 0 does not move, and a step whose sign differs
        // from the range moves away from its end, as -0.05 does with a range of 0.1.
        for (const auto& [range, step] : {std::pair{0.1, 0.0}, std::pair{0.1, -0.05}, std::pair{-0.1, 0.05}}) {
            // Cleared for each pair, so that the comparison below sees the calls of this attempt
            // alone.
            TestUi().Calls.clear();
            // Plays the user who fills in the dialog and confirms it. The values are captured
            // under new names because C++17 does not let a lambda capture structured bindings
            // directly.
            o->host.OnAnimDialog = [range = range, step = step] {
                Globals.AnimFocusRange = range;
                Globals.AnimFocusStep = step;
                return true;
            };
            o->w->Command(TFrameCommand::Animate);
            // The name is set even when the animation is then refused, so it is already made
            // before the step is checked.
            EXPECT_EQ(Globals.AnimName, d.AnimPrefix + "CookeTriplet");
            EXPECT_EQ(TestUi().Calls,
                      (std::vector<std::string>{std::string("MessageBox Error [ Error] ") + AnimationRefusedText}));
            // The refusal has to come before the first frame, with neither a paint nor a changed
            // focus.
            EXPECT_EQ(o->host.Paints, paints);
            EXPECT_EQ(o->w->Design().GetBFL(), f0);
        }
        // A sound animation: 0.1 mm each side in steps of 0.05, five frames,
        // and the focus back.
        Globals.AnimDest = 0;
        o->host.OnAnimDialog = [] {
            Globals.AnimFocusRange = 0.1;
            Globals.AnimFocusStep = 0.05;
            return true;
        };
        o->w->Command(TFrameCommand::Animate);
        // The frames lie at -0.1, -0.05, 0, 0.05 and 0.1 from the focus, which makes five, and one
        // more paint shows the picture at the old focus. The count from before the refusals still
        // holds, as they painted nothing.
        EXPECT_EQ(o->host.Paints, paints + 5 + 1);
        EXPECT_EQ(o->w->Design().GetBFL(), f0);
        // The caption on the host must be the numbered one again once the animation is over.
        EXPECT_EQ(o->host.LastCaption(), d.Caption + " 2");
    }
}

}  // namespace

namespace {

// The fans' menu: the plotter menu named MenuSpotDgr, with Settings on
// Ctrl+I, "&Save Graphic As...", "&Unzoom", and Animate and Explorer in Tools.
TEST(FanWindowRows, TheirMenusCaptionsAndRecords)
{
    // Holds only what differs between the two windows; the values written out in the loop are
    // common to both. Leading and double blanks in the texts count, since they are compared
    // exactly.
    const struct {
        const char* className;
        const char* caption;
        const char* dialog;
        int slot;
    } rows[] = {
        {"TFrmFansRA", " Ray Aberrations Fans", "Fans Ray Aberrations Settings", FansRASlot},
        {"TFrmFansWF", " Wavefront Aberrations Fans", "Wavefront Aberrations  Fans Settings", FansWFSlot},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.className);
        const TWindowDescriptor& d = WindowDescriptorOf(r.className);
        EXPECT_EQ(d.Caption, r.caption);
        EXPECT_EQ(d.DialogCaption, r.dialog);
        EXPECT_EQ(d.SelectionSlot, r.slot);
        EXPECT_EQ(d.MenuName, "MenuSpotDgr");
        EXPECT_EQ(d.SettingsBlock, "TRayFansRec");
        // Both fans answer to the same number, so one refresh message reaches either of them.
        EXPECT_EQ(d.RefreshMessage, WmUser + 8);
        EXPECT_FALSE(d.HasCopyRoutine);
        EXPECT_EQ(d.PlotViewportX.Min, 0.15);
        EXPECT_EQ(d.PlotViewportX.Max, 0.9);
        EXPECT_EQ(d.DesignBlock, TDesignBlockLayout::DesignerFirst);
        const TFrameMenu m = DescriptorMenu(d);
        std::vector<std::string> names;
        for (const TFrameMenuItem& i : m) names.push_back(i.Name);
        // The order matters as well as the names: the vectors are compared item by item,
        // separators included, with the items of a submenu following their parent.
        EXPECT_EQ(names, (std::vector<std::string>{
                             "MiOptions", "MiSettings", "LnOptions", "MiPrint", "MiClipboard", "MiSaveGraphicAs",
                             "MiTools", "MiAnimate", "MiExplorer", "LnTools", "MiKeyControl", "MiKeyPreview",
                             "MiUpdate", "MiWindow", "MiShowCursor", "LnWindow1", "MiBlackBkgr", "LnWindow2",
                             "MiDuplicate", "LnWindow3", "MiLock", "LnWindow4", "MiSize", "MiDefault", "LnSize",
                             "Mi640x480", "Mi800x600", "Mi1024x768", "Mi1280x1024", "MiZoom", "MiZoomIn",
                             "MiZoomOut", "MiUnzoom"}));
        const TFrameMenuState state(m, d.LockSet);
        // Returns a copy of the item. It dereferences what Find gives back, so it is meant for
        // names that are in the list above.
        const auto item = [&](const char* name) { return *state.Find(name); };
        EXPECT_EQ(item("MiSettings").Caption, "&Settings...");
        EXPECT_EQ(item("MiSettings").ShortCut, "Ctrl+I");
        EXPECT_EQ(item("MiSettings").Hint, "Analysis settings dialog");
        EXPECT_EQ(item("MiSaveGraphicAs").Caption, "&Save Graphic As...");
        EXPECT_EQ(item("MiSaveGraphicAs").ShortCut, "Ctrl+G");
        EXPECT_EQ(item("MiAnimate").Caption, "Animate...");
        EXPECT_EQ(item("MiAnimate").Hint, "Animation by defocus");
        EXPECT_EQ(item("MiExplorer").Caption, "&Explorer...");
        EXPECT_EQ(item("MiShowCursor").Caption, "&Show Cursor X,Y");
        EXPECT_TRUE(item("MiShowCursor").Checked && item("MiKeyControl").Checked);
        EXPECT_EQ(item("MiUnzoom").Caption, "&Unzoom");
        EXPECT_EQ(item("MiUpdate").Caption, "&Update");
    }
}

// The rows of the spot windows: their captions, refresh numbers, slots,
// records, sizes and the menus their Parts give them.
TEST(SpotWindowRows, TheirCaptionsNumbersAndRecords)
{
    // The message column is an offset from WmUser, a slot of -1 belongs to the window without a
    // selection slot, and an empty last column to a window without an animation. The text column
    // stands for two menu items that come together.
    const struct {
        const char* className;
        const char* caption;
        const char* dialog;
        const char* block;
        int message, slot;
        bool copy, text;
        const char* anim;
    } rows[] = {
        {"TFrmCombPlot", " Combination Plot", "Combination Plot Settings", "TRayFansRec", 0x0D, 13, false, false,
         "Animate Combination Plot "},
        {"TFrmMultiSD", " Multi Spot Diagram", " Multi Spot Diagram Settings", "TMultiSDRec", 0x08, 9, true, false, ""},
        {"TFrmMatrixSD", " Matrix Spot Diagrams", "Matrix Spot Diagram Settings", "TMatrixSDRec", 0x08, 11, true, false,
         "Animate Matrix SD "},
        {"TFrmFullFieldSD", " Full Field Spot Diagram", " Full Field Spot Diagram Settings", "TFullFieldSDRec", 0x08, -1,
         false, false, ""},
        {"TFrmSSvsFocus", " Spot Size vs. Focus", "Spot Size vs. Focus Settings", "TSSvsFocusRec", 0x0F, 21, false, true,
         "Animate Detail SD "},
        {"TFrmSSvsField", " Spot Size vs. Field", "Spot Size vs. Field Settings", "TSSvsFieldRec", 0x10, 22, false, true,
         "Animate Detail SD "},
        {"TFrmSSvsWL", " Spot Size vs. Wavelength", "Spot Size vs. Wavelength Settings", "TSSvsWLRec", 0x11, 23, false,
         true, "Animate Detail SD "},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.className);
        const TWindowDescriptor& d = WindowDescriptorOf(r.className);
        EXPECT_EQ(d.Caption, r.caption);
        EXPECT_EQ(d.DialogCaption, r.dialog);
        EXPECT_EQ(d.SettingsBlock, r.block);
        EXPECT_EQ(d.RefreshMessage, WmUser + r.message);
        EXPECT_EQ(d.SelectionSlot, r.slot);
        EXPECT_EQ(d.HasCopyRoutine, r.copy);
        EXPECT_EQ(d.AnimPrefix, r.anim);
        const TFrameMenuState m(DescriptorMenu(d), d.LockSet);
        // The text view and the Excel export are both present or both absent, so one flag covers
        // the two.
        EXPECT_EQ(m.Has("MiShowAsText"), r.text);
        EXPECT_EQ(m.Has("MiExportToExcel"), r.text);
        // Plotters take the full 1024 x 768 as their picture; the size of the other styles is not
        // checked here.
        if (d.Style == TFrameStyle::Plotter) {
            EXPECT_EQ(d.Size1024, (TPictureSize{1024, 768}));
        }
    }
}

// Each spot window's menu holds the frame's items and its own.
TEST(SpotWindowRows, EachMenuHoldsItsOwnItems)
{
    // Builds the menu state straight from the row, so no window or design is needed for these
    // checks.
    const auto menu = [](const char* className) {
        const TWindowDescriptor& d = WindowDescriptorOf(className);
        return TFrameMenuState(DescriptorMenu(d), d.LockSet);
    };
    const TFrameMenuState comb = menu("TFrmCombPlot");
    EXPECT_EQ(comb.Find("MiShowCursor")->Caption, "&Show Cursor");
    EXPECT_EQ(comb.Find("MiShowCursor")->Command, TFrameCommand::Inert);
    EXPECT_EQ(comb.Find("MiTools")->Caption, "Tools");
    EXPECT_EQ(comb.Find("MiAnimate")->Hint, "Animate defocusing");
    // This menu calls its size submenu Size1 instead of MiSize, so code that looks for the submenu
    // by name has to allow for both.
    EXPECT_TRUE(comb.Has("Size1") && !comb.Has("MiSize"));
    EXPECT_EQ(comb.Find("Mi1024x768")->Parent, "Size1");
    EXPECT_EQ(comb.Find("MiZoom")->Hint, "Ruler menu");
    EXPECT_EQ(comb.Find("MiSettings")->ShortCut, "Ctrl+I");

    const TFrameMenuState multi = menu("TFrmMultiSD");
    EXPECT_FALSE(multi.Has("MiAnimate"));
    EXPECT_TRUE(multi.Has("MiExplorer"));
    EXPECT_EQ(multi.Find("MiSettings")->ShortCut, "Ctrl+S");
    EXPECT_EQ(multi.Find("MiSaveGraphicAs")->Caption, "Save Graphic &As...");
    EXPECT_EQ(multi.Find("MiKeyControl")->Caption, "&Key Control");
    EXPECT_EQ(multi.Find("MiUnzoom")->Caption, "Unzoom");

    // Not const like the others, because the lock is switched on below.
    TFrameMenuState matrix = menu("TFrmMatrixSD");
    EXPECT_EQ(matrix.Find("MiRuler")->Caption, "&Zoom");
    EXPECT_EQ(matrix.Find("MiZoomIn")->Parent, "MiRuler");
    EXPECT_EQ(matrix.Find("MiAnimate")->Caption, "&Animate...");
    // Locking stops the zoom, which would change the view, while choosing a picture size stays
    // possible.
    matrix.SetLocked(true);
    EXPECT_FALSE(matrix.Enabled("MiZoomIn"));
    EXPECT_TRUE(matrix.Enabled("Mi1024x768"));

    const TFrameMenuState full = menu("TFrmFullFieldSD");
    // Collects the items of the Window submenu in menu order, so a moved separator is noticed too.
    std::vector<std::string> window;
    for (const TFrameMenuItem& i : full.Items())
        if (i.Parent == "MiWindow") window.push_back(i.Name);
    EXPECT_EQ(window, (std::vector<std::string>{"MiShowCursor", "MiShowVisualLimit", "MiShowPhotoLimit", "LnWindow1",
                                                "MiBlackBkgr", "LnWindow2", "MiDuplicate", "LnWindow3", "MiLock"}));
    EXPECT_EQ(full.Find("MiShowPhotoLimit")->Caption, "Show &Circle 0.025 mm");
    EXPECT_FALSE(full.Has("MiSize") || full.Has("MiZoom") || full.Has("MiAnimate"));
    EXPECT_TRUE(full.Has("MiExplorer") && full.Has("MiBothHV"));

    const TFrameMenuState focus = menu("TFrmSSvsFocus");
    EXPECT_TRUE(focus.Has("LnOptions1") && focus.Has("LnOptions2"));
    EXPECT_FALSE(focus.Has("MiExplorer"));
    EXPECT_EQ(focus.Find("MiAnimate")->Hint, "");
    EXPECT_EQ(focus.Find("MiSaveGraphicAs")->Hint, "Save graphic as bitmap or jpeg file");
    // The two windows end their CSV cells differently, with and without blanks around the
    // semicolon, and the difference must be kept.
    EXPECT_EQ(WindowDescriptorOf("TFrmSSvsFocus").CsvCellEnd, ";");
    EXPECT_EQ(WindowDescriptorOf("TFrmSSvsField").CsvCellEnd, " ; ");
    // Builds a line as the key table has it: padded with blanks to 43 characters and closed by CR
    // and LF, 45 in all. A longer text would be cut by the resize.
    const auto line = [](std::string text) {
        text.resize(43, ' ');
        return text + "\r\n";
    };
    const std::string versus = BuildKeyTable(WindowDescriptorOf("TFrmSSvsWL").Keys);
    // The table has 13 lines of 45 characters, 585 in all; a line of another width or a missing
    // line end changes the total.
    EXPECT_EQ(versus.size(), 13u * 45);
    EXPECT_NE(versus.find(line("end       ->  Use Dashes On/Off")), std::string::npos);
    EXPECT_NE(versus.find(line("Back      ->  Change Scale Unit mm/mc/AD")), std::string::npos);
    const std::string fullField = BuildKeyTable(WindowDescriptorOf("TFrmFullFieldSD").Keys);
    EXPECT_EQ(fullField.size(), 14u * 45);
    // Finds the entry together with the start of the next line, which proves that a rule of 43
    // underscores follows it directly.
    EXPECT_NE(fullField.find(line("Page down ->  Decrease half field") + std::string(43, '_')), std::string::npos);
    EXPECT_NE(BuildKeyTable(WindowDescriptorOf("TFrmMultiSD").Keys).find("Right     ->  Increase Defocus"),
              std::string::npos);
}

}  // namespace
