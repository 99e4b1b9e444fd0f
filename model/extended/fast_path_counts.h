#pragma once

#include <cstdint>

// How often the fast evaluations of the sine and the logarithms decided the rounding, and how
// often they gave way to the 256-bit evaluation; how often a nearest integer was decided in
// double precision (bounded_double.h), and how often it gave way to the extended operations: for
// the tests and the benchmarks.
namespace kvantolab::extended {

struct FastPathCount {
    // Arguments that reached the fast evaluation (the finite ones that need a series; for the
    // nearest integer every value asked for).
    std::uint64_t evaluations = 0;
    // Those whose rounding the fast evaluation could not decide.
    std::uint64_t fallbacks = 0;
};

struct FastPathCounts {
    FastPathCount sine;
    FastPathCount logarithm;
    FastPathCount decimalLogarithm;
    FastPathCount nearestInteger;
};

// The counts of this thread since it started; the tests and benchmarks reset them at will.
FastPathCounts& ThreadFastPathCounts();

} // namespace kvantolab::extended
