/*
 * Runs the lens calculator's form without its window: controls_ holds what the form shows, values_
 * the lens in numbers and doc_ the stored settings. SetLensData fills the form from the last two
 * and GetLensData takes it back. The input mode decides which edits are enabled, and an enabled
 * edit is an input while a disabled one shows a result; the checks, the clearing and the display
 * all go by that flag. BtCalcClick checks the form, solves a copy of the lens and keeps it only
 * when all steps succeed.
 */
#include "catalogs/LensCalc.h"

#include <initializer_list>

#include "base/FormatReal.h"
#include "base/Messages.h"
#include "base/TextHelpers.h"
#include "base/UiServices.h"
#include "catalogs/LensDispersion.h"
#include "core/ArraySystem.h"

// The position is the mode number: it picks the row of ModeInputs and is stored as LensInputMode,
// so a new order would change the meaning of stored lenses.
const char* const LensInputModeItems[LensInputModeCount] = {
    "Diam, FL, Te", "Diam, FL, Tc", "Diam, BFL, Te", "Diam, BFL, Tc", "Diam, R1, R2, Te", "Diam, R1, R2, Tc",
};
// The position is stored as LensShape, so the order has to stay.
const char* const LensShapeItems[LensShapeCount] = {
    "Plano Convex", "Plano Concave", "Bi Convex", "Bi Concave", "+ Meniscus", "-  Meniscus",
};
const char* const LensWavelengthItems[9] = {
    "404.66", "435.83", "479.99", "486.13", "546.07", "587.56", "643.85", "656.27", "706.52",
};

namespace {

// The values given in each input mode besides the diameter: the edits that
// are inputs (the other length edits are outputs), read by Calc and shown
// again from the stored lens.
const std::initializer_list<TLensEdit> ModeInputs[LensInputModeCount] = {
    {leFL, leTe}, {leFL, leTc}, {leTe, leBFL}, {leTc, leBFL}, {leTe, leR1, leR2}, {leTc, leR1, leR2},
};

// The edits whose enabled state follows the input mode, and that show results.
constexpr TLensEdit ResultEdits[] = {leFL, leTe, leTc, leFFL, leBFL, leR1, leR2, leX1, leX2};

// The stored value each edit shows, by TLensEdit.
constexpr float TLensValues::*EditValues[LensEditCount] = {
    &TLensValues::D,  &TLensValues::FL, &TLensValues::Te, &TLensValues::Tc,  &TLensValues::R1, &TLensValues::R2,
    &TLensValues::X1, &TLensValues::X2, &TLensValues::FFL, &TLensValues::BFL, &TLensValues::N,
};

// Pairs an edit with its number through the member table, so loops over edits can read and write
// the lens without a switch.
float& ValueOf(TLensValues& v, TLensEdit edit) { return v.*EditValues[edit]; }
float ValueOf(const TLensValues& v, TLensEdit edit) { return v.*EditValues[edit]; }

// Thicknesses have to be above zero, while focal lengths and radii may have either sign;
// SetLensData tells them apart by this.
bool IsThickness(TLensEdit edit) { return edit == leTe || edit == leTc; }

float Number(const std::string& text) { return static_cast<float>(StrToReal(text)); }

// A stored list index, or no choice when it lies outside the list (a lens
// file holds any number).
int ListIndex(int32_t stored, int count) { return stored >= 0 && stored < count ? stored : -1; }

// To be asked before ModeInputs is indexed with a stored or chosen mode, which may be -1.
bool ValidMode(int mode) { return mode >= 0 && mode < LensInputModeCount; }

}  // namespace

TLensCalc::TLensCalc()
{
    controls_.InputMode = 0;
    controls_.LensType = 0;
    controls_.Wavelength = LensWavelengthItems[DefaultWavelengthItem];
    controls_.Catalog = SchottTable;
    controls_.ShowTexts = doc_.ShowTexts;
    for (int i = 0; i < LensTextCount; ++i) ShowTextClick(i);
}

TLensCalc::~TLensCalc() = default;

void TLensCalc::FormShow()
{
    // The stored lens goes in first: the two handlers then enable the edits of its mode and blank
    // the rest, so the form opens with inputs but no results.
    SetLensData();
    ComboInputChange();
    ComboLensChange();
    for (int i = 0; i < LensTextCount; ++i) ShowTextClick(i);
    controls_.FLLabel.clear();
}

