#!/usr/bin/env bash
# Checks that the programs and Python modules of tools/test-tools.txt are there: all of them, or only
# the names given. Prints one line for each that is missing, naming its Debian package, and exits 1
# then. The tests run Debian's interpreter, where the python3-* packages install.
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
status=0
while read -r kind name package; do
  [[ -z "$kind" || "$kind" == \#* ]] && continue
  if (($#)); then
    wanted=0
    for w in "$@"; do [[ "$w" == "$name" ]] && wanted=1; done
    ((wanted)) || continue
  fi
  case "$kind" in
    program)
      command -v "$name" >/dev/null 2>&1 && continue
      echo "missing program '$name' (Debian package $package)" >&2 ;;
    python)
      /usr/bin/python3 -c "import $name" >/dev/null 2>&1 && continue
      echo "missing Python module '$name' (Debian package $package)" >&2 ;;
    *)
      echo "tools/test-tools.txt: unknown kind '$kind'" >&2 ;;
  esac
  status=1
done < "$here/test-tools.txt"
exit $status
