#!/usr/bin/env bash
# Makes the game's music and sound effects (assets/audio/*.mp3) from the
# scores and recipes below: synthesised with sox, encoded with lame.
# The MP3s are committed, so building the game never needs this script.
# Usage: tools/assets/make_sounds.sh
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/assets/sound_kit.sh

for tool in sox soxi lame; do
  command -v "$tool" >/dev/null || { echo "make_sounds: $tool is missing (run scripts/setup)" >&2; exit 1; }
done

OUT=assets/audio
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
mkdir -p "$OUT"

# Repeats a bar or phrase N times: rep 8 x:2
rep() {
  local n=$1 i
  shift
  for ((i = 0; i < n; i++)); do printf '%s\n' "$@"; done
}

# ---------------------------------------------------------------- music

# Battle: tense A minor with a phrygian E, 140 BPM, 16 bars.
battle() {
  local step=4725 # a sixteenth at 140 BPM
  local -a chords=(Am Am F E Am Am Dm E F G Am Am Dm E Am E)
  local -a bass=() strings=() kick=() snare=() hat=()
  local chord root
  for chord in "${chords[@]}"; do
    case $chord in
      Am) root=A strings+=(A3+C4+E4:16) ;;
      F) root=F strings+=(F3+A3+C4:16) ;;
      E) root=E strings+=(E3+G#3+B3:16) ;;
      Dm) root=D strings+=(D3+F3+A3:16) ;;
      G) root=G strings+=(G3+B3+D4:16) ;;
    esac
    bass+=("${root}2:2" "${root}2:2" "${root}3:2" "${root}2:2" "${root}2:2" "${root}2:2" \
      "${root}3:2" "${root}2:2")
    kick+=(x:6 x:2 x:6 x:2)
    hat+=($(rep 8 x:2))
  done
  snare=($(rep 15 -:4 x:8 x:4) -:4 x:4 x:2 x:2 x:1 x:1 x:1 x:1)
  local -a lead=(
    E5:3 E5:1 A5:2 E5:2 C5:2 E5:2 A4:4
    E5:3 E5:1 A5:2 B5:2 C6:4 B5:4
    A5:3 A5:1 C6:2 A5:2 F5:2 A5:2 C5:4
    G#5:4 B5:4 E5:4 G#4:4
    E5:3 E5:1 A5:2 E5:2 C5:2 E5:2 A4:4
    E5:3 E5:1 A5:2 B5:2 C6:4 B5:4
    F5:3 F5:1 A5:2 F5:2 D5:2 F5:2 A4:4
    E5:2 F5:2 G#5:2 A5:2 B5:4 G#5:4
    C6:6 A5:2 F5:8
    D6:6 B5:2 G5:8
    E6:4 C6:4 A5:4 E5:4
    A5:2 G#5:2 A5:2 B5:2 C6:4 E6:4
    F6:4 E6:2 D6:2 A5:8
    G#5:4 B5:4 E6:8
    C6:2 B5:2 A5:2 E5:2 A5:8
    B5:2 A5:2 G#5:2 F5:2 E5:4 -:4
  )
  voice "$WORK/lead.wav" lead $step "${lead[@]}" "${lead[@]}"
  voice "$WORK/bass.wav" bass $step "${bass[@]}" "${bass[@]}"
  voice "$WORK/strings.wav" strings $step "${strings[@]}" "${strings[@]}"
  voice "$WORK/kick.wav" kick $step "${kick[@]}" "${kick[@]}"
  voice "$WORK/snare.wav" snare $step "${snare[@]}" "${snare[@]}"
  voice "$WORK/hat.wav" hat $step "${hat[@]}" "${hat[@]}"
  loop "$OUT/bgm_battle.mp3" $((16 * 16 * step)) reverb 15 -- \
    0.45 "$WORK/lead.wav" 0.8 "$WORK/bass.wav" 0.3 "$WORK/strings.wav" \
    0.9 "$WORK/kick.wav" 0.5 "$WORK/snare.wav" 0.3 "$WORK/hat.wav"
}

