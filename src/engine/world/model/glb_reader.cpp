/*
 * Screens and parses a binary glTF file, then turns the parsed document into ModelData.
 * Reader::Run converts pictures, materials, meshes, skins and nodes in that order, then finds the
 * roots and reads the animations, because later steps look up and check against the lists that
 * earlier ones filled. Mesh, skin and keyframe data pass through Floats, which checks an accessor
 * against its view and pays the shared budget before it allocates. Geometry, transforms and keys
 * are mirrored along z on the way. A broken rule throws ContentError, which abandons the
 * half-built model.
 */
#include "engine/world/model/glb_reader.h"

#include <tiny_gltf.h>

#include <cstring>
#include <numeric>

#include "engine/world/model/glb_screening.h"
#include "engine/world/model/png_reader.h"

namespace brinvale {
namespace {

using Extras = tinygltf::Value;
using Property = ModelData::Channel::Property;

// Bounds the climb in FindRoots, and with it any later recursion from a root down through the
// children.
constexpr int maxTreeDepth = 64;
// Counted per primitive, before any memory is claimed for the shapes.
constexpr size_t maxBlendShapes = 64;
/// About what one scene object or one surface costs each time the model is instantiated.
constexpr size_t instanceBytes = 4096;
// Points, normals and shifts are multiplied by this. Matrices need it on both sides, quaternions
// change the sign of x and y instead, and triangles have to swap two corners.
constexpr glm::vec3 mirrorZ{1, 1, -1};

// The reference points into `items`, so it is good only while that vector stays unchanged. The
// signed size lets -1, which the library uses for "none", be refused here: callers test for an
// optional index before they come.
template <class Item>
const Item& At(const std::vector<Item>& items, int index) {
    RequireContent(index >= 0 && index < std::ssize(items), "an index is out of range");
    return items[index];
}

// NaN fails the comparison too, so one test refuses it, both infinities and anything of magnitude
// 1e12 or more. What passes is well within the range of a float.
float Finite(double number) {
    RequireContent(std::abs(number) < 1e12, "a number is not finite");
    return static_cast<float>(number);
}

// An empty list stands for an absent property and gives the fallback. Any other length than N is
// refused, so a translation of two numbers is an error and not padded.
template <int N>
glm::vec<N, float> Vector(const std::vector<double>& numbers, glm::vec<N, float> fallback) {
    if (numbers.empty()) return fallback;
    RequireContent(numbers.size() == N, "a vector has the wrong length");
    for (int i = 0; i < N; ++i) fallback[i] = Finite(numbers[i]);
    return fallback;
}

/// glTF keeps its colour factors and vertex colours in linear light.
glm::vec4 AsShown(glm::vec4 linear) {
    // Clamped first, because a power of a negative base with a fractional exponent is NaN. Linear
    // 0.5 becomes about 0.73; alpha is not a colour and keeps its value.
    linear = glm::clamp(linear, 0.f, 1.f);
    return {glm::pow(glm::vec3(linear), glm::vec3(1 / 2.2f)), linear.a};
}

// The empty value is static because a reference to it is returned. It is of no type that the Read
// overloads accept, so a missing field leaves the default in place.
const Extras& Field(const Extras& extras, const char* name) {
    static const Extras missing;
    return extras.Has(name) ? extras.Get(name) : missing;
}

// Each of these leaves its target alone when the value is missing or of another type.
void Read(const Extras& value, float& target) {
    // A number that is present but out of range is not skipped: Finite throws and the file is
    // refused.
    if (value.IsNumber()) target = Finite(value.GetNumberAsDouble());
}

// Exporters may write a flag as a number, so 0 is false and any other number is true.
void Read(const Extras& value, bool& target) {
    if (value.IsBool()) target = value.Get<bool>();
    if (value.IsNumber()) target = value.GetNumberAsDouble() != 0;
}

void Read(const Extras& value, std::string& target) {
    if (value.IsString()) target = value.Get<std::string>();
}

// The array test stands in the loop because Get(i) may only be called on an array. Past the end it
// gives an empty value, so [1, 0, 0] sets three channels and leaves the target's alpha as it was.
void Read(const Extras& value, Color& target) {
    const std::array channels{&target.r, &target.g, &target.b, &target.a};
    for (int i = 0; i < 4 && value.IsArray(); ++i) Read(value.Get(i), *channels[i]);
}

LightSettings ReadLight(const Extras& extras) {
    LightSettings light;
    Read(Field(extras, "color"), light.color);
    Read(Field(extras, "intensity"), light.intensity);
    // A given list replaces the default mask instead of adding to it, so an empty list lights no
    // layer. Entries that are not integers are skipped.
    if (const Extras& layers = Field(extras, "layers"); layers.IsArray()) {
        light.layers = 0;
        for (const Extras& layer : layers.Get<Extras::Array>()) {
            if (layer.IsInt()) light.layers |= MaskOf(layer.Get<int>());
        }
    }
    return light;
}

EnvironmentSettings ReadEnvironment(const Extras& extras) {
    EnvironmentSettings environment;
    Read(Field(extras, "ambientSky"), environment.ambientSky);
    Read(Field(extras, "ambientGround"), environment.ambientGround);
    Read(Field(extras, "fogColor"), environment.fogColor);
    Read(Field(extras, "fogStart"), environment.fogStart);
    Read(Field(extras, "fogEnd"), environment.fogEnd);
    return environment;
}

// Must run after the standard properties are set, since what it finds replaces them: `additive`
// wins over the alpha mode, and `gloss` over the roughness. An unknown shader name leaves the
// shading alone.
void ReadMaterialExtras(const Extras& extras, Material& material) {
    std::string shader;
    bool additive = false;
    Read(Field(extras, "shader"), shader);
    Read(Field(extras, "gloss"), material.gloss);
    Read(Field(extras, "fog"), material.fog);
    Read(Field(extras, "additive"), additive);
    if (shader == "unlit") material.shading = Shading::Unlit;
    if (shader == "water") material.shading = Shading::Water;
    if (shader == "sky") material.shading = Shading::Sky;
    if (additive) material.blending = Blending::Additive;

    // The named settings are not excluded here, so a numeric `gloss` also lands in the floats.
    for (const std::string& name : extras.Keys()) {
        const Extras& value = extras.Get(name);
        if (value.IsNumber()) Read(value, material.floats[name]);
        // Starting from opaque black gives a colour of three numbers an alpha of 1.
        if (value.IsArray()) Read(value, material.colors[name] = Color{0, 0, 0, 1});
    }
}

// Copied byte by byte because an element may start at an address that is not aligned for its type.
// A normalized integer is divided by its type's largest value, so the unsigned byte 51 becomes 51
// / 255 = 0.2. The flag means nothing for floats, which are divided by 1.
template <class Number>
float Decode(const unsigned char* bytes, bool normalized) {
    Number number;
    std::memcpy(&number, bytes, sizeof number);
    const double top =
        normalized && std::is_integral_v<Number> ? std::numeric_limits<Number>::max() : 1;
    return Finite(number / top);
}

// The instances of Decode share one signature, so the type is chosen once per accessor and not
// once per number. Floats calls this before it asks for the component's size, so an unknown type
// is refused first.
auto Decoder(int componentType) {
    switch (componentType) {
        case TINYGLTF_COMPONENT_TYPE_BYTE: return &Decode<std::int8_t>;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return &Decode<std::uint8_t>;
        case TINYGLTF_COMPONENT_TYPE_SHORT: return &Decode<std::int16_t>;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return &Decode<std::uint16_t>;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return &Decode<std::uint32_t>;
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return &Decode<float>;
        default: throw ContentError("an accessor has an unknown type");
    }
}

tinygltf::Model Parse(std::string_view file) {
    // Has to come before the parser sees a byte. It also proves that the file's size equals a
    // 32-bit word in its header, so the cast to unsigned below loses nothing.
    ScreenGlb(file);
    tinygltf::TinyGLTF parser;
    // Pictures are decoded later, within the budget.
    parser.SetImageLoader([](auto...) { return true; }, nullptr);
    tinygltf::Model document;
    std::string error;
    std::string warning;
    // The library can fail by returning false or by throwing. Both end at the throw below, so
    // callers have one type of error to catch.
    try {
        if (parser.LoadBinaryFromMemory(&document, &error, &warning,
                                        reinterpret_cast<const unsigned char*>(file.data()),
                                        static_cast<unsigned>(file.size()))) {
            return document;
        }
    } catch (const std::exception& thrown) {
        error = thrown.what();
    }
    throw ContentError(error);
}

/// Turns the library's unchecked document into ModelData.
class Reader {
public:
    // The budget is held by reference and must outlive the reader.
    Reader(std::string_view file, ContentBudget& budget) : document(Parse(file)), budget(budget) {}

