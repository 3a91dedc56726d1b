# Adds every child folder that has a CMakeLists.txt, so a new area needs no edit here.
# Targets may link targets of sibling folders in any order: names resolve at generate time.
macro(matka_add_child_folders)
  file(GLOB _children LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
  foreach(_child IN LISTS _children)
    if(IS_DIRECTORY ${_child} AND EXISTS ${_child}/CMakeLists.txt)
      add_subdirectory(${_child})
    endif()
  endforeach()
endmacro()
