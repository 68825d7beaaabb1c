// The lens calculator's window on the main window: the stored lens shown
// again on every ShowIt, Calc and its boxes, Apply into the current design,
// the print preview of its picture, its keys and its button bar.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTabWidget>
#include <QTest>
#include <filesystem>

#include "app/editors/ui/MainWindowFixture.h"
#include "app/editors/ui/ShootWindow.h"
#include "app/editors/ui/Surfaces.h"
#include "app/forms/ui/FormRegistry.h"
#include "catalogs/LensDrawings.h"
#include "catalogs/ui/FrmLensCalc.h"
#include "core/ArraySystem.h"
#include "core/Settings.h"
#include "platform/RasterCanvas.h"
#include "support/ScriptedUiServices.h"

using namespace editorfixture;

namespace {

// Each test starts with the calculator already shown once and the recorded calls emptied, so a box
// counted in a test comes from that test's own steps. The class has the same name as the global
// function that returns the window, which is why the tests call the function with a leading "::".
class LensCalcWindow : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        Cfg.ExamplesPath = folder_ + "Examples/";
        // The picture test reads its files through this folder, so the shipped layout files are
        // used and not a copy.
        Cfg.LayoutPath = ShippedData() + "Layout/";
        // Inside the class the bare name means the class itself; only "::" reaches the function.
        w_ = ::LensCalcWindow();
        w_->ShowIt();
        QApplication::processEvents();
        TestUi().Reset();
    }
    void TearDown() override
    {
        // Closing the calculator only hides it, so the forms are deleted here for the next test to
        // start with a new window. The main window is skipped because main_ owns it, and deleting
        // it here would free it twice.
        for (QWidget* form : ApplicationForms())
            if (form != main_.get()) delete form;
        MainWindowFixture::TearDown();
    }

    // Finds a control by its object name. A function that returns a value cannot use ASSERT, so a
    // wrong name is reported and null is still returned; most callers use the result at once, so
    // the name has to match the form's.
    template <class T = QWidget>
    T* Child(const char* name) const
    {
        T* child = w_->findChild<T*>(name);
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    std::string Text(TLensEdit edit) const { return w_->Edit(edit)->text().toStdString(); }
    void Type(TLensEdit edit, const char* text) const { w_->Edit(edit)->setText(text); }
    void Choose(const char* combo, int index) const
    {
        auto* list = Child<QComboBox>(combo);
        list->setCurrentIndex(index);
        // Qt emits activated only when a user picks an entry, not on setCurrentIndex, so a handler
        // connected to it runs only because of this line.
        emit list->activated(index);
    }
    void Click(const char* button) const { Child<QAbstractButton>(button)->click(); }
    // Counts the entries of the Window menu with exactly this caption; each comparison adds 0 or
    // 1. A shown window gives 1, a closed one 0.
    int WindowMenuItems(const char* caption) const
    {
        int n = 0;
        for (QAction* a : main_->findChild<QMenu*>("MiWindowMenu")->actions()) n += a->text() == caption;
        return n;
    }

    // Borrowed from ::LensCalcWindow(), which hands out the same window again after it was closed.
    TFrmLensCalc* w_ = nullptr;
};

// A picture that is not all of one colour.
bool HasDrawing(const QImage& picture)
{
    // Compares with the top left pixel and stops at the first difference. A null or empty picture
    // has no pixels to visit and counts as having no drawing.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) != picture.pixel(0, 0)) return true;
    return false;
}

TEST_F(LensCalcWindow, OneWindowShowsSchottBK7AndHidesWhenClosed)
{
    EXPECT_EQ(w_->objectName().toStdString(), "FrmLensCalc");
    EXPECT_EQ(w_->windowTitle().toStdString(), "Lens");
    EXPECT_EQ(WindowMenuItems("Lens"), 1);
    EXPECT_EQ(Child<QComboBox>("ComboCatalog")->currentText().toStdString(), "Schott");
    EXPECT_EQ(Child<QComboBox>("ComboGlass")->currentText().toStdString(), "BK7");
    EXPECT_EQ(Child<QComboBox>("ComboWL")->currentText().toStdString(), "587.56");
    EXPECT_EQ(Text(leN), "1.51679");
    // Apply stays off until a calculation has succeeded.
    EXPECT_FALSE(Child<QAbstractButton>("BtApply")->isEnabled());
    EXPECT_TRUE(w_->Edit(leFL)->isEnabled());
    // In the starting entry mode leTc is a result that Calc fills in, so it is disabled and
    // tinted, while leFL takes input.
    EXPECT_FALSE(w_->Edit(leTc)->isEnabled());
    EXPECT_EQ(w_->Edit(leTc)->palette().color(QPalette::Base), QColor(240, 240, 215));
    // A QPointer turns null when its object is destroyed, which tells a hidden window from a
    // deleted one. The ASSERT below has to come before w_ is used again.
    const QPointer<TFrmLensCalc> alive(w_);
    w_->close();
    QApplication::processEvents();
    ASSERT_TRUE(alive);
    EXPECT_FALSE(w_->isVisible());
    EXPECT_EQ(WindowMenuItems("Lens"), 0);
    EXPECT_EQ(::LensCalcWindow(), w_);
}

