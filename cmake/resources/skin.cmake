# The skin: the generator draws every image of the manifest and writes an assembly
# file that embeds them (whole images as zstd-packed pixels, the pieces of an image
# held in pieces as PNG) and the editor's fonts, with a lookup table beside it. The PNG
# of every image stays in skin/png.
# Generated at build time, so the images need not exist when cmake configures.
set(VOXLET_SKIN_DIR "${CMAKE_BINARY_DIR}/skin")
set(VOXLET_SKIN_MANIFEST "${CMAKE_CURRENT_SOURCE_DIR}/tools/skingen/skin_manifest.txt")
set(VOXLET_FONT_DIR "/usr/share/fonts/truetype/liberation2")
set(VOXLET_FONT_REGULAR "${VOXLET_FONT_DIR}/LiberationSans-Regular.ttf")
set(VOXLET_FONT_BOLD "${VOXLET_FONT_DIR}/LiberationSans-Bold.ttf")

if(NOT EXISTS "${VOXLET_FONT_REGULAR}" OR NOT EXISTS "${VOXLET_FONT_BOLD}")
    message(FATAL_ERROR "Liberation Sans not found in ${VOXLET_FONT_DIR}: run scripts/setup (package fonts-liberation2)")
endif()

file(MAKE_DIRECTORY "${VOXLET_SKIN_DIR}")

add_custom_command(
    OUTPUT "${VOXLET_SKIN_DIR}/SkinData.S" "${VOXLET_SKIN_DIR}/SkinData.cpp"
    COMMAND VoxletSkinGen "${VOXLET_SKIN_MANIFEST}" "${VOXLET_SKIN_DIR}"
            --font-regular "${VOXLET_FONT_REGULAR}"
            --font-bold "${VOXLET_FONT_BOLD}"
            --embed "fontSansRegular=${VOXLET_FONT_REGULAR}"
            --embed "fontSansBold=${VOXLET_FONT_BOLD}"
    DEPENDS VoxletSkinGen "${VOXLET_SKIN_MANIFEST}" "${VOXLET_FONT_REGULAR}" "${VOXLET_FONT_BOLD}"
    COMMENT "Drawing the skin images"
    VERBATIM)

target_sources(Voxlet PRIVATE "${VOXLET_SKIN_DIR}/SkinData.S" "${VOXLET_SKIN_DIR}/SkinData.cpp")
