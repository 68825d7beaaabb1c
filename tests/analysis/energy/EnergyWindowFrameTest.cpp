// What the energy windows take of the canvas frame: their rows (captions,
// refresh numbers, records, menus, key tables), the ruler lines wiped off
// the picture without computing, Black Background painting the stored
// results again (the surface PSF computes anew), the keys and their
// settings, and computations that fail.
#include <gtest/gtest.h>

#include <functional>

#include "analysis/energy/EnergyWindowFixtures.h"
#include "analysis/energy/GeomEEWindow.h"
#include "analysis/energy/GeomMTFWindows.h"
#include "analysis/energy/GeomSurfPSFWindow.h"
#include "analysis/energy/VignettingWindow.h"
#include "analysis/frame/KeyTable.h"
#include "analysis/frame/RefreshRouting.h"
#include "optics/plots/CurveGrid.h"

namespace {

using C = TFrameCommand;
using K = TPlotKey;

// Opens the five energy windows on a test host that records captions, paints and drawing calls,
// and checks both their descriptors and their behaviour. A key changes Cfg and the window then
// computes and paints again, so tests read the effect from Cfg, from Results or from the log. Open
// replaces the host, which restarts the paint count and the log for each window. Cfg is shared by
// all windows and outlives them, so tests set the starting value of a setting before pressing its
// key. Kinds lets one loop run the same check over the whole family.
class EnergyWindowFrame : public EnergyWindowTest {
protected:
    // Each window of the family, opened.
    struct TKind {
        const char* ClassName;
        // Takes the fixture as an argument because Kinds is static, while opening a window needs
        // the design and host of the running test.
        std::function<std::unique_ptr<TCanvasWindow>(EnergyWindowFrame&)> Open;
    };
    static std::vector<TKind> Kinds()
    {
        // The names are also the keys for WindowDescriptorOf, and tests compare them to pick out
        // the surface PSF.
        return {{"TFrmVignetting", [](EnergyWindowFrame& t) { return Up(t.Open<TVignettingWindow>()); }},
                {"TFrmGeomEE", [](EnergyWindowFrame& t) { return Up(t.Open<TGeomEEWindow>()); }},
                {"TFrmGeomSurfPSF", [](EnergyWindowFrame& t) { return Up(t.Open<TGeomSurfPSFWindow>()); }},
                {"TFrmGeomMTF", [](EnergyWindowFrame& t) { return Up(t.Open<TGeomMTFWindow>()); }},
                {"TFrmGeomTFMTF", [](EnergyWindowFrame& t) { return Up(t.Open<TGeomTFMTFWindow>()); }}};
    }
    template <class W>
    static std::unique_ptr<TCanvasWindow> Up(std::unique_ptr<W> w)
    {
        // Hands ownership to a pointer of the common base, so windows of different classes fit one
        // function type.
        return std::unique_ptr<TCanvasWindow>(w.release());
    }
};

TEST_F(EnergyWindowFrame, TheirRows)
{
    // TextAndRuler stands for several properties that go together: the ruler policy, the four menu
    // items for text, export and cursor, and, inverted, whether a repaint computes again.
    const struct {
        const char* ClassName;
        const char* Caption;
        int Message, Slot;
        const char* Block;
        const char* Dialog;
        bool Copy, TextAndRuler;
        const char* KeyPreview;
    } rows[] = {
        {"TFrmVignetting", " Vignetting", 1038, 14, "TVignettingRec", "Vignetting Settings", false, true, "Key &Definitions..."},
        {"TFrmGeomEE", " Encircled Energy", 1053, 32, "TGeomEERec", "Geometrical Encircled Energy Settings", true, true,
         "Key &Preview..."},
        {"TFrmGeomSurfPSF", " Geometrical PSF", 1054, 33, "TGeomSurfPSFRec", " Surface Geometrical PSF Settings", true,
         false, "Key &Preview..."},
        {"TFrmGeomMTF", " Geometrical MTF", 1054, 34, "TGeomMTFRec", "Geometrical MTF Settings", true, true,
         "Key &Preview..."},
        {"TFrmGeomTFMTF", " Geometrical TF MTF", 1055, 35, "TGeomTFMTFRec", "Geometrical TF MTF Settings", false, true,
         "Key &Definitions..."},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.ClassName);
        const TWindowDescriptor& d = WindowDescriptorOf(r.ClassName);
        EXPECT_EQ(d.Caption, r.Caption);
        EXPECT_EQ(d.Style, TFrameStyle::Canvas);
        EXPECT_EQ(d.RefreshMessage, r.Message);
        EXPECT_EQ(d.SelectionSlot, r.Slot);
        EXPECT_EQ(d.SettingsBlock, r.Block);
        EXPECT_EQ(d.DialogCaption, r.Dialog);
        EXPECT_EQ(d.HasCopyRoutine, r.Copy);
        EXPECT_FALSE(d.DesignCopy);
        EXPECT_FALSE(d.Canvas.BorrowsPolarPattern);
        EXPECT_EQ(d.Canvas.CurveBox, TCurveBox::CurveArea);
        // Only the surface PSF, the one row without text and ruler, has to compute again for a
        // repaint.
        EXPECT_EQ(d.Canvas.RepaintRecomputes, !r.TextAndRuler);
        EXPECT_EQ(d.RulerPolicy, r.TextAndRuler ? TRulerPolicy::EraseLines : TRulerPolicy::None);
        // The menu is built from the descriptor alone, so no window has to be open for these
        // checks.
        const TFrameMenuState m(DescriptorMenu(d), d.LockSet);
        EXPECT_EQ(m.Find("MiSettings")->ShortCut, "Ctrl+S");
        EXPECT_EQ(m.Find("MiKeyPreview")->Caption, r.KeyPreview);
        for (const char* item : {"MiShowAsText", "MiExportToExcel", "MiRuler", "MiShowCursor"})
            EXPECT_EQ(m.Has(item), r.TextAndRuler) << item;
    }
    EXPECT_EQ(WindowDescriptorOf("TFrmVignetting").Hint, "Vignetting plot");
    EXPECT_EQ(WindowDescriptorOf("TFrmGeomEE").Hint, "Encircled energy distribution");
    EXPECT_FALSE(WindowDescriptorOf("TFrmVignetting").Canvas.FieldChoice);
    EXPECT_TRUE(WindowDescriptorOf("TFrmGeomEE").Canvas.FieldChoice);
}

