#!/bin/sh
# objcopy as CPack calls it to split off the debugging symbols; where it strips the program,
# the compiler's .comment and .note sections go too, as Debian's own packages are stripped.
for argument in "$@"; do
  if [ "$argument" = --strip-unneeded ]; then
    exec objcopy --remove-section=.comment --remove-section=.note "$@"
  fi
done
exec objcopy "$@"
