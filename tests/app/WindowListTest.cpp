/*
 * Checks the commands that work on the application's windows as a list, closing the child windows
 * and cascading them, and the choice of a spot for a new window. The commands see windows through
 * TAppWindow, so a fake that records the calls is enough and no real widget is needed.
 */
#include "app/WindowList.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Records what is done to it. Left and Top start at -1, a place the cascade does not use, so a
// window that was not moved can be told.
struct TFakeWindow : TAppWindow {
    TFakeWindow(std::string name, bool visible, bool minimized = false)
        : Name(std::move(name)), Visible(visible), Minimized(minimized)
    {
    }
    std::string ComponentName() const override { return Name; }
    bool IsVisible() const override { return Visible; }
    bool IsMinimized() const override { return Minimized; }
    void CloseWithoutQuery() override
    {
        Closed = true;
        Visible = false;
    }
    void MoveTo(int left, int top) override
    {
        Left = left;
        Top = top;
    }
    void Focus() override
    {
        // Plays a window that refuses the focus; the exception must not leave CascadeWindows.
        if (FocusFails) throw std::runtime_error("cannot focus");
        Focused = true;
    }
    void Restore() override { Minimized = false; }

    std::string Name;
    bool Visible, Minimized;
    bool Closed = false, Focused = false, FocusFails = false;
    int Left = -1, Top = -1;
};

TEST(CloseChildWindows, KeepsMainWindowAndSurfaceEditor)
{
    TFakeWindow main("FrmMain", true), surfaces("FrmSurfaces", true), spot("FrmDetailSD", true),
        spot2("FrmDetailSD_1", true), hidden("FrmExplorerDlg", false);
    // The hidden window is not closed, and "FrmDetailSD_1" shows that a second window of a kind is
    // closed like the first.
    CloseChildWindows({&main, &surfaces, &spot, &spot2, &hidden});
    EXPECT_FALSE(main.Closed);
    EXPECT_FALSE(surfaces.Closed);
    EXPECT_TRUE(spot.Closed);
    EXPECT_TRUE(spot2.Closed);
    EXPECT_FALSE(hidden.Closed);
}

TEST(CascadeWindows, StacksAllButTheMainWindow)
{
    TFakeWindow a("FrmA", true, true), main("FrmMain", true), hidden("FrmHidden", false), b("FrmB", true);
    // The failing window comes last and must still be moved, although its focus raises.
    b.FocusFails = true;
    CascadeWindows({&a, &main, &hidden, &b});
    EXPECT_EQ(std::make_pair(a.Left, a.Top), std::make_pair(0, 65));
    // The steps are 20 pixels each way from (0, 65). A hidden window takes a step too but gets no
    // focus, while the main window takes none, so b stands at the third place, (40, 105).
    EXPECT_EQ(std::make_pair(hidden.Left, hidden.Top), std::make_pair(20, 85));
    EXPECT_EQ(std::make_pair(b.Left, b.Top), std::make_pair(40, 105));
    EXPECT_EQ(main.Left, -1);
    EXPECT_TRUE(a.Focused);
    EXPECT_FALSE(a.Minimized);
    EXPECT_FALSE(hidden.Focused);
}

}  // namespace

namespace {

TEST(NewWindowSpot, CascadesFromTheWantedSpotWhileItIsTaken)
{
    const TWindowSpot centre{500, 300};
    struct TCase {
        std::vector<TWindowSpot> Taken;
        TWindowSpot Expected;
    };
    // A taken spot matters when it lies on or close to the one being tried: (505, 296) blocks
    // (500, 300), (100, 100) does not. Each blocked try goes on by 20 pixels both ways.
    const TCase cases[] = {
        {{}, {500, 300}},
        {{{100, 100}}, {500, 300}},
        {{{500, 300}}, {520, 320}},
        {{{505, 296}}, {520, 320}},  // moved a little by the window manager's frame
        {{{500, 300}, {520, 320}}, {540, 340}},
        {{{520, 320}}, {500, 300}},  // a closed first window frees its spot
    };
    for (const TCase& c : cases) EXPECT_EQ(NewWindowSpot(centre, 400, 300, c.Taken, 1600, 1000), c.Expected);
    // No spot left inside the screen: the wanted one.
    EXPECT_EQ(NewWindowSpot(centre, 400, 300, {{500, 300}}, 910, 1000), centre);
}

}  // namespace