    // Callable only on a temporary, because it moves the model out and leaves the reader spent.
    ModelData Run() && {
        for (const auto& image : document.images)
            pictures.push_back(ReadPng(View(image.bufferView), budget));
        for (const auto& material : document.materials) AddMaterial(material);
        model.materials.emplace_back();  // For the surfaces that name none.
        for (const auto& mesh : document.meshes) AddShape(mesh);
        for (const auto& skin : document.skins) AddSkin(skin);
        for (const auto& node : document.nodes) AddNode(node);
        FindRoots();
        for (const auto& animation : document.animations) AddAnimation(animation);
        return std::move(model);
    }

private:
    // The offset is checked first, so the subtraction cannot wrap and no sum can overflow: in a
    // buffer of 100 bytes, offset 90 leaves 10, and a length of 20 is refused. The result points
    // into the document and copies nothing.
    std::string_view View(int index) const {
        const auto& view = At(document.bufferViews, index);
        const auto& data = At(document.buffers, view.buffer).data;
        RequireContent(
            view.byteOffset <= data.size() && view.byteLength <= data.size() - view.byteOffset,
            "a view overruns its buffer");
        return {reinterpret_cast<const char*>(data.data()) + view.byteOffset, view.byteLength};
    }

    /// An accessor's elements, `width` floats each; components that the file lacks are 1.
    std::vector<float> Floats(int index, size_t width) {
        const auto& accessor = At(document.accessors, index);
        const auto decode = Decoder(accessor.componentType);
        const size_t size = tinygltf::GetComponentSizeInBytes(accessor.componentType);
        const size_t stored = tinygltf::GetNumComponentsInType(accessor.type);
        // Three stored components may serve for four, which lets a colour without alpha through.
        // Sparse accessors are refused because only the plain elements are read here.
        RequireContent(
            !accessor.sparse.isSparse && (stored == width || (stored == 3 && width == 4)),
            "an accessor has the wrong type");

        const std::string_view view = View(accessor.bufferView);
        // A stride of 0 means tightly packed, and the larger of the two covers that. The view can
        // be indexed directly because View has already checked the index.
        const size_t stride =
            std::max(document.bufferViews[accessor.bufferView].byteStride, size * stored);
        // The last element needs its own bytes but no padding after it: 3 vectors of 12 bytes at
        // stride 16 need 2 * 16 + 12 = 44. A count of zero is refused first, or count - 1 would
        // wrap; callers also rely on getting at least one element.
        RequireContent(
            accessor.count > 0 && accessor.count <= view.size() &&
                accessor.byteOffset <= view.size() &&
                (accessor.count - 1) * stride + size * stored <= view.size() - accessor.byteOffset,
            "an accessor overruns its view");
        budget.Spend(accessor.count, width * sizeof(float));

        // The fill of 1 is what remains in components that the loop does not reach. With width 4
        // and 3 stored, element 1 fills numbers 4 to 6, and number 7 stays 1.
        std::vector<float> numbers(accessor.count * width, 1);
        const auto* bytes =
            reinterpret_cast<const unsigned char*>(view.data()) + accessor.byteOffset;
        for (size_t i = 0; i < accessor.count; ++i) {
            for (size_t c = 0; c < stored; ++c) {
                numbers[i * width + c] = decode(bytes + i * stride + c * size, accessor.normalized);
            }
        }
        return numbers;
    }

