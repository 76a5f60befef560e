# Draws the SVG file SOURCE as the PNG file PICTURE, with the drawings of the folder KIT in reach.
# The renderer follows no link out of a drawing's own folder, so the kit is pasted in at the end,
# where the drawing's own ids come first.
file(READ ${SOURCE} drawing)
string(FIND "${drawing}" "</svg>" end REVERSE)
string(SUBSTRING "${drawing}" 0 ${end} drawing)

file(GLOB kitFiles ${KIT}/*.svg)
foreach(kitFile IN LISTS kitFiles)
    file(READ ${kitFile} shared)
    string(APPEND drawing "<defs>${shared}</defs>")
endforeach()

file(WRITE ${PICTURE}.svg "${drawing}</svg>")
execute_process(COMMAND ${RSVG_CONVERT} ${PICTURE}.svg --output ${PICTURE} RESULT_VARIABLE failed)
file(REMOVE ${PICTURE}.svg)
if(failed)
    message(FATAL_ERROR "${SOURCE} could not be drawn")
endif()
