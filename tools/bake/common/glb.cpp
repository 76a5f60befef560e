/*
 * Serialises a Model into one GLB: a JSON chunk that describes the scene, then a binary chunk with
 * vertices, keys and PNG images. The constructor of GlbWriter does all the conversion, and File
 * only frames the two results. Raw bytes reach the binary chunk through AddView, JSON entries
 * reach their lists through Push, and the indices these return tie the entries together.
 * Positions, normals, rotations, triangle order and bind matrices are all mirrored in z, and they
 * have to stay consistent with one another.
 */
#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <nlohmann/json.hpp>

#include "bake/common/model.h"

namespace brinvale::bake {
namespace {

using Json = nlohmann::json;

enum ComponentType { unsignedByte = 5121, unsignedInt = 5125, float32 = 5126 };
enum Sampling { linear = 9729, trilinear = 9987, clampToEdge = 33071, repeat = 10497 };

glm::vec3 FlipZ(glm::vec3 vector) {
    return {vector.x, vector.y, -vector.z};
}

// Mirroring z reverses turns about x and y but keeps those about z, so only x and y change sign.
// The components come out in glTF's order, with w last.
glm::vec4 FlipRotation(glm::quat rotation) {
    return {-rotation.x, -rotation.y, rotation.z, rotation.w};
}

/// glTF keeps factors and vertex colours in linear light; only its textures are sRGB.
Color ToLinear(Color color) {
    // Raising negative channels to zero first keeps pow from returning NaN. A channel of 0.5
    // becomes about 0.218, and alpha passes through unchanged.
    return {glm::pow(glm::max(glm::vec3(color), 0.0f), glm::vec3(2.2f)), color.a};
}

template <int Size>
Json List(glm::vec<Size, float> vector) {
    return std::vector<float>(&vector[0], &vector[0] + Size);
}

// std::invoke accepts member pointers such as &Vertex::position as well as functions, and decay_t
// turns the reference they yield into a type that a vector can store.
template <class Item, class Function>
auto Map(const std::vector<Item>& items, Function function) {
    std::vector<std::decay_t<std::invoke_result_t<Function, const Item&>>> results;
    for (const Item& item : items) results.push_back(std::invoke(function, item));
    return results;
}

// The view borrows the vector's memory, so it must be used while the vector lives. Numbers keep
// the host's byte order, and GLB requires little-endian.
template <class Item>
std::string_view Bytes(const std::vector<Item>& items) {
    return {reinterpret_cast<const char*>(items.data()), items.size() * sizeof(Item)};
}

// Rounds the length up to a multiple of 4: 5 bytes become (5 + 3) / 4 * 4 = 8, and 8 stay 8.
void PadToWord(std::string& bytes, char filler) {
    bytes.resize((bytes.size() + 3) / 4 * 4, filler);
}

Json Named(const std::string& name, const Extras& extras) {
    Json object{{"name", name}};
    // Parsing nests the settings as JSON rather than as a quoted string; malformed text throws
    // here.
    if (!extras.empty()) object["extras"] = Json::parse(extras);
    return object;
}

class GlbWriter {
public:
    explicit GlbWriter(const Model& model) : model(model) {
        document["asset"]["version"] = "2.0";
        document["scene"] = 0;
        // Each material and node is pushed exactly once and in model order, so its index in the
        // document equals its index in the model. That is why material, joint and track numbers
        // can be written unchanged.
        for (const Material& material : model.materials) AddMaterial(material);
        for (const Node& node : model.nodes) AddNode(node);
        for (const Clip& clip : model.clips) AddClip(clip);
        // The length is final only after everything else has added its bytes, so this must come
        // last.
        Push("buffers", {{"byteLength", binary.size()}});
    }

    std::string File() const {
        std::string text = document.dump();
        // Spaces are legal JSON whitespace, so the padded text still parses.
        PadToWord(text, ' ');
        const auto word = [](size_t value) {
            // The temporary vector lives to the end of this expression, long enough for the string
            // to copy its bytes.
            return std::string(Bytes(std::vector{uint32_t(value)}));
        };
        // Each chunk is its length, its type and its data. The explicit 4 keeps the zero byte that
        // ends the "BIN" tag.
        const std::string chunks = word(text.size()) + "JSON" + text + word(binary.size()) +
                                   std::string("BIN\0", 4) + binary;
        // Magic, version and total length take 4 bytes each. With 20 bytes of text and 8 of
        // binary, the chunks take 44 bytes and the stated total is 56.
        constexpr size_t headerSize = 12;
        return "glTF" + word(2) + word(headerSize + chunks.size()) + chunks;
    }

private:
    size_t Push(const char* list, Json item) {
        // The first push turns a missing entry into an array, so a list that receives nothing
        // stays out of the file.
        document[list].push_back(std::move(item));
        return document[list].size() - 1;
    }

