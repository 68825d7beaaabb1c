/*
 * Holds the ray pattern choices as plain values between loading them from Cfg and storing them
 * back. SettingsToControls fills the values, the two change handlers keep the enabled edits and
 * the total label in step, and ControlsToSettings limits the values as it stores them.
 */
#include "analysis/spot/RayDistrDlg.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "core/Settings.h"

namespace {

// The whole text must be a number: an empty text, "12a", a leading blank or plus sign, or a value
// too large for int gives nullopt.
std::optional<int> IntegerOf(const std::string& text)
{
    int v = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, v);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return v;
}

}  // namespace

std::string TotalRaysText(int kind, int nr, int na, int rd)
{
    // Computed in long long so that large edits can't overflow int. 5 rings of 36 arms give 180;
    // Rd 6 gives 127 hexapolar rays or 13 x 13 = 169 on the grid.
    const long long n = kind == 0   ? static_cast<long long>(nr) * na
                        : kind == 1 ? 3LL * rd * (rd + 1) + 1
                                    : (2LL * rd + 1) * (2LL * rd + 1);
    return "Total " + std::to_string(n) + " rays";
}

void TRayDistrDlg::PatternChanged()
{
    NrEnabled = NaEnabled = ComboRayDist == 0;
    RdEnabled = !NrEnabled;
    LbTotalRays = TotalRaysText(ComboRayDist, EdNr, EdNa, EdRd);
}

void TRayDistrDlg::EditTextsChanged(const std::string& nr, const std::string& na, const std::string& rd)
{
    const std::optional<int> r = IntegerOf(nr), a = IntegerOf(na), d = IntegerOf(rd);
    // All three texts must parse before one is taken over, so the values and the label never mix
    // old and new input.
    if (!r || !a || !d) return;
    EdNr = *r;
    EdNa = *a;
    EdRd = *d;
    LbTotalRays = TotalRaysText(ComboRayDist, EdNr, EdNa, EdRd);
}

void TRayDistrDlg::SettingsToControls()
{
    ComboRayDist = Cfg.RayPattern;
    EdNr = Cfg.Nr;
    EdNa = Cfg.Na;
    EdRd = Cfg.Rd;
    PatternChanged();
}

// Typed values may lie outside the limits until here: 400 arms are stored as 360. The kind is
// clamped before the cast, since 256 would otherwise wrap to 0.
void TRayDistrDlg::ControlsToSettings()
{
    // The spin edits keep their ranges.
    Cfg.RayPattern = static_cast<uint8_t>(std::clamp(ComboRayDist, 0, 2));
    Cfg.Nr = std::clamp(EdNr, 1, 500);
    Cfg.Na = std::clamp(EdNa, 3, 360);
    Cfg.Rd = std::clamp(EdRd, 3, 500);
}
