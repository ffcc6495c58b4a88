# The self-contained tree: the programs of a built Release tree with the Qt
# libraries, plugins and translations they use, SDL2, its mixer and every
# library those import that the system list (packaging/linux/system-libraries.txt)
# does not name, all found through $ORIGIN-relative run paths.
# Sourced by linux-packages.sh and the bundle's test, after tools/linux/deps.sh.

linux_qt_libs=/usr/lib/x86_64-linux-gnu
linux_qt_plugins=$linux_qt_libs/qt6/plugins
# The X11 platform and its OpenGL integrations, dead keys and compose, print
# support for the editor. BMP and PNG, the only pictures the programs read,
# are Qt Gui's own formats.
linux_plugins=(platforms/libqxcb.so xcbglintegrations/libqxcb-glx-integration.so
               xcbglintegrations/libqxcb-egl-integration.so
               platforminputcontexts/libcomposeplatforminputcontextplugin.so
               printsupport/libcupsprintersupport.so)

# Usage: linux_bundle <source tree> <built Release tree, prefix /usr> <stage>
# Makes <stage>/opt/tarvella, the self-contained tree, and <stage>/usr with
# what the packages put beside it: menu entries, icons, manual pages, the
# .sb file type, links in /usr/bin.
linux_bundle() {
    local source=$1 tree=$2 stage=$3
    local opt="$stage/opt/tarvella" usr="$stage/usr" program file name
    rm -rf "$stage"
    mkdir -p "$stage"
    DESTDIR=$stage cmake --install "$tree" --strip >/dev/null
    [[ -x $usr/bin/Tarvella ]] || { echo "$tree is not built for the prefix /usr" >&2; return 1; }
    mkdir -p "$opt/bin" "$opt/lib" "$opt/plugins" "$opt/translations" "$opt/share/doc"
    for program in Tarvella TarvellaEditor tarvella-sbconvert; do
        mv "$usr/bin/$program" "$opt/bin/"
        ln -s "/opt/tarvella/bin/$program" "$usr/bin/$program"
    done
    # Each program finds its shipped files at ../share/tarvella from its own place.
    mv "$usr/share/tarvella" "$opt/share/"
    cp -r "$usr/share/doc/tarvella" "$opt/share/doc/"
    cp "$source/packaging/linux/qt.conf" "$opt/bin/"

    # The editor opens a .sb file given to it, so the file type opens in it.
    install -D -m 644 "$source/packaging/linux/tarvella-bank.xml" "$usr/share/mime/packages/tarvella.xml"
    sed -i -e 's|^Exec=.*|& %f|' -e '$aMimeType=application/x-tarvella-bank;' \
        "$usr/share/applications/tarvella-editor.desktop"

    for file in "${linux_plugins[@]}"; do
        install -D -m 644 "$linux_qt_plugins/$file" "$opt/plugins/$file"
    done
    # Qt's own dialogs and buttons in the desktop's language.
    cp /usr/share/qt6/translations/qtbase_*.qm "$opt/translations/"
    # The game opens the mixer itself on its first sound, so no binary imports it.
    cp "$(readlink -f "$linux_cache/prefix/lib/libSDL2_mixer-2.0.so.0")" "$opt/lib/libSDL2_mixer-2.0.so.0"

    local files=("$opt"/bin/Tarvella "$opt"/bin/TarvellaEditor "$opt"/bin/tarvella-sbconvert
                 "$opt"/lib/*.so* "$opt"/plugins/*/*.so)
    local IFS=';'
    cmake -DFILES="${files[*]}" -DFOLDERS="$linux_cache/prefix/lib;$linux_qt_libs;/lib/x86_64-linux-gnu" \
          -DSYSTEM_LIST="$source/packaging/linux/system-libraries.txt" -DDESTINATION="$opt/lib" \
          -P "$source/cmake/LinuxLibraries.cmake"
    unset IFS

    # Each library's licence beside it: Debian's copyright file of its source
    # package, SDL's own for the two built here.
    local licences="$opt/share/doc/tarvella/libraries" package
    mkdir -p "$licences"
    cp "$linux_cache/src/sdl2/LICENSE.txt" "$licences/SDL2.txt"
    cp "$linux_cache/src/sdl2-mixer/LICENSE.txt" "$licences/SDL2_mixer.txt"
    for file in "$opt"/lib/* "${linux_plugins[@]}"; do
        [[ $file == */libSDL2* ]] && continue
        if [[ $file == /* ]]; then
            name=$(basename "$file")
            set -- "$linux_qt_libs/$name" "/lib/x86_64-linux-gnu/$name"
        else
            set -- "$linux_qt_plugins/$file"
        fi
        package=$(dpkg -S "$@" 2>/dev/null | head -n 1 | cut -d: -f1) || true
        [[ -n $package ]] || { echo "no package owns $(basename "$file")" >&2; return 1; }
        # One copy for the libraries of one source (Qt's five, PCRE's two).
        cp "/usr/share/doc/$package/copyright" "$licences/$(dpkg-query -W -f '${source:Package}' "$package").copyright"
    done

    for file in "$opt"/bin/Tarvella "$opt"/bin/TarvellaEditor "$opt"/bin/tarvella-sbconvert; do
        patchelf --set-rpath '$ORIGIN/../lib' "$file"
    done
    for file in "$opt"/lib/*; do
        chmod 644 "$file"
        patchelf --set-rpath '$ORIGIN' "$file"
    done
    for file in "$opt"/plugins/*/*.so; do
        patchelf --set-rpath '$ORIGIN/../../lib' "$file"
    done
}

# Prints what in the tree would come from outside it: every import of every
# binary, library and plugin that is neither in the tree's lib/ nor on the
# system list, every run path that does not start at $ORIGIN, and every
# import of the tree's own that the loader itself, with no LD_LIBRARY_PATH,
# takes from elsewhere, and every library it finds nowhere. Nothing printed: the tree stands alone.
# Usage: linux_foreign_imports <tree> <system list>
linux_foreign_imports() {
    local tree=$1 list=$2 file name path system
    system=$(sed -e 's/#.*//' -e '/^[[:space:]]*$/d' "$list")
    while IFS= read -r -d '' file; do
        readelf -h "$file" >/dev/null 2>&1 || continue
        local dynamic needed
        dynamic=$(readelf -d "$file")
        needed=$(sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p' <<<"$dynamic")
        while read -r name; do
            [[ -e $tree/lib/$name ]] || grep -qxF "$name" <<<"$system" \
                || echo "${file#"$tree"/} imports $name from outside the tree"
        done <<<"$needed"
        grep -q '(RPATH)' <<<"$dynamic" && echo "${file#"$tree"/} has an old-style RPATH"
        while read -r path; do
            [[ $path == '$ORIGIN'* ]] || echo "${file#"$tree"/} searches $path"
        done < <(sed -n 's/.*(RUNPATH).*\[\(.*\)\]/\1/p' <<<"$dynamic" | tr ':' '\n')
        while read -r name path; do
            if [[ $path == nowhere ]]; then
                echo "${file#"$tree"/} finds no $name"
            elif [[ -e $tree/lib/$name && $path != "$tree"/* ]] && grep -qxF "$name" <<<"$needed"; then
                echo "${file#"$tree"/} loads $name from $path, not from the tree"
            fi
        done < <(env -u LD_LIBRARY_PATH /lib64/ld-linux-x86-64.so.2 --list "$file" 2>/dev/null \
                 | sed -n -e 's/^[[:space:]]*\([^ ]*\) => \(.*\) (0x.*/\1 \2/p' -e 's/^[[:space:]]*\([^ ]*\) => not found.*/\1 nowhere/p')
    done < <(find "$tree" -type f -print0)
}
