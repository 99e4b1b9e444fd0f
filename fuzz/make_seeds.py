#!/usr/bin/env python3
"""Writes the hand-made seed inputs of the fuzz targets into fuzz/corpus/<target>/.

Each seed is spelled out below with what it aims at; the byte layouts are described at the top
of each target's source. Run it again after changing a layout; it rewrites every seed file.
"""

import struct
from fractions import Fraction
from pathlib import Path

CORPUS = Path(__file__).resolve().parent / "corpus"


def x87(value) -> bytes:
    """The ten little-endian bytes of the x87 extended real nearest to value (ties to even).

    value: a Fraction/int/str, or one of "inf", "-inf", "nan", "-0".
    """
    if value == "inf":
        return struct.pack("<QH", 1 << 63, 0x7FFF)
    if value == "-inf":
        return struct.pack("<QH", 1 << 63, 0xFFFF)
    if value == "nan":
        return struct.pack("<QH", 3 << 62, 0x7FFF)
    if value == "-0":
        return struct.pack("<QH", 0, 0x8000)
    x = Fraction(value)
    sign = 0x8000 if x < 0 else 0
    x = abs(x)
    if x == 0:
        return struct.pack("<QH", 0, sign)
    # Find e with 2^e <= x < 2^(e+1).
    e = x.numerator.bit_length() - x.denominator.bit_length()
    if Fraction(2) ** e > x:
        e -= 1
    e = max(e, -16382)  # subnormals share the smallest exponent
    scaled = x * Fraction(2) ** (63 - e)
    significand = scaled.numerator // scaled.denominator
    rest = scaled - significand
    if rest > Fraction(1, 2) or (rest == Fraction(1, 2) and significand % 2 == 1):
        significand += 1
    if significand == 1 << 64:
        significand >>= 1
        e += 1
    biased = e + 16383 if significand >> 63 else 0
    assert 0 <= biased < 0x7FFF, value
    return struct.pack("<QH", significand, sign | biased)


def raw_bits(significand: int, sign_and_exponent: int) -> bytes:
    return struct.pack("<QH", significand, sign_and_exponent)


def write(target: str, name: str, data) -> None:
    directory = CORPUS / target
    directory.mkdir(parents=True, exist_ok=True)
    if isinstance(data, str):
        data = data.encode("latin-1")
    (directory / name).write_bytes(bytes(data))


def parse_number_seeds() -> None:
    texts = {
        "integer": "5",
        "plus": "+5",
        "minus": "-5",
        "trailing_point": "5.",
        "leading_point": ".5",
        "point_only": ".",
        "exponent": "2.5e-1",
        "exponent_only": "e5",
        "leading_blanks": "      -0.100",
        "tenth": "0.1",
        "nineteen_digits": "1234567890123456789e-27",
        "leading_zeros": "0000000000000000000000000123456789012345678.9E+8",
        "empty": "",
        "blanks": "   ",
        "trailing_blank": "5 ",
        "open_exponent": "1e+",
        "second_point": "1.2.3",
        "comma": "1,5",
        "hex": "0x10",
        "tab": "\t5",
        "overflow_exponent": "1e4933",
        "largest": "1.18973149535723176502e4932",
        "infinite": "1e6000",
        "underflow": "1e-5000",
        "subnormal": "3.6e-4951",
        "long_mantissa": "9" * 300 + "e-290",
        "negative_zero": "-0e99",
        "zero_infinite": "0e6000",
        "negative_zero_infinite": "-0e5120",
        "scaled_1e4932": "1e4932",
        "scaled_3e128": "3e128",
        "scaled_7e-4895": "7e-4895",
        "scaled_long_mantissa": "12345678901234567890123456789e-4960",
        "near_largest": "1.189731495357231765053e4932",
    }
    for name, text in texts.items():
        write("fuzz_parse_number", name, text)


