"""The program's number texts (FormatReal, the 15-digit exponent form and
RoundDecimals), computed exactly with decimal arithmetic so that generated
files read and write back byte for byte."""
import math
from decimal import ROUND_HALF_EVEN, Decimal, localcontext


def _scaled(a, normalize_small):
    """abs(x) brought into [1, 10) (values below 1 only when normalize_small),
    times 1e17 and rounded to an integer (ties to even), with the exponent."""
    with localcontext() as ctx:
        ctx.prec = 60
        d = Decimal(a)
        exp = 0
        while d >= 10:
            d /= 10
            exp += 1
        while normalize_small and 0 < d < 1:
            d *= 10
            exp -= 1
        return int((d * Decimal(10) ** 17).to_integral_value(rounding=ROUND_HALF_EVEN)), exp


def _digits(a):
    """abs(x) as the 18-digit string of FormatReal and the number of integer
    digits in front of it (values below 1 give 17 decimals, no integer digit)."""
    n, exp = _scaled(a, False)
    if a >= 1:
        return str(n).rjust(18, "0"), exp + 1
    return str(n).rjust(17, "0"), 0


def _round_up(digits):
    """The digit string raised by one unit in its last place (may grow by one)."""
    return str(int(digits) + 1).rjust(len(digits), "0")


def format_real(width, decimals, x):
    if math.isnan(x):
        text = "Nan"
    elif math.isinf(x):
        text = "+Inf" if x > 0 else "-Inf"
    elif abs(x) >= 1e36:
        text = format_real_exp(x, max(2, min(18, width - 8)))
    else:
        digits, int_len = _digits(abs(x))
        fraction = digits[int_len:]
        number = digits[:int_len] + fraction[:decimals].ljust(decimals, "0")
        if decimals < len(fraction) and fraction[decimals] >= "5":
            number = _round_up(number) if number else "1"
        number = number.rjust(decimals + 1, "0")
        int_part = number[:len(number) - decimals].lstrip("0") or "0"
        text = ("-" if math.copysign(1, x) < 0 else "") + int_part
        if decimals > 0:
            text += "." + number[len(number) - decimals:]
    return text.rjust(width)


def format_real_exp(x, significant=15):
    """A sign place, one digit, ".", the other digits, "E", sign, four digits."""
    sign = "-" if math.copysign(1, x) < 0 else " "
    a = abs(x)
    if a == 0:
        return sign + "0." + "0" * (significant - 1) + "E+0000"
    n, exp = _scaled(a, True)
    digits = str(n)
    kept = digits[:significant]
    if digits[significant:significant + 1] >= "5":
        kept = _round_up(kept)
        if len(kept) > significant:
            kept = kept[:significant]
            exp += 1
    return "%s%s.%sE%s%04d" % (sign, kept[0], kept[1:], "-" if exp < 0 else "+", abs(exp))


def round_decimals(k, x):
    """x rounded to k decimals, ties to the even neighbour (k in 0..5)."""
    if not 0 <= k <= 5:
        return x
    with localcontext() as ctx:
        ctx.prec = 60
        n = (Decimal(x) * Decimal(10) ** k).to_integral_value(rounding=ROUND_HALF_EVEN)
        return float(n / Decimal(10) ** k)
