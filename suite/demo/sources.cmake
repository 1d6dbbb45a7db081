# The demo-data generator of the stand-in, compiled into zentro_suite.
target_sources(zentro_suite PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/DemoData.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DemoWriter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DemoContext.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DemoCatalog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DemoDocuments.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DemoLogo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DemoReference.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DemoRegistry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DemoProducers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DemoOrders.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DemoLots.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DemoDays.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DemoSequences.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DemoFolderMarker.cpp
)
