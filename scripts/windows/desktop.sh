# shellcheck shell=bash
# A desktop under Wine that is used as a person would use it: by the text that can be read on the
# screen. The caller sets $output, a folder for logs and screenshots, and defines fail.

# shellcheck source=scripts/windows/prefix.sh
source "$(dirname "${BASH_SOURCE[0]}")/prefix.sh"

screen_width=1600 screen_height=1000
started=()

# wait_until WHAT COMMAND...
wait_until() {
    local what=$1 deadline=$((SECONDS + 60))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || { screenshot failure; fail "Waited in vain until $what."; }
        sleep 0.2
    done
}

# A display of its own and a fresh Windows, so that nothing of an earlier run helps a check pass.
open_desktop() {
    WINEPREFIX=$(mktemp -d)
    export WINEPREFIX # before anything can fail: close_desktop ends its Wine and removes it
    trap close_desktop EXIT
    trap 'exit 130' INT TERM

    Xvfb -displayfd 3 -screen 0 "${screen_width}x${screen_height}x24" -noreset \
        3>"$output/display" 2>"$output/desktop.log" &
    started+=($!)
    wait_until "the display is there" test -s "$output/display"
    export DISPLAY=:$(<"$output/display")
    openbox &>>"$output/desktop.log" &
    started+=($!)
    use_prefix "$WINEPREFIX" &>>"$output/desktop.log"
}

close_desktop() {
    wineserver --kill && wineserver --wait || true
    kill "${started[@]}" 2>/dev/null || true
    wait
    rm -rf "$WINEPREFIX"
}

screenshot() {
    import -window root "$output/$1.png"
}

# Prints "X Y" of the text's first word, or fails if the text is not on the screen.
locate() {
    local filter
    # Tesseract reads large dark text. The second filter turns the labels of filled buttons into that.
    for filter in '-resize 200%' '-morphology TopHat Square:2 -negate -resize 200% -threshold 60%'; do
        import -window root ppm:- | convert-im6 - -colorspace gray $filter -depth 8 pgm:- |
            OMP_THREAD_LIMIT=1 tesseract - - -l deu --psm 11 -c thresholding_method=2 tsv 2>/dev/null |
            awk -F '\t' -v text="$1" '
                $12 != "" { word[++n] = $12; x[n] = $7 + $9 / 2; y[n] = $8 + $10 / 2 }
                END {
                    count = split(text, wanted, " ")
                    for (first = 1; first <= n; ++first) {
                        for (i = 0; i < count && word[first + i] == wanted[i + 1]; ++i);
                        if (i == count) { print int(x[first] / 2), int(y[first] / 2); exit }
                    }
                    exit 1
                }' && return
    done
    return 1
}

see() {
    wait_until "\"$1\" is shown" locate "$1" >"$output/position"
}

click() {
    see "$1"
    xdotool mousemove $(<"$output/position") click 1
}