    /// Hands each vertex's value of a named attribute to `take`. False when there is none.
    template <int N, class Take>
    bool Attribute(const std::map<std::string, int>& attributes, const char* name, size_t count,
                   Take take) {
        const auto found = attributes.find(name);
        if (found == attributes.end()) return false;
        const std::vector<float> numbers = Floats(found->second, N);
        // The lambdas write to arrays sized by `count`, so a longer or a shorter attribute is
        // refused, not cut.
        RequireContent(numbers.size() == count * N, "the attributes of a mesh differ in length");
        for (size_t i = 0; i < count; ++i) {
            glm::vec<N, float> value;
            std::memcpy(&value.x, &numbers[i * N], sizeof value);
            take(i, value);
        }
        return true;
    }

    // A texture without a picture has index -1 and is refused by At. Without a sampler it repeats,
    // which is glTF's default; of the wrap modes only the horizontal one is looked at, and
    // mirrored repeat counts as repeat.
    void SetTexture(const tinygltf::Texture& source, Material& material) const {
        material.texture = At(pictures, source.source);
        material.repeatTexture =
            source.sampler < 0 ||
            At(document.samplers, source.sampler).wrapS != TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE;
    }

    // Materials are added in the document's order, so a glTF material index is also an index into
    // model.materials.
    void AddMaterial(const tinygltf::Material& source) {
        const auto& base = source.pbrMetallicRoughness;
        const glm::vec4 color = AsShown(Vector(base.baseColorFactor, glm::vec4(1)));
        // Gloss is the reverse of roughness: a roughness of 0.8 gives a gloss of about 0.2.
        Material material{.name = source.name,
                          .color = {color.r, color.g, color.b, color.a},
                          .emission = AsShown({Vector(source.emissiveFactor, glm::vec3(0)), 1}),
                          .gloss = 1 - Finite(base.roughnessFactor),
                          .twoSided = source.doubleSided};
        if (base.baseColorTexture.index >= 0)
            SetTexture(At(document.textures, base.baseColorTexture.index), material);
        if (source.alphaMode == "MASK") material.blending = Blending::CutOut;
        if (source.alphaMode == "BLEND") material.blending = Blending::Transparent;
        ReadMaterialExtras(source.extras, material);
        model.materials.push_back(std::move(material));
    }