void TLensCalc::SetLensData()
{
    TLensControls& c = controls_;
    const TLensValues& v = values_;
    if (v.D > 0) c.Edits[leD].Text = FormatReal(8, 3, v.D);
    if (ValidMode(doc_.LensInputMode))
        for (const TLensEdit edit : ModeInputs[doc_.LensInputMode]) {
            const float x = ValueOf(v, edit);
            // A value not given is zero and leaves the edit as it was: a focal length of -50 is
            // shown, a thickness of -1 is not.
            if (IsThickness(edit) ? x > 0 : x != 0) c.Edits[edit].Text = FormatReal(8, 3, x);
        }
    if (v.WL > 0) c.Wavelength = FormatReal(8, 2, v.WL);
    // All five decimals: the index is typed or comes from a table with them.
    if (v.N > 0) c.Edits[leN].Text = FormatReal(8, 5, v.N);
    c.Texts = doc_.Texts;
    c.Description = doc_.LensDescription;
    c.ShowTexts = doc_.ShowTexts;
    c.Logo = doc_.LensShowLogo;
    c.Date = doc_.LensShowDate;
    c.TickLines = doc_.LensTickLines;
    c.BoldFont = doc_.LensBoldFont;
    c.Symbols = doc_.LensSymbols;
    c.Portrait = doc_.LensPortrait;
    c.InputMode = ListIndex(doc_.LensInputMode, LensInputModeCount);
    c.LensType = ListIndex(doc_.LensShape, LensShapeCount);
    c.UseGlassCatalog = doc_.LensUseGlassCatalog;
    // Without the glass catalog the index shown is the stored one, and the glass list stays as it
    // is.
    if (!c.UseGlassCatalog) return;
    c.Catalog = ListIndex(doc_.LensCatalogIndex, static_cast<int>(GlassTables().size()));
    // Loading chooses the first glass, so the stored one has to be looked up afterwards. It is
    // stored by its table row, which may differ from its position in the list.
    SetGlassCatalog(c.Catalog);
    // A row the table does not carry leaves the first glass chosen.
    const int position = glassList_.PositionOfRow(doc_.LensGlassIndex);
    if (position >= 0) c.Glass = position;
    // Replaces the stored index set above with the one calculated for the chosen glass and
    // wavelength.
    SetRefractiveIndex();
}

void TLensCalc::GetLensData()
{
    const TLensControls& c = controls_;
    TLensValues& v = values_;
    v.D = Number(c.Edits[leD].Text);
    ArraySys.GlobalEPD = v.D;
    // Results are read back from their text as well, so they return with the decimals shown. X1,
    // X2 and FFL are not read and keep their last calculated values.
    for (const TLensEdit edit : {leFL, leTe, leTc, leBFL, leR1, leR2}) ValueOf(v, edit) = Number(c.Edits[edit].Text);
    v.WL = Number(Trim(c.Wavelength));
    v.N = Number(c.Edits[leN].Text);
    // Longer texts are cut to LensTextLength bytes.
    for (int i = 0; i < LensTextCount; ++i) doc_.Texts[i] = c.Texts[i].substr(0, LensTextLength);
    doc_.LensDescription = c.Description;
    doc_.ShowTexts = c.ShowTexts;
    doc_.LensShowLogo = c.Logo;
    doc_.LensShowDate = c.Date;
    doc_.LensTickLines = c.TickLines;
    doc_.LensBoldFont = c.BoldFont;
    doc_.LensSymbols = c.Symbols;
    doc_.LensPortrait = c.Portrait;
    doc_.LensUseGlassCatalog = c.UseGlassCatalog;
    doc_.LensInputMode = c.InputMode;
    doc_.LensShape = c.LensType;
    doc_.LensCatalogIndex = c.Catalog;
    const TGlass* glass = ChosenGlass();
    doc_.LensGlassIndex = glass ? glass->Row : -1;
}

