#pragma once

// The C interface of the station's module (station_api.cpp), as a native caller sees it. The
// worker (worker.js) calls it through the module.

#include <cstdint>

extern "C" {

// Makes the station (its windows and the transform's plan): 1, or 0 when that failed.
int kv_station_start();
// Computes the measurement of a parameter text (station_parameters.h): 1, or 0 when the text is
// refused or the computation failed (kv_station_error tells why). Everything below belongs to
// the last measurement computed, valid until the next call of kv_station_update.
int kv_station_update(const char* parameters);
const char* kv_station_error();
// The measurement as JSON (station_json.h).
const char* kv_station_json();
// The levels of bins 0 ... 5000 in dB re A_FS as doubles, of the quantised series (which 0) or
// of the quantisation error (which 1); minus infinity for a bin without power.
const double* kv_station_levels(int which);
int kv_station_level_count();
// The clips at 48 kHz (which: 0 signal, 1 quantised, 2 error), float samples in [-1, 1].
const float* kv_station_clip(int which);
int kv_station_clip_length(int which);
// The downloads, as kvantolab-export writes them: "sn-table" (--sn-table), "spectrum"
// (--spectrum), "wav-signal", "wav-quantised", "wav-error" (--wav with --wav-source and the
// boost of the parameters as --wav-boost); and "sn-spreadsheet", the S/N table's cells as the
// spreadsheet file of --tabelle writes cells (tables/measure/measure_tables.h). Null for another
// name.
const std::uint8_t* kv_station_download(const char* what);
int kv_station_download_length();
}