    // The vertices must have been sized before this, as they supply the missing indices and the
    // limit for the given ones.
    void ReadTriangles(const tinygltf::Primitive& source, Mesh& mesh) {
        RequireContent(source.mode == TINYGLTF_MODE_TRIANGLES, "a mesh is not made of triangles");
        if (source.indices < 0) {
            mesh.indices.resize(mesh.vertices.size());
            std::iota(mesh.indices.begin(), mesh.indices.end(), 0);
        } else {
            // Indices come through float, which holds whole numbers exactly up to 16,777,216. The
            // budget runs out before a mesh has that many vertices. The range is checked before
            // the cast, since casting a negative float to an unsigned type is undefined.
            for (const float index : Floats(source.indices, 1)) {
                RequireContent(index >= 0 && index < static_cast<float>(mesh.vertices.size()),
                               "a triangle names a vertex that does not exist");
                mesh.indices.push_back(static_cast<std::uint32_t>(index));
            }
        }
        // The loop below swaps in whole threes, so five indices would make it reach past the end.
        // Triangle (0, 1, 2) becomes (0, 2, 1).
        RequireContent(mesh.indices.size() % 3 == 0, "a triangle lacks a corner");
        // Mirroring turned every triangle over.
        for (size_t i = 0; i < mesh.indices.size(); i += 3)
            std::swap(mesh.indices[i + 1], mesh.indices[i + 2]);
    }

