list(APPEND TAVIK_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/stepTable.cpp
    ${CMAKE_CURRENT_LIST_DIR}/controlRects.cpp
    ${CMAKE_CURRENT_LIST_DIR}/stepLayout.cpp
    ${CMAKE_CURRENT_LIST_DIR}/stepQueries.cpp
    ${CMAKE_CURRENT_LIST_DIR}/selectionStep.cpp
    ${CMAKE_CURRENT_LIST_DIR}/userNeedsStep.cpp
    ${CMAKE_CURRENT_LIST_DIR}/functionsStep.cpp
    ${CMAKE_CURRENT_LIST_DIR}/userNeedLines.cpp
    ${CMAKE_CURRENT_LIST_DIR}/newFunctionalViewpoint.cpp
)
list(APPEND TAVIK_UI_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/functionalWizard.cpp
    ${CMAKE_CURRENT_LIST_DIR}/richTextBox.cpp
    ${CMAKE_CURRENT_LIST_DIR}/selectionStepWindow.cpp
    ${CMAKE_CURRENT_LIST_DIR}/frmFassSelUN.cpp
    ${CMAKE_CURRENT_LIST_DIR}/frmFassSelectionFunctions.cpp
    ${CMAKE_CURRENT_LIST_DIR}/frmNewFASS.cpp
)
list(APPEND TAVIK_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/fassManagement.cpp
    ${CMAKE_CURRENT_LIST_DIR}/subAreaExploring.cpp
)
list(APPEND TAVIK_UI_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/fassDialogFrame.cpp
    ${CMAKE_CURRENT_LIST_DIR}/fassDialogWindow.cpp
    ${CMAKE_CURRENT_LIST_DIR}/frmFassOpen.cpp
    ${CMAKE_CURRENT_LIST_DIR}/frmFassClonation.cpp
    ${CMAKE_CURRENT_LIST_DIR}/frmFassDelete.cpp
)
list(APPEND TAVIK_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/textRuns.cpp
    ${CMAKE_CURRENT_LIST_DIR}/consistencyCheck.cpp
)
list(APPEND TAVIK_UI_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/textRunRenderer.cpp
)
list(APPEND TAVIK_UI_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/functionsStepMembers.cpp
    ${CMAKE_CURRENT_LIST_DIR}/frmFassExploringSubArea.cpp
)
list(APPEND TAVIK_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/listEntries.cpp
    ${CMAKE_CURRENT_LIST_DIR}/dataflowListStep.cpp
    ${CMAKE_CURRENT_LIST_DIR}/dataflowsStep.cpp
    ${CMAKE_CURRENT_LIST_DIR}/datastoresStep.cpp
    ${CMAKE_CURRENT_LIST_DIR}/additionalDataflowsStep.cpp
    ${CMAKE_CURRENT_LIST_DIR}/terminatorsActorsStep.cpp
)
list(APPEND TAVIK_UI_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/laterStepWindow.cpp
    ${CMAKE_CURRENT_LIST_DIR}/frmFassSelDataFlows.cpp
    ${CMAKE_CURRENT_LIST_DIR}/frmFassSelDataStores.cpp
    ${CMAKE_CURRENT_LIST_DIR}/frmFassAdditionDF.cpp
    ${CMAKE_CURRENT_LIST_DIR}/frmFassSelTerminsActors.cpp
)
list(APPEND TAVIK_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/overviewErrors.cpp
    ${CMAKE_CURRENT_LIST_DIR}/missingElements.cpp
)
list(APPEND TAVIK_UI_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/frmFassOverviewErrors.cpp
    ${CMAKE_CURRENT_LIST_DIR}/frmFassOverviewMissingElm.cpp
)
