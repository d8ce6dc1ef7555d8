list(APPEND TAVIK_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/flows/organisationDataflows.cpp
)
list(APPEND TAVIK_UI_SOURCES
)
list(APPEND TAVIK_UI_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/duplicates/frmOrgAllocateDuplicates.cpp
)
list(APPEND TAVIK_UI_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/flows/frmOrgNamingOrgDF.cpp
)
# The first road: New, Open and Delete, the Organisations step and the Allocation to Organisations step.
list(APPEND TAVIK_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/dialogs/orgManagement.cpp
    ${CMAKE_CURRENT_LIST_DIR}/organisations/organisationsStep.cpp
    ${CMAKE_CURRENT_LIST_DIR}/allocation/organisationAllocation.cpp
)
list(APPEND TAVIK_UI_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/dialogs/orgChooserDesign.cpp
    ${CMAKE_CURRENT_LIST_DIR}/dialogs/frmOrgNew.cpp
    ${CMAKE_CURRENT_LIST_DIR}/dialogs/frmOrgOpen.cpp
    ${CMAKE_CURRENT_LIST_DIR}/dialogs/frmOrgDelete.cpp
    ${CMAKE_CURRENT_LIST_DIR}/organisations/frmOrgModifyOrganisation.cpp
    ${CMAKE_CURRENT_LIST_DIR}/organisations/frmOrgDefineOrganisations.cpp
    ${CMAKE_CURRENT_LIST_DIR}/allocation/frmOrgModifyAllocationFunctionDataStores.cpp
    ${CMAKE_CURRENT_LIST_DIR}/allocation/frmOrgAllocToOrganisations.cpp
)
