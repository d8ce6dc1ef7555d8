list(APPEND TAVIK_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/dbError.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sqlText.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Database.cpp
    ${CMAKE_CURRENT_LIST_DIR}/databaseCopy.cpp
    ${CMAKE_CURRENT_LIST_DIR}/databaseSchema.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sqliteValues.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Recordset.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sampleBuilder.cpp
    ${CMAKE_CURRENT_LIST_DIR}/connection.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sharedVars.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tools.cpp
    ${CMAKE_CURRENT_LIST_DIR}/toolsOrdering.cpp
    ${CMAKE_CURRENT_LIST_DIR}/help.cpp
    ${CMAKE_CURRENT_LIST_DIR}/lookups.cpp
    ${CMAKE_CURRENT_LIST_DIR}/viewpointRow.cpp
)
list(APPEND TAVIK_UI_SOURCES
)
