#!/usr/bin/env bash
# Installs the Debian packages the build needs; does nothing when they are all present.
set -euo pipefail
PACKAGES=(
  g++ clang libclang-rt-14-dev cmake ninja-build pkg-config ccache
  protobuf-compiler libprotobuf-dev zlib1g-dev rapidjson-dev libsimpleini-dev
  libbox2d-dev libcurl4-openssl-dev libzip-dev libminizip-dev libplist-dev zip
  libgtest-dev libgmock-dev libbenchmark-dev openjdk-17-jdk-headless libcpp-httplib-dev time python3
)
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi
echo "installing: ${missing[*]}"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
