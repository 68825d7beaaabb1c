/*
 * Checks glass records and glass sets: dispersion formulas, the figures derived from them, glass
 * codes, and lookup and copying in a set. A formula is tested by filling FormulaCode and Coeff and
 * asking IndexAt for a wavelength in micrometres. Expected indices come from catalog data, from
 * another formula that describes the same curve, or from sums done by hand. CalcNdVd writes its
 * results back into the record. Warnings reach the scripted UI, whose Calls list shows whether one
 * was raised.
 */
#include "core/GlassData.h"

#include <gtest/gtest.h>

#include <cmath>

#include "GlassYaml.h"
#include "support/ScriptedUiServices.h"

namespace {

using TGlassPtr = std::shared_ptr<TGLSDataObj>;

TGlassPtr GlassOf(int32_t code, std::initializer_list<double> coeff)
{
    auto g = std::make_shared<TGLSDataObj>();
    g->FormulaCode = code;
    // Coefficients count from 1, so Coeff[0] is not filled. Pass at most eight values, since 8 is
    // the highest index the accessors accept.
    int i = 1;
    for (double c : coeff) g->Coeff[i++] = c;
    return g;
}

// Catalog glasses of the shared database, by the database formula they use.
struct TCatalogGlass {
    const char* File;
    int DatabaseFormula;
    int32_t Code;  // the program's formula for it
};

// Has to return void, because the ASSERT macros leave a function with a plain return. They leave
// this helper, not the test that called it.
void CopyCoefficients(const TGlassYaml& yaml, const TCatalogGlass& c, TGLSDataObj& g)
{
    g.FormulaCode = c.Code;
    const auto& k = yaml.Coefficients;
    if (c.DatabaseFormula == 2) {
        // n^2 - 1 = sum B L^2 / (L^2 - C): a leading 0, then B1 C1 B2 C2 B3 C3.
        ASSERT_EQ(k.size(), 7u);
        // The leading constant has no place in the program's formula, so entry i maps straight to
        // coefficient i.
        for (int i = 1; i <= 6; ++i) g.Coeff[i] = k[static_cast<size_t>(i)];
    } else {
        // n^2 = A0 + A1 L^2 + A2 L^-2 + ... with the exponents written after each factor.
        ASSERT_EQ(k.size(), 11u);
        const double exponents[] = {2, -2, -4, -6, -8};
        g.Coeff[1] = k[0];
        // Factors and exponents alternate after k[0]. For i = 1, k[4] must be -2 and k[3] goes to
        // Coeff[3]. The exponents are checked because the position in Coeff alone decides the
        // power; a file with other exponents would give a wrong index without notice.
        for (int i = 0; i < 5; ++i) {
            ASSERT_EQ(k[static_cast<size_t>(2 + 2 * i)], exponents[i]) << c.File;
            g.Coeff[2 + i] = k[static_cast<size_t>(1 + 2 * i)];
        }
    }
}

}  // namespace

TEST(DispersionFormulas, CatalogGlassesGiveTheirCatalogNdAndVd)
{
    SKIP_WITHOUT_SHARED();
    const TCatalogGlass glasses[] = {
        {"glass/schott/N-BK7.yml", 2, dfSellmeier1},
        {"glass/schott/N-SF2.yml", 2, dfSellmeier1},
        {"glass/cdgm/F2.yml", 3, dfSchott},  // the old Schott power series
    };
    for (const TCatalogGlass& c : glasses) {
        const TGlassYaml yaml = ReadGlassYaml(c.File);
        // The formula number decides how the coefficients are mapped, so a mismatch ends the test
        // before they are copied.
        ASSERT_EQ(yaml.Formula, c.DatabaseFormula) << c.File;
        TGLSDataObj g;
        CopyCoefficients(yaml, c, g);
        g.CalcNdVd();
        EXPECT_NEAR(g.Nd, yaml.nd, 5e-6) << c.File;
        EXPECT_NEAR(g.Vd, yaml.Vd, 0.01) << c.File;
    }
    EXPECT_TRUE(TestUi().Calls.empty());
}

TEST(DispersionFormulas, NBK7MatchesItsCatalogValues)
{
    // Printed catalog data of N-BK7, independent of the database file.
    const auto g = GlassOf(dfSellmeier1, {1.03961212, 0.00600069867, 0.231792344, 0.0200179144, 1.01046945,
                                          103.560653});
    g->CalcNdVd();
    // 5e-6 is half a unit of the fifth decimal, the precision of the printed index. Vd is (Nd - 1)
    // / (NF - NC), here 0.51680 / 0.008054 = 64.17.
    EXPECT_NEAR(g->Nd, 1.51680, 5e-6);
    EXPECT_NEAR(g->Vd, 64.17, 0.01);
    EXPECT_NEAR(g->NF - g->NC, 0.008054, 2e-6);
}

