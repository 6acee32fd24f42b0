#pragma once

#include <functional>
#include <string>

namespace engine {
class Object;
}

/// Pictures from the web, kept as PNG files in a folder of the writable directory and never refreshed.
/// `folder` ends with a slash; the empty one means "cpdata/". For any thread.
namespace crosspromotion {

/// Takes the picture's file when `ok`.
using ImageCallback = std::function<void(bool ok, const std::string& path)>;

/// However many ask for one address, it is downloaded once, into the folder of the first. Without `useCache`
/// every picture goes to the same file.
///
/// With `onMainThread` the callback runs there, in a later frame. Without, it runs before this returns when
/// the file is there, and on a worker thread when it is not. `owner`, which may be null, is kept alive until
/// then.
void loadImage(const std::string& url, ImageCallback callback, bool useCache, const std::string& folder,
               bool onMainThread, engine::Object* owner);
bool hasImage(const std::string& url, const std::string& folder);

/// The cache file of an address whose spaces are escaped already. Makes the folder.
std::string getLocalUrl(const std::string& folder, const std::string& url);
/// That file's name without folder and extension.
std::string convertUrl(const std::string& url);

/// Starts the worker threads, which `loadImage` does by itself.
void aquireImagePool();
/// Blocks until the workers have nothing to do; a transfer may still be under way.
void waitForImageWorkers();

} // namespace crosspromotion
