# The Debian package: `cpack -G DEB` in the build folder.
set(CPACK_PACKAGE_NAME diofantina)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "diofantina")
set(CPACK_PACKAGE_CONTACT "diofantina developers <diofantina@example.org>")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "solver for the linear Diophantine equation a.X + b.Y = c")
# One quoted string, so that a semicolon in it stays text and does not
# split the value into a list; a backslash at the end of a line continues it.
set(CPACK_PACKAGE_DESCRIPTION "\
An interactive console program, in Portuguese, that reads integers a, b and c,\n\
says whether a.X + b.Y = c has integer solutions and, when it has, prints a\n\
family of them in a free integer t. With --geral the family holds every\n\
solution, for any a and b; with --naturais it also says how many solutions\n\
are natural and how many positive, and which; with --passos each answer\n\
comes with its steps: the table of the extended Euclidean algorithm and the\n\
checks that lead from it to the solution. A value mistyped at a terminal is\n\
asked for again; piped equations are solved as a batch, and a value that\n\
cannot be read stops the run with a message on standard error.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)  # needs dpkg-shlibdeps (Debian: dpkg-dev)
# The package's documentation folder, with the files Debian requires of it.
set(CPACK_DEBIAN_PACKAGE_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/diofantina)
# With the guide, which --help and the manual page name there.
install(FILES ${PROJECT_SOURCE_DIR}/doc/copyright ${PROJECT_SOURCE_DIR}/doc/changelog
              ${PROJECT_SOURCE_DIR}/LEIAME.md
        DESTINATION ${CPACK_DEBIAN_PACKAGE_DOCDIR})
# Debian wants the manual page and the change log compressed, without a
# time stamp in the gzip header.
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/compress_docs.cmake)
set(CPACK_GENERATOR DEB)
include(CPack)
