#pragma once
// One blocking libcurl transfer, shared by HttpClient and Downloader (worker
// threads only). Restricted to http and https, redirects included.
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

struct CurlTransfer {
    std::string url;
    // "GET", "POST", "PUT" or "DELETE".
    std::string method = "GET";
    const char* body = nullptr;
    size_t bodySize = 0;
    std::vector<std::string> headers;
    int connectTimeoutSeconds = 30;
    // 0: no limit on the whole transfer.
    int totalTimeoutSeconds = 60;
    // A transfer slower than this many bytes a second for lowSpeedSeconds in a
    // row fails as stalled (0 seconds: no limit).
    int lowSpeedBytesPerSecond = 100;
    int lowSpeedSeconds = 30;
    // Asks for a compressed transfer and undoes a Content-Encoding label; off,
    // the body arrives as the server sent it.
    bool decodeContent = true;
    // Receives the body as it arrives; false aborts the transfer.
    std::function<bool(const char* data, size_t size)> onBody;
    // Bytes received so far and expected in all (0 when unknown).
    std::function<void(int64_t received, int64_t expected)> onProgress;
    // Set from another thread to cut the transfer short.
    const std::atomic<bool>* stop = nullptr;

    struct Result {
        bool transferred = false;  // curl finished without error
        long responseCode = 0;
        int curlCode = 0;
        std::string error;
        std::vector<char> header;
    };
    Result run() const;
};

}  // namespace engine
