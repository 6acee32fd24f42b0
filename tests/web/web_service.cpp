/*
 * Runs an HTTP server on a thread of its own that logs each request and then answers it from a map
 * the tests fill. The tests' thread and the request handlers share the answers, the visits and the
 * held path under one mutex, and a condition variable parks requests for the held path. The
 * constructor returns once the server is running; the destructor lets held requests go before it
 * stops the server and joins the thread.
 */
#include "web_service.h"

#include "platform/engine/files/files.h"
#include "platform/engine/render/image.h"

#include <httplib.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace test {
namespace {

constexpr size_t pieceBytes = 4096;

} // namespace

struct WebService::Server {
    void answer(const httplib::Request& request, const std::string& body, httplib::Response& response) {
        std::unique_lock lock(mutex);
        visits.push_back({request.method, request.target, request.get_header_value("Content-Type"), body});
        // The visit is logged before the wait, so a test can see a held request that has no answer
        // yet. Waiting gives up the mutex, so `serve`, `hold` and `visits` still work meanwhile.
        released.wait(lock, [&] { return request.path != held; });

        // Looked up after the wait: an answer that `serve` stores while the path is held is the
        // one its visitor gets.
        const auto known = answers.find(request.path);
        const auto answer = known != answers.end() ? known->second : Answer{"<html>Not found</html>", 404};
        response.status = answer.status;
        if (answer.chunked) {
            // The library calls the provider after this method has returned, so the provider owns
            // a copy of the body. A body of 10000 bytes goes out as 4096, 4096 and 1808 bytes, and
            // the call at offset 10000 ends the response.
            response.set_chunked_content_provider(
                "application/octet-stream", [body = answer.body](size_t offset, httplib::DataSink& sink) {
                    if (offset < body.size())
                        sink.write(body.data() + offset, std::min(body.size() - offset, pieceBytes));
                    else
                        sink.done();
                    return true;
                });
        } else {
            response.set_content(answer.body, "application/octet-stream");
        }
        if (!answer.location.empty())
            response.set_header("Location", answer.location);
    }

    /// The library would take a multipart body apart, and the tests want its bytes.
    void answerPost(const httplib::Request& request, httplib::Response& response,
                    const httplib::ContentReader& read) {
        // Copied before the header is erased, so that the visit still shows the content type the
        // client sent.
        const auto original = request;
        const_cast<httplib::Request&>(request).headers.erase("Content-Type");
        std::string body;
        read([&](const char* bytes, size_t count) { return body.append(bytes, count), true; });
        answer(original, body, response);
    }

    httplib::Server http;
    int port = 0;
    std::thread thread;

    std::mutex mutex;
    std::condition_variable released;
    std::string held;
    std::map<std::string, Answer> answers;
    std::vector<Visit> visits;
};

WebService::WebService() : server_(std::make_unique<Server>()) {
    auto& http = server_->http;
    http.set_keep_alive_max_count(1);
    http.Get(".*", [this](const auto& request, auto& response) { server_->answer(request, "", response); });
    http.Post(".*", [this](const auto& request, auto& response, const auto& read) {
        server_->answerPost(request, response, read);
    });
    server_->port = http.bind_to_any_port("127.0.0.1");
    server_->thread = std::thread([&http] { http.listen_after_bind(); });
    // The destructor's `stop` needs a running loop to stop, so construction ends only when there
    // is one.
    while (!http.is_running())
        std::this_thread::yield();
}

WebService::~WebService() {
    // A handler still waiting on the held path would never finish, and the join would hang.
    release();
    server_->http.stop();
    server_->thread.join();
}

std::string WebService::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(server_->port) + path;
}

void WebService::serve(const std::string& path, Answer answer) {
    const std::lock_guard lock(server_->mutex);
    server_->answers[path] = std::move(answer);
}

void WebService::hold(const std::string& path) {
    const std::lock_guard lock(server_->mutex);
    server_->held = path;
    // Only one path is held at a time. Waiting handlers compare their own path with the new one,
    // so those of the former path go on.
    server_->released.notify_all();
}

void WebService::release() {
    hold("");
}

std::vector<WebService::Visit> WebService::visits(const std::string& prefix) const {
    const std::lock_guard lock(server_->mutex);
    auto found = server_->visits;
    std::erase_if(found, [&](const Visit& visit) { return !visit.target.starts_with(prefix); });
    return found;
}

std::string pictureBytes(int width, int height, unsigned char grey) {
    engine::Image image{width, height};
    for (int i = 0; i < width * height; ++i)
        image.pixels.insert(image.pixels.end(), {grey, grey, grey, 255});
    // Each call overwrites the same file, so calls must not overlap.
    const auto path = engine::files::writableDirectory() + "served.png";
    image.savePng(path);
    return engine::files::read(path).value();
}

} // namespace test
