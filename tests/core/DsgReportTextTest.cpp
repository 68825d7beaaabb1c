/*
 * Compares the report texts of a design character by character, from single values up to the whole
 * summary. The tests share one small lens from Singlet and then change a flag or the primary
 * wavelength to reach their case. Padding matters as much as digits, because the heading, dash
 * line and surface rows line up by their widths alone. The summary is checked as header, table and
 * description joined, so it follows changes in those parts.
 */
#include "core/DsgReportText.h"

#include <gtest/gtest.h>

#include "core/DsgDataObj.h"

namespace {
// A singlet at F/4 with three wavelengths, the second not used.
std::unique_ptr<TDsgDataObj> Singlet()
{
    auto d = std::make_unique<TDsgDataObj>();
    d->Title = "Singlet";
    d->EPD = 25;
    // Nothing here computes these values, so they have to be kept consistent by hand: 100 / 25 =
    // 4.
    d->EFL = 100;
    d->FNumber = 4;
    d->Description = {"a lens"};
    for (double w : {0.48613, 0.58756, 0.65627}) {
        auto wl = std::make_unique<TWLDataObj>();
        wl->Value = w;
        d->Wavelengths.Add(std::move(wl));
    }
    d->Wavelengths.GetItem(1)->Used = 0;
    struct Surf { double sd, r, conic, t; const char* glass; double n1, n3; };
    for (const Surf& s : {Surf{0, 0, 0, 1e10, "", 1, 1}, Surf{12.5, 50, -1, 5, "N-BK7", 1.52238, 1.51432},
                          Surf{0, 0, 0, 0, "", 1, 1}}) {
        auto surf = std::make_unique<TSurfDataObj>();
        surf->SemiDiameter = s.sd;
        surf->Radius = s.r;
        surf->Conic = s.conic;
        surf->Thickness = s.t;
        surf->Glass = s.glass;
        surf->SetNidx(0, s.n1);
        surf->SetNidx(1, 9.99999);  // not used: never shown
        surf->SetNidx(2, s.n3);
        d->Surfaces.Add(std::move(surf));
    }
    return d;
}
}  // namespace

TEST(DsgReportText, ValueTexts)
{
    auto d = Singlet();
    // Number 2 is the wavelength marked as not used, and it still serves as the primary one.
    d->PrimaryWL = 2;
    struct Case { std::string text, expected; };
    // Airy radius at 587.56 nm and F/4: 1.2197e-6 * 587.56 * 4 = 0.0028666 mm.
    const Case cases[] = {
        {d->GetEPDText(), "25.00"},          {d->GetEFLText(), "100.00"},
        {d->GetBFLText(), "5.00"},           {d->GetFNumberText(), "4.00"},
        {d->GetSystemLengthText(), "5.00"},  {d->GetAiryRadiusText(), "2.87"},
        {d->GetAiryDiameterText(), "5.73"},  {d->GetAiryDiameterMMText(), "0.0057"},
        {d->GetUserLimitText(), "10.00"},    {d->GetPrimaryWavelengthText(), "0.5876 mc"},
    };
    // Airy values print in micrometres except in the MM variant. The diameter comes from the
    // unrounded radius: 5.733 gives 5.73, where doubling the printed 2.87 would give 5.74. Back
    // focus and system length agree because the lens has one gap, 5 mm, between object and image.
    for (const Case& c : cases) EXPECT_EQ(c.text, c.expected);
    d->PrimaryWL = 0;  // counts as the first wavelength
    EXPECT_EQ(d->GetPrimaryWavelengthText(), "0.4861 mc");
    EXPECT_EQ(d->GetAiryRadiusText(), "2.37");  // 1.2197e-6 * 486.13 * 4 mm
    d->PrimaryWL = 4;  // beyond the three wavelengths: the first one, too
    EXPECT_EQ(d->GetPrimaryWavelengthText(), "0.4861 mc");
}

TEST(DsgReportText, HeaderText)
{
    auto d = Singlet();
    // This wavelength is inactive and another one is not used. The expected count of 2 shows that
    // the header does not combine the flags, which would leave 1.
    d->Wavelengths.GetItem(2)->Active = 0;
    EXPECT_EQ(d->GetHeaderText(),
              "Singlet\r\n"
              "\r\n"
              "Number of Surfaces        Sk   =     3\r\n"
              "Number of Wavelength      WL   =     2\r\n"
              "Entrance Pupil Diameter   Diam =    25.00\r\n"
              "Effektive Focal Length    F    =   100.00\r\n"
              "\r\n");
}

TEST(DsgReportText, SurfaceTableKeepsTheNumbersOfUsedWavelengths)
{
    auto d = Singlet();
    const std::string table = d->GetSurfaceTableText();
    // Headings n[1] and n[3] keep the positions in the full list, and the dash line grows by 8
    // characters per used wavelength: 56 + 16 = 72. The object distance is wider than its column
    // and is not cut, so it runs straight on from the conic 0.000. The byte B2 is a superscript
    // two in a single-byte code page, not UTF-8.
    const std::string expected =
        std::string(43, ' ') + "Lambda in [nm] 486.13  656.27  \r\n" +
        "Surface      h         r       e\xB2      d       Glass       n[1]    n[3]    \r\n" +
        std::string(56 + 16, '-') + "\r\n" +
        // 6 blanks, the glass padded to 7, 1 blank, then 8-character indices.
        "   0        0.00      0.00  0.00010000000000.00" + std::string(6 + 7 + 1, ' ') + " 1.00000 1.00000\r\n" +
        "   1       12.50     50.00  1.000     5.00" + std::string(6, ' ') + "N-BK7  " + " " + " 1.52238 1.51432\r\n" +
        "   2        0.00      0.00  0.000     0.00" + std::string(6 + 7 + 1, ' ') + " 1.00000 1.00000\r\n" + "\r\n";
    EXPECT_EQ(table, expected);
    EXPECT_EQ(d->GetSummaryText(), d->GetHeaderText() + "\r\n" + table + "\r\n" + "a lens\r\n" + "\r\n");
}

TEST(DsgReportText, NoUsedWavelength)
{
    auto d = Singlet();
    // Without a used wavelength the index columns vanish but the fixed parts stay: the label, 56
    // dashes, and the blank that separates the glass from the first index.
    for (int j = 0; j < 3; ++j) d->Wavelengths.GetItem(j)->Used = 0;
    EXPECT_EQ(WavelengthHeaderLine(d->Wavelengths), std::string(43, ' ') + "Lambda in [nm] ");
    EXPECT_EQ(IndexHeaderText(d->Wavelengths), "");
    EXPECT_EQ(TableDashLine(d->Wavelengths), std::string(56, '-'));
    EXPECT_EQ(SurfaceIndicesText(*d->Surfaces.GetItem(1), d->Wavelengths), " ");
}
