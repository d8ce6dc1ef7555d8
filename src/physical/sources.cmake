# The Physical Viewpoint, one folder per feature; each lists its logic (tavik_core) and its windows
# (tavik_ui). The list grid, the edit-dialog protocol, the wizard window and the allocation grid serve
# the Organisational Viewpoint too.
list(APPEND TAVIK_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/wizard/viewpointWrite.cpp
    ${CMAKE_CURRENT_LIST_DIR}/dialogs/passManagement.cpp
    ${CMAKE_CURRENT_LIST_DIR}/grid/listGridTable.cpp
    ${CMAKE_CURRENT_LIST_DIR}/grid/listStepLayout.cpp
    ${CMAKE_CURRENT_LIST_DIR}/grid/storedText.cpp
    ${CMAKE_CURRENT_LIST_DIR}/subsystems/subSystemsStep.cpp
    ${CMAKE_CURRENT_LIST_DIR}/allocation/allocationStep.cpp
    ${CMAKE_CURRENT_LIST_DIR}/allocation/allocationLayout.cpp
    ${CMAKE_CURRENT_LIST_DIR}/flows/flowNaming.cpp
)
list(APPEND TAVIK_UI_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/wizard/viewpointWizardWindow.cpp
    ${CMAKE_CURRENT_LIST_DIR}/dialogs/viewpointChooserDialog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/dialogs/passChooserDesign.cpp
    ${CMAKE_CURRENT_LIST_DIR}/dialogs/newViewpointDialog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/dialogs/frmPassNew.cpp
    ${CMAKE_CURRENT_LIST_DIR}/dialogs/frmPassOpen.cpp
    ${CMAKE_CURRENT_LIST_DIR}/dialogs/frmPassDelete.cpp
    ${CMAKE_CURRENT_LIST_DIR}/grid/listGrid.cpp
    ${CMAKE_CURRENT_LIST_DIR}/grid/modalEditDialog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/grid/listStepWindow.cpp
    ${CMAKE_CURRENT_LIST_DIR}/subsystems/frmModifySubSystem.cpp
    ${CMAKE_CURRENT_LIST_DIR}/subsystems/frmPassOverviewSubSys.cpp
    ${CMAKE_CURRENT_LIST_DIR}/allocation/allocationGrid.cpp
    ${CMAKE_CURRENT_LIST_DIR}/allocation/allocationEditDialog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/allocation/allocationStepWindow.cpp
    ${CMAKE_CURRENT_LIST_DIR}/allocation/frmModifyAllocationFunctionDataStores.cpp
    ${CMAKE_CURRENT_LIST_DIR}/allocation/frmPassOvwAllocSubSys.cpp
)
# The Duplicates step: the copying, the layout and the one window design of both Viewpoint kinds.
list(APPEND TAVIK_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/duplicates/duplicateCopy.cpp
    ${CMAKE_CURRENT_LIST_DIR}/duplicates/duplicatesLayout.cpp
)
list(APPEND TAVIK_UI_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/duplicates/duplicatesWindow.cpp
    ${CMAKE_CURRENT_LIST_DIR}/duplicates/frmPassAllocateDuplicates.cpp
)
# The Physical Data Flows step: the rebuild through the stored queries, and the one flow-naming
# window design of both Viewpoint kinds.
list(APPEND TAVIK_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/flows/physicalDataflows.cpp
    ${CMAKE_CURRENT_LIST_DIR}/flows/flowNamingLayout.cpp
)
list(APPEND TAVIK_UI_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/flows/flowNamingWindow.cpp
    ${CMAKE_CURRENT_LIST_DIR}/flows/frmPassNamingPhysDF.cpp
)
# The Modules step and the Allocation to Modules step: the tree of elements under their Sub-systems
# and its layout serve both windows; the allocation to Modules is a configuration of the allocation
# step.
list(APPEND TAVIK_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/modules/elementTree.cpp
    ${CMAKE_CURRENT_LIST_DIR}/modules/treeGridLayout.cpp
    ${CMAKE_CURRENT_LIST_DIR}/modules/modulesStep.cpp
    ${CMAKE_CURRENT_LIST_DIR}/modulesAllocation/moduleAllocation.cpp
)
list(APPEND TAVIK_UI_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/modules/elementTreeView.cpp
    ${CMAKE_CURRENT_LIST_DIR}/modules/frmModifyModules.cpp
    ${CMAKE_CURRENT_LIST_DIR}/modules/frmPassOvwModules.cpp
    ${CMAKE_CURRENT_LIST_DIR}/modulesAllocation/frmAllocationFunctionDataStoresToModules.cpp
    ${CMAKE_CURRENT_LIST_DIR}/modulesAllocation/frmOvwAllocModules.cpp
)