    void ReadDeformation(const tinygltf::Primitive& source, Mesh& mesh) {
        const size_t count = mesh.vertices.size();
        // A mesh without joints keeps `boneWeights` empty, and CheckShape then has no vertices to
        // check.
        if (source.attributes.contains("JOINTS_0")) {
            mesh.boneWeights.resize(count);
            Attribute<4>(source.attributes, "JOINTS_0", count, [&](size_t i, glm::vec4 bones) {
                // Only the engine's own limit can be checked here, as a mesh does not know its
                // skin. CheckShape compares with the real number of bones once a node brings the
                // two together.
                RequireContent(bones == glm::clamp(bones, 0.f, Mesh::maxBones - 1.f),
                               "a vertex names a bone that does not exist");
                mesh.boneWeights[i].bones = bones;
            });
            Attribute<4>(source.attributes, "WEIGHTS_0", count, [&](size_t i, glm::vec4 weights) {
                mesh.boneWeights[i].weights = weights;
            });
        }
        RequireContent(source.targets.size() <= maxBlendShapes, "a mesh has too many blend shapes");
        for (const auto& target : source.targets) {
            // Paid per target before it is allocated, because a target takes up room for all
            // vertices even if it names no attribute.
            budget.Spend(count, sizeof(VertexShift));
            auto& shape = mesh.blendShapes.emplace_back(count);
            Attribute<3>(target, "POSITION", count,
                         [&](size_t i, glm::vec3 shift) { shape[i].position = shift * mirrorZ; });
            Attribute<3>(target, "NORMAL", count,
                         [&](size_t i, glm::vec3 shift) { shape[i].normal = shift * mirrorZ; });
        }
    }

    std::shared_ptr<const Mesh> ReadMesh(const tinygltf::Primitive& source) {
        const auto& attributes = source.attributes;
        RequireContent(attributes.contains("POSITION"), "a mesh has no positions");
        // This count is only the accessor's claim. It is paid for before the resize, and Floats
        // then checks it against the bytes that are there.
        const size_t count = At(document.accessors, attributes.at("POSITION")).count;
        budget.Spend(count, sizeof(MeshVertex) + sizeof(BoneWeights));

        auto mesh = std::make_shared<Mesh>();
        auto& vertices = mesh->vertices;
        vertices.resize(count);
        Attribute<3>(attributes, "POSITION", count, [&](size_t i, glm::vec3 position) {
            vertices[i].position = position * mirrorZ;
        });
        Attribute<2>(attributes, "TEXCOORD_0", count,
                     [&](size_t i, glm::vec2 uv) { vertices[i].uv = uv; });
        Attribute<4>(attributes, "COLOR_0", count, [&](size_t i, glm::vec4 color) {
            // The added half makes dropping the fraction a rounding: linear 0.5 gives 186.57 and
            // so 186, while 1 gives 255.5 and so 255.
            vertices[i].color = AsShown(color) * 255.f + 0.5f;
        });
        const bool hasNormals = Attribute<3>(
            attributes, "NORMAL", count,
            [&](size_t i, glm::vec3 normal) { vertices[i].normal = normal * mirrorZ; });
        ReadTriangles(source, *mesh);
        ReadDeformation(source, *mesh);
        // Left until the triangles are read and turned over, so that the normals are worked out
        // from the mirrored mesh.
        if (!hasNormals) mesh->RecalculateNormals();
        mesh->RecalculateBounds();
        return mesh;
    }

    // Shapes keep the order of the document's meshes, and each primitive becomes one surface.
    void AddShape(const tinygltf::Mesh& source) {
        RequireContent(!source.primitives.empty(), "a mesh is empty");
        ModelData::Shape& shape = model.shapes.emplace_back();
        for (const auto& primitive : source.primitives) {
            // The index of the extra material that Run appends after the document's own: with
            // three materials, 0 to 2 are named and 3 is the plain one. A negative index passes
            // the check below and is replaced by this.
            const size_t unnamed = document.materials.size();
            RequireContent(primitive.material < std::ssize(document.materials),
                           "a mesh names a material that does not exist");
            shape.surfaces.push_back(
                {ReadMesh(primitive), primitive.material < 0 ? unnamed : primitive.material});
            // The primitives share one list of weights, as long as the longest list of targets.
            // New weights start at 0.
            shape.weights.resize(std::max(shape.weights.size(), primitive.targets.size()));
        }
        // Default weights beyond the number of shapes are ignored. glTF's 0 to 1 becomes 0 to 100,
        // so 0.25 is stored as 25.
        for (size_t i = 0; i < std::min(shape.weights.size(), source.weights.size()); ++i) {
            shape.weights[i] = Finite(source.weights[i]) * 100;
        }
    }

