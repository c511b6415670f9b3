# Lets a program that is not a plug-in module (tests, benchmarks, fuzz targets)
# compile against the plug-in's shared code with the same JUCE settings.
function(voxlet_link_shared_code target)
    target_link_libraries(${target} PRIVATE Voxlet)
    target_include_directories(${target} PRIVATE $<TARGET_PROPERTY:Voxlet,INCLUDE_DIRECTORIES>)
    target_compile_definitions(${target} PRIVATE $<TARGET_PROPERTY:Voxlet,COMPILE_DEFINITIONS>)
    target_compile_options(${target} PRIVATE $<TARGET_PROPERTY:Voxlet,COMPILE_OPTIONS>)
endfunction()
