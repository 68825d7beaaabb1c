#pragma once
// A wait that keeps the program responsive, and the "no cursor" mark of
// the plot windows' cursor read-out.
#include <cstdint>

// Lets pending events run until ms milliseconds of the tick count have
// passed (measured as an unsigned difference, so a wrapping tick count
// does not end the wait early); at least one pass.
void Delay(uint32_t ms);

// Both set to -1: no cursor mark.
inline void ResetCursorPos(int32_t& x, int32_t& y)
{
    x = y = -1;
}
