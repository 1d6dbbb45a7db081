# The monitoring service's client.
add_library(zentro_niceplanet STATIC
  ${CMAKE_CURRENT_LIST_DIR}/NicePlanetJson.cpp
  ${CMAKE_CURRENT_LIST_DIR}/U_NicePlanetAPI.cpp
)
target_include_directories(zentro_niceplanet PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(zentro_niceplanet PUBLIC zentro_db zentro_http zentro_corvane zentro_integration_texts nlohmann_json::nlohmann_json)
