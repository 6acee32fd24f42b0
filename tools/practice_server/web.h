#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace practice {

/// Where the client finds the documents.
namespace path {
inline constexpr char config[] = "/config";
inline constexpr char rules[] = "/rules";
inline constexpr char terms[] = "/terms";
inline constexpr char exchangeRules[] = "/exchange-rules";
inline constexpr char privacy[] = "/privacy";
/// Stands in for the pages on events, VIP levels and payment.
inline constexpr char notice[] = "/notice";
/// The web pages of the lobby's bar.
inline constexpr char eventPage[] = "/event";
inline constexpr char freeCoinPage[] = "/free-coins";
inline constexpr char vipPage[] = "/vip";
inline constexpr char privacyDetails[] = "/privacy/details";
/// The card-recharge page of the older payment dialog, signed for one account.
inline constexpr char cardRecharge[] = "/recharge";
/// Takes avatars, and serves them under "/avatars/uploaded/".
inline constexpr char upload[] = "/upload";
} // namespace path

/// The web side: fixed answers by path, and the avatars. It answers on threads of its own, in real time, and
/// may be changed from any thread.
class Web {
public:
    /// A multipart form as it came.
    struct Form {
        /// The text fields, by name.
        std::map<std::string, std::string> fields;
        /// Those whose names cannot be read, in their order: the parser reads no blank before the colon of
        /// "Content-Disposition :", which the client writes.
        std::vector<std::string> unnamed;
        /// The field "file".
        std::string fileName;
        std::string file;
    };
    /// Gives the answer's JSON body.
    using FormHandler = std::function<std::string(const Form& form)>;

    /// Port 0 picks a free one. Throws when the port cannot be had.
    explicit Web(int port);
    ~Web();

    int port() const;
    std::string url(const std::string& path) const;
    /// Any number gives an avatar, and no player looks like a bot.
    std::string botAvatarUrl(std::size_t number) const;
    std::string playerAvatarUrl(std::size_t number) const;

    /// From now on a GET or POST of `path` gets this answer. Without a type, a path that ends with ".png" is
    /// a picture and any other plain text.
    void set(const std::string& path, std::string body, int status = 200, std::string type = {});
    /// From now on serves the picture that the art build made for `path`, if it made one.
    void servePicture(const std::string& path);

    struct Answer {
        std::string body;
        int status = 200;
        std::string type;
    };
    /// The values of a query by their names, decoded; the first of a name that comes twice.
    using Query = std::map<std::string, std::string>;
    /// From now on a GET or POST of `path` gets what `make` answers for its query. It runs on the web side's
    /// threads.
    void make(const std::string& path, std::function<Answer(const Query& query)> make);
    /// From now on a POST of a form to `path` gets the answer of `handler`, which runs on a thread of the web
    /// side; any other request of it gets what `set` gave.
    void takeForms(const std::string& path, FormHandler handler);
    /// What a GET of `path` is answered with now; empty for a path that was never set.
    std::string body(const std::string& path) const;
    /// Requests for `path` get no answer until `release`.
    void stall(const std::string& path);
    void release(const std::string& path);
    /// How often `path` has been asked for.
    int requestCount(const std::string& path) const;

private:
    struct Impl;

    std::unique_ptr<Impl> impl_;
};

} // namespace practice
