# Installs the build into a fresh prefix and reads the manual page installed
# there: it must name that prefix's folder of the help page and the sounds,
# and no other. Run as
#     cmake -DBUILD_DIR=<build> -DPREFIX=<scratch folder> -P manpage_names_prefix.cmake

file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)

file(GLOB page "${PREFIX}/share/man/man6/tavlo.6*")
if(NOT page)
    message(FATAL_ERROR "no manual page under ${PREFIX}/share/man/man6")
endif()
if(page MATCHES "\\.gz$")
    find_program(GZIP_PROGRAM gzip REQUIRED)
    execute_process(COMMAND "${GZIP_PROGRAM}" -dc "${page}" OUTPUT_VARIABLE text COMMAND_ERROR_IS_FATAL ANY)
else()
    file(READ "${page}" text)
endif()

string(FIND "${text}" "${PREFIX}/share/tavlo/" at)
if(at EQUAL -1)
    message(FATAL_ERROR "the manual page installed under ${PREFIX} does not name ${PREFIX}/share/tavlo/")
endif()
string(REPLACE "${PREFIX}/share/tavlo/" "" rest "${text}")
if(rest MATCHES "[^ ]*/share/tavlo")
    message(FATAL_ERROR "the manual page installed under ${PREFIX} also names ${CMAKE_MATCH_0}")
endif()
file(REMOVE_RECURSE "${PREFIX}")
message(STATUS "the manual page names ${PREFIX}/share/tavlo/")
