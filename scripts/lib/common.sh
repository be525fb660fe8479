# What the scripts share. Sourced, not run.
# shellcheck shell=bash

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

# shellcheck disable=SC2034
wine_prefix=$root/build/wine

# What it takes to cross-build the Windows library and to run it.
# shellcheck disable=SC2034
mingw_packages=(g++-mingw-w64-x86-64-posix libz-mingw-w64-dev dpkg-dev googletest wine wine64 fonts-liberation sox)

# What it takes to show a window where there is no screen, and to work it.
# shellcheck disable=SC2034
display_packages=(xvfb openbox xdotool wmctrl imagemagick)

fail() {
    echo "ferrolin: $*" >&2
    exit 1
}

# wait_for WHAT COMMAND...
# Repeats the command until it succeeds, and gives up after a minute.
wait_for() {
    local deadline=$((SECONDS + 60))

    until "${@:2}" >/dev/null 2>&1; do
        ((SECONDS < deadline)) || fail "gave up waiting for $1"
        sleep 0.05
    done
}

# Prints the ID of the visible window with exactly this title, and fails if there is none.
find_window() {
    xdotool search --onlyvisible --name "^$1\$"
}

# Installs those of the named Debian packages that the machine lacks.
install_missing() {
    local package missing=() as_root=()

    for package in "$@"; do
        [[ $(dpkg-query --show --showformat='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] ||
            missing+=("$package")
    done

    ((${#missing[@]} > 0)) || return 0
    ((EUID == 0)) || as_root=(sudo)

    echo "Installing ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qq --no-install-recommends "${missing[@]}" >&2
}

# Installs what every build needs, and the named packages on top.
install_build_tools() {
    install_missing cmake ninja-build g++ pkgconf juce-modules-source "$@"
}

# build PRESET [TARGET]...
# Configuring is needed only once, and again when the presets change: Ninja notices everything else.
build() (
    cd "$root" && mkdir -p build || exit
    exec {lock}>"build/$1.lock" && flock "$lock" # Two Ninjas in one folder would corrupt it.
    [[ build/$1/build.ninja -nt CMakePresets.json ]] || cmake --preset "$1" || exit
    cmake --build --preset "$1" -- "${@:2}"
)
