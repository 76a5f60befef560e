# The 3D world: location scenes with their previews and throw areas, the town's ground, the tackle
# and the currency tokens.
file(GLOB scripts CONFIGURE_DEPENDS scenery/*.scene)
brinvale_bake(scenery BUNDLED
    COMMAND bake-scenery scenery ${BRINVALE_CLIENT_CONTENT} ${BRINVALE_BUNDLE_STAGE}
    DEPENDS scenery/scenes.tsv ${scripts})