TEST_F(EnergyWindowFrame, KeyTablesAsKeyPreviewShowsThem)
{
    const struct {
        const char* ClassName;
        size_t Lines;
        const char* Line;
    } rows[] = {
        {"TFrmVignetting", 10, "Back      ->  Change Field Angle/Off Axis  \r\n"},
        {"TFrmGeomEE", 11, "Space Bar ->  Relative Energy/Energy Loss  \r\n"},
        {"TFrmGeomSurfPSF", 13, "Page down ->  Scale down                   \r\n"},
        {"TFrmGeomMTF", 11, "end       ->  Use Dashes On/Off            \r\n"},
        {"TFrmGeomTFMTF", 11, "Back      ->  Change Sample Grid Size      \r\n"},
    };
    for (const auto& r : rows) {
        const TWindowDescriptor& d = WindowDescriptorOf(r.ClassName);
        EXPECT_EQ(d.Keys.size(), r.Lines) << r.ClassName;
        const std::string text = BuildKeyTable(d.Keys);
        EXPECT_NE(text.find(r.Line), std::string::npos) << r.ClassName;
        // A table line has 45 characters: 10 for the key, 4 for the arrow, 29 for the text and 2
        // for the line end. Searching backwards from position 45 and finding the text right there
        // proves that Escape is the second line.
        EXPECT_EQ(text.rfind("Escape    ->  Close window                 \r\n", 45), 45u) << r.ClassName;
    }
}

