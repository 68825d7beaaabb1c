/*
 * Checks how a report is planned and built in memory, with no PDF file written. The page table
 * turns choices into page flags, and the flags with the contents go to BuildReportDocument, which
 * gives the pages and their outline. Three numberings meet here: a page's number in the table, its
 * position among the built pages, and an entry's position in the outline, which its children name
 * as parent.
 */
#include "report/ReportDocument.h"

#include <gtest/gtest.h>

#include "report/ReportPages.h"

namespace {

// Starts from default flags, which select no page, and sets the given ones. The index is the page
// number itself, not the number less one.
TReportPageFlags Only(std::initializer_list<int> pages)
{
    TReportPageFlags f;
    for (int p : pages) f.Set[static_cast<size_t>(p)] = true;
    return f;
}

// Keeps the document's own order, so a comparison checks both which pages were built and their
// sequence.
std::vector<int> PageNumbers(const TReportDocument& doc)
{
    std::vector<int> out;
    for (const TReportPdfPage& p : doc.Pages) out.push_back(p.Number);
    return out;
}

}  // namespace

TEST(ReportPages, TableHoldsThirtyEightPagesAndEveryChoiceButOne)
{
    EXPECT_EQ(ReportPageRows().size(), 38u);
    EXPECT_EQ(ReportPageRow(18), nullptr);
    EXPECT_EQ(ReportPageRow(26), nullptr);
    int withChoice = 0;
    for (const TReportPageRow& r : ReportPageRows()) withChoice += r.Choice.has_value();
    // 36 choices; Diffraction MTF sets no page.
    EXPECT_EQ(withChoice, ReportChoiceCount - 1);
    EXPECT_STREQ(ReportPageRow(13)->OutlineTitle, "Sagittal Ray aberrations");
    EXPECT_STREQ(ReportPageRow(13)->Hint, "Sagittal eay Aberrations");
    EXPECT_STREQ(ReportPageRow(33)->OutlineTitle, "Difraction TF MTF");
    EXPECT_STREQ(ReportChoiceCaption(TReportChoice::SurfaceWavefront), "Surface Wafefront");
}

TEST(ReportPages, ChoicesSetTheirOwnPagesOnly)
{
    struct TCase {
        TReportChoice Choice;
        std::vector<int> Pages;  // the flags set afterwards
    } cases[] = {
        {TReportChoice::Vignetting, {14}},
        {TReportChoice::GeomTFMTF, {30}},
        {TReportChoice::DiffractionMTF, {}},
        {TReportChoice::Cover, {1}},
    };
    for (const TCase& c : cases) {
        TReportPageFlags f;
        // Reset comes before Apply, so flags of an earlier state cannot mix with those of the
        // choice under test.
        f.Reset();
        TReportChoices choices;
        choices[c.Choice] = true;
        f.Apply(choices);
        std::vector<int> set;
        // Page numbers start at 1, and the rising loop gives a sorted list to compare with the
        // expected pages.
        for (int n = 1; n <= ReportPageCount; ++n)
            if (f.Set[static_cast<size_t>(n)]) set.push_back(n);
        EXPECT_EQ(set, c.Pages) << ReportChoiceCaption(c.Choice);
    }
}

TEST(ReportPages, ProposedFileName)
{
    EXPECT_EQ(ProposedReportFileName("noname.dsg"), "noname.pdf");
    EXPECT_EQ(ProposedReportFileName("CookeTriplet.zmx"), "CookeTriplet.pdf");
    EXPECT_EQ(ProposedReportFileName(".dsg"), ".pdf");
    EXPECT_EQ(ProposedReportFileName(""), ".pdf");
}

