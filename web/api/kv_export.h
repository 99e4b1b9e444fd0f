#pragma once

// Marks a function of the browser edition's C interface: kept and exported by emscripten, a
// plain C function in a native build (where the interface is compiled for tests).

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#define KV_EXPORT extern "C" EMSCRIPTEN_KEEPALIVE
#else
#define KV_EXPORT extern "C"
#endif
