/*
 * Lays out the PDF report in memory: it walks the table of report pages, skips those whose flag is
 * off, and lets a builder append one page with its texts, pictures and outline entries for each of
 * the others. Outline entries refer to pages and to their parents by index, so both lists may only
 * grow at the end. The two text helpers split raw text into lines and wrap lines to a column
 * count.
 */
#include "report/ReportDocument.h"

#include <algorithm>

namespace {

// The layout panel is the page less this margin on all four sides; item positions are given within
// the panel and shifted by M when placed.
constexpr double M = ReportPageMargin;
constexpr double PanelWidth = ReportPageWidth - 2 * M, PanelHeight = ReportPageHeight - 2 * M;
constexpr uint32_t Red = 0xFF0000, Blue = 0x0000FF, Black = 0x000000;
// Courier's glyphs are 0.6 of the font size wide.
constexpr double FixedAdvance = 0.6;

TReportTextBox Box(TReportBox at, TReportFont font, double size, double leading, std::vector<std::string> lines,
                   uint32_t color = Black, bool centred = false)
{
    TReportTextBox t;
    t.X = M + at.X;
    t.Y = M + at.Y;
    t.Width = at.Width;
    t.Height = at.Height;
    t.Font = font;
    t.Size = size;
    t.Leading = leading;
    t.Color = color;
    t.Centred = centred;
    t.Lines = std::move(lines);
    return t;
}

// The destination of an item whose top is at Top within the layout panel.
double DestinationOf(double top) { return ReportPageHeight - M - top; }

// Appends pages and outline entries to a document it does not own. Cover has to run first if it
// runs at all, because later pages hang their entries under index 0, which Cover creates.
class TBuilder {
public:
    TBuilder(TReportDocument& doc, bool withCover) : doc_(doc), contents_(withCover ? 0 : -1) {}

    void Cover(const TReportContents& c)
    {
        TReportPdfPage& p = NewPage(1);
        p.HasIcon = true;
        p.Texts.push_back(Box({123, 33, 425, 25}, TReportFont::SansBold, 16, 16,
                              {"VIRON - Optical Design and Analysis"}, Red, true));
        p.Rules.push_back({M + 124, M + 52, 425, 2, Red});
        p.Texts.push_back(Box({268, 63, 115, 16}, TReportFont::SansBold, 10, 12, {"VIRON project"}, Black, true));
        p.Texts.push_back(Box({261, 101, 130, 16}, TReportFont::SansBold, 10, 12, {"viron.example.org"}, Blue, true));
        p.Texts.push_back(
            Box({199, 121, 250, 16}, TReportFont::SansBold, 10, 12, {"an open program for optical design"}, Blue, true));
        p.Texts.push_back(Box({45, 383, 337, 20}, TReportFont::SansBold, 15, 16, {c.Title}));
        p.Texts.push_back(Box({45, 404, 305, 16}, TReportFont::SansBold, 10, 12, {c.Designer}));
        p.Texts.push_back(Box({45, 725, 184, 16}, TReportFont::SansBold, 10, 12, {c.DesignFile}));
        p.Texts.push_back(Box({500, 723, 110, 16}, TReportFont::SansBold, 10, 12, {c.Date}));
        // Taken after NewPage, so it is the index of the page just added.
        const int page = Index();
        doc_.Outline.push_back({"Contents", -1, true, page, ReportPageHeight});
        // contents_ holds the Cover entry's own index for a moment, so that the four entries below
        // become its children. It goes back to 0, the "Contents" entry, for the pages that follow.
        contents_ = Entry("Cover", contents_, page, DestinationOf(26));
        Entry("About", contents_, page, DestinationOf(33));
        Entry("Title", contents_, page, DestinationOf(383));
        Entry("Design File", contents_, page, DestinationOf(725));
        Entry("Date", contents_, page, DestinationOf(723));
        contents_ = 0;
    }

    void Text(const TReportPageRow& row, const TReportPageContent& c)
    {
        TReportPdfPage& p = NewPage(row.Number);
        // Page 6 is set tighter, so more of its lines fit above the bottom of the box.
        const double leading = row.Number == 6 ? 9 : 10;
        // A character takes 12 x 0.6 = 7.2 units, and the cast rounds down so that a full line
        // stays within the panel: a width of 500 would give 69 columns. The 12 must match the font
        // size passed to Box.
        const auto columns = static_cast<size_t>(PanelWidth / (12 * FixedAdvance));
        p.Texts.push_back(Box({0, 0, PanelWidth, PanelHeight}, TReportFont::Fixed, 12, leading,
                              WrapLines(c.Lines, columns)));
        Entry(row.OutlineTitle, contents_, Index(), DestinationOf(0));
    }