TEST_F(EnergyWindowFrame, TheRulerLinesAreWipedWithoutComputing)
{
    for (const TKind& k : Kinds()) {
        // The surface PSF has no ruler, so there is nothing to wipe; the next test covers it.
        if (k.ClassName == std::string("TFrmGeomSurfPSF")) continue;
        SCOPED_TRACE(k.ClassName);
        auto w = k.Open(*this);
        w->Command(C::RulerBoth);
        // Puts both ruler lines on the picture, crossing at 400,300; without this move there would
        // be nothing to wipe.
        w->MouseMove(400, 300);
        const size_t from = Log().size();
        w->Command(C::RulerHorizontal);
        // Wiping is logged as lines too. Both old lines go, across at y = 300 and down at x = 400,
        // and no new one appears until the mouse moves.
        EXPECT_EQ(LogFrom(from), (std::vector<std::string>{"Line 350,300 580,300", "Line 400,180 400,350"}));
        // The single paint is the one from opening the window.
        EXPECT_EQ(host.Paints, 1);
        w->MouseMove(420, 250);
        w->Command(C::ShowCursor);  // off: the line wiped, nothing computed
        // Only the horizontal ruler is left by now, so the last line logged is the one at y = 250.
        EXPECT_EQ(LogFrom(from).back(), "Line 350,250 580,250");
        EXPECT_EQ(host.Paints, 1);
        // The ruler depends on the cursor read-out, so its menu item is disabled once that is off.
        EXPECT_FALSE(w->Menu().Enabled("MiRuler"));
    }
}

TEST_F(EnergyWindowFrame, TheSurfacePsfHasNoReadOutOrRuler)
{
    auto w = Open<TGeomSurfPSFWindow>();
    // Both counts are taken after opening, so that a difference can come from the mouse move only.
    const size_t captions = host.Captions.size(), log = Log().size();
    w->MouseMove(400, 300);
    EXPECT_EQ(host.Captions.size(), captions);
    EXPECT_EQ(Log().size(), log);
    EXPECT_FALSE(w->Menu().Has("MiRuler"));
}

// Black Background paints the stored results: the report keeps the back
// focal distance they were computed with; the surface PSF computes anew.
TEST_F(EnergyWindowFrame, BlackBackgroundPaintsTheStoredResults)
{
    // The report's value column shows the back focal distance.
    const auto reportShows = [&](const std::string& text) {
        return std::any_of(Log().begin(), Log().end(), [&](const std::string& l) {
            // The length test comes before the subtraction: for a line no longer than the text,
            // the unsigned start position would wrap around. The leading space keeps 42.50 from
            // matching the end of a longer number such as 142.50.
            return l.rfind("TextOut 215,", 0) == 0 && l.size() > text.size() && l.substr(l.size() - text.size() - 1) == " " + text;
        });
    };
    for (const TKind& k : Kinds()) {
        SCOPED_TRACE(k.ClassName);
        // Set before the window opens, so that its first results are computed with 42.5.
        global->SetBFL(42.5);
        // The command flips this shared flag, so each round has to start from false.
        Cfg.BlackBkgr = false;
        auto w = k.Open(*this);
        EXPECT_TRUE(reportShows("42.50"));
        // Changes the design behind the window's back: a picture from stored results still says
        // 42.50, a new computation says 43.50.
        global->SetBFL(43.5);
        w->Command(C::BlackBackground);
        EXPECT_TRUE(Cfg.BlackBkgr);
        EXPECT_EQ(host.Paints, 2);
        EXPECT_TRUE(Logged("Brush 0x000000 Solid"));
        const bool recomputes = k.ClassName == std::string("TFrmGeomSurfPSF");
        EXPECT_EQ(w->Descriptor().Canvas.RepaintRecomputes, recomputes);
        // The log holds the last picture only, so the 42.50 of the first paint is gone when the
        // window has computed anew.
        EXPECT_EQ(reportShows("42.50"), !recomputes);
        EXPECT_EQ(reportShows("43.50"), recomputes);
    }
}

