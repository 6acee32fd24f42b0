/*
 * Fills the web server with the texts and small HTML pages that the game and its browser views ask
 * for. publishDocuments builds its documents once, when called, and stores them under their paths.
 * publishCardRechargePage instead registers a handler that builds the page anew for each request,
 * because it depends on the account and signature in the query. The HTML pages share one template,
 * page, whose links lead from one to another; text taken from a request goes through escaped
 * before it enters that template.
 */
#include "practice_server/documents.h"

#include "platform/engine/core/base64.h"
#include "platform/engine/core/md5.h"
#include "practice_server/payments.h"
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
    "QUY ĐỊNH ĐỔI THƯỞNG\n\n"
    "1. Phần thưởng được đổi bằng xu trong tài khoản; chip miễn phí không dùng để đổi thưởng.\n"
    "2. Chọn nhà mạng và phần thưởng, xem giá đổi rồi bấm Đổi thưởng. Xu được trừ ngay khi đổi "
    "thành công.\n"
    "3. Số dư phải đủ giá đổi của phần thưởng.\n"
    "4. Đây là máy chủ tập chơi: thẻ đổi được chỉ là thẻ thử, không nạp được vào điện thoại, và "
    "không có phần thưởng nào là tiền thật.";

constexpr char html[] = "text/html; charset=utf-8";

// Goes into the template as an argument rather than as part of the format string, so its braces
// stay single; in the format string itself they would have to be doubled.
constexpr char pageStyle[] =
    "body { margin: 0; padding: 14px 24px; background: #2a1512; color: #f8f1e3; font-size: 20px; }"
    "h1 { color: #f3d68a; font-size: 28px; margin: 0 0 10px 0; }"
    "img { display: block; margin: 6px 0 10px 0; }"
    "li { margin: 4px 0; } a { color: #e9c46a; }"
    ".quiet { color: #bfae9c; }";

/// A small page with a heading, a banner, its text and a link to another page.
std::string page(std::string_view title, std::string_view picture, std::string_view body,
                 std::string_view link, std::string_view linkText) {
    // The arguments are numbered because the title is used twice, in the head and as the heading.
    // All of them go in unchanged, since body is meant to hold markup, so a caller has to escape
    // outside text first. The picture is a bare name: "event" becomes /pages/event.png.
    return fmt::format(R"(<!DOCTYPE html><html><head><meta charset="utf-8"><title>{0}</title>)"
                       R"(<style>{1}</style></head><body><h1>{0}</h1>)"
                       R"(<img src="/pages/{2}.png" width="400" height="120" alt="">{3})"
                       R"(<p><a href="{4}">{5}</a></p></body></html>)",
                       title, pageStyle, picture, body, link, linkText);
}

// The event, VIP and free coin pages link in a ring, each to the next, so a reader can reach all
// three from any one of them.
std::string eventPage() {
    return page("Sự kiện", "event",
                "<p>Tuần này ở máy chủ tập chơi:</p><ul>"
                "<li>Mỗi ngày đăng nhập được quay <b>vòng quay may mắn</b>.</li>"
                "<li>Đăng nhập đủ bảy ngày liền nhận thưởng tuần.</li>"
                "<li>Thắng ba ván liền ở bất kỳ bàn nào: được khen một câu.</li></ul>"
                "<p class=\"quiet\">Xu ở đây là tiền ảo và mất khi máy chủ tắt.</p>",
                path::vipPage, "Xem quyền lợi VIP");
}

std::string freeCoinPage() {
    return page("Nhận xu miễn phí", "free_coins",
                "<p>Máy chủ tập chơi tặng mỗi người một triệu xu khi vào. Hết xu thì đăng nhập lại "
                "bằng tài khoản khách mới.</p>"
                "<p class=\"quiet\">Không có nạp tiền, không có mua bán xu.</p>",
                path::eventPage, "Xem sự kiện tuần này");
}

std::string vipPage() {
    return page("Chính sách VIP", "vip",
                "<p>Hạng VIP tăng theo số ván đã chơi:</p><ol>"
                "<li>VIP 1: từ ván đầu tiên.</li><li>VIP 2: sau một trăm ván.</li>"
                "<li>VIP 3: sau một nghìn ván.</li></ol>"
                "<p class=\"quiet\">Ở máy chủ tập chơi, hạng VIP chỉ để ngắm.</p>",
                path::freeCoinPage, "Xem cách nhận xu miễn phí");
}

std::string privacyPage() {
    return page("Dữ liệu của bạn", "privacy",
                "<p>Máy chủ tập chơi chạy ngay trên máy của bạn. Tài khoản chỉ nằm trong bộ nhớ, không "
                "được ghi lại hay gửi đi đâu.</p>",
                path::privacyDetails, "Những gì được giữ lại");
}

std::string privacyDetails() {
    return page(
        "Những gì được giữ lại", "privacy",
        "<ul><li>Trên máy chủ: tên tài khoản, mật khẩu và số dư, cho tới khi máy chủ tắt.</li>"
        "<li>Trên máy bạn: các cài đặt, ảnh đã tải và, nếu bạn muốn, mật khẩu trong kho khóa.</li></ul>",
        path::privacy, "Trở lại chính sách bảo mật");
}

/// Text that came from outside, made safe to stand in a page.
std::string escaped(std::string_view text) {
    std::string safe;
    // One pass over the input, so the ampersands it writes are not escaped again: "<b>" becomes
    // "&lt;b&gt;". Both kinds of quote are covered, which lets the result stand inside an
    // attribute as well. The bytes of Vietnamese letters in UTF-8 match none of the cases and pass
    // through whole.
    for (const char c : text) {
        switch (c) {
        case '&':
            safe += "&amp;";
            break;
        case '<':
            safe += "&lt;";
            break;
        case '>':
            safe += "&gt;";
            break;
        case '"':
            safe += "&quot;";
            break;
        case '\'':
            safe += "&#39;";
            break;
        default:
            safe += c;
        }
    }
    return safe;
}