# Shop: calm C major sevenths, 100 BPM, 12 bars; the tune enters in bar 5.
shop() {
  local step=6615 # a sixteenth at 100 BPM
  local -a pluck=() bass=() pad=() shaker=() chord
  local i
  for i in 1 2 3; do
    pluck+=(C4:2 E4:2 G4:2 B4:2 C5:2 B4:2 G4:2 E4:2)
    pluck+=(A3:2 C4:2 E4:2 G4:2 A4:2 G4:2 E4:2 C4:2)
    pluck+=(D4:2 F4:2 A4:2 C5:2 D5:2 C5:2 A4:2 F4:2)
    pluck+=(G3:2 B3:2 D4:2 F4:2 G4:2 F4:2 D4:2 B3:2)
    bass+=(C3:8 G2:8 A2:8 E3:8 D3:8 A2:8 G2:8 D3:8)
    pad+=(C4+E4+G4+B4:16 A3+C4+E4+G4:16 D4+F4+A4+C5:16 G3+B3+D4+F4:16)
  done
  shaker=($(rep 48 -:2 x:2))
  local -a flute=(
    -:64
    E5:6 D5:2 C5:4 G4:4
    A4:6 C5:2 E5:8
    F5:6 E5:2 D5:4 A4:4
    D5:6 B4:2 G4:8
    G5:6 E5:2 C5:4 E5:4
    A5:6 G5:2 E5:8
    F5:4 A5:4 G5:4 F5:4
    F5:4 E5:4 D5:8
  )
  voice "$WORK/pluck.wav" pluck $step "${pluck[@]}" "${pluck[@]}"
  voice "$WORK/softbass.wav" softbass $step "${bass[@]}" "${bass[@]}"
  voice "$WORK/pad.wav" pad $step "${pad[@]}" "${pad[@]}"
  voice "$WORK/shaker.wav" hat $step "${shaker[@]}" "${shaker[@]}"
  voice "$WORK/flute.wav" flute $step "${flute[@]}" "${flute[@]}"
  loop "$OUT/bgm_shop.mp3" $((12 * 16 * step)) reverb 40 -- \
    0.5 "$WORK/pluck.wav" 0.7 "$WORK/softbass.wav" 0.25 "$WORK/pad.wav" \
    0.15 "$WORK/shaker.wav" 0.5 "$WORK/flute.wav"
}

