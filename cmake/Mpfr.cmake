# MPFR and GMP, for the exact references of the tests and the fuzz targets: the interface
# library kvantolab_mpfr.
find_path(KVANTOLAB_MPFR_INCLUDE_DIR mpfr.h REQUIRED)
find_path(KVANTOLAB_GMP_INCLUDE_DIR gmp.h REQUIRED)
find_library(KVANTOLAB_MPFR_LIBRARY mpfr REQUIRED)
find_library(KVANTOLAB_GMP_LIBRARY gmp REQUIRED)
add_library(kvantolab_mpfr INTERFACE)
target_include_directories(kvantolab_mpfr INTERFACE ${KVANTOLAB_MPFR_INCLUDE_DIR}
                                                    ${KVANTOLAB_GMP_INCLUDE_DIR})
target_link_libraries(kvantolab_mpfr INTERFACE ${KVANTOLAB_MPFR_LIBRARY} ${KVANTOLAB_GMP_LIBRARY})
