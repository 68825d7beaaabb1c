// What the Mosby and Terebizh windows share on the frame: the refresh
// message unless Lock is checked, the menu (Settings Ctrl+S, no animation,
// the key table), the read-out of millimetres on the mirror and refused
// mirror data, which draw only the empty disc with the reason.
#include <gtest/gtest.h>

#include "analysis/frame/RefreshRouting.h"
#include "graphics/FloatFormat.h"
#include "mirrortest/MirrorTestPicture.h"
#include "mirrortest/Mosby.h"
#include "mirrortest/NullTestFixture.h"
#include "mirrortest/Terebizh.h"

namespace {

using namespace mirrortestpicture;

// Runs each test once for TMosby and once for TTerebizh, with TRow giving the values in which they
// differ. The fixture sets the mirror and shows the window; the tests then send it commands, keys
// and mouse moves, and read the outcome from the host's paint count, captions, key text and
// canvas. The general template has no body, so a window added to Windows without its own row does
// not compile.
template <class TWindow>
struct TRow;
template <>
struct TRow<TMosby> {
    static constexpr int Message = 0x39;
    static constexpr const char* KeyItem = "Key &Definitions...";
    // The key table test expects two lines more than this, 12 here, so a key added to the table
    // changes this number too.
    static constexpr int Keys = 10;
};
template <>
struct TRow<TTerebizh> {
    static constexpr int Message = 0x3A;
    static constexpr const char* KeyItem = "Key &Preview...";
    static constexpr int Keys = 5;
};

// The base depends on the template parameter, so the tests must reach its members through this->.
template <class TWindow>
class NullTestWindows : public NullTestWindow<TWindow> {};

using Windows = ::testing::Types<TMosby, TTerebizh>;
TYPED_TEST_SUITE(NullTestWindows, Windows);

TYPED_TEST(NullTestWindows, TheRefreshMessageRedrawsUnlessLocked)
{
    auto& w = *this->w;
    auto& host = this->host;
    const int message = WmUser + TRow<TypeParam>::Message;
    EXPECT_EQ(RefreshMessageOf(w.Descriptor().ClassName), message);
    // Showing and sizing the window may have painted already, so only the increase is checked.
    const int paints = host.Paints;
    w.RefreshMessage(message);
    EXPECT_EQ(host.Paints, paints + 1);
    w.Command(TFrameCommand::Lock);
    w.RefreshMessage(message);
    EXPECT_EQ(host.Paints, paints + 1);
    for (const char* item : {"MiSettings", "MiUpdate", "MiZoomIn", "MiBlackBkgr", "MiDuplicate", "MiKeyPreview"})
        EXPECT_FALSE(w.Menu().Enabled(item)) << item;
    // The same command unlocks. The count then ends at two more than at the start: neither the
    // switching nor the message refused while locked adds a paint.
    w.Command(TFrameCommand::Lock);
    w.RefreshMessage(message);
    EXPECT_EQ(host.Paints, paints + 2);
}

TYPED_TEST(NullTestWindows, TheMenuAndTheKeyTable)
{
    auto& w = *this->w;
    EXPECT_EQ(w.Menu().Find("MiSettings")->ShortCut, "Ctrl+S");
    EXPECT_EQ(w.Menu().Find("MiAnimate"), nullptr);
    EXPECT_EQ(w.Menu().Find("MiShowAsText"), nullptr);
    EXPECT_EQ(w.Menu().Find("MiKeyPreview")->Caption, TRow<TypeParam>::KeyItem);
    EXPECT_EQ(w.Descriptor().DialogCaption, w.Descriptor().Title + " Settings");
    w.Command(TFrameCommand::KeyPreview);
    // The underscores, the keys and the underscores again.
    EXPECT_EQ(std::count(this->host.KeyText.begin(), this->host.KeyText.end(), '\n'), TRow<TypeParam>::Keys + 2);
    EXPECT_NE(this->host.KeyText.find("Change Color Palete"), std::string::npos);
    w.KeyDown(TPlotKey::Escape);
    EXPECT_TRUE(this->host.Closed);
}

TYPED_TEST(NullTestWindows, TheReadoutGivesMillimetresOnTheMirror)
{
    auto& w = *this->w;
    // Changed after the window was shown at 150 mm and without a redraw, so the read-out must take
    // the diameter from Cfg at each move: 250 / 200 = 1.25 units per mm.
    Cfg.D1 = 200;
    RecordingCanvas mapping(512, 385);
    TPantoGraph plot(mapping);
    // Viewport and window must equal those of the plot area, or the expected position is wrong.
    // Pixel 300 lies near world x 372, about 41.6 mm from the centre.
    plot.SetViewport(0.15, 0.9, 0.25, 0.9);
    plot.SetWindow(0, 640, 0, 420);
    double wx = 0, wy = 0;
    ASSERT_TRUE(plot.DeviceToWorld(300, 100, wx, wy));
    w.MouseMove(300, 100);
    // 250 world units over the 200 mm of the mirror, from the centre (320, 210).
    EXPECT_EQ(this->host.Captions.back(), w.NumberedCaption() + "    X=" + FloatToStrFixed((wx - 320) / 1.25, 4, 2) +
                                              " [mm]   Y=" + FloatToStrFixed((wy - 210) / 1.25, 4, 2) + " [mm]");
}

TYPED_TEST(NullTestWindows, RefusedMirrorDataDrawOnlyTheEmptyDisc)
{
    auto& w = *this->w;
    // A zero diameter, a negative focal length and a NaN, which passes a plain test for values of
    // zero or less because every such comparison with it is false.
    for (const auto& [d1, f1] : {std::pair{0.f, 500.f}, {150.f, -500.f}, {NAN, 500.f}}) {
        Cfg.D1 = d1;
        Cfg.F1 = f1;
        w.Redraw();
        ASSERT_FALSE(w.Problem().empty()) << d1 << " " << f1;
        EXPECT_TRUE(PlotText(this->Picture(), w.Problem(), 195, 70, 6));
        // The point lies inside the plot, yet the caption must stay without millimetres.
        w.MouseMove(256, 180);
        EXPECT_EQ(this->host.Captions.back(), w.NumberedCaption());
    }
}

}  // namespace
