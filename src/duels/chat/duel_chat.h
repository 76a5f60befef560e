#pragma once

#include <array>
#include <string>
#include <string_view>

#include "duels/duels_needs.h"
#include "engine/core/component.h"
#include "foundations/kit/frames.h"

namespace brinvale {

class DuelsOperations;
class Image;
class ResourcesLoader;
class Text;

inline constexpr std::array<std::string_view, 10> chatEmojis{
    "smile",  "sweat", "wink",      "tong",      "cool",
    "crying", "angry", "hand_over", "surprised", "sleeping"};
inline constexpr std::array<std::string_view, 6> chatMessages{
    "great_catch", "thanks", "good_luck", "congratulations", "good_game", "oh_no"};

/// The sixteen payloads that a chat carries: "emoji_<name>" or "chat_message_<name>".
bool IsChatEmoji(std::string_view payload);
bool IsChatMessage(std::string_view payload);

/// The preset messages and emojis that the player may send.
class PopUp_Chat : public Component {
public:
    struct Config {
        DuelsNeeds data;
        DuelsOperations& server;
        ui::PopUpWidget frame;
    };
    explicit PopUp_Chat(Config config) : config(std::move(config)) {}

    void OpenChatPopUp();
    void SendChatMessageCallback(const std::string& payload);
    void ClosePopUp();
    void CloseIfIsOpenDuringEndOfDuel();

private:
    Config config;
};

/// The speech bubbles of both sides, each for two seconds after its latest message.
class ChatReceiver : public Component {
public:
    static constexpr float ACTIVE_MESSAGE_TIME = 2.0f;
    static constexpr float TRANSITION_TIME = 0.2f;
    /// The opponent's messages in a row that still show.
    static constexpr int mostUnanswered = 3;

    struct Bubbles {
        SceneObject& emojiGlobe;
        Image& emoji;
        SceneObject& messageGlobe;
        Text& message;
    };
    struct Config {
        DuelsNeeds data;
        ResourcesLoader& resources;
        Bubbles player;
        Bubbles opponent;
    };
    explicit ChatReceiver(Config config) : config(std::move(config)) {}

    void PlayerSentAMessage();
    void OpponentSentMessage();

private:
    void Show(const Bubbles& side, const std::string& payload, RoutineHandle& routine);
    Routine HideLater(SceneObject& bubble);

    Config config;
    RoutineHandle playerRoutine;
    RoutineHandle opponentRoutine;
};

}  // namespace brinvale
