# Writes the version header the program shows in --version and its about panel: the project's
# version and, built from a git checkout, the commit's short hash. It runs at every build, so
# the hash follows new commits without a new configure; the header is rewritten only when its
# text changes, so an unchanged commit recompiles nothing.
#   cmake -DVERSION=<x.y.z> -DSOURCE_DIR=<checkout> -DGIT=<git> -DOUTPUT=<header> -P version.cmake
cmake_minimum_required(VERSION 3.21)
set(text "${VERSION}")
# Only the checkout's own history: a source tree unpacked inside another repository has none.
if(GIT AND EXISTS "${SOURCE_DIR}/.git")
  execute_process(COMMAND "${GIT}" -C "${SOURCE_DIR}" rev-parse --short=7 HEAD
                  OUTPUT_VARIABLE hash RESULT_VARIABLE failed
                  OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(NOT failed AND hash MATCHES "^[0-9a-f]+$")
    set(text "${VERSION} (${hash})")
  endif()
endif()
string(REGEX MATCH "^[0-9]+\\.[0-9]+" short "${VERSION}")
set(content "#pragma once\n\n// Written by the build (packaging/version.cmake).\n"
            "#define HOOPTALLY_VERSION \"${text}\"\n"
            "#define HOOPTALLY_VERSION_SHORT \"${short}\"\n")
string(JOIN "" content ${content})
set(old "")
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" old)
endif()
if(NOT old STREQUAL content)
  file(WRITE "${OUTPUT}" "${content}")
endif()
