/*
 * Waits by alternating event processing with a look at the tick count.
 */
#include "base/Delay.h"

#include "base/UiServices.h"

void Delay(uint32_t ms)
{
    const uint32_t start = Ui().TickCount();
    do {
        Ui().ProcessMessages();
    } while (Ui().TickCount() - start < ms);
}
