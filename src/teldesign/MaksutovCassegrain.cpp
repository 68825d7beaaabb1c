/*
 * Lays out a two-mirror telescope behind a meniscus corrector and connects it to its window. From
 * the magnification it derives first the primary, then the secondary and the spacings, then the
 * sums the corrector has to reach, and last the meniscus; each step reads what the one before
 * stored in V(), so the order is fixed. A full solve starts from spherical mirrors and takes the
 * magnification from the two focal lengths, while the magnification bar runs the same chain with
 * its own magnification and the conics as they stand. The half field angle and the secondary's
 * distance to the focus live in program-wide settings, not in V().
 */
#include "teldesign/MaksutovCassegrain.h"

#include <cmath>

#include "base/CheckedMath.h"
#include "base/FormatReal.h"
#include "config/SettingsRecords.h"
#include "core/ArraySystem.h"
#include "core/CoreGlobals.h"
#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "optics/tools/EditHelpers.h"
#include "teldesign/CassegrainPrimary.h"
#include "teldesign/CassegrainReport.h"
#include "teldesign/CatadioptricMirrors.h"
#include "teldesign/CorrectorGlass.h"
#include "teldesign/DesignerFrame.h"
#include "teldesign/DesignerMath.h"
#include "teldesign/MaksutovMeniscus.h"
#include "teldesign/TelDesignState.h"

