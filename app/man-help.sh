#!/bin/sh
# The program as help2man runs it to make the manual page: torva itself,
# named by $TORVA, but for the heading "Exit status:" of its --help, which
# help2man takes as a section of its own only in the form "*Exit status*"
# ("Examples:" and "Files:" it takes as they stand), and for the beam table
# that --version names after the version, which is the build machine's.
case "$1" in
  --help) "$TORVA" --help | sed 's/^Exit status:$/*Exit status*/' ;;
  --version) "$TORVA" --version | head -n 1 ;;
  *) exec "$TORVA" "$@" ;;
esac
