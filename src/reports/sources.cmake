# Reports: the dispatch, the writers of the Functional, Physical and Organisational Viewpoint reports
# on their one writer, and the "Report Saved" window.
list(APPEND TAVIK_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/reportWriter.cpp
    ${CMAKE_CURRENT_LIST_DIR}/openDatabaseFiles.cpp
    ${CMAKE_CURRENT_LIST_DIR}/reportFass.cpp
    ${CMAKE_CURRENT_LIST_DIR}/reportPass.cpp
    ${CMAKE_CURRENT_LIST_DIR}/reportOrg.cpp
    ${CMAKE_CURRENT_LIST_DIR}/frmRep.cpp
    ${CMAKE_CURRENT_LIST_DIR}/reportSaved.cpp
    ${CMAKE_CURRENT_LIST_DIR}/export/exportCopy.cpp
)
list(APPEND TAVIK_UI_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/frmReportSaved.cpp
    ${CMAKE_CURRENT_LIST_DIR}/export/frmExport.cpp
)
