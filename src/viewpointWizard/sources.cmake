# The pieces that the Physical and Organisational Viewpoints share, one folder per piece: the wizard
# window and its checked write, the New and chooser dialogs and what they list and store, the list grid
# and its edit dialog, the tree of elements under their owners, the allocation step, the Duplicates
# window and the flow-naming window. Each kind configures them in its own folder.
list(APPEND TAVIK_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/wizard/viewpointWrite.cpp
    ${CMAKE_CURRENT_LIST_DIR}/dialogs/viewpointManagement.cpp
    ${CMAKE_CURRENT_LIST_DIR}/grid/listGridTable.cpp
    ${CMAKE_CURRENT_LIST_DIR}/grid/listStepLayout.cpp
    ${CMAKE_CURRENT_LIST_DIR}/grid/storedText.cpp
    ${CMAKE_CURRENT_LIST_DIR}/elementTree/elementTree.cpp
    ${CMAKE_CURRENT_LIST_DIR}/elementTree/treeGridLayout.cpp
    ${CMAKE_CURRENT_LIST_DIR}/allocation/allocationStep.cpp
    ${CMAKE_CURRENT_LIST_DIR}/allocation/allocationLayout.cpp
    ${CMAKE_CURRENT_LIST_DIR}/duplicates/duplicateCopy.cpp
    ${CMAKE_CURRENT_LIST_DIR}/duplicates/duplicatesLayout.cpp
    ${CMAKE_CURRENT_LIST_DIR}/flows/flowNaming.cpp
    ${CMAKE_CURRENT_LIST_DIR}/flows/flowNamingLayout.cpp
)
list(APPEND TAVIK_UI_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/wizard/viewpointWizardWindow.cpp
    ${CMAKE_CURRENT_LIST_DIR}/dialogs/viewpointChooserDialog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/dialogs/newViewpointDialog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/grid/listGrid.cpp
    ${CMAKE_CURRENT_LIST_DIR}/grid/modalEditDialog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/grid/listStepWindow.cpp
    ${CMAKE_CURRENT_LIST_DIR}/elementTree/elementTreeView.cpp
    ${CMAKE_CURRENT_LIST_DIR}/allocation/allocationGrid.cpp
    ${CMAKE_CURRENT_LIST_DIR}/allocation/allocationEditDialog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/allocation/allocationStepWindow.cpp
    ${CMAKE_CURRENT_LIST_DIR}/duplicates/duplicatesWindow.cpp
    ${CMAKE_CURRENT_LIST_DIR}/flows/flowNamingWindow.cpp
)
