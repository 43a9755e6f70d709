# Run by `cmake --install` before any file is written (cmake/Install.cmake): notes which of
# the folders the install writes into, and of the folders between them and the prefix, are
# not there yet. InstallTime.cmake lists them in installed-files.txt as the folders this
# install made, which scripts/uninstall.sh removes once they are empty.
#
# Set before this script runs: MORVELKA_FOLDERS, relative to the prefix or absolute.
set(MORVELKA_NEW_FOLDERS "")
cmake_path(SET morvelka_prefix NORMALIZE "${CMAKE_INSTALL_PREFIX}")
string(REGEX REPLACE "(.)/$" "\\1" morvelka_prefix "${morvelka_prefix}")
foreach(folder IN LISTS MORVELKA_FOLDERS)
    cmake_path(ABSOLUTE_PATH folder BASE_DIRECTORY "${morvelka_prefix}" NORMALIZE
               OUTPUT_VARIABLE path)
    string(REGEX REPLACE "(.)/$" "\\1" path "${path}")
    while(NOT EXISTS "$ENV{DESTDIR}${path}")
        list(APPEND MORVELKA_NEW_FOLDERS "${path}")
        if(path STREQUAL morvelka_prefix)
            break()
        endif()
        cmake_path(GET path PARENT_PATH parent)
        if(parent STREQUAL path)
            break()
        endif()
        set(path "${parent}")
    endwhile()
endforeach()
list(REMOVE_DUPLICATES MORVELKA_NEW_FOLDERS)
