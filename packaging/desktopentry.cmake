# Installs the menu entry with the program's full path in its Exec line, quoted as freedesktop.org
# desktop entries quote a path that holds a space or another reserved character. Runs at
# install time, where CMAKE_INSTALL_PREFIX is the prefix installed to (DESTDIR stays outside).
set(exec "${CMAKE_INSTALL_PREFIX}/${HOOPTALLY_BINDIR}/hooptally")
string(REPLACE "%" "%%" exec "${exec}")
if(exec MATCHES "[ \t\"'><~|&;$*?#()`]" OR exec MATCHES "\\\\")
  string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" exec "${exec}")
  set(exec "\"${exec}\"")
endif()
# A string value of the file itself escapes its backslashes once more.
string(REPLACE "\\" "\\\\" exec "${exec}")
file(READ "${HOOPTALLY_DESKTOP_IN}" entry)
string(REGEX REPLACE "\nExec=[^\n]*" "\nExec=@EXEC@" entry "${entry}")
string(REPLACE "@EXEC@" "${exec}" entry "${entry}")
file(WRITE "${HOOPTALLY_DESKTOP_OUT}" "${entry}")
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/${HOOPTALLY_DATADIR}/applications" TYPE FILE
     FILES "${HOOPTALLY_DESKTOP_OUT}")
