#pragma once

// The C interface of the tab "Abtastung" in the station's module (sampling_api.cpp), as a
// native caller sees it. The worker (worker.js) calls it through the module.

#include <cstdint>

extern "C" {

// Computes the tab's result of a parameter text (sampling_parameters.h): 1, or 0 when the text
// is refused (kv_sampling_error tells why). Everything below belongs to the last result
// computed, valid until the next call of kv_sampling_update.
int kv_sampling_update(const char* parameters);
const char* kv_sampling_error();
// The texts as JSON (sampling_json.h).
const char* kv_sampling_json();
// The plots' fields as bytes (web/plots/sampling_bytes.h).
const std::uint8_t* kv_sampling_plot_bytes();
int kv_sampling_plot_bytes_length();
// The clips at 48 kHz (which: 0 "Original", 1 "Abgetastet"), float samples in [-1, 1].
const float* kv_sampling_clip(int which);
int kv_sampling_clip_length(int which);
// The downloads, as kvantolab-export writes them: "codes" (--codes), "sampling-table"
// (--sampling-table), "wav-original" and "wav-sampled" (--sampling-wav with --sampling-source
// signal or sampled). Null for another name.
const std::uint8_t* kv_sampling_download(const char* what);
int kv_sampling_download_length();
}
