#!/usr/bin/env bash
# Inside an X server: the game, then the editor (the commands given), each
# photographed once its window is drawn and no longer changes, then ended.
# Writes <prefix>-game.png and <prefix>-editor.png.
# Usage: root_screenshots.sh <game command> <editor command> <prefix>
set -u
read -r -a game <<<"$1"
read -r -a editor <<<"$2"
prefix=$3
source "$(dirname "$0")/../support/x_helpers.sh"

settled() { # the screen shows the same twice, a moment apart
    local before
    before=$(screen_look "$(xdotool getdisplaygeometry | tr ' ' x)+0+0")
    sleep 0.3
    [[ $(screen_look "$(xdotool getdisplaygeometry | tr ' ' x)+0+0") == "$before" ]]
}

photograph() { # photograph <name> <window pattern> command...
    local name=$1 pattern=$2 pid
    shift 2
    "$@" 2>/dev/null &
    pid=$!
    wait_for_window "$pattern" 60 >/dev/null || { kill "$pid"; fail "no window like $pattern"; }
    wait_until 20 settled || true
    import -window root "$prefix-$name.png" || fail "no screenshot of the $name"
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null || true
}

photograph game '^Тарвелла$' "${game[@]}"
photograph editor 'Редактор вопросов' "${editor[@]}"
