# Builds the Debian package, unpacks it into a temporary root and starts the unpacked program
# headless with a temporary home: the match file must appear in that home's data folder and
# nowhere else. Then installs the build for a user, as the run command does, and starts that:
# the program's assets and its data share one folder under ~/.local/share.
#   cmake -DBUILD_DIR=<build> -DCPACK=<cpack> -P tests/package.cmake
cmake_minimum_required(VERSION 3.21)
set(work ${BUILD_DIR}/package-test)
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work}/root ${work}/home)
execute_process(COMMAND ${CPACK} -G DEB -B ${work}/out WORKING_DIRECTORY ${BUILD_DIR}
                RESULT_VARIABLE built OUTPUT_QUIET)
file(GLOB packages ${work}/out/*.deb)
if(NOT built EQUAL 0 OR NOT packages)
  message(FATAL_ERROR "cpack -G DEB made no package")
endif()
list(GET packages 0 package)
execute_process(COMMAND dpkg-deb --field ${package} Depends OUTPUT_VARIABLE depends)
foreach(needed libqt6widgets6 libqt6multimedia6 qt6-qpa-plugins fonts-)
  if(NOT depends MATCHES "${needed}")
    message(FATAL_ERROR "the package does not depend on ${needed}: ${depends}")
  endif()
endforeach()
execute_process(COMMAND dpkg -x ${package} ${work}/root RESULT_VARIABLE unpacked)
if(NOT unpacked EQUAL 0 OR NOT EXISTS ${work}/root/usr/bin/hooptally)
  message(FATAL_ERROR "dpkg -x did not give usr/bin/hooptally")
endif()
foreach(file usr/share/applications/hooptally.desktop usr/share/icons/hicolor/scalable/apps/hooptally.svg
             usr/share/icons/hicolor/48x48/apps/hooptally.png usr/share/Hooptally/sound/2.wav
             usr/share/Hooptally/DS-DIGIB.ttf usr/share/Hooptally/translations/hooptally_en.qm)
  if(NOT EXISTS ${work}/root/${file})
    message(FATAL_ERROR "the package lacks ${file}")
  endif()
endforeach()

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
foreach(file config/config.db sound/2.wav DS-DIGIB.ttf translations/hooptally_en.qm)
  if(NOT EXISTS ${userData}/${file})
    message(FATAL_ERROR "the user's installation has no ${file} in ${userData}")
  endif()
endforeach()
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
