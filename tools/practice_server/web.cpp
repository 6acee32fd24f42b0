/*
 * Runs a small HTTP server on the local machine whose answers can be changed while it runs. The
 * constructor loads the pictures, binds the port and starts a listening thread; every GET and POST
 * then goes through one handler on the library's worker threads. That handler looks the path up in
 * a table of pages, waits while the page is stalled, and answers from a form handler, a page
 * function or the stored body, in that order. One mutex guards pages, form handlers and the stop
 * flag, and one condition variable wakes stalled requests on release or shutdown.
 */
#include "practice_server/web.h"

#include <fmt/core.h>
#include <httplib.h>

#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <thread>

namespace practice {
namespace {

constexpr char host[] = "127.0.0.1";
constexpr int notFound = 404;
// Enough for every document to be stalled while pictures are still served.
constexpr std::size_t workers = 8;
/// The largest picture and the fields beside it.
constexpr std::size_t maxUploadSize = (8 << 20) + (64 << 10);

// Avatars share one numbering: indexes 0 to 7 are bots and 8 to 11 players, stored as 1.png to
// 12.png.
constexpr std::size_t botAvatars = 8;
constexpr std::size_t playerAvatars = 4;
constexpr const char* pagePictures[] = {"/pages/event.png", "/pages/free_coins.png", "/pages/vip.png",
                                        "/pages/privacy.png", "/pages/recharge.png"};

std::string avatarPath(std::size_t number) {
    return fmt::format("/avatars/{}.png", number + 1);
}

// Found from the running binary through Linux's /proc, so the working directory does not matter.
// If the link cannot be read, the path becomes relative to the working directory.
std::filesystem::path pictureFolder() {
    std::error_code ignored;
    return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path() / "../share/practice";
}

const char* contentType(std::string_view path) {
    return path.ends_with(".png")   ? "image/png"
           : path.ends_with(".jpg") ? "image/jpeg"
                                    : "text/plain; charset=utf-8";
}

// For a repeated field name the first value stays, because `emplace` does not overwrite; for a
// repeated "file" the last one wins.
Web::Form formOf(const httplib::Request& request) {
    Web::Form form;
    for (const auto& [name, part] : request.files) {
        if (name == "file") {
            form.fileName = part.filename;
            form.file = part.content;
        } else if (name.empty()) {
            form.unnamed.push_back(part.content);
        } else {
            form.fields.emplace(name, part.content);
        }
    }
    return form;
}

// The library's default would let two servers share one port.
void reuseAddress(socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

} // namespace

// `port` is written before the thread starts and only read afterwards, so it needs no lock.
struct Web::Impl {
    struct Page {
        std::string body;
        std::string type;
        // A page that exists only because someone asked for it, stalled it or counted it answers
        // 404 until `set` or `make` gives it something.
        int status = notFound;
        bool stalled = false;
        int requests = 0;
        std::function<Answer(const Query&)> make;
    };

    httplib::Server http;
    int port = 0;
    std::thread thread;

    std::mutex mutex;
    std::condition_variable released;
    std::map<std::string, Page> pages;
    std::map<std::string, FormHandler> forms;
    bool stopping = false;

    void answer(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        // The reference stays valid through the wait below, since map nodes do not move and no
        // page is ever erased.
        Page& page = pages[request.path];
        // Counted before the wait, so stalled requests already show in `requestCount`.
        ++page.requests;
        // Waiting gives up the mutex, so other paths are still served, but each stalled request
        // occupies a worker.
        released.wait(lock, [&] { return stopping || !page.stalled; });
        if (const auto taker = forms.find(request.path);
            taker != forms.end() && request.is_multipart_form_data()) {
            // The handler is copied and the lock dropped before it runs, so it may call `set` and
            // the other locking methods.
            const FormHandler handler = taker->second;
            lock.unlock();
            return response.set_content(handler(formOf(request)), "application/json");
        }
        Answer answer{page.body, page.status, page.type};
        if (page.make) {
            Query query;
            for (const auto& [name, value] : request.params)
                query.emplace(name, value);
            // This runs with the mutex held, and `std::mutex` is not recursive: the function must
            // not call back into a `Web` method that locks, and other requests wait until it
            // returns.
            answer = page.make(query);
        }
        response.status = answer.status;
        response.set_content(answer.body,
                             answer.type.empty() ? contentType(request.path) : answer.type.c_str());
    }

