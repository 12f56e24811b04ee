#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kudora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The voice a user chose speaks from the first compliment on, also when the speech service
# answers only after its start's time has run out, and a German desktop hears German, as the
# speech service itself reports it: a private speech-dispatcher that logs what each text was
# spoken with.
# Usage: spoken_voice.sh BIN_DIR LATE_SPEECHD
set -euo pipefail
bin=$(cd "$1" && pwd)
late_speechd=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/x11-session.sh"
start_x11_session
cd "$bin"

start_logging_speechd
socket=$speechd_socket

# The voice the service gave each text to its output module, one line per text.
spoken_voices() {
    awk '/^synthesis_voice=/ { voice = substr($0, 17) }
         index($0, "Command sent to output module: |<speak>") { print voice }' "$speechd_log"
}
spoken_at_least() { (($(spoken_voices | wc -l) >= $1)); }

export LANG=C.UTF-8 LANGUAGE= LC_ALL= # the voice list of the C locale: English, American first
conf=$XDG_CONFIG_HOME/Kudorix/Kudorix.conf
mkdir -p "$(dirname "$conf")"
# Stored by name, at a position of the list that now holds the start-up voice: only the name
# tells the two apart.
voice="English (America)+Annie"
printf '[Startup]\nUseVoice=True\nTimerOn=False\nCurrentVoice=3\nCurrentVoiceName=%s\n' "$voice" \
    >"$conf"
SPEECHD_ADDRESS=unix_socket:$socket start_kudorix
wait_for 20 spoken_at_least 1 || fail "the first compliment was not spoken"
xdotool windowactivate --sync "$win" 2>/dev/null || :
xdotool key --window "$win" Return
wait_for 20 spoken_at_least 2 || fail "the second compliment was not spoken"
first=$(spoken_voices | head -1)
second=$(spoken_voices | sed -n 2p)
[[ $first == "$voice" ]] || fail "the first compliment was spoken by \"$first\""
[[ $second == "$voice" ]] || fail "the second compliment was spoken by \"$second\""
pass "the stored voice speaks the first compliment and the next"
kill -TERM "$app"
wait_for 10 sh -c "! kill -0 $app" || fail "kudorix did not end"

# Started minimised with the timer off, nothing is said: no speech engine is loaded (its list
# of every voice alone holds megabytes). A second start brings the window back, and its first
# compliment speaks with the stored voice.
printf '[Startup]\nUseVoice=True\nTimerOn=False\nStartMinimized=True\nCurrentVoice=3\nCurrentVoiceName=%s\n' \
    "$voice" >"$conf"
