# The tests of the Organisational Viewpoint, in the folders of its features.
list(APPEND TAVIK_TEST_ORGANISATIONAL_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/flows/organisationDataflows_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/flows/sampleOrganisationDataflows_test.cpp
)
list(APPEND TAVIK_TEST_ORGANISATIONAL_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/flows/orgNamingWindow_test.cpp
)
