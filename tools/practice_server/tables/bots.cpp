#include "practice_server/tables/bots.h"

#include "practice_server/web.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

/// The bots' account numbers start here, clear of the people's.
constexpr std::int64_t botNumbers = 1'000'000;

/// Men and women in turn, as the avatars are.
constexpr std::array nicks{"Quốc Bảo",   "Minh Anh",  "Văn Hùng",  "Thu Hà",     "Đức Huy",    "Hồng Nhung",
                           "Tấn Lộc",    "Mỹ Linh",   "Gia Phúc",  "Kim Ngân",   "Hải Nam",    "Bảo Trâm",
                           "Anh Tú",     "Thúy Vy",   "Chí Dũng",  "Ngọc Mai",   "Hoàng Long", "Lan Anh",
                           "Minh Khôi",  "Diễm Thảo", "Đăng Khoa", "Ngọc Hân",   "Trung Kiên", "Thanh Trúc",
                           "Quang Huy",  "Diệu Linh", "Thành Đạt", "Khánh Ly",   "Việt Anh",   "Bích Ngọc",
                           "Tuấn Kiệt",  "Hoài An",   "Đức Thắng", "Minh Thư",   "Hữu Nghĩa",  "Yến Nhi",
                           "Bảo Long",   "Quỳnh Anh", "Nhật Minh", "Mai Phương", "Khánh Duy",  "Hà My",
                           "Thanh Tùng", "Thùy Dung", "Công Vinh", "Cẩm Tú",     "Phúc Hưng",  "Thảo Vy"};

/// The most letters of a name that a seat shows whole.
constexpr size_t longestWholeNick = 10;

size_t letters(std::string_view text) {
    return static_cast<size_t>(std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; }));
}

} // namespace

namespace practice {

std::vector<Account*> Bots::idle(size_t count) {
    while (idle_.size() < count)
        hire();
    return {idle_.begin(), idle_.begin() + static_cast<std::ptrdiff_t>(count)};
}

Account& Bots::takeUnlike(const std::vector<const Account*>& company) {
    // At a table so large that every face is there, the last one tried will do.
    constexpr size_t mostTries = 64;
    for (size_t tries = 1;; ++tries) {
        Account& bot = *idle(tries).back();
        if (tries == mostTries || std::ranges::count(company, bot.avatar, &Account::avatar) == 0) {
            take(bot);
            return bot;
        }
    }
}

bool Bots::take(Account& bot) {
    return std::erase(idle_, &bot) > 0;
}

std::string Bots::freshNick(size_t number) const {
    // Nicks are never shared. Past the last name, a bot takes the first name of its own and the last of
    // another of the same kind, as long as a seat shows it whole, and at the end a number.
    const auto taken = [this](const std::string& nick) {
        return std::ranges::count(accounts_, nick, &Account::nick) > 0;
    };
    const std::string own = nicks[number % nicks.size()];
    if (!taken(own))
        return own;
    const std::string first = own.substr(0, own.find(' '));
    for (size_t step = 2; step < nicks.size(); step += 2) {
        const std::string_view other = nicks[(number + step) % nicks.size()];
        const std::string_view last = other.substr(other.rfind(' ') + 1);
        std::string nick = first + " " + std::string(last);
        if (last != first && letters(nick) <= longestWholeNick && !taken(nick))
            return nick;
    }
    for (int count = 2;; ++count) {
        std::string nick = own + " " + std::to_string(count);
        if (!taken(nick))
            return nick;
    }
}

void Bots::hire() {
    // The balances repeat every sixteen bots.
    constexpr size_t moneySteps = 16;
    constexpr std::int64_t moneyStep = 35'000;
    const size_t number = accounts_.size();
    std::string nick = freshNick(number);
    const auto money = Accounts::startingCoins + moneyStep * static_cast<std::int64_t>(number % moneySteps);
    // The colon keeps the name apart from any that can be registered.
    idle_.push_back(&accounts_.emplace_back(Account{.name = "bot:" + std::to_string(number),
                                                    .nick = std::move(nick),
                                                    .number = botNumbers + static_cast<std::int64_t>(number),
                                                    .avatar = web_.botAvatarUrl(number),
                                                    .coins = money,
                                                    .chips = money}));
}

} // namespace practice
