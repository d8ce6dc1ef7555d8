# The tests of the Physical Viewpoint, in the folders of its features.
list(APPEND TAVIK_TEST_PHYSICAL_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/flows/flowNaming_test.cpp
)
