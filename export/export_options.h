#pragma once

#include "export/station_choices.h"
#include "tables/diagram_settings.h"
#include "measure/sampling.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kvantolab {

inline constexpr int kMinScale = 1;
inline constexpr int kMaxScale = 4;
inline constexpr int kDefaultScale = 2;

// What one run of the export is asked to do: the diagram's settings (the window's defaults with
// the options applied over them; nothing is computed yet) and the files to write.
struct ExportRequest : DiagramSettings {
    std::string pngPath; // empty: no picture
    int scale = kDefaultScale;
    std::string svgPath;         // empty: no vector graphics
    std::string csvPath;         // empty: no table; "-" for the standard output
    std::string spreadsheetPath; // empty: no spreadsheet file
    // The SVG's texts as editable <text> elements instead of glyph outlines.
    bool svgEditableTexts = false;
    // The measuring station's settings and outputs; an empty path: no such file.
    measure::DitherKind dither = measure::DitherKind::None;
    measure::SoundSource wavSource = kDefaultSoundSource;
    int wavBoostDb = 0;
    std::string wavPath;
    std::string snTablePath;
    std::string spectrumPath;
    std::string snPlotPath;
    std::string spectrumPlotPath;
    // The settings as a link: its fragment printed, its QR code written, the page's address.
    bool link = false;
    std::string qrPath;
    std::string linkBase;
    // The tab "Abtastung": its f (none given: the f of the signal), its settings and outputs.
    std::optional<Real> samplingFreqHz;
    int samplingRateItem = kDefaultSamplingRateItem;
    int samplingTimeRangeItem = kDefaultSamplingTimeRangeItem;
    bool antiAlias = false;
    bool samplingQuantised = false;
    measure::SamplingSource samplingSource = kDefaultSamplingSource;
    std::string samplingTablePath;
    std::string samplingPlotPath;
    std::string samplingSpectrumPlotPath;
    std::string samplingWavPath;
    std::string codesPath;
    bool help = false;
    bool version = false;
};

// True when the request names a file of the measuring station.
bool AsksForStationOutput(const ExportRequest& request);
// True when it names a file of the tab "Abtastung".
bool AsksForSamplingOutput(const ExportRequest& request);
// The tab's settings the request makes, its f that of the signal unless --sampling-f gave one.
measure::SamplingSettings SamplingSettingsOf(const ExportRequest& request);

struct ParsedArguments {
    bool ok = false;
    ExportRequest request;
    std::string error; // when refused: the German message, lines separated by '\n'
};

// Reads the options (without the program name). Numbers are judged by the entry fields' own
// checks, the lists by their own items; the first refused option ends the reading.
ParsedArguments ParseExportArguments(const std::vector<std::string>& args);

} // namespace kvantolab
