/*
 * Answers lobby requests that change the account of the session sending them, and prompts
 * newcomers at login. The helpers that judge a request return a message for the player, or null
 * when it may go ahead, and the account is changed only after that. A newcomer is sent
 * "first_enter" at each login until a nick is accepted; that rename clears the flag and brings
 * "register_phone".
 */
#include "practice_server/account_services.h"

#include "practice_server/server.h"

#include <algorithm>
#include <utility>

namespace practice {
namespace {

constexpr size_t fewestNickBytes = 4;
constexpr size_t mostNickBytes = 20;

const char* whyNotRename(const Accounts& accounts, const Account& own, const std::string& nick) {
    // The limits count bytes, not letters: "Bạn" has three letters but five bytes in UTF-8, and
    // passes.
    if (nick.size() < fewestNickBytes || nick.size() > mostNickBytes)
        return "Tên hiển thị không hợp lệ.";
    const auto holdsNick = [&](const auto& entry) {
        // The player's own account is told apart by address, so keeping the present nick is
        // allowed.
        return &entry.second != &own && entry.second.nick == nick;
    };
    if (std::any_of(accounts.all().begin(), accounts.all().end(), holdsNick))
        return "Tên này đã có người dùng. Bạn chọn tên khác nhé.";
    return nullptr;
}

void changeNick(const Accounts& accounts, const Request& request) {
    Account& account = request.session.account();
    const std::string& nick = request.params.text("new_nick");
    if (const char* reason = whyNotRename(accounts, account, nick))
        return request.reply({{"is_success", false}, {"message", reason}});
    account.nick = nick;
    request.reply({{"is_success", true}, {"new_nick", nick}});
    // Reads and clears the flag in one step, so later renames don't ask for the phone again.
    if (std::exchange(account.newcomer, false))
        request.session.send("register_phone");
}

// There is no reply: to a client, "register_phone" is the question.
void registerPhone(const Request& request) {
    request.session.account().phone = request.params.text("phone");
}

const char* whyNotChangePassword(const Account& account, const kit::Object& params) {
    // Must come first: an empty old password would match an account that has none. Refusing an
    // empty new password below keeps the empty value for such accounts.
    if (account.password.empty())
        return "Tài khoản này không dùng mật khẩu.";
    if (params.text("old_password") != account.password)
        return "Mật khẩu hiện tại không đúng.";
    if (params.text("new_password").empty())
        return "Mật khẩu không được để trống.";
    return nullptr;
}

void changePassword(const Request& request) {
    Account& account = request.session.account();
    if (const char* reason = whyNotChangePassword(account, request.params))
        return request.reply({{"is_success", false}, {"reason", reason}});
    account.password = request.params.text("new_password");
    request.reply({{"is_success", true}});
}

void explainPasswordReset(const Request& request) {
    request.reply({{"active_number", "0000"}, {"syntax", "K5 MK <name>"}, {"fee", 1000}});
}

} // namespace

AccountServices::AccountServices(Server& server) {
    server.on("lobby.change_nick",
              [&server](const Request& request) { changeNick(server.accounts(), request); });
    server.on("lobby.register_phone", registerPhone);
    server.on("lobby.change_pass", changePassword);
    server.on("lobby.get_change_pass_info", explainPasswordReset);
}

void AccountServices::onLogin(Session& session) {
    if (session.account().newcomer)
        session.send("first_enter");
}

} // namespace practice
