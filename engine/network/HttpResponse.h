#pragma once
// The outcome of one HttpRequest: success flag (transfer done and a 2xx code),
// response code (0 when no answer came), body and header bytes, error text.
// A transfer that did not finish (cut short, past its size limit) has no body.
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/network/HttpRequest.h"

namespace engine {

class HttpResponse : public Ref {
public:
    // Retains the request for the response's life.
    explicit HttpResponse(HttpRequest* request);
    ~HttpResponse() override;

    HttpRequest* getHttpRequest() const { return _request; }
    bool isSucceed() const { return _succeed; }
    long getResponseCode() const { return _responseCode; }
    std::vector<char>* getResponseData() { return &_body; }
    const std::vector<char>& getResponseData() const { return _body; }
    // Raw header block as received (status line and header lines).
    std::vector<char>* getResponseHeader() { return &_header; }
    const char* getErrorBuffer() const { return _error.c_str(); }
    std::string getResponseDataString() const { return std::string(_body.begin(), _body.end()); }

    void setSucceed(bool value) { _succeed = value; }
    void setResponseCode(long code) { _responseCode = code; }
    void setResponseData(std::vector<char> body) { _body = std::move(body); }
    void setResponseHeader(std::vector<char> header) { _header = std::move(header); }
    void setErrorBuffer(const std::string& text) { _error = text; }

private:
    HttpRequest* _request;
    bool _succeed = false;
    long _responseCode = 0;
    std::vector<char> _body;
    std::vector<char> _header;
    std::string _error;
};

}  // namespace engine
