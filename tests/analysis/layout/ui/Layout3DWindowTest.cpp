// The 3D layout window as a widget: its menu and tool panel, the Tool&bar
// and Key Control pair, the buttons and keys, the read-out with the
// frame's ruler, the settings dialog and the rotation animation from its
// dialog to a GIF that a decoder reads back.
#include <QComboBox>
#include <QImageReader>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>
#include <filesystem>

#include "analysis/frame/ui/FrameWidgetFixture.h"
#include "analysis/layout/ui/AnimLayoutDlg.h"
#include "analysis/layout/ui/Opt2DLayoutDlg.h"
#include "analysis/layout/ui/Opt2DLayoutWindow.h"
#include "analysis/layout/ui/Opt3DLayoutDlg.h"
#include "analysis/layout/ui/Opt3DLayoutWindow.h"
#include "analysis/frame/ui/PlotImage.h"
#include "app/editors/ui/ShootWindow.h"
#include "app/ui/UiTestKeys.h"
#include "base/Exceptions.h"
#include "config/SettingsRecords.h"
#include "core/SelectionSlots.h"

namespace {

using namespace framewidget;
namespace fs = std::filesystem;

// Drives the 3D layout window and its two dialogs as a user would and checks what comes out: the
// global settings, the caption, the picture's pixels and a GIF on disk. The tests share Cfg,
// Globals, Layout3DOptions and Selection; SetUp copies them and sets known start values, TearDown
// writes them back. Dialogs run modally, so a test first hands WhenShown the function that fills
// in the dialog and the answer it ends with, and only then makes the call that runs it.
// Screenshots compares nothing; it saves pictures.
class Layout3DWindow : public FrameWidgetTest {
protected:
    // The tests count from these start values: 4 rays give 5 after one Insert, and a rotation of 0
    // gives 5 after one Left. Changing one here changes the expected numbers below.
    void SetUp() override
    {
        FrameWidgetTest::SetUp();
        // The copies are taken after the base SetUp, so TearDown brings back the state the base
        // left, not the one before it.
        saved_ = Cfg;
        savedGlobals_ = Globals;
        savedOptions_ = Layout3DOptions;
        savedSelection_ = Selection;
        Cfg.Nr = 4;
        Cfg.Fiy = 0;
        Cfg.OYScale = 0.5f;
        Cfg.OZScale = 1;
        Globals.FirstSurface = 1;
        Globals.LastSurface = 7;
        Selection.AnalysisFLD[43] = Selection.AnalysisWL[43] = SelectAll;
    }
    // The base goes first and the globals are written back last, so a change made to them during
    // the base's teardown is overwritten too.
    void TearDown() override
    {
        FrameWidgetTest::TearDown();
        Cfg = saved_;
        Globals = savedGlobals_;
        Layout3DOptions = savedOptions_;
        Selection = savedSelection_;
    }
    // Takes the last entry of the window list for the one just opened. The cast is unchecked and
    // back() needs a list that isn't empty, so ShowOpt3DLayout must have added its window by the
    // time Settle returns.
    static TFrmOpt3DLayout* Open()
    {
        ShowOpt3DLayout();
        Settle();
        return static_cast<TFrmOpt3DLayout*>(AnalysisWindows().back());
    }

