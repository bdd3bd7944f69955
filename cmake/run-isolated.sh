#!/bin/sh
# Runs one test in a fresh temporary folder that is also its home: a test
# that writes into its working folder or the home folder writes there, and
# nothing of it is left behind.
dir=$(mktemp -d "${TMPDIR:-/tmp}/suite-test.XXXXXX") || exit 1
cd "$dir" || exit 1
HOME="$dir" XDG_CONFIG_HOME="$dir/.config" XDG_DATA_HOME="$dir/.local/share" XDG_CACHE_HOME="$dir/.cache" "$@"
status=$?
cd / && rm -rf "$dir"
exit $status
