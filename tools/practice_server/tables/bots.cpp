#include "practice_server/tables/bots.h"

#include "practice_server/web.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

/// The bots' account numbers start here, clear of the people's.
constexpr std::int64_t botNumbers = 1'000'000;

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

void Bots::hire() {
    // Men and women in turn, as the avatars are. Past the last name they come round again under a family
    // name, and then with a number, as nicks are never shared.
    constexpr std::array nicks{
        "Quốc Bảo",   "Minh Anh",   "Văn Hùng",   "Thu Hà",    "Đức Huy",    "Hồng Nhung",  "Tấn Lộc",
        "Mỹ Linh",    "Gia Phúc",   "Kim Ngân",   "Hải Nam",   "Bảo Trâm",   "Anh Tú",      "Thúy Vy",
        "Chí Dũng",   "Ngọc Mai",   "Hoàng Long", "Lan Anh",   "Minh Khôi",  "Phương Thảo", "Đăng Khoa",
        "Ngọc Hân",   "Trung Kiên", "Thanh Trúc", "Quang Huy", "Diệu Linh",  "Thành Đạt",   "Khánh Ly",
        "Việt Anh",   "Bích Ngọc",  "Tuấn Kiệt",  "Hoài An",   "Đức Thắng",  "Minh Thư",    "Hữu Nghĩa",
        "Yến Nhi",    "Bảo Long",   "Quỳnh Anh",  "Nhật Minh", "Mai Phương", "Khánh Duy",   "Hà My",
        "Thanh Tùng", "Thùy Dung",  "Công Vinh",  "Cẩm Tú",    "Phúc Hưng",  "Thảo Vy"};
    // The balances repeat every sixteen bots.
    constexpr size_t moneySteps = 16;
    constexpr std::int64_t moneyStep = 35'000;
    const size_t number = accounts_.size();
    constexpr std::array families{"Nguyễn", "Trần", "Lê",  "Phạm", "Hoàng", "Huỳnh", "Phan",  "Vũ",
                                  "Võ",     "Đặng", "Bùi", "Đỗ",   "Hồ",    "Ngô",   "Dương", "Lý"};
    std::string nick = nicks[number % nicks.size()];
    if (const size_t round = number / nicks.size(); round > families.size())
        nick += " " + std::to_string(round - families.size() + 1);
    else if (round > 0)
        nick = std::string(families[round - 1]) + " " + nick;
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
