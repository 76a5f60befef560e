# Fails the build when a listed species has no bait.
file(GLOB shapes CONFIGURE_DEPENDS baits/*.svg)
brinvale_bake(baits BUNDLED
    COMMAND bake-baits tables/fish.tsv tables/baits.tsv baits ${BRINVALE_CLIENT_CONTENT}
        ${BRINVALE_BUNDLE_STAGE}
    DEPENDS tables/fish.tsv tables/baits.tsv ${shapes})
