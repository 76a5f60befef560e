/*
 * Runs the whole game in one process with a development server, a fake device and a finger, and
 * steps it frame by frame. The device, the store and the server belong to the journey, the engine
 * and the game to a Client that Launch replaces, so a relaunch finds the same player and
 * preferences. RunFrame is the pulse: every wait, touch and drag goes through it, and it moves the
 * wall clock, calls the watcher and raises errors from the log. Tests name objects and expect
 * English texts; names are looked up in the scene, and shown texts are read back into English
 * first. Failures are thrown as JourneyFailure with the scene, the open dialogs and the last log
 * lines.
 */
#include "driver/journey.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <regex>

#include "driver/back_to_english.h"
#include "driver/sight.h"
#include "engine/core/engine.h"
#include "engine/ui/text.h"
#include "foundations/data/scene_names.h"
#include "foundations/language/languages_definition.h"
#include "foundations/text/number_formater.h"
#include "model/game_data.h"
#include "platform/canvas/sdl_typeface.h"
#include "platform/render/renderer.h"
#include "platform/system/dialog_presenter.h"
#include "platform/system/dialog_queue.h"
#include "scenes/game.h"
#include "startup/scenes/scene_loader.h"

namespace brinvale {
namespace {

// The screen's width is fixed; the window's shape decides only its height.
constexpr float screenWidth = 1125;
constexpr std::size_t logLinesInFailure = 8;
/// Below this share of its size a label is too small to read comfortably: its text needs a shorter
/// wording or its layout more room.
constexpr float smallestTextShare = 0.6f;

// Null if the variable is unset, and then no pictures are taken.
const char* PictureFolder() {
    return std::getenv("BRINVALE_PICTURES");
}

bool Holds(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}

int64_t SecondsSince1970(const WallClock& clock) {
    return std::chrono::system_clock::to_time_t(clock.UtcNow());
}

}  // namespace

/// One run of the program.
struct Journey::Client {
    Client(const Device& ports, const Window* window, bool sandbox)
        : engine(ports),
          renderer(window ? std::make_unique<Renderer>(*window, engine) : nullptr),
          game(engine, {.servers = {"localhost"}, .sandbox = sandbox}) {}

