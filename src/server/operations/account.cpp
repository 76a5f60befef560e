/*
 * Sends the requests that secure or recover an account or carry feedback, and turns each reply
 * into changes of the account data and events. Securing and recovering both go in two steps, an
 * email first and then the code. The handlers are plain functions, except for the one that checks
 * a recovery code: it belongs to the connection manager because it replaces the credentials and
 * restarts the game. A reply with none of the expected words changes nothing.
 */
#include "server/operations/account.h"

#include "engine/device/preferences.h"
#include "model/game_data.h"
#include "server/message.h"
#include "server/server_connection_manager.h"

namespace brinvale {
namespace {

// Serves both securing steps. A key that the reply lacks leaves its text empty, so the comparisons
// with it simply fail.
struct SecureAccountResponse {
    WIRE(std::string, secure_ok);
    WIRE(std::string, secure_error);
    WIRE(std::string, username);
};

struct RecoverAccountResponse {
    WIRE(std::string, recover_ok);
    WIRE(std::string, recover_error);
    WIRE(std::string, user_id);
    WIRE(std::string, access_token);
    WIRE(std::string, username);
};

// The two words that the verifying steps of securing and recovering both report as an error of the
// code.
bool IsCodeError(std::string_view word) {
    return word == "invalid_code" || word == "too_many_failures";
}

void SetAccountSecureResponse(GameData& data, const Message& message) {
    const auto reply = message.Read<SecureAccountResponse>();
    AccountData& account = data.account;
    if (reply.secure_error == "email_in_use" || reply.secure_error == "email_invalid") {
        // Set before the error is raised, so that its listeners find the name already in place. A
        // reply without a name keeps the earlier one.
        if (!reply.username.empty()) account.usedUsername.SetValue(reply.username);
        account.onSecureAccountError.Raise(reply.secure_error);
    } else if (reply.secure_ok == "verification_sent") {
        account.onSecureAccountVerificationSent.Raise();
    }
}

void SetAccountSecureVerifyResponse(GameData& data, const Message& message) {
    const auto reply = message.Read<SecureAccountResponse>();
    AccountData& account = data.account;
    if (IsCodeError(reply.secure_error)) {
        account.onSecureAccountVerifyError.Raise(reply.secure_error);
    } else if (reply.secure_ok == "secured") {
        // The setting changes before the event, so listeners that read it see the account as
        // secured.
        account.playerSettings.SecuredAccount = true;
        account.onSecureAccountVerifySecured.Raise();
    }
}

void SetAccountRecoverResponse(GameData& data, const Message& message) {
    const auto reply = message.Read<RecoverAccountResponse>();
    AccountData& account = data.account;
    if (reply.recover_error == "email_not_found" || reply.recover_error == "email_invalid") {
        account.onRecoverAccountError.Raise(reply.recover_error);
    } else if (reply.recover_ok == "verification_sent" ||
               message.Mentions("verification_already_sent")) {
        // A code that was sent earlier counts as success too, and its word is looked for anywhere
        // in the message, not under one key.
        account.onRecoverAccountVerificationSent.Raise();
    }
}

/// What the device remembers of the old account must not colour the recovered one.
void ResetDeviceForRecoveredAccount(Preferences& preferences) {
    // The booster flags are kept with the value 0, while the keys in the next loop are removed, so
    // that reading those finds no stored value.
    for (const char* key :
         {"weight_booster_activated", "bite_booster_activated", "speed_booster_activated"}) {
        preferences.SetInt(key, 0);
    }
    for (const char* key : {"boosters_minitutorial_showned", "LastDailyDealPurchased",
                            "last_deals_seen", "UsedFreePearlOnOrderBoard", "fishing_game_type",
                            "OrderBoard_PearlMinitutorial_Showned", "PlayerSelectedBait"}) {
        preferences.DeleteKey(key);
    }
    preferences.SetInt(ServerConnectionManager::USER_HAS_JUST_RECOVERED_ACCCOUNT_PLAYER_PREF_KEY,
                       1);
    preferences.SetInt("MustCheckBoostersTutrialStatus", 1);
    // One save covers all the changes above and must come before the restart that the caller
    // triggers.
    preferences.Save();
}

void SetPlayerFeedbackResponse(GameData& data, const Message& message) {
    if (message.Field<std::string>("feedback") == "saved")
        data.account.onPlayerFeedbackReceived.Raise();
}

}  // namespace

void AccountOperations::AccountSecure(std::string_view email) {
    Send({"account_secure", {{"email", email}}}, SetAccountSecureResponse);
}

void AccountOperations::AccountSecureVeriry(std::string_view email, std::string_view code) {
    Send({"account_secure_verify", {{"email", email}, {"code", code}}},
         SetAccountSecureVerifyResponse);
}

void AccountOperations::AccountRecover(std::string_view email) {
    Send({"account_recover", {{"email", email}}}, SetAccountRecoverResponse);
}

void AccountOperations::AccountRecoverVerify(std::string_view email, std::string_view code) {
    // The empty text leaves the confirm key out of the request, so the server can answer that it
    // wants a confirmation first.
    gateway.SendRecoveryCode(email, code, "");
}

void AccountOperations::AccountRecoverVerifyConfirm(std::string_view email, std::string_view code) {
    // Repeats the same email and code with the confirm key set to "1", for a player who has agreed
    // after that answer.
    gateway.SendRecoveryCode(email, code, "1");
}

void ServerConnectionManager::SendRecoveryCode(std::string_view email, std::string_view code,
                                               std::string_view confirm) {
    // The handler is bound to this manager, which must therefore still exist when the reply
    // arrives.
    Send({"account_recover_verify",
          {{"email", email}, {"code", code}, Parameter::UnlessEmpty("confirm", confirm)}},
         std::bind_front(&ServerConnectionManager::SetAccountRecoveryVerifyResponse, this));
}

void ServerConnectionManager::SetAccountRecoveryVerifyResponse(GameData& data,
                                                               const Message& message) {
    const auto reply = message.Read<RecoverAccountResponse>();
    AccountData& account = data.account;
    if (IsCodeError(reply.recover_error)) {
        account.onRecoverAccountVerifyError.Raise(reply.recover_error);
    } else if (reply.recover_ok == "please_confirm") {
        if (!reply.username.empty()) account.usedUsername.SetValue(reply.username);
        // Only asks the player: the credentials and the device's preferences stay as they are
        // until a reply says "recovered".
        account.onRecoverAccountVerifyPleaseConfirm.Raise();
    } else if (reply.recover_ok == "recovered" &&
               AdoptCredentials(reply.user_id, reply.access_token)) {
        // Reached only if the new credentials were adopted, since that call is part of the
        // condition and runs only for "recovered". If it returns false, the preferences are not
        // reset, no event is raised and nothing restarts.
        ResetDeviceForRecoveredAccount(Prefs());
        account.onRecoverAccountVerifyRecovered.Raise();
        // Comes last, after the preferences are saved and the listeners have been told.
        config.restart();
    }
}

void AccountOperations::PlayerFeedback(std::string_view feedback) {
    // Empty feedback sends no request, so no reply event follows it either.
    if (feedback.empty()) return;
    Send({"player_feedback", {{"feedback", feedback}}}, SetPlayerFeedbackResponse);
}

}  // namespace brinvale
