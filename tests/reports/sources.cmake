# The tests of the report writers, the dispatch and the "Report Saved" window.
list(APPEND TAVIK_TEST_REPORTS_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/reportWriter_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/reportFass_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/reportPass_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/reportOrg_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/frmRep_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/frmReportSaved_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sampleReports_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/reportFaults_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/export/exportCopy_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/export/frmExport_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/export/exportFaults_test.cpp
)
