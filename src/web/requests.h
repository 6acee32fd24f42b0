#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::http {
struct Response;
}

/// Plain web requests. Each returns at once, and its callback runs once, later, on the main thread.
namespace crosspromotion {

/// May be empty. The body of a failed request is whatever came, such as an error page.
using ResponseCallback = std::function<void(bool ok, const std::string& body)>;

/// A text field that goes with an uploaded file.
struct upload_file_part {
    upload_file_part(std::string name, std::string value) : name(std::move(name)), value(std::move(value)) {}

    std::string name;
    std::string value;
};

/// Spaces in the address are escaped. Unless `immediate`, the request waits for those queued before it.
void get(const std::string& url, ResponseCallback callback, bool immediate);
/// Spaces in the body are escaped; the address goes as it is.
void post(const std::string& url, const std::string& body, ResponseCallback callback, bool immediate);
/// Uploads the file as the field "file" of a multipart form, at once.
void postFile(const std::string& url, const std::string& fileName, const std::string& fileData,
              const std::vector<std::shared_ptr<upload_file_part>>& parts, ResponseCallback callback);

void onGetResponse(const engine::http::Response& response, const ResponseCallback& callback);

void replaceAll(std::string& text, std::string_view pattern, std::string_view replacement);
/// Writes each space as "%20", and changes nothing else.
std::string escapeSpaces(std::string text);
/// Fit for a value in an address's query: every byte but letters, digits and "-._~" becomes "%XX".
std::string percentEncoded(std::string_view text);
/// A clock in milliseconds that is never negative and wraps about every twelve days.
int getMilliCount();

} // namespace crosspromotion
