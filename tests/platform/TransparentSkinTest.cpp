/*
 * Checks that a skin drives its widget's window opacity, over a whole fade-out and for one
 * percentage applied directly.
 */
#include "platform/TransparentSkin.h"

#include <gtest/gtest.h>

#include <QWidget>

namespace {

TEST(TransparentSkin, OpaqueAtCreationAndTransparentAfterTheFade)
{
    QWidget form;
    TTransparentSkin skin(&form);
    EXPECT_DOUBLE_EQ(form.windowOpacity(), 1.0);
    EXPECT_EQ(skin.Transparency, 0);
    EXPECT_EQ(skin.FadeTime, 5);
    skin.FadeTime = 0;
    skin.Transparency = 40;
    skin.FadeOut();
    EXPECT_EQ(skin.Transparency, 100);
    EXPECT_DOUBLE_EQ(form.windowOpacity(), 0.0);
}

TEST(TransparentSkin, OpacityGoesThroughTheEightBitAlpha)
{
    QWidget form;
    TTransparentSkin skin(&form);
    skin.ApplyOpacity(50);  // 50 x 255 / 100 = 127
    // The tolerance is tighter than the 0.002 between 127/255 and 0.5, so an opacity that skipped
    // the 8-bit step would fail.
    EXPECT_NEAR(form.windowOpacity(), 127 / 255.0, 1e-3);
}

}  // namespace
