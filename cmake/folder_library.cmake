# add_folder_library(<name> <source>...)
#
# Makes a library of the current folder. Its headers are included by their path from the root, as
# in "play/player.h", but the root itself is on nobody's include path: each library offers a view
# that holds a link to its own folder alone. So play cannot include screens, nor platform play.
function(add_folder_library name)
    file(RELATIVE_PATH folder "${PROJECT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
    set(view "${PROJECT_BINARY_DIR}/include/${name}")
    cmake_path(GET folder PARENT_PATH parent)
    file(MAKE_DIRECTORY "${view}/${parent}")
    file(CREATE_LINK "${CMAKE_CURRENT_SOURCE_DIR}" "${view}/${folder}" SYMBOLIC)

    add_library(${name} STATIC ${ARGN})
    target_include_directories(${name} PUBLIC "${view}")
endfunction()
