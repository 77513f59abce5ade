# Builds the Debian package and checks it as Debian's tools do: its fields, lintian (no error,
# no warning but those the README names), the manual page, the AppStream entry, the menu
# entry, a stripped program with its symbols in the dbgsym package, and a version above the
# previous release's. Unpacks it into a temporary root and starts the unpacked program
# headless with a temporary home: the match file must appear in that home's data folder and
# nowhere else. Then installs the build for a user, as the run command does, and starts that:
# the program's assets and its data share one folder under ~/.local/share.
#   cmake -DBUILD_DIR=<build> -DSOURCE_DIR=<checkout> -DCPACK=<cpack> -DSANITIZE=<ON|OFF> -P tests/package.cmake
cmake_minimum_required(VERSION 3.21)
# lintian's warnings and notes that the README's "The Debian package" section justifies.
set(justifiedTags "")
foreach(tool lintian appstreamcli desktop-file-validate man readelf dpkg)
  string(MAKE_C_IDENTIFIER "${tool}" name)
  find_program(${name}_PROGRAM ${tool})
  if(NOT ${name}_PROGRAM)
    message(FATAL_ERROR "${tool} is not installed (bash hooptally.sh test installs it)")
  endif()
endforeach()
set(work ${BUILD_DIR}/package-test)
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work}/root ${work}/home)
execute_process(COMMAND ${CPACK} -G DEB -B ${work}/out WORKING_DIRECTORY ${BUILD_DIR}
                RESULT_VARIABLE built OUTPUT_QUIET)