def number_text_seeds() -> None:
    free_6_3 = bytes([6, 2 << 1])  # "%6.3f"
    free_8_5e = bytes([8, (3 << 1) | 1])  # "%8.5e"
    free_12_10 = bytes([12, 9 << 1])  # "%12.10f"
    raw = {
        "raw_0.0025": x87(Fraction(25, 10000)),
        "raw_negative_zero": x87("-0"),
        "raw_infinity": x87("-inf"),
        "raw_nan": x87("nan"),
        "raw_smallest_subnormal": raw_bits(1, 0),
        "raw_pseudo_denormal": raw_bits(3 << 62, 0),
        "raw_unnormal": raw_bits(1 << 62, 0x3FFF),
        "raw_9.9996": x87(Fraction(99996, 10000)),
        "raw_18_digit_tie": x87(Fraction(1234567890123456785, 10)),
        "raw_largest": raw_bits((1 << 64) - 1, 0x7FFE),
    }
    for name, bits in raw.items():
        write("fuzz_number_text", name, bytes([0]) + free_6_3 + bits)
    # Near a boundary: pattern, integer digits, kept digits, cut digit, tail, exponent, nudge,
    # sign.
    write("fuzz_number_text", "boundary_6_3_0.0005",
          bytes([1]) + free_6_3 + bytes([0, 0, 0, 0, 0, 5, 0, 0, 0, 0]))
    write("fuzz_number_text", "boundary_9_4_nines",  # 0.0001 4999... -> 0.000150... -> 0.0002
          bytes([1]) + free_12_10 + bytes([5, 0, 0, 0, 0, 1, 4, (17 << 2) | 2, 0, 0, 0]))
    write("fuzz_number_text", "boundary_8_5e_below",  # 2.49995e-3 one unit lower, negative
          bytes([1]) + free_8_5e + bytes([6, 0, 1, 4, 9, 9, 9, 5, 0, 0xFD, 0xFF, 0x80]))
    write("fuzz_number_text", "boundary_7_3_carry",  # 99.9995 -> 100.000
          bytes([1]) + free_6_3 + bytes([1, 2, 9, 9, 9, 9, 9, 5, 0, 0, 1, 0]))
    # Converter values: U max = (1000 + u) / 10000 with u from three bytes, resolution item,
    # choice (bit 7: unipolar).
    def umax(volts_x10000: int) -> bytes:
        return struct.pack("<I", volts_x10000 - 1000)[:3]

    write("fuzz_number_text", "converter_default_step",
          bytes([2]) + free_8_5e + umax(120000) + bytes([2, 1]))
    write("fuzz_number_text", "converter_24_bits",
          bytes([2]) + free_12_10 + umax(1000) + bytes([11, 3]))
    write("fuzz_number_text", "converter_unipolar_min",
          bytes([2]) + free_6_3 + umax(20000) + bytes([4, 0x82]))
    # Ratios a / b x 10^k.
    write("fuzz_number_text", "ratio_one_third",
          bytes([3]) + free_8_5e + struct.pack("<IIb", 1, 3, 0) + bytes([0]))
    write("fuzz_number_text", "ratio_negative_small",
          bytes([3]) + free_12_10 + struct.pack("<IIb", 2, 3, -4) + bytes([0x80]))


def entry_check_seeds() -> None:
    # First byte: field (U0 0, Us 1, F 2, Phi 3, Umax 4) + 5 x history (0 ... 50); history bit 0
    # computes the signals first, history / 2 % 6 earlier entries are committed.
    seeds = {
        "u0_lower": (0, 0, "-10"),
        "us_comma_lower": (1, 0, "0,1"),
        "f_comma": (2, 0, "0,2"),
        "f_above": (2, 0, "4,5"),
        "phi_above": (3, 0, "180.0001"),
        "umax_above": (4, 0, "20"),
        "u0_overflow": (0, 0, "1e4933"),
        "umax_infinite": (4, 0, "1e6000"),
        "us_empty": (1, 0, ""),
        "u0_thousands": (0, 0, "1,000.5"),
        "u0_negative_zero": (0, 0, "-0"),
        "umax_trailing_blank": (4, 0, "12 "),
        "umax_leading_blank_computed": (4, 1, " 12"),
        "phi_point_all_history": (3, 11, "."),
        "us_point_history": (1, 4, "."),
        "u0_tiny_history": (0, 7, "1e-5000"),
        "u0_zero_infinite": (0, 0, "0e6000"),
        "phi_negative_zero_infinite": (3, 0, "-0e5120"),
    }
    for name, (field, history, text) in seeds.items():
        write("fuzz_entry_check", name, bytes([field + 5 * history]) + text.encode("latin-1"))


