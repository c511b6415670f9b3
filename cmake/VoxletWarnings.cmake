# Warnings of the project's own code (src/, tools/, tests/, bench/, fuzz/).
#
# Every source of ours, in whatever target it is compiled, gets JUCE's recommended
# warning flags; with VOXLET_WERROR=ON (scripts/test) its warnings are errors. The
# flags are set on our source files, not on the targets, so JUCE's module sources
# compiled into the same targets (the shared code, the test host, the skin generator)
# are left as JUCE builds them. JUCE's headers are included as system headers, so
# their own warnings neither show up in our files nor fail the build.
option(VOXLET_WERROR "Make warnings in the project's own sources errors" OFF)

get_target_property(VOXLET_JUCE_MODULES_DIR juce::juce_core INTERFACE_JUCE_MODULE_PATH)

function(_voxlet_collect_targets dir out)
    get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
    get_property(subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
    foreach(sub IN LISTS subdirs)
        _voxlet_collect_targets("${sub}" sub_targets)
        list(APPEND targets ${sub_targets})
    endforeach()
    set(${out} ${targets} PARENT_SCOPE)
endfunction()

function(_voxlet_own_sources target out)
    set(own "")
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY" OR type STREQUAL "UTILITY")
        set(${out} "" PARENT_SCOPE)
        return()
    endif()
    get_target_property(sources ${target} SOURCES)
    get_target_property(dir ${target} SOURCE_DIR)
    foreach(src IN LISTS sources)
        if(src MATCHES "\\$<" OR NOT src MATCHES "\\.(c|cc|cpp|cxx)$")
            continue()
        endif()
        cmake_path(ABSOLUTE_PATH src BASE_DIRECTORY "${dir}" NORMALIZE OUTPUT_VARIABLE path)
        foreach(top IN ITEMS src tools tests bench fuzz)
            string(FIND "${path}" "${PROJECT_SOURCE_DIR}/${top}/" at)
            if(at EQUAL 0)
                list(APPEND own "${path}")
                break()
            endif()
        endforeach()
    endforeach()
    set(${out} ${own} PARENT_SCOPE)
endfunction()

# Called once, after every target is defined.
function(voxlet_apply_own_code_warnings)
    set(flags "$<TARGET_PROPERTY:juce_recommended_warning_flags,INTERFACE_COMPILE_OPTIONS>")
    if(VOXLET_WERROR)
        list(APPEND flags -Werror)
    endif()
    _voxlet_collect_targets("${PROJECT_SOURCE_DIR}" targets)
    foreach(target IN LISTS targets)
        _voxlet_own_sources(${target} own)
        if(own)
            target_include_directories(${target} SYSTEM PRIVATE "${VOXLET_JUCE_MODULES_DIR}")
            set_property(SOURCE ${own} TARGET_DIRECTORY ${target} APPEND PROPERTY COMPILE_OPTIONS ${flags})
        endif()
    endforeach()
endfunction()
