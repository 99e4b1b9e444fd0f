// What the desktop's measuring station measures for a parameter set, as the measurement bytes
// that the station's worker hands to the page (web/plots/measurement_bytes.h): the input of the
// page's plots in the comparison with kvantolab-export's (tests/web_plots/plots_test.mjs).
//   station_result_dump RESULT OPTION...
// The options are kvantolab-export's, read by its own reader (the outputs they name are not
// written); the station measures as kvantolab-export does for them.
#include "export/export_options.h"
#include "measure/station.h"
#include "model/recompute.h"
#include "web/plots/measurement_bytes.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    using namespace kvantolab;
    if (argc < 2) {
        std::fputs("usage: station_result_dump RESULT [kvantolab-export's options]\n", stderr);
        return 2;
    }
    const ParsedArguments parsed =
        ParseExportArguments(std::vector<std::string>(argv + 2, argv + argc));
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
    std::ofstream out(argv[1], std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    return out ? 0 : 1;
}
