# Shared by the bake steps: quiet while a step works, and naming the source when it does not.
set -euo pipefail

# Every step reads one source; errors name it relative to the repository.
source_name() { realpath --relative-base="$(dirname "${BASH_SOURCE[0]}")/../.." "$1"; }

fail() {
    echo "bake: $(source_name "$source"): $*" >&2
    exit 1
}

# Runs a tool and shows its output only if it fails.
quietly() {
    local output
    output=$("$@" 2>&1) || fail "$1 failed:"$'\n'"$output"
}

# A temporary folder for the step, removed however it ends.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Outputs appear whole or not at all, so that a failed step is run again.
publish() {
    mkdir -p "$(dirname "$2")"
    mv -f "$1" "$2"
}

# The one loudness of all music and effects, in LUFS, and the highest true peak, in dBTP.
readonly loudness=-18 peak=-1.5

# Encodes a WAV to Ogg Vorbis at the common loudness, by one linear gain that keeps the peak below its limit.
# Integrated loudness needs seconds of sound, so a short effect is measured as if repeated for that long.
encode_ogg() {
    local input=$1 output=$2 seconds repeats report measured highest gain
    seconds=$(soxi -D "$input") || fail "the sound cannot be read"
    repeats=$(awk -v s="$seconds" 'BEGIN { print (s >= 3 ? 0 : int(3 / s)) }')
    report=$(ffmpeg -hide_banner -nostdin -stream_loop "$repeats" -i "$input" -af ebur128=peak=true -f null - 2>&1) ||
        fail "ffmpeg cannot measure the sound:"$'\n'"$report"
    measured=$(awk '/Integrated loudness:/ { found = 1 } found && $1 == "I:" { print $2; exit }' <<<"$report")
    highest=$(awk '/True peak:/ { found = 1 } found && $1 == "Peak:" { print $2; exit }' <<<"$report")
    # Integrated loudness stops at -70 LUFS; anything near that is silence that no gain should raise.
    [[ $measured =~ ^-?[0-9.]+$ && $highest =~ ^-?[0-9.]+$ ]] &&
        awk -v i="$measured" 'BEGIN { exit !(i > -60) }' || fail "the sound is silent"
    gain=$(awk -v i="$measured" -v p="$highest" -v li="$loudness" -v lp="$peak" \
        'BEGIN { g = li - i; if (p + g > lp) g = lp - p; printf "%.2f", g }')
    quietly ffmpeg -hide_banner -nostdin -y -i "$input" -af "volume=${gain}dB" -ar 44100 -c:a libvorbis -q:a 5 \
        -f ogg "$work/encoded.ogg"
    publish "$work/encoded.ogg" "$output"
}

# The local files that an SVG links to (through <use> or <image>), each once, relative to the current folder.
svg_links() {
    local folder
    folder=$(dirname "$1")
    tr '\n' ' ' <"$1" | grep -oE "href=(\"[^\"#]*|'[^'#]*)" | cut -c7- | grep -Ev '^$|^[a-z]+:' | sort -u |
        while IFS= read -r link; do echo "$folder/$link"; done || true
}

# Ninja's list of the files that an output was made from: its source and those that the source links to.
write_depfile() {
    local depfile=$1 output=$2
    shift 2
    local -A listed
    mkdir -p "$(dirname "$depfile")"
    {
        printf '%s:' "${output// /\\ }"
        local input
        for input in "$source" "$@"; do
            [[ -f $input ]] || fail "it needs $input, which is missing"
            input=$(realpath "$input")
            [[ -z ${listed[$input]:-} ]] || continue
            listed[$input]=1
            printf ' \\\n  %s' "${input// /\\ }"
        done
        echo
    } >"$depfile"
}

# Renders an SVG to a PNG; with a size, scaled to that size.
render_svg() {
    local input=$1 output=$2
    shift 2
    local size=()
    (($# == 2)) && size=(--width "$1" --height "$2")
    quietly rsvg-convert "${size[@]}" --format png --output "$output" "$input"
}

# The width and height of a PNG, from its header.
png_size() {
    od -An -tu1 -j16 -N8 -v "$1" |
        awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4, $5 * 16777216 + $6 * 65536 + $7 * 256 + $8 }'
}
