/*
 * Describes the settings dialogs of the three spot size plots, against focus, field and
 * wavelength, as tables of controls instead of widget classes. The helpers L, R and Box turn a
 * control, its caption and its place into one table entry. Each Execute function pairs a newly
 * made logic object with its layout and leaves building and running the dialog to
 * ExecuteVersusPlotDlg.
 */
#include "analysis/spot/ui/SpotVersusDlg.h"

#include "analysis/frame/ui/VersusPlotDlg.h"
#include "analysis/spot/SpotVersusDlg.h"

namespace {

using C = TVersusControl;

// The designed places, the right column moved right and the lists widened
// so that Qt's lists show their whole texts.
constexpr int LeftLabel = 10, LeftControl = 140, LeftWidth = 70;
// The right column ends at 300 + 130 = 430, ten short of Width, and the left one at 140 + 70 =
// 210, ten short of the right labels.
constexpr int RightLabel = 220, RightControl = 300, RightWidth = 130, Width = 440;

QRect Left(int y) { return {LeftControl, y, LeftWidth, 21}; }
QRect Right(int y) { return {RightControl, y, RightWidth, 21}; }
// Takes the control's top as y and sets the label 4 lower, which brings its text level with the
// control: y = 33 puts the label at 37.
TVersusControlPlace L(C c, const char* caption, int y, const char* hint = "")
{
    return {c, caption, {LeftLabel, y + 4}, Left(y), hint};
}
TVersusControlPlace R(C c, const char* caption, int y, const char* hint = "")
{
    return {c, caption, {RightLabel, y + 4}, Right(y), hint};
}
// Needs x as well, since check boxes stand outside the two columns. The label place stays empty
// because a check box shows its caption itself.
TVersusControlPlace Box(C c, const char* caption, int x, int y, const char* hint = "")
{
    return {c, caption, {}, {x, y, 150, 17}, hint};
}

// The three layouts use this one list, so an entry added here appears in each dialog.
const std::vector<const char*> SpotData{"RMS Spot Size", "X Spot Size", "Y Spot Size"};
constexpr const char* BflHint = "Enter location of analysed focal plane";
constexpr const char* ScaleHint = "Enter plot scale factor";
constexpr const char* WLHint = "Select analysed wavelength";
constexpr const char* UnitsHint = "Select scale units";
constexpr const char* DataHint = "Plot data type";
constexpr const char* GridHint = "Select grid type";
constexpr const char* LimitHint = "Check for show diffraction limit";
constexpr const char* GridBoxHint = "Chech for use dashes";
constexpr const char* DashesHint = "Check for use of dashes";

// The layout is built on the first call and lives until the program ends, so the returned
// reference stays valid. Entries carry their own y, so their order here need not be the order on
// screen: Field, at 102, is listed before Focus Density, at 79. The fifth row on the left ends at
// 102 + 21 = 123, which is why the check boxes wait until 135.
const TVersusDlgLayout& FocusLayout()
{
    static const TVersusDlgLayout layout{
        "FrmSSvsFocusDlg", "Spot Size vs. Focus Settings", "Spot size vs. focus settings", Width, 230, SpotData,
        {L(C::EdBFL, "Back Focal Length", 10, BflHint), L(C::Eddd, "Defocus +/- in [mm]", 33, "Enter upper and lower defocus"),
         L(C::EdScale, "Scale Factor", 56, ScaleHint), L(C::ComboFLD, "Field", 102),
         L(C::ComboDensity, "Focus Density", 79, UnitsHint), R(C::ComboWL, "Wavelength", 10, WLHint),
         R(C::ComboUnits, "Scale Units", 33, UnitsHint), R(C::ComboData, "Data", 56, DataHint),
         R(C::ComboGridType, "Grid Type", 79, GridHint), Box(C::CbUseDashes, "Use Dashes", RightControl, 135, DashesHint),
         Box(C::CbShowGrid, "Show Grid", 190, 135, GridBoxHint),
         Box(C::CbShowLimit, "Show Diffraction Limit", LeftLabel, 135, LimitHint)}};
    return layout;
}

// The field is the plot's axis, so a field direction replaces the list of single fields. Four rows
// on the left end at 79 + 21 = 100, leaving room for two rows of check boxes at 105 and 130.
const TVersusDlgLayout& FieldLayout()
{
    static const TVersusDlgLayout layout{
        "FrmSSvsFieldDlg", "Spot Size vs. Field Settings", "Spot size vs. field settings", Width, 226, SpotData,
        {L(C::EdBFL, "Back Focal Length", 10, BflHint), L(C::EdScale, "Scale Factor", 33, ScaleHint),
         L(C::ComboFieldDir, "Field Direction", 56, "Select field direction"),
         L(C::ComboDensity, "Field Density", 79, UnitsHint), R(C::ComboWL, "Wavelength", 10, WLHint),
         R(C::ComboUnits, "Scale Units", 33, UnitsHint), R(C::ComboData, "Data", 56, DataHint),
         R(C::ComboGridType, "Grid Type", 79, GridHint), Box(C::CbUseDashes, "Use Dashes", RightLabel, 105, DashesHint),
         Box(C::CbShowPolyChr, "Show Polychromatic", LeftLabel, 105, "Check for polichromatic spot diagrams"),
         Box(C::CbShowGrid, "Show Grid", RightLabel, 130, GridBoxHint),
         Box(C::CbShowLimit, "Show Diffraction Limit", LeftLabel, 130, LimitHint)}};
    return layout;
}

// The wavelength is the plot's axis, so there is no wavelength list and the data list moves up to
// the first row on the right.
const TVersusDlgLayout& WLLayout()
{
    static const TVersusDlgLayout layout{
        "FrmSSvsWLDlg", "Spot Size vs. Wavelength Settings", "Spot size vs. wavelength settings", Width, 215, SpotData,
        {L(C::EdBFL, "Back Focal Length", 10, BflHint), L(C::EdScale, "Scale Factor", 33, ScaleHint),
         L(C::ComboDensity, "Wave Density", 56, UnitsHint), L(C::ComboFLD, "Field", 79),
         R(C::ComboData, "Data", 10, DataHint), R(C::ComboUnits, "Scale Units", 33, UnitsHint),
         R(C::ComboGridType, "Grid Type", 56, GridHint), Box(C::CbUseDashes, "Use Dashes", RightControl, 115, DashesHint),
         Box(C::CbShowGrid, "Show Grid", 190, 115, GridBoxHint),
         Box(C::CbShowLimit, "Show Diffraction Limit", LeftLabel, 115, LimitHint)}};
    return layout;
}

}  // namespace

bool ExecuteSSvsFocusDlg(TDsgDataObj& design)
{
    // The logic object is handed over to ExecuteVersusPlotDlg, which then owns it; design is
    // passed along separately.
    return ExecuteVersusPlotDlg(std::make_unique<TSSvsFocusDlg>(design), FocusLayout(), design);
}

bool ExecuteSSvsFieldDlg(TDsgDataObj& design)
{
    return ExecuteVersusPlotDlg(std::make_unique<TSSvsFieldDlg>(design), FieldLayout(), design);
}

bool ExecuteSSvsWLDlg(TDsgDataObj& design)
{
    return ExecuteVersusPlotDlg(std::make_unique<TSSvsWLDlg>(design), WLLayout(), design);
}