    void AddSkin(const tinygltf::Skin& source) {
        const size_t count = source.joints.size();
        RequireContent(count > 0 && count <= Mesh::maxBones, "a skin has no bones or too many");
        // Called only for its range check, since the bone numbers are later used as node indices
        // without another one.
        for (const int bone : source.joints) At(document.nodes, bone);
        ModelData::Skin skin{source.joints, std::vector(count, glm::mat4(1))};
        if (source.inverseBindMatrices >= 0) {
            const std::vector<float> numbers = Floats(source.inverseBindMatrices, 16);
            // Spare matrices are allowed and ignored. With no accessor at all the poses stay
            // identity.
            RequireContent(numbers.size() >= count * 16, "a skin lacks bind poses");
            const glm::mat4 mirror = glm::scale(glm::mat4(1), mirrorZ);
            for (size_t i = 0; i < count; ++i) {
                glm::mat4& pose = skin.inverseBindPoses[i];
                std::memcpy(&pose[0].x, &numbers[i * 16], sizeof pose);
                // The right-hand mirror takes an engine point back to glTF space and the left-hand
                // one returns the result, so a translation of (1, 2, 3) becomes (1, 2, -3).
                pose = mirror * pose * mirror;
            }
        }
        model.skins.push_back(std::move(skin));
    }

    /// Checks that a node's shape fits its skin, and pays for the copies that each instance makes.
    void CheckShape(const ModelData::Node& node) {
        for (const auto& surface : At(model.shapes, node.shape).surfaces) {
            const Material& material = model.materials[surface.material];
            // Paid for each node that shows the shape, so a small mesh used by thousands of nodes
            // still adds up. A surface whose material has 2 floats and 1 colour costs 4 * 4096 =
            // 16384 bytes.
            budget.Spend(1 + material.floats.size() + material.colors.size(), instanceBytes);
            if (node.skin < 0) continue;
            const auto boneCount =
                static_cast<std::uint8_t>(At(model.skins, node.skin).bones.size());
            // One byte per vertex for each skinned node, which also limits how often the loop
            // below can go over a shared mesh.
            budget.Spend(surface.mesh->boneWeights.size());
            for (const BoneWeights& vertex : surface.mesh->boneWeights) {
                RequireContent(glm::all(glm::lessThan(vertex.bones, glm::u8vec4(boneCount))),
                               "a vertex names a bone that does not exist");
            }
        }
    }

    void AddNode(const tinygltf::Node& source) {
        // Nodes are stored as position, rotation and scale, and a matrix is not taken apart into
        // them.
        RequireContent(source.matrix.empty(), "a node is placed by a matrix");
        budget.Spend(instanceBytes);
        const glm::vec4 turn = Vector(source.rotation, glm::vec4(0, 0, 0, 1));
        // glTF stores a quaternion as x, y, z, w, while glm's constructor takes w first. Mirroring
        // z reverses turns about x and y and keeps those about z; scale is the same on both sides
        // of the mirror.
        ModelData::Node node{
            .name = source.name,
            .children = source.children,
            .position = Vector(source.translation, glm::vec3(0)) * mirrorZ,
            .rotation = glm::normalize(glm::quat(turn.w, -turn.x, -turn.y, turn.z)),
            .scale = Vector(source.scale, glm::vec3(1)),
            .shape = source.mesh,
            .skin = source.skin};
        // Looks up the shape and the skin, so both lists must be complete before the first node is
        // added.
        if (node.shape >= 0) CheckShape(node);
        const Extras& extras = source.extras;
        // Clamped to the 32 layers that a mask can hold, so 40 becomes 31. Without an integer the
        // field stays empty, and the instance keeps the layer its object already has.
        if (const Extras& layer = Field(extras, "layer"); layer.IsInt())
            node.layer = std::clamp(layer.Get<int>(), 0, 31);
        if (extras.Has("light")) node.light = ReadLight(extras.Get("light"));
        if (extras.Has("environment"))
            node.environment = ReadEnvironment(extras.Get("environment"));
        model.nodes.push_back(std::move(node));
    }

