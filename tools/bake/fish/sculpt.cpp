/*
 * Builds the mesh of a fish from its body, fins and painted skin. The sculptor appends one part
 * after another to a shared mesh, most of them made for the near side, at negative z, and then
 * mirrored. Texture coordinates come from the patches of the skin, so each part has to use the
 * same parameters as its painter. Vertices that a jaw or paddle moves get their limb as they are
 * made, and the bend of the whole fish is applied at the end, when all parts are in place.
 */
#include "bake/fish/sculpt.h"

#include <glm/gtc/matrix_transform.hpp>

#include "bake/fish/curves.h"

namespace brinvale::bake {
namespace {

constexpr int bodyColumns = 30;
constexpr int mouthColumns = 6;

// Fills the first joint slot only.
void Attach(Vertex& vertex, Limb limb, float share) {
    vertex.joints.x = uint8_t(limb);
    vertex.weights.x = share;
}

Mesh Mirrored(const Mesh& mesh, glm::vec3 scale) {
    Mesh mirrored;
    mirrored.Append(mesh, glm::scale(glm::mat4(1), scale));
    return mirrored;
}

class Sculptor {
public:
    Sculptor(const Body& body, const Skin& skin) : body(body), skin(skin) {}

    // Has to run before the other parts: it smooths the normals of the whole mesh, which at this
    // point holds nothing but the body.
    void AddBody() {
        Mesh side;
        // Converts the mouth's level to a share of the way round from back to belly: level 0 gives
        // 0.5, and level 0.5 gives a third. The upper grid ends on this line and the lower one
        // begins there with vertices of its own, so the jaw can part from the head.
        const float seam = std::acos(body.mouth.level) / pi;
        for (const bool lower : {false, true}) {
            side.AddGrid(bodyColumns, lower ? 4 : 6, [&](float u, float v) {
                const float x = ColumnX(u * bodyColumns);
                const float round = lower ? glm::mix(seam, 1.0f, v) : seam * v;
                // PaintBody turns v into a level by the same cosine; the two must change together.
                return JawVertex(x, std::cos(round * pi), lower,
                                 skin.body.Uv(x / bodyLength, round));
            });
        }
        AddBothSides(side);
        mesh.SmoothNormals();
    }

    /// The roof and floor of the mouth, from lip to lip.
    void AddThroat() {
        for (const bool lower : {false, true}) {
            Mesh sheet;
            // Uses the body's first columns, so the sheet's borders meet the lips. From v = 0 to
            // 1, z goes from the near lip to its mirror image on the far one.
            sheet.AddGrid(mouthColumns, 1, [&](float u, float v) {
                Vertex vertex = JawVertex(ColumnX(u * mouthColumns), body.mouth.level, lower,
                                          Middle(skin.throat));
                vertex.position.z *= 1 - 2 * v;
                return vertex;
            });
            // Both sheets are laid out alike, so one is turned over to face the other way.
            if (lower) sheet.Flip();
            sheet.SmoothNormals();
            mesh.Append(sheet);
        }
    }

    void AddTeeth() {
        // Even numbers go to the upper jaw and odd ones to the lower, with a shared spacing that
        // makes them interlock. AddSpike mirrors each, so `teeth` counts those in one half of one
        // jaw: 4 gives 16 in all.
        for (int tooth = 0; tooth < 2 * body.mouth.teeth; ++tooth) {
            const bool lower = tooth % 2;
            const float x = body.mouth.length * 0.6f * (tooth + 0.4f) / (2 * body.mouth.teeth);
            Vertex root = JawVertex(x, body.mouth.level, lower, Middle(skin.ivory));
            root.position.z *= 0.8f;
            const float height = (lower ? 1 : -1) * (0.7f + 0.7f * body.JawShare(x));
            AddSpike(root, 0.36f, 1, [height](float t) { return glm::vec3(0, height * t, 0); });
        }
    }

