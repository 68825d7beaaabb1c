/*
 * Turns a laid-out report into a PDF: the writer sets up the document, writes each page, then the
 * outline, and saves last. The outline comes after the pages because its entries point at page
 * handles collected in pages_. The report measures y downward from the page's top while PDF
 * measures it upward from the bottom, so rules, pictures and baselines are flipped against
 * ReportPageHeight when they are drawn.
 */
#include "platform/PdfReportWriter.h"

#include <cmath>
#include <vector>

#include <hpdf_objects.h>

#include "platform/HaruPdf.h"

namespace {

constexpr double IconX = ReportPageMargin + 45, IconY = ReportPageMargin + 26, IconSize = 32;

const char* FontName(TReportFont font)
{
    switch (font) {
    case TReportFont::Sans: return "Helvetica";
    case TReportFont::SansBold: return "Helvetica-Bold";
    case TReportFont::Fixed: return "Courier";
    }
    return "Helvetica";
}

// Keeps the document and the icon by reference, so both must outlive it. It serves one Write call,
// as pages_ is filled there and not cleared.
class TWriter {
public:
    TWriter(const TReportDocument& doc, const TPixelImage& icon, const std::string& fileName)
        : doc_(doc), icon_(icon), pdf_(fileName)
    {
    }

    void Write()
    {
        HPDF_Doc pdf = pdf_.Get();
        HPDF_SetCompressionMode(pdf, HPDF_COMP_ALL);
        HPDF_SetInfoAttr(pdf, HPDF_INFO_TITLE, doc_.Title.c_str());
        HPDF_SetInfoAttr(pdf, HPDF_INFO_CREATOR, doc_.Creator.c_str());
        HPDF_SetPageMode(pdf, HPDF_PAGE_MODE_USE_OUTLINE);
        pdf_.Check();
        for (const TReportPdfPage& p : doc_.Pages) pages_.push_back(WritePage(p));
        WriteOutline();
        pdf_.Save();
    }

private:
    // What is drawn later covers what came before: the icon, then rules, then pictures, then text
    // on top.
    HPDF_Page WritePage(const TReportPdfPage& p)
    {
        HPDF_Page page = HPDF_AddPage(pdf_.Get());
        HPDF_Page_SetWidth(page, static_cast<HPDF_REAL>(ReportPageWidth));
        HPDF_Page_SetHeight(page, static_cast<HPDF_REAL>(ReportPageHeight));
        if (p.HasIcon && !icon_.IsEmpty()) Picture(page, icon_, IconX, IconY, IconSize, IconSize);
        for (const TReportRule& r : p.Rules) {
            SetFill(page, r.Color);
            // PDF wants the lower left corner. On a page 850 high, a rule at y 100 with height 2
            // starts at 850 - 100 - 2 = 748.
            HPDF_Page_Rectangle(page, F(r.X), F(ReportPageHeight - r.Y - r.Height), F(r.Width), F(r.Height));
            HPDF_Page_Fill(page);
        }
        for (const TReportImageBox& i : p.Images)
            Picture(page, i.Picture, i.X, i.Y, i.Picture.Width, i.Picture.Height);
        for (const TReportTextBox& t : p.Texts) Text(page, t);
        pdf_.Check();
        return page;
    }

    void Picture(HPDF_Page page, const TPixelImage& picture, double x, double y, double w, double h)
    {
        const std::vector<HPDF_BYTE> rgb = RgbBytes(picture);
        // With 8 bits per component the library reads Width x Height x 3 bytes from this buffer.
        HPDF_Image image = HPDF_LoadRawImageFromMem(pdf_.Get(), rgb.data(), static_cast<HPDF_UINT>(picture.Width),
                                                    static_cast<HPDF_UINT>(picture.Height), HPDF_CS_DEVICE_RGB, 8);
        pdf_.Check();
        // The drawn size is separate from the picture's own: the icon is scaled to IconSize, while
        // image boxes pass their pixel size, one unit per pixel.
        HPDF_Page_DrawImage(page, image, F(x), F(ReportPageHeight - y - h), F(w), F(h));
    }

