# The three packages of the self-contained tree (tools/linux/bundle.sh): a
# .deb for Astra Linux and other Debian 12 systems, an .rpm for ALT and
# RED OS, and a portable .tar.gz. Sourced by linux-packages.sh.

linux_description() {
    cat <<'TEXT'
Tarvella is a quiz game for two players or teams at one computer: every
ship cell of two 10x10 naval-battle boards hides a multiple-choice question.
TarvellaEditor is the window in which a teacher writes the 40 questions of a
bank; tarvella-sbconvert turns a spreadsheet of questions into a bank.
This build carries its own Qt, SDL2 and libzip in /opt/tarvella and needs
only glibc 2.36 or newer, X11, OpenGL, fontconfig and freetype.
TEXT
}

# A setting of the built tree's cache.
linux_tree_setting() { sed -n "s/^$2:[A-Z]*=//p" "$1/CMakeCache.txt" | head -n 1; }

# Usage: linux_deb <stage> <output folder> <built tree>; prints the package's path.
linux_deb() {
    local stage=$1 out=$2 tree=$3 version maintainer work
    version=$(linux_tree_setting "$tree" CMAKE_PROJECT_VERSION)
    maintainer=$(linux_tree_setting "$tree" CPACK_PACKAGE_CONTACT)
    work=$(mktemp -d)
    local root="$work/tarvella"
    cp -a "$stage" "$root"
    mkdir -m 755 "$root/DEBIAN"
    # Dependencies from what the files import from the system, as Debian's own
    # packages get theirs: the tree's libraries are found in the tree and so
    # name no package. The print plugin's CUPS is only recommended.
    local opt="$root/opt/tarvella" printing others=() file
    printing=("$opt"/plugins/printsupport/*.so)
    while IFS= read -r -d '' file; do
        [[ $file == "$opt"/plugins/printsupport/* ]] || others+=("$file")
    done < <(find "$opt/bin" "$opt/lib" "$opt/plugins" -type f ! -name qt.conf -print0)
    mkdir -p "$work/shlibs/debian"
    printf 'Source: tarvella\n\nPackage: tarvella\nArchitecture: amd64\n' >"$work/shlibs/debian/control"
    local substvars
    substvars=$(cd "$work/shlibs" && dpkg-shlibdeps -O --ignore-missing-info -l"$opt/lib" \
                    -dRecommends -e"${printing[@]}" -dDepends "${others[@]/#/-e}" 2>"$work/shlibdeps.log") \
        || { cat "$work/shlibdeps.log" >&2; return 1; }
    local depends recommends
    depends=$(sed -n 's/^shlibs:Depends=//p' <<<"$substvars")
    recommends=$(sed -n 's/^shlibs:Recommends=//p' <<<"$substvars")
    {
        # The Debian package's name: the same programs, menu entries and
        # folders, so installing one replaces the other.
        echo "Package: tarvella"
        echo "Version: $version"
        echo "Architecture: amd64"
        echo "Maintainer: $maintainer"
        echo "Installed-Size: $(du -sk --apparent-size "$root" | cut -f1)"
        # Qt picks the fonts at run time, so no library names them.
        echo "Depends: $depends, fonts-liberation"
        echo "Recommends: ${recommends:+$recommends, }xdg-utils"
        echo "Section: education"
        echo "Priority: optional"
        echo "Description: classroom quiz game on naval-battle boards, self-contained build"
        linux_description | sed 's/^/ /'
    } >"$root/DEBIAN/control"
    (cd "$root" && find . -path ./DEBIAN -prune -o -type f -printf '%P\0' | sort -z | xargs -0 md5sum) \
        >"$root/DEBIAN/md5sums"
    chmod 644 "$root/DEBIAN/control" "$root/DEBIAN/md5sums"
    mkdir -p "$out"
    local deb="$out/tarvella-standalone_${version}_amd64.deb"
    dpkg-deb --root-owner-group -Zxz --build "$root" "$deb" >/dev/null
    rm -rf "$work"
    echo "$deb"
}

# The latest entry of packaging/changelog in rpm's form.
linux_rpm_changelog() {
    local changelog version signed who when
    changelog="$(linux_tree_setting "$1" CMAKE_HOME_DIRECTORY)/packaging/changelog"
    version=$(linux_tree_setting "$1" CMAKE_PROJECT_VERSION)
    signed=$(grep -m1 '^ -- ' "$changelog")
    who=${signed#' -- '}
    who=${who%%'  '*}
    when=${signed##*'  '}
    echo "* $(date -u -d "$when" '+%a %b %d %Y') $who - $version-1"
    sed -n -e '/^ -- /q' -e 's/^  \* /- /p' -e 's/^    /  /p' "$changelog"
}

# Usage: linux_rpm <stage> <output folder> <built tree>; prints the package's path.
# Built with Debian's rpmbuild: the system libraries are required by soname
# and symbol version, as rpm finds them in the files, and the tree's own
# libraries are neither required nor offered to other packages.
linux_rpm() {
    local stage=$1 out=$2 tree=$3 version maintainer work
    version=$(linux_tree_setting "$tree" CMAKE_PROJECT_VERSION)
    maintainer=$(linux_tree_setting "$tree" CPACK_PACKAGE_CONTACT)
    work=$(mktemp -d)
    local own name
    own=$(for name in "$stage"/opt/tarvella/lib/*; do basename "$name"; done | sed 's/[.+]/\\\\&/g' | paste -sd '|')
    cat >"$work/tarvella.spec" <<SPEC
%global debug_package %{nil}
%global _build_id_links none
# Stripped and laid out already; rpm's own passes would change the tree.
%global __os_install_post %{nil}
%global __provides_exclude_from ^/opt/tarvella/
%global __requires_exclude ^(${own}|libcups\\\\.so\\\\.2)\\\\(
Name: tarvella
Version: $version
Release: 1
Summary: Classroom quiz game on naval-battle boards, with its question editor
License: GPL-3.0-or-later
URL: https://example.org/tarvella
Packager: $maintainer
Group: Games/Educational
# Printing through the system's CUPS, the fonts the programs were made with.
Recommends: libcups.so.2()(64bit)
Recommends: font(liberationsans)
Recommends: xdg-utils

%description
$(linux_description)

%install
cp -a '$stage'/. %{buildroot}/
# rpm's way: shared libraries executable, links within a top folder relative.
chmod 755 %{buildroot}/opt/tarvella/lib/*
for program in Tarvella TarvellaEditor tarvella-sbconvert; do
    ln -sfn ../../opt/tarvella/bin/\$program %{buildroot}%{_bindir}/\$program
done

%files
/opt/tarvella
%{_bindir}/Tarvella
%{_bindir}/TarvellaEditor
%{_bindir}/tarvella-sbconvert
/usr/libexec/tarvella
%{_datadir}/applications/tarvella.desktop
%{_datadir}/applications/tarvella-editor.desktop
%{_datadir}/icons/hicolor/128x128/apps/tarvella.png
%{_datadir}/icons/hicolor/128x128/apps/tarvella-editor.png
%{_datadir}/metainfo/org.example.tarvella.metainfo.xml
%{_datadir}/mime/packages/tarvella.xml
%{_mandir}/man1/Tarvella.1.gz
%{_mandir}/man1/TarvellaEditor.1.gz
%{_mandir}/man1/tarvella-sbconvert.1.gz
%license %{_datadir}/doc/tarvella/copyright
%doc %{_datadir}/doc/tarvella/changelog.gz

%changelog
$(linux_rpm_changelog "$tree")
SPEC
    rpmbuild -bb --target x86_64 --define "_topdir $work/top" --define "_rpmdir $work/rpms" \
        --define '_build_name_fmt %%{NAME}-%%{VERSION}-%%{RELEASE}.%%{ARCH}.rpm' \
        --define "_docdir_fmt %%{NAME}" --define "_binary_payload w6T.xzdio" "$work/tarvella.spec" >"$work/rpmbuild.log" 2>&1 \
        || { cat "$work/rpmbuild.log" >&2; return 1; }
    mkdir -p "$out"
    local rpm="$out/tarvella-$version-1.x86_64.rpm"
    mv "$work"/rpms/tarvella-*.rpm "$rpm"
    rm -rf "$work"
    echo "$rpm"
}

# Usage: linux_tarball <stage> <output folder> <built tree>; prints the archive's path.
# The tree alone, under a folder of its own: bin/Tarvella and
# bin/TarvellaEditor run from wherever it is unpacked.
linux_tarball() {
    local stage=$1 out=$2 tree=$3 version
    version=$(linux_tree_setting "$tree" CMAKE_PROJECT_VERSION)
    local name="tarvella-$version-linux-x86_64"
    mkdir -p "$out"
    tar -C "$stage/opt" --transform "s|^tarvella|$name|" --owner=0 --group=0 --numeric-owner \
        --sort=name -czf "$out/$name.tar.gz" tarvella
    echo "$out/$name.tar.gz"
}

# Every error and warning of lintian fails, and so does any word on the
# hardening of the programs, but for these findings (and Debian's own
# libraries' remarks on their hardening), each explained in the README.
linux_deb_allowed=(
    # Add-on software outside the distribution lives in /opt (FHS 3.13).
    'dir-or-file-in-opt'
    # The tree's own copies, imported by the libraries beside them.
    'embedded-library'
    # ICU's data is a library that imports nothing.
    'shared-library-lacks-prerequisites [opt/tarvella/lib/libicudata.so.72]'
    # As in the Debian package: the game calls no checked function.
    'hardening-no-fortify-functions [opt/tarvella/bin/Tarvella]'
)

# Usage: linux_lint_deb <package>; prints the findings that fail it.
linux_lint_deb() {
    local log
    log=$(lintian --fail-on none --display-info --tag-display-limit 0 "$1" 2>&1) \
        || { echo "$log"; echo "lintian did not run"; return 0; }
    local finding allowed
    while IFS= read -r finding; do
        [[ $finding =~ ^hardening-[^\ ]+\ \[opt/tarvella/(lib|plugins)/ ]] && continue
        for allowed in "${linux_deb_allowed[@]}"; do
            [[ $finding == "$allowed" || ${finding%% *} == "$allowed" ]] && continue 2
        done
        echo "$finding"
    done < <(grep -E '^([EW]: |I: [^ ]+ hardening-)' <<<"$log" | sed -E 's/^[EWI]: [^ ]+ //')
}

# Usage: linux_lint_rpm <package> <source tree>; prints rpmlint's errors that
# the filters in packaging/linux/rpmlint.toml do not explain.
linux_lint_rpm() {
    local log
    log=$(rpmlint -c "$2/packaging/linux/rpmlint.toml" "$1" 2>&1) || true
    grep -E '^[^ ]+: E: ' <<<"$log" || true
    grep -qE '^ *1 packages and 0 specfiles checked' <<<"$log" || echo "$log"
}
