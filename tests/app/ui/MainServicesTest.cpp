// What the main window offers the other windows: Save Graphic As, the print
// previews, the shared picture and text pop-up menus, the Window menu's
// Cascade, the lens calculator's place.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QPdfDocument>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextEdit>
#include <filesystem>
#include <fstream>

#include "app/DataModule.h"
#include "app/forms/ui/FormRegistry.h"
#include "app/forms/ui/PictureControl.h"
#include "app/ui/FrmMain.h"
#include "base/ProgramFolder.h"
#include "base/TempFolder.h"
#include "core/Settings.h"
#include "platform/PagePrinter.h"
#include "platform/QtUiServices.h"
#include "report/ui/PrintPreview.h"
#include "support/ScriptedUiServices.h"

namespace {

using TLog = std::vector<std::string>;

// The picture of a plot window, and a window with a text and a picture.
class TPictureView : public QWidget, public TPictureControl {
public:
    // The view starts with a 40 x 30 blue picture, so the copy command can be recognised by its
    // size in the call log before anything is pasted.
    explicit TPictureView(QWidget* parent) : QWidget(parent)
    {
        picture_ = QImage(40, 30, QImage::Format_RGB32);
        picture_.fill(Qt::blue);
    }
    QImage Picture() const override { return picture_; }
    void SetPicture(const QImage& picture) override { picture_ = picture; }

private:
    QImage picture_;
};

// The tests hand the main window just this window, never the view or the memo, so the menu
// commands must find the picture control and the text among its children. Both children belong to
// the window, which keeps view_ valid as long as the window lives.
class TPictureWindow : public QWidget {
public:
    // Qt::Window makes it a window of its own although it has an owner. The owner still deletes
    // it, so the tests create it with new and never delete it.
    explicit TPictureWindow(QWidget* owner) : QWidget(owner, Qt::Window)
    {
        new QPlainTextEdit("first line\nsecond line", this);
        view_ = new TPictureView(this);
    }
    QImage Picture() const { return view_->Picture(); }

private:
    TPictureView* view_;
};

// Gives the first n bytes of a file, or fewer if the file is shorter. A file that cannot be opened
// gives an empty string, so a comparison with an expected start fails instead of throwing. Binary
// mode keeps CR LF as two characters, which the text tests compare.
std::string Head(const std::string& file, size_t n)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {}).substr(0, n);
}

class MainServices : public ::testing::Test {
protected:
    void TearDown() override
    {
        // The hook goes first: a test's handler holds references to locals of the test body, which
        // are gone by now. The settings come back last, after the main window is destroyed, so
        // that nothing its destructor does to Cfg can reach the next test.
        TestUi().OnModal = nullptr;
        main_.reset();
        Cfg = saved_;
    }
    QImage Blue() const
    {
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        return picture;
    }
    QAction* Item(const char* name) { return FindMenuItem(main_.get(), name); }

    // Must stay declared before main_: members are initialised in this order, so the settings are
    // copied before the main window is built and could change them.
    TConfig saved_ = Cfg;
    std::unique_ptr<TFrmMain> main_ = std::make_unique<TFrmMain>();
};

TEST_F(MainServices, TheChosenPictureTypeGivesTheFileItsExtension)
{
    // The chosen filter decides over the typed extension: plot.bmp with filter 6 becomes plot.gif.
    // An ending that is no picture type counts as part of the name, so lens.design with filter 5
    // becomes lens.design.jpg. Magic is the start of the written file, which proves that the
    // content was converted too and not just the name.
    const struct {
        const char* Typed;
        int Filter;
        const char* Written;
        const char* Magic;
        const char* DefaultExt;
    } cases[] = {
        {"plot.bmp", 6, "plot.gif", "GIF", "gif"},
        {"plot", 2, "plot.bmp", "BM", "bmp"},
        {"plot.JPG", 1, "plot.pdf", "%PDF", "pdf"},
        {"lens.design", 5, "lens.design.jpg", "\xFF\xD8", "jpg"},
        {"plot.tif", 3, "plot.tif", "II", "tif"},
    };
    for (const auto& c : cases) {
        // Clears the dialogs recorded in the round before; the check for exactly one file dialog
        // depends on it.
        TestUi().Reset();
        DM().SaveImgDlg.FilterIndex = c.Filter;
        TestUi().FileNames = {GetProgramFolder() + c.Typed};
        main_->SaveGraphicAs(Blue());
        ASSERT_EQ(TestUi().FileDialogs.size(), 1u);
        EXPECT_EQ(TestUi().FileDialogs[0].Title, "Save Graphic");
        EXPECT_TRUE(TestUi().FileDialogs[0].OverwritePrompt);
        EXPECT_EQ(Head(GetProgramFolder() + c.Written, std::string(c.Magic).size()), c.Magic) << c.Typed;
        EXPECT_EQ(DM().SaveImgDlg.DefaultExt, c.DefaultExt) << c.Typed;
    }
    // The third case typed plot.JPG and wrote plot.pdf; no file may appear under the typed name as
    // well.
    EXPECT_FALSE(std::filesystem::exists(GetProgramFolder() + "plot.JPG"));
    // The dialog asked about the typed name; a changed name that exists is
    // asked about before it is replaced.
    TestUi().Reset();
    // Filter 2 turns the typed plot.gif into plot.bmp, which the second case above has already
    // written. Without that file there would be no question to answer.
    DM().SaveImgDlg.FilterIndex = 2;
    TestUi().FileNames = {GetProgramFolder() + "plot.gif"};
    TestUi().MessageResults = {mrNo};
    main_->SaveGraphicAs(Blue());
    EXPECT_EQ(TestUi().Calls.back(), "MessageBox YesNo [ Confirmation] File \"plot.bmp\" exists! Overwrite?");
    EXPECT_EQ(Head(GetProgramFolder() + "plot.bmp", 2), "BM");
}

