# Files that Debian installs compressed: manual pages and the changelog (-n: no time stamp
# inside, so the package is reproducible).
find_program(KVANTOLAB_GZIP gzip REQUIRED)

# kvantolab_compressed(TARGET SOURCE OUTPUT_VARIABLE): compresses SOURCE (relative to the
# calling folder) with the target TARGET and sets OUTPUT_VARIABLE to the compressed file.
function(kvantolab_compressed target source output_variable)
    get_filename_component(name ${source} NAME)
    set(compressed ${CMAKE_CURRENT_BINARY_DIR}/${name}.gz)
    add_custom_command(OUTPUT ${compressed}
                       COMMAND ${KVANTOLAB_GZIP} -9nc ${CMAKE_CURRENT_SOURCE_DIR}/${source}
                               > ${compressed}
                       DEPENDS ${source}
                       COMMENT "Compressing ${name}"
                       VERBATIM)
    add_custom_target(${target} ALL DEPENDS ${compressed})
    set(${output_variable} ${compressed} PARENT_SCOPE)
endfunction()

# kvantolab_manual_page(TARGET PAGE): the manual page PAGE, compressed and installed into
# section 1.
function(kvantolab_manual_page target page)
    kvantolab_compressed(${target} ${page} compressed)
    install(FILES ${compressed} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()
