#!/usr/bin/env bash
# Installs Pairlo for the current user under the XDG data folder, removes it again, or starts
# a program from the player's own game folder. The player's settings (pairlo.cfg), categories
# (pairlo.ini) and pictures are never overwritten or removed.
#
#   install-user.sh install [--no-menu]   copy the game folder beside this script for the user
#   install-user.sh uninstall             remove programs, menu entries, icons and shipped files
#   install-user.sh run PROGRAM [ARG...]  bring the player's folder up to date, then start it
#   install-user.sh entry TEMPLATE OUT COMMAND...  write a desktop entry that runs COMMAND
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
programs=(pairlo-game pairlo-card-install)
icon_sizes=(16 24 32 48 64 128 256)

# A relative XDG_DATA_HOME is invalid and must be ignored.
data_home=${XDG_DATA_HOME:-}
[[ $data_home == /* ]] || data_home=${HOME:?HOME is not set}/.local/share
game=$data_home/pairlo
cardsets=$data_home/pairlo-cardsets
manifest=$game/.pairlo-shipped

fail() {
    echo "install-user.sh: $*" >&2
    exit 1
}

# One argument of an Exec line: quoted when it holds anything but plain path characters, with
# the quoting escapes doubled once more for the string escapes of desktop entry values.
exec_argument() {
    local argument=$1
    [[ $argument != *[$'\n\r\t']* ]] || fail "cannot put a line break or tab into a menu entry"
    argument=${argument//%/%%}
    if [[ $argument =~ [^A-Za-z0-9_./+=:@,%-] ]]; then
        argument=${argument//\\/\\\\\\\\}
        argument=${argument//\"/\\\\\"}
        argument=${argument//\`/\\\\\`}
        argument=${argument//\$/\\\\\$}
        argument="\"$argument\""
    fi
    printf '%s' "$argument"
}

write_entry() {
    local template=$1 out=$2
    shift 2
    local command="" argument line
    for argument in "$@"; do
        command+="${command:+ }$(exec_argument "$argument")"
    done
    mkdir -p "$(dirname "$out")"
    {
        while IFS= read -r line || [[ -n $line ]]; do
            if [[ $line == "Exec=@EXEC@" ]]; then
                printf 'Exec=%s\n' "$command"
            else
                printf '%s\n' "$line"
            fi
        done <"$template"
    } >"$out.tmp"
    mv -f "$out.tmp" "$out"
}

is_player_file() { # settings and categories belong to the player once they exist
    [[ $1 == pairlo/pairlo.cfg || $1 == pairlo/pairlo.ini ]]
}

is_picture() {
    local lower=${1,,}
    [[ $lower == *.gif ]]
}

declare -A shipped=() # name -> hash of each file as it was installed, from the manifest

read_manifest() {
    shipped=()
    [[ -f $manifest ]] || return 0
    local line
    while IFS= read -r line; do
        if [[ ${#line} -gt 66 ]]; then
            shipped[${line:66}]=${line:0:64}
        fi
    done <"$manifest"
}

# Prints "hash  name" for each name (relative to folder $1) that exists there.
hashes_in() {
    local folder=$1
    shift
    local existing=() name
    for name in "$@"; do
        if [[ -f $folder/$name ]]; then
            existing+=("$name")
        fi
    done
    [[ ${#existing[@]} -eq 0 ]] || (cd "$folder" && sha256sum -- "${existing[@]}")
}

# A picture is the player's when it was not shipped as it is now: one the player added, or a
# shipped name that the player (or a card set) replaced.
declare -A current=() # name -> hash of the pictures now in the player's folders

read_current_pictures() {
    current=()
    local hash name
    while read -r hash name; do
        current[$name]=$hash
    done < <(hashes_in "$data_home" "$@")
}

is_players_picture() {
    [[ -n ${current[$1]+set} ]] && [[ ${shipped[$1]:-} != "${current[$1]}" ]]
}

install_files() {
    local source_root=$here
    [[ -x $source_root/pairlo/pairlo-game ]] ||
        fail "no game folder beside this script ($source_root/pairlo); run it from an installed tree"
    read_manifest
    local sources=() name hash
    while IFS= read -r -d '' name; do
        sources+=("${name#./}")
    done < <(cd "$source_root" && find pairlo pairlo-cardsets -type f ! -name '.*' -print0 | sort -z)
    local pictures=()
    for name in "${sources[@]}"; do
        if is_picture "$name"; then
            pictures+=("$name")
        fi
    done
    read_current_pictures "${pictures[@]}"

    local copy=() new_manifest=$manifest.new
    mkdir -p "$game" "$cardsets"
    : >"$new_manifest"
    while read -r hash name; do
        if is_player_file "$name"; then
            if [[ ! -e $data_home/$name ]]; then
                copy+=("$name")
            fi
            continue
        fi
        if ! { is_picture "$name" && is_players_picture "$name"; }; then
            copy+=("$name")
        fi
        printf '%s  %s\n' "$hash" "$name" >>"$new_manifest"
    done < <(cd "$source_root" && sha256sum -- "${sources[@]}")
    # Removing first lets a running program be replaced.
    [[ ${#copy[@]} -eq 0 ]] ||
        (cd "$source_root" && cp -p --parents --remove-destination -t "$data_home" -- "${copy[@]}")
    mv -f "$new_manifest" "$manifest"
}

copy_file() {
    mkdir -p "$(dirname "$2")"
    cp -p --remove-destination "$1" "$2"
}

install_menu() {
    local share=$here/share program size icon
    for program in "${programs[@]}"; do
        write_entry "$share/pairlo/$program.desktop.in" \
            "$data_home/applications/$program.desktop" "$game/$program"
        for size in "${icon_sizes[@]}"; do
            icon=icons/hicolor/${size}x${size}/apps/$program.png
            copy_file "$share/$icon" "$data_home/$icon"
        done
    done
    copy_file "$share/metainfo/io.github.pairlo.pairlo.metainfo.xml" \
        "$data_home/metainfo/io.github.pairlo.pairlo.metainfo.xml"
    refresh_desktop
}

refresh_desktop() { # the menus notice new entries by themselves; these only speed that up
    if command -v update-desktop-database >/dev/null; then
        update-desktop-database -q "$data_home/applications" 2>/dev/null || true
    fi
    if command -v gtk-update-icon-cache >/dev/null && [[ -f $data_home/icons/hicolor/index.theme ]]; then
        gtk-update-icon-cache -q "$data_home/icons/hicolor" 2>/dev/null || true
    fi
}

remove_shipped_files() {
    [[ -f $manifest ]] || return 0
    read_manifest
    local names=() name
    for name in "${!shipped[@]}"; do
        [[ $name != *..* ]] || continue
        [[ $name == pairlo/* || $name == pairlo-cardsets/* ]] || continue
        if ! is_player_file "$name"; then
            names+=("$name")
        fi
    done
    local pictures=() remove=()
    for name in "${names[@]}"; do
        if is_picture "$name"; then
            pictures+=("$name")
        fi
    done
    read_current_pictures "${pictures[@]}"
    for name in "${names[@]}"; do
        if [[ -f $data_home/$name ]] && ! { is_picture "$name" && is_players_picture "$name"; }; then
            remove+=("$data_home/$name")
        fi
    done
    [[ ${#remove[@]} -eq 0 ]] || rm -f -- "${remove[@]}"
    rm -f "$manifest"
    # Folders the player still keeps something in stay.
    find "$cardsets" -depth -type d -empty -delete 2>/dev/null || true
    rmdir "$game" 2>/dev/null || true
}

uninstall() {
    local program size
    for program in "${programs[@]}"; do
        rm -f "$data_home/applications/$program.desktop"
        for size in "${icon_sizes[@]}"; do
            rm -f "$data_home/icons/hicolor/${size}x${size}/apps/$program.png"
        done
    done
    for size in "${icon_sizes[@]}"; do
        rmdir "$data_home/icons/hicolor/${size}x${size}/apps" "$data_home/icons/hicolor/${size}x${size}" \
            2>/dev/null || true
    done
    rm -f "$data_home/metainfo/io.github.pairlo.pairlo.metainfo.xml"
    remove_shipped_files
    refresh_desktop
}

run() {
    local program=${1:-}
    shift || true
    [[ $program == pairlo-game || $program == pairlo-card-install ]] ||
        fail "run: unknown program '$program'"
    local name
    for name in "${programs[@]}"; do
        if ! cmp -s "$here/pairlo/$name" "$game/$name"; then
            install_files
            break
        fi
    done
    exec "$game/$program" "$@"
}

command=${1:-}
shift || true
case $command in
install)
    install_files
    [[ ${1:-} == --no-menu ]] || install_menu
    echo "Pairlo is installed in $game"
    ;;
uninstall)
    uninstall
    echo "Pairlo is removed; your settings and pictures stay in $game"
    ;;
run) run "$@" ;;
entry)
    [[ $# -ge 3 ]] || fail "entry: TEMPLATE OUT COMMAND..."
    write_entry "$@"
    ;;
*)
    sed -n '2,10s/^# \{0,1\}//p' "${BASH_SOURCE[0]}" >&2
    exit 2
    ;;
esac