before=$(spoken_voices | wc -l)
SPEECHD_ADDRESS=unix_socket:$socket ./kudorix >"$e2e_work/kudorix.log" 2>&1 &
app=$!
e2e_pids+=($app)
wait_for 20 sh -c "xdotool search --pid $app --name '^Kudora\$'" || fail "kudorix made no window"
speech_loaded() {
    grep -q texttospeech_speechd "/proc/$app/maps" || grep -qx speech /proc/"$app"/task/*/comm
}
# Nothing shows that the engine will not start: well past the moment it used to by itself.
sleep 2
! speech_loaded || fail "a minimised start with the timer off started the speech engine"
(($(spoken_voices | wc -l) == before)) || fail "a minimised start spoke"
pass "a minimised start with the timer off loads no speech engine"
./kudorix >"$e2e_work/second.log" 2>&1 || fail "the second start failed"
wait_for 20 visible_window '^Kudora$' || fail "a second start did not bring the window back"
wait_for 20 spoken_at_least $((before + 1)) || fail "the window brought back spoke nothing"
first=$(spoken_voices | sed -n "$((before + 1))p")
[[ $first == "$voice" ]] || fail "brought back, the first compliment was spoken by \"$first\""
pass "brought back by a second start, the first compliment speaks with the stored voice"
kill -TERM "$app"
wait_for 10 sh -c "! kill -0 $app" || fail "kudorix did not end"

# A voice chosen where the language's voices of Scotland come first (en_GB), at a position
# that holds the start-up voice in this list: found by its name here too.
voice="English (Scotland)"
printf '[Startup]\nUseVoice=True\nTimerOn=False\nCurrentVoice=3\nCurrentVoiceName=%s\n' "$voice" \
    >"$conf"
before=$(spoken_voices | wc -l)
SPEECHD_ADDRESS=unix_socket:$socket start_kudorix
wait_for 20 spoken_at_least $((before + 1)) || fail "the first compliment was not spoken"
first=$(spoken_voices | sed -n "$((before + 1))p")
[[ $first == "$voice" ]] || fail "the voice chosen under another territory spoke as \"$first\""
pass "a voice chosen under another territory of the language speaks the first compliment"
kill -TERM "$app"
wait_for 10 sh -c "! kill -0 $app" || fail "kudorix did not end"
# The saver likewise, from its first compliment.
printf '[Saver]\nUseVoice=True\nCurrentVoice=3\nCurrentVoiceName=%s\n' "$voice" >"$conf"
before=$(spoken_voices | wc -l)
SPEECHD_ADDRESS=unix_socket:$socket "$bin/kudora-saver" /s >"$e2e_work/saver.log" 2>&1 &
saver=$!
e2e_pids+=($saver)
wait_for 30 spoken_at_least $((before + 1)) || fail "the saver spoke no compliment"
first=$(spoken_voices | sed -n "$((before + 1))p")
[[ $first == "$voice" ]] || fail "the saver's first compliment was spoken by \"$first\""
pass "the saver speaks its first compliment with the voice chosen"
kill -TERM "$saver"
wait_for 10 sh -c "! kill -0 $saver" || fail "the saver did not end"

# A service that answers only after the program's time for its start has run out: the first
# compliment goes unspoken, but the next is said with the stored voice, here one at a position
# where the start-up voice is not.
voice="English (America)+Annie"
printf '[Startup]\nUseVoice=True\nTimerOn=False\nCurrentVoice=6\nCurrentVoiceName=%s\n' "$voice" \
    >"$conf"
before=$(spoken_voices | wc -l)
"$late_speechd" "$e2e_work/late.sock" "$socket" 17000 >"$e2e_work/late.log" 2>&1 &
e2e_pids+=($!)
wait_for 10 test -S "$e2e_work/late.sock" || fail "the late speech service did not start"
SPEECHD_ADDRESS=unix_socket:$e2e_work/late.sock start_kudorix
# Asked again until the program hears the service: what it asks before is not spoken.
for _ in $(seq 30); do
    xdotool windowactivate --sync "$win" 2>/dev/null || :
    xdotool key --window "$win" Return
    wait_for 2 spoken_at_least $((before + 1)) && break
done
spoken_at_least $((before + 1)) || fail "nothing was spoken once the late service answered"
late=$(spoken_voices | sed -n "$((before + 1))p")
[[ $late == "$voice" ]] || fail "with a late service the compliment was spoken by \"$late\""
pass "with a service that answers late the stored voice speaks"
kill -TERM "$app"
wait_for 10 sh -c "! kill -0 $app" || fail "kudorix did not end"

# A German desktop and no voice chosen yet: a German compliment in a German voice.
rm -f "$conf"
before=$(spoken_voices | wc -l)
LANGUAGE=de SPEECHD_ADDRESS=unix_socket:$socket start_kudorix
wait_for 20 spoken_at_least $((before + 1)) || fail "the first German compliment was not spoken"
german=$(spoken_voices | sed -n "$((before + 1))p")
espeak-ng --voices=de | awk 'NR > 1 { print $4 }' | grep -qxF "${german%%+*}" ||
    fail "the German compliment was spoken by \"$german\", no German voice"
said=$(spoken_texts | tail -1)
[[ -n $said ]] && grep -qF -- "$said" "$here/../../data/compliments.de.tsv" ||
    fail "\"$said\" is no German compliment"
pass "a German desktop hears a German compliment in a German voice (\"$german\")"
kill -TERM "$app"
wait_for 10 sh -c "! kill -0 $app" || fail "kudorix did not end"
echo "7 passed, 0 failed"
