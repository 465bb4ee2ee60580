# shellcheck shell=bash
# Fetches Debian's source packages from the mirror that this machine already uses, without touching
# its apt settings. The caller sets $cache.

apt_folder=${cache:?}/apt

source_apt() {
    apt-get -q -o Dir::Etc::SourceList="$apt_folder/sources.list" -o Dir::Etc::SourceParts=- \
        -o Dir::State::Lists="$apt_folder/lists" -o Dir::Cache="$apt_folder/cache" \
        -o APT::Sandbox::User="$(id -un)" "$@"
}

debian_mirror() {
    # shellcheck disable=SC2016 # apt expands the field
    apt-get indextargets --format '$(REPO_URI)' 'Label: Debian' | sed -n 1p | grep . ||
        { echo "apt knows no Debian mirror: run apt-get update." >&2; return 1; }
}

# update_source_lists SUITE...
update_source_lists() {
    local mirror suite
    mirror=$(debian_mirror)
    mkdir -p "$apt_folder/lists/partial" "$apt_folder/cache"
    for suite; do
        echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $mirror $suite main"
    done > "$apt_folder/sources.list"
    source_apt update --error-on=any
}

# unpack_source PACKAGE/SUITE FOLDER: the source with Debian's patches, its security fixes among them.
unpack_source() {
    local downloads
    downloads=$(mktemp -d -p .)
    (cd "$downloads" && source_apt source --download-only --only-source "$1")
    dpkg-source --no-copy -x "$downloads"/*.dsc "$2"
}

# unpack_upstream_source PACKAGE/SUITE FOLDER: only the authors' archive, for a package of which
# some mirrors lack Debian's part.
unpack_upstream_source() {
    local downloads
    downloads=$(mktemp -d -p .)
    (cd "$downloads" && source_apt source --tar-only --only-source "$1") ||
        echo "Going on with the upstream archive alone."
    mkdir "$2"
    tar -xf "$downloads"/*.orig.tar.* -C "$2" --strip-components=1
}
