# What keeps a cold build of every configuration short (scripts/test builds three):
#
# - Precompiled headers: JUCE's headers, and the test and benchmark frameworks, are
#   parsed once per target instead of once per source (see voxlet_precompile_headers
#   for where). JUCE's own module sources keep their plain compile (they define
#   settings before they include their headers).
# - The lld linker, when it is installed.
# - VOXLET_GENERATORS_FROM: a second configuration can take the factory bank and skin
#   generators from a build tree that has them, instead of building (and sanitizing)
#   them again; what they write does not depend on the configuration.

option(VOXLET_PCH "Precompile JUCE's headers and the test frameworks' headers" ON)
set(VOXLET_GENERATORS_FROM "" CACHE PATH
    "Build tree whose voxlet_bankgen and skingen this one runs (empty: build them here)")

find_program(VOXLET_LLD ld.lld)
if(VOXLET_LLD)
    add_link_options(-fuse-ld=lld)
endif()

# The headers every source of ours starts from (JUCE's as the shared code sees them),
# then those of the framework a target adds.
set(VOXLET_PCH_JUCE
    <juce_audio_utils/juce_audio_utils.h>
    <juce_gui_extra/juce_gui_extra.h>
    <algorithm> <array> <atomic> <functional> <map> <memory> <mutex> <optional> <vector>)

# Gives a target a precompiled header of JUCE's headers and the given extra headers (a
# test framework's). clang reads such a header lazily, and our sources compile two to
# three times faster with it. gcc maps the whole header (300 MB), which costs a small
# source more than parsing JUCE's headers does: with gcc only targets whose framework
# headers come on top of JUCE's (tests, benchmarks) use one, and save a tenth.
# CMake adds -Winvalid-pch to the sources: with VOXLET_WERROR a header that the compiler
# cannot use fails our sources instead of being parsed again in silence. clang's header
# carries no time stamp, so that ccache can reuse what it compiled against it.
function(voxlet_precompile_headers target)
    if(NOT VOXLET_PCH)
        return()
    endif()
    if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        target_compile_options(${target} PRIVATE "SHELL:-Xclang -fno-pch-timestamp")
    elseif(NOT ARGN)
        return()
    endif()
    target_precompile_headers(${target} PRIVATE ${VOXLET_PCH_JUCE} ${ARGN})
endfunction()

# A target that uses the precompiled header of another with exactly its flags.
function(voxlet_reuse_precompiled_headers target from)
    get_target_property(headers ${from} PRECOMPILE_HEADERS)
    if(headers)
        target_precompile_headers(${target} REUSE_FROM ${from})
        if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
            target_compile_options(${target} PRIVATE "SHELL:-Xclang -fno-pch-timestamp")
        endif()
    endif()
endfunction()

# JUCE's module sources, wherever they are compiled, skip the precompiled header.
# Called once, after every target is defined.
function(voxlet_skip_pch_for_juce_sources)
    get_target_property(modules_dir juce::juce_core INTERFACE_JUCE_MODULE_PATH)
    file(GLOB juce_sources "${modules_dir}/*/*.cpp" "${modules_dir}/*/*.c" "${modules_dir}/*/*.mm")
    _voxlet_collect_targets("${PROJECT_SOURCE_DIR}" targets)
    set(compiled "")
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        get_target_property(imported ${target} IMPORTED)
        if(NOT imported AND NOT type STREQUAL "INTERFACE_LIBRARY" AND NOT type STREQUAL "UTILITY")
            list(APPEND compiled ${target})
        endif()
    endforeach()
    if(compiled)
        set_source_files_properties(${juce_sources} TARGET_DIRECTORY ${compiled}
            PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    endif()
endfunction()

# The generators of the other build tree, under the names the resource files run.
if(VOXLET_GENERATORS_FROM)
    set(bankgen "${VOXLET_GENERATORS_FROM}/tools/bankgen/voxlet_bankgen")
    file(GLOB skingen "${VOXLET_GENERATORS_FROM}/tools/skingen/VoxletSkinGen_artefacts/*/VoxletSkinGen")
    if(NOT EXISTS "${bankgen}" OR NOT skingen)
        message(FATAL_ERROR "VOXLET_GENERATORS_FROM: no built generators in ${VOXLET_GENERATORS_FROM}")
    endif()
    list(GET skingen 0 skingen)
    add_executable(voxlet_bankgen IMPORTED GLOBAL)
    set_target_properties(voxlet_bankgen PROPERTIES IMPORTED_LOCATION "${bankgen}")
    add_executable(VoxletSkinGen IMPORTED GLOBAL)
    set_target_properties(VoxletSkinGen PROPERTIES IMPORTED_LOCATION "${skingen}")
endif()
