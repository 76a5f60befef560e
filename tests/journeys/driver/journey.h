#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "driver/local_network.h"
#include "engine/core/log.h"
#include "foundations/language/dictionary_keys.h"
#include "foundations/language/format.h"
#include "support/fake_device.h"

namespace brinvale {

class BackToEnglish;
class Engine;
class Renderer;
class SceneObject;
class Window;
struct GameData;
struct SceneContext;

/// Ends a journey that did not go as told.
struct JourneyFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Told around each frame of the game, as the benchmark is to draw and time it.
class FrameWatcher {
public:
    virtual ~FrameWatcher() = default;
    virtual void BeforeFrame() = 0;
    virtual void AfterFrame() = 0;
};

struct JourneyOptions {
    /// What the player registers with: a row of starters.tsv.
    std::string starter = "new";
    /// Changes the player right after the registration, before the client hears of them.
    std::function<void(devserver::Player&)> arrange;
    std::uint64_t seed = 1;
    /// The development server's content; ServerContentWith makes one with other numbers.
    std::string serverContent = BRINVALE_SERVER_CONTENT;
    /// The window that the game is laid out for. BRINVALE_WINDOW=768x1024 overrides it.
    glm::ivec2 window{540, 1170};
    /// The device's language and region. BRINVALE_LOCALE=de_DE overrides it, to see the pictures
    /// in German.
    std::string locale = "en_US";
    /// Has a renderer even when no pictures are asked for.
    bool draw = false;
    /// As --sandbox: there are adverts and a store.
    bool sandbox = false;
    /// Where downloads are kept, as a real device keeps them on disk; the device's memory if null.
    ContentCache* cache = nullptr;
};

/// Plays the real game on a virtual clock, against the development server's rules.
///
/// Any error or missing translation in the log throws JourneyFailure, as does a step that cannot
/// be taken. A `name` is an object's, or "Shop/Close" for a "Close" anywhere under a "Shop".
class Journey {
public:
    static constexpr float frameTime = 1.0f / 60;
    using Condition = std::function<bool()>;

    explicit Journey(JourneyOptions options = {});
    ~Journey();

    // The client's life

    /// Starts the client, ending a running one, on the same preferences and cache. No frame is run.
    void Launch();
    /// Launch and WaitUntilPlaying; also the way to restart.
    void Start();
    /// A playable scene is loaded and uncovered.
    bool IsPlaying() const;
    void WaitUntilPlaying();
    /// Puts the game in the background for a while.
    void Pause(double seconds);

    // Time

    void RunFrame(float seconds = frameTime);
    void RunFor(float seconds);
    /// `what` ends the sentence "Waited in vain for ...".
    void WaitFor(std::string_view what, const Condition& condition, float limitSeconds = 30);
    /// Until it is visible.
    SceneObject& WaitFor(std::string_view name, float limitSeconds = 30);
    void WaitUntilGone(std::string_view name, float limitSeconds = 30);
    /// Until the visible text holds `part`.
    void WaitForText(std::string_view name, std::string_view part, float limitSeconds = 30);
    /// Waits for the system's dialog with that title, and presses its first button.
    void AnswerNativeDialog(std::string_view title);

    // Eyes

    /// The first visible one, or null.
    SceneObject* Find(std::string_view name) const;
    bool Sees(std::string_view name) const { return Find(name) != nullptr; }
    bool CanTap(std::string_view name) const;
    /// A label's text, or all the texts under an object with a blank between. Waits to see it.
    /// In another language it is read as English, so that a journey's checks hold in any.
    std::string Text(std::string_view name);
    /// The game's text for the key in the language that it speaks, with the arguments in its
    /// places: what a journey expects to be shown where it does not read the text back as English,
    /// so that in English it is the English text itself.
    std::string Translation(std::string_view key) const;
    template <class... Args>
    std::string Translation(DictionaryKeys key, const Args&... arguments) const {
        return Format(Translation(NameOf(key)), arguments...);
    }
    /// Writes <name>_<width>x<height>.png into the folder that BRINVALE_PICTURES names, if any.
    void Picture(std::string_view name);

    // Fingers. Points are screen pixels with y up; each step runs at least one frame.

    /// Waits until the control is in view, uncovered, enabled and at rest, and gives its centre.
    Vector2 Reach(std::string_view name, float limitSeconds = 10);
    void Tap(std::string_view name) { TapAt(Reach(name)); }
    void TapAt(Vector2 point);
    void Press(Vector2 point);
    void DragTo(Vector2 point, float seconds = 0.2f);
    void Release();
    /// Taps the field, empties it, types the text and ends the editing with Enter.
    void Type(std::string_view field, std::string_view text);
    /// As Type, on the field at that point, and ending with Enter only if asked.
    void TypeAt(Vector2 point, std::string_view text, bool enter = true);

    // Checks

    /// Waits until the balances that the player is shown are the server's, and the free duels
    /// too while the duel entry shows them.
    void ExpectCountersMatchServer();
    /// The free duels that the server holds for the player, with those that came back since.
    int FreeDuels();
    /// Errors that hold this text no longer fail the journey.
    void Tolerate(std::string text) { tolerated.push_back(std::move(text)); }
    /// How many log lines hold the text.
    int Logged(std::string_view text) const;
    /// Throws JourneyFailure with the reason, where the game stands and the last lines of the log.
    [[noreturn]] void Fail(const std::string& reason);

    // Behind the screen

    Engine& GetEngine() const;
    const SceneContext& Context() const;
    GameData& Data() const;
    /// Null unless the journey draws.
    Renderer* GetRenderer() const;
    const Window* GetWindow() const { return window.get(); }
    /// The server's record of the signed-in player.
    devserver::Player Player();
    void EditPlayer(const std::function<void(devserver::Player&)>& change);

    FakeDevice device;
    devserver::Store store;
    devserver::Dice dice;
    /// What the server has mailed, oldest first.
    std::vector<devserver::Letter> mail;
    devserver::GameServer server;
    LocalNetwork network;
    std::vector<std::string> log;
    FrameWatcher* watcher = nullptr;

private:
    struct Client;

    void Hear(LogKind kind, std::string_view line);
    std::string InEnglish(const std::string& shown) const;
    /// Null while the game speaks English.
    const BackToEnglish* English() const;
    /// Adds the labels shrunk too far in the picture to shrunk.txt beside it.
    void NoteShrunkTexts(std::string_view picture);
    devserver::PlayerId PlayerId() const;

    JourneyOptions options;
    std::vector<std::string> tolerated;
    std::string firstError;
    Vector2 finger{0};
    LogListener logListener;
    /// By language, made when first needed; null for one that the game shows in English.
    mutable std::map<std::string, std::unique_ptr<BackToEnglish>> english;
    std::unique_ptr<Typeface> typeface;
    std::unique_ptr<Window> window;
    std::unique_ptr<Client> client;
};

/// How many of its last log lines, steps or messages a failure shows: the usual number, unless
/// BRINVALE_LOG_LINES asks for more, to follow a failure back.
std::size_t LinesInFailure(std::size_t usual);

}  // namespace brinvale
