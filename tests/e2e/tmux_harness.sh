# Drives a program in a private tmux server the way a person uses it: an 80 x 25 window
# (E2E_ROWS rows when set), a UTF-8 locale, one key per send-keys, and waits with a deadline
# on what the screen shows. Source it from a test script; every function fails the test on
# a timeout.
#
#   e2e_start COMMAND...     start COMMAND in a fresh server (TERM from E2E_TERM)
#   e2e_start_program FOLDER DATA PROGRAM [NAME=VALUE...]
#                            start PROGRAM in FOLDER on the forms of the data folder DATA,
#                            with the NAME=VALUE settings in its environment, and wait for
#                            its main menu
#   e2e_stop                 end the server (the next e2e_start also does)
#   e2e_key KEY              one key, in tmux's names (F1, C-End, BTab, NPage, Escape, a)
#   e2e_type TEXT            TEXT typed one key at a time
#   e2e_choose KEY           at the main menu: the choice KEY, then Enter
#   e2e_quit                 Q at the main menu; fails unless the program ends with exit
#                            code 0 and gives the terminal back
#   e2e_wait_for TEXT        until the screen shows TEXT (a fixed string)
#   e2e_wait_until FAILURE COMMAND...
#                            until COMMAND succeeds; fails saying FAILURE at the deadline
#   e2e_within COMMAND...    the same, but false at the deadline instead of failing
#   e2e_expect_exit STATUS   until the program ends; fails unless it ended with STATUS
#                            and gave the terminal back
#   e2e_program_pid          the process id of the program
#   e2e_screen [-e]          the screen now (-e: with attributes as escape sequences)
#   e2e_cursor               where the cursor stands: "ROW COLUMN", both from 0
#   e2e_expect_style TEXT P.. TEXT is shown with each SGR parameter P (93 bright yellow, ...)
#   e2e_fail MESSAGE         report, show the screen and fail
#
# E2E_FOLDER is an empty folder of the test's own, removed at its end.

E2E_TIMEOUT_SECONDS=${E2E_TIMEOUT_SECONDS:-10}
export LANG=C.UTF-8 LC_ALL=C.UTF-8

if ! command -v tmux >/dev/null 2>&1; then
  echo "tmux is not installed: skipping"
  exit 77
fi

e2e_tmux() { tmux -u -L "$E2E_SOCKET" -f /dev/null "$@"; }

E2E_SOCKET=
e2e_stop() {
  [ -z "$E2E_SOCKET" ] || e2e_tmux kill-server >/dev/null 2>&1 || true
  E2E_SOCKET=
}
E2E_FOLDER=$(mktemp -d)
trap 'e2e_stop; rm -rf "$E2E_FOLDER"' EXIT

e2e_screen() { e2e_tmux capture-pane -p "$@" -t e2e; }

e2e_fail() {
  echo "FAIL: $*" >&2
  echo "---- screen ----" >&2
  e2e_screen >&2 || true
  exit 1
}

e2e_start() {
  local term=${E2E_TERM:-tmux-256color}
  e2e_stop
  E2E_SOCKET="nytax-e2e-$$-$(date +%s%N)"
  e2e_tmux start-server \; set -g default-terminal "$term" \; set -g status off \; \
    set -g remain-on-exit on \; \
    new-session -d -s e2e -x 80 -y "${E2E_ROWS:-25}" -e "LANG=$LANG" -e "LC_ALL=$LC_ALL" \
    -e "NO_COLOR=${E2E_NO_COLOR:-}" \
    sh -c "$E2E_WRAPPER" sh "$@" || e2e_fail "cannot start tmux"
}

e2e_start_program() {
  local folder=$1 data=$2 program=$3
  shift 3
  e2e_start sh -c 'cd "$1" && shift && exec env "$@"' sh "$folder" "NYTAX89_DATA=$data" "$@" \
    "$program"
  e2e_wait_for "Enter your choice"
}

# Runs the program, then shows how it ended and whether it gave the terminal back in the
# modes it found it in; then stays, because tmux can lose the last output (and the exit
# status) of a pane whose process ends at once.
E2E_WRAPPER='modes=$(stty -g); "$@"; status=$?
[ "$(stty -g)" = "$modes" ] && terminal=restored || terminal=changed
echo "[exit status $status, terminal $terminal]"; exec sleep 600'

e2e_key() { e2e_tmux send-keys -t e2e "$1"; }

# A blank is sent as Space, which tmux would otherwise take for no key.
e2e_type() {
  local text=$1 rest character
  while [ -n "$text" ]; do
    rest=${text#?}
    character=${text%"$rest"}
    if [ "$character" = " " ]; then e2e_key Space; else e2e_key "$character"; fi
    text=$rest
  done
}

e2e_choose() {
  e2e_wait_for "Enter your choice"
  e2e_key "$1"
  e2e_key Enter
}

e2e_quit() {
  e2e_choose Q
  e2e_expect_exit 0
}

e2e_deadline() { echo $(($(date +%s) + E2E_TIMEOUT_SECONDS)); }

e2e_within() {
  local deadline
  deadline=$(e2e_deadline)
  until "$@"; do
    [ "$(date +%s)" -le "$deadline" ] || return 1
    sleep 0.02
  done
}

e2e_wait_until() {
  local failure=$1
  shift
  e2e_within "$@" || e2e_fail "$failure"
}

e2e_shows() { e2e_screen | grep -qF -- "$1"; }

e2e_wait_for() { e2e_wait_until "the screen never showed '$1'" e2e_shows "$1"; }

e2e_cursor() { e2e_tmux display-message -p -t e2e '#{cursor_y} #{cursor_x}'; }

# The program's process (the child of the wrapper shell).
e2e_program_pid() { pgrep -P "$(e2e_tmux display-message -p -t e2e '#{pane_pid}')"; }

# Waits for the end of the program; fails unless it ended with STATUS (one of several,
# separated by "|") and the terminal modes were given back.
e2e_expect_exit() {
  local ending
  e2e_wait_for "[exit status "
  ending=$(e2e_screen | sed -n 's/.*\[exit status \(.*\)\].*/\1/p' | tail -1)
  case "$ending" in
    *", terminal restored") ;;
    *) e2e_fail "the terminal was not restored ($ending)" ;;
  esac
  eval "case \"\${ending%%,*}\" in $1) ;; *) e2e_fail \"the program ended with \$ending, not $1\" ;; esac"
}

# The SGR parameters in effect where TEXT starts on the screen, as "93;44".
e2e_style_of() {
  e2e_screen -e | awk -v text="$1" 'index($0, text) {
    line = substr($0, 1, index($0, text) - 1)
    params = ""
    while (match(line, /\033\[[0-9;]*m$/)) {
      sequence = substr(line, RSTART + 2, RLENGTH - 3)
      params = params == "" ? sequence : sequence ";" params
      line = substr(line, 1, RSTART - 1)
    }
    print params
    exit
  }'
}

# Fails unless TEXT is shown with every one of the SGR parameters given.
e2e_expect_style() {
  local text=$1 style
  shift
  style=$(e2e_style_of "$text")
  for parameter in "$@"; do
    case ";$style;" in
      *";$parameter;"*) ;;
      *) e2e_fail "'$text' is shown with '$style', not with $parameter" ;;
    esac
  done
}