def compute_signals_seeds() -> None:
    def thousandths(lower: int, value: int) -> bytes:
        # Mode 6: value (in thousandths) = lower + raw mod width; raw = value - lower.
        return bytes([6]) + struct.pack("<i", value - lower)

    zero = bytes([2])
    lower = bytes([0])
    upper = bytes([1])

    def seed(flags, item, time_item, uo, us, f, phi, umax) -> bytes:
        return bytes([flags, item, time_item]) + uo + us + f + phi + umax

    f_200 = thousandths(100, 200)
    umax_12 = thousandths(100, 12000)
    seeds = {
        "defaults": seed(0, 2, 5, zero, upper, f_200, zero, umax_12),
        "defaults_unipolar": seed(2, 2, 5, zero, upper, f_200, zero, umax_12),
        "defaults_by_levels": seed(1, 2, 5, zero, upper, f_200, zero, umax_12),
        "no_quantisation_error": seed(2, 2, 5, lower, lower, f_200, zero, umax_12),
        "offset_on_half_step": seed(0, 2, 5, thousandths(-10000, 750), upper, f_200, zero,
                                    umax_12),
        "overdriven_top": seed(0, 2, 5, thousandths(-10000, 5000), upper, f_200, zero, umax_12),
        "shortest_range": seed(0, 2, 0, zero, upper, f_200, zero, umax_12),
        "longest_range": seed(4, 0, 10, zero, upper, upper, upper, umax_12),
        "finest_resolution": seed(1, 11, 3, bytes([0x82]), lower, lower, lower, lower),
        "all_upper": seed(6, 9, 7, upper, upper, upper, upper, upper),
        "neighbours": seed(3, 5, 1, bytes([3]), bytes([4]), bytes([3]), bytes([4]), bytes([3])),
        "raw_tiny_offset": seed(0, 7, 2, bytes([5]) + raw_bits(1 << 63, 3000), lower, f_200,
                                zero, umax_12),
        "fractions": seed(0, 8, 9, bytes([7]) + bytes(range(1, 9)), bytes([7]) + bytes([0x55] * 8),
                          bytes([7]) + bytes([0xAA] * 8), bytes([7]) + bytes([0x0F] * 8),
                          bytes([7]) + bytes([0xF0] * 8)),
    }
    for name, data in seeds.items():
        write("fuzz_compute_signals", name, data)


def soft_functions_seeds() -> None:
    def signed(i: int, n: int) -> bytes:
        return (i % (1 << (8 * n))).to_bytes(n, "little")

    seeds = {
        "raw_one": bytes([0]) + x87(1),
        "raw_pi": bytes([0]) + x87(Fraction(314159265358979323846, 10**20)),
        "raw_large": bytes([0]) + raw_bits(0xC90FDAA22168C234, 0x7FFE),  # near the largest real
        "raw_negative_phase": bytes([0]) + x87(Fraction(-12566, 1000)),
        "raw_subnormal": bytes([0]) + raw_bits(0x123456789, 0),
        "raw_tiny_sine": bytes([0]) + raw_bits(1 << 63, 16383 - 34),  # below 2^-33
        # 1 - 2^-63: its ln lies 2^-64.6 units from a rounding boundary (the fast ln gives way).
        "one_minus_two_to_minus_63": bytes([1]) + signed(-1, 8) + bytes([0]),
        "one_plus_six_units": bytes([1]) + signed(6, 8) + bytes([0]),
        "two_pi": bytes([2]) + signed(4, 4) + bytes([0]) + signed(0, 1),
        "half_pi_times_2_to_40_neighbour": bytes([2]) + signed(1, 4) + bytes([40]) + signed(-1, 1),
        "ten_thousand_half_pi": bytes([2]) + signed(10000, 4) + bytes([0]) + signed(1, 1),
        # x = 0x9dd66b2b0ffaec87 2^-93: sin x lies 2^-60.5 units from a boundary (gives way).
        "small_sine_boundary": bytes([3]) + (0x9DD66B2B0FFAEC87).to_bytes(8, "little") + bytes([3]),
    }
    for name, data in seeds.items():
        write("fuzz_soft_functions", name, data)