TEST_F(LensCalcWindow, CalcShowsTheLensAndShowItShowsTheStoredOne)
{
    // The click switches the glass list off, so Calc works with the 1.5 typed below and not with
    // the index of BK7.
    Child<QCheckBox>("CbGlasses")->click();
    EXPECT_FALSE(Child<QComboBox>("ComboGlass")->isEnabled());
    Type(leD, "50");
    Type(leFL, "100");
    Type(leTe, "2");
    Type(leN, "1.5");
    Click("BtCalc");
    // The numbers fit a plano-convex lens with its curved side first: radius (1.5 - 1) * 100 = 50,
    // sag 50 - sqrt(50² - 25²) = 6.699, plus the edge of 2 gives 8.699. The back focus is 100 -
    // 8.699 / 1.5 = 94.201.
    EXPECT_EQ(Text(leTc), "8.699");
    EXPECT_EQ(Text(leBFL), "94.201");
    EXPECT_EQ(Text(leFFL), "-100.000");
    EXPECT_EQ(Child<QLabel>("LbFL")->text().toStdString(), "FL: 100.000");
    EXPECT_TRUE(Child<QAbstractButton>("BtApply")->isEnabled());
    Shoot(*w_, "lens_calculator.png");

    // The close button keeps the lens; ShowIt shows it (and empties the results).
    Click("BtClose");
    // Emptied while the window is closed, so the 50 seen below can come only from the stored lens
    // and not from text left in the edit.
    Type(leD, "");
    w_->ShowIt();
    QApplication::processEvents();
    // Stored values come back padded to eight characters, with three decimals or, for leN, five.
    // The results stay empty because ShowIt does not calculate.
    EXPECT_EQ(Text(leD), "  50.000");
    EXPECT_EQ(Text(leFL), " 100.000");
    EXPECT_EQ(Text(leN), " 1.50000");
    EXPECT_EQ(Text(leTc), "");
    EXPECT_EQ(Child<QLabel>("LbFL")->text().toStdString(), "");
}

TEST_F(LensCalcWindow, CalcReportsWhatIsMissingAndFloatingPointFaults)
{
    // Nothing has been typed yet. One box gathers all the missing entries, each ended by a
    // carriage return.
    Click("BtCalc");
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0],
              "MessageBox Error [ Error] Missing diameter\rMissing focal length\rMissing edge thickness\r");
    Choose("ComboInput", 4);
    // Half the diameter is 30, more than the radius of 25, so the root needed for the sag is that
    // of 625 - 900 = -275. The floating point fault must end in a box, with no result shown and
    // Apply still off.
    Type(leD, "60");
    Type(leR1, "25");
    Type(leR2, "-40");
    Type(leTe, "2");
    // Drops the box of the first Calc, so the count of one below belongs to the second.
    TestUi().Reset();
    Click("BtCalc");
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0], "MessageBox Error [VIRON] Invalid floating point operation");
    EXPECT_EQ(Text(leTc), "");
    EXPECT_FALSE(Child<QAbstractButton>("BtApply")->isEnabled());
    // The back-focus-and-edge mode is refused when chosen.
    TestUi().Reset();
    Choose("ComboInput", 2);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0], "MessageBox Plain [] Calculation by this data entering is currently not supported !");
    EXPECT_TRUE(w_->Edit(leR1)->isEnabled());
}

TEST_F(LensCalcWindow, ApplyMakesTheLensTheCurrentDesign)
{
    main_->OpenDesign(CopyExample("CookeTriplet.dsg"));
    // Kept to show that a cancelled Apply leaves the design as it was.
    const int surfaces = Design().GetSurfaceCount();
    w_->ShowIt();
    Choose("ComboLens", lsBiConvex);
    // This mode takes leTc as input, where the starting mode takes leTe.
    Choose("ComboInput", 1);
    Type(leD, "50");
    Type(leFL, "100");
    Type(leTc, "10");
    Click("BtCalc");
    if (auto* editor = FindFormByClass<TFrmSurfaces>()) editor->hide();  // off the picture
    Shoot(*w_, "lens_calculator_bk7.png");
    // A modified design with this setting on makes Apply ask before it replaces anything.
    Cfg.ShowModifyDlg = true;
    Globals.DesignModified = true;
    TestUi().Reset();
    TestUi().MessageResults = {mrCancel};  // "Save current file?" cancelled: nothing happens
    Click("BtApply");
    ASSERT_FALSE(TestUi().Calls.empty());
    EXPECT_NE(TestUi().Calls.front().find("Save current file?"), std::string::npos);
    EXPECT_EQ(Design().GetSurfaceCount(), surfaces);

    TestUi().MessageResults = {mrNo};  // not saved: the lens replaces the design
    Click("BtApply");
    QApplication::processEvents();
    ASSERT_EQ(Design().GetSurfaceCount(), 4);
    EXPECT_EQ(Design().Surfaces.GetItem(1)->Glass, "BK7");
    // Apply takes the radius as the edit shows it, read as a float, so the design holds the
    // rounded text and not the full digits of the calculation.
    EXPECT_DOUBLE_EQ(Design().Surfaces.GetItem(1)->Radius, w_->Edit(leR1)->text().toFloat());
    EXPECT_DOUBLE_EQ(Design().Surfaces.GetItem(1)->Thickness, 10);
    EXPECT_EQ(ArraySys.SurfCatalog[2], "Schott");
    EXPECT_NE(main_->windowTitle().toStdString().find("NONAME.DSG"), std::string::npos);
    // The surface editor was hidden for the picture above; Apply brings it up again and leaves the
    // calculator open.
    EXPECT_TRUE(IsFormVisible<TFrmSurfaces>());
    EXPECT_TRUE(w_->isVisible());
    Shoot(*FindFormByClass<TFrmSurfaces>(), "lens_calculator_applied.png");
}