TEST(DispersionFormulas, HerzbergerGivesSiliconInTheInfrared)
{
    // Silicon after Edwards and Ochoa; n = 3.4215 at 10 micrometres.
    const auto g = GlassOf(dfHerzberger, {3.41983, 0.159906, -0.123109, 1.26878E-6, -1.95104E-9});
    // The constant 3.41983 alone would miss the target by about 0.0017, far more than the
    // tolerance, so the other terms are tested as well.
    EXPECT_NEAR(g->IndexAt(10.0), 3.4215, 1e-4);
}

TEST(DispersionFormulas, EquivalentFormsAgree)
{
    // The other Sellmeier forms rewrite the N-BK7 terms; B L2/(L2 - C) = B + B C/(L2 - C).
    const double B1 = 1.03961212, C1 = 0.00600069867, B2 = 0.231792344, C2 = 0.0200179144;
    const auto twoTerms = GlassOf(dfSellmeier1, {B1, C1, B2, C2});
    const auto oneTerm = GlassOf(dfSellmeier1, {B1, C1});
    struct Case {
        const char* name;
        TGlassPtr glass;
        TGlassPtr reference;
    };
    // Sellmeier 2 takes its poles as wavelengths and not as squares, hence the roots; its constant
    // 1 + B1 and the factor B1 * C1 come from the rewritten first term. The two empty terms of
    // Sellmeier 3 get a pole at 100, far from the tested wavelengths, so that they add exactly 0.
    const Case cases[] = {
        {"Sellmeier 3 with zero third and fourth terms", GlassOf(dfSellmeier3, {B1, C1, B2, C2, 0, 100, 0, 100}), twoTerms},
        {"Sellmeier 4", GlassOf(dfSellmeier4, {1, B1, C1, B2, C2}), twoTerms},
        {"Sellmeier 2", GlassOf(dfSellmeier2, {1 + B1, B2, B1 * C1, std::sqrt(C2), std::sqrt(C1)}), twoTerms},
        {"HB of Optics 1", GlassOf(dfHandbook1, {1 + B1, B1 * C1, C1, 0}), oneTerm},
        {"HB of Optics 2", GlassOf(dfHandbook2, {1, B1, C1, 0}), oneTerm},
    };
    for (const Case& c : cases)
        for (double L : {0.4, 0.58756, 1.0})
            EXPECT_NEAR(c.glass->IndexAt(L), c.reference->IndexAt(L), 1e-12) << c.name << " at " << L;
}

TEST(DispersionFormulas, ClosedForms)
{
    struct Case {
        const char* name;
        TGlassPtr glass;
        double L;
        double n;
    };
    // Schott with the constant 2.25 gives sqrt(2.25) = 1.5 at both wavelengths. Conrady yields the
    // index itself, without a root. In HB of Optics 1 at L = 1, 2.5 - 0.25 = 2.25 gives 1.5, which
    // fixes the minus sign of the c4 term.
    const Case cases[] = {
        {"Sellmeier 1, all zero", GlassOf(dfSellmeier1, {}), 0.5, 1.0},
        {"Schott, constant", GlassOf(dfSchott, {2.25}), 0.7, 1.5},
        {"Schott, constant", GlassOf(dfSchott, {2.25}), 2.0, 1.5},
        {"Sellmeier 2 has no added 1", GlassOf(dfSellmeier2, {1}), 0.5, 1.0},
        // 1.5 + 0.01 / 0.5 + 0.001 / 0.5^3.5 = 1.52 + 0.001 * 8 * sqrt(2)
        {"Conrady", GlassOf(dfConrady, {1.5, 0.01, 0.001}), 0.5, 1.52 + 0.008 * std::sqrt(2.0)},
        {"HB of Optics 1, c4 term", GlassOf(dfHandbook1, {2.5, 0, 0, 0.25}), 1.0, 1.5},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.glass->IndexAt(c.L), c.n, 1e-15) << c.name;
}

TEST(DispersionFormulas, CornuPassesThroughItsThreePoints)
{
    // Cornu takes three wavelengths in nanometres and then their indices, while IndexAt still
    // expects micrometres: 0.58756 has to meet the point at 587.56.
    const auto g = GlassOf(dfCornu, {486.13, 587.56, 656.27, 1.5224, 1.5168, 1.5143});
    EXPECT_NEAR(g->IndexAt(0.58756), 1.5168, 1e-12);
    EXPECT_NEAR(g->IndexAt(0.48613), 1.5224, 1e-12);
    EXPECT_NEAR(g->IndexAt(0.65627), 1.5143, 1e-12);
    // With one wavelength at 0 the three points define no curve, and the result is a neutral index
    // of 1.0.
    const auto open = GlassOf(dfCornu, {486.13, 0, 656.27, 1.5224, 1.5168, 1.5143});
    EXPECT_EQ(open->IndexAt(0.58756), 1.0);
}

