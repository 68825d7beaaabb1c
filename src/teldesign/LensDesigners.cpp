/*
 * Carries a refractor designer's lenses from its description to the window's controls, the optical
 * design and the report. The working glasses belong to the designer and are reached through the
 * span that its Glasses function returns: a glass choice writes one element there, and the name
 * labels are refreshed from the same span. Building the objective takes surfaces and glasses as
 * arguments and fills an existing design. The report rows read the focal length and back focus
 * from that design, so it has to be built first.
 */
#include "teldesign/LensDesigners.h"

#include "base/CheckedMath.h"
#include "base/FormatReal.h"
#include "core/Def.h"
#include "core/DsgDataObj.h"
#include "core/FieldDefaults.h"
#include "core/GlassData.h"
#include "core/Settings.h"
#include "optics/common/FocusServices.h"
#include "teldesign/CorrectorGlass.h"

std::vector<TOwnControlDef> LensOwnControls(const std::vector<TGlassButtonDef>& buttons,
                                            const std::vector<std::pair<const char*, const char*>>& valueLabels,
                                            bool diagramButton)
{
    // The list holds two controls for each glass, one for each value label and five fixed ones:
    // two glasses without value labels give 9.
    std::vector<TOwnControlDef> controls;
    for (const TGlassButtonDef& b : buttons) {
        controls.push_back({b.Button, false});
        controls.push_back({b.Label, true});
    }
    for (const auto& [name, caption] : valueLabels) controls.push_back({name, true});
    controls.push_back({"LbWL", true});
    controls.push_back({"BtWL", false, "", false});  // the window's wavelengths stay the visual set
    controls.push_back({"ImagePVDgr", false, "", false});
    controls.push_back({"LbPV", true, "Glass:"});
    // The button is listed even when diagramButton is false; just its last field changes.
    controls.push_back({"BtPVDgr", false, "", true, diagramButton});
    return controls;
}

void RestoreLensDesign(TDsgDataObj& design)
{
    LoadDefaultGlassCatalog(design);
    SetDefaultWavelengths(1, design);
}

void ShowGlassNames(const TLensDesignerDef& def, TDesignerControls& controls)
{
    const std::span<TLensGlass> glasses = def.Glasses();
    // Buttons and glasses are matched by position, so the span must hold at least as many glasses
    // as there are buttons.
    for (size_t i = 0; i < def.Buttons.size(); ++i) controls.Label(def.Buttons[i].Label).Text = glasses[i].Name;
}

void ChooseGlass(const TLensDesignerDef& def, size_t lens, TDesignerControls& controls, const TDsgDataObj& design,
                 const TGLSDataObj& picked)
{
    def.Glasses()[lens] = ChooseLensGlass(design, picked);
    ShowGlassNames(def, controls);
    def.GlassChosen(lens, controls);
}

void BuildLensObjective(TDsgDataObj& design, const std::string& title, float D, float F, float L,
                        const std::vector<TObjectiveSurface>& lenses, std::span<const TLensGlass> glasses)
{
    design.Title = title;
    design.ApertureValue = D;
    design.SetEFL(F);
    design.UpdateAperture(F);
    TSurfaceObj& s = design.Surfaces;
    const double semi = D / 2.0;
    s.GetItem(0)->Thickness = 0;
    s.GetItem(1)->SemiDiameter = semi;
    s.GetItem(1)->Thickness = 0;
    // Surfaces 0 and 1 are the object and the stop, so lens surface i lands at index 2 + i and the
    // image right after the last one. Four lens surfaces fill 2 to 5 and the image is 6. No
    // surface is added here: the design must already hold lenses.size() + 3 of them.
    for (size_t i = 0; i < lenses.size(); ++i) {
        TSurfDataObj& surface = *s.GetItem(2 + static_cast<int>(i));
        surface.Glass = lenses[i].Glass;
        surface.SemiDiameter = semi;
        surface.Radius = lenses[i].Radius;
        surface.Thickness = lenses[i].Thickness;
    }
    TSurfDataObj& image = *s.GetItem(2 + static_cast<int>(lenses.size()));
    image.SemiDiameter = L / 2.0;
    image.Thickness = 0;
    design.SetStopSurface(1);
    // The order matters from here on: the glasses must be in the set before the indices are
    // updated, and the paraxial focus needs those indices.
    for (const TLensGlass& glass : glasses) KeepLensGlass(design, glass);
    design.UpdateRefractiveIndices();
    s.Renumber();
    design.SetBFL(SetParaxialFocus(design.GetPrimaryWLIndex(), design));
    // The F-number in the text is the requested F over D, not a value read back from the design: D
    // = 100 and F = 1500 give 15.
    design.Description = {"This is " + FormatReal(5, 2, D) + " mm, F/" + FormatReal(5, 2, Div(double(F), double(D))) +
                          " " + title + ", designed with VIRON easy telescope designer."};
}

std::vector<TReportRow> ObjectiveReportRows(float D, const TDsgDataObj& design, double focalRatio, float L,
                                            float F1, float F2, std::span<const float> radii,
                                            std::span<const float> sagittas)
{
    // The name and text tables have six entries each, so radii and sagittas may hold at most six
    // values; shorter spans simply give fewer rows.
    static const char* const Radii[] = {"R1", "R2", "R3", "R4", "R5", "R6"};
    static const char* const Sagittas[] = {"X1", "X2", "X3", "X4", "X5", "X6"};
    static const char* const RadiusTexts[] = {
        "Radius of Curvature of the first Surface", "Radius of Curvature of the second Surface",
        "Radius of Curvature of the third Surface", "Radius of Curvature of the fourth Surface",
        "Radius of Curvature of the fifth Surface", "Radius of Curvature of the sixth Surface"};
    static const char* const SagittaTexts[] = {"Sagitta of the first Surafce", "Sagitta of the second Surafce",
                                               "Sagitta of the third Surafce", "Sagitta of the fourth Surafce",
                                               "Sagitta of the fifth Surafce", "Sagitta of the sixth Surafce"};
    std::vector<TReportRow> rows = {{"D1", "Clear Diameter of the Objective", D, 2},
                                    {"F", "Effective Focal Length of the Objective", design.EFL, 2},
                                    {"A", "Focal Ratio of the Objective", focalRatio, 2},
                                    {"L", "Linear Field Diameter of the System", L, 2},
                                    {"BFL", "Back Focal Length", design.GetBFL(), 2},
                                    {"F1", "Focal Length of the first Lens", F1, 2},
                                    {"F2", "Focal Length of the second Lens", F2, 2}};
    for (size_t i = 0; i < radii.size(); ++i) rows.push_back({Radii[i], RadiusTexts[i], radii[i], 2});
    for (size_t i = 0; i < sagittas.size(); ++i) rows.push_back({Sagittas[i], SagittaTexts[i], sagittas[i], 4});
    return rows;
}
