# One name for the program, its Debian package, its data folder and its man page; Debian has
# nothing else by this name.
set(PED_PROGRAM ped-lekcja)
set(PED_APP_ID org.example.ped_lekcja CACHE STRING
    "Reverse-DNS id of the desktop entry, the icon and the AppStream data (the publisher's domain)")
set(PED_MAINTAINER "Zespół lekcji fizyki <maintainers@users.noreply.c-seed-d492611c.example>" CACHE STRING
    "Maintainer line of the Debian package")

set(PED_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/${PED_PROGRAM})
# Where the installed program finds its data folder, relative to its own folder; a relative path
# keeps an install under any prefix (or DESTDIR) working.
file(RELATIVE_PATH PED_DATA_FROM_PROGRAM ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_FULL_DATADIR}/${PED_PROGRAM})

# The release the package, the AppStream data, the changelog and the man page describe.
set(PED_RELEASE_DATE 2026-12-18)
