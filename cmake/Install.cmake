# cmake --install BUILD --prefix PREFIX
#
# The program folder goes in as one piece, PREFIX/lib/morvelka/: both programs with
# verblist.csv, save.css and help/ beside them, since the programs look for their data in
# the folder of their own executable file and the window saves its pages there. PREFIX/bin/
# gets relative links to the two programs. The window also brings what a desktop needs to
# list it: a desktop entry, icons and AppStream metainfo. morvelka-cli brings its man page.
include(GNUInstallDirs)

set(MORVELKA_INSTALL_APPDIR "lib/morvelka" CACHE STRING
    "The program folder, relative to the prefix: both programs with their data and help pages")
set(MORVELKA_APP_ID "org.morvelka.Morvelka")

set(morvelka_programs morvelka-cli)
if(TARGET morvelka)
    list(PREPEND morvelka_programs morvelka)
endif()

install(TARGETS ${morvelka_programs} RUNTIME DESTINATION "${MORVELKA_INSTALL_APPDIR}")

list(TRANSFORM MORVELKA_DATA_FILES PREPEND "${PROJECT_SOURCE_DIR}/data/"
     OUTPUT_VARIABLE morvelka_data_paths)
install(FILES ${morvelka_data_paths} DESTINATION "${MORVELKA_INSTALL_APPDIR}")

foreach(file IN LISTS MORVELKA_HELP_FILES)
    get_filename_component(subdir "${file}" DIRECTORY)
    install(FILES "${PROJECT_SOURCE_DIR}/help/${file}"
            DESTINATION "${MORVELKA_INSTALL_APPDIR}/help/${subdir}")
endforeach()

install(FILES "${PROJECT_SOURCE_DIR}/packaging/morvelka-cli.1"
        DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")

set(morvelka_desktop_template "")
if(TARGET morvelka)
    set(morvelka_desktop_template "${PROJECT_SOURCE_DIR}/packaging/${MORVELKA_APP_ID}.desktop.in")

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

    install(FILES "${PROJECT_SOURCE_DIR}/packaging/${MORVELKA_APP_ID}.metainfo.xml"
            DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
endif()

# The links and the desktop entry name the prefix given at install time.
install(CODE "
set(MORVELKA_BINDIR [[${CMAKE_INSTALL_BINDIR}]])
set(MORVELKA_APPDIR [[${MORVELKA_INSTALL_APPDIR}]])
set(MORVELKA_APPLICATIONSDIR [[${CMAKE_INSTALL_DATADIR}/applications]])
set(MORVELKA_LINKED_PROGRAMS [[${morvelka_programs}]])
set(MORVELKA_DESKTOP_TEMPLATE [[${morvelka_desktop_template}]])
set(MORVELKA_DESKTOP_WORK [[${PROJECT_BINARY_DIR}/packaging]])
")
install(SCRIPT "${PROJECT_SOURCE_DIR}/packaging/InstallTime.cmake")