    void AddBarbel(const Feature& barbel) {
        const glm::vec2 at = barbel.Pair("at");
        const glm::vec2 angles = barbel.Pair("angle");
        const float length = barbel.Number("length");
        // A barbel rooted below the mouth's level hangs on the jaw and moves with it.
        const Vertex root = JawVertex(at.x, at.y, at.y < body.mouth.level, Middle(skin.barbel));
        AddSpike(root, 0.7f, 7, [&](float t) {
            return glm::vec3(Direction(glm::mix(angles.x, angles.y, t)), -0.45f) * length * t;
        });
    }

    void AddEyes(const Feature& eye) {
        const glm::vec2 at = eye.Pair("at");
        const float radius = eye.Number("size");
        const glm::vec3 centre = body.Surface(at.x, at.y);
        // Two short steps over the surface, one backwards and one upwards, give the directions in
        // which the dome lies on the skin.
        const glm::vec3 back = glm::normalize(body.Surface(at.x + 0.1f, at.y) - centre);
        const glm::vec3 out =
            glm::normalize(glm::cross(body.Surface(at.x, at.y + 0.01f) - centre, back));
        const glm::vec3 down = glm::cross(out, back);

        Mesh dome;
        dome.AddGrid(12, 3, [&](float u, float v) {
            const glm::vec2 offset = Direction(-360 * u) * std::sin(v * pi / 2);
            // Runs from 0.42 in the middle to -0.08 at the rim, which sinks it into the skin and
            // leaves no gap.
            const float bulge = 0.5f * std::cos(v * pi / 2) - 0.08f;
            return Vertex{
                .position = centre + radius * (back * offset.x + down * offset.y + out * bulge),
                .uv = skin.eye.Uv(0.5f + offset.x / 2, 0.5f + offset.y / 2)};
        });
        dome.SmoothNormals();
        mesh.Append(dome);
        // A flat fish has both eyes on its painted side, so the second is mirrored across y
        // instead of z.
        mesh.Append(Mirrored(dome, body.flat ? glm::vec3(1, -1, 1) : glm::vec3(1, 1, -1)));
    }

    void AddFin(const Fin& fin, const Patch& patch) {
        Mesh blade = FinFace(fin, patch, -1);
        blade.Append(FinFace(fin, patch, 1));
        mesh.Append(blade);
        if (fin.seat != FinSeat::Flank) return;
        // Done after the near fin was appended, so only the mirrored one changes limb. The weights
        // stay as they are.
        for (Vertex& vertex : blade.vertices) vertex.joints.x = uint8_t(Limb::SecondPaddle);
        mesh.Append(Mirrored(blade, {1, 1, -1}));
    }

    Mesh mesh;

private:
    static glm::vec2 Middle(const Patch& patch) { return patch.Uv(0.5f, 0.5f); }

    /// Columns crowd at the snout, and one of them lies on the corner of the mouth.
    float ColumnX(float column) const {
        if (column <= mouthColumns)
            return body.mouth.length * std::pow(column / mouthColumns, 2.0f);
        const float share = (column - mouthColumns) / (bodyColumns - mouthColumns);
        return glm::mix(body.mouth.length, bodyLength, std::pow(share, 1.25f));
    }

    Vertex JawVertex(float x, float level, bool lower, glm::vec2 uv) const {
        Vertex vertex{.position = body.JawSurface(x, level, lower), .uv = uv};
        // A flat fish gets no moving jaw.
        if (lower && !body.flat) Attach(vertex, Limb::Jaw, Ramp(0, 0.4f, body.JawShare(x)));
        return vertex;
    }

    void AddBothSides(const Mesh& nearSide) {
        Mesh farSide = Mirrored(nearSide, {1, 1, -1});
        if (body.flat) {
            for (Vertex& vertex : farSide.vertices) vertex.uv = Middle(skin.ivory);
        }
        mesh.Append(nearSide);
        mesh.Append(farSide);
    }