TEST_F(EnergyWindowFrame, TheMtfKeys)
{
    auto w = Open<TGeomMTFWindow>();
    // Steps of 25. Up stops at 500, so 480 gives 500 and not 505. Down subtracts while the scale
    // is above 25, so 30 gives 5, and answers 25 otherwise, so 10 rises to 25.
    const struct {
        float From;
        K Key;
        float To;
    } scales[] = {{480, K::Up, 500}, {475, K::Up, 500}, {100, K::Up, 125}, {30, K::Down, 5},
                  {25, K::Down, 25}, {10, K::Down, 25}, {100, K::Down, 75}};
    for (const auto& s : scales) {
        Cfg.GeomMTFScale = s.From;
        w->KeyDown(s.Key);
        EXPECT_EQ(Cfg.GeomMTFScale, s.To) << s.From;
    }
    EXPECT_EQ(Cfg.GeomTFMTFScale, 100);  // the other window's scale stays
    // Back goes round the four sizes and from 45 to 15 again; a size outside the list, 60, stays
    // as it is.
    for (const auto& [from, to] : {std::pair{15, 25}, {25, 35}, {35, 45}, {45, 15}, {60, 60}}) {
        Cfg.GridSize = from;
        w->KeyDown(K::Back);
        EXPECT_EQ(Cfg.GridSize, to);
    }
    Cfg.GridSize = 45;
    // Each press goes on from the last result, starting at the fixture's pattern 1, so the order
    // of this list matters.
    for (const uint8_t next : {2, 0, 1}) {
        w->KeyDown(K::Space);
        EXPECT_EQ(Cfg.RayPattern, next);
    }
    // Delete goes round styles 0, 1 and 2, starting from 0.
    for (const uint8_t next : {1, 2, 0}) {
        w->KeyDown(K::Delete);
        EXPECT_EQ(Cfg.GridType, next);
    }
    Cfg.GridType = 3;  // "None" of the dialogs stays
    w->KeyDown(K::Delete);
    EXPECT_EQ(Cfg.GridType, 3);
    w->KeyDown(K::Insert);
    w->KeyDown(K::End);
    EXPECT_TRUE(Cfg.UseGrid && Cfg.UseDashes);
    // Moved away from its default first, so that the reset by Home shows.
    Cfg.GeomMTFScale = 250;
    w->KeyDown(K::Home);
    EXPECT_EQ(Cfg.GeomMTFScale, 100);
    EXPECT_FALSE(Cfg.UseGrid || Cfg.UseDashes);
    EXPECT_EQ(Cfg.GridType, 0);
    EXPECT_EQ(Cfg.RayPattern, 0);
    // Taken just before the key, because each key above has painted as well.
    const int paints = host.Paints;
    w->KeyDown(K::PageUp);  // not a key of this window
    EXPECT_EQ(host.Paints, paints);

    auto tf = Open<TGeomTFMTFWindow>();
    Cfg.MTFFocusDensity = 4;
    Cfg.GeomTFMTFScale = 300;
    tf->KeyDown(K::Up);
    EXPECT_EQ(Cfg.GeomTFMTFScale, 325);
    tf->KeyDown(K::Home);
    EXPECT_EQ(Cfg.GeomTFMTFScale, 100);
    EXPECT_EQ(Cfg.MTFFocusDensity, 0);
    tf->KeyDown(K::PageDown);  // draws anew
    // Opening, Up, Home and Page Down paint once each on the host that Open renewed, which makes
    // 4.
    EXPECT_EQ(host.Paints, 4);
}

