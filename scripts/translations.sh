#!/usr/bin/env bash
# Brings the catalogues in i18n/ up to date with the code, in every language of
# i18n/languages.txt but the game's own (the first): new texts come in unfinished, texts gone from
# the code go; a new language's catalogues are made. Fill in the new ones (Qt Linguist, or by hand
# in the .ts file) and mark them finished; the test tst_translations fails until every one is.
#   scripts/translations.sh            every catalogue
#   scripts/translations.sh hub gear   only these (names from i18n/catalogues.txt)
#   LANGUAGES="sv" scripts/translations.sh   only these languages
set -euo pipefail
cd "$(dirname "$0")/.."
bins=$(qtpaths6 --query QT_HOST_BINS 2>/dev/null || echo /usr/lib/qt6/bin)
lupdate=${LUPDATE:-$bins/lupdate}
# The options the test uses too: a catalogue does not change when nothing in the code did.
opts=(-silent -locations none -no-obsolete -no-ui-lines -source-language fi_FI)
languages=${LANGUAGES:-$(sed -n 's/^\([a-z][a-z]*\) .*/\1/p' i18n/languages.txt | tail -n +2)}

# The files of one catalogue's line: folders searched for .cpp and .h, "-file" left out.
files_of() {
  local keep=() drop=() f
  for f in "$@"; do
    case "$f" in
      -*) drop+=("${f#-}") ;;
      *) if [ -d "$f" ]; then keep+=($(find "$f" -name '*.cpp' -o -name '*.h' | sort)); else keep+=("$f"); fi ;;
    esac
  done
  for f in "${keep[@]}"; do
    [[ " ${drop[*]} " == *" $f "* ]] || echo "$f"
  done
}

while read -r name rest; do
  case "$name" in ''|'#'*) continue ;; esac
  name=${name%:}
  if [ $# -gt 0 ] && [[ " $* " != *" $name "* ]]; then continue; fi
  # shellcheck disable=SC2086
  mapfile -t files < <(files_of $rest)
  for code in $languages; do
    "$lupdate" "${opts[@]}" -target-language "$code" "${files[@]}" -ts "i18n/${name}_${code}.ts"
  done
done < i18n/catalogues.txt
