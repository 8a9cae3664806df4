#!/usr/bin/env bash
# Brings translations/<area>/LANG_<CODE>.ts in line with the texts of the source folder <area>,
# for all eleven languages, keeping every translation already made (texts no longer in the code
# stay as obsolete entries). English takes the source text as its translation.
#   scripts/update-translations.sh            every area that has a folder under translations/
#   scripts/update-translations.sh views      one area (its folder is made when new)
set -euo pipefail
cd "$(dirname "$0")/.."
LUPDATE="${LUPDATE:-lupdate}"
codes="EN:en DE:de FR:fr IT:it ES:es JA:ja CN:zh_CN KO:ko DU:nl BR:pt_BR HI:hi"
if [ $# -gt 0 ]; then areas="$*"; else areas=$(cd translations && ls -d */ | tr -d /); fi
for area in $areas; do
  if [ ! -d "$area" ]; then echo "no source folder '$area'" >&2; exit 1; fi
  mkdir -p "translations/$area"
  for pair in $codes; do
    code=${pair%%:*}; lang=${pair#*:}
    "$LUPDATE" -silent -locations none -I . -source-language en -target-language "$lang" \
      "$area" -ts "translations/$area/LANG_$code.ts"
  done
  python3 - "translations/$area/LANG_EN.ts" <<'PY'
import re, sys
path = sys.argv[1]
text = open(path, encoding='utf-8').read()
# An unfinished English entry takes its source text (plural forms too).
def fill(match):
    source, body = match.group(1), match.group(3)
    if '<numerusform' in body:
        body = re.sub(r'<numerusform>.*?</numerusform>|<numerusform/>', '<numerusform>' + source + '</numerusform>', body, flags=re.S)
        return match.group(0).replace(match.group(2), '<translation>' + body + '</translation>')
    return match.group(0).replace(match.group(2), '<translation>' + source + '</translation>')
text = re.sub(r'<source>([^<]*)</source>(?:(?!</message>).)*?(<translation type="unfinished">(.*?)</translation>|<translation type="unfinished"/>)',
              lambda m: fill(m) if m.group(3) is not None else m.group(0).replace(m.group(2), '<translation>' + m.group(1) + '</translation>'),
              text, flags=re.S)
open(path, 'w', encoding='utf-8').write(text)
PY
done
