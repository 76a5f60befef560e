# The development server reads its tables as they are written.
file(GLOB tables CONFIGURE_DEPENDS tables/*.tsv)
brinvale_bake(tables
    COMMAND ${CMAKE_COMMAND} -E copy_directory tables ${BRINVALE_SERVER_CONTENT}/tables
    DEPENDS ${tables})