    /// A three-sided tube on either side of the fish that follows a path and narrows to a point.
    void AddSpike(const Vertex& root, float radius, int segments,
                  const std::function<glm::vec3(float)>& path) {
        Mesh spike;
        spike.AddGrid(3, segments, [&](float u, float t) {
            const glm::vec3 forward = glm::normalize(path(t + 0.01f) - path(t));
            const glm::vec3 side = glm::normalize(glm::cross(forward, {0, 0, 1}));
            const glm::vec2 round = Direction(360 * u) * radius * std::sqrt(1 - t);
            Vertex vertex = root;
            vertex.position += path(t) + side * round.x + glm::cross(forward, side) * round.y;
            return vertex;
        });
        spike.SmoothNormals();
        AddBothSides(spike);
    }

    /// The face of a fin that looks towards `side`: -1 is the near one.
    Mesh FinFace(const Fin& fin, const Patch& patch, float side) const {
        const bool isPaired = fin.seat == FinSeat::Flank;
        const bool isWing = body.flat && !isPaired && fin.seat != FinSeat::Tail;
        // A notched fin needs a column on each ray and one between: 5 rays give 8 columns.
        const int columns = fin.notch > 0 ? 2 * (fin.rays - 1)
                            : isPaired    ? 7
                                          : std::clamp(fin.rays, 6, 20);
        const int rows = std::clamp(int(fin.LongestRay() / 7), isPaired ? 2 : 1, 8);

        Mesh face;
        face.AddGrid(columns, rows, [&](float across, float along) {
            Vertex vertex{.position = fin.Point(across, along), .uv = patch.Uv(across, along)};
            vertex.position.z += side * fin.HalfThickness(across, along);
            if (body.flat && side > 0) vertex.uv = Middle(skin.ivory);
            if (fin.feature.kind == "pectoral") Attach(vertex, Limb::FirstPaddle, along);
            if (isWing) {
                // The share grows with the distance from the root, so the tip of a ray half as
                // long as the longest moves by half.
                Attach(vertex, fin.seat == FinSeat::Back ? Limb::FirstPaddle : Limb::SecondPaddle,
                       along * fin.RayLength(across) / fin.LongestRay());
            }
            return vertex;
        });
        face.SmoothNormals();
        // Which way the grid winds depends on how the fin lies, so the summed normals decide
        // whether the face looks towards `side`.
        float facing = 0;
        for (const Vertex& vertex : face.vertices) facing += vertex.normal.z;
        if (facing * side < 0) face.Flip();
        return face;
    }

    const Body& body;
    const Skin& skin;
};

/// Bends a long fish into a resting S, up and down as the side shows it.
void Undulate(Mesh& mesh, float height) {
    constexpr float frequency = 2.3f * pi / bodyLength;
    for (Vertex& vertex : mesh.vertices) {
        const float phase = vertex.position.x * frequency;
        vertex.position.y += height * (std::cos(phase) - 1);
        vertex.normal.x += height * frequency * std::sin(phase) * vertex.normal.y;
    }
}

}  // namespace

Mesh Sculpt(const Recipe& recipe, const Body& body, const std::vector<Fin>& fins,
            const Skin& skin) {
    Sculptor sculptor(body, skin);
    sculptor.AddBody();
    sculptor.AddThroat();
    sculptor.AddTeeth();
    sculptor.AddEyes(recipe.Part("eye"));
    // Fins and their patches are matched by index, so the skin must have been painted from this
    // same list.
    for (size_t i = 0; i < fins.size(); ++i) sculptor.AddFin(fins[i], skin.fins[i]);
    for (const Feature& addition : recipe.additions) {
        if (addition.kind == "barbel") sculptor.AddBarbel(addition);
    }
    Undulate(sculptor.mesh, recipe.Part("body").Number("wave", 0));
    // A member isn't moved implicitly on return, so without std::move the mesh would be copied.
    return std::move(sculptor.mesh);
}

}  // namespace brinvale::bake
