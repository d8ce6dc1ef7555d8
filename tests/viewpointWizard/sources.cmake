# The tests of the pieces both Viewpoint kinds share, in the folders of those pieces; where a piece
# serves both kinds, one table runs over both. The kinds' fixtures are included by their path from
# here ("../physical/physicalFixture.h").
list(APPEND TAVIK_TEST_VIEWPOINTWIZARD_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/wizard/quitConvention_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/wizard/writesWithoutWindow_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/dialogs/viewpointDialogs_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/grid/layout_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/allocation/allocationStep_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/allocation/allocationWindow_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/duplicates/duplicateCopy_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/duplicates/duplicatesLayout_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/duplicates/duplicatesUnderFaults_test.cpp
)
