# Run by `cmake --install` after the program folder is in place. Makes what depends on the
# prefix given at install time (`--prefix`), which may differ from the one configured:
# the links in bin/ and the desktop entry, whose Exec and Path name the installed folder.
#
# Set before this script runs (cmake/Install.cmake): MORVELKA_BINDIR, MORVELKA_APPDIR,
# MORVELKA_APPLICATIONSDIR (relative to the prefix or absolute), MORVELKA_LINKED_PROGRAMS,
# MORVELKA_DESKTOP_TEMPLATE (empty when the window is not built), MORVELKA_DESKTOP_WORK.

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

if(NOT MORVELKA_DESKTOP_TEMPLATE)
    return()
endif()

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

morvelka_exec_argument(MORVELKA_DESKTOP_EXEC "${bindir}/morvelka")
morvelka_desktop_string(MORVELKA_DESKTOP_TRYEXEC "${bindir}/morvelka")
morvelka_desktop_string(MORVELKA_DESKTOP_PATH "${appdir}")

get_filename_component(entry_name "${MORVELKA_DESKTOP_TEMPLATE}" NAME_WLE)
configure_file("${MORVELKA_DESKTOP_TEMPLATE}" "${MORVELKA_DESKTOP_WORK}/${entry_name}" @ONLY)
file(INSTALL DESTINATION "${applicationsdir}" TYPE FILE FILES "${MORVELKA_DESKTOP_WORK}/${entry_name}")