TEST_F(MainServices, PicturesPrintLandscapeAndTextsPortraitThroughThePreview)
{
    const std::string pdf = GetProgramFolder() + "print.pdf";
    bool landscape = false;
    // Stands in for the user at the preview. The printer is switched to a PDF file before the
    // print button is clicked, so the test needs no real printer. The cast to a reference throws
    // if any other dialog opens. The handler stays set for the text print below and writes to the
    // same file.
    TestUi().OnModal = [&](TModalDialog& dialog) {
        auto& preview = dynamic_cast<TFrmPrintPreview&>(dialog);
        QPrinter& printer = preview.Pages().Printer();
        landscape = printer.pageLayout().orientation() == QPageLayout::Landscape;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(pdf));
        preview.BtPrintClick();
    };
    QImage wide(400, 100, QImage::Format_RGB32);
    wide.fill(Qt::red);
    main_->PrintImage(wide);
    EXPECT_EQ(TestUi().Calls, TLog{"RunModal FrmPrintPreview"});
    EXPECT_TRUE(landscape);
    QPdfDocument document;
    ASSERT_EQ(document.load(QString::fromStdString(pdf)), QPdfDocument::Error::None);
    ASSERT_EQ(document.pageCount(), 1);
    const QSizeF page = document.pagePointSize(0);
    EXPECT_GT(page.width(), page.height());
    // Four page units of 1/600 inch a pixel from 500 units: 192 x 48 points
    // from 60 points.
    const QImage rendered = document.render(0, page.toSize());
    // Leaves some tolerance for rounding of colours by the renderer.
    const auto red = [&](int x, int y) {
        const QColor c(rendered.pixel(x, y));
        return c.red() > 240 && c.green() < 16 && c.blue() < 16;
    };
    // The page is rendered at one pixel a point, so the picture covers x from 60 to 252 and y from
    // 60 to 108. The first two points lie just inside opposite corners, the next three just
    // outside the left, right and bottom edges.
    EXPECT_TRUE(red(62, 62));
    EXPECT_TRUE(red(250, 106));
    EXPECT_FALSE(red(57, 80));
    EXPECT_FALSE(red(255, 80));
    EXPECT_FALSE(red(150, 111));
    // Lets go of print.pdf before the text is printed to the same path.
    document.close();

    main_->PrintText("first line\nzweite Zeile f\u00FCr alle\n");
    // The first print left this true, so false shows that the handler ran again for the text.
    EXPECT_FALSE(landscape);
    ASSERT_EQ(document.load(QString::fromStdString(pdf)), QPdfDocument::Error::None);
    EXPECT_LT(document.pagePointSize(0).width(), document.pagePointSize(0).height());
    // The reader gives each glyph of the fixed font apart: compare without blanks.
    const QString text = document.getAllText(0).text().remove(QRegularExpression("\\s"));
    EXPECT_TRUE(text.contains("firstline")) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromUtf8("zweiteZeilefüralle"))) << text.toStdString();
}

