# Building blocks for the game's synthesised sounds, sourced by make_sounds.sh.
# Everything is made with sox from nothing but these instructions; lame
# encodes the finished pieces. Requires: sox, lame.

RATE=44100
# Pitch sweeps are written f1-f2 (exponential): sox 14.4 renders square and
# sawtooth sweeps written f1/f2 as a flat line.

# Repeatable sox (fixed noise seed), 44.1 kHz, quiet unless something fails.
sx() { sox -R -V1 "$@"; }

# Semitones from A4 (440 Hz) of a note name such as C4, F#5 or Bb3.
semitones() {
  local name=$1 letter rest accidental=0 index
  letter=${name:0:1}
  rest=${name:1}
  case $rest in
    \#*) accidental=1 rest=${rest:1} ;;
    b*) accidental=-1 rest=${rest:1} ;;
  esac
  case $letter in
    C) index=0 ;; D) index=2 ;; E) index=4 ;; F) index=5 ;;
    G) index=7 ;; A) index=9 ;; B) index=11 ;;
    *) echo "unknown note: $name" >&2; return 1 ;;
  esac
  echo $(((rest - 4) * 12 + index + accidental - 9))
}

# tone OUT TOTAL SOUNDING WAVE NOTES [EFFECT...]
# NOTES (one note or a chord joined by "+") as WAVE for SOUNDING samples,
# shaped by the effects, then silence up to TOTAL samples.
tone() {
  local out=$1 total=$2 sounding=$3 wave=$4 notes=$5 list n
  shift 5
  local -a tones=()
  IFS=+ read -ra list <<<"$notes"
  for n in "${list[@]}"; do
    tones+=("$wave" "%$(semitones "$n")")
  done
  ((sounding > total)) && sounding=$total
  sx -r $RATE -c ${#list[@]} -n -b 16 -c 1 "$out" synth "${sounding}s" "${tones[@]}" remix - \
    "$@" pad 0 "$((total - sounding))s"
}

# Silence of TOTAL samples.
rest() { sx -r $RATE -n -b 16 -c 1 "$1" trim 0 "$2s"; }

# An instrument is a function `inst_NAME OUT TOTAL NOTES` that renders one
# note (or drum hit) lasting TOTAL samples, its release included.
inst_lead() {
  local s=$(($2 * 9 / 10))
  tone "$1" "$2" $s square "$3" lowpass 3200 fade q 0.004 "${s}s" 0.03 vol 0.55
}
inst_bass() {
  local s=$(($2 * 8 / 10))
  tone "$1" "$2" $s sawtooth "$3" lowpass 700 fade q 0.003 "${s}s" 0.02
}
inst_strings() {
  tone "$1" "$2" "$2" sawtooth "$3" lowpass 1100 fade h 0.08 "$2s" 0.08
}
inst_pluck() {
  tone "$1" "$2" "$2" pluck "$3" lowpass 4000 fade q 0.002 "$2s" "$(($2 * 6 / 10))s"
}
inst_flute() {
  local s=$(($2 * 95 / 100))
  tone "$1" "$2" $s triangle "$3" lowpass 2500 tremolo 5 12 fade h 0.06 "${s}s" 0.12
}
inst_softbass() {
  local s=$(($2 * 9 / 10))
  tone "$1" "$2" $s triangle "$3" lowpass 500 fade h 0.02 "${s}s" 0.1
}
inst_pad() {
  tone "$1" "$2" "$2" sine "$3" tremolo 0.7 35 fade h 0.6 "$2s" 0.6
}
inst_bell() {
  tone "$1" "$2" "$2" sine "$3" fade l 0.002 "$2s" "$(($2 - 100))s"
}
inst_drone() {
  tone "$1" "$2" "$2" sawtooth "$3" lowpass 300 fade h 1 "$2s" 1
}
inst_kick() {
  local s=$((RATE * 18 / 100))
  ((s > $2)) && s=$2
  sx -r $RATE -n -b 16 -c 1 "$1" synth "${s}s" sine 150-42 fade l 0.002 "${s}s" "$((s - 200))s" \
    pad 0 "$(($2 - s))s"
}
inst_snare() {
  local s=$((RATE * 14 / 100))
  ((s > $2)) && s=$2
  sx -r $RATE -n -b 16 -c 1 "$1" synth "${s}s" whitenoise bandpass 1800 1.2 \
    fade l 0.001 "${s}s" "$((s - 100))s" vol 0.8 pad 0 "$(($2 - s))s"
}
inst_hat() {
  local s=$((RATE * 4 / 100))
  ((s > $2)) && s=$2
  sx -r $RATE -n -b 16 -c 1 "$1" synth "${s}s" whitenoise highpass 7000 \
    fade l 0.001 "${s}s" "$((s - 50))s" vol 0.5 pad 0 "$(($2 - s))s"
}
inst_boom() {
  local s=$((RATE * 9 / 10))
  ((s > $2)) && s=$2
  sx -r $RATE -n -b 16 -c 1 "$1" synth "${s}s" sine 90-38 fade q 0.01 "${s}s" "$((s - 500))s" \
    pad 0 "$(($2 - s))s"
}

# voice OUT INSTRUMENT STEP TOKEN...
# A part played by one instrument. Each token is NOTES:STEPS (a note, a chord
# like A3+C4+E4, or x for a drum hit) or -:STEPS for a rest; a step lasts
# STEP samples. Equal notes are rendered once.
voice() {
  local out=$1 instrument=$2 step=$3 token notes steps file
  shift 3
  local -a files=()
  mkdir -p "$WORK/notes"
  for token in "$@"; do
    notes=${token%%:*}
    steps=${token##*:}
    file="$WORK/notes/${instrument}_${notes}_$((steps * step)).wav"
    if [ ! -f "$file" ]; then
      if [ "$notes" = - ]; then
        rest "$file" $((steps * step))
      else
        "inst_$instrument" "$file" $((steps * step)) "$notes"
      fi
    fi
    files+=("$file")
  done
  sx "${files[@]}" "$out"
}

# loop OUT LENGTH [EFFECT...] -- [VOLUME PART]...
# Mixes parts that hold the piece twice in a row, applies the effects (a
# reverb, say), and keeps the second pass: it begins with the tail of the
# first, so the loop joins itself seamlessly. A few milliseconds of fade at
# both ends keep the seam click-free even with a decoder's padding.
loop() {
  local out=$1 length=$2
  shift 2
  local -a effects=() inputs=()
  while [ "$1" != -- ]; do
    effects+=("$1")
    shift
  done
  shift
  while [ $# -gt 0 ]; do
    inputs+=(-v "$1" "$2")
    shift 2
  done
  sx -m "${inputs[@]}" -b 16 "$WORK/mix.wav" "${effects[@]}" trim "${length}s" "${length}s" \
    fade q 0.005 "${length}s" 0.02 gain -n -3
  encode "$WORK/mix.wav" "$out"
}

# Mono MP3 at a modest bitrate, keeping the sample rate.
encode() { lame --quiet -m m -b 64 --resample 44.1 "$1" "$2"; }
