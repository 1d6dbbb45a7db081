# Oracle built-ins of the stand-in.
target_sources(zentro_suite PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ConversionFunctions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DateFormat.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DecimalNumber.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LikeFunction.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NlsSettings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NullFunctions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NumberFormat.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NumberFunctions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OracleFunctions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SessionFunctions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SqlArgs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextFunctions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Utf8Text.cpp
)
