# The maker's integration API client. It knows no windows: transfers go through the runner
# the caller hands it.
add_library(zentro_corvane STATIC
  ${CMAKE_CURRENT_LIST_DIR}/CorvaneEndereco.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CorvaneRetorno.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DataSetParaJSON.cpp
  ${CMAKE_CURRENT_LIST_DIR}/U_CorvaneAPI.cpp
  ${CMAKE_CURRENT_LIST_DIR}/U_DataModuleCorvaneAPI.cpp
)
target_include_directories(zentro_corvane PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(zentro_corvane
  PUBLIC zentro_db zentro_http zentro_session zentro_integration_texts
  nlohmann_json::nlohmann_json)
