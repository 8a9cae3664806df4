# vk_library(<target> [EXCLUDE <regex>] [LIBS <libs...>])
# A static library from every .cpp/.h of the current folder (not its subfolders).
function(vk_library target)
  cmake_parse_arguments(ARG "" "EXCLUDE" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${ARG_EXCLUDE}")
  endif()
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${ARG_LIBS})
endfunction()

# vk_add_tests(<folder-name> LIBS <libs...>)
# One QtTest program per tst_*.cpp in the current folder, each registered with CTest.
function(vk_add_tests prefix)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp)
  foreach(src ${tests})
    get_filename_component(name ${src} NAME_WE)
    set(exe ${prefix}_${name})
    add_executable(${exe} ${src})
    set_target_properties(${exe} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    target_link_libraries(${exe} PRIVATE ${ARG_LIBS} Qt5::Test)
    target_compile_definitions(${exe} PRIVATE
      VK_FIXTURES_DIR="${VK_FIXTURES_DIR}"
      VK_PROGRAM_DIR="${VK_PROGRAM_DIR}"
      VK_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
      VK_BINARY_DIR="${CMAKE_BINARY_DIR}")
    add_test(NAME ${exe} COMMAND ${exe})
    set_tests_properties(${exe} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;VARNEL_PROGRAM_DIR=${VK_PROGRAM_DIR}"
      TIMEOUT 300)
  endforeach()
endfunction()
