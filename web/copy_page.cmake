# Copies the page's folder into the page's dist folder whole, and writes into
# its index.html a modulepreload link for each of its scripts, so that the
# browser asks for them all at once rather than one import after another.
#   cmake -DPAGE=web/page -DDIST=build-web/web/dist -DSTAMP=file -P copy_page.cmake
file(COPY ${PAGE}/ DESTINATION ${DIST})
file(GLOB_RECURSE scripts RELATIVE ${PAGE} ${PAGE}/*.js)
list(REMOVE_ITEM scripts page.js lista.js)
list(SORT scripts)
set(links "")
foreach(script ${scripts})
  string(APPEND links "<link rel=\"modulepreload\" href=\"${script}\">\n")
endforeach()
file(READ ${PAGE}/index.html html)
string(REPLACE "<!-- The page's own modules: written here by copy_page.cmake. -->\n" "${links}" html "${html}")
file(WRITE ${DIST}/index.html "${html}")
file(TOUCH ${STAMP})