void TLensCalc::ComboInputChange()
{
    TLensControls& c = controls_;
    const int mode = c.InputMode;
    // Leaves before anything changes, so the stored mode and the enabled edits remain those of the
    // previous choice.
    if (mode == imDiamBFLTe) {
        Ui().MessageBox({TMsgBoxKind::Plain, "", UnsupportedModeText});
        return;
    }
    if (!ValidMode(mode)) return;
    doc_.LensInputMode = mode;
    // All off first, then the mode's own on: for "Diam, FL, Te" only FL and Te remain enabled
    // among these.
    for (const TLensEdit edit : ResultEdits) c.Edits[edit].Enabled = false;
    for (const TLensEdit edit : ModeInputs[mode]) c.Edits[edit].Enabled = true;
    // A flat back surface is written as radius 0. The edit is an input in these modes, so the
    // clearing below spares it and the check for missing data finds it filled.
    if ((mode == imDiamR1R2Te || mode == imDiamR1R2Tc) && IsPlanoShape(c.LensType)) c.Edits[leR2].Text = "0.000";
    // A meniscus needs its front radius as well, in whichever mode: "Diam, FL, Te" then takes FL,
    // Te and R1.
    if (IsMeniscusShape(c.LensType)) c.Edits[leR1].Enabled = true;
    // Has to come last, as it empties the edits that are disabled by now.
    ClearGeneralFields();
}

void TLensCalc::ComboLensChange()
{
    doc_.LensShape = controls_.LensType;
    // The shape affects which edits are inputs, so the mode is applied again.
    ComboInputChange();
}

void TLensCalc::ComboCatalogChange()
{
    SetGlassCatalog(controls_.Catalog);
    if (controls_.GlassListsEnabled()) SetRefractiveIndex();
}

void TLensCalc::ComboGlassClick()
{
    if (controls_.GlassListsEnabled()) SetRefractiveIndex();
}

void TLensCalc::ComboWLClick()
{
    if (controls_.GlassListsEnabled()) SetRefractiveIndex();
}

void TLensCalc::ShowTextClick(int index)
{
    // An index outside the texts raises std::out_of_range through at().
    controls_.TextEnabled.at(static_cast<size_t>(index)) = controls_.ShowTexts.at(static_cast<size_t>(index));
}

void TLensCalc::PageControlChange() { controls_.ClearEnabled = controls_.Page != lpLensDraw; }

void TLensCalc::SetGlassCatalog(int index)
{
    glassList_.Clear();
    LoadGlassTable(index, glassList_);
    SetGlassListData();
}

void TLensCalc::SetGlassListData()
{
    controls_.GlassItems.clear();
    for (int i = 0; i < glassList_.Count(); ++i) controls_.GlassItems.push_back(glassList_[i].Name);
    // Items stand in the order of glassList_, so the chosen position serves for both; -1 when the
    // table gave no glass.
    controls_.Glass = glassList_.Count() > 0 ? 0 : -1;
}

const TGlass* TLensCalc::ChosenGlass() const
{
    const int position = controls_.Glass;
    // The pointer leads into glassList_ and must not be kept across a change of catalog, which
    // empties the list.
    return position >= 0 && position < glassList_.Count() ? &glassList_[position] : nullptr;
}

void TLensCalc::SetRefractiveIndex()
{
    const TGlass* glass = ChosenGlass();
    // With no glass chosen the index in the edit stays as it is.
    if (!glass) return;
    values_.N = DispersionIndex(*glass, Number(Trim(controls_.Wavelength)));
    controls_.Edits[leN].Text = FormatReal(7, 5, values_.N);
}

void TLensCalc::UpdateCalcFields()
{
    for (const TLensEdit edit : ResultEdits)
        if (!controls_.Edits[edit].Enabled) controls_.Edits[edit].Text = FormatReal(5, 3, ValueOf(values_, edit));
}

void TLensCalc::ClearGeneralFields()
{
    for (const TLensEdit edit : ResultEdits)
        if (!controls_.Edits[edit].Enabled) controls_.Edits[edit].Text.clear();
    controls_.FLLabel.clear();
}

void TLensCalc::ClearCommentFields()
{
    // Texts that are switched off keep their contents.
    for (int i = 0; i < LensTextCount; ++i)
        if (controls_.TextEnabled[static_cast<size_t>(i)]) controls_.Texts[static_cast<size_t>(i)].clear();
}

bool TLensCalc::HasError() const
{
    const TLensControls& c = controls_;
    std::string lines;
    // Gathers the messages so that one box names everything missing; a control that is not enabled
    // is not asked for.
    auto missing = [&lines](bool enabled, bool empty, const char* text) {
        if (enabled && empty) lines += std::string(text) + "\r";
    };
    const bool glasses = c.GlassListsEnabled();
    missing(true, c.InputMode < 0, "Missing data entering");
    missing(true, c.LensType < 0, "Missing lens type");
    missing(glasses, c.Catalog < 0, "Missing glass catalog");
    missing(glasses, ChosenGlass() == nullptr, "Missing glass type");
    const std::pair<TLensEdit, const char*> edits[] = {
        {leD, "Missing diameter"},        {leFL, "Missing focal length"},     {leTe, "Missing edge thickness"},
        {leTc, "Missing center thickness"}, {leBFL, "Missing back focal length"}, {leR1, "Missing front radii"},
        {leR2, "Missing back radii"},
    };
    for (const auto& [edit, text] : edits) missing(c.Edits[edit].Enabled, c.Edits[edit].Text.empty(), text);
    missing(true, c.Wavelength.empty(), "Missing wavelength");
    missing(c.Edits[leN].Enabled, c.Edits[leN].Text.empty(), "Missing refractive index");
    if (lines.empty()) return false;
    ShowError(lines);
    return true;
}

