# `make package`: a Debian package of the installed program (CPack).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${PED_PROGRAM})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${PED_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${PED_MAINTAINER})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Libraries come from the binary, the platform and SVG plugins ship in the Qt libraries it links;
# the fonts and Qt's Polish texts are read at run time from their own packages.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The screen's own pixels come from Qt's platform layer, whose interface holds for one Qt release.
# libxlsxwriter is loaded by its name when a record is first saved, so no library dependency
# names it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-liberation2, qt6-translations-l10n, qt6-base-abi (= ${Qt6_VERSION}), ${XLSXWRITER_PACKAGE}")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "hicolor-icon-theme")
# Debian style: a synopsis, then the extended description. CPack leads each line with a space
# and turns the empty line into " ."; lines that start with a space are shown verbatim.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "interactive physics lesson on momentum (in Polish)")
string(JOIN "\n" CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Pęd. Zasada zachowania pędu. is a school physics lesson on momentum and"
  "the law of its conservation, for pupils and teachers. A topic menu leads to:"
  " - a recoil experiment: two air sleds tied together with their spring"
  "   bumpers pressed fly apart when a match burns the string, at speeds in"
  "   inverse ratio to their masses; drops mark their speed on a paper strip"
  "   and a ruler measures the spacing;"
  " - a collision experiment: two carts with chosen masses, positions and"
  "   speeds meet in a perfectly inelastic collision, with momentum readouts"
  "   and predicted position and velocity graphs; its laboratory adds a"
  "   coefficient of restitution, pause, single steps and slow motion, kinetic"
  "   energies, and a table of the runs saved as a CSV file;"
  " - a twelve-question test graded on the Polish school scale."
  ""
  "Every window works from the keyboard alone, on a touch screen and with a"
  "screen reader (Orca, through AT-SPI). The program writes a file only when"
  "asked to, where the user chooses in a file dialog, which keeps its own"
  "settings. The experiments take the whole screen; all texts are in Polish.")
set(CPACK_STRIP_FILES ON)
include(CPack)
