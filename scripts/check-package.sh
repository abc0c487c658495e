#!/usr/bin/env bash
# Proves the Debian package on this machine, as root: builds it from a clean clone of HEAD, runs
# lintian, installs it with apt, starts both programs as a new user from their menu entries
# under Xvfb, plays a game, upgrades to a newer build and checks that the player's settings,
# categories and installed card sets stayed, then removes the package and the user.
#
#   scripts/check-package.sh [WORK_FOLDER]
#
# PAIRLO_PLAYER (default pairlo-player) names the user it makes; PAIRLO_DISPLAY (default :16) the
# Xvfb display; PAIRLO_SCRIPTED_PLAYER a build's pairlo-bench-play to play a whole game with.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
work=${1:-$(mktemp -d)}
player=${PAIRLO_PLAYER:-pairlo-player}
display=${PAIRLO_DISPLAY:-:16}
scripted=${PAIRLO_SCRIPTED_PLAYER:-$root/build/bench/pairlo-bench-play}
source=$work/pairlo
mkdir -p "$work"
[[ $(id -u) -eq 0 ]] || { echo "check-package.sh: run it as root (apt, useradd)" >&2; exit 1; }

step() { echo "== $*"; }
fail() {
    echo "check-package.sh: $*" >&2
    exit 1
}

# The package build would run the whole test suite too; CI runs it on the same sources, so this
# proof of the package builds it with nocheck.
build_package() {
    local log=$1
    (cd "$source" && DEB_BUILD_OPTIONS="nocheck ${DEB_BUILD_OPTIONS:-}" \
        dpkg-buildpackage -us -uc -b -J"${JOBS:-2}") >"$log" 2>&1 ||
        { tail -n 40 "$log"; fail "the package did not build (see $log)"; }
}

step "clean clone of HEAD in $source"
rm -rf "$source"
git clone -q "$root" "$source"
version=$(cd "$source" && dpkg-parsechangelog -S Version)
arch=$(dpkg-architecture -qDEB_HOST_ARCH)

step "dpkg-buildpackage -us -uc -b"
build_package "$work/build.log"
deb=$work/pairlo_${version}_${arch}.deb
[[ -f $deb ]] || fail "no $deb"

step "lintian (errors and warnings fail)"
lintian --fail-on error,warning "$work/pairlo_${version}_${arch}.changes"
step "lintian --pedantic --info"
lintian --pedantic --info --display-experimental "$work/pairlo_${version}_${arch}.changes" |
    tee "$work/lintian-pedantic.log" || true

cleanup() {
    [[ -n ${xvfb:-} ]] && kill "$xvfb" 2>/dev/null || true
    if id "$player" >/dev/null 2>&1; then
        stop_player_processes
        userdel -r "$player" 2>/dev/null || true
    fi
    apt-get purge -y -qq pairlo >/dev/null 2>&1 || true
}
trap cleanup EXIT

step "apt install $deb"
apt-get install -y -qq "$deb" >"$work/apt-install.log"
dpkg -L pairlo >"$work/files.txt"
for path in /usr/games/pairlo-game /usr/games/pairlo-card-install /usr/share/games/pairlo/pairlo.ini \
    /usr/share/applications/pairlo-game.desktop /usr/share/man/man6/pairlo-game.6.gz; do
    grep -qx "$path" "$work/files.txt" || fail "$path is not in the package"
done
grep -q '/pairlo/pairlo-sound.so$' "$work/files.txt" || fail "no sound module in the package"
grep -q '/pairlo/pairlo-photos.so$' "$work/files.txt" || fail "no photo module in the package"
man -P cat pairlo-game 2>/dev/null | head -n 6
/usr/games/pairlo-game --version
/usr/games/pairlo-card-install --version

step "a new player, $player, under Xvfb $display"
id "$player" >/dev/null 2>&1 && userdel -r "$player" 2>/dev/null
useradd -m -s /bin/bash "$player"
home=$(getent passwd "$player" | cut -d: -f6)
game=$home/.local/share/pairlo
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
sleep 2

as_player() {
    runuser -u "$player" -- env -i HOME="$home" USER="$player" PATH=/usr/local/bin:/usr/bin:/bin:/usr/games \
        DISPLAY="$display" LANG=C.UTF-8 "$@"
}

# The command of a menu entry, as the desktop would run it.
exec_line() { sed -n 's/^Exec=//p' "/usr/share/applications/$1.desktop"; }

# Starts a program from its menu entry and waits for its window; prints the process id.
start_from_menu() {
    local entry=$1 title=$2 command
    command=$(exec_line "$entry")
    as_player sh -c "exec $command" >>"$work/$entry.log" 2>&1 &
    local pid=$!
    for _ in $(seq 60); do
        if DISPLAY=$display xdotool search --name "$title" >/dev/null 2>&1; then
            echo "$pid"
            return 0
        fi
        sleep 0.5
    done
    fail "$entry opened no window titled $title (see $work/$entry.log)"
}

