#!/usr/bin/env bash
# Installs the Debian 12 packages the game, its sound player, its tests and its package need,
# when missing.
set -euo pipefail

packages=(
  cmake g++ make ninja-build pkg-config
  qt6-base-dev qt6-svg-dev libqt6svg6 fonts-comic-neue
  # the English translation: lupdate and lrelease, and their CMake functions
  qt6-l10n-tools qt6-tools-dev qt6-tools-dev-tools
  libsdl2-dev libopenmpt-dev
  # the hardening flags and, for the Debian package, its library dependencies
  dpkg-dev file
  # the checks of the installed files
  desktop-file-utils appstream
  # the installed game under a headless Wayland compositor
  weston qt6-wayland
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  echo "These packages are missing and installing them needs root: ${missing[*]}" >&2
  exit 1
fi
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
