// The Ronchi dialog and window and the animation dialogs as widgets on the
// main window: the Tools command's road to them, the dialogs' controls
// against the settings, the grating's dark bands counted in the pixels of
// the window's picture, the animation's frame files and its GIF read back
// with Qt's own reader, and the pictures for a look (VIRON_SCREENSHOTS).
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <cmath>

#include "analysis/frame/ui/AnalysisMenuFixture.h"
#include "analysis/frame/ui/PlotImage.h"
#include "app/controls/ui/NumEdit.h"
#include "app/editors/ui/ShootWindow.h"
#include "mirrortest/Ronchi.h"
#include "mirrortest/ui/FrmAnimTestDlg.h"
#include "mirrortest/ui/FrmRonchiDlg.h"
#include "mirrortest/ui/MirrorTestWindows.h"
#include "support/TestData.h"

namespace {

using namespace framewidget;

// Fixture for the Ronchi tests: it fixes the settings from which the expected numbers below are
// worked out, and it opens the window without going through the dialog.
class RonchiWidgets : public AnalysisMenuTest {
protected:
    // A mirror of 200 mm diameter and 1200 mm focal length, f/6, in focus (dF 0). dFmax 3 with
    // steps dFi of 0.25 makes an animation of 2 * 3 / 0.25 + 1 = 25 frames. The base set-up runs
    // first, so these values win.
    void SetUp() override
    {
        AnalysisMenuTest::SetUp();
        Cfg.ShowDlg = true;
        Cfg.D1 = 200;
        Cfg.F1 = 1200;
        Cfg.E1 = 1;
        Cfg.dF = 0;
        Cfg.dFmax = 3;
        Cfg.dFi = 0.25f;
        Cfg.dL = 10;
        Cfg.Pause = 0;
        Cfg.ShowCloseQueryDlg = false;
    }
    // Reads the settings as they stand, so a test changes Cfg before calling this. It returns the
    // newest window, and the caller does not own it.
    TFrmAnalysis* OpenRonchi()
    {
        ShowRonchi();
        Settle();
        TFrmAnalysis* form = AnalysisWindows().back();
        form->show();
        Settle();
        return form;
    }
};

TEST_F(RonchiWidgets, TheToolsCommandOpensTheDialogAndTheWindow)
{
    ExpectItemOpensItsWindow({"MiRonchi", "TFrmRonchi", "FrmRonchiDlg", "FrmRonchi"});
    Cfg.ShowDlg = false;
    main_->findChild<QAction*>("MiRonchi")->trigger();
    Settle();
    ASSERT_EQ(AnalysisWindows().size(), 1u);
    TFrmAnalysis* form = AnalysisWindows()[0];
    EXPECT_EQ(form->windowTitle(), " Ronchigrams 1");
    EXPECT_EQ(Item(form, "MiSettings")->shortcut().toString(), "Ctrl+S");
    EXPECT_EQ(Item(form, "MiAnimate")->text(), "&Animate...");
    // A Ronchigram has no text listing, so the item must be absent, not merely disabled.
    EXPECT_EQ(Item(form, "MiShowAsText"), nullptr);
    // The mirror test tree's Ronchi (kind 2) opens it too.
    main_->MiCloseAllClick();
    Settle();
    // All windows were closed before, so the single window counted below can only come from this
    // call. ShowDlg is still off, so no dialog comes up.
    main_->DispatchMirrorTest(2);
    Settle();
    ASSERT_EQ(AnalysisWindows().size(), 1u);
    EXPECT_EQ(AnalysisWindows()[0]->objectName(), "FrmRonchi");
}

TEST_F(RonchiWidgets, TheDialogRestoresAndStores)
{
    WhenShown(
        [&](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), "Ronchigram Settings");
            EXPECT_FALSE(Control<TNumberEdit>(d, "EdSrcZ")->isEnabled());
            EXPECT_EQ(Control<QSpinBox>(d, "EddL")->maximum(), 255);
            // The 30 is typed only to be thrown away: Restore must bring back the 10 held in the
            // settings. The 17 set afterwards is the value that OK stores.
            Control<QSpinBox>(d, "EddL")->setValue(30);
            Control<QPushButton>(d, "BtRestore")->click();
            EXPECT_EQ(Control<QSpinBox>(d, "EddL")->value(), 10);
            EXPECT_EQ(Control<QComboBox>(d, "ComboRG")->currentText(), "Vertical");
            EXPECT_EQ(Control<QComboBox>(d, "ComboSP")->currentText(), "Gray");
            Control<QSpinBox>(d, "EddL")->setValue(17);
            Control<QComboBox>(d, "ComboRM")->setCurrentIndex(1);
            d.show();
            editorfixture::Shoot(d, "viron_ronchi_dialog.png");
            Control<QPushButton>(d, "BtOk")->click();
        },
        mrOk);
    ASSERT_TRUE(ExecuteRonchiDlg());
    EXPECT_EQ(Cfg.dL, 17);
    EXPECT_EQ(Cfg.RonchiMode, 1);
    // The handler never touches the grating direction after Restore, so this ties the "Vertical"
    // seen in the list to the stored value 1.
    EXPECT_EQ(Cfg.RonchiGridDir, 1);
    EXPECT_EQ(Cfg.RonchiSrc, 1);
}