namespace {

using L = long double;

TMaksutovCassValues& V() { return TelDesigns.MaksutovCass; }
TMaksutovCassRec& Rec() { return SettingsRecs.Telescope.MaksutovCass; }
L N() { return Globals.TelGlassIndex; }
// The half field angle is the program's.
L T() { return TanDeg(Cfg.Wo); }
// The index is compared with the TMaksutovCorrection values as it is, so the combo's entries must
// keep that order.
int Correction(const TDesignerControls& c) { return c.Combo("ComboCorrection").ItemIndex; }

L Sq(L x) { return x * x; }

// The steps of the solve, each from the stored values.
void Primary(TMaksutovCassValues& v) { SolveCassegrainPrimary(v, T(), L(v.D), L(v.F), v.A1); }

// The Cassegrain for the magnification m.
void Cassegrain(TMaksutovCassValues& v)
{
    // For F1 750, F 2000 and p 200, m is 2.667 and beta 0.267. These give delta 0.6545, B 0.5527
    // and q 0.3455, and from them a mirror separation Dm of 490.91. The ratios come first because
    // all the lengths below are multiples of them.
    const L t = T(), m = v.m;
    v.beta = double(Div(L(v.p), L(v.F1)));
    v.gamma = double(Div(L(v.p), L(v.D1)));
    v.delta = double(Div(m - v.beta, m + 1));
    // The divisor m - 1 vanishes at a magnification of 1, where the secondary would be flat; the
    // magnification bar therefore begins at 1.01.
    v.B = double(Div((1 - L(v.delta)) * m, m - 1));
    v.q = double(Div(1 + L(v.beta), m + 1));
    v.R2 = ToSingle(L(v.B) * v.R1);
    v.F2 = ToSingle(0.5L * v.R2);
    v.Dm = ToSingle(L(v.delta) * v.F1);
    // q equals 1 - delta, the share of the primary's cone left at the secondary. That gives the
    // diameter for the axial beam; the next line widens it by 2 Dm tan w for the field, about 7.71
    // for Dm 490.91 and 0.45 degrees.
    v.D2a = ToSingle(L(v.q) * v.D1);
    v.D2w = ToSingle(t * (2 * L(v.Dm)) + v.D2a);
    // Both sagittas need half the secondary's diameter to be no larger than R2; otherwise the root
    // has a negative argument.
    v.X2a = ToSingle(v.R2 - Sqrt(Sq(v.R2) - Sq(L(v.D2a) / 2)));
    v.X2w = ToSingle(v.R2 - Sqrt(Sq(v.R2) - Sq(L(v.D2w) / 2)));
    v.ODS = ToSingle(L(v.F1) - v.Dm);
    // The distance from the secondary to the focus, 200 + 490.91 = 690.91 in the example. It is a
    // program-wide value, so every solve and every step of the magnification bar overwrites it.
    ArraySys.GlobalBFL = ToSingle(L(v.p) + v.Dm);
    const L A = v.A, A1 = v.A1, g = v.gamma;
    v.D3 = ToSingle(Div(L(v.D1) * (t * A1 * (A * A - g * g) + g * (A1 + g)), A * (A1 + g)));
    // The obstruction is the ratio of areas in percent, measured against the corrector's diameter
    // D and not the primary's.
    v.Eab = ToSingle(Sq(Div(L(v.D2a), L(v.D))) * 100);
    v.E2w = ToSingle(Sq(Div(L(v.D2w), L(v.D))) * 100);
    v.L = ToSingle(t * (2 * L(v.F)));
}

// What the corrector's sums must reach: what the two mirrors leave of a
// sphere's spherical aberration, coma and astigmatism.
void Targets(TMaksutovCassValues& v)
{
    // With m 2.667 and delta 0.6545 the targets come to about 0.592, 1.055 and 1.811, against 1, 2
    // and 4 for the lone spherical mirror of the camera: the secondary has already taken part of
    // each. Both m and delta must be those Cassegrain has just stored, and delta must not be 1,
    // because 1 - delta divides the third target.
    const L m = v.m, k = v.delta, m3 = m * m * m, G = (m + 1) * (m + 1) * (m - 1);
    TMaksutovMeniscus& c = v.M;
    c.T1 = ToSingle(1 - Div(G * (1 - k), m3));
    c.T2 = ToSingle(Div(L(2), m * m) + Div(G * k, m3));
    c.T3 = ToSingle(Div(4 * (m - k), m * m * (1 - k)) - Div(G * k * k, m3 * (1 - k)));
}

// Steps 1 to 6 for the magnification as it stands (the conics stay), with
// the location bisection of the solve or of the magnification bar, which
// lets the balance run on between the mirrors and beyond 2 F1; the message
// of the location found.
std::string SolveForMagnification(TMaksutovCassValues& v, int correction, L n, bool scrolled)
{
    // The conics do not enter this chain, which is why the magnification bar can keep them.
    Primary(v);
    Cassegrain(v);
    Targets(v);
    // The floor is the separation just computed, so the stops can be set only after Cassegrain has
    // run.
    TLocationStops stops{.Below = true, .Floor = v.Dm};
    if (correction == mkAstigmatism || (correction == mkBalanced && !scrolled)) stops.Beyond = true;
    if (correction == mkBalanced && scrolled) stops.Below = false;
    TMaksutovMeniscus& m = v.M;
    SolveMeniscus(m, n, v.F1, v.D, correction, stops);
    std::string message;
    // The search hands back the location at which it stopped, even one below the floor; the text
    // is chosen from that location afterwards, with the faces already computed.
    if (m.Dc < v.Dm) {
        const char* const cannot[] = {"Coma cannot be corrected !", "Astigmatism cannot be corrected !",
                                      "Coma and astigmatism cannot be balanced !"};
        // The solve's astigmatism message puts its second sentence on a line of its own.
        message = std::string(BelowSeparationText) + (correction == mkAstigmatism && !scrolled ? "\r" : "") +
                  cannot[correction == mkAstigmatism ? 1 : correction == mkBalanced ? 2 : 0];
    }
    // A location beyond 2 F1 replaces an earlier message. Coma is left out of this test.
    if (correction != mkComa && m.Dc > 2 * L(v.F1))
        message = correction == mkBalanced && scrolled ? "Error: Corrector location too long!" : LocationTooLongText;
    return message;
}

// The message the last solve left for the error label.
std::string& Notice()
{
    // Kept apart from the camera's text of the same name, since both stand in unnamed namespaces.
    static std::string notice;
    return notice;
}

void ReadInputs(const TDesignerControls& c)
{
    TMaksutovCassValues& v = V();
    v.D = c.Input("EdD1");
    v.M.Tc = c.Input("EdTc");
    v.F1 = c.Input("EdF1");
    v.F = c.Input("EdF");
    v.p = c.Input("Edp");
    // The angle goes to the program's settings, where T() picks it up; it must be stored before
    // the solve. Changing it here changes it for whatever else reads Cfg.Wo.
    Cfg.Wo = c.Input("Edw");
}

void Solve(const TDesignerControls& c) { Notice() = SolveMaksutovCassegrain(V(), Correction(c), N()); }

void ShowNotice(TDesignerControls& c)
{
    if (!Notice().empty()) ShowErrorText(c, Notice());
}

void Build(const TDesignerControls&, TDsgDataObj& design) { BuildMaksutovCassegrain(V(), design); }

void ShowResults(TDesignerControls& c, const TDsgDataObj& design)
{
    const TMaksutovCassValues& v = V();
    ShowMeniscus(c, v.M);
    // Radii, separation and conics are stored with the opposite sign to the one shown. The
    // diameter and the obstruction are those for the whole field, not for the axial beam.
    const struct {
        const char* Label;
        int Width, Decimals;
        double Value;
    } rows[] = {{"LbR1Val", 6, 2, -v.R1},
                {"LbR2Val", 6, 2, -v.R2},
                {"LbE1Val", 6, 4, NegateNonZero(v.E1)},
                {"LbE2Val", 6, 4, NegateNonZero(v.E2)},
                {"LbDVal", 6, 2, -v.Dm},
                {"LbD2Val", 6, 2, v.D2w},
                {"LbmVal", 6, 2, v.m},
                {"LbCOVal", 5, 2, v.E2w}};
    for (const auto& row : rows) c.Label(row.Label).Text = FormatReal(row.Width, row.Decimals, row.Value);
    ShowCorrectorSystem(c, design);
}

void SyncScrollBars(TDesignerControls& c)
{
    const TMaksutovCassValues& v = V();
    SyncMeniscusBars(c, v.M);
    c.ScrollBar("E1ScrollBar").SetPosition(RoundEven(L(v.E1) * 1000));
    c.ScrollBar("E2ScrollBar").SetPosition(RoundEven(L(v.E2) * 1000));
    // This bar counts hundredths: a magnification of 2.667 stands at 267, and its range of 101 to
    // 1000 means 1.01 to 10.
    c.ScrollBar("mScrollBar").SetPosition(RoundEven(L(v.m) * 100));
}

// The bars' recomputations. The bending and the location bars take the
// corrector to the location Dc; neither moves the Cassegrain.
void BendingScrolled(TDesignerControls&)
{
    TMaksutovCassValues& v = V();
    // The targets are those of the last solve or magnification step; they depend on the mirrors
    // alone and need no renewal here.
    v.M.X = v.M.Dc;
    ReevaluateMeniscus(v.M, N(), v.F1, v.D);
}

// Only the radii and sagittas of the meniscus depend on Kc, so nothing else is recomputed.
void CorrectionFactorScrolled(TDesignerControls&) { MeniscusFaces(V().M, V().D); }

void ThicknessScrolled(TDesignerControls& c)
{
    // The solve reads V() and not the edit. It is the full one, so conics set by their bars return
    // to zero.
    c.Edit("EdTc").Value = V().M.Tc;
    Solve(c);
    ShowNotice(c);
}

void LocationScrolled(TDesignerControls& c)
{
    TMaksutovCassValues& v = V();
    // The test comes before the recomputation, so a refused location leaves X, the faces and the
    // residuals untouched. With a separation of 490.91, a location of 400 is refused and one of
    // 600 goes through.
    if (std::fabs(v.M.Dc) < std::fabs(v.Dm)) throw EScrollRefused(BelowSeparationText);
    BendingScrolled(c);
}

// With "fix F" the primary's focal length follows the magnification, else
// the system's; the conics set by their bars stay.
void MagnificationScrolled(TDesignerControls& c)
{
    TMaksutovCassValues& v = V();
    // Has to come before the solve, which reads both focal lengths; m itself is not derived from
    // them again on this path.
    FollowMagnification(c, v.F1, v.F, v.m);
    const std::string message = SolveForMagnification(v, Correction(c), N(), true);
    // The refusal can be decided only after the solve, since both the location and the separation
    // come out of it. Throwing here also skips the message below.
    if (std::fabs(v.M.Dc) < std::fabs(v.Dm)) throw EScrollRefused(BelowSeparationText);
    if (!message.empty()) ShowErrorText(c, message);
}

// For the two conic bars: E1 and E2 feed no other stored value and are read directly by the build
// and the report.
void Nothing(TDesignerControls&) {}

const std::pair<const char*, float TMaksutovCassRec::*> RecordEdits[] = {
    {"EdD1", &TMaksutovCassRec::EdD1}, {"EdTc", &TMaksutovCassRec::EdTc}, {"EdF1", &TMaksutovCassRec::EdF1},
    {"EdF", &TMaksutovCassRec::EdF},   {"Edp", &TMaksutovCassRec::Edp},   {"Edw", &TMaksutovCassRec::Edw}};
// The two choices are stored as bytes, written as 1 or 0; on loading, any value other than zero
// counts as chosen.
const std::pair<const char*, uint8_t TMaksutovCassRec::*> RecordRadios[] = {{"RbFixF", &TMaksutovCassRec::RbFixF},
                                                                            {"RbFixF1", &TMaksutovCassRec::RbFixF1}};

void RecordToControls(TDesignerControls& c)
{
    const TMaksutovCassRec& r = Rec();
    for (const auto& [edit, field] : RecordEdits) c.Edit(edit).Value = r.*field;
    for (const auto& [radio, field] : RecordRadios) c.Check(radio).Checked = r.*field != 0;
    c.Combo("ComboCorrection").ItemIndex = r.ComboCorrection;
    LoadCorrectorSettings(r.Glass, r.GlassCatalog, r.WLp);
}

void ControlsToRecord(const TDesignerControls& c)
{
    TMaksutovCassRec& r = Rec();
    for (const auto& [edit, field] : RecordEdits) r.*field = c.Input(edit);
    for (const auto& [radio, field] : RecordRadios) r.*field = c.Check(radio).Checked ? 1 : 0;
    r.ComboCorrection = Correction(c);
    SaveCorrectorSettings(r.Glass, r.GlassCatalog, r.WLp);
}

TDesignerReport Report(const TDsgDataObj&) { return MaksutovCassegrainReport(V()); }

// Each name must match a label written by ShowResults or one of the helpers it calls; empty names
// make headings.
std::vector<TResultDef> Results()
{
    std::vector<TResultDef> rows = MeniscusResults("Spherical Aberr.");
    rows.insert(rows.end(), {{"", "Cassegrain Data"},
                             {"LbR1Val", "Primary Curv. Radius"},
                             {"LbR2Val", "Secondary Curv. Radius"},
                             {"LbDVal", "Mirrors Separation"},
                             {"LbCOVal", "Central Obstruction [%]"},
                             {"LbD2Val", "Secondary Diameter"},
                             {"LbmVal", "Secondary Magnification"},
                             {"LbE1Val", "Primary Conic"},
                             {"LbE2Val", "Secondary Conic"}});
    for (const TResultDef& row : CorrectorSystemResults()) rows.push_back(row);
    return rows;
}

}  // namespace

