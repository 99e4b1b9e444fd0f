/*
 * Runs the whole measurement for one model state and keeps the outcome in a single result object.
 * One unlimited series of 1.5 s feeds both the table and the station's own quantisation, whose
 * arrays then supply the spectra and the sound clips. Update returns a reference to that object,
 * so the next call overwrites what the caller sees.
 */
#include "station.h"

namespace kvantolab::measure {

const std::vector<Real>& MeasurementStation::DitherOf(DitherKind kind) {
    static const std::vector<Real> none;
    std::vector<Real>& dither =
        kind == DitherKind::Rectangular ? rectangularDither_ : triangularDither_;
    // Must come before the cache is filled: for None the reference above points at the triangular
    // buffer.
    if (kind == DitherKind::None)
        return none;
    // Each kind is generated once and kept, so later updates reuse the same dither and differ
    // through the parameters alone.
    if (dither.empty())
        dither = UnitDither(kind, kSoundSampleCount + 1);
    return dither;
}

const Measurement& MeasurementStation::Update(const TSignalModel& model,
                                              const StationSettings& settings) {
    const std::vector<Real> unlimited = UnlimitedSeries(model, kSoundSampleCount);
    const std::vector<Real>& dither = DitherOf(settings.dither);
    const ConverterRange range = RangeOf(model);

    result_.table = MakeSnTable(model, unlimited, dither);

    // Fills series_, which the spectra and clips below read. All 15001 samples are quantised,
    // while the figures stop at sample 10000.
    QuantiseSeries(model, range, unlimited, dither, kFigureSampleCount, series_);
    result_.figures = series_.figures;
    result_.fullScale = FullScaleAmplitude(range);
    result_.floorDb = FloorLineDb(range.dU, result_.fullScale);

    const SpectralWindow& window = analyser_.WindowFor(model.Freq);
    result_.windowName = window.name;
    analyser_.Levels(series_.quantised, window, result_.fullScale, result_.quantisedDb);
    analyser_.Levels(series_.sampleError, window, result_.fullScale, result_.errorDb);

    result_.sound = MakeSoundClips(unlimited, series_.quantised, series_.totalError,
                                   result_.fullScale, settings.errorBoostDb);
    return result_;
}

} // namespace kvantolab::measure
