// What the desktop's measuring station measures for a parameter set, in both forms that the
// station's worker may hand to the page: the measurement's bytes (web/plots/measurement_bytes.h)
// and the doubles the plots read (web/plots/measurement_doubles.h, little-endian); the input of
// the page's plots in the comparison with kvantolab-export's (tests/web_plots/plots_test.mjs).
//   station_result_dump BYTES DOUBLES OPTION...
// The options are kvantolab-export's, read by its own reader (the outputs they name are not
// written); the station measures as kvantolab-export does for them.
#include "export/export_options.h"
#include "measure/station.h"
#include "model/recompute.h"
#include "tests/web_plots/plot_doubles.h"
#include "web/plots/measurement_bytes.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    using namespace kvantolab;
    if (argc < 3) {
        std::fputs("usage: station_result_dump BYTES DOUBLES [kvantolab-export's options]\n",
                   stderr);
        return 2;
    }
    const ParsedArguments parsed =
        ParseExportArguments(std::vector<std::string>(argv + 3, argv + argc));
    if (!parsed.ok) {
        std::fprintf(stderr, "%s\n", parsed.error.c_str());
        return 2;
    }
    ExportRequest request = parsed.request;
    Recompute(request.model);
    measure::MeasurementStation station;
    station.Update(request.model,
                   measure::StationSettings{request.dither, static_cast<Real>(request.wavBoostDb)});
    const std::vector<std::uint8_t> bytes = web::MeasurementBytes(station.Last());
    const std::vector<double> doubles = test::PlotDoubles(station.Last());
    std::ofstream out(argv[1], std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    std::ofstream outDoubles(argv[2], std::ios::binary);
    outDoubles.write(reinterpret_cast<const char*>(doubles.data()),
                     static_cast<std::streamsize>(doubles.size() * sizeof(double)));
    return out && outDoubles ? 0 : 1;
}
