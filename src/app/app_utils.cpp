#include "app/app_utils.h"

#include <fmt/core.h>

#include <array>
#include <ctime>
#include <utility>

namespace app_utils {
namespace {

constexpr int thousand = 1000;
constexpr size_t groupDigits = 3;

/// Divides by a thousand until the amount is below that or the suffixes run out.
template <class Number>
std::pair<Number, const char*> shorten(Number amount) {
    constexpr std::array suffixes{"", "K", "M", "B"};
    size_t step = 0;
    for (; amount >= thousand && step + 1 < suffixes.size(); ++step)
        amount /= thousand;
    return {amount, suffixes[step]};
}

std::string group(std::int64_t amount, char separator) {
    auto text = std::to_string(amount);
    const size_t firstDigit = amount < 0 ? 1 : 0;
    for (size_t end = text.size(); end > firstDigit + groupDigits; end -= groupDigits)
        text.insert(end - groupDigits, 1, separator);
    return text;
}

} // namespace

std::string checkDisplayMoney(std::int64_t amount) {
    if (amount < thousand)
        return std::to_string(amount);
    const auto [number, suffix] = shorten(static_cast<double>(amount));
    auto text = fmt::format("{:.2f}", number);
    if (text.ends_with(".00"))
        text.erase(text.find('.'));
    else if (text.ends_with('0'))
        text.pop_back();
    return text + suffix;
}

std::string checkDisplayMoneyBlackjack(std::int64_t amount) {
    const auto [number, suffix] = shorten(amount);
    return std::to_string(number) + suffix;
}

std::string getSplitMoney(std::int64_t amount) {
    return group(amount, ',');
}

std::string getSplitMoney2(std::int64_t amount) {
    return group(amount, ' ');
}

std::string getSplitMoney3(std::int64_t amount) {
    return group(amount, '.');
}

std::string getSplitMoneyByDot(std::int64_t amount) {
    return getSplitMoney3(amount);
}

std::string getTimeFromMiliseconds(std::int64_t milliseconds) {
    const std::time_t seconds = milliseconds / thousand;
    std::tm time{};
    localtime_r(&seconds, &time);
    return fmt::format("{:02}/{:02}/{:02} {:02}:{:02}", time.tm_mday, time.tm_mon + 1,
                       (time.tm_year + 1900) % 100, time.tm_hour, time.tm_min);
}

void replace_string(std::string& text, std::string_view pattern, std::string_view replacement) {
    if (pattern.empty())
        return;
    std::string result;
    size_t from = 0;
    for (size_t at = text.find(pattern); at != std::string::npos; at = text.find(pattern, from)) {
        result.append(text, from, at - from).append(replacement);
        from = at + pattern.size();
    }
    text = std::move(result.append(text, from));
}

bool str_ends_with(const char* text, const char* suffix) {
    return text && suffix && std::string_view(text).ends_with(suffix);
}

} // namespace app_utils