TEST_F(LensCalcWindow, PrintPreviewGetsThePictureInMemory)
{
    const auto before = std::filesystem::current_path();
    // One preview is asked for from the starting page and a second from the drawing page; both
    // must reach the preview form.
    Click("BtPrnPrv");
    Choose("ComboLens", lsPlanoConcave);
    w_->Pages()->setCurrentIndex(lpLensDraw);
    EXPECT_FALSE(Child<QAbstractButton>("BtClear")->isEnabled());
    EXPECT_TRUE(HasDrawing(w_->LensDrawing()));
    EXPECT_EQ(w_->LensDrawing().size(), QSize(LensDrawingWidth, LensDrawingHeight));
    Click("BtPrnPrv");
    int previews = 0;
    for (const std::string& call : TestUi().Calls) previews += call == "RunModal FrmPrintPreview";
    EXPECT_EQ(previews, 2);
    EXPECT_TRUE(w_->ButtonBar()->isVisible());
    // The picture goes to the preview without a temporary file, so the working folder must not
    // hold one afterwards.
    EXPECT_FALSE(std::filesystem::exists(before / "temp.bmp"));
    Shoot(*w_, "lens_calculator_draw.png");
    w_->Pages()->setCurrentIndex(lpComments);
    Shoot(*w_, "lens_calculator_comments.png");
}

// The shipped lens pictures are the program's drawings as they stand.
TEST_F(LensCalcWindow, TheLensPicturesAreTheDrawings)
{
    for (int shape = 0; shape < LensShapeCount; ++shape) {
        // This QImage constructor leaves the pixels unset, so the comparison with the file holds
        // only if every pixel gets painted.
        QImage drawn(LensDrawingWidth, LensDrawingHeight, QImage::Format_RGB32);
        {
            // The inner block ends the canvas before the picture is read.
            RasterCanvas canvas(drawn);
            DrawLensDrawing(canvas, shape);
        }
        EXPECT_TRUE(HasDrawing(drawn));
        const QImage file(QString::fromStdString(Cfg.LayoutPath + LensDrawingFiles[shape]));
        // QImage reports a file it cannot load as a null image, which would otherwise show up as a
        // puzzling difference below.
        ASSERT_FALSE(file.isNull()) << LensDrawingFiles[shape];
        // Converted first, so only the colours count and not the pixel format in which the file
        // was saved.
        EXPECT_EQ(file.convertToFormat(QImage::Format_RGB32), drawn) << LensDrawingFiles[shape];
    }
}

TEST_F(LensCalcWindow, EscAsksF10ClosesAndTheBarChangesPlaces)
{
    // With this setting Esc asks first, and the scripted "No" must keep the window open.
    Cfg.ShowCloseQueryDlg = true;
    TestUi().MessageResults = {mrNo};
    QTest::keyClick(w_->Edit(leD), Qt::Key_Escape);
    QApplication::processEvents();
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0], "MessageBox YesNo [ Confirmation] Close window?");
    EXPECT_TRUE(w_->isVisible());

    // F10 closes with its result without asking, and keeps what was typed.
    TestUi().Reset();
    Type(leD, "42");
    QTest::keyClick(w_->Edit(leD), Qt::Key_F10);
    QApplication::processEvents();
    EXPECT_TRUE(Boxes().empty());
    EXPECT_FALSE(w_->isVisible());
    w_->ShowIt();
    EXPECT_EQ(Text(leD), "  42.000");

    // Noted before the first double click, to prove that the second one puts the pages back
    // exactly.
    const int pagesTop = w_->Pages()->y();
    QTest::mouseDClick(w_->ButtonBar(), Qt::LeftButton);
    EXPECT_EQ(w_->ButtonBar()->y(), 0);
    EXPECT_EQ(w_->Pages()->tabPosition(), QTabWidget::South);
    QTest::mouseDClick(w_->ButtonBar(), Qt::LeftButton);
    EXPECT_EQ(w_->Pages()->y(), pagesTop);
    EXPECT_EQ(w_->Pages()->tabPosition(), QTabWidget::North);
    // The button is placed from the right end of the bar, so its position follows the bar's width.
    EXPECT_EQ(Child<QAbstractButton>("BtClose")->x(), w_->ButtonBar()->width() - 30);
}

}  // namespace
