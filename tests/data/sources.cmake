list(APPEND TAVIK_TEST_DATA_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/database_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/connection_test.cpp
)
