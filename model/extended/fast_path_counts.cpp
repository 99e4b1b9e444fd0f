/*
 * Keeps one set of counters per thread, so counting needs no lock.
 */
#include "fast_path_counts.h"

namespace kvantolab::extended {

namespace {

thread_local FastPathCounts counts;

} // namespace

FastPathCounts& ThreadFastPathCounts() {
    return counts;
}

} // namespace kvantolab::extended
