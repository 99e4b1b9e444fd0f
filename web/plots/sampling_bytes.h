#pragma once

// The result of the tab "Abtastung" as bytes, as the station's worker hands it to the page for
// its two plots: every field the plots read (plot/measure/sampling_plots.h), each real as its
// 10 bytes of the x87 format, so that the page paints from the very values the worker computed.
// The clips and the code words are not in it (the clips go as Float32Arrays of their own, the
// code words as the texts of the table).
//
//   "KVAB", uint32 version 1;
//   settings: the real freqHz, int32 rateItem, int32 timeRangeItem, uint8 antiAlias,
//             uint8 quantised;
//   int32 rateHz, int32 bits;
//   figures: int64 k, the reals signedAliasHz, aliasHz, uint8 theoremHolds, uint8 atHalfRate,
//            the reals dataRateKbits, dataPerMinuteKb;
//   uint8 filtered, the reals offset, amplitude, umin, umax, tmax;
//   701 reals signal, 701 reals reconstruction;
//   uint32 S and S reals sampleTimes, uint32 S and S reals sampleValues;
//   uint32 L, then L lines: the real hz and uint8 kind (0 signal, 1 image, 2 alias);
//   the real gain, uint8 clipped.

#include "measure/sampling.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace kvantolab::web {

inline constexpr std::uint32_t kSamplingBytesVersion = 1;

std::vector<std::uint8_t> SamplingPlotBytes(const measure::SamplingResult& result);

// The result of bytes written by SamplingPlotBytes (without clips and code words); none for
// bytes of another layout or version, too few or too many.
std::optional<measure::SamplingResult> ReadSamplingPlotBytes(std::span<const std::uint8_t> bytes);

} // namespace kvantolab::web
