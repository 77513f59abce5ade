# An installed program: the executable, its assets under share/Hooptally, the menu entry, the
# icons, the software centres' entry, the manual page, the licence and the changelog. It keeps
# what the operator saves in the user's own folders. Then the Debian package made of it.
include(GNUInstallDirs)
set(PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)
set(PACKAGING_OUT ${PROJECT_BINARY_DIR}/packaging)

install(TARGETS hooptally RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROGRAM_DIR}/sound DESTINATION ${CMAKE_INSTALL_DATADIR}/Hooptally)
# The clock font is fonts-dseg's, which the program finds where that package puts it; only a
# font given to the build by hand (no fonts-dseg there) goes with the program.
if(HOOPTALLY_CLOCK_FONT)
  install(FILES ${PROGRAM_DIR}/DS-DIGIB.ttf DESTINATION ${CMAKE_INSTALL_DATADIR}/Hooptally)
endif()
# The menu entry names the program by its full path under the prefix it is installed to, so
# that it starts whatever PATH holds (a desktop session's PATH often lacks ~/.local/bin).
install(CODE "set(HOOPTALLY_DESKTOP_IN \"${PACKAGING_DIR}/hooptally.desktop\")
set(HOOPTALLY_DESKTOP_OUT \"${PACKAGING_OUT}/install/hooptally.desktop\")
set(HOOPTALLY_BINDIR \"${CMAKE_INSTALL_BINDIR}\")
set(HOOPTALLY_DATADIR \"${CMAKE_INSTALL_DATADIR}\")")
install(SCRIPT ${PACKAGING_DIR}/desktopentry.cmake)
install(FILES ${PACKAGING_DIR}/hooptally.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 16 24 32 48 64 128 256)
  install(FILES ${ICON_DIR}/${size}x${size}/hooptally.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${PACKAGING_DIR}/io.github.hooptally.Hooptally.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The newest release of CHANGELOG.md dates the manual page; it must be this version's.
file(STRINGS ${PROJECT_SOURCE_DIR}/CHANGELOG.md newest REGEX "^## " LIMIT_COUNT 1)
if(NOT newest MATCHES "^## ${PROJECT_VERSION} \\(([0-9-]+)\\)$")
  message(WARNING "CHANGELOG.md's newest entry (${newest}) is not version ${PROJECT_VERSION}: "
                  "write the release's entry there")
endif()
set(HOOPTALLY_RELEASE_DATE "${CMAKE_MATCH_1}")
file(READ ${PACKAGING_DIR}/copyright.in copyright)
string(REPLACE "@HOOPTALLY_MAINTAINER@" "${HOOPTALLY_MAINTAINER}" copyright "${copyright}")
file(GENERATE OUTPUT ${PACKAGING_OUT}/copyright CONTENT "${copyright}")
# The licences go with a portable folder too, beside its copy of the clock font.
add_custom_command(OUTPUT ${PROGRAM_DIR}/copyright
  COMMAND ${CMAKE_COMMAND} -E copy ${PACKAGING_OUT}/copyright ${PROGRAM_DIR}/copyright
  DEPENDS ${PACKAGING_OUT}/copyright ${PACKAGING_DIR}/copyright.in)

# The manual page and the changelog, compressed as Debian keeps them (gzip -9n: no name, no
# time stamp, so that the same sources give the same bytes).
find_program(GZIP_PROGRAM gzip)
set(documents ${PROGRAM_DIR}/copyright)
if(GZIP_PROGRAM)
  configure_file(${PACKAGING_DIR}/hooptally.1.in ${PACKAGING_OUT}/hooptally.1 @ONLY)
  add_custom_command(OUTPUT ${PACKAGING_OUT}/hooptally.1.gz
    COMMAND ${GZIP_PROGRAM} -9nf -k ${PACKAGING_OUT}/hooptally.1
    DEPENDS ${PACKAGING_OUT}/hooptally.1 COMMENT "Compressing the manual page")
  add_custom_command(OUTPUT ${PACKAGING_OUT}/changelog.gz
    COMMAND ${CMAKE_COMMAND} -DINPUT=${PROJECT_SOURCE_DIR}/CHANGELOG.md -DOUTPUT=${PACKAGING_OUT}/changelog
            -DPACKAGE=hooptally "-DMAINTAINER=${HOOPTALLY_MAINTAINER}" -P ${PACKAGING_DIR}/changelog.cmake
    COMMAND ${GZIP_PROGRAM} -9nf ${PACKAGING_OUT}/changelog
    DEPENDS ${PROJECT_SOURCE_DIR}/CHANGELOG.md ${PACKAGING_DIR}/changelog.cmake
    COMMENT "Writing the package's changelog" VERBATIM)
  list(APPEND documents ${PACKAGING_OUT}/hooptally.1.gz ${PACKAGING_OUT}/changelog.gz)
  install(FILES ${PACKAGING_OUT}/hooptally.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${PACKAGING_OUT}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/hooptally)
endif()
install(FILES ${PACKAGING_OUT}/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/hooptally)
# The broker's configuration for a tournament, for the administrator to copy into mosquitto's.
install(FILES ${PACKAGING_DIR}/mosquitto/hooptally.conf ${PACKAGING_DIR}/mosquitto/hooptally.acl
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/hooptally/examples/mosquitto)
add_custom_target(program_documents ALL DEPENDS ${documents})

# A Debian package: library dependencies computed, and the run-time needs the library scan
# cannot see (the platform plugins, the fonts) named. The program is stripped, its debugging
# symbols go to a package of their own (hooptally-dbgsym, a .ddeb beside the .deb).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME hooptally)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${HOOPTALLY_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "basketball scoreboard with game clock, shot clock and scores")
set(CPACK_PACKAGE_DESCRIPTION "Hooptally keeps time and score for a basketball game and shows them on a
large scoreboard. The operator's console window stays on the operator's
screen; a borderless, always-on-top scoreboard window sits over a second
screen, a projector or the screen area that feeds an LED wall.

It keeps the game clock (with tenths in the last minute), the shot clock,
periods and overtimes, points, fouls and timeouts by team and player, plays
the horns, writes match reports, a box score and a play-by-play log, and
serves the match to streams as a score bug, a scoreboard page and JSON on a
local live feed. Phones of the table crew can be paired as stations for the
shot clock, the timer or the scorer. At a tournament the courts publish
their matches to an MQTT broker and a results desk shows them all. The match
is saved every second and resumes after a restart.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The install runs with DESTDIR, so that the menu entry names /usr/bin/hooptally and not the
# folder the package is assembled in.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX ${CPACK_PACKAGING_INSTALL_PREFIX})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://github.com/hooptally/hooptally")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_DEBUGINFO_PACKAGE ON)
set(CPACK_OBJCOPY_EXECUTABLE ${PACKAGING_DIR}/objcopy-strip.sh)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, fonts-dseg, fonts-wqy-zenhei | fonts-arphic-uming, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "pulseaudio | pipewire-pulse")
# The broker a tournament's courts and desk meet on, and its clients to watch it.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "mosquitto, mosquitto-clients")
include(CPack)
