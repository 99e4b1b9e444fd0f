# kvantolab_manual_page(TARGET PAGE): compresses the manual page PAGE (a path relative to the
# calling folder, e.g. kvantolab.1) as Debian installs manual pages (-n: no time stamp inside),
# builds it with the target TARGET and installs it into section 1.
find_program(KVANTOLAB_GZIP gzip REQUIRED)

function(kvantolab_manual_page target page)
    get_filename_component(name ${page} NAME)
    set(compressed ${CMAKE_CURRENT_BINARY_DIR}/${name}.gz)
    add_custom_command(OUTPUT ${compressed}
                       COMMAND ${KVANTOLAB_GZIP} -9nc ${CMAKE_CURRENT_SOURCE_DIR}/${page}
                               > ${compressed}
                       DEPENDS ${page}
                       COMMENT "Compressing the manual page ${name}"
                       VERBATIM)
    add_custom_target(${target} ALL DEPENDS ${compressed})
    install(FILES ${compressed} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()