    // The offset is taken before appending, and the padding keeps it a multiple of 4, as 4-byte
    // components need. After a view of 5 bytes the next one starts at 8, yet the recorded length
    // stays 5.
    size_t AddView(std::string_view bytes) {
        const size_t offset = binary.size();
        binary += bytes;
        PadToWord(binary, '\0');
        return Push("bufferViews",
                    {{"buffer", 0}, {"byteOffset", offset}, {"byteLength", bytes.size()}});
    }

    // Items are copied as they lie in memory, so their layout must match the stated type and
    // component: a glm::vec3 of floats is a "VEC3" of 12 bytes.
    template <class Item>
    size_t AddAccessor(const std::vector<Item>& items, const char* type,
                       ComponentType component = float32) {
        return Push("accessors", {{"bufferView", AddView(Bytes(items))},
                                  {"componentType", component},
                                  {"count", items.size()},
                                  {"type", type}});
    }

    /// Positions and key times must state their range.
    template <int Size>
    size_t AddBounded(const std::vector<glm::vec<Size, float>>& items, const char* type) {
        // An empty list has no range, so at throws for it.
        auto low = items.at(0);
        auto high = low;
        for (const auto& item : items) {
            low = glm::min(low, item);
            high = glm::max(high, item);
        }
        const size_t accessor = AddAccessor(items, type);
        document["accessors"][accessor].update({{"min", List(low)}, {"max", List(high)}});
        return accessor;
    }

    size_t AddTexture(const Image& image, Sampling wrap) {
        const size_t source =
            Push("images", {{"bufferView", AddView(EncodePng(image))}, {"mimeType", "image/png"}});
        const size_t sampler = Push(
            "samplers",
            {{"magFilter", linear}, {"minFilter", trilinear}, {"wrapS", wrap}, {"wrapT", wrap}});
        return Push("textures", {{"source", source}, {"sampler", sampler}});
    }

    void AddMaterial(const Material& material) {
        Json surface{{"baseColorFactor", List(ToLinear(material.color))},
                     {"metallicFactor", material.metallic},
                     {"roughnessFactor", material.roughness}};
        if (material.texture) {
            surface["baseColorTexture"]["index"] =
                AddTexture(*material.texture, material.repeatTexture ? repeat : clampToEdge);
        }
        Json entry = Named(material.name, material.extras);
        entry["pbrMetallicRoughness"] = surface;
        entry["emissiveFactor"] = List(glm::vec3(ToLinear({material.emissive, 1})));
        // The names are indexed by the value of AlphaMode and must stay in the order of its
        // enumerators.
        entry["alphaMode"] = std::array{"OPAQUE", "MASK", "BLEND"}[size_t(material.alphaMode)];
        entry["doubleSided"] = material.doubleSided;
        Push("materials", entry);
    }

    // Serves both base meshes and morph offsets: negating z is linear, so it is right for
    // differences as well as for positions.
    Json AddShape(const std::vector<Vertex>& vertices) {
        return {
            {"POSITION", AddBounded(Map(Map(vertices, &Vertex::position), FlipZ), "VEC3")},
            {"NORMAL", AddAccessor(Map(Map(vertices, &Vertex::normal), FlipZ), "VEC3")},
        };
    }

    Json AddAttributes(const Node& node) {
        const std::vector<Vertex>& vertices = node.mesh.vertices;
        Json attributes = AddShape(vertices);
        attributes["TEXCOORD_0"] = AddAccessor(Map(vertices, &Vertex::uv), "VEC2");
        // glTF treats missing vertex colours as white, so an all-white mesh saves 16 bytes per
        // vertex by leaving them out.
        if (std::ranges::any_of(vertices, [](const Vertex& v) { return v.color != Color(1); })) {
            attributes["COLOR_0"] =
                AddAccessor(Map(Map(vertices, &Vertex::color), ToLinear), "VEC4");
        }
        if (!node.joints.empty()) {
            // Joint numbers are single bytes that index the skin's joint list, not the node list,
            // so a vertex can reach only the first 256 joints.
            attributes["JOINTS_0"] =
                AddAccessor(Map(vertices, &Vertex::joints), "VEC4", unsignedByte);
            attributes["WEIGHTS_0"] = AddAccessor(Map(vertices, &Vertex::weights), "VEC4");
        }
        return attributes;
    }

