list(APPEND TAVIK_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/mainWindowLayout.cpp
    ${CMAKE_CURRENT_LIST_DIR}/splashLayout.cpp
    ${CMAKE_CURRENT_LIST_DIR}/startup.cpp
)
list(APPEND TAVIK_UI_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/frmMain.cpp
    ${CMAKE_CURRENT_LIST_DIR}/frmSplash.cpp
    ${CMAKE_CURRENT_LIST_DIR}/accessKeys.cpp
)
