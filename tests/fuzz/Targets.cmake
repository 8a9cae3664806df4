# The fuzz targets, shared by the plain-driver build of the main tree and the libFuzzer build.
# Each target <name> is fuzz_<name>.cpp with FuzzSupport.cpp, over the readers' library below.
set(VK_FUZZ_TARGETS settings machine report toolreport partition ata)

# vk_fuzz_readers(<target> <source dir>): the readers of outside input (platform/, disk/ and the
# application state they use) as one static library, built with the current compiler's flags.
function(vk_fuzz_readers target source_dir)
  file(GLOB sources CONFIGURE_DEPENDS ${source_dir}/platform/*.cpp ${source_dir}/platform/*.h
       ${source_dir}/disk/*.cpp ${source_dir}/disk/*.h)
  # The desktop's document opener reads no outside input and needs the GUI module.
  list(FILTER sources EXCLUDE REGEX "/platform/Documents\\.(cpp|h)$")
  list(APPEND sources ${source_dir}/app/GlobalApp.cpp ${source_dir}/app/AppState.cpp ${source_dir}/app/SettingsStore.cpp
       ${source_dir}/app/GlobalApp.h)
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${source_dir} ${source_dir}/tests/fuzz)
  target_link_libraries(${target} PUBLIC Qt5::Core Qt5::Network Qt5::DBus X11::X11)
endfunction()

# vk_fuzz_seed_dirs(<var> <name> <source dir> <binary dir> <demo dir> <fixtures dir>): the folders of
# a target's seed inputs: the real reports, the demo machine and the reproducers under seeds/.
function(vk_fuzz_seed_dirs var name source_dir binary_dir demo_dir fixtures_dir)
  set(seeds ${source_dir}/tests/fuzz/seeds)
  if(name STREQUAL "settings")
    set(dirs ${seeds}/settings ${binary_dir}/fuzz-seeds/settings)
  elseif(name STREQUAL "machine")
    set(dirs ${seeds}/machine ${source_dir}/demo/machine)
  elseif(name STREQUAL "report")
    set(dirs ${fixtures_dir} ${source_dir}/demo/machine/reports)
  elseif(name STREQUAL "toolreport")
    set(dirs ${seeds}/toolreport)
  else()
    set(dirs ${binary_dir}/fuzz-seeds/${name})
  endif()
  set(${var} ${dirs} PARENT_SCOPE)
endfunction()
