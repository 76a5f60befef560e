/*
 * Models the town's figures and dressing: the fishmonger, the order board and two kinds of cloud.
 * Herb and OrderBoard build smaller pieces around an origin of their own, then tilt and place them
 * on the larger shape. The clouds scatter lumps with a seeded Chance, and CloudBank goes over its
 * finished facets once more to tint them by height.
 */
#include "bake/scenery/town_folk.h"

#include "bake/scenery/architecture.h"

namespace brinvale::bake {

using glm::vec3;

Shape Herb() {
    const vec3 skin = Rgb(0xffcfa3), navy = Rgb(0x12324a), shirt = Rgb(0x7fc4ea);
    const vec3 apron = Rgb(0xfff6e0), cap = Rgb(0x2d9cdb), beard = Rgb(0x9a6a44);
    Chance chance(21);
    Shape herb;
    for (float x : {-0.22f, 0.22f}) {
        herb.Box({x, 0, -0.05f}, {0.3f, 0.16f, 0.42f}, Rgb(0x5a3a24))
            .Pole({x, 0.12f, 0}, {x, 0.95f, 0}, 0.14f, navy, 6);
    }
    // The body starts at 0.9, a little under the leg tops at 0.95, so no gap opens at the hips.
    // The last hoop at radius 0 closes the neck, where the head will sit.
    herb.Lathe({}, 10,
               {{0.36f, 0.9f, shirt},
                {0.46f, 1.3f, shirt},
                {0.42f, 1.75f, shirt},
                {0.2f, 1.88f, skin},
                {0, 1.9f, {}}});
    // The apron hangs from the neck to the knees.
    herb.Quad({-0.34f, 0.55f, -0.47f}, {-0.3f, 1.7f, -0.44f}, {0.3f, 1.7f, -0.44f},
              {0.34f, 0.55f, -0.47f}, apron)
        .Quad({-0.345f, 0.85f, -0.49f}, {-0.345f, 0.95f, -0.49f}, {0.345f, 0.95f, -0.49f},
              {0.345f, 0.85f, -0.49f}, cap)
        .Box({0.12f, 1.15f, -0.5f}, {0.22f, 0.2f, 0.04f}, apron * 0.9f);
    for (float side : {-1.0f, 1.0f}) {
        herb.Pole({side * 0.44f, 1.7f, 0}, {side * 0.6f, 1.05f, -0.15f}, 0.12f, shirt, 6)
            .Lump({side * 0.62f, 0.98f, -0.18f}, vec3(0.13f), skin, chance);
    }
    // The head looks up at the camera, its cap pushed back.
    Shape head;
    head.Lump({0, 0.2f, 0}, {0.44f, 0.44f, 0.4f}, skin, chance, true)
        .Lump({0, 0.17f, -0.43f}, {0.1f, 0.09f, 0.09f}, skin * 0.95f, chance)
        .Lump({0, -0.02f, -0.3f}, {0.32f, 0.18f, 0.15f}, beard, chance)
        .Box({-0.15f, 0.27f, -0.4f}, {0.08f, 0.11f, 0.03f}, navy)
        .Box({0.15f, 0.27f, -0.4f}, {0.08f, 0.11f, 0.03f}, navy)
        .Lump({-0.43f, 0.2f, 0}, {0.07f, 0.1f, 0.07f}, skin, chance)
        .Lump({0.43f, 0.2f, 0}, {0.07f, 0.1f, 0.07f}, skin, chance)
        .Lathe({0, 0.42f, 0.1f}, 10,
               {{0.42f, 0, cap}, {0.42f, 0.14f, cap}, {0.34f, 0.3f, cap}, {0, 0.37f, {}}})
        .Box({0, 0.46f, -0.34f}, {0.56f, 0.05f, 0.26f}, cap * 0.8f)
        .Lump({0, 0.8f, 0.1f}, vec3(0.07f), apron, chance);
    // The head is tilted about the neck first and raised afterwards. In the opposite order the
    // tilt would turn about the feet and carry the head about 0.75 backwards.
    herb.Add(head, Placed({0, 2.0f, 0}) * Tilted({1, 0, 0}, 22));
    return herb;
}

Shape OrderBoard() {
    const vec3 timber = Rgb(0x9a6a40), dark = Rgb(0x6e4a2c), note = Rgb(0xfff6e0);
    const vec3 ink = Rgb(0x12324a);
    Shape board;
    for (float x : {-1.5f, 1.5f}) board.Box({x, 0, 0}, {0.2f, 3.2f, 0.2f}, dark);
    board.Box({0, 1.15f, 0}, {3.4f, 2.0f, 0.18f}, timber)
        .Box({0, 1.05f, -0.05f}, {3.6f, 0.12f, 0.2f}, dark)
        .Box({0, 3.1f, -0.05f}, {3.6f, 0.12f, 0.2f}, dark)
        .Add(Gabled({3.8f, 0.01f, 0.8f}, 0.5f, dark, Rgb(0xd9553f)), Placed({0, 3.15f, 0}));
    const vec3 pins[] = {Rgb(0xe5533d), Rgb(0x4cc23a), Rgb(0x2d9cdb)};
    for (int slip = 0; slip < 3; ++slip) {
        // The slips hang at x = -1.05, 0 and 1.05, turned by -5, 0 and 5 degrees.
        const float x = -1.05f + slip * 1.05f, tilt = (slip - 1) * 5.0f;
        Shape paper;
        // The top edge of the paper is at its origin, so each slip swings from near its pin and
        // not about its middle. Placed at z = -0.1, it lies 0.01 in front of the board's face.
        paper.Panel({0, -1.1f, 0}, {0.8f, 1.1f}, note);
        for (int line = 0; line < 4; ++line)
            paper.Panel({0, -0.35f - line * 0.18f, -0.005f}, {0.55f, 0.05f}, ink * 1.6f);
        paper.Box({0, -0.12f, -0.03f}, vec3(0.12f), pins[slip]);
        board.Add(paper, Placed({x, 2.85f, -0.1f}) * Tilted({0, 0, 1}, tilt));
    }
    return board;
}

Shape CloudBank(float from, float to, unsigned seed) {
    Chance chance(seed);
    Shape bank;
    // Both ends count when the range is a multiple of 5: from 0 to 20 gives five rows of nine
    // large clouds, and about six in ten carry a smaller one on top.
    for (float z = from; z <= to; z += 5) {
        for (float x = -24; x <= 24; x += 6) {
            const float size = chance.Between(3.8f, 6.4f);
            const vec3 at(x + chance.Around(2.5f), chance.Between(2.5f, 8.5f),
                          z + chance.Around(2));
            bank.Lump(at, vec3(size * 1.25f, size * 0.7f, size), vec3(1), chance, true);
            if (chance.Happens(0.6f)) {
                bank.Lump(at + vec3(chance.Around(2), size * 0.55f, chance.Around(2)),
                          vec3(size * 0.75f, size * 0.55f, size * 0.7f), vec3(1), chance, true);
            }
        }
    }
    // A thin slab fills the gaps that the scattered lumps leave near the ground.
    bank.Box({0, 0.2f, (from + to) / 2}, {56, 0.2f, to - from}, vec3(1));
    // Bluish underneath, as a heap of cloud is.
    const vec3 under = Rgb(0xa9c1de);
    // This has to run after the last lump and the slab, as it visits only the facets present.
    // Corners at a height of 1 or less become fully bluish, those at 13 or more keep their white,
    // and a corner at 7 gets an even mix.
    for (Facet& facet : bank.facets) {
        for (int corner = 0; corner < 3; ++corner) {
            const float rise = glm::smoothstep(1.0f, 13.0f, facet.corners[corner].y);
            facet.colours[corner] = glm::mix(under, facet.colours[corner], rise);
        }
    }
    return bank;
}

Shape CloudPuff() {
    Chance chance(31);
    Shape puff;
    for (int cloud = 0; cloud < 14; ++cloud) {
        // Equal angles keep the ring closed all round, while the random distance of 9 to 15 makes
        // it loose. The middle stays empty.
        const glm::vec2 out = OnCircle(cloud * fullTurn / 14) * chance.Between(9, 15);
        const float size = chance.Between(1.6f, 2.8f);
        puff.Lump({out.x, chance.Between(4, 8), out.y}, vec3(size * 1.2f, size * 0.8f, size),
                  vec3(1), chance, true);
    }
    return puff;
}

}  // namespace brinvale::bake
