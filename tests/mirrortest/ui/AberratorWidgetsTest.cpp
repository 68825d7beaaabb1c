// The wave and Seidel aberrators as widgets on the main window: the Tools
// commands, the numbered captions and Window-menu items, the keys, Lock,
// the read-out, the animations to a GIF (read back by Qt's own reader)
// and to frame files, a close while an animation waits, and the pictures
// of both windows for a look (VIRON_SCREENSHOTS).
#include <QCheckBox>
#include <QComboBox>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <filesystem>
#include <random>

#include "analysis/frame/ui/FrameWidgetFixture.h"
#include "analysis/frame/ui/PlotImage.h"
#include "app/editors/ui/ShootWindow.h"
#include "app/ui/UiTestKeys.h"
#include "mirrortest/AberratorState.h"
#include "mirrortest/ui/FrmSeidelAberrator.h"
#include "mirrortest/ui/FrmWaveAberrator.h"
#include "optics/RandomSource.h"

namespace {

using namespace framewidget;
namespace fs = std::filesystem;

// Drives the wave and Seidel aberrator windows through widgets, keys and direct calls, and checks
// what arrives in Aberrators, Cfg, Globals, the pictures and the files on disk. Open builds a
// window on main_ with the fixture's seeded random source, shows it and settles the events before
// a test touches it. A started animation runs inside AnimateClick until it ends, so a test that
// wants to act or record in the middle puts its own OnProcessMessages in place first. Those hooks
// replace the one from SetUp and therefore advance Tick themselves.
class TSeededRandom : public TRandomSource {
public:
    // Both ends of the distribution are included: n = 6 gives 0 to 5. n must be at least 1,
    // because the lower end may not exceed the upper one.
    int32_t Below(int32_t n) override { return std::uniform_int_distribution<int32_t>(0, n - 1)(engine_); }
    // The engine yields 32-bit values and ldexp divides them by 2 to the power 32, so the result
    // is at least 0 and below 1: 2147483648 becomes 0.5, and the largest value, 4294967295, still
    // falls just short of 1.
    double Fraction() override { return std::ldexp(static_cast<double>(engine_()), -32); }

private:
    // The fixed seed lets each test, which gets a fresh fixture, start the same number sequence,
    // so a failure can be repeated.
    std::mt19937 engine_{114};
};

// The window as the desktop shows it, title bar and frame included.
void ShootFramed(QWidget& window, const char* name)
{
    editorfixture::Shoot(window, name);
    const char* folder = std::getenv("VIRON_SCREENSHOTS");
    // Without the variable, or with the window on no screen, the Shoot call above is all that
    // happens.
    if (!folder || !window.screen()) return;
    // adjusted adds to left, top, right and bottom in turn, so the negative values widen at the
    // left and top: a 400 by 300 frame is grabbed as 408 by 334.
    const QRect area = window.frameGeometry().adjusted(-4, -30, 4, 4);
    // Window id 0 means the whole screen, so the frame is in the grab, but so is whatever lies
    // over the window.
    window.screen()
        ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
        .save(QString(folder) + "/framed_" + name);
}

// qobject_cast gives null for forms of other classes, which drops them. The order of
// ApplicationForms is kept, and the first test relies on it when it takes [1] as the duplicate.
template <class Form>
std::vector<Form*> Windows()
{
    std::vector<Form*> windows;
    for (QWidget* form : ApplicationForms())
        if (auto* w = qobject_cast<Form*>(form)) windows.push_back(w);
    return windows;
}

class AberratorWidgets : public FrameWidgetTest {
protected:
    void SetUp() override
    {
        FrameWidgetTest::SetUp();
        // With Tick moving 10 per turn, a pause of 1 is over after one turn, so the tests can
        // count frames by counting hook calls.
        Cfg.Pause = 1;
        // Each pause waits for one turn of the message loop.
        TestUi().OnProcessMessages = [] { TestUi().Tick += 10; };
        // The folder must exist before frames are written or directory_iterator lists it; one that
        // is already there is no error.
        fs::create_directories(Cfg.ImagesPath);
    }
    // A window with the test's random source, shown as the program shows it.
    template <class Form>
    Form* Open()
    {
        auto* form = new Form(main_.get(), &random_);
        // Closing deletes the window, so the returned pointer dangles after a close; tests that
        // close one watch it through a QPointer.
        form->setAttribute(Qt::WA_DeleteOnClose);
        form->show();
        Settle();
        return form;
    }
    static void Choose(QComboBox* combo, int item)
    {
        // setCurrentIndex does not emit activated, which Qt sends only for a user's choice, so the
        // signal is emitted by hand.
        combo->setCurrentIndex(item);
        emit combo->activated(item);
    }
    static int GifFrames(const std::string& file)
    {
        QImageReader reader(QString::fromStdString(file));
        // -1 keeps a missing or unreadable file apart from a real frame count.
        return reader.canRead() ? reader.imageCount() : -1;
    }

