#include "practice_server/documents.h"

#include "platform/engine/core/base64.h"
#include "practice_server/rule_texts.h"
#include "practice_server/web.h"

#include <fmt/core.h>

namespace practice {
namespace {

constexpr char terms[] =
    "ĐIỀU KHOẢN SỬ DỤNG\n\n"
    "1. Kavrel5 là trò chơi giải trí. Xu và chip là tiền ảo, không có giá trị ngoài trò chơi.\n"
    "2. Không mua bán tài khoản, xu hay chip; không dùng trò chơi để cá cược bằng tiền thật.\n"
    "3. Hãy giữ kín mật khẩu và cư xử lịch sự với bạn chơi.\n"
    "4. Đây là máy chủ tập chơi: mọi tài khoản và số dư sẽ mất khi máy chủ tắt.\n"
    "5. Chơi quá 180 phút mỗi ngày có thể ảnh hưởng xấu đến sức khỏe.";

constexpr char exchangeRules[] =
    "Máy chủ tập chơi không đổi thưởng. Xu và chip chỉ dùng để chơi, không đổi được "
    "thành tiền hay hiện vật.";

constexpr char privacy[] =
    "Máy chủ tập chơi chạy ngay trên máy của bạn. Tài khoản chỉ nằm trong bộ nhớ, không "
    "được ghi lại hay gửi đi đâu.";

constexpr char notice[] = "Máy chủ tập chơi không có sự kiện, hạng VIP hay nạp tiền.";

std::string configuration(const std::string& zone, int port) {
    return fmt::format(R"({{"server_primary_host": "127.0.0.1", "server_primary_port": {}, "zone": "{}", )"
                       R"("maintainance": false, "payment_permission": true}})",
                       port, zone);
}

std::string rules() {
    std::string members;
    for (const auto& [code, text] : ruleTexts())
        members +=
            fmt::format(R"({}"{}": "{}")", members.empty() ? "" : ", ", code, engine::base64::encode(text));
    return "{" + members + "}";
}

} // namespace

void publishDocuments(Web& web, const std::string& zone, int port) {
    web.set(path::config, configuration(zone, port));
    web.set(path::rules, rules());
    web.set(path::terms, engine::base64::encode(terms));
    web.set(path::exchangeRules, exchangeRules);
    web.set(path::privacy, privacy);
    web.set(path::notice, notice);
}

} // namespace practice