# Event: mysterious D minor with raised fourths and a Neapolitan E-flat,
# 84 BPM, 12 bars of music-box bells over a drone.
event() {
  local step=7875 # a sixteenth at 84 BPM
  local -a drone=(D2+A2:32 Bb1+F2:32 G1+D2:32 Eb2+Bb2:32 D2+A2:32 A1+E2:32)
  local -a pad=(D4+F4+A4:32 Bb3+D4+F4+A4:32 G3+Bb3+D4:32 Eb4+G4+Bb4:32 D4+F4+A4:32
    A3+C#4+E4+G4:32)
  local -a boom=($(rep 6 x:32))
  local -a bell=(
    D5:4 F5:4 A5:4 G#5:4 A5:4 F5:4 E5:4 -:4
    Bb4:4 D5:4 F5:4 E5:4 F5:4 D5:4 A4:4 -:4
    G4:4 Bb4:4 D5:4 C#5:4 D5:4 Bb4:4 A4:4 -:4
    Eb5:4 G5:4 Bb5:4 A5:4 G5:4 Eb5:4 D5:4 -:4
    D5:4 F5:4 A5:4 G#5:4 A5:4 D6:4 C#6:4 -:4
    C#5:4 E5:4 G5:4 Bb5:4 A5:4 G5:4 E5:4 C#5:4
  )
  voice "$WORK/drone.wav" drone $step "${drone[@]}" "${drone[@]}"
  voice "$WORK/pad.wav" pad $step "${pad[@]}" "${pad[@]}"
  voice "$WORK/boom.wav" boom $step "${boom[@]}" "${boom[@]}"
  voice "$WORK/bell.wav" bell $step "${bell[@]}" "${bell[@]}"
  loop "$OUT/bgm_event.mp3" $((12 * 16 * step)) reverb 70 50 100 -- \
    0.6 "$WORK/drone.wav" 0.35 "$WORK/pad.wav" 0.7 "$WORK/boom.wav" 0.55 "$WORK/bell.wav"
}

# ---------------------------------------------------------------- effects

# finish_effect IN OUT PEAK
# Finishes an effect: its peak at PEAK dB (the sustained tones lower, so that
# every effect sounds about as loud), a short fade-out, MP3.
finish_effect() {
  sx "$1" -b 16 "$WORK/effect.wav" gain -n "$3" fade q 0 -0 0.02
  encode "$WORK/effect.wav" "$2"
}

# Samples in a number of milliseconds.
ms() { echo $((RATE * $1 / 1000)); }

# roll: dice clattering in a tray, clicks ever sparser and softer over a
# low tumble.
roll() {
  local -a clicks=(40:2300:1.0 55:3100:0.9 35:1900:0.95 70:2700:0.8 30:3400:0.7 60:2100:0.75
    45:2900:0.6 80:2500:0.55 40:3200:0.45 90:2000:0.4 120:2600:0.3)
  local -a files=()
  local click gap freq volume n=0 length=$(ms 18)
  for click in "${clicks[@]}"; do
    IFS=: read -r gap freq volume <<<"$click"
    files+=("$WORK/click$n.wav")
    sx -r $RATE -c 2 -n -b 16 -c 1 "$WORK/click$n.wav" synth "${length}s" whitenoise sine "$freq" \
      remix - highpass 800 fade l 0 "${length}s" "$((length - 20))s" vol "$volume" \
      pad 0 "$(($(ms "$gap") - length))s"
    n=$((n + 1))
  done
  sx "${files[@]}" "$WORK/clicks.wav"
  sx -r $RATE -n -b 16 -c 1 "$WORK/tumble.wav" synth 0.6 brownnoise lowpass 400 fade h 0.05 0.6 0.4
  sx -m -v 1 "$WORK/clicks.wav" -v 0.25 "$WORK/tumble.wav" "$WORK/roll.wav"
  finish_effect "$WORK/roll.wav" "$OUT/se_roll.mp3" -1
}

# stop: a dull thud, as of a die slammed onto the table.
stop() {
  sx -r $RATE -n -b 16 -c 1 "$WORK/body.wav" synth 0.4 sine 120-45 fade l 0.002 0.4 0.39
  sx -r $RATE -n -b 16 -c 1 "$WORK/knock.wav" synth 0.06 brownnoise lowpass 300 fade l 0 0.06 0.05
  sx -m -v 1 "$WORK/body.wav" -v 0.6 "$WORK/knock.wav" "$WORK/stop.wav"
  finish_effect "$WORK/stop.wav" "$OUT/se_stop.mp3" -2
}

# hit: a crunching impact on the enemy.
hit() {
  sx -r $RATE -n -b 16 -c 1 "$WORK/crash.wav" synth 0.15 whitenoise lowpass 2500 fade l 0 0.15 0.14
  sx -r $RATE -n -b 16 -c 1 "$WORK/crack.wav" synth 0.3 square 220-55 lowpass 1500 overdrive 10 \
    fade l 0 0.3 0.29
  sx -r $RATE -n -b 16 -c 1 "$WORK/low.wav" synth 0.35 sine 90-40 fade l 0 0.35 0.34
  sx -m -v 0.8 "$WORK/crash.wav" -v 0.6 "$WORK/crack.wav" -v 1 "$WORK/low.wav" "$WORK/hit.wav"
  finish_effect "$WORK/hit.wav" "$OUT/se_hit.mp3" -2
}

inst_brass() {
  local s=$(($2 * 95 / 100))
  tone "$1" "$2" $s sawtooth "$3" lowpass 3500 fade q 0.005 "${s}s" "$((s / 3))s"
}

# win: a short rising fanfare that lands on a bright C major chord.
win() {
  voice "$WORK/win.wav" brass $(ms 100) G4:1 C5:1 E5:1 G5:1 C5+E5+G5+C6:5
  finish_effect "$WORK/win.wav" "$OUT/se_win.mp3" -5
}

# lose: three falling steps and a wobbling slide into the depths.
lose() {
  voice "$WORK/steps.wav" brass $(ms 120) G4:1 F#4:1 F4:1
  sx -r $RATE -n -b 16 -c 1 "$WORK/slide.wav" synth 0.5 sawtooth 330-196 lowpass 1500 \
    tremolo 9 40 fade q 0.005 0.5 0.3
  sx "$WORK/steps.wav" "$WORK/slide.wav" "$WORK/lose.wav"
  finish_effect "$WORK/lose.wav" "$OUT/se_lose.mp3" -6
}

battle
shop
event
roll
stop
hit
win
lose
for f in "$OUT"/*.mp3; do
  printf '%s\t%ss\t%s bytes\n' "$f" "$(soxi -D "$f")" "$(stat -c %s "$f")"
done
