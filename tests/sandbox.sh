#!/bin/sh
# sandbox.sh <folder> <program> [arguments…]
# Runs one test with a home and XDG folders of its own, made afresh in <folder> (under the build
# folder), so that no test reads or writes the user's own files and no run sees what an earlier
# one left behind.
set -eu
dir=$1
shift
rm -rf "$dir"
mkdir -p "$dir/home" "$dir/runtime"
chmod 700 "$dir/runtime"
HOME=$dir/home
XDG_DATA_HOME=$HOME/.local/share
XDG_CONFIG_HOME=$HOME/.config
XDG_CACHE_HOME=$HOME/.cache
XDG_STATE_HOME=$HOME/.local/state
XDG_RUNTIME_DIR=$dir/runtime
# The game's own language unless a test chooses another: the C locale speaks Finnish.
LANG=C.UTF-8
LC_ALL=C.UTF-8
LANGUAGE=
export LANG LC_ALL LANGUAGE HOME XDG_DATA_HOME XDG_CONFIG_HOME XDG_CACHE_HOME XDG_STATE_HOME XDG_RUNTIME_DIR
exec "$@"
