/*
 * Runs one HTTP request to its end on the calling thread and returns the outcome in a Result. run
 * sets up a fresh curl handle, and libcurl calls back into onWrite, onHeader and onXfer while it
 * works. These reach the transfer and the result's header through a Context on run's stack. Body
 * bytes are passed on to onBody and not kept here.
 */
#include "engine/network/CurlTransfer.h"

#include <curl/curl.h>

#include <mutex>

namespace engine {

namespace {

// Several threads may enter run at once; the flag lets one do the global set-up while the others
// wait for it.
std::once_flag s_curlInit;

struct Context {
    const CurlTransfer* transfer;
    std::vector<char>* header;
};

size_t onWrite(char* data, size_t size, size_t count, void* user) {
    auto* ctx = static_cast<Context*>(user);
    const size_t n = size * count;
    // Returning a count other than n makes libcurl fail the transfer. With no onBody the bytes are
    // dropped and counted as taken.
    if (ctx->transfer->onBody && !ctx->transfer->onBody(data, n)) return 0;
    return n;
}

size_t onHeader(char* data, size_t size, size_t count, void* user) {
    auto* ctx = static_cast<Context*>(user);
    const size_t n = size * count;
    // A line that would take the total past 256 KiB is left out, but n is still returned so the
    // transfer goes on. After redirects the headers of each response are in here, one after
    // another.
    if (ctx->header->size() + n <= 256 * 1024) ctx->header->insert(ctx->header->end(), data, data + n);
    return n;
}

int onXfer(void* user, curl_off_t dltotal, curl_off_t dlnow, curl_off_t, curl_off_t) {
    auto* ctx = static_cast<Context*>(user);
    // A non-zero return aborts the transfer. libcurl also calls this while no data moves, so a
    // stop is noticed on a stalled connection.
    if (ctx->transfer->stop && ctx->transfer->stop->load()) return 1;
    if (ctx->transfer->onProgress) ctx->transfer->onProgress(dlnow, dltotal);
    return 0;
}

}  // namespace

CurlTransfer::Result CurlTransfer::run() const {
    std::call_once(s_curlInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    Result result;
    CURL* curl = curl_easy_init();
    if (!curl) {
        result.error = "cannot create a transfer";
        return result;
    }
    // Zeroed so that the end of run can tell whether libcurl wrote a message.
    char errorBuffer[CURL_ERROR_SIZE] = {0};
    Context ctx{this, &result.header};
    curl_slist* headerList = nullptr;
    for (const auto& h : headers) headerList = curl_slist_append(headerList, h.c_str());

    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    // Signals are process-wide and don't mix with transfers on several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    if (decodeContent)
        curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");
    else
        curl_easy_setopt(curl, CURLOPT_HTTP_CONTENT_DECODING, 0L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, static_cast<long>(connectTimeoutSeconds));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, static_cast<long>(totalTimeoutSeconds));
    if (lowSpeedSeconds > 0) {
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, static_cast<long>(lowSpeedBytesPerSecond));
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, static_cast<long>(lowSpeedSeconds));
    }
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onWrite);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &ctx);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, onHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &ctx);
    // The progress hook, and with it the stop flag, works only when this is 0.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onXfer);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &ctx);
    if (headerList) curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headerList);

    if (method == "POST" || method == "PUT") {
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        // The explicit size lets the body hold zero bytes. libcurl doesn't copy the body, so the
        // caller must keep it alive until run returns.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(bodySize));
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body ? body : "");
        // The POST options send the body; this changes just the method word.
        if (method == "PUT") curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, "PUT");
    } else if (method == "DELETE") {
        curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, "DELETE");
    } else {
        curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    }

    const CURLcode code = curl_easy_perform(curl);
    result.curlCode = static_cast<int>(code);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.responseCode);
    // A 404 also counts as transferred; callers must look at responseCode.
    if (code == CURLE_OK) {
        result.transferred = true;
    } else {
        result.error = errorBuffer[0] ? errorBuffer : curl_easy_strerror(code);
    }
    // libcurl uses the list without copying it, so it's freed after the transfer.
    if (headerList) curl_slist_free_all(headerList);
    curl_easy_cleanup(curl);
    return result;
}

}  // namespace engine