std::string SolveMaksutovCassegrain(TMaksutovCassValues& v, int correction, L n)
{
    // The targets assume two spheres, so a full solve drops any conic set by a bar. The
    // magnification is then 2000 / 750 = 2.667 for the default focal lengths.
    v.E1 = 0;
    v.E2 = 0;
    v.m = double(Div(L(v.F), L(v.F1)));
    std::string message = SolveForMagnification(v, correction, n, false);
    if (std::fabs(v.M.Dc) < std::fabs(v.Dm)) message = BelowSeparationText;
    return message;
}

void BuildMaksutovCassegrain(const TMaksutovCassValues& v, TDsgDataObj& design)
{
    design.Title = "Maksutov-Cassegrain Telescope";
    design.ApertureValue = v.D;
    design.SetEFL(v.F1);
    design.UpdateAperture(v.F1);
    BuildMeniscus(v.M, v.D, design);
    // The mirrors follow the meniscus, which fills surfaces 0 to 3: primary at 4, secondary at 5,
    // image at 6. The distance from the secondary to the image is the separation plus the working
    // distance, the sum also kept in GlobalBFL.
    BuildCassegrainMirrors(design, 4, {v.D1, v.D3, v.R1, v.E1, v.Dm, v.D2w, v.R2, v.E2, double(v.Dm) + v.p, v.L});
    FinishCorrectorDesign(design, v.D, v.A);
}