    void FindRoots() {
        std::vector<int> parents(model.nodes.size(), -1);
        for (int node = 0; node < std::ssize(parents); ++node) {
            for (const int child : model.nodes[node].children) {
                // At also refuses a child index that is out of range, which nothing has checked
                // until now.
                RequireContent(At(parents, child) < 0, "a node has two parents");
                parents[child] = node;
            }
        }
        for (int node = 0; node < std::ssize(parents); ++node) {
            if (parents[node] < 0) model.roots.push_back(node);
            // Climbs from each node and not only from the roots, because a loop has no root and
            // would go unseen. In a loop the climb does not reach -1, so the depth count ends it;
            // a chain of 64 nodes passes and one of 65 does not.
            for (int above = node, depth = 0; above >= 0; above = parents[above]) {
                RequireContent(++depth <= maxTreeDepth, "its nodes form a loop or nest too deeply");
            }
        }
    }

    ModelData::Channel ReadChannel(const tinygltf::AnimationChannel& source,
                                   const tinygltf::AnimationSampler& sampler) {
        const ModelData::Node& node = At(model.nodes, source.target_node);
        ModelData::Channel channel{.node = source.target_node,
                                   .stepped = sampler.interpolation == "STEP",
                                   .times = Floats(sampler.input, 1)};
        // Pose finds its keys by binary search, which needs them in order. Equal times are
        // allowed.
        RequireContent(std::ranges::is_sorted(channel.times), "an animation runs backward");

        // The factors mirror each key, or bring its weights to the engine's range.
        std::vector<float> factors{1, 1, -1};
        // A path that no branch names, such as translation, keeps the mirroring factors above.
        // Rotation keys are in x, y, z, w order, so the signs match those in AddNode.
        if (source.target_path == "rotation") {
            channel.property = Property::Rotation;
            factors = {-1, -1, 1, 1};
        } else if (source.target_path == "scale") {
            channel.property = Property::Scale;
            factors = {1, 1, 1};
        } else if (source.target_path == "weights") {
            channel.property = Property::Weights;
            // One factor per blend shape of the target node. A node without a shape is refused by
            // At.
            factors.assign(At(model.shapes, node.shape).weights.size(), 100);
        }
        channel.values =
            Floats(sampler.output, channel.property == Property::Weights ? 1 : factors.size());
        // Cubic spline keys carry three values each and are refused here. So are weights for a
        // shape without blend shapes: the product is then 0 but the values are not empty, and the
        // remainder by zero below is not reached.
        RequireContent(channel.values.size() == channel.times.size() * factors.size(),
                       "an animation's keys and values differ in number");
        for (size_t i = 0; i < channel.values.size(); ++i)
            channel.values[i] *= factors[i % factors.size()];
        return channel;
    }

    void AddAnimation(const tinygltf::Animation& source) {
        ModelData::Animation animation{.name = source.name};
        Read(Field(source.extras, "trigger"), animation.trigger);
        Read(Field(source.extras, "next"), animation.next);
        Read(Field(source.extras, "loop"), animation.loop);
        Read(Field(source.extras, "default"), animation.isDefault);
        for (const auto& channel : source.channels) {
            animation.channels.push_back(
                ReadChannel(channel, At(source.samplers, channel.sampler)));
            // The times are sorted and not empty, so the last is the channel's end. The animation
            // lasts as long as its longest channel.
            animation.length = std::max(animation.length, animation.channels.back().times.back());
        }
        model.animations.push_back(std::move(animation));
    }

    // View hands out pointers into this, so it stays constant for the reader's whole life.
    const tinygltf::Model document;
    ContentBudget& budget;
    std::vector<TexturePtr> pictures;
    ModelData model;
};

}  // namespace

// What was spent stays spent, even after a throw, so files read with the same budget share one
// limit.
ModelData ReadGlb(std::string_view file, ContentBudget& budget) {
    return Reader(file, budget).Run();
}

}  // namespace brinvale