    size_t AddMesh(const Node& node) {
        // Mirroring z would turn every triangle inside out.
        std::vector<uint32_t> indices = node.mesh.indices;
        // Swapping the last two corners turns 0, 1, 2 into 0, 2, 1. The list must hold whole
        // triangles.
        for (size_t i = 0; i < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);

        Json mesh{{"name", node.name}};
        Json primitive{{"attributes", AddAttributes(node)},
                       {"indices", AddAccessor(indices, "SCALAR", unsignedInt)},
                       {"material", node.material}};
        for (const Morph& morph : node.morphs) {
            // A morph holds a full pose, while glTF wants differences from the base mesh: x = 1.5
            // over a base of 1.0 is stored as 0.5. The vertices are matched by index, hence the
            // size check.
            std::vector<Vertex> offsets = morph.shape.vertices;
            if (offsets.size() != node.mesh.vertices.size()) {
                throw std::runtime_error("morph " + morph.name + " does not fit its mesh");
            }
            for (size_t i = 0; i < offsets.size(); ++i) {
                offsets[i].position -= node.mesh.vertices[i].position;
                offsets[i].normal -= node.mesh.vertices[i].normal;
            }
            primitive["targets"].push_back(AddShape(offsets));
            // Zero weights make the mesh rest in its base shape. Weights, names and targets grow
            // together, so their positions correspond.
            mesh["weights"].push_back(0.0f);
            mesh["extras"]["targetNames"].push_back(morph.name);
        }
        mesh["primitives"].push_back(primitive);
        return Push("meshes", mesh);
    }

    // Climbs to the root recursively and applies scale first, then rotation, then translation,
    // then the parent. The result is still in engine space.
    glm::mat4 WorldTransform(const Node& node) const {
        const glm::mat4 parent =
            node.parent < 0 ? glm::mat4(1) : WorldTransform(model.nodes.at(node.parent));
        return glm::scale(glm::translate(parent, node.position) * glm::mat4_cast(node.rotation),
                          node.scale);
    }

    size_t AddSkin(const Node& node) {
        const glm::mat4 flip = glm::scale(glm::mat4(1), {1, 1, -1});
        // Takes a vertex from the mesh's space to the joint's, as both stand in the bind pose. The
        // right-hand flip brings glTF coordinates into engine space and the left-hand one takes
        // the result back. Because transforms come from the model rather than the document, a
        // joint may come later than the skinned node.
        const auto inverseBind = [&](int joint) {
            return flip * glm::inverse(WorldTransform(model.nodes.at(joint))) *
                   WorldTransform(node) * flip;
        };
        return Push("skins",
                    {{"joints", node.joints},
                     {"inverseBindMatrices", AddAccessor(Map(node.joints, inverseBind), "MAT4")}});
    }

    void AddNode(const Node& node) {
        Json entry = Named(node.name, node.extras);
        entry["translation"] = List(FlipZ(node.position));
        entry["rotation"] = List(FlipRotation(node.rotation));
        // A mirror before and after a scale along the axes cancels out, so the scale needs no
        // flip.
        entry["scale"] = List(node.scale);
        // A node without triangles is written as a bare transform, and its material and morphs are
        // ignored.
        if (!node.mesh.indices.empty()) entry["mesh"] = AddMesh(node);
        if (!node.joints.empty()) entry["skin"] = AddSkin(node);
        const size_t index = Push("nodes", entry);
        // The parent is looked up after the push, because growing the list may move its entries. A
        // parent must already have been written, or at throws.
        Json& siblings = node.parent < 0 ? document["scenes"][0]["nodes"]
                                         : document["nodes"].at(node.parent)["children"];
        siblings.push_back(index);
    }

    // Spreads the keys from 0 to the full duration: 5 keys over 2 seconds fall at 0, 0.5, 1, 1.5
    // and 2. The lower bound of 1 spares a single key a division by zero and puts it at 0.
    size_t AddKeyTimes(size_t count, float seconds) {
        std::vector<glm::vec<1, float>> times;
        for (size_t key = 0; key < count; ++key) {
            times.emplace_back(seconds * key / std::max<size_t>(count - 1, 1));
        }
        return AddBounded(times, "SCALAR");
    }

    void AddClip(const Clip& clip) {
        Json entry = Named(clip.name, clip.extras);
        for (const Track& track : clip.tracks) {
            const auto addChannel = [&](const char* path, const auto& values, const char* type,
                                        size_t valuesPerKey = 1) {
                // An empty list means that the clip leaves this property alone. A node without
                // morphs must have no weights, so that this return comes before the division by
                // zero values per key.
                if (values.empty()) return;
                // The channel takes the number of samplers so far as its index, so it must be
                // added before its own sampler.
                entry["channels"].push_back({{"sampler", entry["samplers"].size()},
                                             {"target", {{"node", track.node}, {"path", path}}}});
                entry["samplers"].push_back(
                    {{"input", AddKeyTimes(values.size() / valuesPerKey, clip.seconds)},
                     {"output", AddAccessor(values, type)}});
            };
            addChannel("translation", Map(track.positions, FlipZ), "VEC3");
            addChannel("rotation", Map(track.rotations, FlipRotation), "VEC4");
            addChannel("scale", track.scales, "VEC3");
            // The weights are one flat list: 12 values for a node with 3 morphs make 4 keys.
            addChannel("weights", track.morphWeights, "SCALAR",
                       model.nodes.at(track.node).morphs.size());
        }
        Push("animations", entry);
    }

    // Held by reference, so the model must outlive the writer.
    const Model& model;
    Json document;
    std::string binary;
};

}  // namespace

std::string EncodeGlb(const Model& model) {
    return GlbWriter(model).File();
}

}  // namespace brinvale::bake
