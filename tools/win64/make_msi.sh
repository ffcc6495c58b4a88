#!/usr/bin/env bash
# Builds the Windows Installer package beside the NSIS installer: the build's
# install tree (as the installer ships it) listed by wixl-heat, packed by wixl
# with the product description CMake made (build/tarvella.wxs).
# Usage: make_msi.sh <Windows build folder> [version, the project's unless told]
set -euo pipefail
build=$(cd "$1" && pwd)
version=${2:-$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")}
source=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$build/CMakeCache.txt")
work=$(mktemp -d "$build/msi.XXXXXX")
trap 'rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/tree" >/dev/null
(cd "$work/tree" && find . -type f | sed 's|^\./||' | sort) \
    | wixl-heat --prefix "" --directory-ref INSTALLDIR --component-group InstalledFiles \
                --var var.SourceDir --win64 >"$work/files.wxs"
# wixl takes sources by paths relative to its descriptions.
cp "$build/tarvella.wxs" "$work/"
cp "$source/packaging/icons/tarvella.ico" "$work/"
# Debian's wixl (0.101) neither marks the database with the product's code
# page nor sets a locale: libmsi writes its strings in the code page of the C
# locale, 1252, and drops every Russian one (the menu entries, «море.bmp»).
# Run with a Russian character type, it writes them in 1251; msibuild then
# marks the database as 1251, so a PC on any code page reads them right.
cat >"$work/russian_ctype.c" <<'C'
#include <locale.h>
__attribute__((constructor)) static void russian_ctype(void) { setlocale(LC_CTYPE, "ru_RU.UTF-8"); }
C
cc -shared -fPIC -o "$work/russian_ctype.so" "$work/russian_ctype.c"
printf '\r\n\r\n1251\t_ForceCodepage\r\n' >"$work/_ForceCodepage.idt"
msi=$build/Tarvella-$version-win64.msi
(cd "$work" && LD_PRELOAD=$work/russian_ctype.so wixl --arch x64 -D Win64=yes -D Version="$version" \
    -D SourceDir=tree -D Icons=. -o "$msi" tarvella.wxs files.wxs)
LD_PRELOAD=$work/russian_ctype.so msibuild "$msi" -i "$work/_ForceCodepage.idt"
# Nothing Russian may be lost on the way.
msiinfo export "$msi" Shortcut | grep -q 'Редактор вопросов Тарвелла' || { echo "make_msi.sh: the menu entries lost their names" >&2; exit 1; }
echo "$msi"