TEST_F(EnergyWindowFrame, TheEncircledEnergyKeysKeepTheScalesLength)
{
    auto w = Open<TGeomEEWindow>();
    // In millimetres: 20 micrometres are 0.02 mm, or 0.02 / airy Airy disks.
    const double airy = w->AiryRadius();
    Cfg.GeomEEScaleUnit = eeMicrons;
    Cfg.GeomEEScale = 20;
    w->KeyDown(K::Back);
    EXPECT_EQ(Cfg.GeomEEScaleUnit, eeMillimetres);
    EXPECT_FLOAT_EQ(Cfg.GeomEEScale, 0.02f);
    w->KeyDown(K::Back);
    EXPECT_EQ(Cfg.GeomEEScaleUnit, eeAiryDisks);
    EXPECT_FLOAT_EQ(Cfg.GeomEEScale, static_cast<float>(0.02 / airy));
    w->KeyDown(K::Back);
    EXPECT_EQ(Cfg.GeomEEScaleUnit, eeMicrons);
    // The value has gone through three conversions stored as float, so it returns to 20 only
    // within a small tolerance.
    EXPECT_NEAR(Cfg.GeomEEScale, 20, 1e-4);
    // Up makes this scale smaller and Down larger, the reverse of the MTF window. The step depends
    // on the unit: 5 micrometres, 0.01 mm or 0.1 Airy disks. A step that would reach zero is not
    // taken, so 5 micrometres and 0.1 disks stay, while 7 still goes to 2.
    const struct {
        uint8_t Unit;
        float From;
        K Key;
        float To;
    } steps[] = {{eeMicrons, 5, K::Up, 5},           {eeMicrons, 7, K::Up, 2},          {eeMicrons, 20, K::Up, 15},
                 {eeMillimetres, 0.05f, K::Up, 0.04f}, {eeAiryDisks, 0.1f, K::Up, 0.1f}, {eeAiryDisks, 5, K::Down, 5.1f}};
    for (const auto& s : steps) {
        Cfg.GeomEEScaleUnit = s.Unit;
        Cfg.GeomEEScale = s.From;
        w->KeyDown(s.Key);
        EXPECT_FLOAT_EQ(Cfg.GeomEEScale, s.To) << int(s.Unit) << " " << s.From;
    }
    w->KeyDown(K::Space);
    EXPECT_EQ(Cfg.Energy, 1);
    // The new choice must reach the computed results, not just the setting.
    EXPECT_EQ(w->Results().Energy, 1);
    w->KeyDown(K::Home);
    EXPECT_EQ(Cfg.GeomEEScale, 5);
    EXPECT_EQ(Cfg.GeomEEScaleUnit, eeAiryDisks);
    EXPECT_EQ(Cfg.Energy, 0);
}

TEST_F(EnergyWindowFrame, TheSurfacePsfKeys)
{
    auto w = Open<TGeomSurfPSFWindow>();
    // Adds 90 degrees and wraps at 360, so 270 gives 0; an angle off the quarter turns, 45, is
    // stepped all the same to 135.
    for (const auto& [from, to] : {std::pair{0, 90}, {180, 270}, {270, 0}, {45, 135}}) {
        Cfg.Rotation = from;
        w->KeyDown(K::Back);
        EXPECT_EQ(Cfg.Rotation, to);
    }
    // Steps of 10 that stop at 45 going up and at 15 going down. Sizes off the list are stepped,
    // not rounded: 20 gives 30 and 80 gives 70.
    for (const auto& [key, from, to] : {std::tuple{K::Insert, 35, 45}, {K::Insert, 45, 45}, {K::Insert, 20, 30},
                                        {K::Delete, 25, 15}, {K::Delete, 15, 15}, {K::Delete, 80, 70}}) {
        Cfg.GridSize = from;
        w->KeyDown(key);
        EXPECT_EQ(Cfg.GridSize, to);
    }
    // End takes off 0.25 as long as something is left: 0.3 gives 0.05, but 0.25 would give 0 and
    // stays.
    for (const auto& [key, from, to] : {std::tuple{K::End, 1.0f, 0.75f}, {K::End, 0.3f, 0.05f}, {K::End, 0.25f, 0.25f}}) {
        Cfg.ADNum = from;
        w->KeyDown(key);
        EXPECT_FLOAT_EQ(Cfg.ADNum, to);
    }
    // The same rule with steps of 0.1: the scale 0.1 is not lowered to 0.
    for (const auto& [key, from, to] : {std::tuple{K::Up, 1.0f, 1.1f}, {K::Down, 1.0f, 0.9f}, {K::Down, 0.1f, 0.1f}}) {
        Cfg.GeomPSFScale = from;
        w->KeyDown(key);
        EXPECT_FLOAT_EQ(Cfg.GeomPSFScale, to);
    }
    const int paints = host.Paints;
    w->KeyDown(K::PageUp);  // listed, but it does nothing
    EXPECT_EQ(host.Paints, paints);
    w->KeyDown(K::Home);
    EXPECT_EQ(Cfg.ADNum, 1);
    EXPECT_EQ(Cfg.GeomPSFScale, 1);
    EXPECT_EQ(Cfg.GridSize, 15);
    EXPECT_EQ(Cfg.Rotation, 0);
    // Home computed again with the restored grid, so the first surface has 15 cells a side.
    EXPECT_EQ(w->Results().Surfaces.at(0).N, 15);
}

