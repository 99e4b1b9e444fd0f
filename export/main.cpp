// kvantolab-export: the diagram and its numbers for worksheets, without a window.
#include "export/export_options.h"
#include "export/help_text.h"
#include "export/output_file.h"
#include "export/qr_picture.h"
#include "figures/measure_pictures.h"
#include "figures/png_picture.h"
#include "figures/sampling_pictures.h"
#include "figures/svg_picture.h"
#include "measure/resampler.h"
#include "measure/sampling.h"
#include "measure/station.h"
#include "measure/wav_writer.h"
#include "model/recompute.h"
#include "tables/csv_table.h"
#include "tables/measure/measure_tables.h"
#include "tables/settings_link.h"
#include "tables/measure/sampling_tables.h"
#include "tables/spreadsheet_table.h"

#include <QGuiApplication>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace {

// The help states these numbers to the user, so a change here needs the same change there.
constexpr int kWriteFailed = 1;
constexpr int kRefused = 2;

// Writes by length, so an empty text writes nothing. No line break is added; callers bring their
// own.
void Print(std::FILE* stream, const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stream);
}

// Qt's notes about the session (no runtime directory, no screen) are no news to a user of a
// command-line program; only its errors are passed on.
void QtMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    // After a fatal message Qt ends the program once the handler returns, so this is the last
    // chance to show its text.
    if (type == QtCriticalMsg || type == QtFatalMsg)
        Print(stderr, message.toStdString() + "\n");
}

// One finished file held in memory, text or binary. They are all collected before the first is
// written, so a refusal on the way, such as a link too long for its QR code, leaves no file
// behind.
struct Output {
    std::string path;
    std::string data;
};

// The bytes are copied into a std::string because Output keeps texts and binary data in the same
// type; zero bytes survive, as the length is stored.
std::string WavData(const std::vector<float>& clip) {
    const std::vector<std::uint8_t> wav =
        kvantolab::measure::EncodeWavFloat(clip, kvantolab::measure::kOutputRate);
    return {wav.begin(), wav.end()};
}

// The measuring station's tables and sound; its pictures need the QGuiApplication.
void AddStationFiles(const kvantolab::ExportRequest& request,
                     const kvantolab::measure::Measurement& m, std::vector<Output>& outputs) {
    using namespace kvantolab;
    // The measurement is already complete here; each path only decides whether its table or clip
    // is made from it.
    if (!request.snTablePath.empty())
        outputs.push_back({request.snTablePath, MakeSnTableCsv(m)});
    if (!request.spectrumPath.empty())
        outputs.push_back({request.spectrumPath, MakeSpectrumCsv(m)});
    if (!request.wavPath.empty())
        outputs.push_back({request.wavPath, WavData(measure::ClipOf(m.sound, request.wavSource))});
}

// The tables and the sound of the tab "Abtastung".
void AddSamplingFiles(const kvantolab::ExportRequest& request,
                      const kvantolab::measure::SamplingResult& result,
                      std::vector<Output>& outputs) {
    using namespace kvantolab;
    if (!request.samplingTablePath.empty())
        outputs.push_back({request.samplingTablePath, MakeSamplingTableCsv(result)});
    if (!request.codesPath.empty())
        outputs.push_back({request.codesPath, MakeCodeWordsCsv(result.codeWords)});
    if (!request.samplingWavPath.empty())
        outputs.push_back(
            {request.samplingWavPath, WavData(measure::ClipOf(result, request.samplingSource))});
}

void AddSamplingPlotFile(const std::string& path, kvantolab::SamplingPlot plot,
                         const kvantolab::measure::SamplingResult& result, int scale,
                         std::vector<Output>& outputs) {
    using namespace kvantolab;
    if (path.empty())
        return;
    if (PictureFormatOfPath(path) == PictureFormat::Svg)
        outputs.push_back({path, MakeSamplingPlotSvg(plot, result)});
    else
        outputs.push_back(
            {path, EncodePng(RenderSamplingPlotImage(plot, result, scale)).toStdString()});
}

// Follows the same rules as AddSamplingPlotFile, for the station's plots. Both have to run while
// the QGuiApplication exists, because drawing the texts needs fonts.
void AddPlotFile(const std::string& path, kvantolab::MeasurePlot plot,
                 const kvantolab::measure::Measurement& m, int scale,
                 std::vector<Output>& outputs) {
    using namespace kvantolab;
    if (path.empty())
        return;
    if (PictureFormatOfPath(path) == PictureFormat::Svg)
        outputs.push_back({path, MakeMeasurePlotSvg(plot, m)});
    else
        outputs.push_back({path, EncodePng(RenderMeasurePlotImage(plot, m, scale)).toStdString()});
}

} // namespace

