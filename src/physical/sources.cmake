# The Physical Viewpoint, one folder per step; each lists its logic (tavik_core) and its windows
# (tavik_ui). The shared pieces they configure are in viewpointWizard.
list(APPEND TAVIK_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/dialogs/passManagement.cpp
    ${CMAKE_CURRENT_LIST_DIR}/subsystems/subSystemsStep.cpp
)
list(APPEND TAVIK_UI_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/dialogs/passChooserDesign.cpp
    ${CMAKE_CURRENT_LIST_DIR}/dialogs/frmPassNew.cpp
    ${CMAKE_CURRENT_LIST_DIR}/dialogs/frmPassOpen.cpp
    ${CMAKE_CURRENT_LIST_DIR}/dialogs/frmPassDelete.cpp
    ${CMAKE_CURRENT_LIST_DIR}/subsystems/frmModifySubSystem.cpp
    ${CMAKE_CURRENT_LIST_DIR}/subsystems/frmPassOverviewSubSys.cpp
    ${CMAKE_CURRENT_LIST_DIR}/allocation/frmModifyAllocationFunctionDataStores.cpp
    ${CMAKE_CURRENT_LIST_DIR}/allocation/frmPassOvwAllocSubSys.cpp
)
# The Duplicates step: the Physical configuration of the shared Duplicates window.
list(APPEND TAVIK_UI_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/duplicates/frmPassAllocateDuplicates.cpp
)
# The Physical Data Flows step: the rebuild through the stored queries, and its configuration of the
# shared flow-naming window.
list(APPEND TAVIK_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/flows/physicalDataflows.cpp
)
list(APPEND TAVIK_UI_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/flows/frmPassNamingPhysDF.cpp
)
# The Modules step and the Allocation to Modules step: both show the shared tree of elements under
# their Sub-systems; the allocation to Modules is a configuration of the allocation step.
list(APPEND TAVIK_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/modules/modulesStep.cpp
    ${CMAKE_CURRENT_LIST_DIR}/modulesAllocation/moduleAllocation.cpp
)
list(APPEND TAVIK_UI_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/modules/frmModifyModules.cpp
    ${CMAKE_CURRENT_LIST_DIR}/modules/frmPassOvwModules.cpp
    ${CMAKE_CURRENT_LIST_DIR}/modulesAllocation/frmAllocationFunctionDataStoresToModules.cpp
    ${CMAKE_CURRENT_LIST_DIR}/modulesAllocation/frmOvwAllocModules.cpp
)
