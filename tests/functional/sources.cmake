list(APPEND TAVIK_TEST_FUNCTIONAL_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/stepRules_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/userNeedsStep_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/functionsStep_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/newFunctionalViewpoint_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/wizardWindows_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/listStepWindow_test.cpp
)
list(APPEND TAVIK_TEST_FUNCTIONAL_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/fassManagement_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/subAreaExploring_test.cpp
)
list(APPEND TAVIK_TEST_FUNCTIONAL_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/consistencyCheck_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/consistencyCheckSample_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/textRunRenderer_test.cpp
)
list(APPEND TAVIK_TEST_FUNCTIONAL_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/managementWindows_test.cpp
)
list(APPEND TAVIK_TEST_FUNCTIONAL_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/dataflowsStep_test.cpp
)
list(APPEND TAVIK_TEST_FUNCTIONAL_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/datastoresStep_test.cpp
)
list(APPEND TAVIK_TEST_FUNCTIONAL_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/additionalDataflowsStep_test.cpp
)
list(APPEND TAVIK_TEST_FUNCTIONAL_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/terminatorsActorsStep_test.cpp
)
list(APPEND TAVIK_TEST_FUNCTIONAL_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/laterStepQueries_test.cpp
)
list(APPEND TAVIK_TEST_FUNCTIONAL_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/laterStepsWindows_test.cpp
)
list(APPEND TAVIK_TEST_FUNCTIONAL_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/checkWindow_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/missingElementsWindow_test.cpp
)
list(APPEND TAVIK_TEST_FUNCTIONAL_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/listEntries_test.cpp
)
