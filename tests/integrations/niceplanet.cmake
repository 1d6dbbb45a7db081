zentro_add_test(niceplanet_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/NicePlanetWorld.cpp
    ${CMAKE_CURRENT_LIST_DIR}/niceplanet_client_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/texto_seguro_test.cpp
  LIBS zentro_niceplanet zentro_fakes zentro_suite)
