/*
 * The sampler keeps two copies of the design: one holds a single wavelength and gets its indices
 * recomputed, the other is the copy that callers trace. SetWavelength carries the fresh indices
 * from the first into one slot of the second, so it must run before that slot is traced. The
 * constructor settles the slot and notes the first glass without indices.
 */
#include "optics/sweeps/WavelengthSampler.h"

#include <cmath>
#include <memory>

#include "base/FormatReal.h"
#include "base/TextHelpers.h"

namespace {

// Whether UpdateRefractiveIndices finds indices for the glass: none (air),
// a mirror, a glass of the set, or a model glass named by its index.
bool HasIndices(const TDsgDataObj& d, const std::string& glass)
{
    if (glass.empty() || glass == MirrorGlass || d.FindGlass(glass)->Found != 0) return true;
    const std::string number = Trim(glass);
    return IsNumericVariant(number) && std::isfinite(StrToDouble(number));
}

}  // namespace

TWavelengthSampler::TWavelengthSampler(const TDsgDataObj& design)
{
    copy_.Assign(design);
    single_.Assign(design);
    single_.Wavelengths.Clear();
    single_.Wavelengths.Add(std::make_unique<TWLDataObj>());
    single_.PrimaryWL = 1;
    const int count = copy_.Wavelengths.Count();
    if (count < MaxWavelengthSlots) {
        copy_.Wavelengths.Add(std::make_unique<TWLDataObj>());
        slot_ = count;
    } else {
        // The primary's slot is spared because the entrance pupil is worked out from its indices.
        slot_ = copy_.GetPrimaryWLIndex() == count - 1 ? count - 2 : count - 1;
    }
    for (int i = 0; i < design.Surfaces.Count() && missing_.empty(); ++i) {
        const std::string& glass = design.Surfaces.GetItem(i)->Glass;
        if (!HasIndices(design, glass)) missing_ = glass;
    }
}

void TWavelengthSampler::SetWavelength(double nm)
{
    // Value is a thousandth of the nanometre figure: 550 nm becomes 0.55.
    single_.Wavelengths.GetItem(0)->Value = nm / 1000;
    single_.UpdateRefractiveIndices();
    for (int i = 0; i < copy_.Surfaces.Count(); ++i)
        copy_.Surfaces.GetItem(i)->Nidx[static_cast<size_t>(slot_)] = single_.Surfaces.GetItem(i)->Nidx[0];
}
