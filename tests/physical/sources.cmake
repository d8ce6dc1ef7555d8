# The tests of the Physical Viewpoint, in the folders of its features. What it does as the
# Organisational kind does, through a shared piece, is tested over both kinds in tests_viewpointWizard.
list(APPEND TAVIK_TEST_PHYSICAL_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/dialogs/passManagement_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/dialogs/passDialogs_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/subsystems/subSystemsWindow_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/flows/flowNaming_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/wizard/quitConvention_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainRoad_test.cpp
)
list(APPEND TAVIK_TEST_PHYSICAL_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/duplicates/duplicatesWindow_test.cpp
)
list(APPEND TAVIK_TEST_PHYSICAL_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/flows/physicalDataflows_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/flows/samplePhysicalDataflows_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/flows/pairingAgreement_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/flows/namingWindow_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/flows/flowsUnderFaults_test.cpp
)
list(APPEND TAVIK_TEST_PHYSICAL_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/modules/modulesStep_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/modules/modulesWindow_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/modulesAllocation/moduleAllocation_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/modulesAllocation/modulesAllocationWindow_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/modulesAllocation/modulesRoad_test.cpp
)
list(APPEND TAVIK_TEST_PHYSICAL_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/allocation/allocationUnderFaults_test.cpp
)
# The writes of the dialogs and of the steps under faults, the Organisational kind's with them.
list(APPEND TAVIK_TEST_PHYSICAL_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/wizard/writesUnderFaults_test.cpp
)
