#pragma once

// The measuring station's result as bytes, as the station's worker hands it to the page: every
// field of measure::Measurement but the three clips' samples (those go as Float32Arrays of
// their own). Each real is its 10 bytes of the x87 format, so that the page paints from the very
// values the station computed. Both ends are little-endian (x86, WebAssembly).
//
//   offset  size  what
//   0       4     "KVMS"
//   4       4     uint32 version: 1
//   8       4     uint32 R: rows of the S/N table (23: N = 2 ... 24)
//   12      R*84  each row: int32 bits, int64 levels, uint8 offered, uint8 overdriven, then the
//                 reals dU, uqEff, uniformUqEff, snDb, totalSnDb, theoryDb, lineDb
//   ...     51    figures: the reals uqEff, snDb, totalEff, totalSnDb, ueff, uint8 overdriven
//   ...     20    the reals fullScale, floorDb
//   ...     4+L   uint32 L, the spectral window's name: L bytes of UTF-8
//   ...     4+10B uint32 B (5001), quantisedDb: B reals
//   ...     4+10B uint32 B, errorDb: B reals
//   ...     21    sound: the reals gain, appliedBoostDb, uint8 clipped
//
// A real's 10 bytes: the 64-bit significand (bytes 0 ... 7), then the sign with the biased
// exponent (bytes 8 and 9), as an x87 unit stores it and SoftExtended keeps it.

#include "measure/station.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace kvantolab::web {

inline constexpr std::uint32_t kMeasurementBytesVersion = 1;

std::vector<std::uint8_t> MeasurementBytes(const measure::Measurement& measurement);

// The measurement of bytes written by MeasurementBytes (its clips without samples); none for
// bytes of another layout or version, too few or too many.
std::optional<measure::Measurement> ReadMeasurementBytes(std::span<const std::uint8_t> bytes);

} // namespace kvantolab::web
