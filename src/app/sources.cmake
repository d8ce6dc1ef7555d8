# The wiring: which menu item and which window opens which window. Nothing else knows the
# concrete windows; the executable's main.cpp is built apart (src/CMakeLists.txt).
list(APPEND TAVIK_UI_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/wiring.cpp
)
