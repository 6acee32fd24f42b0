#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace test {

/// A web server on a free port of this machine that answers as it is told and remembers what it was asked.
/// Paths that it knows nothing of get an error page with status 404.
class WebService {
public:
    struct Answer {
        std::string body;
        int status = 200;
        std::string location;
        /// Sent in pieces, without a length.
        bool chunked = false;
    };

    struct Visit {
        std::string method;
        /// As sent, with its escapes.
        std::string target;
        std::string contentType;
        std::string body;
    };

    WebService();
    ~WebService();

    std::string url(const std::string& path) const;
    void serve(const std::string& path, Answer answer);
    /// Keeps the visitors of one path waiting until `release`.
    void hold(const std::string& path);
    void release();
    /// Those whose target starts with `prefix`, in order.
    std::vector<Visit> visits(const std::string& prefix = "") const;

private:
    struct Server;
    std::unique_ptr<Server> server_;
};

/// The bytes of a PNG file of one colour.
std::string pictureBytes(int width, int height, unsigned char grey = 255);

} // namespace test
