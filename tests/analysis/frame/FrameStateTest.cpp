// The picture sizes of the analysis windows: the fit of the scroll box,
// the size items and the zoom commands with the two flags that decide
// whether a resize refits.
#include <gtest/gtest.h>

#include "analysis/frame/FrameState.h"

namespace {

TEST(FrameState, FitFollowsTheLongerSideOfTheScrollBox)
{
    struct TCase {
        TPictureSize Box, Picture;
    };
    const TCase cases[] = {
        {{600, 400}, {532, 400}},  // H < W: 1.33 H wide
        {{400, 600}, {400, 264}},  // otherwise: 0.66 W high, not W / 1.33
        {{512, 385}, {512, 385}},
        {{500, 500}, {500, 330}},
        {{1026, 786}, {1045, 786}},
        {{1, 0}, {0, 0}},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(FitPictureSize(c.Box), c.Picture) << c.Box.Width << " x " << c.Box.Height;
}

TEST(FrameState, SizeItemsSetPictureScrollBoxAndWindow)
{
    struct TCase {
        TSizeItem Item;
        TPictureSize Size1024, Picture, Window;
    };
    const TCase cases[] = {
        {TSizeItem::Default, {1024, 768}, {512, 385}, {527, 435}},
        {TSizeItem::Size640x480, {1024, 768}, {640, 480}, {655, 530}},
        {TSizeItem::Size800x600, {1024, 768}, {800, 600}, {815, 650}},
        {TSizeItem::Size1024x768, {1024, 768}, {1024, 768}, {1039, 818}},
        {TSizeItem::Size1024x768, {1026, 786}, {1026, 786}, {1041, 836}},  // the detail spot diagram
        {TSizeItem::Size1280x1024, {1026, 786}, {1280, 1024}, {1295, 1074}},
    };
    for (const TCase& c : cases) {
        TPlotFrameState s(DefaultPictureSize, {520, 431});
        s.ZoomIn();
        EXPECT_TRUE(s.SetImageSize(SizeItemPicture(c.Item, c.Size1024)));
        EXPECT_EQ(s.Picture, c.Picture);
        EXPECT_EQ(s.ScrollBox, c.Picture);
        EXPECT_EQ(s.Window, c.Window);
        EXPECT_TRUE(s.CanRedraw);
        EXPECT_FALSE(s.Zoomed);
    }
}

TEST(FrameState, TheResizeThatReportsASetSizeRefitsNothing)
{
    TPlotFrameState s(DefaultPictureSize, {520, 431});
    s.SetImageSize({1026, 786});
    EXPECT_FALSE(s.Resized({1026, 786}, {1041, 836}));
    EXPECT_EQ(s.Picture, (TPictureSize{1026, 786}));
    EXPECT_TRUE(s.Resized({1026, 786}, {1041, 836}));  // a later resize fits again
    EXPECT_EQ(s.Picture, (TPictureSize{1045, 786}));
}

TEST(FrameState, ZoomKeepsThePictureUntilUnzoomOrASize)
{
    TPlotFrameState s(DefaultPictureSize, {520, 431});
    EXPECT_TRUE(s.ZoomIn());
    EXPECT_EQ(s.Picture, (TPictureSize{612, 485}));
    EXPECT_TRUE(s.Zoomed);
    EXPECT_FALSE(s.CanRedraw);
    EXPECT_FALSE(s.Resized({700, 500}, {715, 550}));
    EXPECT_EQ(s.Picture, (TPictureSize{612, 485}));

    // Zoom -: the picture is narrower than the window, so nothing shrinks
    // and the fit is on again.
    EXPECT_FALSE(s.ZoomOut());
    EXPECT_FALSE(s.Zoomed);
    EXPECT_TRUE(s.CanRedraw);
    EXPECT_EQ(s.Picture, (TPictureSize{612, 485}));

    s.ZoomIn();
    s.ZoomIn();
    s.ZoomIn();  // 912 x 785 in a 715 x 550 window
    EXPECT_TRUE(s.ZoomOut());
    EXPECT_EQ(s.Picture, (TPictureSize{812, 685}));
    EXPECT_TRUE(s.Zoomed);
    EXPECT_TRUE(s.Unzoom());
    EXPECT_EQ(s.Picture, (TPictureSize{665, 500}));
    EXPECT_FALSE(s.Zoomed);
    EXPECT_TRUE(s.CanRedraw);
}

TEST(FrameState, ZoomOutStopsAtOneHundredPixels)
{
    TPlotFrameState s({150, 90}, {20, 20});
    EXPECT_TRUE(s.ZoomOut());
    EXPECT_EQ(s.Picture, (TPictureSize{50, 90}));
}

TEST(FrameState, MinimiseRestoreAndClose)
{
    TPlotFrameState s(DefaultPictureSize, {520, 431});
    s.Minimized();
    EXPECT_FALSE(s.Resized({600, 400}, {615, 450}));
    s.Restored(true);
    EXPECT_FALSE(s.CanRedraw);
    s.Restored(false);
    EXPECT_TRUE(s.Resized({600, 400}, {615, 450}));
    s.Closed();
    EXPECT_FALSE(s.CanRedraw);
}

}  // namespace
