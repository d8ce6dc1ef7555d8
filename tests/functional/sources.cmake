# The tests of the Functional Viewpoint, in the folders of its features.
list(APPEND TAVIK_TEST_FUNCTIONAL_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/steps/stepRules_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/steps/userNeedsStep_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/steps/functionsStep_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/steps/wizardWindows_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/steps/listStepWindow_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/steps/dataflowsStep_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/steps/datastoresStep_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/steps/additionalDataflowsStep_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/steps/terminatorsActorsStep_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/steps/laterStepQueries_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/steps/laterStepsWindows_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/steps/listEntries_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/management/newFunctionalViewpoint_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/management/fassManagement_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/management/managementWindows_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/exploring/subAreaExploring_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/check/consistencyCheck_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/check/consistencyCheckSample_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/check/consistencyCheckRules_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/check/checkWindow_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/check/missingElementsWindow_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/richText/textRunRenderer_test.cpp
)
list(APPEND TAVIK_TEST_FUNCTIONAL_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/generator/viewpointGenerator_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/generator/sampleViewpoints_test.cpp
)
# The sample's Viewpoints are compared with what the generator makes from the sample's SQL text.
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/generator/sampleViewpoints_test.cpp
    PROPERTIES COMPILE_DEFINITIONS TAVIK_SAMPLE_SOURCE_DIR="${TAVIK_SAMPLE_SOURCE}")
# The wizard and its windows under faults: other programs at the file, odd identifiers and names.
list(APPEND TAVIK_TEST_FUNCTIONAL_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/steps/saveUnderFaults_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/steps/saveDifference_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/steps/stepFaults_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/management/openUnderFaults_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/check/missingElementsFaults_test.cpp
)
