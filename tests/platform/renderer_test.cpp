/*
 * Draws small scenes into a headless window and compares single pixels with colours worked out by
 * hand. Each test fills the stage's scene, and each look at a pixel captures the scene as it is at
 * that moment, so a test can change an object and look again. One test drives the world pass
 * directly instead. When a test ends, the fixture also checks that neither OpenGL nor the engine
 * has reported an error.
 */
#include "platform/render/renderer.h"

#include <gmock/gmock.h>

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/world/camera.h"
#include "engine/world/light.h"
#include "engine/world/line_renderer.h"
#include "engine/world/mesh_renderer.h"
#include "engine/world/sprite_renderer.h"
#include "platform/render/world_pass.h"
#include "support/sample_content.h"
#include "support/stage.h"

namespace brinvale {
namespace {

// Each channel may be off by 3, which leaves room for rounding. The channels are signed integers,
// so a difference below zero does not wrap.
MATCHER_P3(IsRgb, r, g, b, "") {
    *result_listener << arg.r << ", " << arg.g << ", " << arg.b;
    return glm::all(glm::lessThanEqual(glm::abs(arg - glm::ivec3(r, g, b)), glm::ivec3(3)));
}

constexpr Color red{1, 0, 0};
constexpr Color green{0, 1, 0};

// Once this resumes, neither the camera nor its subject can add to a picture, so whatever the
// picture shows was drawn before the frame's end.
Routine PutAwayAtEndOfFrame(Camera& camera, MeshRenderer& subject) {
    co_await EndOfFrame();
    camera.SetEnabled(false);
    subject.SetEnabled(false);
}

/// A picture of 40 by 40 pixels that shows 4 by 4 units around the origin.
struct RendererTest : testing::Test {
    // The camera looks along positive z, so a smaller z is nearer. One unit is 10 pixels, and the
    // origin falls on pixel (20, 20).
    RendererTest() { camera.Object().SetPosition({0, 0, -10}); }
    ~RendererTest() override {
        // The body runs before the members are destroyed, so the window is still there to be asked
        // for errors.
        EXPECT_EQ(glGetError(), GL_NO_ERROR);
        EXPECT_THAT(stage.errors, testing::IsEmpty());
    }

    MeshRenderer& AddSquare(Material material, Vector3 position = Vector3(0),
                            Mesh mesh = QuadMesh()) {
        SceneObject& object = stage.scene.AddChild("Square");
        object.SetPosition(position);
        object.SetLocalScale(2);
        return object.Add<MeshRenderer>(std::make_shared<Mesh>(std::move(mesh)),
                                        std::move(material));
    }
    // Unlit, so the colour reaches the picture without any light in the scene.
    static Material Flat(Color color, Blending blending = Blending::Opaque) {
        return {.shading = Shading::Unlit, .blending = blending, .color = color};
    }
    // Rows count from the top: a point at y = 1 is in row 10.
    glm::ivec3 Pixel(int x = 20, int y = 20) { return renderer.Capture().At(x, y); }

