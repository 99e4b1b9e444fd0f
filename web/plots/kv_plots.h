#pragma once

// The functions of the plots' C interface (web/plots/plots_api.cpp) as a native caller sees
// them. The page calls them through the module.

#include <cstdint>

extern "C" {

std::uint8_t* kv_plots_buffer(int length);
int kv_plots_take(int length);
double* kv_plots_doubles(int count);
int kv_plots_take_doubles(int count, const char* windowName);
const std::uint8_t* kv_plot_pixels(int plot, int scale);
int kv_plot_width(int plot);
int kv_plot_height(int plot);
}
