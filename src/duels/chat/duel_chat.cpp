/*
 * Sends the player's preset chat messages and shows those of both sides as bubbles that hide
 * themselves. PopUp_Chat writes the chosen payload to the shared duel data and passes it to the
 * server; ChatReceiver reads payloads back from that data when it is told of a message. Each side
 * has its own routine handle, so a new message on one side leaves the other's bubble alone.
 */
#include "duels/chat/duel_chat.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundations/foundation_data.h"
#include "foundations/popups/ui_animations.h"
#include "foundations/sound/sound_manager.h"
#include "model/duels/duels_data.h"
#include "server/operations/duels.h"
#include "startup/content/resources_loader.h"

namespace brinvale {
namespace {

constexpr std::string_view emojiPrefix = "emoji_";
constexpr std::string_view messagePrefix = "chat_message_";

// The rest after the prefix must match a listed name exactly: "emoji_wink" passes, while "emoji_"
// and "emoji_wink2" fail. Testing the prefix first also keeps substr within the payload's length.
bool Names(std::string_view payload, std::string_view prefix, auto& names) {
    return payload.starts_with(prefix) &&
           std::ranges::find(names, payload.substr(prefix.size())) != names.end();
}

}  // namespace

bool IsChatEmoji(std::string_view payload) {
    return Names(payload, emojiPrefix, chatEmojis);
}

bool IsChatMessage(std::string_view payload) {
    return Names(payload, messagePrefix, chatMessages);
}

void PopUp_Chat::OpenChatPopUp() {
    config.frame.window.SetActive(true);
    config.frame.animations.SetTouchBGDelegate([this] { ClosePopUp(); });
    config.frame.animations.PopUp();
}

// The payload is stored before it is sent, because PlayerSentAMessage takes the text from there.
// In an async duel that has already finished nothing goes to the server, but the pop-up still
// closes.
void PopUp_Chat::SendChatMessageCallback(const std::string& payload) {
    config.data.duels.duelChat.playerMessage = payload;
    const SODuelFound& duel = config.data.duels.duelFound;
    if (duel.asyncStatus != AsyncDuelMessage::duel_finished) {
        config.server.ChatSend(duel.duel_id, payload);
    }
    ClosePopUp();
}

// Does nothing when the window is inactive, so the end of a duel can call it whether or not the
// chat is open.
void PopUp_Chat::ClosePopUp() {
    if (config.frame.window.IsActive()) config.frame.animations.PopOut();
}

void PopUp_Chat::CloseIfIsOpenDuringEndOfDuel() {
    ClosePopUp();
}

void ChatReceiver::PlayerSentAMessage() {
    SOChatMessages& chat = config.data.duels.duelChat;
    // An answer from the player gives the opponent a new allowance of messages.
    chat.toleranceCounter = 0;
    Show(config.player, chat.playerMessage, playerRoutine);
    PlaySfx(SfxKeys::sfx_053_chat);
}

void ChatReceiver::OpponentSentMessage() {
    SOChatMessages& chat = config.data.duels.duelChat;
    // Counted before the test: messages 1, 2 and 3 show, and the fourth and later ones are dropped
    // until the player writes.
    if (++chat.toleranceCounter > mostUnanswered) return;
    Show(config.opponent, chat.opponentMessage, opponentRoutine);
    CallAfter(TRANSITION_TIME, [] { PlaySfx(SfxKeys::sfx_053_chat); });
}

// Only the sixteen payloads that the game offers are shown; a peer's text is never.
void ChatReceiver::Show(const Bubbles& side, const std::string& payload, RoutineHandle& routine) {
    // The earlier countdown must end first, or it would hide the new bubble too soon.
    routine.Stop();
    side.emojiGlobe.SetActive(false);
    side.messageGlobe.SetActive(false);
    if (IsChatEmoji(payload)) {
        side.emoji.SetSprite(
            config.resources.GetSprite("emojis/" + payload.substr(emojiPrefix.size())));
        side.emojiGlobe.SetActive(true);
        routine = StartRoutine(HideLater(side.emojiGlobe));
    } else if (IsChatMessage(payload)) {
        side.message.SetText(config.data.foundation.language.GetTranslation(payload));
        side.messageGlobe.SetActive(true);
        routine = StartRoutine(HideLater(side.messageGlobe));
    }
}

// The second wait matches the 0.2 s "hide" clip, so the bubble is switched off 2.2 s after it
// appeared, when it has shrunk to nothing. A shorter wait would cut the motion off.
Routine ChatReceiver::HideLater(SceneObject& bubble) {
    co_await Seconds(ACTIVE_MESSAGE_TIME);
    if (auto* animator = bubble.Find<Animator>()) animator->SetTrigger("hide");
    co_await Seconds(TRANSITION_TIME);
    bubble.SetActive(false);
}

}  // namespace brinvale
