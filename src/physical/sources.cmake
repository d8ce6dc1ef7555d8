# The Physical Viewpoint, one folder per feature; each lists its logic (tavik_core) and its windows
# (tavik_ui). The list grid, the edit-dialog protocol, the wizard window and the allocation grid serve
# the Organisational Viewpoint too.
list(APPEND TAVIK_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/dialogs/passManagement.cpp
    ${CMAKE_CURRENT_LIST_DIR}/grid/listGridTable.cpp
    ${CMAKE_CURRENT_LIST_DIR}/grid/listStepLayout.cpp
    ${CMAKE_CURRENT_LIST_DIR}/subsystems/subSystemsStep.cpp
    ${CMAKE_CURRENT_LIST_DIR}/allocation/allocationStep.cpp
    ${CMAKE_CURRENT_LIST_DIR}/allocation/allocationLayout.cpp
    ${CMAKE_CURRENT_LIST_DIR}/flows/flowNaming.cpp
)
list(APPEND TAVIK_UI_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/wizard/viewpointWizardWindow.cpp
    ${CMAKE_CURRENT_LIST_DIR}/dialogs/viewpointChooserDialog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/dialogs/passChooserDesign.cpp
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
