#!/usr/bin/env bash
# The Windows command needs no DLL beside it (only Windows' own), and the
# release archive holds it and the manual as HTML.
# usage: package_test.sh BUILD_DIR   (the cross build, after cpack)
. "$(dirname "$0")/../lib/test_setup.sh"
build=$1

dlls=$(x86_64-w64-mingw32-objdump -p "$build/cfgxlate.exe" | sed -n 's/^[[:space:]]*DLL Name: //p' | tr 'A-Z' 'a-z')
[ -n "$dlls" ] || fail "no DLL list in $build/cfgxlate.exe"
for dll in $dlls; do
  case $dll in
    kernel32.dll | msvcrt.dll | shell32.dll | advapi32.dll | user32.dll | ntdll.dll) ;;
    *) fail "cfgxlate.exe needs $dll" ;;
  esac
done

version=$(sed -n 's/^project(cfgxlate VERSION \([0-9.]*\).*/\1/p' "$(dirname "$0")/../../CMakeLists.txt")
zip=$build/cfgxlate-$version-win64.zip
if [ -f "$zip" ]; then
  listing=$(unzip -Z1 "$zip" | LC_ALL=C sort | tr '\n' ' ')
  [ "$listing" = "cfgxlate-$version-win64/catalog.xml cfgxlate-$version-win64/cfgxlate-model.schema.json cfgxlate-$version-win64/cfgxlate.exe cfgxlate-$version-win64/cfgxlate.html cfgxlate-$version-win64/cfgxlate.xsd " ] ||
    fail "$zip holds: $listing"
  unzip -p "$zip" "cfgxlate-$version-win64/cfgxlate.html" | grep -q -- '--depfile' || fail "the HTML manual lacks --depfile"
else
  fail "no $zip"
fi
finish
