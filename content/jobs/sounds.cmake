# The baker reads the game's list of sound keys, and fails when one has no clip.
target_include_directories(bake-sounds PRIVATE ${PROJECT_SOURCE_DIR}/src)
brinvale_bake(sounds
    COMMAND bake-sounds sounds ${BRINVALE_CLIENT_CONTENT}/sounds
    DEPENDS sounds/clips.tsv sounds/scores.tsv sounds/voices.tsv)
