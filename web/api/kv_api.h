#pragma once

// The functions of the page's C interface (web/api/api.cpp, web/api/api_downloads.cpp) as a
// native caller (a test) sees them. The page calls them through the module.

#include <cstdint>

extern "C" {

// Each answer is a JSON text, UTF-8, owned by the module and valid until the next call.
const char* kv_start();
const char* kv_enter(const char* field, const char* text);
const char* kv_select(const char* control, int value);
const char* kv_apply(const char* settingsJson);
const char* kv_open_link(const char* fragment);
const char* kv_set_dither(const char* word);

// The downloads, for the page's settings.
const std::uint8_t* kv_picture();
int kv_picture_height();
const std::uint8_t* kv_csv_tables();
const std::uint8_t* kv_spreadsheet_file();
int kv_download_length();
}
