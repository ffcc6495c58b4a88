#!/usr/bin/env bash
# Runs a test that starts real programs, and runs it once more when the only
# fault was LeakSanitizer's own tracer crashing as a program ended (a known
# race of its stop-the-world with threads that end at exit): that run
# checked nothing for leaks, and a second one does. Any other failure, or the
# same crash twice, fails as it is.
#   again_after_tracer_crash.sh <command> [arguments...]
set -uo pipefail
output=$(mktemp)
trap 'rm -f "$output"' EXIT
"$@" 2>&1 | tee "$output"
status=${PIPESTATUS[0]}
if ((status != 0 && status != 77)) && grep -q '^Tracer caught signal' "$output" \
    && grep -q 'LeakSanitizer has encountered a fatal error' "$output"; then
    echo "LeakSanitizer's tracer crashed at a program's exit; the test runs once more" >&2
    "$@"
    status=$?
fi
exit "$status"
