/*
 * Checks that glTF models and zipped bundles load correctly, are refused with a fitting reason
 * when damaged, and are shared or released as their callers expect. Most tests start from one
 * sample file, which can be built with a piece of its text replaced. Models are instantiated into
 * a stage, whose list of errors shows what was reported along the way. The resource and bundle
 * tests compare pointers to tell a cached model from one that was read again.
 */
#include "engine/world/model/model.h"

#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/world/light.h"
#include "engine/world/mesh_renderer.h"
#include "engine/world/model/bundle.h"
#include "support/sample_content.h"
#include "support/stage.h"

namespace brinvale {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Why the content was refused; empty when it was not.
template <class Open>
std::string Refusal(Open open) {
    // Only ContentError counts as a refusal; another exception passes through and fails the
    // calling test.
    try {
        open();
        return "";
    } catch (const ContentError& error) {
        return error.what();
    }
}

TEST(Model, BecomesObjectsInEngineSpaceWithTheirOwnMaterials) {
    Stage stage;
    const Model model("fish", SampleGlb());
    SceneObject& fish = model.Instantiate(stage.scene);
    auto& body = *fish.FindInChildren<MeshRenderer>();

    EXPECT_EQ(fish.name, "fish");
    // glTF is right-handed and the engine left-handed, so z changes sign for positions and normals
    // alike.
    EXPECT_EQ(fish.FindChild("model")->LocalPosition(), Vector3(1, 2, -3));
    EXPECT_EQ(body.GetMesh().vertices[1].position, Vector3(2, 0, -1));
    EXPECT_EQ(body.GetMesh().vertices[1].normal, Vector3(0, 0, -1)) << "still faces the viewer";
    EXPECT_EQ(body.BlendShapeWeight(0), 25);
    EXPECT_EQ(body.material.shading, Shading::Water);
    EXPECT_EQ(body.material.blending, Blending::CutOut);
    EXPECT_EQ(body.material.floats.at("swell"), 2);
    EXPECT_EQ(body.material.colors.at("deep"), (Color{0, 0.5f, 1, 1}));
    EXPECT_EQ(body.material.texture->height, 2);
    EXPECT_EQ(fish.FindInChildren<Light>()->layers, MaskOf(9));
    EXPECT_EQ(fish.FindInChildren<Environment>()->fogEnd, 40);

    // Recolouring one instance must not reach the model, or the next instance would come out black
    // too.
    body.material.color = colors::black;
    EXPECT_EQ(model.Instantiate(stage.scene).FindInChildren<MeshRenderer>()->material.color,
              colors::white);
}

TEST(Model, PlaysItsAnimationsAfterTheModelIsGone) {
    Stage stage;
    // The model is a temporary that ends with this statement, so the instance itself must keep
    // alive the meshes and animations it uses.
    SceneObject& fish = Model("fish", SampleGlb()).Instantiate(stage.scene);
    auto& animator = fish.FindChild("model")->Get<Animator>();
    SceneObject& bone = *fish.FindDescendant("bone");
    stage.RunFrame();
    EXPECT_EQ(bone.LocalPosition(), Vector3(0)) << "nothing plays unasked";

    animator.SetTrigger("catch");
    stage.RunFrame(0.25f);
    EXPECT_FLOAT_EQ(fish.FindInChildren<MeshRenderer>()->BlendShapeWeight(0), 25);
    for (int i = 0; i < 4; ++i) stage.RunFrame(0.25f);
    EXPECT_EQ(animator.CurrentState(), "swim");
    EXPECT_EQ(bone.LocalPosition(), Vector3(1, 0, -1));

    // The animation still has a track for this bone; playing on without it must not report an
    // error.
    bone.Destroy();
    stage.RunFrames(2);
    EXPECT_THAT(stage.errors, testing::IsEmpty());
}

TEST(Model, RefusesHostileFiles) {
    // The replacement ends with the key it replaces, so the JSON stays well formed and only the
    // depth of 100,000 brackets can be the reason for refusal.
    const std::string deep =
        "\"extras\":" + std::string(100'000, '[') + std::string(100'000, ']') + ",\"nodes\"";
    // Each case changes one spot and names part of the expected message, so a refusal for some
    // other reason fails. The escaped key reads as "uri" once the JSON is decoded. The huge byte
    // offset is 2^64 - 16, to which adding a length of 16 or more wraps round to a small number in
    // 64 bits. Child 0 makes a node its own child.
    const struct {
        std::string from, to, reason;
    } cases[] = {
        {R"("byteLength":152)", R"("byteLength":152,"uri":"../secret")", "outside"},
        {R"("bufferView":4,)", R"("\u0075ri":"/etc/passwd",)", "outside"},
        {R"("nodes")", deep, "nested"},
        {R"("byteLength":152)", R"("byteLength":160)", "overruns"},
        {R"("byteOffset":72)", R"("byteOffset":18446744073709551600)", "overruns"},
        {R"(5126,"count":3)", R"(5126,"count":4)", "overruns"},
        {R"(5126,"count":3)", R"(5126,"count":4000000000)", "too large"},
        {R"("bufferView":1,)", R"("bufferView":2,)", "vertex that does not exist"},
        {R"({"bufferView":3,)", R"({"bufferView":1,)", "bone that does not exist"},
        {R"("children":[1,2])", R"("children":[1,2,0])", "loop"},
        {R"("children":[1,2])", R"("children":[1,1])", "two parents"},
        {R"("children":[1,2])", R"("children":[1,3])", "out of range"},
        {R"("joints":[2])", R"("joints":[-1])", "out of range"},
        {R"("mesh":0)", R"("mesh":1)", "out of range"},
        {R"("material":0)", R"("material":1)", "material"},
        {R"("source":0)", R"("source":1)", "out of range"},
        {R"("node":1,)", R"("node":0,)", "out of range"},
        {R"([1,2,3])", R"([1,2,1e300])", "finite"},
        {R"("byteLength":80)", R"("byteLength":50)", "picture"},
    };
    for (const auto& [from, to, reason] : cases) {
        // The message is cut to 60 characters because the nested case is over 200,000 long.
        EXPECT_THAT(Refusal([&] { Model("", SampleGlb(from, to)); }), HasSubstr(reason))
            << to.substr(0, 60);
    }
}

TEST(Model, IsEitherRefusedOrSafeWhateverIsDamaged) {
    Stage stage;
    const std::string whole = SampleGlb();
    for (size_t at = 0; at < whole.size(); ++at) {
        // No proper prefix of the file may load, from the empty one to the one lacking only its
        // last byte.
        EXPECT_NE(Refusal([&] { Model("", whole.substr(0, at)); }), "");
        std::string damaged = whole;
        // Flips one of the lowest three bits in turn: at = 5 gives 5 % 3 = 2 and so flips the bit
        // worth 4.
        damaged[at] = static_cast<char>(damaged[at] ^ 1 << at % 3);
        // The result is dropped on purpose, since a flipped bit may leave a valid file. If it
        // loads, the model must also survive being instantiated, played and destroyed.
        Refusal([&] {
            SceneObject& object = Model("", damaged).Instantiate(stage.scene);
            if (auto* animator = object.FindInChildren<Animator>())
                animator->Play(at % 2 ? "swim" : "catch");
            object.Destroy();
            stage.RunFrame();
        });
    }
    EXPECT_THAT(stage.errors, testing::IsEmpty());
}

TEST(Model, IsReadOnceByNameAndReportedWhenAbsent) {
    Stage stage;
    stage.device.content.files["models/sample"] = SampleGlb();
    Resources& resources = stage.engine.resources;
    EXPECT_EQ(resources.GetModel("models/sample").Name(), "sample");
    // The lookup ignores case, and the equal address shows that the file was not read a second
    // time.
    EXPECT_EQ(resources.FindModel("Models/Sample").get(), &resources.GetModel("models/sample"));
    EXPECT_EQ(resources.FindModel("models/none"), nullptr);
    // GetModel yields a usable model without children for an absent name, and reports it. The
    // single expected error shows that FindModel stayed silent about the same name.
    EXPECT_EQ(resources.GetModel("models/none").Instantiate(stage.scene).ChildCount(), 0);
    EXPECT_THAT(stage.errors, ElementsAre("Missing resource: models/none"));
}

TEST(Model, IsReadAfreshForAScene) {
    Stage stage;
    stage.device.content.files["scenes/sample"] = SampleGlb();
    Resources& resources = stage.engine.resources;
    ModelPtr first = resources.ReadModel("scenes/sample");
    // A weak pointer does not keep the model alive, so it expires on reset unless someone else
    // holds a share.
    const std::weak_ptr<const Model> kept = first;
    EXPECT_EQ(first->Name(), "sample");
    EXPECT_NE(resources.ReadModel("scenes/sample"), first);
    SceneObject& copy = first->Instantiate(stage.scene);
    first.reset();
    EXPECT_TRUE(kept.expired()) << "the resources kept it";
    EXPECT_EQ(copy.name, "sample");
    EXPECT_EQ(resources.ReadModel("scenes/none")->Instantiate(stage.scene).ChildCount(), 0);
    EXPECT_THAT(stage.errors, ElementsAre("Missing resource: scenes/none"));
}

TEST(Bundle, FindsItsEntriesIgnoringCase) {
    const Bundle bundle(
        Zipped({{"Lake.glb", SampleGlb()}, {"bait_pike.png", SamplePng()}, {"notes.txt", "?"}}));
    // Names lose their extension but keep their case and order; an entry that is neither model nor
    // picture is left out.
    EXPECT_THAT(bundle.EntryNames(), ElementsAre("Lake", "bait_pike"));
    EXPECT_THAT(bundle.SceneNames(), ElementsAre("Lake"));
    EXPECT_EQ(bundle.FindModel("lake")->Name(), "Lake");
    EXPECT_EQ(bundle.FindTexture("BAIT_PIKE")->width, 1);
    EXPECT_EQ(bundle.FindModel("bait_pike"), nullptr);
    EXPECT_EQ(bundle.FindTexture("Lake"), nullptr);
}

TEST(Bundle, UnpacksAnEntryOnceAndLetsItOutliveTheBundle) {
    ModelPtr model;
    {
        // The two entries differ only in case and extension, so models and textures have to be
        // looked up separately.
        const Bundle bundle(Zipped({{"Lake.glb", SampleGlb()}, {"lake.png", SamplePng()}}));
        model = bundle.FindModel("Lake");
        EXPECT_EQ(bundle.FindModel("LAKE"), model);
        EXPECT_EQ(bundle.FindTexture("lake"), bundle.FindTexture("Lake"));
        EXPECT_EQ(bundle.FindTexture("lake")->width, 1);
    }
    EXPECT_EQ(model->Name(), "Lake");
}

TEST(Bundle, UnpacksAScenesModelForEachAskAndKeepsNone) {
    const Bundle bundle(Zipped({{"Lake.glb", SampleGlb()}}));
    // The returned pointer is a temporary, gone at the end of this statement; the model expires
    // with it unless the bundle kept a share.
    const std::weak_ptr<const Model> first = bundle.UnpackModel("lake");
    EXPECT_TRUE(first.expired());
    const ModelPtr second = bundle.UnpackModel("Lake");
    EXPECT_EQ(second->Name(), "Lake");
    // The second model is still held here, so a fresh one cannot reuse its address and pass for
    // the same.
    EXPECT_NE(bundle.UnpackModel("Lake"), second);
    EXPECT_EQ(bundle.UnpackModel("none"), nullptr);
}

TEST(Bundle, IsRefusedWholeWhenAnyOfItIsBad) {
    const std::string good = Zipped({{"a.glb", SampleGlb()}});
    std::string flipped = good;
    flipped[good.size() / 2] ^= 1;
    // The unpacked size stands in the entry's header and again in the index.
    const auto claiming = [&](std::string_view size) {
        // Offset 22 is the size field in the first local header, 24 the one in the index record.
        // Four bytes replace four, so the position found in the untouched archive still holds
        // after the first replacement.
        return std::string(good).replace(22, 4, size).replace(good.rfind("PK\1\2") + 24, 4, size);
    };
    // The sizes are little-endian: the first claims 2,147,483,647 bytes and the second 16. The
    // second gives its length of 4 because a plain literal would end at its first zero byte. In
    // the last two cases the message has to name the bad entry, even beside a good one.
    const std::pair<std::string, std::string> cases[] = {
        {"", "no entries"},
        {good.substr(0, good.size() - 1), "no complete zip"},
        {flipped, "does not unpack"},
        {claiming("\xff\xff\xff\x7f"), "too large"},
        {claiming({"\x10\0\0\0", 4}), "does not unpack"},
        {Zipped({{"../a.glb", SampleGlb()}}), "path"},
        {Zipped({{"a.glb", SampleGlb()}, {"b.png", SamplePng().substr(0, 50)}}), "b.png"},
        {Zipped({{"a.glb", SampleGlb(R"("mesh":0)", R"("mesh":7)")}}), "a.glb"},
    };
    for (const auto& [zip, reason] : cases) {
        // Constructing the bundle is enough to check every entry. The braces matter: with
        // parentheses this would declare a variable called zip.
        EXPECT_THAT(Refusal([&] { Bundle{zip}; }), HasSubstr(reason));
    }
}

}  // namespace
}  // namespace brinvale
