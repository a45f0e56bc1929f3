# The Debian package of the suite (cpack -G DEB, see scripts/package): what
# `cmake --install` puts under the prefix, with Depends worked out from the
# shared libraries the programs link (dpkg-shlibdeps).
set(SUITE_MAINTAINER "Puzzle-Suite <maintainers@puzzle-suite.example>" CACHE STRING
    "Maintainer named in the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME puzzle-suite)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${SUITE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "picture puzzles made from your own photos")
# The body below the summary line; cpack indents it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Desktop programs with a German user interface: Strapix-Builder and
Strapix make and play strip puzzles, CellixMaker and Cellix honeycomb
puzzles, TilboMaker and Tilbo jigsaw puzzles. With command-line tools that turn
folders of pictures into puzzles, and thumbnails of puzzle files for file
managers.")
set(CPACK_PACKAGE_HOMEPAGE_URL "${SUITE_HOMEPAGE}")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What no linked library names: the metafile readers and the TIFF, JPEG 2000,
# WebP, GIF and HEIF readers' libraries (and the PNG reader's inflater) are
# opened at run time, the text needs its fonts, and the dialogs speak German
# with Qt's translations.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libcairo2, libemf2svg1, librsvg2-2, libtiff6, libopenjp2-7, libwebp7, libgif7, libheif1, libisal2, fonts-liberation2 | fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, fonts-dejavu-core")
include(CPack)
