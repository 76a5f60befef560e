# One language file for each table in text/; English is the one that every other is checked against.
file(GLOB languageTables CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/text/*.tsv)
set(languageFiles)
foreach(table IN LISTS languageTables)
    get_filename_component(language ${table} NAME_WE)
    brinvale_bake(text-${language}
        COMMAND bake-text ${language} text/${language}.tsv text/en.tsv tables/fish.tsv
                ${BRINVALE_SERVER_CONTENT}/languages/${language}.json
        DEPENDS text/${language}.tsv text/en.tsv tables/fish.tsv)
    list(APPEND languageFiles content-text-${language})
endforeach()
add_custom_target(content-text)
add_dependencies(content-text ${languageFiles})

# The key list is a header of the client that needs nothing else of it.
target_include_directories(bake-text PRIVATE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(bake-text PRIVATE PkgConfig::ICU)
