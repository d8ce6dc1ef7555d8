# The tests of the Organisational Viewpoint, in the folders of its features.
list(APPEND TAVIK_TEST_ORGANISATIONAL_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/flows/organisationDataflows_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/flows/sampleOrganisationDataflows_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/flows/orgPairingAgreement_test.cpp
)
list(APPEND TAVIK_TEST_ORGANISATIONAL_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/duplicates/orgDuplicates_test.cpp
)
list(APPEND TAVIK_TEST_ORGANISATIONAL_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/flows/orgNamingWindow_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/flows/orgFlowsUnderFaults_test.cpp
)
# The first road: the Delete that only this kind has, the Organisations step and the main road on the
# bundled sample. New, Open and Delete, the quit rule and the Allocation to Organisations window are
# tested in one table with the Physical kind's in tests_viewpointWizard.
list(APPEND TAVIK_TEST_ORGANISATIONAL_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/dialogs/orgDialogs_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/organisations/organisationsWindow_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainRoad_test.cpp
)
# The New dialog when its base goes elsewhere. The writes of the Organisations and Allocation to
# Organisations steps, Open and Delete under faults run with the Physical kind's in tests_physical.
list(APPEND TAVIK_TEST_ORGANISATIONAL_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/organisations/orgWritesUnderFaults_test.cpp
)
