# shellcheck shell=bash
# What the scripts share. Sourcing it also changes to the top of the checkout.

cd "$(dirname "${BASH_SOURCE[0]}")/.." || exit 1

fail() {
    echo "$*" >&2
    exit 1
}

as_root() {
    if ((EUID == 0)); then
        "$@"
    elif command -v sudo >/dev/null; then
        sudo "$@"
    else
        fail "Without sudo, ask an administrator to run: $*"
    fi
}

is_installed() {
    dpkg-query --show --showformat='${db:Status-Status}\n' "$1" 2>/dev/null | grep -qx installed
}

# A source that cannot be reached is no reason to stop while the others have what we need.
refresh_package_lists() {
    as_root apt-get update -qq || echo "Some package lists could not be refreshed." >&2
}

# install_packages LIST...: installs what is missing from these files of scripts/packages/.
install_packages() {
    if ! command -v apt-get >/dev/null; then
        echo "This is not Debian: install the equivalents of scripts/packages/ yourself." >&2
        return
    fi
    local package missing=()
    while read -r package; do
        is_installed "$package" || missing+=("$package")
    done < <(cd scripts/packages && grep -hvE '^(#|$)' "$@")
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    refresh_package_lists
    # Recommended packages stay out, so that nothing can pull in a database service.
    as_root env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends -o DPkg::Lock::Timeout=300 "${missing[@]}"
}

# Tests with several workstations start a private database server. Installing its package would
# enable a system service, so it is only unpacked, into build/firebird-server.
unpack_database_server() {
    local folder=build/firebird-server
    [[ -x $folder/usr/sbin/firebird ]] && return
    rm -rf "$folder" && mkdir -p "$folder"
    (
        cd "$folder" || exit
        download() { apt-get download -qq -o APT::Sandbox::User="$(id -un)" firebird3.0-server; }
        download 2>/dev/null || { refresh_package_lists && download; }
        dpkg-deb --extract firebird3.0-server_*.deb .
    )
}

# build PRESET FOLDER [TARGET...]
build() {
    local preset=$1 folder=$2
    shift 2
    cmake --preset "$preset" --log-level=WARNING
    cmake --build "$folder" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(compile_jobs)}" --target "${@:-all}"
}

# One for each processor, as long as each compiler has a gigabyte of memory.
compile_jobs() {
    awk -v cores="$(nproc)" '/^MemTotal/ { n = int($2 / 2^20); print (n < 1 ? 1 : n < cores ? n : cores) }' \
        /proc/meminfo
}
