/*
 * Keeps a scroll bar's position inside its range: SetRange tests the new limits before it stores
 * either, so a refused range leaves the bar unchanged.
 */
#include "teldesign/DesignerControls.h"

#include <algorithm>

#include "base/Exceptions.h"

TScrollBarState::TScrollBarState(int min, int max, int position, int largeStep)
    : min_(min), max_(max), position_(std::clamp(position, min, max)), largeStep_(largeStep)
{
}

void TScrollBarState::SetRange(int min, int max)
{
    if (max < min) throw EListError(ScrollBarRangeError);
    min_ = min;
    max_ = max;
    position_ = std::clamp(position_, min_, max_);
}

void TScrollBarState::SetPosition(int position) { position_ = std::clamp(position, min_, max_); }
