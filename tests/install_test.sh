#!/usr/bin/env bash
# Installing puts the command, its manual page, the schema of the
# configuration files and the schema of its --model-json documents under the
# prefix; the page reads cleanly and lists every long option.
. "$(dirname "$0")/lib/test_setup.sh"
build=$1
prefix=$work
cmake --install "$build" --prefix "$prefix" > /dev/null || fail "install"
[ -x "$prefix/bin/cfgxlate" ] || fail "no bin/cfgxlate"
page=$prefix/share/man/man1/cfgxlate.1
[ -f "$page" ] || { fail "no share/man/man1/cfgxlate.1"; exit 1; }
[ -f "$prefix/share/doc/cfgxlate/cfgxlate-model.schema.json" ] || fail "no share/doc/cfgxlate/cfgxlate-model.schema.json"
"$prefix/bin/cfgxlate" --version | grep -Eqx 'cfgxlate [0-9]+\.[0-9]+\.[0-9]+' || fail "--version"
if command -v groff >/dev/null; then
  warnings=$(groff -man -ww -z "$page" 2>&1)
  [ -z "$warnings" ] || fail "groff reports: $warnings"
else
  fail "groff is not installed"
fi
# The schema, as --print-schema prints it, and the catalog that finds it.
schema=$prefix/share/cfgxlate/cfgxlate.xsd
"$prefix/bin/cfgxlate" --print-schema | cmp -s - "$schema" || fail "share/cfgxlate/cfgxlate.xsd is not --print-schema"
xmllint --noout "$prefix/share/cfgxlate/catalog.xml" || fail "share/cfgxlate/catalog.xml"
for option in --print-schema --version --depfile --schedule-svg --model-json --diagnostics -outputdir -z -32 -help; do
  grep -q -- "${option//-/\\\\-}" "$page" || fail "the page does not list $option"
done
finish
