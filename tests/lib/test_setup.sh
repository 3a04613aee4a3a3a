# What the shell tests share; a test sources it before anything else:
#   . "$(dirname "$0")/lib/test_setup.sh"
# It turns on `set -u`, makes the scratch directory $work (removed on exit)
# and starts the count of failures that fail adds to and finish reads.
set -u
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# fail TEXT...: reports a failure and goes on.
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# require_tools TOOL...: ends the test at once when one is not installed.
require_tools() {
  local tool
  for tool in "$@"; do
    command -v "$tool" > /dev/null || { echo "FAIL: $tool is not installed (scripts/test.sh installs it)"; exit 1; }
  done
}

# finish [TEXT...]: ends with status 1 after any failure; otherwise prints
# TEXT (when given) and ends with 0.
finish() {
  [ "$failures" -eq 0 ] || exit 1
  [ $# -eq 0 ] || echo "$*"
  exit 0
}
