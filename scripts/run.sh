#!/usr/bin/env bash
# Installs what is missing, builds one program (and only what it needs) and
# starts it: dotsmith or meterbench.
set -euo pipefail
cd "$(dirname "$0")/.."
program="${1:-dotsmith}"
case "$program" in
    dotsmith | meterbench) ;;
    *) echo "usage: scripts/run.sh dotsmith|meterbench" >&2; exit 2 ;;
esac
scripts/install-deps.sh
scripts/build.sh "$program"
binary="build/apps/$program/$program"
if [ ! -x "$binary" ]; then
    echo "$program is not built yet." >&2
    exit 1
fi
exec "$binary"
