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