TEST(ReportDocument, OutlineUnderContentsWithDestinationsAtTheItems)
{
    TReportContents c;
    // Larger than the 640 by 420 picture box on both sides, so clipping shows in width and height.
    c.Pages[20].Picture = TPixelImage(800, 500, 0xFFFF0000u);
    const TReportDocument doc = BuildReportDocument(c, Only({1, 3, 20, 32, 39, 40}));
    // The reserved page never reaches the file; 39 and 40 are the last pages.
    EXPECT_EQ(PageNumbers(doc), (std::vector<int>{1, 3, 20, 39, 40}));
    struct TEntry {
        std::string Title;
        int Parent;
        int Page;
        double Top;
    };
    // Page counts built pages from 0: table page 20 is the third one built, hence 2. Parent is an
    // index into this same list, -1 for none, so the first Annotation names entry 7, Contour
    // Wavefront. Top is measured from the bottom of a page 850 high: 850 - 32 - 16 = 802 for that
    // entry, while the image's Y below counts 48 from the top.
    const std::vector<TEntry> expected{
        {"Contents", -1, 0, 850},         {"Cover", 0, 0, 850 - 32 - 26},   {"About", 1, 0, 850 - 32 - 33},
        {"Title", 1, 0, 850 - 32 - 383},  {"Design File", 1, 0, 850 - 32 - 725}, {"Date", 1, 0, 850 - 32 - 723},
        {"Aperture Ray", 0, 1, 850 - 32}, {"Contour Wavefront", 0, 2, 850 - 32 - 16},
        {"Annotation", 7, 2, 850 - 32 - 455}, {"Spherochromatism", 0, 3, 850 - 32 - 24},
        {"Annotation", 9, 3, 850 - 32 - 455}, {"Chromatism", 0, 4, 850 - 32 - 24},
        {"Annotation", 11, 4, 850 - 32 - 455},
    };
    // The loop indexes both lists, so a different length has to stop the test here.
    ASSERT_EQ(doc.Outline.size(), expected.size());
    for (size_t k = 0; k < expected.size(); ++k) {
        EXPECT_EQ(doc.Outline[k].Title, expected[k].Title) << k;
        EXPECT_EQ(doc.Outline[k].Parent, expected[k].Parent) << k;
        EXPECT_EQ(doc.Outline[k].Page, expected[k].Page) << k;
        EXPECT_DOUBLE_EQ(doc.Outline[k].Top, expected[k].Top) << k;
    }
    EXPECT_TRUE(doc.Outline[0].Open);
    // The picture is clipped to its box, from its top-left corner.
    ASSERT_EQ(doc.Pages[2].Images.size(), 1u);
    EXPECT_EQ(doc.Pages[2].Images[0].Picture.Width, 640);
    EXPECT_EQ(doc.Pages[2].Images[0].Picture.Height, 420);
    EXPECT_DOUBLE_EQ(doc.Pages[2].Images[0].Y, 32 + 16);
}

TEST(ReportDocument, WithoutCoverEntriesStandAtTheTopAndNothingTickedMakesNoPage)
{
    const TReportDocument doc = BuildReportDocument({}, Only({2, 14}));
    ASSERT_EQ(doc.Outline.size(), 3u);
    EXPECT_EQ(doc.Outline[0].Title, "File Data");
    EXPECT_EQ(doc.Outline[0].Parent, -1);
    EXPECT_EQ(doc.Outline[1].Title, "Vignetting");
    EXPECT_EQ(doc.Outline[1].Parent, -1);
    // The annotation hangs under Vignetting, entry 1; only its parents move up when there is no
    // Contents entry.
    EXPECT_EQ(doc.Outline[2].Parent, 1);

    const TReportDocument none = BuildReportDocument({}, TReportPageFlags{});
    EXPECT_TRUE(none.Pages.empty());
    EXPECT_TRUE(none.Outline.empty());
}

TEST(ReportDocument, TextPagesWrapAtBlanks)
{
    // "aaa bbb" fills the 7 characters exactly and the blank at the break is dropped. A word of 8
    // has no blank to break at, so it is cut after 7.
    EXPECT_EQ(WrapLines({"aaa bbb ccc", "dddddddd"}, 7), (std::vector<std::string>{"aaa bbb", "ccc", "ddddddd", "d"}));
    // An empty line in the middle is kept, but the final line break opens no further line.
    EXPECT_EQ(TextLines("one\r\ntwo\r\n\r\nthree\r\n"), (std::vector<std::string>{"one", "two", "", "three"}));
    TReportContents c;
    // A Courier character is 0.6 of the font size wide, here 7.2, and 656 / 7.2 is 91.1, so 100
    // characters split into 91 and 9.
    c.Pages[2].Lines = {std::string(100, 'x')};
    const TReportDocument doc = BuildReportDocument(c, Only({2}));
    // Courier 12 in a box 656 wide holds 91 characters a line.
    EXPECT_EQ(doc.Pages[0].Texts[0].Lines, (std::vector<std::string>{std::string(91, 'x'), std::string(9, 'x')}));
}
