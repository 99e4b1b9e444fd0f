#pragma once

#include "series.h"

#include <cstdint>
#include <span>
#include <vector>

namespace kvantolab::measure {

inline constexpr int kTableFirstBits = 2;
inline constexpr int kTableLastBits = 24;

// One row of the S/N table: the main window's signal and converter with N bits, over 1 s.
struct SnRow {
    int bits = 0;            // N
    std::int64_t levels = 0; // n = 2^N
    bool offered = false;    // N is one of the resolutions the window's list offers
    Real dU = 0;             // step height by the converter rule, V
    Real uqEff = 0;          // Uq eff over 1 s, V
    Real uniformUqEff = 0;   // dU / sqrt(12), V
    Real snDb = 0;           // S/N as the window defines it, dB
    Real totalSnDb = 0;      // S/N against the total error (quantised - unlimited), dB
    Real theoryDb = 0;       // 20 lg(U eff sqrt(12) / dU) with the window's U eff, dB
    Real lineDb = 0;         // 6.02 N + 1.76, dB
    bool overdriven = false; // some sample of the second lies outside the range
};

// The rows for N = 2 ... 24 from the 1 s series (samples 0 ... 10000 of unlimited, which may be
// longer); U max and the polarity are the window's, dU and U min follow from N by the
// converter rule. unitDither as for QuantiseSeries.
std::vector<SnRow> MakeSnTable(const TSignalModel& model, std::span<const Real> unlimited,
                               std::span<const Real> unitDither);

// The converter range of the window's U max and polarity with N bits.
ConverterRange RangeWithBits(const TSignalModel& model, int bits);

} // namespace kvantolab::measure