    TConfig saved_;
    TCoreGlobals savedGlobals_;
    TLayout3DOptions savedOptions_;
    TSelectionSlots savedSelection_;
};

TEST_F(Layout3DWindow, TheMenuAndTheToolPanelTakeTurnsWithTheKeys)
{
    TFrmOpt3DLayout* form = Open();
    EXPECT_EQ(form->objectName(), "FrmOpt3DLayout");
    EXPECT_EQ(form->windowTitle(), " Optical 3D Layout 1");
    // The menu entry lacks the caption's leading blank. Index 3 means that three other entries
    // stand before the first analysis window.
    EXPECT_EQ(WindowMenuItems()[3], "Optical 3D Layout 1");
    std::vector<QString> tools;
    for (QAction* a : Item(form, "MiTools")->menu()->actions()) tools.push_back(a->objectName());
    EXPECT_EQ(tools, (std::vector<QString>{"MiAnimate", "MiToolbar", "MiKeyControl", "MiKeyPreview"}));
    EXPECT_EQ(Item(form, "MiPrint")->shortcut().toString(), "Ctrl+H");
    EXPECT_EQ(Item(form, "MiAnimate")->statusTip(), "Animation by rotation");
    EXPECT_EQ(Item(form, "MiZoom"), nullptr);
    EXPECT_NE(Item(form, "MiBothHV"), nullptr);
    EXPECT_TRUE(Item(form, "MiToolbar")->isChecked());
    EXPECT_FALSE(Item(form, "MiKeyControl")->isChecked());
    EXPECT_FALSE(form->PnToolbar()->isHidden());

    // The keys act only while Key Control is on, and then the panel is gone.
    form->Window().KeyDown(TPlotKey::Insert);
    EXPECT_EQ(Cfg.Nr, 4);
    // Kept for two comparisons: hiding the panel must make the window lower, and showing it again
    // must give back exactly this height.
    const int high = form->height();
    Item(form, "MiKeyControl")->trigger();
    Settle();
    EXPECT_TRUE(Item(form, "MiKeyControl")->isChecked());
    EXPECT_FALSE(Item(form, "MiToolbar")->isChecked());
    EXPECT_TRUE(form->PnToolbar()->isHidden());
    EXPECT_LT(form->height(), high);
    // The rows form a chain, each starting from what the one before left. Left turns 0 to 5, the
    // first Right turns 5 back to 0, and the second wraps to 355 instead of going to -5. Home
    // comes last because it resets several values at once.
    const struct {
        TPlotKey Key;
        std::function<bool()> Done;
    } keys[] = {
        {TPlotKey::Insert, [] { return Cfg.Nr == 5; }},
        {TPlotKey::Left, [] { return Cfg.Fiy == 5; }},
        {TPlotKey::Right, [] { return Cfg.Fiy == 0; }},
        {TPlotKey::Right, [] { return Cfg.Fiy == 355; }},
        {TPlotKey::LetterS, [] { return !Cfg.ShowScale; }},
        {TPlotKey::Space, [] { return Cfg.OptLayout3D == 1; }},
        {TPlotKey::Back, [] { return Cfg.FillColorIx == 12; }},
        {TPlotKey::Home, [] { return Cfg.Nr == 10 && Cfg.Fiy == 0 && Cfg.OptLayout3D == 0; }},
    };
    // SetUp leaves these two alone, so they are set here: S must turn a true to false, and Back
    // must step 11 to 12.
    Cfg.ShowScale = true;
    Cfg.FillColorIx = 11;
    for (const auto& k : keys) {
        form->Window().KeyDown(k.Key);
        EXPECT_TRUE(k.Done()) << static_cast<int>(k.Key);
    }
    Item(form, "MiToolbar")->trigger();
    Settle();
    EXPECT_FALSE(form->PnToolbar()->isHidden());
    EXPECT_EQ(form->height(), high);
}

TEST_F(Layout3DWindow, ToolButtonsChangeTheLayoutAndTheFoldButtonHidesThem)
{
    TFrmOpt3DLayout* form = Open();
    // A deep copy, so that the redrawing after the click can't touch the picture it is compared
    // with.
    const QImage before = form->Image()->Image().copy();
    form->Button(TLayout3DButton::NrInc)->click();
    Settle();
    EXPECT_EQ(Cfg.Nr, 5);
    EXPECT_NE(form->Image()->Image(), before) << "drawn anew with another ray number";
    // A button with auto-repeat goes on clicking while it is held down, so Rotate keeps turning
    // the layout; Axis acts once per press.
    EXPECT_TRUE(form->Button(TLayout3DButton::Rotate)->autoRepeat());
    EXPECT_FALSE(form->Button(TLayout3DButton::Axis)->autoRepeat());

    form->Button(TLayout3DButton::Rotate)->click();
    // From 0 the button goes to 360, whereas the Right key goes from 0 to 355.
    EXPECT_EQ(Cfg.Fiy, 360);
    EXPECT_EQ(form->windowTitle(), QString::fromUtf8(" Optical 3D Layout    Rotation about Y 360.0\u00B0"));
    // Rotating back passes over the views along the surfaces.
    const struct {
        // The usual step is 5, as in 75 to 80. From 80 it goes straight to 95, leaving out 85 and
        // 90, and from 260 to 275, leaving out 265 and 270. A rotation already at 90 moves on
        // normally to 95, and 355 wraps to 0.
        float From, To;
    } back[] = {{75, 80}, {80, 95}, {90, 95}, {255, 260}, {260, 275}, {355, 0}, {0, 5}};
    for (const auto& b : back) {
        Cfg.Fiy = b.From;
        form->Button(TLayout3DButton::RotateBack)->click();
        EXPECT_EQ(Cfg.Fiy, b.To) << b.From;
    }
    // So small a Y scale can't take another step down and stays, while the Z scale still goes from
    // 1 to 0.85 and the shift moves too. One refused value doesn't stop the others.
    Cfg.OYScale = 0.05f;
    form->Button(TLayout3DButton::YZOut)->click();
    EXPECT_FLOAT_EQ(Cfg.OYScale, 0.05f) << "undone: not above 0";
    EXPECT_FLOAT_EQ(Cfg.OZScale, 0.85f);
    EXPECT_FLOAT_EQ(Layout3DOptions.O3DShift, -0.05f);
    form->Button(TLayout3DButton::Restore)->click();
    EXPECT_EQ(Layout3DOptions.O3DShift, 0);
    EXPECT_EQ(Cfg.Ns, 36);

    // Copy to Clipboard takes the picture as it is.
    TestUi().Reset();
    // The log was emptied just before, so it must hold this one call and nothing from opening the
    // window or from the buttons.
    Item(form, "MiClipboard")->trigger();
    EXPECT_EQ(TestUi().Calls, TLog{"SetClipboardPicture 640x392"});

    form->BtFoldClick();
    EXPECT_TRUE(form->Folded());
    EXPECT_TRUE(form->Button(TLayout3DButton::Axis)->isHidden());
    EXPECT_EQ(form->findChild<QToolButton*>("BtFold")->toolTip(), "I'm Folded");
    form->BtFoldClick();
    EXPECT_FALSE(form->Button(TLayout3DButton::Axis)->isHidden());
}

TEST_F(Layout3DWindow, TheRulerFollowsThePointerWithoutLeavingTraces)
{
    TFrmOpt3DLayout* form = Open();
    form->show();
    Settle();
    TPlotImage* image = form->Image();
    Item(form, "MiBothHV")->trigger();
    Settle();
    // Taken with the ruler switched on but before the pointer moves, so it holds no ruler lines
    // and serves as the reference for both later comparisons.
    const QImage before = image->Image().copy();
    SendMouse(image, QEvent::MouseMove, {300, 150}, Qt::NoButton, Qt::NoButton);
    EXPECT_TRUE(form->windowTitle().startsWith(" Optical 3D Layout 1    Location Z=")) << form->windowTitle().toStdString();
    EXPECT_TRUE(form->windowTitle().contains("  [mm]   Hight Y="));
    // With the pointer at (300, 150), the point (200, 150) lies on the horizontal line alone and
    // (300, 100) on the vertical one alone, so each line is tested by itself.
    EXPECT_NE(image->Image().pixel(200, 150), before.pixel(200, 150));
    EXPECT_NE(image->Image().pixel(300, 100), before.pixel(300, 100));
    SendMouse(image, QEvent::MouseMove, {350, 200}, Qt::NoButton, Qt::NoButton);
    // The lines now cross at (350, 200) and neither passes through (200, 150), so that pixel must
    // show the layout again.
    EXPECT_EQ(image->Image().pixel(200, 150), before.pixel(200, 150)) << "the old lines are gone";
    Item(form, "MiNone")->trigger();
    Settle();
    EXPECT_EQ(image->Image(), before);
    SendMouse(image, QEvent::MouseMove, {50, 150}, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(form->windowTitle(), " Optical 3D Layout 1");
}

TEST_F(Layout3DWindow, TheSettingsDialogStoresOnOkAndRefusesAnAngularSegmentThatIsNoNumber)
{
    // Has to be set up before ExecuteOpt3DLayoutDlg, which doesn't return until the dialog has
    // ended.
    WhenShown(
        [](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), "3D Optical Layout Settings");
            EXPECT_EQ(Control<QComboBox>(d, "ComboFLD")->currentText(), "All");
            EXPECT_NE(Control<QComboBox>(d, "ComboWL")->itemText(Control<QComboBox>(d, "ComboWL")->count() - 1), "All");
            EXPECT_FALSE(Control<QWidget>(d, "EdFix")->isEnabled());
            Control<QSpinBox>(d, "EdNr")->setValue(12);
            Control<QComboBox>(d, "ComboNs")->setEditText("48");
            Control<QComboBox>(d, "ComboRayFan")->setCurrentIndex(3);
            d.show();
            PressKey(&d, Qt::Key_F10);
        },
        mrOk);
    EXPECT_TRUE(ExecuteOpt3DLayoutDlg());
    EXPECT_EQ(Cfg.Nr, 12);
    EXPECT_EQ(Cfg.Ns, 48);
    EXPECT_EQ(Layout3DOptions.O3DRayFan, 3);

