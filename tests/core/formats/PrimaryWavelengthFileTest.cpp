// A design file whose primary wavelength names no wavelength of the file.
#include <gtest/gtest.h>

#include "core/formats/ForeignTestSupport.h"
#include "optics/DesignFiles.h"
#include "support/ScriptedUiServices.h"

namespace {
class PrimaryWavelengthFile : public ShippedGlassesTest {};
}  // namespace

TEST_F(PrimaryWavelengthFile, ANumberBeyondTheListOpensWithTheFirstWavelength)
{
    // Singlet of N-BK7, R = +-103.36 mm, 5 mm thick; one wavelength, the d line.
    const std::string file = TestFile(
        "beyond.dsg", Crlf({"VERS 1", "TITL |Beyond|", "UNIT MM", "GCAT schott.gls", "ENPD 20", "FLDT 0",
                            "FLDV 1 0 0  1.00000 1 clBlue", "WLNP 3", "WLNV 1 0.58756  1.00000 1 clRed", "SURF 0",
                            "  TYPE STANDARD", "  RADI INFINITY", "  DIST 0", "SURF 1", "  TYPE STANDARD", "  STOP",
                            "  RADI 103.36", "  DIST 5", "  GLAS N-BK7", "SURF 2", "  TYPE STANDARD",
                            "  RADI -103.36", "  DIST 99", "SURF 3", "  TYPE STANDARD", "  RADI INFINITY", ""}));
    TestUi().Reset();
    TDsgDataObj d;
    ASSERT_TRUE(LoadDesignFile(d, file));
    for (const std::string& call : TestUi().Calls) EXPECT_EQ(call.find("Check refractive indices"), std::string::npos) << call;
    // Thick lens in air: 1/f = (n-1)(2/R - (n-1) t / (n R^2)) with n = 1.51680 (nd of N-BK7).
    const double n = 1.5168, R = 103.36, t = 5;
    const double f = 1 / ((n - 1) * (2 / R - (n - 1) * t / (n * R * R)));
    EXPECT_NEAR(d.EFL, f, 1e-3);
    EXPECT_EQ(d.GetPrimaryWavelengthText(), "0.5876 mc");
}
