# Sourced by ./run, ./test and the other scripts: moves to the root and offers their shared steps.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

step() { printf '\n==> %s\n' "$*"; }

fail() {
    printf '\n%s\n' "$*" >&2
    exit 1
}

# install_packages LIST...: installs what the lists name and this machine lacks.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: make sure that the equivalents of $* are installed."
        return
    fi
    local package missing=() as_root=()
    for package in $(sed 's/#.*//' "$@"); do
        dpkg-query -W -f '${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    step "Installing ${missing[*]}"
    if ((EUID != 0)); then
        command -v sudo >/dev/null || fail "Install these packages as root, then try again."
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update -qq || fail "Could not fetch Debian's package lists."
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y --no-install-recommends "${missing[@]}" ||
        fail "Could not install the packages."
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    step "Building ($preset)"
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING ||
        fail "CMake could not configure the project."
    cmake --build --preset "$preset" ${1:+--target "$@"} || fail "The build failed."
}
