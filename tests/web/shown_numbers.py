"""The Messplatz's table cells as the desktop's window shows them, made from kvantolab-export's
exact CSV: decibels with two decimals, volts with four significant digits, each of the double
nearest the value, its exact decimal digits rounded half away from zero (Qt's QString::number
with 'f' and 'g'); a negative value keeps its sign, zero has none; inf, -inf and nan as such."""

import math
from decimal import ROUND_HALF_UP, Decimal


def _special(value):
    if math.isnan(value):
        return "nan"
    if math.isinf(value):
        return "inf" if value > 0 else "-inf"
    return None


def _signed(negative, text):
    # A negative value keeps its sign when it rounds to zero ("-0.00"); zero itself has none.
    return ("-" if negative else "") + text


def fixed(value, decimals):
    special = _special(value)
    if special:
        return special
    exact = Decimal(abs(value)).quantize(Decimal(1).scaleb(-decimals), rounding=ROUND_HALF_UP)
    return _signed(value < 0, f"{exact:.{decimals}f}")


def significant(value, digits):
    special = _special(value)
    if special:
        return special
    if value == 0:
        return "0"
    exact = Decimal(abs(value))
    exponent = exact.adjusted()
    rounded = exact.quantize(Decimal(1).scaleb(exponent - digits + 1), rounding=ROUND_HALF_UP)
    exponent = rounded.adjusted()  # 9.9995 rounds up to 10.00
    if exponent < -4 or exponent >= digits:
        mantissa = rounded.scaleb(-exponent)
        text = f"{mantissa:.{digits - 1}f}".rstrip("0").rstrip(".")
        text += f"e{'-' if exponent < 0 else '+'}{abs(exponent):02d}"
    else:
        text = f"{rounded:.{max(0, digits - 1 - exponent)}f}"
        if "." in text:
            text = text.rstrip("0").rstrip(".")
    return _signed(value < 0, text)


def shown_rows(csv_text):
    """The header and the rows of cell texts of kvantolab-export's --sn-table."""
    lines = csv_text.strip().split("\n")
    header = lines[0].split(",")
    decibels = ["dB" in title for title in header]
    rows = []
    for line in lines[1:]:
        cells = []
        for text, is_db in zip(line.split(","), decibels):
            if text in ("ja", "nein") or text.lstrip("-").isdigit():
                cells.append(text)
            else:
                number = float(Decimal(text)) if text not in ("inf", "-inf", "nan") else \
                    float(text)
                cells.append(fixed(number, 2) if is_db else significant(number, 4))
        rows.append(cells)
    return header, rows
