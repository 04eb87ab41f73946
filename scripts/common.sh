# Shared by the scripts in this folder and by CI. Sourcing it goes to the project's root.

cd "$(dirname "${BASH_SOURCE[0]}")/.." || exit

game_packages=(g++ make cmake pkgconf libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev
    libsdl2-image-dev libsimpleini-dev fonts-quicksand)

# Installs those of the named Debian packages that this machine lacks.
install_missing() {
    local package missing=() as_root=()
    for package in "$@"; do
        dpkg-query --show --showformat='${db:Status-Status}\n' "$package" 2>/dev/null |
            grep -x installed >/dev/null || missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    ((EUID == 0)) || as_root=(sudo)
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install --yes --no-install-recommends "${missing[@]}"
}

# build PRESET TARGET [CMAKE_OPTION...]
build() {
    cmake --preset "$1" --log-level=WARNING "${@:3}"
    cmake --build --preset "$1" --target "$2" --parallel "$(nproc)"
}