TEST(DispersionFormulas, DomainErrorsRaise)
{
    // A wavelength of 0 raises because of the negative powers, even though their coefficients are
    // 0. An infinity or NaN returned instead would spread into later calculations.
    EXPECT_THROW(GlassOf(dfSchott, {2.25})->IndexAt(0), EMathError);
    EXPECT_THROW(GlassOf(dfSellmeier1, {1, 0.25})->IndexAt(0.5), EMathError);  // pole at L2 = c2
    EXPECT_THROW(GlassOf(dfSchott, {-1})->IndexAt(0.5), EInvalidOp);           // negative radicand
}

TEST(DispersionFormulas, UnknownCodeIsReportedAndGivesOne)
{
    for (int32_t code : {0, 11}) {
        // The whole list is compared below, so the message of the first code must be gone before
        // the second is tried.
        TestUi().Calls.clear();
        EXPECT_EQ(GlassOf(code, {2.25})->IndexAt(0.5), 1.0);
        EXPECT_EQ(TestUi().Calls, std::vector<std::string>{"MessageBox Error [ Error] Unknown dispersion formula code" +
                                                          std::to_string(code)});
    }
}

TEST(GlassData, FormulaNames)
{
    // The position in this array is the formula code, so it fixes the numbering from 1 to 10, with
    // an unknown code at either end.
    const char* names[] = {"unknown",        "Schott",         "Sellmeier 1", "Herzberger",
                           "Sellmeier 2",    "Conrady",        "Sellmeier 3", "HB of Optics 1",
                           "HB of Optics 2", "Sellmeier 4",    "Cornu",       "unknown"};
    for (int32_t code = 0; code <= 11; ++code) EXPECT_EQ(GlassOf(code, {})->GetFormulaName(), names[code]);
}

TEST(GlassData, CalcNdVdKeepsVdWhenTheDispersionIsZero)
{
    const auto g = GlassOf(dfSchott, {2.25});
    // A constant index gives NF - NC = 0, by which Vd cannot be divided. The marker 42 shows that
    // the old Vd stays while Nd, NF and NC are written, so after this warning Vd may belong to
    // earlier coefficients.
    g->Vd = 42;
    g->CalcNdVd();
    EXPECT_EQ(g->Nd, 1.5);
    EXPECT_EQ(g->NF, 1.5);
    EXPECT_EQ(g->NC, 1.5);
    EXPECT_EQ(g->Vd, 42);
    EXPECT_EQ(TestUi().Calls, std::vector<std::string>{"MessageBox Error [ Error] Check dispersion coefficients!"});
}

TEST(GlassData, CoefficientAccessorsCheckTheIndex)
{
    TGLSDataObj g;
    g.SetCoeff(8, 3.5);
    EXPECT_EQ(g.GetCoeff(8), 3.5);
    struct Case { int i; bool get; const char* message; };
    // The texts are compared literally, and the two accessors word them differently: a blank
    // stands before SetCoeff but not before GetCoeff.
    const Case cases[] = {
        {9, true, "TGLSDataObjGetCoeff: Index out of bounds 9"},
        {0, true, "TGLSDataObjGetCoeff: Index out of bounds 0"},
        {9, false, "TGLSDataObj SetCoeff: Index out of bounds 9"},
        {0, false, "TGLSDataObj SetCoeff: Index out of bounds 0"},
    };
    for (const Case& c : cases) {
        // The handler for EDataClass comes first so that this narrower type fails the test instead
        // of being accepted by the one for Exception.
        try {
            if (c.get) g.GetCoeff(c.i);
            else g.SetCoeff(c.i, 1);
            FAIL() << c.message;
        } catch (const EDataClass&) {
            FAIL() << "plain exception expected";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message, c.message);
        }
    }
    // The refused writes must leave the array as it was, at both ends.
    EXPECT_EQ(g.GetCoeff(8), 3.5);
    EXPECT_EQ(g.GetCoeff(1), 0);
}

TEST(GlassData, ClearKeepsIdAndTransmission)
{
    const auto g = GlassOf(dfSchott, {2.25});
    g->ID = 7;
    g->Name = "K5";
    g->Transmission = {"0.40 25 0.99"};
    g->Found = 1;
    // ID and Transmission survive, so a caller who reuses the record for another glass has to
    // replace them itself.
    g->Clear();
    EXPECT_EQ(g->ID, 7);
    EXPECT_EQ(g->Transmission.size(), 1u);
    EXPECT_EQ(g->Name, "");
    EXPECT_EQ(g->FormulaCode, 0);
    EXPECT_EQ(g->Coeff[1], 0);
    EXPECT_EQ(g->Found, 0);
}