    // The renderer and the game are built on the engine, so it has to be declared first: it is
    // then made before them and destroyed after them.
    Engine engine;
    std::unique_ptr<Renderer> renderer;
    Game game;
};

// The server asks the device's wall clock for the time, so it ages with the frames and pauses of
// the journey. The members that read chosen have to be declared before options, which takes its
// contents away.
Journey::Journey(JourneyOptions chosen)
    : device{.randomSeed = chosen.seed},
      dice(chosen.seed),
      server({.contentFolder = chosen.serverContent,
              .store = store,
              .dice = dice,
              .clock = [this] { return SecondsSince1970(device.wallClock); },
              .starter = chosen.starter,
              .post = [this](const devserver::Letter& letter) { mail.push_back(letter); }}),
      network(server, device.wallClock),
      options(std::move(chosen)),
      logListener(std::bind_front(&Journey::Hear, this)),
      typeface(std::make_unique<SdlTypeface>(BRINVALE_CLIENT_CONTENT)) {
    glm::ivec2& size = options.window;
    // Expects a shape such as "750x1624". A number that cannot be read leaves the option's own
    // value in place.
    if (const char* shape = std::getenv("BRINVALE_WINDOW"))
        std::sscanf(shape, "%dx%d", &size.x, &size.y);
    if (const char* locale = std::getenv("BRINVALE_LOCALE")) options.locale = locale;
    device.shell.facts.locale = options.locale;
    // A window of 500x1000 gives a screen of 1125x2250.
    device.screenSize = {screenWidth, std::round(screenWidth * size.y / size.x)};
    if (options.draw || PictureFolder())
        window = std::make_unique<Window>(Window::Config{.size = size, .headless = true});
}

// Defaulted here because Client is defined in this file, and deleting it needs the whole type.
Journey::~Journey() = default;

void Journey::Launch() {
    // The old run has to end before the new one starts, as both use the same device and network.
    client.reset();
    device.shell.dialogs.clear();
    ContentCache& cache = options.cache ? *options.cache : device.cache;
    const Device ports{device.preferences, network,          device.content,   cache,
                       device.audio,       device.shell,     device.wallClock, *typeface,
                       device.screenSize,  device.randomSeed};
    client = std::make_unique<Client>(ports, window.get(), options.sandbox);
}

void Journey::Start() {
    Launch();
    WaitUntilPlaying();
}

bool Journey::IsPlaying() const {
    // The loader can still be null early in the launch.
    const auto& loader = Context().services.sceneLoader;
    return loader && !loader->IsLoadingScene() &&
           GetEngine().scenes.ActiveName() != firstSceneName && !Sees("CoverCanvas/Cover");
}

void Journey::WaitUntilPlaying() {
    WaitFor("a playable scene", [this] { return IsPlaying(); });
}

// The hours pass on the wall clock alone while the engine is paused; the single frame after them
// is where the game finds out.
void Journey::Pause(double seconds) {
    GetEngine().SetPaused(true);
    device.wallClock.Advance(seconds);
    GetEngine().SetPaused(false);
    RunFrame();
}

void Journey::RunFrame(float seconds) {
    device.wallClock.Advance(seconds);
    if (watcher) watcher->BeforeFrame();
    GetEngine().RunFrame(seconds);
    if (watcher) watcher->AfterFrame();
    // Waits until the game has stored a player id, then edits that player once: the exchange
    // leaves the option empty.
    if (options.arrange && PlayerId() != 0) EditPlayer(std::exchange(options.arrange, {}));
    // Hear only notes the error, as it is called from within the logging; it is thrown here, once
    // the frame is complete. Emptying it keeps a caught failure from being raised again by the
    // next frame.
    if (!firstError.empty()) Fail("The log has an error: " + std::exchange(firstError, {}));
}

void Journey::RunFor(float seconds) {
    for (int left = RoundToInt(seconds / frameTime); left > 0; --left) RunFrame();
}

// The condition is checked before the first frame and once more after the last: a limit of three
// frames allows four checks. One that already holds costs no frame.
void Journey::WaitFor(std::string_view what, const Condition& condition, float limitSeconds) {
    for (int left = RoundToInt(limitSeconds / frameTime); !condition(); --left) {
        if (left == 0) Fail(fmt::format("Waited in vain for {}", what));
        RunFrame();
    }
}

SceneObject& Journey::WaitFor(std::string_view name, float limitSeconds) {
    WaitFor(
        name, [&] { return Sees(name); }, limitSeconds);
    // No frame has run since the check that succeeded, so the object is still there. The reference
    // lasts only as long as the object does.
    return *Find(name);
}

void Journey::WaitUntilGone(std::string_view name, float limitSeconds) {
    WaitFor(
        fmt::format("{} to go", name), [&] { return !Sees(name); }, limitSeconds);
}

void Journey::WaitForText(std::string_view name, std::string_view part, float limitSeconds) {
    // Sees comes first because Text would itself wait for a missing object, within this wait.
    const auto shown = [&] { return Sees(name) && Holds(Text(name), part); };
    WaitFor(fmt::format("\"{}\" in {}", part, name), shown, limitSeconds);
}

const BackToEnglish* Journey::English() const {
    // The language that the player chose in the settings, once the game has heard of it.
    std::string language(LanguagesDefinition::GetLanguageID(options.locale));
    if (client && !Data().account.playerSettings.Language.empty())
        language = Data().account.playerSettings.Language;
    if (language == LanguagesDefinition::DefaultLanguage) return nullptr;
    // The entry is kept even if the language has no texts; it then stays null, the file is looked
    // for only once, and the text shown counts as English.
    const auto [reader, added] = english.try_emplace(language);
    if (added && BackToEnglish::Knows(language))
        reader->second = std::make_unique<BackToEnglish>(language);
    return reader->second.get();
}

std::string Journey::InEnglish(const std::string& shown) const {
    const BackToEnglish* english = English();
    return english ? (*english)(shown) : shown;
}

void Journey::AnswerNativeDialog(std::string_view title) {
    const auto& dialogs = device.shell.dialogs;
    WaitFor(fmt::format("the dialog \"{}\"", title),
            [&] { return !dialogs.empty() && InEnglish(dialogs.front().title) == title; });
    device.shell.Choose();
    RunFrame();
}

SceneObject* Journey::Find(std::string_view name) const {
    // Several objects may share a name; the first visible one is meant.
    for (SceneObject* object : sight::Named(GetEngine(), name)) {
        if (sight::IsVisible(*object)) return object;
    }
    return nullptr;
}

// One touchable object among those of the name is enough. Unlike Reach, this neither waits nor
// scrolls.
bool Journey::CanTap(std::string_view name) const {
    return std::ranges::any_of(sight::Named(GetEngine(), name), [](const SceneObject* object) {
        return sight::WhyUntouchable(*object).empty();
    });
}

std::string Journey::Text(std::string_view name) {
    SceneObject& shown = WaitFor(name);
    const BackToEnglish* english = English();
    return english ? sight::TextOf(shown, *english) : sight::TextOf(shown);
}

std::string Journey::Translation(std::string_view key) const {
    // A key that the language lacks is logged, and so fails the journey.
    return Data().foundation.language.GetTranslation(key);
}

void Journey::Picture(std::string_view name) {
    if (!PictureFolder()) return;
    std::filesystem::create_directories(PictureFolder());
    const std::string picture = fmt::format("{}_{}x{}", name, options.window.x, options.window.y);
    const std::string path = fmt::format("{}/{}.png", PictureFolder(), picture);
    // Comes before the dialog is put in, so only the game's own texts are noted.
    NoteShrunkTexts(picture);
    if (device.shell.dialogs.empty()) return GetRenderer()->Capture().SavePng(path);

    // The fake shell only lists its dialogs, so the real presenter steps in for the picture.
    DialogQueue queue;
    queue.Add(device.shell.dialogs.front());
    SceneObject& presenter = GetEngine().scenes.PersistentRoot().AddChild("Dialogs");
    presenter.Add<DialogPresenter>(queue);
    // Frames of no length, run on the engine directly, bring the dialog in and take it out again
    // without moving the journey's clock or calling the watcher.
    GetEngine().RunFrame(0);
    GetRenderer()->Capture().SavePng(path);
    presenter.Destroy();
    GetEngine().RunFrame(0);
}

void Journey::NoteShrunkTexts(std::string_view picture) {
    // The type needs its namespace, since Journey's own Text hides it here.
    const std::vector<brinvale::Text*> shrunk = sight::ShrunkTexts(GetEngine(), smallestTextShare);
    if (shrunk.empty()) return;
    // Appends, so the notes of all pictures gather in one file. A text shown at 11 instead of 20
    // is noted as "55 %".
    std::FILE* notes = std::fopen(fmt::format("{}/shrunk.txt", PictureFolder()).c_str(), "a");
    if (!notes) return;
    for (brinvale::Text* text : shrunk) {
        fmt::print(notes, "{}: {} at {:.0f} %: {}\n", picture, text->Object().Path(),
                   100 * text->ShownFontSize() / text->FontSize(), text->GetText());
    }
    std::fclose(notes);
}

Vector2 Journey::Reach(std::string_view name, float limitSeconds) {
    // A control that never rests, such as a bobbing one, is touched on the move.
    constexpr int patienceFrames = 45;
    // Rest is counted from one look to the next, so a still control is returned at the fourth look
    // in a row and one that keeps moving at the 45th.
    constexpr int restFrames = 3;

    std::string reason;
    Vector2 lastCenter{0};
    int touchableFor = 0;
    int restingFor = 0;
    // The frame runs in the loop's header, so that continue passes through it too.
    for (int left = RoundToInt(limitSeconds / frameTime); left >= 0; --left, RunFrame()) {
        const std::vector<SceneObject*> candidates = sight::Named(GetEngine(), name);
        const auto touchable = std::ranges::find_if(candidates, [](const SceneObject* object) {
            return sight::WhyUntouchable(*object).empty();
        });
        if (touchable == candidates.end()) {
            // Being covered or hidden for one frame starts both counts again.
            touchableFor = restingFor = 0;
            reason = candidates.empty() ? "there is no such active object"
                                        : sight::WhyUntouchable(*candidates.front());
            if (!candidates.empty()) sight::ScrollIntoView(*candidates.front());
            continue;
        }
        const Vector2 center = sight::CenterOf(**touchable);
        // Compares with the centre of the look before and stores the new one in the same step.
        // Less than half a unit counts as resting.
        const bool rests = glm::distance(center, std::exchange(lastCenter, center)) < 0.5f;
        restingFor = rests ? restingFor + 1 : 0;
        if (restingFor == restFrames || ++touchableFor == patienceFrames) return center;
    }
    Fail(fmt::format("Cannot touch {}: {}", name, reason));
}

void Journey::TapAt(Vector2 point) {
    Press(point);
    Release();
}

void Journey::Press(Vector2 point) {
    // The finger's place is remembered, as DragTo starts from it and Release lifts there.
    GetEngine().input.Press(finger = point);
    RunFrame();
}

void Journey::DragTo(Vector2 point, float seconds) {
    for (int left = std::max(1, RoundToInt(seconds / frameTime)); left > 0; --left) {
        // A growing share of a shrinking way makes equal steps: over four frames from 0 to 100 the
        // shares 1/4, 1/3, 1/2 and 1 give 25, 50, 75 and 100. The last share is 1, so the drag
        // ends exactly on the point.
        GetEngine().input.Move(finger = Lerp(finger, point, 1.0f / static_cast<float>(left)));
        RunFrame();
    }
}

void Journey::Release() {
    GetEngine().input.Release(finger);
    RunFrame();
}

void Journey::Type(std::string_view field, std::string_view text) {
    TypeAt(Reach(field), text);
}

void Journey::TypeAt(Vector2 point, std::string_view text, bool enter) {
    TapAt(point);
    Input& input = GetEngine().input;
    input.PressKey(Key::End);
    // Empties the field from its end; of a text longer than 320 letters the beginning would stay.
    for (std::size_t letter = 0; letter < 320; ++letter) input.PressKey(Key::Backspace);
    input.Type(text);
    RunFrame();
    if (enter) input.PressKey(Key::Enter);
    RunFrame();
}

void Journey::ExpectCountersMatchServer() {
    static constexpr std::pair<const char*, const char*> counters[] = {
        {"stars", "StarsCounter/Amount"},       {"pearls", "PearlsCounter/Amount"},
        {"crystals", "CrystalsCounter/Amount"}, {"bucks", "BucksCounter/Amount"},
        {"gold", "GoldCounter/Amount"},         {"wood", "WoodCounter/Amount"},
    };
    // Replies still under way could change the player after it is loaded below.
    WaitFor("the server's replies", [this] { return network.IsIdle(); });
    const devserver::Player player = Player();
    for (const auto& [currency, label] : counters) {
        // The fishing scene shows wood only while some flies in.
        if (std::string_view(currency) == "wood" && !Sees(label)) continue;
        const std::string owned = NumberFormater::Format(player.Count(currency));
        // Counters may lag behind the server, so each gets time to arrive. The message is put
        // together before the wait and names the amount shown at its start.
        WaitFor(fmt::format("{} {} in place of {}", owned, currency, Text(label)),
                [&, label = label] { return Text(label) == owned; });
    }
    if (!Sees("DuelEntry/FreeDuels")) return;
    // "3/5": the free duels left, out of a full hand.
    const auto shown = [this] {
        const std::string text = Text("DuelEntry/FreeDuels");
        std::smatch free;
        // With "3/5" this gives 3. A text without such a pair gives -1, which no number of duels
        // held equals, so the wait goes on.
        return std::regex_search(text, free, std::regex("([0-9]+)/[0-9]+")) ? std::stoi(free[1])
                                                                            : -1;
    };
    const int held = FreeDuels();
    WaitFor(fmt::format("{} free duels in place of {}", held, shown()),
            [&] { return shown() == held; });
}

int Journey::FreeDuels() {
    const devserver::DuelTuning& tuning = server.Tables().duels;
    const std::optional<std::string> record = store.Record("dueller", PlayerId());
    const nlohmann::json held =
        record && !record->empty() ? nlohmann::json::parse(*record) : nlohmann::json::object();
    int free = held.value("free", -1);
    // Without a record, or without a count in it, the hand is full.
    if (free < 0) return tuning.freeDuels;
    // Those that have come back since it was written.
    const int64_t now = SecondsSince1970(device.wallClock);
    // With a full hand of 5 and one back every 600 s, 3 duels counted from 1000 are 5 at 2300: one
    // returned at 1600, one at 2200. It stops at a full hand, however long ago the record was
    // written.
    for (int64_t since = held.value("freeSince", int64_t{0});
         free < tuning.freeDuels && now >= since + tuning.freeDuelEvery;
         since += tuning.freeDuelEvery)
        ++free;
    return free;
}

int Journey::Logged(std::string_view text) const {
    return static_cast<int>(
        std::ranges::count_if(log, [text](const std::string& line) { return Holds(line, text); }));
}

Engine& Journey::GetEngine() const {
    // Context and GetRenderer use the client without this check, so they need a launch first.
    if (!client) throw JourneyFailure("The client has not been started");
    return client->engine;
}

const SceneContext& Journey::Context() const {
    return client->game.Context();
}

GameData& Journey::Data() const {
    return Context().data;
}

Renderer* Journey::GetRenderer() const {
    return client->renderer.get();
}

devserver::PlayerId Journey::PlayerId() const {
    // An id not stored yet reads as an empty string and gives 0, which RunFrame takes as no player
    // yet.
    return std::atoll(device.preferences.GetString("user_id").c_str());
}

devserver::Player Journey::Player() {
    // Returned by value: changes to it do not reach the store, which is what EditPlayer is for.
    return store.Load(PlayerId());
}

void Journey::EditPlayer(const std::function<void(devserver::Player&)>& change) {
    store.Edit(PlayerId(), change);
}

void Journey::Hear(LogKind kind, std::string_view line) {
    log.emplace_back(line);
    // Missing translations and sprites count as errors, although they are logged at a lower level.
    if (kind < LogKind::Error && !Holds(line, " not found in  dictionary. key return instead") &&
        !Holds(line, "No sprite"))
        return;
    const auto excuses = [line](const std::string& text) { return Holds(line, text); };
    // Only the first error is kept, as later ones often follow from it; the log holds them all.
    if (firstError.empty() && std::ranges::none_of(tolerated, excuses)) firstError = line;
}

void Journey::Fail(const std::string& reason) {
    std::string report = fmt::format("{}\n  in the scene {}, {:.2f} s after the launch", reason,
                                     GetEngine().scenes.ActiveName(), GetEngine().clock.RealNow());
    for (const NativeDialog& dialog : device.shell.dialogs)
        report += fmt::format("\n  under the dialog \"{}\"", dialog.title);
    const std::size_t lines = LinesInFailure(logLinesInFailure);
    for (const std::string& line : std::span(log).last(std::min(log.size(), lines)))
        report += "\n  log: " + line;
    // Taken after the report is complete, so what the picture itself logs does not push out the
    // lines that led here.
    Picture("failure");
    throw JourneyFailure(report);
}

std::size_t LinesInFailure(std::size_t usual) {
    const char* wanted = std::getenv("BRINVALE_LOG_LINES");
    // The variable can only raise the number: "20" gives 20, while "3" or a word leaves the usual
    // 8.
    return wanted ? std::max<std::size_t>(usual, std::strtoul(wanted, nullptr, 10)) : usual;
}

}  // namespace brinvale
