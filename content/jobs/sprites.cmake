# The flat art: every SVG under sprites/ becomes the PNG of the same path, and the fonts and flags
# come from their installed packages.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(scripts ${CMAKE_CURRENT_SOURCE_DIR}/cmake)
set(pictures "")

file(GLOB kit CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/sprite_kit/*.svg)

# Draws one SVG at its own size. It may use any paint, class or shape of the sprite kit.
macro(draw_picture source picture)
    add_custom_command(OUTPUT ${picture}
        COMMAND ${CMAKE_COMMAND} -DRSVG_CONVERT=${RSVG_CONVERT} -DSOURCE=${source} -DPICTURE=${picture}
            -DKIT=${CMAKE_CURRENT_SOURCE_DIR}/sprite_kit -P ${scripts}/DrawPicture.cmake
        DEPENDS ${source} ${kit} ${scripts}/DrawPicture.cmake
        COMMENT "Drawing ${source}" VERBATIM)
    list(APPEND pictures ${picture})
endmacro()

macro(copy_content source copy)
    add_custom_command(OUTPUT ${copy}
        COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy}
        DEPENDS ${source} COMMENT "Copying ${source}" VERBATIM)
    list(APPEND pictures ${copy})
endmacro()

file(GLOB_RECURSE sprites CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}/sprites sprites/*.svg)
# A downloaded location's own bait travels in its bait bundle, like the baits of its fish.
set(bundledPictures "")
foreach(sprite IN LISTS sprites)
    cmake_path(REPLACE_EXTENSION sprite png OUTPUT_VARIABLE picture)
    set(source ${CMAKE_CURRENT_SOURCE_DIR}/sprites/${sprite})
    if(sprite MATCHES "^bait/bait_location_(.+)[.]svg$" AND NOT CMAKE_MATCH_1 STREQUAL "belize")
        set(bundled ${BRINVALE_BUNDLE_STAGE}/${CMAKE_MATCH_1}_bait/bait_location_${CMAKE_MATCH_1}.png)
        draw_picture(${source} ${bundled})
        list(APPEND bundledPictures ${bundled})
    else()
        draw_picture(${source} ${BRINVALE_CLIENT_CONTENT}/${picture})
    endif()
endforeach()
set_property(DIRECTORY APPEND PROPERTY BUNDLED_FILES ${bundledPictures})

set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS sprite_aliases.txt)
file(STRINGS sprite_aliases.txt aliases REGEX "^[^#]")
foreach(line IN LISTS aliases)
    separate_arguments(names UNIX_COMMAND ${line})
    list(POP_FRONT names alias sprite)
    copy_content(${BRINVALE_CLIENT_CONTENT}/${sprite}.png ${BRINVALE_CLIENT_CONTENT}/${alias}.png)
endforeach()

# The server hands out a picture for each pack id; scheduled packs with texts have the ids 2 and 3.
set(packIds starter location scheduled 2 3)
set(packPictures starter location scheduled scheduled deal)
foreach(packId picture IN ZIP_LISTS packIds packPictures)
    copy_content(${BRINVALE_CLIENT_CONTENT}/packs/${picture}.png
        ${BRINVALE_SERVER_CONTENT}/assets/offer-${packId}.png)
endforeach()

foreach(font comfortaa/Comfortaa-Bold.ttf dejavu/DejaVuSans-Bold.ttf)
    cmake_path(GET font FILENAME name)
    find_file(FONT_${name} ${font} PATHS /usr/share/fonts/truetype REQUIRED)
    copy_content(${FONT_${name}} ${BRINVALE_CLIENT_CONTENT}/fonts/${name})
endforeach()

find_path(FLAG_SOURCES bz.svg PATHS /usr/share/iso-flags-svg/country-4x3 REQUIRED)
add_custom_command(OUTPUT flags.stamp
    COMMAND ${CMAKE_COMMAND} -DRSVG_CONVERT=${RSVG_CONVERT} -DSOURCES=${FLAG_SOURCES}
        -DFOLDER=${BRINVALE_CLIENT_CONTENT}/flags -P ${scripts}/DrawFlags.cmake
    COMMAND ${CMAKE_COMMAND} -E touch flags.stamp
    DEPENDS ${scripts}/DrawFlags.cmake COMMENT "Drawing the flags" VERBATIM)

add_custom_target(sprites DEPENDS ${pictures} flags.stamp)
add_dependencies(content sprites)
