/*
 * Assembles the duel chat: a pop-up of preset buttons, the button that opens it, and a pair of
 * hidden bubbles for each side. Each preset button hands its payload to PopUp_Chat, while
 * ChatReceiver fills the bubbles when the duel data signals a message. The two components don't
 * call each other; they meet in the shared duels data, whose signals are connected last, once both
 * exist.
 */
#include "duels/chat/chat_view.h"

#include "duels/chat/duel_chat.h"
#include "duels/clips.h"
#include "foundations/data/listen.h"
#include "foundations/foundation_data.h"
#include "foundations/kit/kit.h"
#include "model/duels/duels_data.h"

namespace brinvale {
namespace {

constexpr Vector2 bubbleSize{420, 200};
// Under the fish panels and the opponent's catch message, the tail pointing up at the sender.
constexpr float bubblesTop = theme::statusBarHeight + 650;

// The caller gives x the sign that points inwards from its anchor: positive from the left edge,
// negative from the right. Both globes share one place, which works because at most one of them is
// shown at a time.
ChatReceiver::Bubbles AddBubbles(SceneObject& top, const std::string& side, Vector2 anchor,
                                 float x) {
    const Placement place = Placement::At(anchor, bubbleSize, {x, -bubblesTop});
    const theme::Surface globe{side == "Player" ? "ui/chat_bubble_left" : "ui/chat_bubble_right",
                               {64, 80, 64, 64}};
    SceneObject& emoji = ui::Panel(top, side + "Emoji", globe, place);
    Image& picture = ui::Icon(emoji, "", Placement::Fill({40, 50, 40, 24}));
    SceneObject& message = ui::Panel(top, side + "Message", globe, place);
    Text& text =
        ui::Label(message, "", theme::duels::chatMessage, Placement::Fill({36, 54, 36, 26}));
    // Both start hidden, so nothing shows before the first message.
    emoji.SetActive(false);
    message.SetActive(false);
    return {emoji, picture, message, text};
}

}  // namespace

void BuildDuelChat(SceneObject& popUps, SceneObject& top, SceneObject& bottom,
                   const DuelsNeeds& data, DuelsOperations& server, ResourcesLoader& resources) {
    const auto frame = ui::PopUp(popUps, "DuelChat", DictionaryKeys::mainUI_chat_btn, 900);
    auto& popUp = frame.holder.Add<PopUp_Chat>({data, server, frame});
    // The handler keeps its own copy of the payload, since the parameter is gone by the time a
    // click comes. The pop-up is held by reference and is also the listener that the handler is
    // registered under.
    const auto sends = [&popUp](Signal<>& onClick, std::string payload) {
        onClick.Add(popUp, [&popUp, payload] { popUp.SendChatMessageCallback(payload); });
    };
    // Two rows of five cover the ten emojis: row 1, column 2 is index 7, "hand_over". Changing the
    // size of the list means changing these bounds too.
    for (std::size_t row = 0; row < 2; ++row) {
        SceneObject& emojis =
            ui::Row(frame.body, "Emojis" + std::to_string(row), ui::Sized(0, 150), {.spacing = 16});
        for (std::size_t i = 0; i < 5; ++i) {
            const std::string name(chatEmojis[row * 5 + i]);
            SceneObject& item = emojis.AddChild("emoji_" + name, ui::Sized(140, 140));
            ui::Icon(item, "emojis/" + name);
            sends(ui::Pressable(item).onClick, "emoji_" + name);
        }
    }
    // Three rows of two cover the six messages, ending at row 2, column 1, which is index 5,
    // "oh_no".
    for (std::size_t row = 0; row < 3; ++row) {
        SceneObject& messages = ui::Row(frame.body, "Messages" + std::to_string(row),
                                        ui::Sized(0, 140), {.spacing = 20});
        for (std::size_t i = 0; i < 2; ++i) {
            // The payload is also the translation key, so the button and the bubble that later
            // shows the message read the same text.
            const std::string payload = "chat_message_" + std::string(chatMessages[row * 2 + i]);
            const std::string text = data.foundation.language.GetTranslation(payload);
            sends(ui::TextButton(messages, payload, theme::blue, text, ui::Sized(400, 130)).onClick,
                  payload);
        }
    }

    const auto open = ui::RoundButton(
        bottom, "DuelChatButton", theme::blue, "icons/chat",
        Placement::At(anchors::bottomLeft, theme::duels::sideButton, {theme::margin, 480}));
    open.onClick.Add(popUp, &PopUp_Chat::OpenChatPopUp);

    const ChatReceiver::Bubbles player = AddBubbles(top, "Player", anchors::topLeft, theme::margin);
    const ChatReceiver::Bubbles opponent =
        AddBubbles(top, "Opponent", anchors::topRight, -theme::margin);
    // Pop gives each globe the Animator that ChatReceiver looks up to play "hide". Without it a
    // bubble would vanish with no motion.
    for (SceneObject* bubble :
         {&player.emojiGlobe, &player.messageGlobe, &opponent.emojiGlobe, &opponent.messageGlobe}) {
        duel_clips::Pop(*bubble);
    }
    auto& receiver = top.Add<ChatReceiver>({
        .data = data,
        .resources = resources,
        .player = player,
        .opponent = opponent,
    });
    DuelsData& duels = data.duels;
    Listen(duels.onPlayerHasSentAChatMessage, receiver, &ChatReceiver::PlayerSentAMessage);
    Listen(duels.onOpponentHasSentAChatMessage, receiver, &ChatReceiver::OpponentSentMessage);
    Listen(duels.onDuelHasFinished, popUp, &PopUp_Chat::CloseIfIsOpenDuringEndOfDuel);
}

}  // namespace brinvale