int main(int argc, char** argv) {
    using namespace kvantolab;
    const ParsedArguments parsed =
        ParseExportArguments(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.ok) {
        Print(stderr, parsed.error + "\n");
        return kRefused;
    }
    // A copy, because Recompute writes its results into the model and parsed is const.
    ExportRequest request = parsed.request;
    // Help wins when both help and version are given, and either one ends the run before other
    // outputs in the same call are made.
    if (request.help) {
        Print(stdout, HelpText());
        return 0;
    }
    if (request.version) {
        Print(stdout, VersionText());
        return 0;
    }

    // The link is made from the settings before anything is computed.
    const std::string link = request.linkBase + SettingsLink(request);
    // Must come before the tables, the station, the sampling and the pictures, which all start
    // from this model.
    Recompute(request.model);
    const DiagramOptions options{request.selection, request.grids, true};
    std::vector<Output> outputs;
    std::string csvForStdout;
    if (!request.csvPath.empty()) {
        std::string csv = MakeCsvTables(request.model);
        // The table for the standard output is held back until the files are written, so a run
        // that fails earlier prints none of it.
        if (request.csvPath == "-")
            csvForStdout = std::move(csv);
        else
            outputs.push_back({request.csvPath, std::move(csv)});
    }
    if (!request.spreadsheetPath.empty())
        outputs.push_back({request.spreadsheetPath, MakeSpreadsheetFile(request.model)});
    // Made only when asked for: its transforms and resampler take milliseconds to set up.
    std::optional<measure::MeasurementStation> station;
    if (AsksForStationOutput(request)) {
        // The station is declared outside this block because the plots further down read Last()
        // again; Update has to run before the first of these reads.
        station.emplace();
        station->Update(request.model, measure::StationSettings{
                                           request.dither, static_cast<Real>(request.wavBoostDb)});
        AddStationFiles(request, station->Last(), outputs);
    }
    std::optional<measure::SamplingResult> sampling;
    if (AsksForSamplingOutput(request)) {
        sampling = measure::ComputeSampling(request.model, SamplingSettingsOf(request));
        AddSamplingFiles(request, *sampling, outputs);
    }
    // Tables and sound need no Qt application, so a run for a CSV alone never starts one. The path
    // of a new kind of picture has to be added to this condition, or the picture is silently left
    // out.
    if (!request.pngPath.empty() || !request.svgPath.empty() || !request.snPlotPath.empty() ||
        !request.spectrumPlotPath.empty() || !request.qrPath.empty() ||
        !request.samplingPlotPath.empty() || !request.samplingSpectrumPlotPath.empty()) {
        // Pictures need fonts, not a screen.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        // Installed before the application object, whose construction can already produce the
        // session notes to be held back. The platform variable above is read during construction
        // too, so it must be set by then.
        qInstallMessageHandler(QtMessages);
        // With a count of 1 Qt sees the program name only and does not interpret the export's own
        // options. It is a variable because QGuiApplication keeps a reference to it, so it has to
        // live as long as app.
        int qtArgc = 1;
        QGuiApplication app(qtArgc, argv);
        if (!request.pngPath.empty()) {
            const QByteArray png = EncodePng(RenderPicture(request.model, options, request.scale));
            outputs.push_back({request.pngPath, png.toStdString()});
        }
        if (!request.svgPath.empty())
            outputs.push_back(
                {request.svgPath, MakeSvgPicture(request.model, options,
                                                 request.svgEditableTexts ? SvgTexts::Editable
                                                                          : SvgTexts::Outlines)});
        if (!request.qrPath.empty()) {
            const std::optional<QImage> qr = QrCodeImage(link);
            // Counts as a refused call, since the settings and the address make the link too long.
            // Returning here drops the files collected so far, which keeps the help's promise that
            // status 2 means nothing was written.
            if (!qr) {
                Print(stderr, "Der Link ist zu lang für einen QR-Code (" +
                                  std::to_string(link.size()) + " Zeichen).\n");
                return kRefused;
            }
            outputs.push_back({request.qrPath, EncodePng(*qr).toStdString()});
        }
        // AsksForStationOutput covers both plot paths, so a plot that was asked for finds its
        // measurement here; the empty paths are passed over by AddPlotFile.
        if (station) {
            AddPlotFile(request.snPlotPath, MeasurePlot::SnOverBits, station->Last(), request.scale,
                        outputs);
            AddPlotFile(request.spectrumPlotPath, MeasurePlot::Spectrum, station->Last(),
                        request.scale, outputs);
        }
        if (sampling) {
            AddSamplingPlotFile(request.samplingPlotPath, SamplingPlot::Signal, *sampling,
                                request.scale, outputs);
            AddSamplingPlotFile(request.samplingSpectrumPlotPath, SamplingPlot::Spectrum, *sampling,
                                request.scale, outputs);
        }
    }

    // The first failure ends the run: files written before it stay, the later ones are not
    // attempted, and neither the link nor the CSV is printed.
    for (const Output& output : outputs) {
        const std::string error = WriteFileAtomically(output.path, output.data);
        if (!error.empty()) {
            Print(stderr, error + "\n");
            return kWriteFailed;
        }
    }
    // When the link and the CSV both go to the standard output, the link is the first line and the
    // tables follow.
    if (request.link)
        Print(stdout, link + "\n");
    Print(stdout, csvForStdout);
    // The output is buffered, so a full disk or a closed pipe may show only at the flush; it then
    // counts as a failed write.
    return std::fflush(stdout) == 0 ? 0 : kWriteFailed;
}