    WhenShown(
        [](QDialog& d) {
            Control<QSpinBox>(d, "EdNr")->setValue(20);
            // The list takes typed text, so a word can get in. The ray number 20 beside it is
            // valid, which lets the test show that one bad entry keeps the good ones from being
            // stored as well.
            Control<QComboBox>(d, "ComboNs")->setEditText("many");
            d.show();
            PressKey(&d, Qt::Key_F10);
        },
        mrOk);
    // The conversion error leaves the call as an exception, and the 12 and 48 of the first run
    // must still stand afterwards.
    EXPECT_THROW(ExecuteOpt3DLayoutDlg(), EConvertError);
    EXPECT_EQ(Cfg.Nr, 12) << "nothing stored";
    EXPECT_EQ(Cfg.Ns, 48);
}

TEST_F(Layout3DWindow, AnimateTurnsTheLayoutIntoAGifAndPutsTheRotationBack)
{
    TFrmOpt3DLayout* form = Open();
    const std::string folder = MakeTempFolder();
    Cfg.ImagesPath = folder;
    Cfg.Fiy = 45;
    Cfg.Pause = 1;
    // Moves the test clock on by 10 at each round of message processing, so a pause measured on it
    // can run out without real waiting.
    TestUi().OnProcessMessages = [] { TestUi().Tick += 10; };
    WhenShown(
        [](QDialog& d) {
            auto& dlg = static_cast<TFrmAnimLayoutDlg&>(d);
            EXPECT_EQ(d.windowTitle(), "Animation Settings");
            Control<QComboBox>(d, "ComboDest")->setCurrentIndex(2);
            // Called directly so that the file name is filled in for the new destination before it
            // is read on the next line.
            dlg.ComboDestChange();
            EXPECT_EQ(Control<QLineEdit>(d, "EdName")->text(), "Animate 3D Layout CookeTriplet");
            Control<QSpinBox>(d, "EddFiy")->setValue(90);
            d.show();
            PressKey(&d, Qt::Key_F10);
        },
        mrOk);
    Item(form, "MiAnimate")->trigger();
    Settle();
    EXPECT_EQ(Layout3DOptions.O3DRotStep, 90);
    // The animation runs through angles of its own, so the 45 set above must be put back when it
    // ends.
    EXPECT_EQ(Cfg.Fiy, 45) << "the rotation back";
    EXPECT_EQ(form->windowTitle(), " Optical 3D Layout 1");
    // The name is joined to the folder with nothing between, so the folder's text has to end with
    // a separator.
    QImageReader reader(QString::fromStdString(folder + "Animate 3D Layout CookeTriplet.gif"));
    ASSERT_TRUE(reader.canRead());
    // A step of 90 gives 360 / 90 + 1 = 5 pictures, because both 0 and 360 are drawn.
    EXPECT_EQ(reader.imageCount(), 5) << "0, 90, 180, 270 and 360 degrees";

    // Cancel changes nothing.
    WhenShown([](QDialog&) {}, mrCancel);
    // Removes the first run's GIF; otherwise the check below couldn't tell an old file from one
    // written in spite of Cancel.
    fs::remove(folder + "Animate 3D Layout CookeTriplet.gif");
    Item(form, "MiAnimate")->trigger();
    Settle();
    EXPECT_FALSE(fs::exists(folder + "Animate 3D Layout CookeTriplet.gif"));
    EXPECT_EQ(Cfg.Fiy, 45);
}

}  // namespace

