# Run by `cmake --install` after the program folder is in place. Makes what depends on what
# the prefix given at install time (`--prefix`) holds, or on the prefix itself, which may
# differ from the one configured: the user's files, the links in bin/, the desktop entry,
# whose Exec and Path name the installed folder, and the list of what the install made.
#
# Set before this script runs (cmake/Install.cmake): MORVELKA_BINDIR, MORVELKA_APPDIR,
# MORVELKA_APPLICATIONSDIR (relative to the prefix or absolute), MORVELKA_LINKED_PROGRAMS,
# MORVELKA_USER_DATA (the user's files, installed as NAME.dist), MORVELKA_DESKTOP_TEMPLATE
# (empty when the window is not built), MORVELKA_DESKTOP_WORK; and by InstallFolders.cmake,
# MORVELKA_NEW_FOLDERS.

# A folder as installed, without DESTDIR: what a running program or a desktop sees.
function(morvelka_full_path out dir)
    if(IS_ABSOLUTE "${dir}")
        set(${out} "${dir}" PARENT_SCOPE)
    else()
        set(${out} "${CMAKE_INSTALL_PREFIX}/${dir}" PARENT_SCOPE)
    endif()
endfunction()

morvelka_full_path(bindir "${MORVELKA_BINDIR}")
morvelka_full_path(appdir "${MORVELKA_APPDIR}")
morvelka_full_path(applicationsdir "${MORVELKA_APPLICATIONSDIR}")

# The user's files: the shipped copy, NAME.dist, is always installed; NAME only when there
# is none, so that an edited verb list survives a reinstall. NAME is not put in the
# manifest: removing the files an install made never takes the user's list with it.
foreach(file IN LISTS MORVELKA_USER_DATA)
    set(user "$ENV{DESTDIR}${appdir}/${file}")
    if(EXISTS "${user}" OR IS_SYMLINK "${user}")
        message(STATUS "Keeping: ${user} (yours; the shipped one is ${file}.dist)")
    else()
        message(STATUS "Installing: ${user}")
        file(COPY_FILE "${user}.dist" "${user}")
    endif()
endforeach()

# Relative links, so that the tree still works when DESTDIR's copy is moved into place or
# the whole prefix is moved. The programs resolve the link to find their own folder.
file(MAKE_DIRECTORY "$ENV{DESTDIR}${bindir}")
foreach(program IN LISTS MORVELKA_LINKED_PROGRAMS)
    file(RELATIVE_PATH target "${bindir}" "${appdir}/${program}")
    set(link "$ENV{DESTDIR}${bindir}/${program}")
    message(STATUS "Installing: ${link} -> ${target}")
    file(REMOVE "${link}")
    file(CREATE_LINK "${target}" "${link}" SYMBOLIC)
    # The manifest names installed files as file(INSTALL) does, without DESTDIR.
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${bindir}/${program}")
endforeach()

# A desktop entry string: a backslash is written twice.
function(morvelka_desktop_string out text)
    string(REPLACE "\\" "\\\\" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# One argument of Exec: quoted when it holds a reserved character, "%" doubled.
function(morvelka_exec_argument out text)
    string(REPLACE "%" "%%" text "${text}")
    if(text MATCHES "[] \t\n\"'\\\\><~|&;$*?#()`[]")
        string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" text "${text}")
        set(text "\"${text}\"")
    endif()
    morvelka_desktop_string(text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

if(MORVELKA_DESKTOP_TEMPLATE)
    morvelka_exec_argument(MORVELKA_DESKTOP_EXEC "${bindir}/morvelka")
    morvelka_desktop_string(MORVELKA_DESKTOP_TRYEXEC "${bindir}/morvelka")
    morvelka_desktop_string(MORVELKA_DESKTOP_PATH "${appdir}")

    get_filename_component(entry_name "${MORVELKA_DESKTOP_TEMPLATE}" NAME_WLE)
    configure_file("${MORVELKA_DESKTOP_TEMPLATE}" "${MORVELKA_DESKTOP_WORK}/${entry_name}" @ONLY)
    file(INSTALL DESTINATION "${applicationsdir}" TYPE FILE
         FILES "${MORVELKA_DESKTOP_WORK}/${entry_name}")
endif()

# installed-files.txt: every file and link this install wrote, then every folder it made
# (ending in "/"), one a line, relative to the prefix where they lie below it. Entries of
# an earlier install that are still there are kept, so that files a newer version no
# longer ships are removed too.
set(manifest "${appdir}/installed-files.txt")
function(morvelka_manifest_entry out path)
    file(RELATIVE_PATH relative "${CMAKE_INSTALL_PREFIX}" "${path}")
    if(relative STREQUAL "")
        set(path ".")
    elseif(NOT relative MATCHES "^\\.\\./")
        set(path "${relative}")
    endif()
    set(${out} "${path}" PARENT_SCOPE)
endfunction()
set(entries "")
foreach(path IN LISTS CMAKE_INSTALL_MANIFEST_FILES manifest)
    morvelka_manifest_entry(entry "${path}")
    list(APPEND entries "${entry}")
endforeach()
foreach(path IN LISTS MORVELKA_NEW_FOLDERS)
    morvelka_manifest_entry(entry "${path}")
    list(APPEND entries "${entry}/")
endforeach()
if(EXISTS "$ENV{DESTDIR}${manifest}")
    file(STRINGS "$ENV{DESTDIR}${manifest}" earlier REGEX "^[^#]")
    foreach(path IN LISTS earlier)
        set(full "${path}")
        if(NOT IS_ABSOLUTE "${full}")
            set(full "${CMAKE_INSTALL_PREFIX}/${path}")
        endif()
        if(EXISTS "$ENV{DESTDIR}${full}" OR IS_SYMLINK "$ENV{DESTDIR}${full}")
            list(APPEND entries "${path}")
        endif()
    endforeach()
endif()
list(REMOVE_DUPLICATES entries)
list(SORT entries)
list(JOIN entries "\n" text)
message(STATUS "Installing: $ENV{DESTDIR}${manifest}")
file(WRITE "$ENV{DESTDIR}${manifest}"
     "# What cmake --install made here; scripts/uninstall.sh PREFIX removes it.\n${text}\n")
