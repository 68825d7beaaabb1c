/*
 * Sets the field point in RaySampling, from a field record or one angle, narrowing the values to
 * float; it stays set until overwritten.
 */
#include "optics/common/FieldServices.h"

#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "optics/RaySampling.h"

void SetFieldPoint(int32_t index, const TDsgDataObj& design)
{
    const TFLDDataObj& f = *design.Fields.GetItem(index);
    RaySampling.FieldX = static_cast<float>(f.XField);
    RaySampling.FieldY = static_cast<float>(f.YField);
}

void SetFieldAngle(double angle)
{
    const float a = static_cast<float>(angle);
    // Leaves both coordinates untouched.
    if (Cfg.AnalysedField > 2) return;
    RaySampling.FieldX = Cfg.AnalysedField == 1 ? 0 : a;
    RaySampling.FieldY = Cfg.AnalysedField == 0 ? 0 : a;
}
