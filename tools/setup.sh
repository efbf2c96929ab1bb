# Shared by ./play and ./test, which source it from the project's root.

# Prints the packages that playing needs, or with "checks" all of them.
listed_packages() {
  local last='/^# Checks:/'
  if [ "${1:-}" = checks ]; then last='$'; fi
  sed -n "1,${last}p" packages.txt | grep -Ev '^(#|$)'
}

is_installed() {
  [ "$(dpkg-query --show --showformat '${db:Status-Status}' "$1" 2>/dev/null)" = installed ]
}

# Installs those of listed_packages that are missing.
install_missing_packages() {
  local package missing=() as_root=()
  for package in $(listed_packages "$@"); do
    is_installed "$package" || missing+=("$package")
  done
  [ ${#missing[@]} -gt 0 ] || return 0

  if ! command -v apt-get >/dev/null; then
    # Other systems name their packages differently and may well have them all: let the build tell.
    echo "There is no apt here. Install what these Debian packages hold, if you lack it:" >&2
    echo "  ${missing[*]}" >&2
    return 0
  fi

  if [ "$(id -u)" -ne 0 ]; then
    as_root=(sudo)
    if ! command -v sudo >/dev/null; then
      echo "Packages are missing, and there is no sudo here. Run this as root, then try again:" >&2
      echo "  apt-get update && apt-get install --no-install-recommends ${missing[*]}" >&2
      exit 1
    fi
  fi

  echo "Installing the missing packages: ${missing[*]}"
  "${as_root[@]}" apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install --yes --no-install-recommends "${missing[@]}"
}

# Configures and builds one of the presets of CMakePresets.json.
build_preset() {
  cmake --preset "$1" --log-level=WARNING >/dev/null
  cmake --build --preset "$1"
}
