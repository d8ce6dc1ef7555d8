list(APPEND TAVIK_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/controlRects.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ports.cpp
    ${CMAKE_CURRENT_LIST_DIR}/twips.cpp
    ${CMAKE_CURRENT_LIST_DIR}/windowPlacement.cpp
)
list(APPEND TAVIK_UI_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/qtPorts.cpp
    ${CMAKE_CURRENT_LIST_DIR}/guard.cpp
    ${CMAKE_CURRENT_LIST_DIR}/windowTwips.cpp
    ${CMAKE_CURRENT_LIST_DIR}/busyCursor.cpp
    ${CMAKE_CURRENT_LIST_DIR}/look.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainWindowPort.cpp
    ${CMAKE_CURRENT_LIST_DIR}/wizard.cpp
    ${CMAKE_CURRENT_LIST_DIR}/childWindow.cpp
    ${CMAKE_CURRENT_LIST_DIR}/viewpointDialog.cpp
)
