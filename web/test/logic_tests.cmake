# The page's own logic, tested in node: key events, cooked-mode editing, runs.
# It needs neither emscripten nor a browser, so the native build runs it too.
set(DIOFANTINA_WEB_LOGIC_TESTS
  ${CMAKE_CURRENT_LIST_DIR}/keys.test.js
  ${CMAKE_CURRENT_LIST_DIR}/line_discipline.test.js
  ${CMAKE_CURRENT_LIST_DIR}/plot.test.js
  ${CMAKE_CURRENT_LIST_DIR}/session.test.js)
