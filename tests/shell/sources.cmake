list(APPEND TAVIK_TEST_SHELL_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/layout_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/startupSettings_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/startup_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/frmMain_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/frmSplash_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/help_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/startupFaults_test.cpp
)
# The help pages are checked where they are written.
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/help_test.cpp PROPERTIES
    COMPILE_DEFINITIONS "TAVIK_HELP_SOURCE=\"${CMAKE_SOURCE_DIR}/resources/help\"")