// Up and Down set the largest field angle; it holds until Home.
TEST_F(EnergyWindowFrame, TheVignettingKeysSetTheFieldRange)
{
    auto w = Open<TVignettingWindow>();
    // With no key pressed yet, the range comes from the design.
    EXPECT_FLOAT_EQ(w->Results().MaxFieldAngle, 20);
    w->KeyDown(K::Up);
    EXPECT_FLOAT_EQ(w->Results().MaxFieldAngle, 20.025f);
    // An update computes anew but must keep the range set by the key and not return to the
    // design's 20.
    w->Command(C::Update);
    EXPECT_FLOAT_EQ(w->Results().MaxFieldAngle, 20.025f);
    w->KeyDown(K::Down);
    w->KeyDown(K::Down);
    // Two steps of 0.025 down from 20.025 give 19.975, which the axis label shows as 19.98.
    EXPECT_FLOAT_EQ(w->Results().MaxFieldAngle, 19.975f);
    EXPECT_TRUE(Logged("TextOut 565,355 19.98"));
    // On the distance axis a step is 0.5 mm in the image.
    w->KeyDown(K::Back);
    EXPECT_EQ(Cfg.VignImage, 1);
    const double before = w->Results().MaxOffAxisDistance;
    w->KeyDown(K::Up);
    EXPECT_NEAR(w->Results().MaxOffAxisDistance, before + 0.5, 1e-4);
    w->KeyDown(K::Home);
    EXPECT_FLOAT_EQ(w->Results().MaxFieldAngle, 20);
    EXPECT_EQ(Cfg.VignImage, 0);
    // The smallest range stays: Down never gives a range of 0.
    for (int i = 0; i < 850; ++i) w->StepMaxFieldAngle(false);
    // The 850 steps before this add up to 21.25 degrees, more than the whole range of 20, so this
    // press meets the lower limit.
    w->KeyDown(K::Down);
    EXPECT_GT(w->Results().MaxFieldAngle, 0);
    // The remaining range is at most one step; the small addition allows for float rounding over
    // the many subtractions.
    EXPECT_LE(w->Results().MaxFieldAngle, 0.025f + 1e-4f);
    w->KeyDown(K::Space);
    EXPECT_EQ(w->Results().Plot, 1);
}

TEST_F(EnergyWindowFrame, AComputationThatFailsLeavesTheHeader)
{
    // Every ray stopped by a tiny ring at the front lens.
    auto blocked = ShippedCooke();
    TSurfDataObj& s = *blocked->Surfaces.GetItem(1);
    s.ApertureType = aperCircular;
    s.AperPrm1 = 0;
    // An outer radius of 0.0001 mm against an axial beam of radius 5 mm.
    s.AperPrm2 = 1e-4;
    Use(std::move(blocked));
    auto w = Open<TGeomMTFWindow>();
    // The frame is drawn, but the heading of the value table must be missing, as there are no
    // values to list.
    EXPECT_TRUE(Logged("Rectangle 1,1 640,420"));
    EXPECT_FALSE(Logged("TextOut 115,150 Freq       Tang MTF Sag MTF"));
    // The busy state has to end after a failure too, or the window would stay locked.
    EXPECT_FALSE(w->Busy());
    // The surface PSF draws its report all the same, over flat surfaces.
    auto psf = Open<TGeomSurfPSFWindow>();
    EXPECT_TRUE(std::any_of(Log().begin(), Log().end(),
                            [](const std::string& l) { return l.find("Geometrical Surface PSF Report") != std::string::npos; }));
    // With no ray arriving, each surface keeps the fixed peak of 1000.
    for (const TSurfacePsfSurface& f : psf->Results().Surfaces) EXPECT_EQ(f.Peak, 1000);
}

}  // namespace
