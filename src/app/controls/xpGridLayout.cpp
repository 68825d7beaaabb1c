/*
 * Pure arithmetic on the sizes passed in, with no state kept between calls, so a changed footer,
 * filter or group box needs a fresh call.
 */
#include "app/controls/xpGridLayout.h"

int GroupByBoxHeight(bool shown, int groupedCount)
{
    if (!shown) return 0;
    // Two grouped columns give 9 * 2 + 26 = 44, three give 53.
    return groupedCount >= 2 ? 9 * groupedCount + 26 : 35;
}

TButtonPlace ColumnsButtonPlace(TColumnsBtnType configured, const TGridGeometry& g)
{
    const TColumnsBtnType place = g.FooterVisible ? configured : TColumnsBtnType::btTopLeft;
    if (place == TColumnsBtnType::btTopLeft) return {g.IndicatorWidth + 5, g.GroupBoxHeight + 1, 16};
    constexpr int size = 18;
    const int y = g.Height - size - 2 - (g.FilterSet ? FilterBoxHeight : 0);
    const int x = place == TColumnsBtnType::btBottomRight ? g.Width - size - 1 : g.IndicatorWidth + 5;
    return {x, y, size};
}
