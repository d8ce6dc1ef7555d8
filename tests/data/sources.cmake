list(APPEND TAVIK_TEST_DATA_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/database_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/connection_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tools_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/toolsOrdering_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/lookups_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/viewpointRow_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sharedVars_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/openUnderFaults_test.cpp
)
