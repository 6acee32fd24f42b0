/*
 * Keeps a mailbox per account in memory and answers the requests to list letters and to mark them
 * read. The handlers go through `mailbox`, which writes the letters on first use, so no other step
 * has to prepare an account. `redeem` is the entrance for payments: it checks a mailed card and
 * marks it as spent, while the caller adds the coins.
 */
#include "practice_server/mail.h"

#include "practice_server/server.h"

#include <fmt/core.h>

namespace practice {
namespace {

// In milliseconds, like the letters' dates.
constexpr std::int64_t hour = 60 * 60 * 1000;
constexpr int mailedCardType = 2;
constexpr std::int64_t mailedCardValue = 50'000;

// The card's fields are present only when the letter has a card, and flags go out as 1 or 0.
kit::Object record(const Mail::Letter& letter) {
    kit::Object made{{"id", letter.id},
                     {"title", letter.title},
                     {"content", letter.content},
                     {"gen_date", letter.sent},
                     {"is_read", letter.read ? 1 : 0}};
    if (letter.card) {
        made.put("action_type", 1);
        made.put("is_recharge", letter.recharged ? 1 : 0);
        made.put("card_code", letter.card->code);
        made.put("card_serial", letter.card->serial);
        made.put("card_type", letter.card->type);
        made.put("card_value", letter.card->value);
    }
    return made;
}

kit::Array records(const std::vector<Mail::Letter>& letters) {
    kit::Array made;
    for (const Mail::Letter& letter : letters)
        made.push_back(record(letter));
    return made;
}

} // namespace

Mail::Mail(Server& server) : server_(server) {
    server.on("lobby.get_admin_message", [this](const Request& request) {
        // An anonymous session gets an empty list, and no mailbox is made for it.
        if (request.session.anonymous())
            return request.reply({{"admin_message", kit::Array()}});
        request.reply({{"admin_message", records(mailbox(request.session.account()).hall)}});
    });
    server.on("lobby.get_user_message", [this](const Request& request) {
        // A player reads only the mail that is addressed to the nick under which he plays. A client that has
        // not heard its nick yet names nobody, or the login name that it was given, as a guest is, and is
        // answered for the player who asks.
        const Account& account = request.session.account();
        const std::string& nick = request.params.text("user_name");
        // The name only decides whether there is an answer; the mail is looked up by the session's
        // own account. Any other name gets an empty list, not an error.
        if (request.session.anonymous() || (!nick.empty() && nick != account.nick && nick != account.name))
            return request.reply({{"user_message", kit::Array()}});
        request.reply({{"user_message", records(mailbox(account).personal)}});
    });
    server.on("lobby.read_personal_message", [this](const Request& request) {
        if (request.session.anonymous())
            return;
        // An unknown id is passed over, and no reply is sent in either case.
        if (Letter* letter = find(request.session.account(), request.params.integer("id")))
            letter->read = true;
    });
}

// Filed under the login name, because the nick can change. The reference stays good while other
// mailboxes are added, as a map does not move its entries.
Mail::Mailbox& Mail::mailbox(const Account& account) {
    const auto [place, fresh] = mailboxes_.try_emplace(account.name);
    Mailbox& box = place->second;
    if (!fresh)
        return box;
    // The letters came so many hours before the player first looks.
    const std::int64_t postmark = server_.date();
    // Returns the new letter so that a card can be attached at once; the reference may dangle
    // after the next letter goes into the same list. The ids come from one counter for all
    // mailboxes, so no two letters share one.
    const auto letter = [&](std::vector<Letter>& into, std::string title, std::string content, int hoursAgo,
                            bool read) -> Letter& {
        return into.emplace_back(Letter{nextId_++, std::move(title), std::move(content),
                                        postmark - hoursAgo * hour, read, std::nullopt});
    };
    // The right side of an assignment is evaluated first, so `nextId_` is still this letter's own
    // id. For letter 1 the code is 540000000001 and the serial 73000000001. A mailbox takes six
    // ids, so the next one's card ends in 7.
    letter(box.personal, "Quà tặng thẻ cào 50.000",
           "Chúc mừng " + account.nick +
               " đã nhận được một thẻ cào Vinaphone mệnh giá 50.000 VND. Bấm \"Nạp vào game\" để đổi thẻ "
               "thành xu.",
           2, false)
        .card = Card{mailedCardType, fmt::format("5{:011}", 40'000'000'000 + nextId_),
                     fmt::format("7{:010}", 3'000'000'000 + nextId_), mailedCardValue};
    letter(box.personal, "Chào mừng tân thủ",
           "Chào " + account.nick +
               ", cảm ơn bạn đã tham gia sảnh bài. Hãy thử một ván Tiến lên ngay hôm nay!",
           30, false);
    letter(box.personal, "Đổi mật khẩu thành công", "Mật khẩu tài khoản của bạn vừa được thay đổi.", 75,
           true);
    letter(box.hall, "Bảo trì hệ thống",
           "Máy chủ sẽ bảo trì từ 2 giờ đến 4 giờ sáng thứ Hai. Mong các bạn thông cảm.", 5, false);
    letter(box.hall, "Sự kiện cuối tuần", "Cuối tuần này, mọi ván Phỏm được cộng thêm 10% xu thắng.", 50,
           true);
    letter(box.hall, "Cảnh báo lừa đảo",
           "Ban quản trị không bao giờ hỏi mật khẩu hay mã thẻ của bạn. Đừng chia sẻ chúng với ai.", 120,
           true);
    return box;
}

// Searches this account's letters only, filling the mailbox if need be. Null when the id is not
// among them, even if it belongs to another account's letter.
Mail::Letter* Mail::find(const Account& account, int id) {
    Mailbox& box = mailbox(account);
    for (std::vector<Letter>* letters : {&box.personal, &box.hall}) {
        for (Letter& letter : *letters) {
            if (letter.id == id)
                return &letter;
        }
    }
    return nullptr;
}

std::optional<std::int64_t> Mail::redeem(const Account& account, int id, const std::string& code,
                                         const std::string& serial, int type) {
    Letter* letter = find(account, id);
    // A missing letter, a letter without a card, a spent card and a wrong detail all give the same
    // empty answer. The test for a card must precede those that read it.
    if (!letter || !letter->card || letter->recharged || letter->card->code != code ||
        letter->card->serial != serial || letter->card->type != type)
        return std::nullopt;
    // Marked before the value is handed out, so a second attempt with the same details gets
    // nothing.
    letter->recharged = true;
    return letter->card->value;
}

} // namespace practice