    void Text(HPDF_Page page, const TReportTextBox& t)
    {
        if (t.Lines.empty()) return;
        HPDF_Font font = HPDF_GetFont(pdf_.Get(), FontName(t.Font), "WinAnsiEncoding");
        pdf_.Check();
        SetFill(page, t.Color);
        HPDF_Page_BeginText(page);
        HPDF_Page_SetFontAndSize(page, font, F(t.Size));
        // The first baseline lies one font size below the box's top.
        const auto fitting = static_cast<size_t>(std::floor((t.Height - t.Size) / t.Leading)) + 1;
        // Lines beyond the box's height are left out. With height 50, size 10 and leading 12,
        // floor(40 / 12) + 1 = 4 lines are drawn.
        for (size_t k = 0; k < t.Lines.size() && k < fitting; ++k) {
            const std::string& line = t.Lines[k];
            double x = t.X;
            // The width is measured in the page's current font, so the font must be set before
            // this. A line wider than the box sticks out equally on both sides.
            if (t.Centred) x += (t.Width - HPDF_Page_TextWidth(page, line.c_str())) / 2;
            const double baseline = ReportPageHeight - (t.Y + t.Size + static_cast<double>(k) * t.Leading);
            HPDF_Page_TextOut(page, F(x), F(baseline), line.c_str());
        }
        HPDF_Page_EndText(page);
    }

    void WriteOutline()
    {
        std::vector<HPDF_Outline> made;
        for (const TReportOutlineEntry& e : doc_.Outline) {
            // Parent is an index into the entries made so far, so a parent must come before its
            // children in the list; a negative value means the top level.
            HPDF_Outline parent = e.Parent < 0 ? nullptr : made[static_cast<size_t>(e.Parent)];
            HPDF_Outline o = HPDF_CreateOutline(pdf_.Get(), parent, e.Title.c_str(), nullptr);
            HPDF_Outline_SetOpened(o, e.Open ? HPDF_TRUE : HPDF_FALSE);
            // Page counts from 0. Top is passed on unflipped, as a height above the page's bottom
            // edge.
            HPDF_Outline_SetDestination(o, AtHeight(pages_[static_cast<size_t>(e.Page)], e.Top));
            pdf_.Check();
            made.push_back(o);
        }
    }

    // [page /XYZ 0 top null]: left 0 at the height, the reader's zoom kept
    // (the library's own XYZ setter takes no null zoom).
    static HPDF_Destination AtHeight(HPDF_Page page, double top)
    {
        HPDF_Destination dst = HPDF_Page_CreateDestination(page);
        // A new destination comes with a default view, which is cleared so that the array can be
        // built by hand.
        HPDF_Array_Clear(dst);
        HPDF_Array_Add(dst, page);
        HPDF_Array_AddName(dst, "XYZ");
        HPDF_Array_AddReal(dst, 0);
        HPDF_Array_AddReal(dst, F(top));
        HPDF_Array_Add(dst, HPDF_Null_New(dst->mmgr));
        return dst;
    }

    static void SetFill(HPDF_Page page, uint32_t rgb)
    {
        // Red lies in bits 16 to 23, green in 8 to 15, blue in 0 to 7. PDF wants 0 to 1, so
        // 0xFF8000 becomes 1, about 0.502, and 0.
        HPDF_Page_SetRGBFill(page, F(((rgb >> 16) & 0xFF) / 255.0), F(((rgb >> 8) & 0xFF) / 255.0),
                             F((rgb & 0xFF) / 255.0));
    }
    static HPDF_REAL F(double v) { return static_cast<HPDF_REAL>(v); }

    const TReportDocument& doc_;
    const TPixelImage& icon_;
    THaruDocument pdf_;
    // In the order of doc_.Pages, which the outline's page numbers rely on.
    std::vector<HPDF_Page> pages_;
};

}  // namespace

void WriteReportPdf(const TReportDocument& document, const TPixelImage& icon, const std::string& fileName)
{
    TWriter(document, icon, fileName).Write();
}
