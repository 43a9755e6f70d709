# shellcheck shell=bash
# Sourced by the scripts: the one place that installs Debian packages.
#   morvelka_install_deps PURPOSE...
# installs the packages of those purposes that are missing, and says which and what for.
# Works as root or through sudo; asks nothing (no terminal needed, as in CI).

declare -A MORVELKA_PACKAGES=(
    # compiling the programs: Qt, eSpeak NG's library for saying a form aloud and Qt
    # Multimedia for playing it
    [build]="cmake g++ make pkg-config qt6-base-dev libespeak-ng-dev qt6-multimedia-dev"
    # running the window: the desktop's open for Help and the contact link, Tahoma's
    # metric twin and fonts for Latin and Persian script, eSpeak NG's voices for Listen
    [window]="xdg-utils fonts-wine fonts-noto-core fonts-dejavu-core espeak-ng-data"
    # the test suite: GoogleTest, an X server for the window's class, the screen-reader
    # tests' accessibility bus and key presses, the packaging and scripted checks
    [tests]="libgtest-dev libgmock-dev xvfb xauth x11-utils at-spi2-core python3-pyatspi
             dbus dbus-x11 xdotool desktop-file-utils appstream man-db groff-base fonts-liberation2
             python3 espeak-ng-data"
    # Google Benchmark, for the benchmark programs (test.sh compiles them too)
    [benchmark]="libbenchmark-dev"
    # measuring: timing runs, peak memory, instruction counts, the window on an X server
    [measure]="hyperfine time valgrind xvfb xauth python3"
    # libFuzzer and the sanitizer runtimes
    [fuzz]="clang libclang-rt-14-dev"
    # typing into the window and grabbing it
    [screenshot]="xdotool imagemagick xvfb xauth"
    # printing a saved page to PDF and reading it back, in the face save.css prints in
    [print]="chromium poppler-utils fonts-liberation2 python3"
)

# The packages of the purposes given, one a line, each once.
morvelka_packages_for() {
    local purpose
    for purpose in "$@"; do
        if [ -z "${MORVELKA_PACKAGES[$purpose]+set}" ]; then
            echo "deps.sh: no purpose \"$purpose\" (known: ${!MORVELKA_PACKAGES[*]})" >&2
            return 1
        fi
        # shellcheck disable=SC2086 # one package a word
        printf '%s\n' ${MORVELKA_PACKAGES[$purpose]}
    done | sort -u
}

morvelka_missing_packages() {
    local pkg
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || echo "$pkg"
    done
}

morvelka_install_deps() {
    local wanted missing
    wanted=$(morvelka_packages_for "$@") || return 1
    # shellcheck disable=SC2086 # one package a word
    mapfile -t missing < <(morvelka_missing_packages $wanted)
    [ "${#missing[@]}" -eq 0 ] && return 0
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1; then
            sudo=(sudo)
        else
            echo "Missing packages ($*) and no root rights to install them: ${missing[*]}" >&2
            return 1
        fi
    fi
    echo "Installing for $*: ${missing[*]}"
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q </dev/null
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
        "${missing[@]}" </dev/null
}
