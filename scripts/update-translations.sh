#!/usr/bin/env bash
# Brings translations/merlado_<code>.ts up to date with the texts of the sources: new texts come
# in unfinished, for a translator to fill in with Qt Linguist or by hand; texts gone from the
# sources leave. Run it from anywhere after changing a translated text:
#   bash scripts/update-translations.sh [--check] [LUPDATE]
# (LUPDATE: the lupdate to run, /usr/lib/qt6/bin/lupdate by default.) --check keeps the texts
# gone from the sources, marked vanished, so that a test of a copy can see them.
set -euo pipefail
cd "$(dirname "$0")/.."
drop=(-no-obsolete)
if [ "${1:-}" = --check ]; then drop=(); shift; fi
lupdate=${1:-/usr/lib/qt6/bin/lupdate}
# Without source locations, a change of a line number elsewhere leaves the files alone.
"$lupdate" -silent -locations none "${drop[@]}" -source-language es -I . \
    app cli delgraph i18n plates print tools resources/tform1.ui \
    -ts translations/merlado_ca.ts translations/merlado_gl.ts translations/merlado_pt.ts \
    translations/merlado_en.ts
