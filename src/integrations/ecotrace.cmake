# The traceability service's client and operations.
add_library(zentro_ecotrace STATIC
  ${CMAKE_CURRENT_LIST_DIR}/EcoTraceBarcode.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EcoTraceBarcodeRequest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EcoTraceLog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EcoTraceMappings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EcoTraceOperations.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EcoTraceScheduleBody.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EcoTraceTransports.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FMXUtils.cpp
  ${CMAKE_CURRENT_LIST_DIR}/JSONTextWriter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UDeDadosParaJSON.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UFMXAutenticacao.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UFMXRecursosAPI.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UMetodosECOTRACE.cpp
)
target_include_directories(zentro_ecotrace PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(zentro_ecotrace PUBLIC zentro_db zentro_http zentro_integration_texts
  nlohmann_json::nlohmann_json)
