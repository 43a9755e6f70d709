# Sourced by the setup scripts: installs the Debian packages the build, the tests and the
# tools need, when any is missing. Works as root or through sudo; asks nothing.

MORVELKA_PACKAGES=(
    # build
    cmake g++ make pkg-config qt6-base-dev libgtest-dev libgmock-dev libbenchmark-dev
    # window: the metric-compatible Tahoma, an X server for tests that need one
    fonts-wine xvfb xauth
    # screenshot: typing and clicking into the window, grabbing it
    xdotool imagemagick
    # packaging checks
    desktop-file-utils appstream man-db groff-base
    # measurement and fuzzing
    hyperfine time clang libclang-rt-14-dev
    # scripted checks
    python3
)

morvelka_missing_packages() {
    local pkg
    for pkg in "${MORVELKA_PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || echo "$pkg"
    done
}

morvelka_install_deps() {
    local missing
    missing=$(morvelka_missing_packages)
    [ -z "$missing" ] && return 0
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1; then
            sudo=(sudo)
        else
            echo "Missing packages and no root rights to install them:" $missing >&2
            return 1
        fi
    fi
    echo "Installing:" $missing
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q </dev/null
    # shellcheck disable=SC2086
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $missing </dev/null
}