// The picture area (x 0.15 .. 0.9, y 0.25 .. 0.9 of the picture, world
// 640 x 420) at a world point.
QPoint PixelOf(const QImage& image, double wx, double wy)
{
    // World y grows upwards and image rows grow downwards, hence the 1 - in the second line. In a
    // 512 x 385 picture the centre (320, 210) gives x = 0.525 * 512 = 268.8 and y = 0.425 * 385 =
    // 163.6, cut to pixel (268, 163).
    const double x = (0.15 + 0.75 * wx / 640) * image.width();
    const double y = (1 - (0.25 + 0.65 * wy / 420)) * image.height();
    return {static_cast<int>(x), static_cast<int>(y)};
}

TEST_F(RonchiWidgets, TheDarkBandsOfTheDrawnPictureAcrossASphere)
{
    // A sphere whose zones meet at Z = R + (R - sqrt(R^2 - h^2)), the grating
    // W behind that: dL W D / Z = 4.25 periods across, bands -4 .. 4, the
    // five even ones dark for dL 10.
    Cfg.E1 = 0;
    // One single picture with vertical lines, so that the bands can be counted along a horizontal
    // row of pixels.
    Cfg.RonchiMode = 0;
    Cfg.RonchiGridDir = 1;
    Cfg.RonchiPalette = 6;
    Cfg.RonchiSrcPalette = 3;
    // R is twice the focal length and h half the diameter. The edge term R - sqrt(R^2 - h^2) is
    // about 2.084, so Z is about 2402.084.
    const double R = 2400, h = 100, Z = R + (R - std::sqrt(R * R - h * h));
    // Solves the band formula for W: 4.25 * 2402.084 / 2000 = 5.104. dF counts from R and not from
    // Z, so the 2.084 between them is added, giving about 7.19.
    Cfg.dF = static_cast<float>(4.25 * Z / (10 * 200) + (Z - R));
    TFrmAnalysis* form = OpenRonchi();
    const QImage image = form->Image()->Picture();
    int bands = 0;
    bool dark = false;
    const int y = PixelOf(image, 320, 210).y();
    // The mirror is 250 world units wide, 1.25 to the millimetre, so it reaches from 195 to 445.
    // Scanning from 200 to 440 stays 5 units inside the edge, and nothing outside the mirror can
    // be counted as a band.
    for (int x = PixelOf(image, 200, 210).x(); x <= PixelOf(image, 440, 210).x(); ++x) {
        const QColor c = image.pixelColor(x, y);
        // A limit of 40 in each channel instead of pure black, so slightly lighter pixels still
        // belong to a band.
        const bool black = c.red() < 40 && c.green() < 40 && c.blue() < 40;
        // Counts the steps from light to dark, so a band many pixels wide counts once.
        if (black && !dark) ++bands;
        dark = black;
    }
    EXPECT_EQ(bands, 5);
    editorfixture::Shoot(*form, "viron_ronchi_sphere.png");
}

TEST_F(RonchiWidgets, TheAnimationWritesItsFramesAndItsGifIntoTheImagesFolder)
{
    const std::string folder = MakeTempFolder();
    // File names are appended to this path without a separator, here and below, so the folder has
    // to end in one.
    Cfg.ImagesPath = folder;
    Cfg.RAnimSeqName = "Ronchi";
    TFrmAnalysis* form = OpenRonchi();
    // Destination 1 writes one file per frame, and file type 1 makes them bitmaps. Destination 2,
    // used further down, writes a single GIF.
    Globals.AnimDest = 1;
    Globals.AnimFileType = 1;
    // The Insert key starts the animation in the open window.
    form->Window().KeyDown(TPlotKey::Insert);
    Settle();
    // Sorted by name, which is the order of the frames because the number in the name has two
    // digits. Frame k has dF = -3 + (k - 1) * 0.25, so the second is -2.75.
    const QStringList files = QDir(QString::fromStdString(folder)).entryList(QDir::Files, QDir::Name);
    ASSERT_EQ(files.size(), 25);
    EXPECT_EQ(files.front(), "Ronchi01. dF-3.00.bmp");
    EXPECT_EQ(files[1], "Ronchi02. dF-2.75.bmp");
    EXPECT_EQ(files.back(), "Ronchi25. dF3.00.bmp");
    EXPECT_FALSE(QImageReader(QString::fromStdString(folder) + files[3]).read().isNull());

    for (const bool back : {false, true}) {
        SCOPED_TRACE(back ? "and back" : "forwards");
        Cfg.AnimateBack = back;
        Globals.AnimDest = 2;
        // A name of its own for each run keeps the second GIF from replacing the first. The name
        // is changed with the window open, so it has to be read when the animation starts.
        Cfg.RAnimSeqName = back ? "RonchiBack" : "RonchiGif";
        form->Window().KeyDown(TPlotKey::Insert);
        Settle();
        QImageReader gif(QString::fromStdString(folder + Cfg.RAnimSeqName + ".gif"));
        EXPECT_TRUE(gif.supportsAnimation());
        // The way back adds 26 images to the 25 of the way forwards, 51 in all.
        EXPECT_EQ(gif.imageCount(), back ? 25 + 26 : 25);
        EXPECT_EQ(gif.loopCount(), -1);  // for ever
    }
    // The 25 bitmaps and the two GIFs: the GIF runs may leave no single frames behind.
    EXPECT_EQ(QDir(QString::fromStdString(folder)).entryList(QDir::Files).size(), 27);
    // The animation steps through dF, and the setting and the window title must both be back as
    // they were once it ends.
    EXPECT_EQ(Cfg.dF, 0);
    EXPECT_EQ(form->windowTitle(), " Ronchigrams 1");
}

