# What ./play and ./check share. They source it in the project's root folder.

play_packages=(
    g++ cmake ninja-build pkgconf python3 librsvg2-bin
    libsdl2-dev libpng-dev libgl1-mesa-dri libpango1.0-dev libopenal-dev libsqlite3-dev
    nlohmann-json3-dev libpugixml-dev libssl-dev libcli11-dev
    fonts-smc-manjari fonts-noto-core fonts-wqy-microhei
)
check_packages=(clang-format libgtest-dev libgmock-dev default-jdk-headless xvfb xdotool)

# Installs those of the given Debian packages that are missing.
install_packages() {
    if ! command -v apt-get >/dev/null; then
        # Once there is a build, they have evidently been found.
        [[ -x build/release/petaloom ]] || echo "This needs your system's equivalents of these Debian packages: $*"
        return
    fi

    # One command, so that what the script runs and what it asks a player to run cannot drift apart.
    local package missing=() as_root=() install=(apt-get install --yes --no-install-recommends)
    for package; do
        dpkg-query --show --showformat '${db:Status-Status}\n' "$package" 2>/dev/null | grep -x installed >/dev/null ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ((EUID != 0)); then
        as_root=(sudo)
        if ! command -v sudo >/dev/null; then
            echo "Some packages are missing. As root, run: apt-get update && ${install[*]} ${missing[*]}" >&2
            return 1
        fi
    fi
    echo "Installing missing packages${as_root:+ with sudo}: ${missing[*]}"
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive "${install[@]}" "${missing[@]}"
}

bake_assets() {
    python3 content/bake.py build/assets
}
