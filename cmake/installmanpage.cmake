# Run by cmake --install (and by cpack, which installs the same way): writes
# the manual page for the prefix being installed to and installs it.
# Set by the caller: tavlo_manpage_source, tavlo_manpage_work, tavlo_datadir
# and tavlo_mandir (each relative to the prefix unless absolute), tavlo_gzip
# (empty or NOTFOUND without gzip) and the page's own @VARIABLES@.

foreach(dir IN ITEMS tavlo_datadir tavlo_mandir)
    if(NOT IS_ABSOLUTE "${${dir}}")
        set(${dir} "${CMAKE_INSTALL_PREFIX}/${${dir}}")
    endif()
endforeach()
set(TAVLO_FULL_DATADIR "${tavlo_datadir}")

set(page "${tavlo_manpage_work}/tavlo.6")
configure_file("${tavlo_manpage_source}" "${page}" @ONLY)
if(tavlo_gzip)
    # Compressed as Debian's packages keep it, without a time stamp so that
    # the same sources give the same file.
    execute_process(COMMAND "${tavlo_gzip}" -9nf "${page}" COMMAND_ERROR_IS_FATAL ANY)
    set(page "${page}.gz")
endif()
file(INSTALL DESTINATION "${tavlo_mandir}/man6" TYPE FILE FILES "${page}")
