// The desktop's measurement of a parameter text (web/station/station_parameters.h) as the
// station's module answers it (web/station/station_json.h): the texts the Messplatz window shows
// of it, for the comparison with the page's worker (compare_test.mjs).
//   station_json_dump "f=0.997 bits=20 dither=tri"
#include "measure/station.h"
#include "web/station/station_json.h"
#include "web/station/station_parameters.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    using namespace kvantolab;
    web::StationParameters parameters;
    std::string error;
    if (argc != 2 || !web::ReadStationParameters(argv[1], parameters, error)) {
        std::fprintf(stderr, "station_json_dump PARAMETERS: %s\n", error.c_str());
        return 2;
    }
    measure::MeasurementStation station;
    const std::string json =
        web::MeasurementJson(station.Update(parameters.model, parameters.settings));
    std::fwrite(json.data(), 1, json.size(), stdout);
    return 0;
}
