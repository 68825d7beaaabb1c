#pragma once
// Small text forms shared by the keyword-file writers and readers.
#include <cmath>
#include <string>

class TGLSDataObj;

// A name as one plain word when the scanner reads it back unchanged,
// otherwise as a quoted token.
std::string WordOrQuoted(const std::string& text);

// The shortest decimal text that reads back (StrToDouble) as exactly the
// same double.
std::string FormatExactReal(double x);

// The value's FormatReal(width, decimals) text reads back as 0.
bool WrittenAsZero(int width, int decimals, double x);

// FormatReal(width, decimals) where that text reads back as exactly x, else
// the shortest text that does, right-aligned in the same width: a file keeps
// every value whole, and the usual ones in their usual form.
std::string FormatFullReal(int width, int decimals, double x);

// The text of a file value that stands for a design value x through the
// writer's forward (x / unit, 1 / x) and the reader's back (v * unit,
// 1 / v): forward(x) where back takes it to x; else a double a few steps
// away that back takes to x; else one that forward and back keep as they
// are. So the file saved from a design read back from a file is that file.
template <class Forward, class Back>
std::string ReversibleReal(double x, Forward forward, Back back)
{
    const double value = forward(x);
    if (!std::isfinite(value) || back(value) == x) return FormatExactReal(value);
    constexpr int Steps = 8;
    const auto near = [value](int k) {
        double v = value;
        for (int i = 0; i < (k + 1) / 2; ++i) v = std::nextafter(v, k % 2 ? INFINITY : -INFINITY);
        return v;
    };
    for (int k = 1; k <= 2 * Steps; ++k)
        if (back(near(k)) == x) return FormatExactReal(near(k));
    for (int k = 0; k <= 2 * Steps; ++k)
        if (forward(back(near(k))) == near(k)) return FormatExactReal(near(k));
    return FormatExactReal(value);
}

// x / factor as a file value that its reader multiplies by the factor
// again (a length in a lens unit of `factor` millimetres), in the shortest
// form that gives x back.
inline std::string ScaledReal(double x, double factor)
{
    return ReversibleReal(x, [factor](double v) { return v / factor; }, [factor](double v) { return v * factor; });
}

// FormatRealOrBlank's full exponent form where it reads back as exactly x,
// else the shortest text that does.
std::string FormatFullScientific(double x);

// The glass code of a catalog line: six digits or "na" (a code that is not
// six digits, for an Abbe number below 10 or from 100 on, would split the
// line's words).
std::string CatalogGlassCode(const TGLSDataObj& glass);

// Name part of a path (behind the last "/" or "\").
std::string FileNameOnly(const std::string& path);