    TSeededRandom random_;
};

TEST_F(AberratorWidgets, TheToolsCommandsOpenNumberedWindowsWithTheirWindowMenuItems)
{
    main_->findChild<QAction*>("MiWaveAberrator")->trigger();
    main_->findChild<QAction*>("MiSeidelAberrator")->trigger();
    Settle();
    ASSERT_EQ(Windows<TFrmWaveAberrator>().size(), 1u);
    ASSERT_EQ(Windows<TFrmSeidelAberrator>().size(), 1u);
    TFrmWaveAberrator* wave = Windows<TFrmWaveAberrator>()[0];
    EXPECT_EQ(wave->objectName(), "FrmWaveAberrator");
    EXPECT_EQ(wave->windowTitle(), "Wave Aberrator 1");
    EXPECT_EQ(Windows<TFrmSeidelAberrator>()[0]->windowTitle(), " Seidel Aberrator 1");
    // The Seidel item comes first although its window opened second, and it lacks the leading
    // space that the caption carries.
    EXPECT_EQ(WindowMenuItems()[3], "Seidel Aberrator 1");
    EXPECT_EQ(WindowMenuItems()[4], "Wave Aberrator 1");
    EXPECT_TRUE(wave->Timer()->isActive());
    EXPECT_EQ(wave->Timer()->interval(), 1);
    EXPECT_FALSE(Item(wave, "MiCredit")->isEnabled());
    EXPECT_EQ(Item(wave, "MiSaveGraphicAs")->shortcut().toString(), "Ctrl+G");

    Item(wave, "MiDuplicate")->trigger();
    Settle();
    ASSERT_EQ(Windows<TFrmWaveAberrator>().size(), 2u);
    TFrmWaveAberrator* second = Windows<TFrmWaveAberrator>()[1];
    // The object name and the caption count differently: the second window is _1 in one and 2 in
    // the other.
    EXPECT_EQ(second->objectName(), "FrmWaveAberrator_1");
    EXPECT_EQ(second->windowTitle(), "Wave Aberrator 2");
    const size_t items = WindowMenuItems().size();
    second->close();
    Settle();
    EXPECT_EQ(WindowMenuItems().size(), items - 1);
}

TEST_F(AberratorWidgets, WaveKeysMoveTheirSlidersOnceAndRecompute)
{
    auto* form = Open<TFrmWaveAberrator>();
    // With the timer stopped no tick can redraw the picture, so a change in it must come from the
    // key.
    form->Timer()->stop();
    const TPixelImage before = form->PictureImage();
    PressKey(form, Qt::Key_Right);
    EXPECT_EQ(form->Slider("sbDefocus")->value(), 1);
    EXPECT_NE(form->PictureImage().Pixels, before.Pixels) << "recomputed at once";
    PressKey(form, Qt::Key_Up);
    // Insert twice and Delete once leave the obstruction at 0 + 1 + 1 - 1 = 1.
    PressKey(form, Qt::Key_Insert);
    PressKey(form, Qt::Key_Insert);
    PressKey(form, Qt::Key_Delete);
    EXPECT_EQ(form->Slider("sbAperture")->value(), 21);
    EXPECT_EQ(form->Slider("sbObstr")->value(), 1);
    EXPECT_EQ(form->Slider("sbDefocus")->toolTip(), "Defocus:       1.00");
    EXPECT_FALSE(form->Slider("sbTrblSpeed")->isEnabled());
    PressKey(form, Qt::Key_Space);
    EXPECT_TRUE(form->Turbulence()->isChecked());
    EXPECT_TRUE(form->Slider("sbTrblSpeed")->isEnabled());
    PressKey(form, Qt::Key_Home);
    EXPECT_EQ(form->Slider("sbDefocus")->value(), 0);
    EXPECT_EQ(form->Slider("sbObstr")->value(), 0);
    EXPECT_EQ(form->Slider("sbAperture")->value(), 21) << "Restore leaves the aperture";
    // Without Key Control the keys are the controls' own.
    Item(form, "MiKeyControl")->setChecked(false);
    // Home has put the defocus back to 0, so a key still taken by the window would show as 1.
    PressKey(form, Qt::Key_Right);
    EXPECT_EQ(form->Slider("sbDefocus")->value(), 0);
    Item(form, "MiKeyControl")->setChecked(true);
    // form dangles once Escape has closed the window; the QPointer turns null instead.
    QPointer<TFrmWaveAberrator> alive(form);
    PressKey(form, Qt::Key_Escape);
    Settle();
    EXPECT_TRUE(alive.isNull());
}

TEST_F(AberratorWidgets, WaveTimerDriftsTheTurbulenceAndLockKeepsItRunning)
{
    auto* form = Open<TFrmWaveAberrator>();
    form->Turbulence()->setChecked(true);
    Aberrators.Wave.OffX = 256;
    // The ticks are called by hand and no events are settled between them, so the sum is exact:
    // 256 + 4 = 260, then 264.
    form->TimerTick();
    form->TimerTick();
    EXPECT_EQ(Aberrators.Wave.OffX, 264);  // speed 4
    Item(form, "MiClipboard")->trigger();
    EXPECT_EQ(TestUi().ClipboardPicture.Width, 128) << "the picture at its own size";
    Item(form, "MiKeyPreview")->trigger();
    EXPECT_EQ(TestUi().Calls.back(), "RunModal FrmKeyPreviewDlg");
    Item(form, "MiBlackBkgr")->trigger();
    EXPECT_TRUE(Cfg.BlackBkgr);
    EXPECT_TRUE(Item(form, "MiBlackBkgr")->isChecked());
    Item(form, "MiLock")->trigger();
    for (const char* name : {"MiOptions", "MiTools", "MiUpdate", "MiBlackBkgr", "MiDuplicate", "MiClipboard"})
        EXPECT_FALSE(Item(form, name)->isEnabled()) << name;
    EXPECT_FALSE(form->SliderPanel()->isEnabled());
    EXPECT_TRUE(Item(form, "MiLock")->isEnabled());
    EXPECT_TRUE(form->Timer()->isActive());
    // Lock is a toggle: the second trigger gives back what the first one disabled. The animation
    // panel depends on its own check box, which is not set here, so unlocking must not enable it.
    Item(form, "MiLock")->trigger();
    EXPECT_TRUE(Item(form, "MiOptions")->isEnabled());
    EXPECT_TRUE(form->SliderPanel()->isEnabled());
    EXPECT_FALSE(form->AnimationPanel()->isEnabled()) << "\"Animation\" is still off";
}

TEST_F(AberratorWidgets, WaveReadOutShowsTheBrightnessUnderThePointer)
{
    auto* form = Open<TFrmWaveAberrator>();
    form->Timer()->stop();
    form->PictureMouseMove(64, 64);
    EXPECT_EQ(form->StatusText()->text(), "I=1.0000 [Intensity]");
    form->InverseImage()->setChecked(true);
    // The timer is stopped, so the inverted picture is drawn by this call and not by a tick.
    form->Recompute();
    form->PictureMouseMove(64, 64);
    EXPECT_EQ(form->StatusText()->text(), "I=1.0000 [Intensity]") << "inverse: 1 minus the palette value";
    // The centre is now black, palette value 0, and 1 - 0 gives the same reading of 1.0000 as
    // before the inversion.
    EXPECT_EQ(form->PictureImage().At(64, 64), ColorToArgb(clBlack));
    // The picture is shown three times as large; the pointer is read in its pixels.
    form->StatusText()->clear();
    // 194 / 3 and 193 / 3 both give 64 without the remainder, the centre pixel. The text is
    // cleared first so that the old reading cannot pass for the new one.
    SendMouse(form->Image(), QEvent::MouseMove, {3 * 64 + 2, 3 * 64 + 1}, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(form->StatusText()->text(), "I=1.0000 [Intensity]");
    EXPECT_EQ(form->Image()->size(), QSize(384, 384));
    EXPECT_EQ(form->Image()->Picture().size(), QSize(128, 128));
    form->PictureMouseMove(0, 0);
    // mid(2, 6) skips "I=" and takes the six characters of the number, such as 1.0000.
    const double corner = form->StatusText()->text().mid(2, 6).toDouble();
    EXPECT_LT(corner, 0.05);
    SendMouse(form->SliderPanel(), QEvent::MouseMove, {5, 5}, Qt::NoButton, Qt::NoButton);
    EXPECT_TRUE(form->StatusText()->text().isEmpty());
}

TEST_F(AberratorWidgets, WaveAnimationToAGifWritesEveryFrameAndIgnoresASecondStart)
{
    auto* form = Open<TFrmWaveAberrator>();
    form->AnimationCheck()->setChecked(true);
    EXPECT_TRUE(form->AnimateButton()->isEnabled());
    Choose(form->ComboAberr(), 0);  // LSA(3rd): -20 .. 20
    Choose(form->AnimControls().ComboDest, 2);
    int starts = 0;
    TestUi().OnProcessMessages = [&] {
        TestUi().Tick += 10;
        // The value before the increment is compared, so the sixth wait, and no other, makes the
        // second start while the first run is still going.
        if (starts++ == 5) form->AnimateClick();
    };
    form->AnimateClick();
    const std::string gif = Cfg.ImagesPath + "AnimateWaveAberr.gif";
    // One frame per unit with both ends included: 20 - (-20) + 1 = 41.
    EXPECT_EQ(GifFrames(gif), 41);
    EXPECT_EQ(Globals.AnimName, "AnimateWaveAberr");
    EXPECT_EQ(Globals.AnimDest, 2);
    EXPECT_EQ(form->windowTitle(), "Wave Aberrator") << "the base caption, without the number";
    EXPECT_EQ(form->Slider("sbLSA")->value(), 0) << "Restore";
    EXPECT_TRUE(form->Timer()->isActive());
}

TEST_F(AberratorWidgets, WaveFileSequenceWithoutAChosenTypeWritesTheLastType)
{
    auto* form = Open<TFrmWaveAberrator>();
    form->AnimationCheck()->setChecked(true);
    EXPECT_EQ(form->AnimControls().ComboType->currentIndex(), -1);
    // With nothing chosen in the combo box, this stored type decides the format; the .bmp files
    // counted below show that it was used.
    Globals.AnimFileType = 1;
    Choose(form->ComboAberr(), 4);  // Obstruction: 1 .. 50
    Choose(form->AnimControls().ComboDest, 1);
    EXPECT_TRUE(form->AnimControls().ComboType->isEnabled());
    form->AnimateClick();
    int files = 0;
    // The comparison adds 1 for a .bmp file and 0 for anything else. Obstruction 1 to 50 in steps
    // of one makes 50 files.
    for (const auto& e : fs::directory_iterator(Cfg.ImagesPath)) files += e.path().extension() == ".bmp";
    EXPECT_EQ(files, 50);
    // The name holds the frame number in two digits and then the value with two decimals.
    EXPECT_TRUE(fs::exists(Cfg.ImagesPath + "Foucault01, prm 1.00.bmp"));
    EXPECT_TRUE(fs::exists(Cfg.ImagesPath + "Foucault50, prm 50.00.bmp"));
}

TEST_F(AberratorWidgets, AClosedWindowEndsItsAnimationAfterTheFrameAndThenCloses)
{
    auto* form = Open<TFrmWaveAberrator>();
    form->AnimationCheck()->setChecked(true);
    Choose(form->AnimControls().ComboDest, 2);
    QPointer<TFrmWaveAberrator> alive(form);
    int waits = 0;
    TestUi().OnProcessMessages = [&] {
        TestUi().Tick += 10;
        // The close arrives while AnimateClick is still on the call stack, so the window must
        // outlive the loop and may be deleted only after it.
        if (++waits == 3) alive->close();
    };
    form->AnimateClick();
    // Still 3: no further frame was waited for after the close.
    EXPECT_EQ(waits, 3);
    Settle();
    EXPECT_TRUE(alive.isNull());
    // A run that was cut short leaves no GIF behind.
    EXPECT_FALSE(fs::exists(Cfg.ImagesPath + "AnimateWaveAberr.gif"));
}

TEST_F(AberratorWidgets, SeidelEditsSlidersAndKeysKeepOneSetOfValues)
{
    auto* form = Open<TFrmSeidelAberrator>();
    // The first keys are tested with no edit box in focus; the last step sets the focus on
    // purpose. focusWidget may be null.
    if (QWidget* focus = form->focusWidget()) focus->clearFocus();
    EXPECT_EQ(form->Edit(1)->text(), "    100.00");
    EXPECT_EQ(form->Slider(6)->value(), 25);
    EXPECT_GT(form->Points(), 15000);
    form->Edit(3)->setText("-995");
    // setText changes only the box; this call carries the value to the slider and the settings.
    form->ApplyClick();
    EXPECT_EQ(form->Slider(3)->value(), -995);
    PressKey(form, Qt::Key_Left);
    // Left takes off 10, as the last step shows with 0 to -10. Here -995 - 10 would be -1005,
    // which is held at the slider's end, -1000.
    EXPECT_EQ(form->Slider(3)->value(), -1000);
    EXPECT_EQ(Aberrators.Seidel.D, -1000) << "the slider's end";
    EXPECT_EQ(form->Edit(3)->text(), "  -1000.00");
    PressKey(form, Qt::Key_Space);
    EXPECT_FALSE(form->ShowAxes()->isChecked());
    PressKey(form, Qt::Key_Up);
    EXPECT_DOUBLE_EQ(Aberrators.Seidel.Scale, 0.3);
    // Moving the slider must reach both the settings and the edit box, without ApplyClick.
    form->Slider(0)->setValue(40);
    EXPECT_EQ(Aberrators.Seidel.SA, 40);
    EXPECT_EQ(form->Edit(0)->text(), "     40.00");
    PressKey(form, Qt::Key_Home);
    EXPECT_EQ(Aberrators.Seidel.D, 0);
    EXPECT_EQ(form->Slider(0)->value(), 0);
    Item(form, "MiBlackBkgr")->trigger();
    EXPECT_EQ(form->Image()->Picture().pixel(2, 2), qRgb(0, 0, 0)) << "the black background";
    form->ShowAxes()->setChecked(true);  // Space took them off
    const QImage picture = form->Image()->Picture();
    EXPECT_EQ(picture.pixel(picture.width() / 2, 3), qRgb(255, 255, 0)) << "the axes in yellow";
    // In an edit box the key is the window's too.
    form->Edit(2)->setFocus();
    // Home left this value at 0, so one step of 10 gives -10 although the key goes to the box and
    // not to the form.
    PressKey(form->Edit(2), Qt::Key_Left);
    EXPECT_EQ(Aberrators.Seidel.D, -10);
}

TEST_F(AberratorWidgets, SeidelAnimationLeavesTheEditBoxesAndBringsTheirValuesBack)
{
    auto* form = Open<TFrmSeidelAberrator>();
    Choose(form->ComboAberr(), 3);  // Defocus
    Choose(form->AnimControls().ComboDest, 1);
    Choose(form->AnimControls().ComboType, 5);
    // The text is set without ApplyClick, so the 12 found at the end can only have come out of the
    // edit box, which the animation must not overwrite.
    form->Edit(3)->setText("12");
    std::vector<double> defocus;
    TestUi().OnProcessMessages = [&] {
        TestUi().Tick += 10;
        // One value is recorded per wait, hence one per frame.
        defocus.push_back(Aberrators.Seidel.D);
    };
    form->AnimateClick();
    // From -1000 to 1000 in steps of 10: 2000 / 10 + 1 = 201. It is an ASSERT because front and
    // back need a vector that is not empty.
    ASSERT_EQ(defocus.size(), 201u);
    EXPECT_EQ(defocus.front(), -1000);
    EXPECT_EQ(defocus.back(), 1000);
    EXPECT_TRUE(fs::exists(Cfg.ImagesPath + "Foucault01, prm -1000.00.gif"));
    EXPECT_EQ(Aberrators.Seidel.D, 12) << "Apply after the animation";
    EXPECT_EQ(form->windowTitle(), " Seidel Aberrator");
}

TEST_F(AberratorWidgets, PicturesOfBothWindows)
{
    auto* wave = Open<TFrmWaveAberrator>();
    // Stopped so that the picture shot is the one drawn by the Recompute call below.
    wave->Timer()->stop();
    wave->Slider("sbComa")->setValue(6);
    wave->Slider("sbObstr")->setValue(25);
    wave->AnimationCheck()->setChecked(true);
    wave->Recompute();
    ShootFramed(*wave, "viron_wave_aberrator.png");
    // The index and the signal go together for the same reason as in Choose.
    wave->Palette()->setCurrentIndex(4);
    emit wave->Palette()->activated(4);
    wave->Turbulence()->setChecked(true);
    wave->Recompute();
    editorfixture::Shoot(*wave, "viron_wave_aberrator_rainbow.png");
    auto* seidel = Open<TFrmSeidelAberrator>();
    ShootFramed(*seidel, "viron_seidel_aberrator.png");
    // The picture is tied to the window's width and not to a fixed size: a central widget 714 wide
    // would leave it 400.
    EXPECT_EQ(seidel->Image()->Picture().width(), seidel->centralWidget()->width() - 314);
}

}  // namespace
