#!/usr/bin/env bash
# Checks that Tavlo! installs like a desktop program: installs the build in
# build/ into a temporary prefix, runs the installed program, validates its
# menu entry and metainfo, then builds the Debian package and checks its
# control fields and files, installing and removing it in a scratch root when
# run as root. Needs a finished build (scripts/build.sh or scripts/test.sh).
set -euo pipefail
cd "$(dirname "$0")/.."

build=build
id=com.quorvane.tavlo
version=$(sed -n 's/^project(Tavlo VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
work=$(mktemp -d)
work=$(realpath "$work")
trap 'rm -rf "$work"' EXIT

fail() {
    echo "check-install: $*" >&2
    exit 1
}
step() { echo "-- $*"; }
# Runs the program as on a machine without any display.
headless() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@"; }

# Every file the installation and the package hold, relative to the prefix.
expected_files=(
    bin/tavlo
    "share/applications/$id.desktop"
    "share/metainfo/$id.metainfo.xml"
    "share/icons/hicolor/scalable/apps/$id.svg"
    share/man/man6/tavlo.6.gz
    share/doc/tavlo/copyright
    share/doc/tavlo/changelog.gz
    share/tavlo/help/tavlo.html
    share/tavlo/help/tavlo_de.html
)
icon_sizes=(16 22 24 32 48 64 128 256)
for size in "${icon_sizes[@]}"; do
    expected_files+=("share/icons/hicolor/${size}x${size}/apps/$id.png")
done
for sound in applause100 applause140 applause60 applausewin awwww boing2 fanfare harp1 splat; do
    expected_files+=("share/tavlo/resources/$sound.wav")
done

# The installed program at prefix $1 finds its help and sounds under $1: the
# English help page, or the German one when the language is German.
check_paths() {
    local found
    found=$(headless LC_ALL=C.UTF-8 "$1/bin/tavlo" --print-resource-paths)
    [[ $found == "help: $1/share/tavlo/help/tavlo.html"$'\n'"sounds: $1/share/tavlo/resources" ]] ||
        fail "the program in $1 finds its files elsewhere:"$'\n'"$found"
    found=$(headless LC_ALL=de_DE.UTF-8 "$1/bin/tavlo" --print-resource-paths)
    [[ $found == "help: $1/share/tavlo/help/tavlo_de.html"$'\n'"sounds: $1/share/tavlo/resources" ]] ||
        fail "the program in $1 in German finds its files elsewhere:"$'\n'"$found"
}

step "cmake --install into a temporary prefix"
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
for file in "${expected_files[@]}"; do
    [[ -f $prefix/$file ]] || fail "not installed: $file"
done
for size in "${icon_sizes[@]}"; do
    file "$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png" | grep -q "PNG image data, $size x $size" ||
        fail "the ${size} pixel icon is not a ${size} x ${size} PNG"
done
zcat "$prefix/share/man/man6/tavlo.6.gz" | groff -man -ww -z 2>&1 | grep . && fail "the manual page has errors"
zcat "$prefix/share/man/man6/tavlo.6.gz" | grep -qF "$prefix/share/tavlo/" ||
    fail "the manual page installed in $prefix does not name $prefix/share/tavlo/"

step "the installed tavlo answers on the command line without a display"
[[ $(headless "$prefix/bin/tavlo" --version) == "Tavlo! $version" ]] || fail "tavlo --version does not say Tavlo! $version"
headless "$prefix/bin/tavlo" --help | grep -q -- "--version" || fail "tavlo --help does not list --version"
if headless "$prefix/bin/tavlo" --no-such-option 2>"$work/refused"; then
    fail "tavlo accepts an unknown option"
fi
grep -q "no-such-option" "$work/refused" || fail "tavlo does not name the unknown option"

step "the installed tavlo finds its help page and sounds, also once moved"
check_paths "$prefix"
mv "$prefix" "$work/moved"
check_paths "$work/moved"
mv "$work/moved" "$prefix"

step "the installed tavlo starts offscreen and waits for its first player"
mkdir -p "$work/runtime" && chmod 700 "$work/runtime"
status=0
XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=offscreen \
    timeout 10 "$prefix/bin/tavlo" >"$work/run.log" 2>&1 || status=$?
[[ $status == 124 ]] || fail "tavlo ended with status $status before the first player was chosen: $(cat "$work/run.log")"
[[ -f "$work/data/Quorvane/Tavlo!/tavlo.db" ]] || fail "tavlo started without creating its database"

step "desktop-file-validate and appstreamcli validate"
desktop-file-validate "$prefix/share/applications/$id.desktop"
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/$id.metainfo.xml"
grep -q "<release version=\"$version\"" "$prefix/share/metainfo/$id.metainfo.xml" ||
    fail "the metainfo has no release entry for $version"

step "cpack -G DEB"
(cd "$build" && cpack -G DEB -B "$work/package" >/dev/null)
deb=$work/package/tavlo_${version}_$(dpkg --print-architecture).deb
[[ -f $deb ]] || fail "no package $deb"

step "the package's control fields"
dpkg-deb -I "$deb"
field() { dpkg-deb -f "$deb" "$1"; }
[[ $(field Package) == tavlo ]] || fail "the package is not named tavlo"
[[ $(field Version) == "$version" ]] || fail "the package's version is not $version"
[[ $(field Maintainer) =~ ^.+\ \<[^@\ ]+@[^@\ ]+\>$ ]] || fail "the maintainer is not 'name <address>'"
[[ -n $(field Description) && -n $(field Section) && -n $(field Homepage) ]] || fail "a control field is empty"
depends=$(field Depends)
for needed in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6sql6 libqt6network6 \
    libqt6multimedia6 libqt6sql6-sqlite qt6-qpa-plugins; do
    [[ ", $depends," == *", $needed "* || ", $depends," == *", $needed,"* ]] || fail "Depends lacks $needed: $depends"
done

step "the package's manual page names the folders under /usr"
dpkg-deb -x "$deb" "$work/unpacked"
page=$(zcat "$work/unpacked/usr/share/man/man6/tavlo.6.gz")
grep -qF "/usr/share/tavlo/" <<<"$page" || fail "the package's manual page does not name /usr/share/tavlo/"
grep -q "/usr/local" <<<"$page" && fail "the package's manual page names /usr/local"

step "the package's files"
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $NF }' | sed 's|^\./usr/||' | sort >"$work/packaged"
printf '%s\n' "${expected_files[@]}" | sort >"$work/expected"
diff -u "$work/expected" "$work/packaged" || fail "the package holds other files than the installation"
dpkg-deb -c "$deb" | awk '{ print $NF }' | grep -v '^\./usr/' | grep -qv '^\./$' && fail "the package writes outside /usr"

if command -v lintian >/dev/null; then
    step "lintian"
    lintian --no-cfg --fail-on error "$deb"
fi

if [[ $(id -u) == 0 ]]; then
    step "dpkg --root: install, run, remove"
    root=$work/root
    mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
    touch "$root/var/lib/dpkg/status"
    # The scratch root holds none of the libraries; the machine's own are used.
    dpkg --root="$root" --log=/dev/null --force-depends -i "$deb" >"$work/dpkg.log" 2>&1 ||
        fail "dpkg cannot install the package: $(cat "$work/dpkg.log")"
    check_paths "$root/usr"
    dpkg --root="$root" --log=/dev/null --purge tavlo >/dev/null
    left=$(find "$root/usr" -mindepth 1 -not -type d 2>/dev/null || true)
    [[ -z $left ]] || fail "removing the package left files behind: $left"
    step "apt-get can install the package on this machine (simulated)"
    apt-get install --simulate -q "$deb" >"$work/apt.log" || fail "apt-get cannot install the package: $(cat "$work/apt.log")"
else
    echo "-- not root: installing into a scratch root with dpkg --root is skipped"
fi

echo "check-install: all checks passed"
