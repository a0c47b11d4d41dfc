#!/bin/sh
# Fails when a C++ file of the project differs from .clang-format, naming the files.
set -e
cd "$(dirname "$0")/.."
FILES=$(git ls-files 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'bench/*.h' \
  'fuzz/*.cpp' 'fuzz/*.h')
BAD=""
for f in $FILES; do
  if ! clang-format --style=file "$f" | cmp -s - "$f"; then
    BAD="$BAD $f"
  fi
done
if [ -n "$BAD" ]; then
  echo "Questi file non seguono .clang-format (clang-format -i per correggerli):"
  for f in $BAD; do echo "  $f"; done
  exit 1
fi
