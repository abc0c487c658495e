#!/usr/bin/env bash
# Installs the Debian packages Pairlo needs to build, test and be looked at; does nothing when all are there.
set -euo pipefail
packages=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-qpa-plugins
  pulseaudio pulseaudio-utils
  qt6-l10n-tools qt6-translations-l10n
  fonts-wqy-microhei fonts-dejavu-core
  libgif-dev libjpeg62-turbo-dev
  xvfb xauth xdotool x11-utils imagemagick libxcb1-dev
  desktop-file-utils appstream
  clang libclang-rt-14-dev
  libpulse-dev
  libvips-dev libimagequant-dev libheif-dev libvips-tools
  debhelper dpkg-dev fakeroot lintian man-db
  weston qt6-wayland
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  sudo=()
else
  sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
