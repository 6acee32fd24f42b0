/*
 * Handles the request to register an account and the one for the user's own data. The module
 * itself holds no state: its handlers work on the server's accounts. The second request is also
 * where other modules join in, first to complete the reply and then to send their announcements.
 */
#include "practice_server/membership.h"

#include "practice_server/server.h"

namespace practice {
namespace {

// The reason to show to the player, or null when the name and the password will do. The colon is
// reserved for names with a prefix such as "fb:", which the login makes itself.
const char* whyNotRegister(Accounts& accounts, const std::string& name, const std::string& password) {
    if (name.empty() || name.size() > Accounts::maxNameLength || name.find(':') != std::string::npos)
        return "Tên tài khoản không hợp lệ.";
    if (password.empty())
        return "Mật khẩu không được để trống.";
    if (accounts.find(name))
        return "Tên tài khoản đã có người dùng.";
    return nullptr;
}

void registerAccount(Accounts& accounts, const Request& request) {
    const std::string& name = request.params.text("user_name");
    const std::string& password = request.params.text("password");
    // Nothing is added until every check has passed, so a refused registration leaves no trace.
    if (const char* reason = whyNotRegister(accounts, name, password))
        return request.reply({{"is_success", false}, {"reason", reason}});
    accounts.add(name, password).newcomer = true;
    request.reply({{"is_success", true}});
}

// The switches are on because a client without them offers a download instead. The rates are the payments'.
kit::Object userInfo(const Account& account, const Web& web) {
    // The two empty card fields are filled by the payments module before the reply goes out.
    return {{"nick_name", account.nick},
            {"avatar", account.avatar},
            {"money", account.coins},
            {"free_chip_money", account.chips},
            {"vip_level", account.vipLevel},
            {"is_vip", account.vipLevel > 0 ? 1 : 0},
            {"phone", account.phone},
            {"link_control_payment", web.url(path::freeCoinPage)},
            {"link_event", web.url(path::eventPage)},
            {"link_vip_policy", web.url(path::vipPage)},
            {"open_money", 1},
            {"app_store_open", 1},
            {"open_iap", 1},
            {"open_recharge", 1},
            {"open_exchange", 1},
            {"card_types", ""},
            {"card_value", ""},
            {"slotmachine_jackpot", kit::Array()}};
}

void tellUserInfo(Server& server, const Request& request) {
    Session& session = request.session;
    // An anonymous session gets no reply at all.
    if (session.anonymous())
        return;
    // Only the client knows the name of a Facebook user.
    Account& account = session.account();
    const std::string& claimedNick = request.params.text("nick_name");
    // Applies only while the nick still has the prefix, so the first accepted name stays, unless
    // it begins with "fb:" too. An empty or overlong name is ignored without an error.
    if (account.nick.starts_with("fb:") && !claimedNick.empty() &&
        claimedNick.size() <= Accounts::maxNameLength)
        account.nick = claimedNick;

    kit::Object reply = userInfo(account, server.web());
    // The modules change the reply in place, so this must come before it is moved away. The later
    // hook runs after the reply, so the client has its data when the announcements arrive.
    server.notify(&Module::onUserInfo, session, reply);
    request.reply(std::move(reply));
    server.notify(&Module::afterUserInfo, session);
}

} // namespace

Membership::Membership(Server& server) {
    server.on("lobby.register",
              [&server](const Request& request) { registerAccount(server.accounts(), request); });
    server.on("lobby.user_info", [&server](const Request& request) { tellUserInfo(server, request); });
}

} // namespace practice