TEST_F(RonchiWidgets, TheAnimationDialogsFollowTheirDestination)
{
    Globals.AnimDest = 0;
    Globals.AnimName = "Proposed";
    Cfg.RAnimSeqName = "";
    WhenShown(
        [&](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), "Ronchigram Animation Settings");
            EXPECT_TRUE(Control<QLabel>(d, "LbName")->isHidden());
            EXPECT_FALSE(Control<QSpinBox>(d, "EdAnimDelay")->isEnabled());
            Control<QComboBox>(d, "ComboDest")->setCurrentIndex(2);
            // Setting the index from code does not emit activated, which Qt keeps for a choice by
            // the user, so the signal is sent by hand to make the dialog follow the new
            // destination.
            emit Control<QComboBox>(d, "ComboDest")->activated(2);
            EXPECT_TRUE(Control<QSpinBox>(d, "EdAnimDelay")->isEnabled());
            EXPECT_FALSE(Control<QComboBox>(d, "ComboType")->isEnabled());
            EXPECT_EQ(Control<QLineEdit>(d, "EdName")->text(), "Proposed");
            Control<TNumberEdit>(d, "EddFi")->SetValue(0.5);
            d.show();
            editorfixture::Shoot(d, "viron_ronchi_animation_dialog.png");
            Control<QPushButton>(d, "BtOk")->click();
        },
        mrOk);
    ASSERT_TRUE(ExecuteAnimRonchiDlg());
    EXPECT_EQ(Globals.AnimDest, 2);
    // An exact comparison is fair here, since 0.5 has an exact float value.
    EXPECT_EQ(Cfg.dFi, 0.5f);
    // The proposed name was never typed; accepting the dialog is enough to store it.
    EXPECT_EQ(Cfg.RAnimSeqName, "Proposed");
    EXPECT_TRUE(Cfg.RSaveSequence);
    WhenShown(
        [&](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), "Foucaultgram Animation Settings");
            EXPECT_EQ(Control<QLabel>(d, "LbDest")->text(), "Dest");
            Control<QComboBox>(d, "ComboVary")->setCurrentIndex(1);
            d.show();
            editorfixture::Shoot(d, "viron_foucault_animation_dialog.png");
            Control<QPushButton>(d, "BtOk")->click();
        },
        mrOk);
    ASSERT_TRUE(ExecuteAnimFoucaultDlg());
    EXPECT_EQ(Globals.FoucaultAnimVary, 1);
}

TEST_F(RonchiWidgets, PicturesSingleAndThroughFocus)
{
    Globals.RonchiTitle = "200 mm f/6 paraboloid";
    Cfg.RonchiMode = 0;
    Cfg.dF = 1.5f;
    Cfg.CO = 40;
    TFrmAnalysis* form = OpenRonchi();
    // The obstruction (20 mm of radius, 25 world units) is neither lit nor shadowed.
    const QImage image = form->Image()->Picture();
    // 20 mm of radius are 25 world units. The centre and the point 15 across and 10 up, 18 units
    // out, lie inside it and show the white background; the point 40 units out lies on the mirror
    // and must not.
    EXPECT_EQ(image.pixelColor(PixelOf(image, 320, 210)), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(PixelOf(image, 320 + 15, 210 + 10)), QColor(Qt::white));
    EXPECT_NE(image.pixelColor(PixelOf(image, 320 + 40, 210)), QColor(Qt::white));
    editorfixture::Shoot(*form, "viron_ronchi_single.png");
    Cfg.RonchiMode = 1;
    Cfg.RGShowFrame = true;
    Cfg.RonchiSrcPalette = 4;
    Cfg.RonchiPalette = 0;
    // The changed settings reach the open window with this command, which draws the picture anew
    // at the larger size.
    Item(form, "Mi800x600")->trigger();
    Settle();
    editorfixture::Shoot(*form, "viron_ronchi_through.png");
    // dF was 1.5 for the single picture; after the series through focus has been drawn the setting
    // is expected to be 0.
    EXPECT_EQ(Cfg.dF, 0);
    Item(form, "MiBlackBkgr")->trigger();
    Settle();
    editorfixture::Shoot(*form, "viron_ronchi_black.png");
}

}  // namespace