// The window as it draws itself, whatever stands over it on the screen.
void Grab(QWidget& window, const std::string& name)
{
    // Lets pending layout and paint events finish, so that the picture shows the final state of
    // the window.
    Settle();
    EXPECT_TRUE(window.grab().save(QString(std::getenv("VIRON_SCREENSHOTS")) + "/" + QString::fromStdString(name)));
}

// With VIRON_SCREENSHOTS=<folder>, under a window manager: the window on
// three designs and its two dialogs, to be looked at.
TEST_F(Layout3DWindow, Screenshots)
{
    if (!std::getenv("VIRON_SCREENSHOTS")) GTEST_SKIP() << "VIRON_SCREENSHOTS not set";
    for (const char* design : {"CookeTriplet", "DoubleGauss", "Newtonian"}) {
        const std::string file = GetProgramFolder() + design + ".dsg";
        // Copies the example only if the program folder has no such file, so an existing one is
        // used as it is.
        if (!fs::exists(file)) fs::copy_file(ShippedExample(std::string(design) + ".dsg"), file);
        main_->OpenDesign(file);
        // The designs differ in their number of surfaces, so the 7 from SetUp is replaced by the
        // index of the last one.
        Globals.LastSurface = main_->CurrentDesign().Surfaces.Count() - 1;
        for (const int layout : {0, 2}) {
            Cfg.OptLayout3D = static_cast<uint8_t>(layout);
            Cfg.Fiy = layout == 0 ? 0 : 30;
            TFrmOpt3DLayout* form = Open();
            form->show();
            Settle();
            Grab(*form, std::string("layout3d-") + design + "-" + std::to_string(layout) + ".png");
            form->close();
            Settle();
        }
        // Without this the 2D layout would first ask for its settings in a dialog.
        Cfg.ShowDlg = false;
        ShowOpt2DLayout();
        Settle();
        TFrmAnalysis* layout2d = AnalysisWindows().back();
        Grab(*layout2d, std::string("layout2d-") + design + ".png");
        layout2d->close();
        Settle();
    }
    // Prepares the next dialog only, so it is called again before each one. The name is captured
    // by value because the inner function runs later, after shoot has returned.
    const auto shoot = [](const char* name) {
        WhenShown(
            [name](QDialog& d) {
                d.show();
                editorfixture::Shoot(d, name);
            },
            mrCancel);
    };
    shoot("layout3d-settings.png");
    ExecuteOpt3DLayoutDlg();
    shoot("layout3d-animation.png");
    TRotationAnimationSettings animation = RotationAnimationSettings(5);
    ExecuteAnimLayoutDlg(animation);
    shoot("layout2d-settings.png");
    ExecuteOpt2DLayoutDlg(main_->CurrentDesign());
}
