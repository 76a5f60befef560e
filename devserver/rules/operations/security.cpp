#include "rules/operations/operations.h"
#include "rules/tokens.h"

#include <algorithm>

namespace brinvale::devserver {
namespace {

constexpr int64_t minute = 60;

/// One address that a mail can go to. The client checks more; what matters here is that the
/// address is a single line for the mailbox.
bool IsMailable(const std::string& email) {
    const size_t at = email.rfind('@');
    if (email.size() > 254 || at == 0 || at == email.npos || at + 1 == email.size()) return false;
    if (email.find('.', at) == email.npos) return false;
    return std::ranges::none_of(email, [](unsigned char c) { return c < 0x20 || c == 0x7f; });
}

bool IsLocked(const Turn& turn, const std::optional<MailedCode>& code) {
    return code && turn.now < code->lockedUntil;
}

/// Whether the mailed code is the one the request carries; a wrong one counts against the
/// address, and locks it after so many.
bool Matches(Turn& turn, const std::string& email, MailedCode& code, const std::string& purpose,
             PlayerId player) {
    const Tuning& tuning = turn.tables.tuning;
    const bool right = code.purpose == purpose && code.player == player &&
                       code.Live(turn.now, int64_t(tuning.codeMinutes) * minute) &&
                       SameSecret(HashToken(code.salt + turn.request.Text("code")), code.hash);
    if (!right && ++code.failures >= tuning.codeFailures) {
        code.failures = 0;
        code.lockedUntil = turn.now + int64_t(tuning.codeLockMinutes) * minute;
    }
    turn.store.SaveCode(email, code);
    return right;
}

/// Mails a code for the purpose unless one went out just now or the address is locked; either way
/// the player can go on to the code. Gives whether a code was mailed.
bool MailCode(Turn& turn, const std::string& email, const std::string& purpose, PlayerId player,
              const std::string& language) {
    const Tuning& tuning = turn.tables.tuning;
    MailedCode code = turn.store.Code(email).value_or(MailedCode{});
    if (turn.now < code.lockedUntil) return false;
    if (code.purpose == purpose && code.player == player && !code.hash.empty() &&
        turn.now < code.issuedAt + int64_t(tuning.resendSeconds)) {
        return false;
    }
    const std::string number = NewCode();
    code.purpose = purpose;
    code.player = player;
    code.salt = NewToken();
    code.hash = HashToken(code.salt + number);
    code.issuedAt = turn.now;
    turn.store.SaveCode(email, code);
    turn.outbox.push_back({email, "account_" + purpose, number, language});
    return true;
}

void UseUp(Turn& turn, const std::string& email, MailedCode code) {
    code.hash.clear();
    code.failures = 0;
    turn.store.SaveCode(email, code);
}

bool IsOwn(const Turn& turn, const std::string& email) {
    return turn.store.FindByEmail(email) == turn.player.id;
}

}  // namespace

Json AccountSecure(Turn& turn) {
    const std::string& email = turn.request.Text("email");
    if (!IsMailable(email)) return {{"secure_error", "email_invalid"}};
    // The player's own address may be secured again, with a new code.
    const auto owner = turn.store.FindByEmail(email);
    if (owner && *owner != turn.player.id) {
        return {{"secure_error", "email_in_use"}, {"username", turn.store.Load(*owner).username}};
    }
    MailCode(turn, email, "secure", turn.player.id, turn.player.language);
    return {{"secure_ok", "verification_sent"}};
}

Json AccountSecureVerify(Turn& turn) {
    const std::string& email = turn.request.Text("email");
    (void)turn.request.Text("code");
    std::optional<MailedCode> code = turn.store.Code(email);
    if (IsLocked(turn, code)) return {{"secure_error", "too_many_failures"}};

    const bool pending = code && !code->hash.empty();
    // A repeat of the request that secured the account.
    if (!pending && IsOwn(turn, email)) return {{"secure_ok", "secured"}};
    if (!code) return {{"secure_error", "invalid_code"}};
    if (!Matches(turn, email, *code, "secure", turn.player.id)) {
        return {{"secure_error", IsLocked(turn, code) ? "too_many_failures" : "invalid_code"}};
    }
    // Someone else may have secured the address since the code went out.
    if (turn.store.FindByEmail(email).value_or(turn.player.id) != turn.player.id) {
        return {{"secure_error", "invalid_code"}};
    }
    UseUp(turn, email, *code);
    turn.player.email = email;
    return {{"secure_ok", "secured"}};
}

Json AccountRecover(Turn& turn) {
    const std::string& email = turn.request.Text("email");
    if (!IsMailable(email)) return {{"recover_error", "email_invalid"}};
    const auto owner = turn.store.FindByEmail(email);
    if (!owner) return {{"recover_error", "email_not_found"}};
    const std::string language = turn.store.Load(*owner).language;
    if (!MailCode(turn, email, "recover", *owner, language)) {
        return {{"recover_ok", "verification_already_sent"}};
    }
    return {{"recover_ok", "verification_sent"}};
}

Json AccountRecoverVerify(Turn& turn) {
    const std::string& email = turn.request.Text("email");
    (void)turn.request.Text("code");
    std::optional<MailedCode> code = turn.store.Code(email);
    if (IsLocked(turn, code)) return {{"recover_error", "too_many_failures"}};
    const auto owner = turn.store.FindByEmail(email);
    if (!code || !owner) return {{"recover_error", "invalid_code"}};
    if (!Matches(turn, email, *code, "recover", *owner)) {
        return {{"recover_error", IsLocked(turn, code) ? "too_many_failures" : "invalid_code"}};
    }

    const Player account = turn.store.Load(*owner);
    if (turn.request.TextOr("confirm", "") != "1") {
        return {{"recover_ok", "please_confirm"}, {"username", account.username}};
    }
    UseUp(turn, email, *code);
    const std::string token = NewToken();
    turn.store.Retoken(account.id, token);
    return {{"recover_ok", "recovered"},
            {"user_id", std::to_string(account.id)},
            {"access_token", token},
            {"username", account.username}};
}

}  // namespace brinvale::devserver
