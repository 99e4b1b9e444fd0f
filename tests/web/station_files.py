"""The Messplatz's files against kvantolab-export's: the exact CSV tables value for value within
a tolerance, the spectrum's levels by the station's rule, the spreadsheet form's cells."""

import math
from decimal import Decimal


def number(cell):
    return {"inf": math.inf, "-inf": -math.inf, "nan": math.nan}.get(cell) or float(Decimal(cell))


def relative(a, b):
    if a == b or (math.isnan(a) and math.isnan(b)):
        return 0
    return abs(a - b) / abs(b) if b else math.inf


def compare_tables(page, tool, tolerance):
    """The worst relative difference of two exact CSV tables of the same form; None where their
    texts or shapes differ."""
    page_rows = [line.split(",") for line in page.decode().strip().split("\n")]
    tool_rows = [line.split(",") for line in tool.decode().strip().split("\n")]
    if len(page_rows) != len(tool_rows) or page_rows[0] != tool_rows[0]:
        return None
    worst = 0
    for mine, theirs in zip(page_rows[1:], tool_rows[1:]):
        if len(mine) != len(theirs):
            return None
        for a, b in zip(mine, theirs):
            if a == b:
                continue
            try:
                worst = max(worst, tolerance(number(a), number(b)))
            except (ArithmeticError, ValueError):
                return None
    return worst


def level_gap(page, desktop):
    """0 where a spectrum level is within 0.01 dB of the desktop's above -250 dB, or below
    -240 dB where the desktop's is lower; else how far it is off."""
    if desktop > -250:
        return 0 if abs(page - desktop) <= 0.01 else abs(page - desktop)
    return 0 if page < -240 else page + 240


def spreadsheet_off(page, tool_csv):
    """What is wrong with the spreadsheet form against the exact table: None when every cell is
    the exact value with ten significant digits and a decimal comma, semicolons between them,
    after a byte-order mark."""
    if not page.startswith(b"\xef\xbb\xbf"):
        return "no byte-order mark"
    rows = [line.split(";") for line in page[3:].decode().strip().split("\n")]
    exact = [line.split(",") for line in tool_csv.decode().strip().split("\n")]
    if len(rows) != len(exact) or rows[0] != exact[0]:
        return "other rows or header"
    for mine, theirs in zip(rows[1:], exact[1:]):
        for a, b in zip(mine, theirs):
            if a == b:
                continue
            value, wanted = number(a.replace(",", ".")), number(b)
            digits = len(a.lstrip("-").replace(",", "").split("e")[0].split("E")[0].lstrip("0"))
            if digits > 10 or relative(value, wanted) > 1e-9 + 5e-10:
                return f"{a} for {b}"
    return None
