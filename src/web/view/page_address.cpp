/*
 * Tells whether a string is an http or https address with something in the place of the host,
 * refusing control bytes before it looks at the scheme.
 */
#include "web/view/page_address.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace web {
namespace {

constexpr std::array<std::string_view, 2> schemes{"http://", "https://"};

bool startsWithCaseless(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char wanted, char given) {
               // Only the given text is lowered, so a prefix must itself be in lower case, as both
               // schemes are.
               return std::tolower(static_cast<unsigned char>(given)) == wanted;
           });
}

} // namespace

bool isPageAddress(std::string_view address) {
    // Without the cast, the bytes of UTF-8 text would be negative where char is signed, and count
    // as control bytes.
    const auto isControl = [](char byte) { return static_cast<unsigned char>(byte) < ' ' || byte == '\x7f'; };
    if (std::ranges::any_of(address, isControl))
        return false;
    for (const std::string_view scheme : schemes) {
        if (startsWithCaseless(address, scheme)) {
            const std::string_view rest = address.substr(scheme.size());
            // A slash, question mark or hash right after the scheme means that the host is empty.
            return !rest.empty() && rest.front() != '/' && rest.front() != '?' && rest.front() != '#';
        }
    }
    return false;
}

} // namespace web