TDesignerReport MaksutovCassegrainReport(const TMaksutovCassValues& v)
{
    std::vector<TReportRow> rows = MeniscusReportRows(v.M, v.D, 4);
    for (const TReportRow& row : CassegrainReportRows(v, v.A1, v.F)) rows.push_back(row);
    // The setting holds half the field, so 0.45 is reported as 0.90. The escape is the degree sign
    // in a single-byte character set.
    rows.push_back({"2w", "Unvignetted Field Angle in Degrees [\xB0]", 2.0 * Cfg.Wo, 2});
    return {rows, SeidelSection(v.M.r1, v.M.r2, v.M.r3)};
}

const TDesignerKind& MaksutovCassegrainKind()
{
    // Built once, at the first call, while the accessors reach V() anew each time. A bar gives its
    // value either through the single-precision accessor or through the double one at the end of
    // its row, with nullptr in the unused place. The scales (1000 for Q, Kc and the conics, 10 for
    // the location, 100 for the magnification) must agree with the factors in SyncScrollBars and
    // SyncMeniscusBars.
    static const TDesignerKind kind{
        .FormName = "FrmMaksutovCassegrain",
        .ClassName = "TFrmMaksutovCassegrain",
        .Caption = " Maksutov-Cassegrain Design",
        .TypeCode = 12,
        .SurfaceCount = 7,
        .WavelengthKind = 1,
        .Thumbnails = TThumbnailSet::SpotAndSphChr,
        .Corrector = true,
        .SolveHint = "Calculate Maksutov-Cassegrain design data",
        .DataGroup = "GbDsgData",
        .DataCaption = "Maksutov-Cassegrain Data",
        .ApplyHint = "Apply Maksutov-Cassegrain design data",
        .CloseHint = "Close Maksutov-Cassegrain design",
        .LayoutHint = "Maksutov-Cassegrain optical schema",
        .ReportHint = "Maksutov-Cassegrain specifications",
        .Inputs = {{"EdD1", "Corrector Diameter ", 150, utMetric, "Enter corrector clear diameter"},
                   {"EdF1", "Primary Focal Length", 750, utMetric, "Enter primary focal length"},
                   {"Edp", "Work Distance", 200, utMetric, "Enter work distance"},
                   {"Edw", "Half Field Angle", 0.45, utAngular, "Enter design half field angle"},
                   {"EdF", "Effective Focal Length", 2000, utMetric, "Enter effective focal length"},
                   {"EdTc", "Corrector Thickness", 20, utMetric, "Enter corrector thickness"}},
        .Combos = {{"ComboCorrection",
                    "System with",
                    {"Corrected Coma", "Corrected Astigmatism", "Balanced Coma-Astigmatism"},
                    mkComa,
                    "Select aberration correction"}},
        .Checks = {{"RbFixF1", "", false, "Fix primary focal length, if secondary magnification changed", "EdF1"},
                   {"RbFixF", "", true, "Fix system focal length, if secondary magnification changed", "EdF"}},
        .ScrollBars = {{"QScrollBar", "Bending Factor", "Corrector bending factor", 0, 200000, 0, 100, 1000, nullptr,
                        BendingScrolled, "", "", []() -> double& { return V().M.Q; }},
                       {"KcScrollBar", "Correction Factor", "Secondary magnification change", 1, 10000, 1, 5, 1000, nullptr,
                        CorrectionFactorScrolled, "", "", []() -> double& { return V().M.Kc; }},
                       {"TcScrollBar", "Corrector Tickness", "Corrector thickness change", 5, 100, 10, 5, 1,
                        []() -> float& { return V().M.Tc; }, ThicknessScrolled},
                       {"DcScrollBar", "Corrector Location", "Corrector location change", 10, 50000, 1000, 5, 10,
                        []() -> float& { return V().M.Dc; }, LocationScrolled},
                       {"E1ScrollBar", "Primary Conic", "Primary mirror eccentricity change", 0, 10000, 0, 5, 1000,
                        []() -> float& { return V().E1; }, Nothing},
                       {"E2ScrollBar", "Secondary Conic", "Secondary mirror eccentricity change", 0, 10000, 0, 5, 1000,
                        []() -> float& { return V().E2; }, Nothing},
                       {"mScrollBar", "Secondary Magn.", "Secondary magnification change", 101, 1000, 101, 5, 100,
                        nullptr, MagnificationScrolled, "", "", []() -> double& { return V().m; }}},
        .Results = Results(),
        .ReadInputs = ReadInputs,
        .SolveDesign = Solve,
        .BuildDesign = Build,
        .ShowResults = ShowResults,
        .SyncScrollBars = SyncScrollBars,
        .BuildReport = Report,
        .RecordValid = []() -> uint8_t& { return Rec().Valid; },
        .RecordToControls = RecordToControls,
        .ControlsToRecord = ControlsToRecord,
        // A new window starts every window of the kind at the meniscus's own power.
        .Created = [](TDesignerControls&, TDsgDataObj&) { V().M.Kc = 1; },
        .Solved = [](TDesignerControls& c, TDsgDataObj&) { ShowNotice(c); },
        .WindowHint = "Maksutov-Cassegrain telescope design",
    };
    return kind;
}
