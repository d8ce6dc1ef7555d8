# The Functional Viewpoint, one folder per feature; each lists its logic (tavik_core) and its windows (tavik_ui).
list(APPEND TAVIK_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/steps/stepTable.cpp
    ${CMAKE_CURRENT_LIST_DIR}/steps/stepLayout.cpp
    ${CMAKE_CURRENT_LIST_DIR}/steps/stepQueries.cpp
    ${CMAKE_CURRENT_LIST_DIR}/steps/selectionStep.cpp
    ${CMAKE_CURRENT_LIST_DIR}/steps/selectionDifference.cpp
    ${CMAKE_CURRENT_LIST_DIR}/steps/userNeedsStep.cpp
    ${CMAKE_CURRENT_LIST_DIR}/steps/functionsStep.cpp
    ${CMAKE_CURRENT_LIST_DIR}/steps/userNeedLines.cpp
    ${CMAKE_CURRENT_LIST_DIR}/steps/listEntries.cpp
    ${CMAKE_CURRENT_LIST_DIR}/steps/dataflowListStep.cpp
    ${CMAKE_CURRENT_LIST_DIR}/steps/dataflowsStep.cpp
    ${CMAKE_CURRENT_LIST_DIR}/steps/datastoresStep.cpp
    ${CMAKE_CURRENT_LIST_DIR}/steps/additionalDataflowsStep.cpp
    ${CMAKE_CURRENT_LIST_DIR}/steps/terminatorsActorsStep.cpp
)
list(APPEND TAVIK_UI_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/steps/functionalWizard.cpp
    ${CMAKE_CURRENT_LIST_DIR}/steps/selectionStepWindow.cpp
    ${CMAKE_CURRENT_LIST_DIR}/steps/frmFassSelUN.cpp
    ${CMAKE_CURRENT_LIST_DIR}/steps/frmFassSelectionFunctions.cpp
    ${CMAKE_CURRENT_LIST_DIR}/steps/functionsStepMembers.cpp
    ${CMAKE_CURRENT_LIST_DIR}/steps/laterStepWindow.cpp
    ${CMAKE_CURRENT_LIST_DIR}/steps/frmFassSelDataFlows.cpp
    ${CMAKE_CURRENT_LIST_DIR}/steps/frmFassSelDataStores.cpp
    ${CMAKE_CURRENT_LIST_DIR}/steps/frmFassAdditionDF.cpp
    ${CMAKE_CURRENT_LIST_DIR}/steps/frmFassSelTerminsActors.cpp
)
list(APPEND TAVIK_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/management/newFunctionalViewpoint.cpp
    ${CMAKE_CURRENT_LIST_DIR}/management/fassManagement.cpp
)
list(APPEND TAVIK_UI_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/management/frmNewFASS.cpp
    ${CMAKE_CURRENT_LIST_DIR}/management/fassDialogFrame.cpp
    ${CMAKE_CURRENT_LIST_DIR}/management/frmFassOpen.cpp
    ${CMAKE_CURRENT_LIST_DIR}/management/frmFassClonation.cpp
    ${CMAKE_CURRENT_LIST_DIR}/management/frmFassDelete.cpp
)
list(APPEND TAVIK_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/exploring/subAreaExploring.cpp
)
list(APPEND TAVIK_UI_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/exploring/frmFassExploringSubArea.cpp
)
list(APPEND TAVIK_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/check/consistencyCheck.cpp
    ${CMAKE_CURRENT_LIST_DIR}/check/overviewErrors.cpp
    ${CMAKE_CURRENT_LIST_DIR}/check/missingElements.cpp
)
list(APPEND TAVIK_UI_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/check/frmFassOverviewErrors.cpp
    ${CMAKE_CURRENT_LIST_DIR}/check/frmFassOverviewMissingElm.cpp
)
list(APPEND TAVIK_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/richText/textRuns.cpp
)
list(APPEND TAVIK_UI_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/richText/richTextBox.cpp
    ${CMAKE_CURRENT_LIST_DIR}/richText/textRunRenderer.cpp
)
list(APPEND TAVIK_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/generator/viewpointGenerator.cpp
    ${CMAKE_CURRENT_LIST_DIR}/generator/sampleViewpoints.cpp
)
