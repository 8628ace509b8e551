# The page's own logic, tested in node (NODE): key events, cooked-mode
# editing, runs, the figure, and the records the program fills for it
# (dump_records, built by the build that includes this: natively, or by
# emscripten for node). It needs no browser, so the native build runs it too.
set(web_logic_tests
  ${CMAKE_CURRENT_LIST_DIR}/address.test.js
  ${CMAKE_CURRENT_LIST_DIR}/explore.test.js
  ${CMAKE_CURRENT_LIST_DIR}/keys.test.js
  ${CMAKE_CURRENT_LIST_DIR}/line_discipline.test.js
  ${CMAKE_CURRENT_LIST_DIR}/plot.test.js
  ${CMAKE_CURRENT_LIST_DIR}/record.test.js
  ${CMAKE_CURRENT_LIST_DIR}/session.test.js)

# The program that fills the figure's and the worksheet's records, for
# record.test.js.
add_executable(dump_records ${CMAKE_CURRENT_LIST_DIR}/dump_records.cpp
                            ${CMAKE_CURRENT_LIST_DIR}/../figure_record.cpp
                            ${CMAKE_CURRENT_LIST_DIR}/../sheet_record.cpp)
target_link_libraries(dump_records PRIVATE core)
target_include_directories(dump_records PRIVATE ${PROJECT_SOURCE_DIR})
if(EMSCRIPTEN)
  # One file: this emscripten would fetch a .wasm beside it, which node refuses.
  # Its standard input the process's own (the property tests write lines to it).
  target_link_options(dump_records PRIVATE -sENVIRONMENT=node -sEXIT_RUNTIME=1 -sSINGLE_FILE=1 -sNODERAWFS=1)
endif()

add_test(NAME web_logic COMMAND ${NODE} --test ${web_logic_tests})
set_tests_properties(web_logic PROPERTIES ENVIRONMENT "DIOFANTINA_RECORDS=$<TARGET_FILE:dump_records>")

# What must hold of the page's pure parts for any input (fast-check, from
# web/node_modules: skipped without it), a few thousand cases each; the
# program lays out the rows of the lines drawn (dump_records --rows).
# tools/properties.sh runs a million.
add_test(NAME web_properties COMMAND ${NODE} ${CMAKE_CURRENT_LIST_DIR}/properties.test.js)
set_tests_properties(web_properties PROPERTIES SKIP_RETURN_CODE 77
  ENVIRONMENT "DIOFANTINA_RECORDS=$<TARGET_FILE:dump_records>")
