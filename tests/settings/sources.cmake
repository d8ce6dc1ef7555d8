list(APPEND TAVIK_TEST_SETTINGS_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/settingsText_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Key_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Keys_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Section_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Sections_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/iniFile_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/registryAccess_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/settingsFileFaults_test.cpp
)
