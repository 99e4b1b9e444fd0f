#pragma once

#include "dither.h"
#include "series.h"
#include "sn_table.h"
#include "sound_clips.h"
#include "spectrum.h"

#include <string>
#include <vector>

namespace kvantolab::measure {

// The switches of the measurement station itself.
struct StationSettings {
    DitherKind dither = DitherKind::None;
    Real errorBoostDb = 0; // requested: 0, 20 or 40
};

// Everything the station shows for one state of the main window's model.
struct Measurement {
    std::vector<SnRow> table;      // N = 2 ... 24
    SeriesFigures figures;         // the window's converter over 1 s
    Real fullScale = 0;            // A_FS of the window's converter, V
    Real floorDb = 0;              // the floor line, dB re A_FS
    std::string windowName;        // the spectral window, German
    std::vector<Real> quantisedDb; // bins 0 ... 5000 of the quantised series
    std::vector<Real> errorDb;     // bins 0 ... 5000 of the quantisation error
    SoundClips sound;
};

// Recomputes the measurement after a parameter change. The sine of the 1.5 s series is formed
// once per update; the table quantises its first second for every N. One station is used by
// one thread at a time.
class MeasurementStation {
public:
    // model: the main window's parameters with their converter values derived.
    const Measurement& Update(const TSignalModel& model, const StationSettings& settings);
    const Measurement& Last() const { return result_; }

private:
    const std::vector<Real>& DitherOf(DitherKind kind);

    SpectrumAnalyser analyser_;
    std::vector<Real> rectangularDither_;
    std::vector<Real> triangularDither_;
    QuantisedSeries series_;
    Measurement result_;
};

} // namespace kvantolab::measure
