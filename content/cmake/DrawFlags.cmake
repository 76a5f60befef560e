# Draws the flag of every two-letter country code in SOURCES into FOLDER.
file(MAKE_DIRECTORY ${FOLDER})
file(GLOB flags ${SOURCES}/[a-z][a-z].svg)
foreach(flag IN LISTS flags)
    cmake_path(GET flag STEM country)
    execute_process(COMMAND ${RSVG_CONVERT} --width 128 --height 96 ${flag} --output ${FOLDER}/${country}.png
        COMMAND_ERROR_IS_FATAL ANY)
endforeach()
