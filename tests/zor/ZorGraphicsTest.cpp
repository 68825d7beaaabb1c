// The graphics library over a host's surface: what a macro draws reaches
// the canvas with the pen, brush and font it set, coordinates far outside
// are brought near, bitmaps keep to their size limit, and the objects come
// from the host's importer (none: a run-time error).
#include <gtest/gtest.h>

#include "ZorRunSupport.h"
#include "graphics/RecordingCanvas.h"
#include "zor/ZorForms.h"
#include "zor/ZorGraphics.h"
#include "zor/ZorImporter.h"

namespace {

using TLog = std::vector<std::string>;

// A canvas that logs; its pixel (x, y) reads 100 x + y.
class TLogCanvas : public TZorCanvasObj {
public:
    TLogCanvas(const TZorRegistry& r, RecordingCanvas& device) : TZorCanvasObj(r.FindClass("TCanvas"), r), device_(device) {}
    DeviceCanvas& Device() override { return device_; }
    // Outside 40 x 30, the size of the importer's Device, it answers -1. The value comes from the
    // coordinates alone, so drawing a pixel does not alter what is read back: Pixels[3, 4] reads
    // 304 even after the macro set it to green.
    int64_t Pixel(int x, int y) override { return x < 0 || y < 0 || x >= 40 || y >= 30 ? -1 : 100 * x + y; }
    void Changed() override { ++Changes; }
    int Changes = 0;

private:
    // Only a reference, so the device has to outlive the canvas.
    RecordingCanvas& device_;
};

class TLogBitmap : public TZorBitmapObj {
public:
    TLogBitmap(const TZorRegistry& r, RecordingCanvas& device) : TZorBitmapObj(r.FindClass("TBitmap"))
    {
        Canvas = TZorPtr<TZorCanvasObj>(new TLogCanvas(r, device));
    }
    int Width() const override { return width; }
    int Height() const override { return height; }
    // Stores whatever it is given. The limits seen in the tests, such as 0 for a width of -5, are
    // therefore applied before the call reaches this class.
    void SetSize(int w, int h) override { width = w, height = h; }
    TPixelImage Picture() const override { return TPixelImage(width, height); }
    void SetPicture(const TPixelImage& p) override { SetSize(p.Width, p.Height); }
    // Saving logs the bare name, while loading and decoding put a word before theirs, so one list
    // tells the three apart.
    void SaveToFile(const std::string& name) override { Saved.push_back(name); }
    void LoadFromFile(const std::string& name) override { Saved.push_back("load " + name); }
    std::string Encoded() const override { return "BM" + std::to_string(width); }
    void Decode(const std::string& bytes) override { Saved.push_back("decode " + bytes); }
    int width = 0, height = 0;
    std::vector<std::string> Saved;
};

class TLogImporter : public TZorClassImporter {
public:
    explicit TLogImporter(const TZorRegistry& r) : registry_(r) {}
    TZorPtr<TZorObject> NewComponent(const TZorClass* cls, TZorObject*) override { ZorCannotCreate(cls); }
    TZorPtr<TZorObject> NewBitmap(const TZorClass*) override
    {
        // Bitmap holds the newest bitmap and the macro gets a second pointer to the same object,
        // so a test can still look at Saved and the canvas after the macro has ended. Every bitmap
        // made here draws on the one Device.
        Bitmap = TZorPtr<TLogBitmap>(new TLogBitmap(registry_, Device));
        return TZorPtr<TZorObject>(Bitmap.get());
    }
    // Declared before Bitmap because members are destroyed in reverse order: the bitmap's canvas
    // refers to Device, so the importer's pointer to it must go first.
    RecordingCanvas Device{40, 30};
    TZorPtr<TLogBitmap> Bitmap;

private:
    const TZorRegistry& registry_;
};

class ZorGraphics : public ::testing::Test {
protected:
    void SetUp() override { ZorRegisterClassLibraries(console_.Engine.Registry(), &importer_); }
    TLog Written(const std::string& body) { return console_.Written("var B: TBitmap;\nbegin\n" + body + "\nend."); }