def option_reader_seeds() -> None:
    fragment, arguments = b"\x00", b"\x01"
    seeds = {
        "link_empty": fragment,
        "link_lesson": fragment + b"#bits=3&unipolar&views=U,U3&f=0,5&tmax=10",
        "link_every_setting": fragment + b"uo=-2.5&us=1,25&f=4&phi=-179.999&umax=15&tmax=0.5&"
                              b"levels=16777216&unipolar&views=all&no-level-grid&no-sample-grid",
        "link_refused": fragment + b"uo=11&bits=9&tmax=11&views=U7&unipolar=1&bits",
        "link_unknown_and_outputs": fragment + b"farbe=rot&png=bild.png&dither=tri&help",
        "link_dither": fragment + b"dither=tri&bits=3&dither=xyz&dither=rect&dither",
        "link_markup": fragment + b"views=%3Cimg%20src%3Dx%20onerror%3Dalert(1)%3E&%3Cscript%3E",
        "link_percent": fragment + b"%75o=%2D2%2E5&us=%zz&f=5%&phi=%C3%A4&umax=%FF",
        "link_one_part_refused": fragment + b"phi=1e5000",
        "link_bits_against_levels": fragment + b"bits=3&levels=16",
        "link_digits": fragment + b"phi=12.3456789012345678901234&us=0.1000000000000000000001",
        "link_exponent": fragment + b"umax=1.5e1&uo=-0",
        "link_empty_parts": fragment + b"&&=&==&uo==1&",
        "args_lesson": arguments + b"--bits\x003\x00--unipolar\x00--views=U,U3\x00--f\x000,5",
        "args_stray": arguments + b"bild.png",
        "args_missing_value": arguments + b"--uo",
        "args_outputs": arguments + b"--png\x00a.png\x00--scale=3\x00--link\x00--uo=3",
        "args_refused": arguments + b"--levels=8\x00--bits=4",
        # Findings kept: a value that no text of up to 19 digits gives back ...
        "link_phi_23_digits":
            fragment + b"phi=12.346789012322839450617&us=0.10000000000000views=000000001",
        "link_uo_50_digits":
            fragment + b"uo=-6.588888888888882888888888888888888888888888888888&us=1,\xff\xff"
            b"\xff\xff25&\x07\x000&phi=-179.999&umax=15&tmax=0.5&levels=16777217&unipoll"
            b"\xea\xb7\x83{\x99\xe6\x87\xc5\x02@e-gr)d",
        # ... and U max read before the converter's switches (its derived values differ until
        # they are derived again).
        "link_umax_after_the_converter":
            fragment + b"uo=-2.\xc2&us=1,25&f=4&phi=-17&levels=16777216&unipolar&views=all&"
            b"no-level-grid91=9i.7-99&umev=4&phi=-179.999&umax=1",
    }
    for name, data in seeds.items():
        write("fuzz_option_reader", name, data)


if __name__ == "__main__":
    parse_number_seeds()
    number_text_seeds()
    entry_check_seeds()
    compute_signals_seeds()
    soft_functions_seeds()
    option_reader_seeds()
