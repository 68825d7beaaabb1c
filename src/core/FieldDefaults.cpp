/*
 * Fills a design with default fields or wavelengths and then points the analysis windows at them.
 * Each setter empties its list, adds the new records with fresh IDs and ends with the matching
 * reset, which writes to the shared Selection and not to the design. The reset has to come last,
 * because it stores the ID of a record that must already be in the list.
 */
#include "core/FieldDefaults.h"

#include <array>

#include "base/FormatReal.h"
#include "core/Def.h"
#include "core/DsgDataObj.h"
#include "core/SelectionSlots.h"
#include "core/Settings.h"

namespace {

// Default wavelength sets (nm): one wavelength, the visual F, e and C
// lines, and the photographic g, F and e lines.
constexpr std::array<const char*, 1> MonoWLSet = {"546.07"};
// The middle entry becomes the primary wavelength, so the order matters: 546.07 here, 486.13 in
// the photographic set.
constexpr std::array<const char*, 3> VisualWLSet = {"486.13", "546.07", "656.27"};
constexpr std::array<const char*, 3> PhotoWLSet = {"435.83", "486.13", "546.07"};

// What ResetWindow* sets in each analysis slot: 'A' all, 'L' the last
// active item, '-' left as it is. Ten slots per group.
constexpr const char* WavelengthSlotRule =
    "AAAAALAA-A"
    "AAAAAAAAAA"
    "AAA-AA-LLL"
    "ALAALLALAL"
    "LAAAAA";
constexpr const char* FieldSlotRule =
    "AAAAALAA-A"
    "AAALAAAAAA"
    "AA-AL-ALAL"
    "ALLALLALAA"
    "LAAAAA";

// The last active record in list order counts, not the highest ID; 0 means that none is active.
template <class List>
int32_t LastActiveID(const List& list)
{
    int32_t id = 0;
    for (int i = 0; i < list.Count(); ++i)
        if (list.GetItem(i)->Active) id = list.GetItem(i)->ID;
    return id;
}

// A rule needs a character for each of the 46 slots, four groups of ten and one of six; a shorter
// string would be read past its end.
void ResetSlots(std::array<int32_t, 46>& slots, const char* rule, int32_t lastID)
{
    for (size_t i = 0; i < slots.size(); ++i) {
        if (rule[i] == 'A') slots[i] = SelectAll;
        if (rule[i] == 'L') slots[i] = lastID;
    }
}

// The array is built on each call, so changed colour settings take effect at once. Fields from the
// thirteenth on get the default colour.
uint32_t FieldColor(int32_t n)
{
    const uint32_t colors[] = {Cfg.FLD1Color, Cfg.FLD2Color,  Cfg.FLD3Color,  Cfg.FLD4Color,
                               Cfg.FLD5Color, Cfg.FLD6Color,  Cfg.FLD7Color,  Cfg.FLD8Color,
                               Cfg.FLD9Color, Cfg.FLD10Color, Cfg.FLD11Color, Cfg.FLD12Color};
    return n >= 0 && n < 12 ? colors[n] : DefaultFLDColor;
}

void AddWavelength(TDsgDataObj& design, const char* nm, bool primary)
{
    auto w = std::make_unique<TWLDataObj>();
    w->ID = design.Wavelengths.GetMaxID() + 1;
    // Value is in micrometres: 546.07 becomes 0.54607.
    w->Value = StrToDouble(nm) / 1000;
    w->Used = 1;
    w->Primary = primary ? 1 : 0;
    design.Wavelengths.Add(std::move(w));
}

}  // namespace
void SetDefaultFields(int32_t count, TDsgDataObj& design, double maxX, double maxY)
{
    design.Fields.Clear();
    // One field (or none) has no spacing; it sits at the origin.
    const double stepX = count > 1 ? maxX / (count - 1) : 0.0;
    // Three fields up to maxY = 20 lie at 0, 10 and 20; dividing by count would stop short of the
    // maximum.
    const double stepY = count > 1 ? maxY / (count - 1) : 0.0;
    double x = 0, y = 0;
    for (int32_t n = 0; n < count; ++n) {
        auto f = std::make_unique<TFLDDataObj>();
        // The ID is taken before Add, while the list holds only the earlier records.
        f->ID = design.Fields.GetMaxID() + 1;
        f->XField = x;
        f->YField = y;
        f->Active = f->Used = 1;
        f->Color = FieldColor(n);
        design.Fields.Add(std::move(f));
        x += stepX;
        y += stepY;
    }
    ResetWindowFields(design);
}

void SetDefaultWavelengths(uint8_t kind, TDsgDataObj& design)
{
    design.Wavelengths.Clear();
    // Another kind adds nothing: the list stays empty and PrimaryWL keeps its old value.
    if (kind == 0) {
        AddWavelength(design, MonoWLSet[0], true);
        design.Wavelengths.GetItem(0)->Color = DefaultWLColor;
        design.PrimaryWL = 1;
    } else if (kind == 1 || kind == 2) {
        const auto& set = kind == 1 ? VisualWLSet : PhotoWLSet;
        for (size_t i = 0; i < set.size(); ++i) AddWavelength(design, set[i], i == 1);
        // PrimaryWL counts from 1, so 2 names the record that got the primary flag at i == 1.
        design.PrimaryWL = 2;
        design.Wavelengths.SetTrueColors();
    }
    ResetWindowWavelengths(design);
}

// Slots marked '-' keep their old selection, which may name an ID of the former list.
void ResetWindowWavelengths(const TDsgDataObj& design)
{
    ResetSlots(Selection.AnalysisWL, WavelengthSlotRule, LastActiveID(design.Wavelengths));
}

void ResetWindowFields(const TDsgDataObj& design)
{
    ResetSlots(Selection.AnalysisFLD, FieldSlotRule, LastActiveID(design.Fields));
}
