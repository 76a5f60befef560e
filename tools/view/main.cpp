/*
 * Draws models into a picture without a display: the command line becomes one Options value, every
 * model is hung on a shared shelf node, a camera is placed, the scene plays for the asked time and
 * a frame is saved. Models are added in command-line order because a later one may stand at a node
 * of an earlier one, and the grid is laid out only once all are there. Errors, bad usage included,
 * travel as exceptions to main, which prints their text and returns 1.
 */
#include <getopt.h>

#include <fstream>
#include <sstream>

#include "engine/animation/animator.h"
#include "engine/world/camera.h"
#include "engine/world/mesh_renderer.h"
#include "engine/world/model/model.h"
#include "platform/render/gl_objects.h"
#include "platform/render/renderer.h"
#include "support/stage.h"

namespace brinvale {
namespace {

// Also the message of the exceptions that ParseOptions and ReadNumbers throw. The defaults it
// names are set in Options and ParseOptions, so change them together.
constexpr auto usage = R"(Draws models into a PNG, with no display.
usage: brinvale-view [OPTION...] OUT.png MODEL.glb[@NODE]...
  MODEL.glb@NODE   stands the model at the node of that name in the models before it
  --hide A,B,...   hides every node of these names
  --sheet          each model side-on in a cell of its own, instead of all in one scene
  --size WxH       default 540x1170, or 1600x1000 for a sheet
  --time SECONDS   how long the scene plays first
  --trigger NAME   set on every animator at the start
  --turn X,Y,Z     turns each model, in degrees
  --from X,Y,Z     where the camera stands; default: as when fishing
  --look X,Y,Z     the camera's angles
  --ortho SIZE     an orthographic camera that sees twice this height)";

struct Options {
    bool sheet = false;
    // Zero means not given; ParseOptions fills it in once it knows whether a sheet is wanted.
    glm::ivec2 size{0};
    float time = 0;
    std::string trigger;
    std::vector<std::string> hidden;
    Vector3 turn{0};
    Vector3 from{0, 5, 0};
    Vector3 look{11, 0, 0};
    float orthographicSize = 0;
    std::string output;
    std::vector<std::string> models;
};

/// Numbers with any one character between them.
template <class... Numbers>
void ReadNumbers(const char* text, Numbers&... numbers) {
    std::istringstream stream(text);
    // Each number is read, then one separator skipped unless the text has ended: ignoring at the
    // end would fail the stream after the last number. "540x1170" gives 540, drops the x and gives
    // 1170; "540" alone fails at the second number and throws.
    if (!(... && (stream >> numbers && (stream.eof() || stream.ignore()))))
        throw std::runtime_error(usage);
}

Options ParseOptions(int argc, char** argv) {
    // The letters are only keys for the switch, as the short option string is empty. The empty
    // last entry ends the table for getopt_long.
    const option known[] = {{"sheet", 0, nullptr, 'c'}, {"size", 1, nullptr, 's'},
                            {"time", 1, nullptr, 't'},  {"trigger", 1, nullptr, 'g'},
                            {"turn", 1, nullptr, 'r'},  {"from", 1, nullptr, 'f'},
                            {"look", 1, nullptr, 'l'},  {"ortho", 1, nullptr, 'o'},
                            {"hide", 1, nullptr, 'h'},  {}};
    Options options;
    // Reads getopt's global optarg, so it works only while a flag with an argument is being
    // handled.
    const auto readVector = [](Vector3& vector) {
        ReadNumbers(optarg, vector.x, vector.y, vector.z);
    };
    for (int flag = 0; (flag = getopt_long(argc, argv, "", known, nullptr)) != -1;) {
        switch (flag) {
            case 'c': options.sheet = true; break;
            case 's': ReadNumbers(optarg, options.size.x, options.size.y); break;
            case 't': ReadNumbers(optarg, options.time); break;
            case 'g': options.trigger = optarg; break;
            case 'r': readVector(options.turn); break;
            case 'f': readVector(options.from); break;
            case 'l': readVector(options.look); break;
            case 'o': ReadNumbers(optarg, options.orthographicSize); break;
            case 'h': {
                // Repeated --hide flags add up, whereas a repeated value flag keeps its last
                // value.
                std::istringstream names(optarg);
                for (std::string name; std::getline(names, name, ',');)
                    options.hidden.push_back(name);
                break;
            }
            default: throw std::runtime_error(usage);
        }
    }
    if (argc - optind < 2) throw std::runtime_error(usage);
    options.output = argv[optind];
    options.models.assign(argv + optind + 1, argv + argc);
    // One side of zero or less replaces both: 0x500 gives the full default, not a mix.
    if (options.size.x <= 0 || options.size.y <= 0)
        options.size = options.sheet ? glm::ivec2(1600, 1000) : glm::ivec2(540, 1170);
    return options;
}

void HideNamed(SceneObject& object, const std::vector<std::string>& names) {
    if (std::ranges::find(names, object.name) != names.end()) object.SetActive(false);
    for (int child = 0; child < object.ChildCount(); ++child) HideNamed(object.Child(child), names);
}

void AddModel(std::string path, SceneObject& shelf, const Options& options) {
    // The grid scales and moves this holder, while --turn goes to the model beneath it, so neither
    // overwrites the other.
    SceneObject* parent = &shelf.AddChild("Holder");
    if (const size_t at = path.find('@'); at != std::string::npos) {
        parent = shelf.FindDescendant(path.substr(at + 1));
        if (!parent) throw std::runtime_error("no node " + path.substr(at + 1));
        path.resize(at);
    }
    std::ostringstream bytes;
    // Inserting no characters also sets the fail state, so an empty file is reported just like a
    // missing one.
    if (!(bytes << std::ifstream(path, std::ios::binary).rdbuf()))
        throw std::runtime_error("cannot read " + path);
    SceneObject& object = Model(path, bytes.view()).Instantiate(*parent);
    object.SetLocalEulerAngles(options.turn);
    if (auto* animator = object.FindInChildren<Animator>()) {
        if (!options.trigger.empty()) animator->SetTrigger(options.trigger);
    }
}

/// Fits each child of `shelf` into a cell of a grid that fills the camera's view.
void ArrangeInGrid(SceneObject& shelf, Camera& camera, Vector2 screen) {
    constexpr float cellShape = 1.5f;
    const auto count = static_cast<float>(shelf.ChildCount());
    // With n models in c columns a cell is x/c wide and y*c/n high; setting their ratio to
    // cellShape and solving for c gives this root. Six models on 1600x1000 give 2.53, so 3 columns
    // and 2 rows. The clamp needs at least one child, which ParseOptions ensures by demanding a
    // model.
    const int columns = std::clamp(RoundToInt(std::sqrt(count * screen.x / screen.y / cellShape)),
                                   1, shelf.ChildCount());
    const Vector2 cell = screen / Vector2(columns, std::ceil(count / static_cast<float>(columns)));
    for (int i = 0; i < shelf.ChildCount(); ++i) {
        SceneObject& holder = shelf.Child(i);
        const Bounds bounds = RestBoundsOf(holder);
        const Vector2 fit = cell * 0.9f / Vector2(bounds.Size());
        // The smaller ratio lets both width and height fit without distortion. In a 533x500 cell,
        // a 2x1 model gets min(240, 450) = 240.
        const float scale = std::min(fit.x, fit.y);
        // Rows count downwards but the world's y points up, hence the minus below. With 3 columns
        // and 2 rows on 1600x1000, model 4 gets (0, 250) and is placed at y = -250, in the lower
        // row.
        const Vector2 center = (Vector2(i % columns, i / columns) + 0.5f) * cell - screen / 2.0f;
        holder.SetLocalScale(scale);
        holder.SetLocalPosition(Vector3(center.x, -center.y, 0) - bounds.Center() * scale);
    }
    camera.orthographic = true;
    // Half the height in pixels makes one world unit one pixel, the unit the cells are measured
    // in.
    camera.orthographicSize = screen.y / 2;
    camera.farClip = 4 * screen.x;
    camera.Object().SetLocalPosition({0, 0, -2 * screen.x});
}

void Run(const Options& options) {
    const Window window({.size = options.size, .headless = true});
    Stage stage(window.ScreenSize());
    Renderer renderer(window, stage.engine);

    SceneObject& shelf = stage.scene.AddChild("Models");
    for (const std::string& path : options.models) AddModel(path, shelf, options);
    // Waits for all the models, so that a name is matched in each of them.
    HideNamed(shelf, options.hidden);
    auto& camera =
        stage.scene.AddChild("Camera").Add<Camera>({.fieldOfView = 63,
                                                    .orthographic = options.orthographicSize > 0,
                                                    .orthographicSize = options.orthographicSize,
                                                    .background = Color::Hex(0x9CCFE6)});
    // A sheet sets its own projection and position, so --from, --look and --ortho have no effect
    // on it.
    if (options.sheet) {
        ArrangeInGrid(shelf, camera, window.ScreenSize());
    } else {
        camera.Object().SetLocalPosition(options.from);
        camera.Object().SetLocalEulerAngles(options.look);
    }
    stage.RunFrame(0);
    stage.RunFor(options.time);
    // Taken after the scene has played, so the printed difference leaves out any draw calls made
    // before the capture.
    const std::uint64_t before = DrawCallCount();
    renderer.Capture().SavePng(options.output);
    fmt::print("{}: {} draw calls\n", options.output, DrawCallCount() - before);
}

}  // namespace
}  // namespace brinvale

int main(int argc, char** argv) {
    try {
        brinvale::Run(brinvale::ParseOptions(argc, argv));
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