file(GLOB packages ${work}/out/*.deb)
file(GLOB symbols ${work}/out/*-dbgsym_*.ddeb)
if(NOT built EQUAL 0 OR NOT packages)
  message(FATAL_ERROR "cpack -G DEB made no package")
endif()
list(GET packages 0 package)
execute_process(COMMAND dpkg-deb --field ${package} Depends OUTPUT_VARIABLE depends)
foreach(needed libqt6widgets6 libqt6multimedia6 libmosquitto1 qt6-qpa-plugins fonts-dseg fonts-)
  if(NOT depends MATCHES "${needed}")
    message(FATAL_ERROR "the package does not depend on ${needed}: ${depends}")
  endif()
endforeach()

# The fields an administrator reads: a section of what it is, a maintainer who can be
# written to, a description of more than its one line.
foreach(field Version Section Maintainer Description)
  execute_process(COMMAND dpkg-deb --field ${package} ${field} OUTPUT_VARIABLE ${field}
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
endforeach()
if(NOT Section MATCHES "^(misc|x11)$")
  message(FATAL_ERROR "the package's section is ${Section}, not misc or x11")
endif()
if(NOT Maintainer MATCHES "^[^<]+ <[^@ ]+@[a-z0-9-]+(\\.[a-z0-9-]+)+>$" OR Maintainer MATCHES "@localhost")
  message(FATAL_ERROR "the package's maintainer is no one to write to: ${Maintainer}")
endif()
string(REGEX MATCHALL "\n " extended "${Description}")
list(LENGTH extended extendedLines)
if(extendedLines LESS 3)
  message(FATAL_ERROR "the package's description has no extended text: ${Description}")
endif()
execute_process(COMMAND dpkg -x ${package} ${work}/root RESULT_VARIABLE unpacked)
if(NOT unpacked EQUAL 0 OR NOT EXISTS ${work}/root/usr/bin/hooptally)
  message(FATAL_ERROR "dpkg -x did not give usr/bin/hooptally")
endif()
foreach(file usr/share/applications/hooptally.desktop usr/share/icons/hicolor/scalable/apps/hooptally.svg
             usr/share/icons/hicolor/48x48/apps/hooptally.png usr/share/Hooptally/sound/2.wav
             usr/share/Hooptally/translations/hooptally_en.qm
             usr/share/doc/hooptally/copyright usr/share/doc/hooptally/changelog.gz
             usr/share/man/man1/hooptally.1.gz usr/share/metainfo/io.github.hooptally.Hooptally.metainfo.xml
             usr/share/doc/hooptally/examples/mosquitto/hooptally.conf
             usr/share/doc/hooptally/examples/mosquitto/hooptally.acl)
  if(NOT EXISTS ${work}/root/${file})
    message(FATAL_ERROR "the package lacks ${file}")
  endif()
endforeach()
# The clock font is fonts-dseg's, not a copy of its own.
file(GLOB_RECURSE fonts ${work}/root/*.ttf ${work}/root/*.otf)
if(fonts)
  message(FATAL_ERROR "the package carries fonts of its own: ${fonts}")
endif()

# The program is stripped; its debugging symbols are in the dbgsym package, under its build id.
execute_process(COMMAND ${readelf_PROGRAM} -S -n ${work}/root/usr/bin/hooptally OUTPUT_VARIABLE elf)
string(REGEX MATCH "Build ID: ([0-9a-f][0-9a-f])([0-9a-f]+)" id "${elf}")
set(idPath "${CMAKE_MATCH_1}/${CMAKE_MATCH_2}")
if(elf MATCHES "\\.debug_info|\\.symtab" OR NOT id)
  message(FATAL_ERROR "usr/bin/hooptally is not stripped, or has no build id")
endif()
if(NOT symbols)
  message(FATAL_ERROR "cpack made no dbgsym package beside ${package}")
endif()
execute_process(COMMAND dpkg-deb --contents ${symbols} OUTPUT_VARIABLE symbolFiles)
if(NOT symbolFiles MATCHES "usr/lib/debug/.build-id/${idPath}\\.debug")
  message(FATAL_ERROR "the dbgsym package has no symbols for build id ${idPath}: ${symbolFiles}")
endif()

# The version: the newest entry of the changelog, the newest release of the AppStream entry,
# and above the release before it (as dpkg compares versions).
execute_process(COMMAND gzip -dc ${work}/root/usr/share/doc/hooptally/changelog.gz OUTPUT_VARIABLE changelog)
string(REGEX MATCHALL "(^|\n)hooptally \\(([^)]+)\\)" entries "${changelog}")
list(TRANSFORM entries REPLACE ".*\\((.*)\\)" "\\1")
list(LENGTH entries entryCount)
if(entryCount LESS 2)
  message(FATAL_ERROR "the changelog names fewer than two releases: ${entries}")
endif()
list(GET entries 0 newestEntry)
list(GET entries 1 previousEntry)
if(NOT newestEntry STREQUAL Version)
  message(FATAL_ERROR "the changelog's newest entry is ${newestEntry}, the package's version ${Version}: "
                      "write the release's entry in CHANGELOG.md")
endif()
execute_process(COMMAND dpkg --compare-versions ${Version} gt ${previousEntry} RESULT_VARIABLE notGreater)
if(notGreater)
  message(FATAL_ERROR "version ${Version} is not above the previous release, ${previousEntry}")
endif()
file(READ ${work}/root/usr/share/metainfo/io.github.hooptally.Hooptally.metainfo.xml metainfo)
if(NOT metainfo MATCHES "<release version=\"([^\"]+)\"" OR NOT CMAKE_MATCH_1 STREQUAL Version)
  message(FATAL_ERROR "the AppStream entry's newest release is ${CMAKE_MATCH_1}, not ${Version}")
endif()

# What Debian's tools say. The sanitizers' build is no package to ship: its program is neither
# stripped of them nor hardened, so lintian reads only the ordinary build's.
execute_process(COMMAND ${appstreamcli_PROGRAM} validate --no-net --explain
                        ${work}/root/usr/share/metainfo/io.github.hooptally.Hooptally.metainfo.xml
                RESULT_VARIABLE invalid OUTPUT_VARIABLE said ERROR_VARIABLE said)
if(invalid)
  message(FATAL_ERROR "appstreamcli validate refuses the AppStream entry:\n${said}")
endif()
execute_process(COMMAND ${desktop_file_validate_PROGRAM} ${work}/root/usr/share/applications/hooptally.desktop
                RESULT_VARIABLE invalid OUTPUT_VARIABLE said ERROR_VARIABLE said)
file(STRINGS ${work}/root/usr/share/applications/hooptally.desktop exec REGEX "^Exec=")
if(invalid OR said OR NOT exec STREQUAL "Exec=/usr/bin/hooptally")
  message(FATAL_ERROR "the package's menu entry (${exec}) is not valid:\n${said}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 MANWIDTH=80
                        ${man_PROGRAM} --warnings -l ${work}/root/usr/share/man/man1/hooptally.1.gz
                RESULT_VARIABLE failed OUTPUT_VARIABLE page ERROR_VARIABLE warnings)
foreach(section NAME SYNOPSIS OPTIONS FILES ENVIRONMENT "LIVE FEED")
  if(NOT page MATCHES "\n${section}\n")
    message(FATAL_ERROR "the manual page has no section ${section}")
  endif()
endforeach()
if(failed OR warnings)
  message(FATAL_ERROR "man warns about the manual page:\n${warnings}")
endif()
# Each of the program's own options that its usage names is described on the page.
execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ${work}/root/usr/bin/hooptally --help
                OUTPUT_VARIABLE usage ERROR_QUIET)
string(REGEX MATCHALL "\n  (-[a-z], )?--[a-z-]+[^\n]*" usageLines "${usage}")
if(NOT usageLines)
  message(FATAL_ERROR "hooptally --help named no option:\n${usage}")
endif()
foreach(line IN LISTS usageLines)
  string(REGEX MATCH "--[a-z-]+" option "${line}")
  if(NOT line MATCHES "Qt's own option|Qt 自己的选项" AND NOT page MATCHES "\n +(-[a-z], )?${option}[ \n]")
    message(FATAL_ERROR "the manual page does not describe ${option}")
  endif()
endforeach()
if(NOT SANITIZE)
  execute_process(COMMAND ${lintian_PROGRAM} -E --pedantic -I ${package}
                  OUTPUT_VARIABLE said ERROR_QUIET)
  message(STATUS "lintian -E --pedantic -I ${package}:\n${said}")
  # Errors, warnings and the notes (I:) among which the hardening's are.
  string(REGEX MATCHALL "(^|\n)[EWI]: [^\n]*" faults "${said}")
  foreach(fault IN LISTS faults)
    string(REGEX REPLACE "^\n?[EWI]: hooptally[^:]*: ([^ ]+).*$" "\\1" tag "${fault}")
    if(NOT tag IN_LIST justifiedTags OR fault MATCHES "^\n?E:")
      message(FATAL_ERROR "lintian: ${fault}")
    endif()
  endforeach()
endif()

# The user's data folder, with the feed on a port of the system's choosing.
set(data ${work}/home/.local/share/Hooptally)
file(MAKE_DIRECTORY ${data}/config)
file(WRITE ${data}/config/live.db "port=0\r\n")
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=XDG_DATA_HOME --unset=XDG_CONFIG_HOME --unset=DISPLAY
          HOME=${work}/home QT_QPA_PLATFORM=offscreen ${work}/root/usr/bin/hooptally
  TIMEOUT 8 OUTPUT_QUIET ERROR_QUIET)
if(NOT EXISTS ${data}/config/config.db)
  message(FATAL_ERROR "the unpacked program wrote no match file into ${data}/config")
endif()
file(GLOB_RECURSE elsewhere ${work}/root/*config.db ${work}/root/*system.db ${work}/root/*.lock)
if(elsewhere)
  message(FATAL_ERROR "the installed program wrote into its own folders: ${elsewhere}")
endif()
if(NOT EXISTS ${work}/home/Documents/Hooptally AND NOT EXISTS ${work}/home/Hooptally)
  message(FATAL_ERROR "no reports folder under the home's documents")
endif()
message(STATUS "the unpacked program keeps its files in ${data}")

# A user's installation under ~/.local: one folder of the program's name in share/, holding the
# sounds and the font as well as the match.
set(user ${work}/user)
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${user}/.local
                RESULT_VARIABLE installed OUTPUT_QUIET)
if(NOT installed EQUAL 0)
  message(FATAL_ERROR "cmake --install for the user failed")
endif()
set(userData ${user}/.local/share/Hooptally)
file(MAKE_DIRECTORY ${userData}/config)
file(WRITE ${userData}/config/live.db "port=0\r\n")
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=XDG_DATA_HOME --unset=XDG_CONFIG_HOME --unset=DISPLAY
          HOME=${user} QT_QPA_PLATFORM=offscreen ${user}/.local/bin/hooptally
  TIMEOUT 8 OUTPUT_QUIET ERROR_QUIET)
foreach(file config/config.db sound/2.wav translations/hooptally_en.qm)
  if(NOT EXISTS ${userData}/${file})
    message(FATAL_ERROR "the user's installation has no ${file} in ${userData}")
  endif()
endforeach()
# Its clock font too is fonts-dseg's.
if(EXISTS ${userData}/DS-DIGIB.ttf)
  message(FATAL_ERROR "the user's installation carries a copy of the clock font")
endif()
# Its menu entry names the program by its full path, whatever PATH holds; quoted when the path
# holds a space.
set(entry ${user}/.local/share/applications/hooptally.desktop)
file(STRINGS ${entry} exec REGEX "^Exec=")
if(NOT exec STREQUAL "Exec=${user}/.local/bin/hooptally")
  message(FATAL_ERROR "the user's menu entry says ${exec}, not Exec=${user}/.local/bin/hooptally")
endif()
set(spaced "${work}/a user's home")
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix "${spaced}/.local"
                RESULT_VARIABLE installed OUTPUT_QUIET)
file(STRINGS "${spaced}/.local/share/applications/hooptally.desktop" exec REGEX "^Exec=")
execute_process(COMMAND ${desktop_file_validate_PROGRAM} "${spaced}/.local/share/applications/hooptally.desktop"
                RESULT_VARIABLE invalid OUTPUT_VARIABLE said ERROR_VARIABLE said)
if(NOT installed EQUAL 0 OR invalid OR said OR NOT exec STREQUAL "Exec=\"${spaced}/.local/bin/hooptally\"")
  message(FATAL_ERROR "a prefix with a space and a quote gives ${exec}:\n${said}")
endif()
file(GLOB shared RELATIVE ${user}/.local/share ${user}/.local/share/*)
set(seen "")
foreach(name ${shared})
  string(TOLOWER "${name}" lower)
  if(lower IN_LIST seen)
    message(FATAL_ERROR "two folders in ${user}/.local/share differ only in case: ${shared}")
  endif()
  list(APPEND seen "${lower}")
endforeach()
message(STATUS "the user's installation keeps its assets and its files in ${userData}")
