/*
 * Turns a shape's loose facets into an indexed mesh with blended normals. A first pass gathers the
 * normals of the facets at each position; a second picks, for each corner, those close enough to
 * its own facet's and reuses a vertex where one matches. All normals must be gathered before any
 * is blended.
 */
#include "bake/scenery/smoothing.h"

#include <algorithm>
#include <map>

namespace brinvale::bake {

Mesh Smoothed(const Shape& shape, float creaseDegrees) {
    struct Meeting {
        std::vector<glm::vec3> normals;
        std::vector<uint32_t> vertices;
    };
    // Keyed by exact coordinates: corners that differ by a rounding error do not meet, and a
    // crease shows between them.
    std::map<std::array<float, 3>, Meeting> meetings;
    const auto meetingAt = [&](glm::vec3 at) -> Meeting& { return meetings[{at.x, at.y, at.z}]; };
    for (const Facet& facet : shape.facets) {
        for (glm::vec3 corner : facet.corners) meetingAt(corner).normals.push_back(facet.Normal());
    }

    const float crease = std::cos(glm::radians(creaseDegrees));
    Mesh mesh;
    for (const Facet& facet : shape.facets) {
        for (int corner = 0; corner < 3; ++corner) {
            Meeting& meeting = meetingAt(facet.corners[corner]);
            glm::vec3 sum(0);
            for (glm::vec3 normal : meeting.normals) {
                // At 60 degrees `crease` is 0.5, so a box's walls, whose dot product is 0, stay
                // sharp. The facet's own normal passes too, which keeps the sum from being empty.
                if (glm::dot(normal, facet.Normal()) > crease) sum += normal;
            }
            const Vertex vertex{.position = facet.corners[corner],
                                .normal = glm::normalize(sum),
                                .color = Color(glm::min(facet.colours[corner], 1.0f), 1)};
            // One position holds several vertices where normals or colours differ, so that creases
            // and colour bands keep hard edges.
            auto twin = std::ranges::find_if(meeting.vertices, [&](uint32_t index) {
                const Vertex& other = mesh.vertices[index];
                return other.normal == vertex.normal && other.color == vertex.color;
            });
            if (twin == meeting.vertices.end())
                twin = meeting.vertices.insert(twin, mesh.Add(vertex));
            mesh.indices.push_back(*twin);
        }
    }
    return mesh;
}

}  // namespace brinvale::bake
