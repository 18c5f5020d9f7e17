#pragma once
// One HTTP request handed to HttpClient: method, address, body, headers, a tag,
// a caller's user-data slot and the callback that receives the response on the
// engine thread. Reference-counted; the client keeps it alive in flight.
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class HttpClient;
class HttpResponse;

using HttpResponseCallback = std::function<void(HttpClient* client, HttpResponse* response)>;

class HttpRequest : public Ref {
public:
    enum class Type { GET, POST, PUT, DELETE, UNKNOWN };

    // The caller owns the one reference (release it after send()).
    HttpRequest() = default;
    // Autoreleased.
    static HttpRequest* create();

    void setRequestType(Type type) { _type = type; }
    Type getRequestType() const { return _type; }
    void setUrl(const std::string& url) { _url = url; }
    const std::string& getUrl() const { return _url; }
    // Body bytes (POST and PUT); copied.
    void setRequestData(const char* data, size_t size) { _data.assign(data, data + size); }
    const char* getRequestData() const { return _data.empty() ? nullptr : _data.data(); }
    size_t getRequestDataSize() const { return _data.size(); }
    // Whole header lines, "Name: value".
    void setHeaders(const std::vector<std::string>& headers) { _headers = headers; }
    const std::vector<std::string>& getHeaders() const { return _headers; }
    void setTag(const std::string& tag) { _tag = tag; }
    const std::string& getTag() const { return _tag; }
    // Not owned and never touched by the client.
    void setUserData(void* userData) { _userData = userData; }
    void* getUserData() const { return _userData; }
    void setResponseCallback(const HttpResponseCallback& callback) { _callback = callback; }
    const HttpResponseCallback& getResponseCallback() const { return _callback; }
    // Seconds; 0 keeps the client's setting.
    void setConnectTimeout(int seconds) { _connectTimeout = seconds; }
    int getConnectTimeout() const { return _connectTimeout; }
    void setTotalTimeout(int seconds) { _totalTimeout = seconds; }
    int getTotalTimeout() const { return _totalTimeout; }
    // A query that carries a secret: the client's log lines then name the
    // address up to its "?" only.
    void setQueryIsSecret(bool secret) { _queryIsSecret = secret; }
    bool isQuerySecret() const { return _queryIsSecret; }
    // The address as log lines may show it.
    std::string getLoggableUrl() const { return _queryIsSecret ? _url.substr(0, _url.find('?')) : _url; }
    // Largest body this request takes, in bytes (0: the client's limit; the
    // smaller of the two holds); a longer answer fails with no body.
    void setMaxResponseBytes(size_t bytes) { _maxResponseBytes = bytes; }
    size_t getMaxResponseBytes() const { return _maxResponseBytes; }
    // The body as the server sent it: no compressed transfer is asked for and
    // a Content-Encoding label is not undone (for bodies compressed on purpose).
    void setBodyAsSent(bool asSent) { _bodyAsSent = asSent; }
    bool isBodyAsSent() const { return _bodyAsSent; }

private:
    Type _type = Type::UNKNOWN;
    std::string _url;
    std::vector<char> _data;
    std::vector<std::string> _headers;
    std::string _tag;
    void* _userData = nullptr;
    HttpResponseCallback _callback;
    int _connectTimeout = 0;
    int _totalTimeout = 0;
    bool _queryIsSecret = false;
    size_t _maxResponseBytes = 0;
    bool _bodyAsSent = false;
};

}  // namespace engine
