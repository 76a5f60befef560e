# Fails the build when a listed species has no recipe.
brinvale_bake(fish BUNDLED
    COMMAND bake-fish tables/fish.tsv fish ${BRINVALE_CLIENT_CONTENT} ${BRINVALE_BUNDLE_STAGE}
    DEPENDS tables/fish.tsv fish/families.txt fish/species.txt)