/// 10.000 đ
std::string withDots(std::int64_t amount) {
    std::string digits = std::to_string(amount);
    // Works from the right, so a dot put in does not shift the places still to come: 1234567
    // becomes 1234.567, then 1.234.567. The index is signed because a short number takes it below
    // zero, and stopping at zero keeps 100 from getting a leading dot.
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<size_t>(at), ".");
    return digits + " đ";
}

// Indexed by card type. An empty name marks a type that the recharge page does not list, so the
// gaps must stay for the later names to keep their index.
constexpr const char* providerNames[] = {"", "Viettel", "Vinaphone", "Mobifone", "", "", "Hope Pay"};

// Both outcomes give a full page that names the account, escaped since it comes from the query.
// The test cards are listed only when the signature was right.
std::string cardRechargePage(const std::string& account, bool signedRight) {
    if (!signedRight)
        return page(
            "Nạp thẻ cào", "recharge",
            fmt::format("<p>Chữ ký của trang không đúng, nên trang không mở cho tài khoản <b>{}</b>.</p>"
                        "<p class=\"quiet\">Hãy mở lại trang từ trò chơi.</p>",
                        escaped(account)),
            path::eventPage, "Xem sự kiện tuần này");
    std::string cards;
    for (const Payments::TestCard& card : Payments::testCards()) {
        // The range is tested before the name is read, so a type outside the table is skipped
        // instead of reading past its end. The last test looks at the first character, which is
        // the terminator for an empty name.
        if (card.type > 0 && card.type < static_cast<int>(std::size(providerNames)) &&
            *providerNames[card.type])
            cards += fmt::format("<li>{}: mã {}, seri {}, mệnh giá {}</li>", providerNames[card.type],
                                 card.code, card.serial, withDots(card.faceValue));
    }
    // The account is escaped here, but cards is already a run of list items and has to go in as
    // markup.
    return page(
        "Nạp thẻ cào", "recharge",
        fmt::format("<p>Tài khoản <b>{}</b>. Chữ ký của trang đúng.</p>"
                    "<p>Máy chủ tập chơi không nhận tiền thật. Thẻ thử, mỗi thẻ dùng được một lần:</p>"
                    "<ul>{}</ul><p class=\"quiet\">Nhập thẻ ở mục Nạp thẻ của cửa hàng.</p>",
                    escaped(account), cards),
        path::eventPage, "Xem sự kiện tuần này");
}

constexpr char notice[] = "Máy chủ tập chơi không có sự kiện, hạng VIP hay nạp tiền.";

// Doubled braces come out as single ones in the JSON. The first placeholder is the port, a bare
// number, and the second the zone, so the arguments stand in the opposite order to the parameters.
// The zone goes in unescaped and must hold no quote or backslash.
std::string configuration(const std::string& zone, int port) {
    return fmt::format(R"({{"server_primary_host": "127.0.0.1", "server_primary_port": {}, "zone": "{}", )"
                       R"("maintainance": false, "payment_permission": true}})",
                       port, zone);
}

// Builds one JSON object with a member for each rule text. Base64 keeps quotes and line breaks out
// of the JSON strings, so the texts need no escaping. The comma goes before each member but the
// first, and with no texts the result is {}.
std::string rules() {
    std::string members;
    for (const auto& [code, text] : ruleTexts())
        members +=
            fmt::format(R"({}"{}": "{}")", members.empty() ? "" : ", ", code, engine::base64::encode(text));
    return "{" + members + "}";
}

} // namespace

// The secret is moved into the handler, which runs on later requests, when the caller's own string
// may be gone.
void publishCardRechargePage(Web& web, std::string paymentSecret) {
    web.make(path::cardRecharge, [secret = std::move(paymentSecret)](const Web::Query& query) {
        // A parameter that is absent reads as an empty string, so a request without a signature
        // takes the same path as one with a wrong signature.
        const auto value = [&](const char* name) {
            const auto found = query.find(name);
            return found == query.end() ? std::string() : found->second;
        };
        const std::string account = value("username");
        // The signature covers the secret followed by the account name exactly as it came in the
        // query, before any escaping. With no secret set, no request counts as signed. The answer
        // has status 200 either way, and only the page text tells the two apart.
        const bool signedRight = !secret.empty() && value("sign") == engine::md5(secret + account);
        return Web::Answer{cardRechargePage(account, signedRight), 200, html};
    });
}

// The encodings differ on purpose of the reader's format: the terms go out as base64, the exchange
// rules and the notice as plain text, and the configuration and rules as JSON. Only the pages name
// their content type; the others take the defaults of set.
void publishDocuments(Web& web, const std::string& zone, int port) {
    web.set(path::config, configuration(zone, port));
    web.set(path::rules, rules());
    web.set(path::terms, engine::base64::encode(terms));
    web.set(path::exchangeRules, exchangeRules);
    web.set(path::privacy, privacyPage(), 200, html);
    web.set(path::privacyDetails, privacyDetails(), 200, html);
    web.set(path::eventPage, eventPage(), 200, html);
    web.set(path::freeCoinPage, freeCoinPage(), 200, html);
    web.set(path::vipPage, vipPage(), 200, html);
    web.set(path::notice, notice);
}

} // namespace practice