    TZorTestConsole console_;
    // Must follow console_, whose registry its initializer reads.
    TLogImporter importer_{console_.Engine.Registry()};
};

TEST_F(ZorGraphics, DrawingsReachTheCanvasWithTheirPenBrushAndFont)
{
    const TLog out = Written(
        "  B := TBitmap.Create;\n"
        "  with B.Canvas do begin\n"
        "    Pen.Color := clRed; Pen.Width := 0; Pen.Style := psDash;\n"
        "    MoveTo(1, 2); LineTo(10, 2); LineTo(10, 8);\n"
        "    Brush.Color := clYellow;\n"
        "    Rectangle(0, 0, 5, 5);\n"
        "    Ellipse(5, 0, 2000000000, 5);\n"
        "    Pen.Style := psInsideFrame;\n"
        "    Polyline([Point(1, 1), Point(2, 2), Point(3, 1)]);\n"
        "    Brush.Style := bsClear;\n"
        "    FillRect(Rect(1, 1, 3, 3));\n"
        "    Font.Size := 12; Font.Style := [fsBold, fsItalic]; Font.Color := clBlue;\n"
        "    TextOut(4, 5, 'f/8');\n"
        "    Pixels[3, 4] := clGreen;\n"
        "    WriteLn(IntToStr(Pixels[3, 4]) + ' ' + IntToStr(Pixels[-1, 0]) + ' ' + IntToStr(Pen.Width));\n"
        "    if (fsItalic in Font.Style) and not (fsUnderline in Font.Style) then WriteLn('italic');\n"
        "    WriteLn(IntToStr(TextWidth('abc')) + ' ' + IntToStr(TextHeight('abc')));\n"
        "  end;");
    // The log canvas measures characters 0.6 of their height wide.
    EXPECT_EQ(out, (TLog{"304 -1 1", "italic", "30 19"}));
    // Pen, brush and font reach the log just before a drawing that uses them, not at each
    // assignment: the first three pen settings give one entry. Width 0 is drawn as 1, the
    // coordinate 2000000000 becomes 1000000, and psInsideFrame arrives as Solid. Colours are
    // written blue, green, red, so clRed is 0x0000FF.
    EXPECT_EQ(importer_.Device.Log,
              (TLog{"Pen 0x0000FF Dash 1 Copy", "Line 1,2 10,2", "Line 10,2 10,8", "Brush 0x00FFFF Solid",
                    "Rectangle 0,0 5,5", "Ellipse 5,0 1000000,5", "Pen 0x0000FF Solid 1 Copy", "Line 1,1 2,2",
                    "Line 2,2 3,1", "Brush 0x00FFFF Clear", "FillRect 1,1 3,3",
                    "Font DejaVu Sans 12 0xFF0000 Bold Italic", "TextOut 4,5 f/8", "Pixel 3,4 0x008000"}));
    // Two LineTo, Rectangle, Ellipse, Polyline, FillRect, TextOut and the pixel make 8. MoveTo and
    // the pen, brush and font settings do not count, and Polyline counts once despite its two
    // lines.
    EXPECT_EQ(static_cast<TLogCanvas*>(importer_.Bitmap->Canvas.get())->Changes, 8) << "each drawing is shown";
}

TEST_F(ZorGraphics, BitmapsKeepTheirLimitsAndPassTheirBytesToStreams)
{
    const TLog sized = Written(
        "  B := TBitmap.Create;\n"
        "  B.Width := -5; B.Height := 100000;\n"
        "  WriteLn(IntToStr(B.Width) + ' x ' + IntToStr(B.Height));\n"
        "  B.SaveToFile('chart.png');\n"
        "  B.Width := 3000;\n");
    ASSERT_EQ(sized.size(), 2u) << ::testing::PrintToString(sized);
    EXPECT_EQ(sized[0], "0 x 32767");
    EXPECT_EQ(sized[1].rfind("[Runtime Error] : Out Of Range: a bitmap of 3000 x 32767 pixels in 0 at 7:", 0), 0u) << sized[1];
    EXPECT_EQ(importer_.Bitmap->Saved, TLog{"chart.png"});
}

TEST_F(ZorGraphics, FontsPensAndBrushesAreValuesThatCanvasesTakeOver)
{
    const TLog taken = Written(
        "  B := TBitmap.Create;\n"
        "  B.Canvas.Font.Name := 'Courier';\n"
        "  B.Canvas.Font.Size := 9000;\n"
        "  B.Canvas.Pen.Width := 5;\n"
        "  B.Canvas.Pen := TPen.Create;\n"
        "  B.Canvas.Brush.Style := bsCross;\n"
        "  WriteLn(B.Canvas.Font.Name + ' ' + IntToStr(B.Canvas.Font.Size) + ' ' + IntToStr(B.Canvas.Pen.Width) + ' ' +\n"
        "          IntToStr(Ord(B.Canvas.Brush.Style)) + ' ' + IntToStr(clBtnFace));");
    // The size 9000 is cut to 500, and the new TPen replaces the width 5 with its own 1. clBtnFace
    // is 0xFF00000F read as a signed 32-bit number: -16777216 + 15 = -16777201.
    EXPECT_EQ(taken, (TLog{"Courier 500 1 6 -16777201"}));
}

TEST(ZorGraphicsWithoutHost, ObjectsCannotBeMadeWithoutAnImporter)
{
    TZorTestConsole console;
    ZorRegisterClassLibraries(console.Engine.Registry());
    const TLog out = console.Run("var B: TBitmap;\nbegin\n  B := TBitmap.Create;\nend.");
    // Run keeps the console's own texts, so the run-time error is the second line, not the first.
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[1].rfind("[Runtime Error] : TBitmap objects cannot be created here in 0 at 3:", 0), 0u) << out[1];
}

}  // namespace