namespace {
std::unique_ptr<TGLSDataObj> NamedGlass(const char* name, int32_t id, double nd)
{
    auto g = std::make_unique<TGLSDataObj>();
    g->Name = name;
    g->ID = id;
    g->Nd = nd;
    g->Catalog = "schott.gls";
    return g;
}
}  // namespace

TEST(GlassSet, FindByNameHandsOutNewRecords)
{
    TGlassObj set;
    set.Add(NamedGlass("N-BK7", 1, 1.5168));
    set.Add(NamedGlass("n-bk7", 2, 9.0));  // a later glass of the same name is not found
    // Upper and lower case do not matter. Found is set on the new record handed out, while the
    // stored glass keeps 0.
    auto hit = set.FindByName("N-bk7");
    EXPECT_EQ(hit->Found, 1);
    EXPECT_EQ(hit->ID, 1);
    EXPECT_EQ(hit->Nd, 1.5168);
    EXPECT_EQ(hit->Catalog, "schott.gls");
    EXPECT_NE(hit.get(), set.GetItem(0));
    // A miss gives an empty record and not null, so callers have to test Found. The set does not
    // grow.
    auto miss = set.FindByName("SF66");
    ASSERT_NE(miss, nullptr);
    EXPECT_EQ(miss->Found, 0);
    EXPECT_EQ(miss->Name, "");
    EXPECT_EQ(set.Count(), 2);
    EXPECT_EQ(set.GetItem(0)->Found, 0);
}

TEST(GlassSet, AssignAppendsOrReplaces)
{
    TGlassObj three, two;
    three.Catalogs = {"schott.gls"};
    for (int i = 1; i <= 3; ++i) three.Add(NamedGlass("A", i, 1.5));
    two.Catalogs = {"ohara.gls"};
    for (int i = 1; i <= 2; ++i) two.Add(NamedGlass("B", 10 + i, 1.6));

    // With false the glasses are appended, 3 + 2 = 5, so the first new one sits at index 3 and the
    // target keeps its own catalogs.
    three.Assign(two, false);
    ASSERT_EQ(three.Count(), 5);
    EXPECT_EQ(three.GetItem(3)->ID, 11);
    EXPECT_EQ(three.Catalogs, std::vector<std::string>{"schott.gls"});
    // Removing the source glass must not affect its copy in the other set, which would be left
    // dangling if the two shared a record.
    two.Delete(0);
    EXPECT_EQ(three.GetItem(3)->Name, "B");

    // With true the old glasses go, and the source has one left. Catalogs ends up empty although
    // the source lists one; copying a whole design does carry them over.
    three.Assign(two, true);
    EXPECT_EQ(three.Count(), 1);
    EXPECT_TRUE(three.Catalogs.empty());
}

TEST(GlassSet, ASetAssignedToItselfKeepsItsGlasses)
{
    TGlassObj set;
    set.Catalogs = {"schott.gls"};
    for (int i = 1; i <= 3; ++i) set.Add(NamedGlass("A", i, 1.5));
    // Replacing a set by itself has to change nothing: emptying it first would lose the glasses,
    // and here the catalogs stay too.
    set.Assign(set, true);
    EXPECT_EQ(set.Count(), 3);
    EXPECT_EQ(set.Catalogs, std::vector<std::string>{"schott.gls"});
    // The source grows while it is being read, so the copy has to stop after the original three
    // glasses; the IDs then run 1, 2, 3, 1, 2, 3.
    set.Assign(set, false);
    ASSERT_EQ(set.Count(), 6);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(set.GetItem(i)->ID, i % 3 + 1) << i;
}

TEST(GlassSet, GetItemMessageHasADash)
{
    TGlassObj set;
    try {
        set.GetItem(0);
        FAIL();
    } catch (const EDataClass& e) {
        EXPECT_EQ(e.Message, "TGlassObj - GetItem: Index out of bounds 0");
    }
}

TEST(GlassData, GlassCode)
{
    struct Case { double Nd, Vd; const char* code; };
    // The code joins (Nd - 1) * 1000 and Vd * 10, both rounded to three digits: 784.72 gives 785
    // and 257.6 gives 258. Nd 1.0 and 2.0 both read 000, because the thousand has no digit of its
    // own. An index outside 1 to 2 or a Vd of 0 gives na.
    const Case cases[] = {
        {1.5168, 64.17, "517642"}, {1.78472, 25.76, "785258"}, {1.0, 50, "000500"}, {2.0, 20.04, "000200"},
        {2.1, 50, "na"},           {0.9, 50, "na"},            {1.5, 0, "na"},      {0, 50, "na"},
    };
    for (const Case& c : cases) {
        TGLSDataObj g;
        g.Nd = c.Nd;
        g.Vd = c.Vd;
        EXPECT_EQ(g.GetGlassCode(), c.code) << c.Nd << " " << c.Vd;
    }
}