bool TLensCalc::HasInvalidValue(const TLensValues& v, int mode, int shape) const
{
    const auto& e = controls_.Edits;
    std::string lines;
    auto invalid = [&lines](bool failed, const char* text) {
        if (failed) lines += std::string(text) + "\r";
    };
    // Tests the trial values, not values_. Radii are not tested, since zero stands for a flat
    // surface.
    invalid(e[leD].Enabled && v.D == 0, "Zero diameter");
    invalid(e[leD].Enabled && v.D < 0, "Negative diameter");
    invalid(e[leFL].Enabled && v.FL == 0, "Zero focal length");
    invalid(e[leBFL].Enabled && v.BFL == 0, "Zero back focal length");
    invalid(e[leTe].Enabled && v.Te == 0, "Zero edge thickness");
    invalid(e[leTe].Enabled && v.Te < 0, "Negative edge thickness");
    invalid(e[leTc].Enabled && v.Tc == 0, "Zero center thickness");
    invalid(e[leTc].Enabled && v.Tc < 0, "Negative center thickness");
    // The sign rules apply only to the length that the mode takes as input; the other one is still
    // a result of an earlier calculation.
    const bool focal = mode == imDiamFLTe || mode == imDiamFLTc, back = mode == imDiamBFLTe || mode == imDiamBFLTc;
    if (IsPositiveShape(shape)) {
        invalid(focal && v.FL < 0, "Focal length must be positive");
        invalid(back && v.BFL < 0, "Back focal length must be positive");
    } else {
        // For a shape that is not positive, FL = 50 is refused. Zero passes here because it has
        // its own message above.
        invalid(focal && v.FL > 0, "Focal length must be negative");
        invalid(back && v.BFL > 0, "Back focal length must be negative");
    }
    if (lines.empty()) return false;
    ShowError(lines);
    return true;
}

bool TLensCalc::BtCalcClick()
{
    // Also guards the indexing below: past this point the mode and the shape are not -1.
    if (HasError()) return false;
    TLensControls& c = controls_;
    c.Page = lpGeneral;
    c.ClearEnabled = true;
    const int mode = c.InputMode, shape = c.LensType;
    // A copy takes the new inputs, so a refused value or a solver that does not converge leaves
    // the last good lens in place.
    TLensValues v = values_;
    v.D = Number(c.Edits[leD].Text);
    for (const TLensEdit edit : ModeInputs[mode]) ValueOf(v, edit) = Number(c.Edits[edit].Text);
    v.WL = Number(Trim(c.Wavelength));
    v.N = Number(c.Edits[leN].Text);
    // Read separately because ModeInputs lists R1 only for the modes with two radii.
    if (IsMeniscusShape(shape)) v.R1 = Number(c.Edits[leR1].Text);
    if (HasInvalidValue(v, mode, shape)) return false;
    try {
        RunLensSolver(mode, shape, v);
    } catch (const ENoConvergence& e) {
        ShowError(e.Message);
        return false;
    }
    // Works on the lens the solver has completed, so it cannot move ahead of it.
    EvaluateLens(v);
    // From here on the calculation counts; UpdateCalcFields below reads values_, not the copy.
    values_ = v;
    ArraySys.GlobalEPD = v.D;
    c.FLLabel = "FL: " + FormatReal(5, 3, v.FL);
    UpdateCalcFields();
    c.ApplyEnabled = true;
    return true;
}

void TLensCalc::BtClearClick()
{
    // Only the general and the comment page have something to clear; on another page the click
    // does nothing.
    if (controls_.Page == lpGeneral) {
        if (AskYesNo("Clear General output fields?") == mrYes) ClearGeneralFields();
    } else if (controls_.Page == lpComments) {
        if (AskYesNo("Clear comment fields?") == mrYes) ClearCommentFields();
    }
}
