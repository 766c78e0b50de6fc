# shellcheck shell=bash
# Sourced by the other scripts. Moves to the project's root. All messages go to standard error.

set -euo pipefail
CDPATH='' cd -- "$(dirname "${BASH_SOURCE[0]}")/.."

# has PACKAGE: whether what the Debian package provides is here.
has() {
  case $1 in
    libgtest-dev) g++ -E -x c++ - <<<'#include <gtest/gtest.h>' &>/dev/null ;;
    locales) [[ -d /usr/share/i18n/charmaps ]] ;;
    *) type -P "$1" >/dev/null ;;
  esac
}

# need PACKAGE...: installs the missing ones, or names them and fails.
need() {
  local package missing=() apt=(env DEBIAN_FRONTEND=noninteractive apt-get)
  for package in "$@"; do
    has "$package" || missing+=("$package")
  done
  ((${#missing[@]} > 0)) || return 0

  echo "Installing missing packages: ${missing[*]}"
  ((EUID == 0)) || apt=(sudo "${apt[@]}")
  # One unreachable package source fails the update, but need not fail the installation.
  "${apt[@]}" update || true
  if ! "${apt[@]}" install --yes --no-install-recommends "${missing[@]}"; then
    echo "Could not install these Debian packages; please install them: ${missing[*]}"
    return 1
  fi
} >&2

# build FOLDER CMAKE-OPTION...
build() {
  cmake -S . -B "$@"
  cmake --build "$1" --parallel "$(nproc)"
} >&2

# run_tests FOLDER
run_tests() {
  ctest --test-dir "$1" --parallel "$(nproc)" --output-on-failure --no-tests=error
}