    void Picture(const TReportPageRow& row, const TReportPageContent& c)
    {
        TReportPdfPage& p = NewPage(row.Number);
        const double top = row.Number == 20 ? ContourPictureTop : PictureBox.Y;
        // Without a picture the page still gets its annotation and both outline entries.
        if (!c.Picture.IsEmpty())
            p.Images.push_back({M + PictureBox.X, M + top, "Image" + std::to_string(row.Number),
                                Clipped(c.Picture, static_cast<int>(PictureBox.Width),
                                        static_cast<int>(PictureBox.Height))});
        p.Texts.push_back(Box(AnnotationBox, TReportFont::Sans, 12, 14, c.Annotation));
        const int entry = Entry(row.OutlineTitle, contents_, Index(), DestinationOf(top));
        Entry("Annotation", entry, Index(), DestinationOf(AnnotationBox.Y));
    }

private:
    TReportPdfPage& NewPage(int number)
    {
        // The returned reference holds only until the next page is added, since growing the vector
        // may move its pages.
        doc_.Pages.emplace_back();
        doc_.Pages.back().Number = number;
        return doc_.Pages.back();
    }
    // Position in Pages, not the report's page number; the two drift apart as soon as a page is
    // skipped.
    int Index() const { return static_cast<int>(doc_.Pages.size()) - 1; }
    int Entry(const std::string& title, int parent, int page, double top)
    {
        doc_.Outline.push_back({title, parent, false, page, top});
        return static_cast<int>(doc_.Outline.size()) - 1;
    }
    static TPixelImage Clipped(const TPixelImage& picture, int width, int height)
    {
        // One pixel is one page unit, so a large picture is cut at the right and bottom, not
        // scaled: 800 by 300 in a 640 by 420 box becomes 640 by 300.
        if (picture.Width <= width && picture.Height <= height) return picture;
        TPixelImage out(std::min(picture.Width, width), std::min(picture.Height, height));
        for (int y = 0; y < out.Height; ++y)
            for (int x = 0; x < out.Width; ++x) out.At(x, y) = picture.At(x, y);
        return out;
    }

    TReportDocument& doc_;
    int contents_;  // the parent of the page entries: "Contents", or none
};

}  // namespace

TReportDocument BuildReportDocument(const TReportContents& contents, const TReportPageFlags& flags)
{
    TReportDocument doc;
    // The same flag decides whether the loop below reaches Cover, so a parent of 0 is used only
    // when "Contents" exists; otherwise page entries go to the top level.
    TBuilder build(doc, flags.Set[1]);
    for (const TReportPageRow& row : ReportPageRows()) {
        if (!flags.Set[static_cast<size_t>(row.Number)]) continue;
        const TReportPageContent& c = contents.Pages[static_cast<size_t>(row.Number)];
        switch (row.Kind) {
        case TReportPageKind::Cover: build.Cover(contents); break;
        case TReportPageKind::Text: build.Text(row, c); break;
        case TReportPageKind::Picture: build.Picture(row, c); break;
        case TReportPageKind::Reserved: break;
        }
    }
    return doc;
}

// Columns must be at least 1, as a cut of no characters would never shorten the rest. Empty lines
// are kept.
std::vector<std::string> WrapLines(const std::vector<std::string>& lines, size_t columns)
{
    std::vector<std::string> out;
    for (std::string rest : lines) {
        while (rest.size() > columns) {
            // The search includes position `columns` itself, so a word that ends right at the
            // limit stays whole: "alpha beta gamma" at 10 columns gives "alpha beta" and "gamma".
            // A blank only at position 0 would cut nothing, hence the hard cut.
            size_t cut = rest.rfind(' ', columns);
            if (cut == std::string::npos || cut == 0) cut = columns;
            out.push_back(rest.substr(0, cut));
            rest.erase(0, cut);
            // Only the blank at the break is dropped; further ones stay at the start of the next
            // line.
            if (!rest.empty() && rest[0] == ' ') rest.erase(0, 1);
        }
        out.push_back(rest);
    }
    return out;
}

std::vector<std::string> TextLines(const std::string& text)
{
    std::vector<std::string> lines;
    if (text.empty()) return lines;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
        if (end == text.size()) break;
        start = end + 1;
    }
    // A final line break leaves one empty line behind, which is removed: "a\r\nb\n" gives "a" and
    // "b", while "a\n\n" keeps one blank line after "a".
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}