    void listen(int wantedPort) {
        const auto handler = std::bind_front(&Impl::answer, this);
        http.Get(".*", handler).Post(".*", httplib::Server::Handler(handler));
        // One request per connection keeps an idle client from holding a worker.
        http.set_socket_options(reuseAddress).set_keep_alive_max_count(1).set_keep_alive_timeout(1);
        http.set_payload_max_length(maxUploadSize);
        // The library takes ownership of the queue and deletes it.
        http.new_task_queue = [] { return new httplib::ThreadPool(workers); };

        port = wantedPort == 0                       ? http.bind_to_any_port(host)
               : http.bind_to_port(host, wantedPort) ? wantedPort
                                                     : -1;
        // Thrown before the thread exists, so there is nothing to stop or join.
        if (port < 0)
            throw std::runtime_error(fmt::format("the web port {} cannot be had", wantedPort));
        thread = std::thread([this] { http.listen_after_bind(); });
        // Until it runs, it cannot be stopped.
        while (!http.is_running())
            std::this_thread::yield();
    }
};

Web::Web(int port) : impl_(std::make_unique<Impl>()) {
    // Pictures are in place before `listen`, so the first request already finds them.
    for (std::size_t number = 0; number < botAvatars + playerAvatars; ++number)
        servePicture(avatarPath(number));
    for (const char* picture : pagePictures)
        servePicture(picture);
    impl_->listen(port);
}

void Web::servePicture(const std::string& path) {
    // The file is read whole into memory, and a missing one leaves the page as it was. `concat` is
    // needed because `path` starts with a slash, and `/` would discard the folder.
    if (std::ifstream file{pictureFolder().concat(path), std::ios::binary})
        set(path, {std::istreambuf_iterator<char>(file), {}});
}

// Stalled requests have to wake before the join, as the listening thread waits for its workers
// when it ends.
Web::~Web() {
    {
        const std::lock_guard lock(impl_->mutex);
        impl_->stopping = true;
    }
    impl_->released.notify_all();
    impl_->http.stop();
    impl_->thread.join();
}

int Web::port() const {
    return impl_->port;
}

std::string Web::url(const std::string& path) const {
    return fmt::format("http://{}:{}{}", host, port(), path);
}

std::string Web::botAvatarUrl(std::size_t number) const {
    return url(avatarPath(number % botAvatars));
}

// Number 5 gives index 8 + 5 % 4 = 9, thus /avatars/10.png.
std::string Web::playerAvatarUrl(std::size_t number) const {
    return url(avatarPath(botAvatars + number % playerAvatars));
}

// Leaves stalling, the request count and any function from `make` untouched; such a function still
// takes precedence over this body.
void Web::set(const std::string& path, std::string body, int status, std::string type) {
    const std::lock_guard lock(impl_->mutex);
    impl_->pages[path].body = std::move(body);
    impl_->pages[path].status = status;
    impl_->pages[path].type = std::move(type);
}

void Web::make(const std::string& path, std::function<Answer(const Query& query)> make) {
    const std::lock_guard lock(impl_->mutex);
    impl_->pages[path].make = std::move(make);
}

void Web::takeForms(const std::string& path, FormHandler handler) {
    const std::lock_guard lock(impl_->mutex);
    impl_->forms[path] = std::move(handler);
}

std::string Web::body(const std::string& path) const {
    const std::lock_guard lock(impl_->mutex);
    const auto page = impl_->pages.find(path);
    return page == impl_->pages.end() ? std::string() : page->second.body;
}

void Web::stall(const std::string& path) {
    const std::lock_guard lock(impl_->mutex);
    impl_->pages[path].stalled = true;
}

void Web::release(const std::string& path) {
    const std::lock_guard lock(impl_->mutex);
    impl_->pages[path].stalled = false;
    // All stalled paths share the condition, so everyone is woken and those still stalled go back
    // to waiting.
    impl_->released.notify_all();
}

int Web::requestCount(const std::string& path) const {
    const std::lock_guard lock(impl_->mutex);
    return impl_->pages[path].requests;
}

} // namespace practice
