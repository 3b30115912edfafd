# Drives a program in a private tmux server the way a person uses it: an 80 x 25 window
# (E2E_ROWS rows when set), a UTF-8 locale, one key per send-keys, and waits with a deadline
# on what the screen shows. Source it from a test script; every function fails the test on
# a timeout.
#
#   e2e_start COMMAND...     start COMMAND in a fresh server (TERM from E2E_TERM)
#   e2e_stop                 end the server (the next e2e_start also does)
#   e2e_key KEY              one key, in tmux's names (F1, C-End, BTab, NPage, Escape, a)
#   e2e_wait_for TEXT        until the screen shows TEXT (a fixed string)
#   e2e_expect_exit STATUS   until the program ends; fails unless it ended with STATUS
#                            and gave the terminal back
#   e2e_program_pid          the process id of the program
#   e2e_screen [-e]          the screen now (-e: with attributes as escape sequences)
#   e2e_expect_style TEXT P.. TEXT is shown with each SGR parameter P (93 bright yellow, ...)
#   e2e_fail MESSAGE         report, show the screen and fail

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
trap e2e_stop EXIT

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

# Runs the program, then shows how it ended and whether it gave the terminal back in the
# modes it found it in; then stays, because tmux can lose the last output (and the exit
# status) of a pane whose process ends at once.
E2E_WRAPPER='modes=$(stty -g); "$@"; status=$?
[ "$(stty -g)" = "$modes" ] && terminal=restored || terminal=changed
echo "[exit status $status, terminal $terminal]"; exec sleep 600'

e2e_key() { e2e_tmux send-keys -t e2e "$1"; }

e2e_deadline() { echo $(($(date +%s) + E2E_TIMEOUT_SECONDS)); }

e2e_wait_for() {
  local deadline
  deadline=$(e2e_deadline)
  until e2e_screen | grep -qF -- "$1"; do
    [ "$(date +%s)" -le "$deadline" ] || e2e_fail "the screen never showed '$1'"
    sleep 0.02
  done
}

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
