#pragma once
// Colour presets shared by the field and the wavelength list: each record's
// Color is overwritten, record i of n in list order.
#include <cstdint>

#include "base/SpectrumLib.h"
#include "core/Settings.h"

// The twelve user colours of one kind (FLD1Color .. FLD12Color or WL1Color .. WL12Color).
using TUserColorKeys = uint32_t TConfig::*const[12];

// Record i gets the blend at i / n: the first gets From, none gets To itself.
template <class List>
void InterpolateListColors(List& list, TColor fromColor, TColor toColor)
{
    const int n = list.Count();
    for (int i = 0; i < n; ++i) list.GetItem(i)->Color = BlendColors(fromColor, toColor, static_cast<double>(i) / n);
}

// From the violet end of the spectrum towards red.
template <class List>
void SetListRainbowColors(List& list)
{
    const int n = list.Count();
    for (int i = 0; i < n; ++i) list.GetItem(i)->Color = SpectrumColor(static_cast<double>(i) / n);
}

// The configured colours 1..12 in list order; a single record, and records
// from the 13th on, get the default colour.
template <class List>
void SetListUserColors(List& list, const TUserColorKeys& keys, TColor defaultColor)
{
    const int n = list.Count();
    for (int i = 0; i < n; ++i)
        list.GetItem(i)->Color = (n == 1 || i >= 12) ? defaultColor : Cfg.*keys[i];
}
