// The picture list as icons, and the gradient menu painter.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>

#include "app/PictureList.h"
#include "app/forms/ui/ImageList16.h"
#include "app/forms/ui/MenuPainter.h"
#include "app/forms/ui/MenuTable.h"

namespace {

// Only full transparency counts; a half-transparent pixel at a soft edge is taken as opaque.
bool Transparent(const QImage& image, int x, int y) { return qAlpha(image.pixel(x, y)) == 0; }

int OpaquePixels(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += !Transparent(image, x, y);
    return n;
}

}  // namespace

TEST(ProgramPictures, EveryNumberOfTheTableHasA16x16Picture)
{
    // The theme icons come from the installed icon theme (tango-icon-theme).
    for (const TPictureDef* p = PictureTableBegin(); p != PictureTableEnd(); ++p) {
        const QImage image = ProgramPictureImage(p->Index);
        // A missing picture ends the test here, before its size and pixels are looked at. The
        // message names the icon, or says "own drawing" where the table has no icon name.
        ASSERT_FALSE(image.isNull()) << p->Index << " " << (p->IconName ? p->IconName : "own drawing");
        EXPECT_EQ(image.size(), QSize(16, 16)) << p->Index;
        // A 16x16 picture has 256 pixels; asking for more than 10 opaque ones catches a picture of
        // the right size with next to nothing on it.
        EXPECT_GT(OpaquePixels(image), 10) << p->Index;
        EXPECT_FALSE(ProgramPicture(p->Index).isNull());
    }
    // A number without a table entry gives a null picture, not a substitute.
    EXPECT_TRUE(ProgramPicture(8).isNull());
}

TEST(ProgramPictures, OwnDrawingsStandOnATransparentGround)
{
    const QImage check = ProgramPictureImage(piCheckMark);
    EXPECT_TRUE(Transparent(check, 0, 0));
    EXPECT_TRUE(Transparent(check, 15, 15));
    // Setting the alpha bits on both sides leaves only the colour to compare.
    EXPECT_EQ(qRgb(0, 0, 0), check.pixel(6, 11) | 0xFF000000u) << "the tick's lowest point";
    const QImage fan = ProgramPictureImage(piRayFan);
    EXPECT_FALSE(Transparent(fan, 4, 8)) << "the axis";
    EXPECT_TRUE(Transparent(fan, 0, 0));
}

namespace {

// File > New, a disabled item, the default item, a separator with a hint,
// a selected item whose Tag is red.
class MenuPainterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const TMenuItemDef& item : std::vector<TMenuItemDef>{{"MiNew", "&New...", "F3"},
                                                                  {"MiOff", "Disabled"},
                                                                  {"MiBold", "Default"},
                                                                  {"LnHint", "-", "", "hint"},
                                                                  {"MiRed", "Red"}})
            AddMenuItem(&menu_, item);
        Item("MiNew")->setIcon(ProgramPicture(piNew));
        Item("MiOff")->setEnabled(false);
        menu_.setDefaultAction(Item("MiBold"));
        // The tag has red in its lowest byte, so 0x0000FF is red here, while the same number read
        // as a QRgb would be blue.
        Item("MiRed")->setProperty(MenuTagProperty, 0x0000FFu);
        painter_.Attach(&menu_);
        // Sizing comes after Attach so that the item rectangles are worked out with the painter in
        // place and match the grabbed picture.
        menu_.adjustSize();
        menu_.setActiveAction(Item("MiRed"));
    }
    QAction* Item(const char* name) { return menu_.findChild<QAction*>(name); }
    QRect Rect(const char* name) { return menu_.actionGeometry(Item(name)); }
    QImage Picture()
    {
        // grab() renders the menu into a pixmap without it having to be on screen.
        QImage image = menu_.grab().toImage();
        if (qEnvironmentVariableIsSet("VIRON_SAVE_PICTURES")) image.save("/tmp/h19/menu.png");
        return image;
    }
    bool RowHas(const QImage& image, const QRect& rect, QRgb color)
    {
        // QRect's bottom() and right() still belong to the rectangle, hence <=. One pixel of the
        // exact colour is enough, as smoothed text has few of them; alpha is masked out.
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                if ((image.pixel(x, y) & 0xFFFFFFu) == (color & 0xFFFFFFu)) return true;
        return false;
    }

    QMenu menu_;
    // Declared after menu_ and so destroyed before it: the menu still exists when the painter
    // goes.
    TMenuPainter painter_;
};

}  // namespace

TEST_F(MenuPainterTest, SideBarGradientsPicturesAndGreyText)
{
    const QImage image = Picture();
    // The blue side bar, darker at the bottom.
    const QRgb top = image.pixel(TMenuPainter::BarWidth / 2, 3), bottom = image.pixel(3, image.height() - 4);
    EXPECT_LT(qRed(top), 20);
    EXPECT_GT(qBlue(top), qBlue(bottom));
    // An item: silver at its left, white at its right.
    const QRect item = Rect("MiBold");
    // The default item is neither selected nor disabled, so it shows the plain gradient. Red near
    // 192 and equal to blue means a neutral grey, sampled in the row just below the item's top,
    // clear of the text.
    EXPECT_NEAR(qRed(image.pixel(item.left(), item.top() + 1)), 192, 2);
    EXPECT_EQ(qRed(image.pixel(item.left(), item.top() + 1)), qBlue(image.pixel(item.left(), item.top() + 1)));
    EXPECT_GT(qRed(image.pixel(item.right() - 1, item.top() + 1)), 245);
    // The picture at x = left + 11.
    EXPECT_EQ(image.copy(Rect("MiNew").left() + 11, Rect("MiNew").top() + (Rect("MiNew").height() - 16) / 2, 16, 16)
                  .convertToFormat(QImage::Format_ARGB32)
                  .pixel(8, 8) |
                  0xFF000000u,
              QImage(ProgramPictureImage(piNew)).pixel(8, 8) | 0xFF000000u);
    // Disabled text in the grey-text colour; the separator's grey line.
    EXPECT_TRUE(RowHas(image, Rect("MiOff"), qRgb(109, 109, 109)));
    // The counter-check: the grey comes from the disabled text and is no shade of the gradient,
    // which runs from 192 up to white.
    EXPECT_FALSE(RowHas(image, Rect("MiBold"), qRgb(109, 109, 109)));
    const QRect line = Rect("LnHint");
    EXPECT_EQ(image.pixel(line.left() + 2, line.top() + line.height() / 2) & 0xFFFFFFu, 0x808080u);
}

TEST_F(MenuPainterTest, TheSelectedItemRunsFromWhiteToItsTagColour)
{
    const QImage image = Picture();
    const QRect red = Rect("MiRed");
    // The corner pixel belongs to the frame. The samples below go 2 pixels inwards to land on the
    // gradient itself.
    EXPECT_EQ(image.pixel(red.left(), red.top()) & 0xFFFFFFu, 0x808080u) << "the grey frame";
    EXPECT_GT(qGreen(image.pixel(red.left() + 2, red.top() + 2)), 245);
    // Green tells the two ends apart: it falls from 255 in white to 0 in red, while the red
    // channel stays high throughout.
    const QRgb end = image.pixel(red.right() - 2, red.bottom() - 2);
    EXPECT_GT(qRed(end), 200);
    EXPECT_LT(qGreen(end), 60);

    // Detaching has to undo both the registration and the style sheet, leaving the menu with Qt's
    // own look.
    painter_.Detach(&menu_);
    EXPECT_FALSE(painter_.IsAttached(&menu_));
    EXPECT_TRUE(menu_.styleSheet().isEmpty());
}