TEST_F(MainServices, PicturePopupMenuActsOnTheWindowsPicture)
{
    auto* window = new TPictureWindow(main_.get());
    // This call ties the picture commands to a window. The menu is hidden at once, yet the items
    // triggered afterwards still act on the window given here, until another call names a
    // different one.
    main_->PopupGraphMenu(window, QPoint(10, 10));
    main_->PopupMenuGraph()->hide();
    Item("MiCopyGrToClipbrd")->trigger();
    EXPECT_EQ(TestUi().Calls, TLog{"SetClipboardPicture 40x30"});
    // The size differs from the 40 x 30 start picture, so the size alone proves that the paste
    // replaced it.
    QImage green(20, 10, QImage::Format_RGB32);
    green.fill(Qt::green);
    TestUi().ClipboardPicture = FromQImage(green);
    Item("MiPasteGrFromClipbrd")->trigger();
    EXPECT_EQ(window->Picture().size(), QSize(20, 10));
    TestUi().Reset();
    Item("MiPrintImage")->trigger();
    EXPECT_EQ(TestUi().Calls, TLog{"RunModal FrmPrintPreview"});
    TestUi().Reset();
    TestUi().ModalResults = {mrOk};
    Item("MiEmailGraphic")->trigger();
    EXPECT_EQ(TestUi().Calls, (TLog{"RunModal FrmSendEmailDlg", "SendMail support@viron.example.org [VIRON 5.260]"}));
    EXPECT_EQ(TestUi().Mails.back().Attachments, TLog{UserTempFolder() + "mail.gif"});
    EXPECT_EQ(Head(UserTempFolder() + "mail.gif", 3), "GIF");
    TestUi().Reset();
    TestUi().FileNames = {GetProgramFolder() + "copy"};
    DM().SaveImgDlg.FilterIndex = 2;
    Item("MiSaveGraphicAs")->trigger();
    EXPECT_EQ(Head(GetProgramFolder() + "copy.bmp", 2), "BM");
    // A window without a picture: the commands do nothing.
    auto* plain = new QWidget(main_.get(), Qt::Window);
    main_->PopupGraphMenu(plain, QPoint(10, 10));
    main_->PopupMenuGraph()->hide();
    TestUi().Reset();
    for (const char* name : {"MiPrintImage", "MiSaveGraphicAs", "MiCopyGrToClipbrd", "MiPasteGrFromClipbrd", "MiEmailGraphic"})
        Item(name)->trigger();
    EXPECT_TRUE(TestUi().Calls.empty());
}

TEST_F(MainServices, TextPopupMenuMailsTheMemoAndRichTextsAreSaved)
{
    auto* window = new TPictureWindow(main_.get());
    main_->PopupTextMenu(window, QPoint(10, 10));
    main_->PopupMenuText()->hide();
    TestUi().ModalResults = {mrOk};
    Item("MiEmailText")->trigger();
    EXPECT_EQ(TestUi().Calls, (TLog{"RunModal FrmSendEmailDlg", "SendMail support@viron.example.org [VIRON 5.260]"}));
    // The memo holds no line end after its last line, but the mailed file has CR LF after both.
    // The text is 25 bytes, so asking for 100 reads the whole file and would also show anything
    // written after it.
    EXPECT_EQ(Head(UserTempFolder() + "mail.txt", 100), "first line\r\nsecond line\r\n");
    QTextEdit rich;
    rich.setPlainText("one\ntwo");
    TestUi().FileNames = {GetProgramFolder() + "rich.txt"};
    main_->SaveRichTextAs(rich);
    EXPECT_EQ(Head(GetProgramFolder() + "rich.txt", 100), "one\r\ntwo\r\n");
}

TEST_F(MainServices, CascadeStacksTheWindows)
{
    std::vector<QWidget*> windows;
    for (int i = 0; i < 3; ++i) {
        auto* w = new QWidget(main_.get(), Qt::Window);
        w->setObjectName(UniqueFormName("FrmDetailSD"));
        main_->AddWindowMenuItem(w, NumberedCaption(w, "Detail Spot Diagram"));
        w->show();
        windows.push_back(w);
    }
    Item("MiCascade")->trigger();
    // Each window lies 20 pixels right of and below the one before, in the order of creation: the
    // third is at (40, 105).
    for (int k = 0; k < 3; ++k) EXPECT_EQ(windows[static_cast<size_t>(k)]->pos(), QPoint(20 * k, 65 + 20 * k)) << k;
    const QList<QAction*> items = main_->MiWindow()->actions();
    // Three fixed items and one for each of the three windows. Closing all must take the window
    // items away again and leave the fixed three.
    ASSERT_EQ(items.size(), 6);
    EXPECT_EQ(items[3]->text(), "Detail Spot Diagram 3") << "the newest window first";
    Item("MiCloseAll")->trigger();
    EXPECT_EQ(main_->MiWindow()->actions().size(), 3);
}

TEST_F(MainServices, AMaximisedLensCalculatorFillsTheMainWindowButItsMargins)
{
    main_->setGeometry(100, 50, 900, 700);
    // A local with a parent is fine here: it is destroyed at the end of the test, before TearDown
    // deletes the main window, and takes itself off its parent's list.
    QWidget calc(main_.get(), Qt::Window);
    calc.setGeometry(10, 10, 200, 100);
    main_->PlaceLensCalcWindow(&calc);
    EXPECT_EQ(calc.geometry(), QRect(10, 10, 200, 100)) << "only a maximised one moves";
    calc.showMaximized();
    main_->PlaceLensCalcWindow(&calc);
    // For a main window of 900 x 700 this gives 850 x 550. The main window is asked for its
    // geometry again, so the check also holds if the window system placed it elsewhere.
    EXPECT_EQ(calc.geometry(), QRect(main_->x() + 40, main_->y() + 100, main_->width() - 50, main_->height() - 150));
}

}  // namespace
