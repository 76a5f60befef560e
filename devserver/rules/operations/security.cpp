#include "rules/operations/operations.h"
#include "rules/tokens.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace brinvale::devserver {
namespace {

constexpr int64_t minute = 60;

/// Would end the address, or the line, where the mailbox writes it.
bool BreaksHeader(UChar32 c) {
    const auto type = static_cast<UCharCategory>(u_charType(c));
    return c < 0 || c == '<' || c == '>' || type == U_CONTROL_CHAR || type == U_SPACE_SEPARATOR ||
           type == U_LINE_SEPARATOR || type == U_PARAGRAPH_SEPARATOR;
}

/// One address that a mail can go to. The client checks more; what matters here is that the
/// address stands alone in a single header line of the mailbox.
bool IsMailable(const std::string& email) {
    const size_t at = email.rfind('@');
    if (email.size() > 254 || at == 0 || at == email.npos || at + 1 == email.size()) return false;
    if (email.find('.', at) == email.npos) return false;
    const auto* text = reinterpret_cast<const uint8_t*>(email.data());
    const auto length = static_cast<int32_t>(email.size());
    for (int32_t i = 0; i < length;) {
        UChar32 c;
        U8_NEXT(text, i, length, c);
        if (BreaksHeader(c)) return false;
    }
    return true;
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

/// Mails a code for the purpose unless one went out to the address just now, for whoever asked, or
/// the address is locked; either way the player can go on to the code. Gives whether a code was
/// mailed.
bool MailCode(Turn& turn, const std::string& email, const std::string& purpose, PlayerId player,
              const std::string& language) {
    const Tuning& tuning = turn.tables.tuning;
    MailedCode code = turn.store.Code(email).value_or(MailedCode{});
    if (turn.now < code.lockedUntil) return false;
    if (!code.hash.empty() && turn.now < code.issuedAt + int64_t(tuning.resendSeconds))
        return false;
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
    // Whose it is stays unsaid: an address must not tell a stranger who plays with it.
    if (owner && *owner != turn.player.id) return {{"secure_error", "email_in_use"}};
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
