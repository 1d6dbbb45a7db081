# The Oracle dialect adapter of the stand-in.
target_sources(zentro_suite PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/BlockTranslator.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DivisionRewriter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OracleDialect.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RoleStatement.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SqlTokenizer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StatementRewriter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../SuiteDriver.cpp
)
