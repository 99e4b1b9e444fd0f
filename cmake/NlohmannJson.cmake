# JSON in and out of the page's C interface: Debian's nlohmann-json (header only), as the target
# kvantolab_json. Under emscripten only its own folder of headers goes on the include path, copied
# into the build, so that the host's C library headers stay out of the WebAssembly build.
if(TARGET kvantolab_json)
    return()
endif()
add_library(kvantolab_json INTERFACE)
if(EMSCRIPTEN)
    find_path(KVANTOLAB_NLOHMANN_JSON_INCLUDE nlohmann/json.hpp PATHS /usr/include
              NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
    set(kvantolab_json_staged ${CMAKE_BINARY_DIR}/third-party/include)
    file(COPY ${KVANTOLAB_NLOHMANN_JSON_INCLUDE}/nlohmann DESTINATION ${kvantolab_json_staged})
    target_include_directories(kvantolab_json SYSTEM INTERFACE ${kvantolab_json_staged})
else()
    find_package(nlohmann_json 3.10 REQUIRED)
    target_link_libraries(kvantolab_json INTERFACE nlohmann_json::nlohmann_json)
endif()
