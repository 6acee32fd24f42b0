#include "web/image_cache.h"

#include "app/thread_pool.h"
#include "platform/engine/core/object.h"
#include "platform/engine/core/scheduler.h"
#include "platform/engine/core/shutdown.h"
#include "platform/engine/files/files.h"
#include "platform/engine/render/image.h"
#include "web/md5.h"
#include "web/requests.h"

#include <mutex>
#include <unordered_map>

namespace crosspromotion {
namespace {

constexpr const char* defaultFolder = "cpdata/";
constexpr const char* uncachedFile = "uniquecpimage.png";
constexpr int downloadThreads = 4;

/// One caller that waits for a picture.
struct LoadImageData {
    engine::Ptr<engine::Object> owner;
    ImageCallback callback;
    bool onMainThread;
};

/// Tells a picture from an error page by its first bytes, before a decoder sees either.
struct CustomImage : engine::Image {
    static bool hasKnownFormat(std::string_view bytes) { return detectFormat(bytes) != Format::Unknown; }
};

struct Download {
    std::string url;
    std::string folder;
    bool useCache;
};

struct Cache {
    Cache() {
        engine::atShutdown([this] {
            _pending_download_image_pool.stop(false);
            _imagesPool.stop(false);
        });
    }

    std::mutex __loading_url_mutex__;
    /// The waiters of each address that is being downloaded, in the order in which they came.
    std::unordered_map<std::string, std::vector<LoadImageData>> __loading_datas__;
    ctpl::thread_pool _pending_download_image_pool{downloadThreads};
    /// One thread, so that one picture at a time is decoded and written.
    ctpl::thread_pool _imagesPool{1};
};

Cache& cache() {
    static auto* instance = new Cache;
    return *instance;
}

std::string makeFolder(const std::string& folder) {
    auto path = engine::files::writableDirectory() + (folder.empty() ? defaultFolder : folder);
    engine::files::makeFolders(path);
    return path;
}

/// Wherever it is answered, the waiter ends on the main thread: it may hold the last reference to a widget.
void answer(LoadImageData waiter, bool ok, const std::string& path) {
    if (waiter.callback && !waiter.onMainThread)
        waiter.callback(ok, path);
    engine::postToMainThread([waiter = std::move(waiter), ok, path] {
        if (waiter.callback && waiter.onMainThread)
            waiter.callback(ok, path);
    });
}

void answerAll(const std::string& url, bool ok, const std::string& path) {
    std::unique_lock lock(cache().__loading_url_mutex__);
    auto waiters = std::move(cache().__loading_datas__[url]);
    cache().__loading_datas__.erase(url);
    lock.unlock();
    for (auto waiter = waiters.rbegin(); waiter != waiters.rend(); ++waiter)
        answer(std::move(*waiter), ok, path);
}

void onImageProcess(const Download& download, const std::string& bytes) {
    const auto image = CustomImage::hasKnownFormat(bytes) ? engine::Image::decode(bytes) : std::nullopt;
    if (!image)
        return answerAll(download.url, false, "");
    const auto path = download.useCache ? getLocalUrl(download.folder, download.url)
                                        : makeFolder(download.folder) + uncachedFile;
    answerAll(download.url, image->savePng(path), path);
}

void onImageResponse(const Download& download, const std::string& bytes) {
    cache()._imagesPool.push([download, bytes](int) { onImageProcess(download, bytes); });
}

void start(const Download& download) {
    // The bytes alone decide: a picture that comes with an error status is a picture.
    const auto onResponse = [download](bool, const std::string& bytes) { onImageResponse(download, bytes); };
    get(download.url, onResponse, true);
}

} // namespace

void loadImage(const std::string& url, ImageCallback callback, bool useCache, const std::string& folder,
               bool onMainThread, engine::Object* owner) {
    const Download download{escapeSpaces(url), folder, useCache};
    LoadImageData waiter{owner, std::move(callback), onMainThread};

    std::unique_lock lock(cache().__loading_url_mutex__);
    if (useCache && hasImage(url, folder)) {
        lock.unlock();
        return answer(std::move(waiter), true, getLocalUrl(folder, download.url));
    }
    auto& waiters = cache().__loading_datas__[download.url];
    waiters.push_back(std::move(waiter));
    if (waiters.size() == 1)
        cache()._pending_download_image_pool.push([download](int) { start(download); });
}

bool hasImage(const std::string& url, const std::string& folder) {
    return engine::files::exists(getLocalUrl(folder, escapeSpaces(url)));
}

std::string getLocalUrl(const std::string& folder, const std::string& url) {
    return makeFolder(folder) + convertUrl(url) + ".png";
}

std::string convertUrl(const std::string& url) {
    return md5(url);
}

void aquireImagePool() {
    cache();
}

void waitForImageWorkers() {
    cache()._pending_download_image_pool.waitUntilIdle();
    cache()._imagesPool.waitUntilIdle();
}

} // namespace crosspromotion
