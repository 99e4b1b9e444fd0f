/*
 * Computes the converter's step, lowest value and half step from Umax, Nmax and Bipolar and
 * formats them as texts; the Apply functions store their setting first and derive second, because
 * the derivation reads it.
 */
#include "converter.h"

#include "number_text.h"

#include "real_math.h"

namespace kvantolab {

std::int64_t PowerOfTwo(int n) {
    Real power = 1;
    for (int i = 0; i < n; ++i)
        power *= 2;
    return RoundToInt64(power);
}

void DeriveConverterValues(TSignalModel& model) {
    if (model.Bipolar) {
        const std::int64_t levels = model.Nmax + 1;
        // Umin + Nmax * dU comes out at Umax: with Umax = 10 and Nmax = 255, dU = 20 / 256 =
        // 0.078125 and Umin = -9.921875.
        model.dU = (model.Umax * 2) / static_cast<Real>(levels);
        model.Umin = (-model.Umax) + model.dU;
    } else {
        model.dU = model.Umax / static_cast<Real>(model.Nmax);
        model.Umin = 0;
    }
    model.dUq = model.dU / 2;
}

ConverterTexts MakeConverterTexts(const TSignalModel& model) {
    ConverterTexts texts;
    texts.umax = FormatNumber(model.Umax, kPattern9_4);
    texts.stepText = "dU = " + FormatNumber(model.dU * 1000, kPattern9_3) + " mV";
    texts.umin = "U min  =     " + FormatNumber(model.Umin, kPattern9_4) + " V";
    texts.duq = "|dUq| = " + FormatNumber(model.dUq * 1000, kPattern9_3) + " mV";
    return texts;
}

void ApplyBitCount(TSignalModel& model, std::uint8_t bits) {
    model.Nbit = bits;
    model.Nmax = PowerOfTwo(bits) - 1;
    DeriveConverterValues(model);
}

void ApplyLevelCount(TSignalModel& model, std::int64_t levels) {
    // The count need not be a power of two: 100 levels give a quotient of about 6.64, so Nbit
    // becomes 7 while Nmax is exactly 99.
    const Real quotient = Log(static_cast<Real>(levels)) / Log(2);
    model.Nbit = static_cast<std::uint8_t>(RoundToInt64(quotient) & 0xFF);
    model.Nmax = levels - 1;
    DeriveConverterValues(model);
}

void ApplyPolarity(TSignalModel& model, bool bipolar) {
    model.Bipolar = bipolar;
    if (!bipolar)
        model.Umin = 0;
    DeriveConverterValues(model);
}

} // namespace kvantolab