# Every process of the test user was started here.
stop_player_processes() {
    local pid
    for pid in $(pgrep -u "$player" || true); do
        kill "$pid" 2>/dev/null || true
    done
    sleep 1
}

stop() {
    kill "$1" 2>/dev/null || true
    stop_player_processes
}

step "the game from its menu entry: first start makes the player's folder"
pid=$(start_from_menu pairlo-game "Pairlo")
DISPLAY=$display import -window root "$work/game-first-start.png"
[[ -f $game/pairlo.cfg && ! -L $game/pairlo.cfg ]] || fail "no settings of the player's own"
[[ -L $game/win1.wav ]] || fail "the sounds are not linked"
[[ $(stat -c %U "$game/pairlo.ini") == "$player" ]] || fail "the categories are not the player's"
# Begin Game has the focus: the game starts, and a first card is turned by the keyboard.
# Xvfb has no window manager to activate a window: the setup window is given the focus itself.
DISPLAY=$display xdotool search --onlyvisible --name '^Pairlo$' windowfocus --sync key Return ||
    fail "the setup window could not be given the focus"
sleep 4
DISPLAY=$display xdotool key Tab space 2>/dev/null || true
sleep 1
DISPLAY=$display import -window root "$work/game-board.png"
stop "$pid"

if [[ -x $scripted ]]; then
    step "a whole scripted game on real windows in the player's folder"
    # The game stopped above waits in pairlo.sav for Resume Game; this one begins afresh.
    rm -f "$game/pairlo.sav"
    as_player "$scripted" --folder "$game" --size 0 --pattern xm >"$work/scripted-game.log" 2>&1 ||
        fail "the scripted game failed (see $work/scripted-game.log)"
    grep '^result ' "$work/scripted-game.log"
fi

step "the installer from its menu entry"
pid=$(start_from_menu pairlo-card-install "Pairlo Card Install")
DISPLAY=$display import -window root "$work/installer.png"
stop "$pid"

step "the player's own files: settings, a category and an installed card set"
first_set=$(find /usr/share/games/pairlo/cardsets -name '*.plc' | sort | head -n 1)
prefix=$(sed -n 's/^"\{0,1\}prefix: *\([^"]*\)"\{0,1\}\r\{0,1\}$/\1/p' "$first_set" | head -n 1)
[[ -n $prefix ]] || fail "no prefix in $first_set"
as_player sh -c "cp /usr/share/games/pairlo/cardsets/${prefix}*.gif '$game'/ &&
    printf '\"CATEGORY=Installed Set.%s\"\r\n' '$prefix' >>'$game/pairlo.ini' &&
    printf '\"PLYR1=Upgrade Tester\"\r\n' >>'$game/pairlo.cfg' && rm -f '$game/blank1.gif'"
(cd "$game" && find . -maxdepth 1 -type f ! -name '.pairlo-shared' -exec sha256sum {} + | sort) \
    >"$work/player-before.txt"

step "a newer build: version ${version}.1, with a new shared file"
(
    cd "$source"
    printf '\noverride_dh_auto_install:\n\tdh_auto_install\n\techo new >debian/pairlo/usr/share/games/pairlo/pairlo-new.txt\n' \
        >>debian/rules
    {
        printf 'pairlo (%s.1) unstable; urgency=medium\n\n  * A newer build.\n\n' "$version"
        printf ' -- The Pairlo developers <pairlo@example.org>  %s\n\n' "$(date -R)"
        cat debian/changelog
    } >debian/changelog.new
    mv debian/changelog.new debian/changelog
)
build_package "$work/build-upgrade.log"
apt-get install -y -qq "$work/pairlo_${version}.1_${arch}.deb" >"$work/apt-upgrade.log"
[[ $(dpkg-query -W -f '${Version}' pairlo) == "${version}.1" ]] || fail "the upgrade did not install"

pid=$(start_from_menu pairlo-game "Pairlo")
stop "$pid"
(cd "$game" && find . -maxdepth 1 -type f ! -name '.pairlo-shared' -exec sha256sum {} + | sort) \
    >"$work/player-after.txt"
diff "$work/player-before.txt" "$work/player-after.txt" ||
    fail "the upgrade changed the player's files"
[[ -L $game/pairlo-new.txt ]] || fail "the new content did not reach the player"
[[ ! -e $game/blank1.gif ]] || fail "a picture the player deleted came back"
echo "the player's $(wc -l <"$work/player-after.txt") files are unchanged; the new file is linked"

step "remove the package"
apt-get purge -y -qq pairlo >/dev/null
[[ ! -e /usr/games/pairlo-game ]] || fail "the programs are still there"
echo "package check passed; logs and screenshots in $work"
