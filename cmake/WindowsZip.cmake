# The Windows download of the MinGW build (`cpack -G ZIP` in the build folder): rovek-cli.exe,
# linked statically so that it runs alone, its manual page as plain text for a system
# without man, and the README, in one folder of the zip.
find_program(ROVEK_GROFF groff REQUIRED)
set(ROVEK_MANUAL_TEXT ${CMAKE_BINARY_DIR}/rovek-cli.txt)
# -P-cbou: no escape sequences, bold, overstrike or underline; a text any editor shows.
add_custom_command(OUTPUT ${ROVEK_MANUAL_TEXT}
                   COMMAND ${ROVEK_GROFF} -man -Tutf8 -P-cbou ${CMAKE_SOURCE_DIR}/package/rovek-cli.1 > ${ROVEK_MANUAL_TEXT}
                   DEPENDS ${CMAKE_SOURCE_DIR}/package/rovek-cli.1
                   VERBATIM)
add_custom_target(rovek_manual_text ALL DEPENDS ${ROVEK_MANUAL_TEXT})

install(TARGETS rovek-cli RUNTIME DESTINATION .)
install(FILES ${ROVEK_MANUAL_TEXT} ${CMAKE_SOURCE_DIR}/README.md DESTINATION .)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME rovek-cli)
set(CPACK_PACKAGE_FILE_NAME rovek-cli-${PROJECT_VERSION}-windows-x86_64)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
