brinvale_bake(text
    COMMAND bake-text text/en.tsv tables/fish.tsv ${BRINVALE_SERVER_CONTENT}/languages/en.json
    DEPENDS text/en.tsv tables/fish.tsv)

# The key list is a header of the client that needs nothing else of it.
target_include_directories(bake-text PRIVATE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(bake-text PRIVATE PkgConfig::ICU)