    // The stage and the renderer are built from the window, so it has to come first; it is also
    // destroyed last.
    const Window window{{.size = {40, 40}, .headless = true}};
    Stage stage{window.ScreenSize()};
    Renderer renderer{window, stage.engine};
    Camera& camera = stage.scene.AddChild("Camera").Add<Camera>(
        {.orthographic = true, .orthographicSize = 2, .background = colors::black});
};

TEST_F(RendererTest, LightsASurfaceByItsLayersSunThenFogsIt) {
    auto& air =
        stage.scene.Add<Environment>({.ambientSky = {0.4f, 0, 0}, .ambientGround = colors::black});
    auto& sun = stage.scene.AddChild("Sun").Add<Light>({.color = green, .intensity = 0.8f});
    // Bright, but meant for layer 3 only. If it reached the square, every channel would be too
    // high.
    stage.scene.AddChild("Other").Add<Light>({.intensity = 5, .layers = MaskOf(3)});
    MeshRenderer& square = AddSquare({});
    // An upright surface gets half of the sky's 0.4 red and half of the black ground: 0.2 * 255 =
    // 51. The sun meets it head on: 0.8 * 255 = 204.
    EXPECT_THAT(Pixel(), IsRgb(51, 204, 0));
    // At 60 degrees the sun gives cos 60 = 0.5 of its light, so green falls from 204 to 102.
    sun.Object().SetLocalEulerAngles({60, 0, 0});
    EXPECT_THAT(Pixel(), IsRgb(51, 102, 0));

    // The square is 10 units away and the fog is full at 20, so half of each colour is fog: 51
    // becomes 25, 102 becomes 51, and blue rises to 128.
    air.fogColor = {0, 0, 1};
    air.fogEnd = 20;
    EXPECT_THAT(Pixel(), IsRgb(25, 51, 128));
    square.material.fog = false;
    square.Object().SetLocalEulerAngles({0, 180, 0});
    EXPECT_THAT(Pixel(), IsRgb(0, 0, 0)) << "its back is not drawn";
    // The back must be lit as if it were a front, which gives the same colour as before the turn.
    square.material.twoSided = true;
    EXPECT_THAT(Pixel(), IsRgb(51, 102, 0));
}

TEST_F(RendererTest, BlendsFromFarToNearAndSkipsWhatItCannotSee) {
    // The nearest is added first, so blending in the order of adding would give another colour.
    AddSquare(Flat(green.WithAlpha(0.5f), Blending::Transparent), {0, 0, -2});
    AddSquare(Flat(red.WithAlpha(0.5f), Blending::Transparent), {0, 0, -1});
    AddSquare(Flat({0, 0, 1}));
    AddSquare(Flat(colors::white, Blending::Additive), {0, 0, 1});
    AddSquare(Flat(colors::white.WithAlpha(0.4f), Blending::CutOut), {0, 0, -3});
    AddSquare(Flat(red), {9, 0, 0});
    AddSquare(Flat(red), {0, 0, -5}).Object().layer = 7;
    camera.layers = MaskOf(0);

    const auto before = DrawCallCount();
    // Blue under half red is (128, 0, 128), and half green over that is (64, 128, 64). The
    // additive square is hidden behind the blue one, and the cut-out's alpha of 0.4 is too low to
    // leave a pixel.
    EXPECT_THAT(Pixel(), IsRgb(64, 128, 64));
    // Of the seven squares, the one outside the view and the one on layer 7 must not cost a draw
    // call. The hidden one and the cut-out still do.
    EXPECT_EQ(DrawCallCount() - before, 5);
}

TEST_F(RendererTest, BonesAndBlendShapesMoveTheMesh) {
    Mesh mesh = QuadMesh();
    // Every corner follows bone 1 alone, so moving that bone moves the whole square.
    mesh.boneWeights.assign(4, {.bones = {1, 0, 0, 0}});
    mesh.blendShapes.assign(6, std::vector<VertexShift>(4));
    // Only the last of six shapes moves anything, so a mix-up of indices would show.
    mesh.blendShapes[5].assign(4, {.position = {0, 2, 0}});
    mesh.RecalculateBounds();
    MeshRenderer& square = AddSquare(Flat(red), Vector3(0), std::move(mesh));
    SceneObject& bone = stage.scene.AddChild("Bone");
    square.bones = {{square.Object()}, {bone}};

    bone.SetPosition({1, 0, 0});
    EXPECT_THAT(Pixel(), IsRgb(0, 0, 0));
    EXPECT_THAT(Pixel(30, 20), IsRgb(255, 0, 0));
    // Weights go up to 100, so 50 applies half of the 2 units: one unit up, from row 20 to row 10.
    square.SetBlendShapeWeight(5, 50);
    EXPECT_THAT(Pixel(30, 20), IsRgb(0, 0, 0));
    EXPECT_THAT(Pixel(30, 10), IsRgb(255, 0, 0));
}

TEST_F(RendererTest, APictureIsTakenBeforeTheFrameEndsAndKeptUpright) {
    const TexturePtr picture = BlankTexture(16, 16);
    auto& taker = camera.Object().Add<Camera>(
        {.orthographic = true, .orthographicSize = 2, .target = picture});
    MeshRenderer& subject = AddSquare(Flat(green), {0, 1, 0});
    taker.StartRoutine(PutAwayAtEndOfFrame(taker, subject));
    stage.RunFrames(2);

    // Red is set only after the picture was taken. Red in row 30 must therefore come through an
    // empty part of the picture, and green in row 10 shows that it is not upside down.
    camera.background = red;
    stage.scene.Add<SpriteRenderer>({.sprite = MakeSprite("", picture), .size = {4, 4}});
    EXPECT_THAT(Pixel(20, 10), IsRgb(0, 255, 0));
    EXPECT_THAT(Pixel(20, 30), IsRgb(255, 0, 0));
}

TEST_F(RendererTest, DrawsTexturesAndHairlines) {
    Material material = Flat(colors::white, Blending::Transparent);
    material.texture = Texture::FromPng(SamplePng());
    material.repeatTexture = false;
    AddSquare(material);
    // A hundredth of a pixel wide, at 20 - 15.5 = 4.5, the middle of row 4. It must still show
    // there as grey and leave row 6 black.
    stage.scene.Add<LineRenderer>({.width = 0.001f}).positions = {{-2, 1.55f, 0}, {2, 1.55f, 0}};

    EXPECT_THAT(Pixel(20, 11), IsRgb(255, 0, 0));
    // Blue at half strength over the black background.
    EXPECT_THAT(Pixel(20, 28), IsRgb(0, 0, 128));
    EXPECT_THAT(Pixel(20, 4), IsRgb(141, 141, 141));
    EXPECT_THAT(Pixel(20, 6), IsRgb(0, 0, 0));
}

TEST_F(RendererTest, InACanvasALaterModelCoversAnEarlierOneHoweverFarItIs) {
    WorldPass pass(stage.engine);
    renderer.Draw();
    pass.BeginCanvases(window.PictureArea());
    // More of them than there are slices of the depth.
    for (int i = 0; i <= 40; ++i) {
        SceneObject& model = stage.scene.AddChild("Element", {}).AddChild("Model");
        model.SetPosition({560, 560, i * 10});
        model.SetLocalScale(500);
        pass.DrawInCanvas(
            model.Add<MeshRenderer>(std::make_shared<Mesh>(QuadMesh()), Flat(i < 40 ? red : green)),
            i < 40 ? 1 : 0.5f);
    }
    EXPECT_THAT(Screenshot(window.PictureArea()).At(20, 20), IsRgb(128, 128, 0));
}

TEST_F(RendererTest, DrawsSpritesAndLettersOverTheWorld) {
    camera.background = green;
    SceneObject& canvas = stage.scene.AddChild("Canvas");
    canvas.Add<Canvas>();
    auto& image =
        canvas.Add<Image>({.sprite = MakeSprite("sample", Texture::FromPng(SamplePng()))});
    EXPECT_THAT(Pixel(20, 2), IsRgb(255, 0, 0));
    // The half-transparent blue of the sample over the green world: half of each.
    EXPECT_THAT(Pixel(20, 37), IsRgb(0, 127, 128));
    image.SetGreyed(true);
    // Grey by brightness: red counts for 0.299, and 0.299 * 255 = 76.
    EXPECT_THAT(Pixel(20, 2), IsRgb(76, 76, 76));

    image.SetEnabled(false);
    canvas.Add<Text>({.text = "x", .size = 800, .outline = red, .outlineWidth = 0.1f});
    // From the middle of the letter to the right come its white fill, its red outline and then the
    // world behind it.
    EXPECT_THAT(Pixel(20, 20), IsRgb(255, 255, 255));
    EXPECT_THAT(Pixel(26, 20), IsRgb(255, 0, 0));
    EXPECT_THAT(Pixel(30, 20), IsRgb(0, 255, 0));
}

TEST_F(RendererTest, MasksAndFadesAModelInsideACanvas) {
    SceneObject& canvas = stage.scene.AddChild("Canvas");
    canvas.Add<Canvas>();
    canvas.Add<Image>({.color = green});
    SceneObject& leftHalf = canvas.AddChild("Half", Placement::Between({0, 0}, {0.5f, 1}));
    leftHalf.Add<Mask>();
    leftHalf.Add<CanvasGroup>({.alpha = 0.5f});
    SceneObject& model = AddSquare(Flat(red)).Object();
    // Large enough to cover the whole canvas, so only the mask can keep it out of the right half.
    // On the left, the group's alpha of 0.5 mixes it evenly with the green image.
    model.SetParent(leftHalf, SceneObject::Keep::LocalPlace);
    model.SetLocalScale(3000);
    EXPECT_THAT(Pixel(10, 20), IsRgb(128, 128, 0));
    EXPECT_THAT(Pixel(30, 20), IsRgb(0, 255, 0));
}

}  // namespace
}  // namespace brinvale
