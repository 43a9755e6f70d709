# cmake --install BUILD --prefix PREFIX
#
# The program folder goes in as one piece, PREFIX/lib/morvelka/: both programs with
# verblist.csv, save.css and help/ beside them (and the window's speech module), since the programs look for their data in
# the folder of their own executable file and the window saves its pages there. PREFIX/bin/
# gets relative links to the two programs. The window also brings what a desktop needs to
# list it: a desktop entry, icons and AppStream metainfo. Each program brings its man page,
# and the licence goes in the doc folder.
#
# The verb list, the Persian spelling list, the grammar of the word and the lexicon are
# the user's to edit: they go in as NAME.dist on every install, and as NAME only when there is none yet,
# so a reinstall keeps an edited list. The install leaves a list of what it made in the
# program folder, installed-files.txt, from which scripts/uninstall.sh removes it again.
include(GNUInstallDirs)

set(MORVELKA_INSTALL_APPDIR "lib/morvelka" CACHE STRING
    "The program folder, relative to the prefix: both programs with their data and help pages")
set(MORVELKA_APP_ID "org.morvelka.Morvelka")

# Files of the program folder that belong to the user once installed.
set(MORVELKA_USER_FILES verblist.csv spelling.txt grammar.txt lexicon.txt)

set(morvelka_programs morvelka-cli)
if(TARGET morvelka)
    list(PREPEND morvelka_programs morvelka)
endif()

# Every folder the install writes into: the ones that are not there yet are noted before
# anything is written, so that uninstalling removes the folders this install made and no
# other.
set(morvelka_folders "${MORVELKA_INSTALL_APPDIR}" "${CMAKE_INSTALL_BINDIR}"
    "${CMAKE_INSTALL_MANDIR}/man1" "${CMAKE_INSTALL_DOCDIR}")

# Pages, metainfo and the desktop entry are written from their templates with the version,
# addresses and licence of the top CMakeLists.txt.
set(morvelka_generated "${PROJECT_BINARY_DIR}/packaging")
# morvelka-cli's page points to the window's where that is installed too.
set(MORVELKA_CLI_SEE_ALSO "")
if(TARGET morvelka)
    string(JOIN "\n" MORVELKA_CLI_SEE_ALSO ".SH SEE ALSO" ".BR morvelka (1),"
           "the window program, installed beside" ".BR morvelka-cli ." "")
endif()
configure_file("${PROJECT_SOURCE_DIR}/packaging/morvelka-cli.1.in"
               "${morvelka_generated}/morvelka-cli.1" @ONLY)
set(morvelka_man_pages "${morvelka_generated}/morvelka-cli.1")

set(morvelka_desktop_template "")
if(TARGET morvelka)
    set(morvelka_desktop_template "${PROJECT_SOURCE_DIR}/packaging/${MORVELKA_APP_ID}.desktop.in")
    configure_file("${PROJECT_SOURCE_DIR}/packaging/morvelka.1.in"
                   "${morvelka_generated}/morvelka.1" @ONLY)
    list(APPEND morvelka_man_pages "${morvelka_generated}/morvelka.1")
    configure_file("${PROJECT_SOURCE_DIR}/packaging/${MORVELKA_APP_ID}.metainfo.xml.in"
                   "${morvelka_generated}/${MORVELKA_APP_ID}.metainfo.xml" @ONLY)
    list(APPEND morvelka_folders "${CMAKE_INSTALL_DATADIR}/applications"
         "${CMAKE_INSTALL_DATADIR}/metainfo")
    foreach(size scalable 16x16 48x48)
        list(APPEND morvelka_folders "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}/apps")
    endforeach()
endif()

foreach(file IN LISTS MORVELKA_HELP_FILES)
    get_filename_component(subdir "${file}" DIRECTORY)
    if(subdir)
        list(APPEND morvelka_folders "${MORVELKA_INSTALL_APPDIR}/help/${subdir}")
    else()
        list(APPEND morvelka_folders "${MORVELKA_INSTALL_APPDIR}/help")
    endif()
endforeach()
list(REMOVE_DUPLICATES morvelka_folders)

# The first rule, run before any file is written.
install(CODE "
set(MORVELKA_FOLDERS [[${morvelka_folders}]])
include([[${PROJECT_SOURCE_DIR}/packaging/InstallFolders.cmake]])
")

install(TARGETS ${morvelka_programs} RUNTIME DESTINATION "${MORVELKA_INSTALL_APPDIR}")
# The window's voice and audio device, which it loads from its own folder on first use.
if(TARGET morvelka_speech)
    install(TARGETS morvelka_speech LIBRARY DESTINATION "${MORVELKA_INSTALL_APPDIR}")
endif()

set(morvelka_user_data "")
foreach(file IN LISTS MORVELKA_DATA_FILES)
    if(file IN_LIST MORVELKA_USER_FILES)
        install(FILES "${PROJECT_SOURCE_DIR}/data/${file}"
                DESTINATION "${MORVELKA_INSTALL_APPDIR}" RENAME "${file}.dist")
        list(APPEND morvelka_user_data "${file}")
    else()
        install(FILES "${PROJECT_SOURCE_DIR}/data/${file}" DESTINATION "${MORVELKA_INSTALL_APPDIR}")
    endif()
endforeach()

foreach(file IN LISTS MORVELKA_HELP_FILES)
    get_filename_component(subdir "${file}" DIRECTORY)
    install(FILES "${PROJECT_SOURCE_DIR}/help/${file}"
            DESTINATION "${MORVELKA_INSTALL_APPDIR}/help/${subdir}")
endforeach()

install(FILES ${morvelka_man_pages} DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
install(FILES "${PROJECT_SOURCE_DIR}/LICENSE" DESTINATION "${CMAKE_INSTALL_DOCDIR}")

if(TARGET morvelka)
    # The window's own icon, named after the desktop entry so that Icon= finds it.
    set(icons "${PROJECT_SOURCE_DIR}/window/icons")
    install(FILES "${icons}/morvelka.svg"
            DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps"
            RENAME "${MORVELKA_APP_ID}.svg")
    foreach(size 16 48)
        install(FILES "${icons}/morvelka-${size}.png"
                DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps"
                RENAME "${MORVELKA_APP_ID}.png")
    endforeach()

    install(FILES "${morvelka_generated}/${MORVELKA_APP_ID}.metainfo.xml"
            DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
endif()

# The user's files, the links and the desktop entry depend on what the prefix given at
# install time holds, and name that prefix.
install(CODE "
set(MORVELKA_BINDIR [[${CMAKE_INSTALL_BINDIR}]])
set(MORVELKA_APPDIR [[${MORVELKA_INSTALL_APPDIR}]])
set(MORVELKA_APPLICATIONSDIR [[${CMAKE_INSTALL_DATADIR}/applications]])
set(MORVELKA_LINKED_PROGRAMS [[${morvelka_programs}]])
set(MORVELKA_USER_DATA [[${morvelka_user_data}]])
set(MORVELKA_DESKTOP_TEMPLATE [[${morvelka_desktop_template}]])
set(MORVELKA_DESKTOP_WORK [[${morvelka_generated}]])
")
install(SCRIPT "${PROJECT_SOURCE_DIR}/packaging/InstallTime.cmake")
