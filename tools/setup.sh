# What ./play and ./check share: installing the packages, and building. Sourced from the project's root.

# Installs what is missing of packages.txt. Away from Debian 12 it can only name it.
install_packages() {
    local wanted missing=() package
    mapfile -t wanted < <(grep -vE '^\s*(#|$)' packages.txt)
    if ! command -v dpkg-query >/dev/null; then
        [ -f build/build.ninja ] || echo "Kavrel5 needs your system's equivalents of: ${wanted[*]}" >&2
        return
    fi

    local installed
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
    for package in "${wanted[@]}"; do
        grep -qxF -- "$package" <<<"$installed" || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    if [ "$(. /etc/os-release && echo "$ID ${VERSION_ID:-}")" != "debian 12" ]; then
        echo "These packages, or their equivalents, are missing: ${missing[*]}" >&2
        return
    fi
    echo "Installing: ${missing[*]}"
    local as_root=()
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# configure FOLDER [CMAKE OPTION]...
configure() {
    local folder=$1
    shift
    [ ! -f "$folder/build.ninja" ] || return 0
    CXX=${CXX:-$(command -v clang++-16 || command -v clang++ || echo c++)} \
        cmake -S . -B "$folder" -G Ninja --log-level=WARNING "$@"
}

# build FOLDER [TARGET]...   (KAVREL5_JOBS caps the jobs of the build and the tests)
build() {
    local folder=$1
    shift
    # With paths relative to the project, another checkout of it finds its objects in the compiler cache.
    CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=1 ninja -C "$folder" ${KAVREL5_JOBS:+-j "$KAVREL5_JOBS"} "$@"
}
