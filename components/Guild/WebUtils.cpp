/*
 * Sends social requests as HTTP GETs and turns their replies into an outcome level, a code and a
 * payload. requestData builds the address, notes the start time and wraps the caller's completion
 * so that an end event follows it. requestUrl passes the address to sendAttempt, which repeats
 * itself until a 200 arrives or the attempts run out. A 200 body goes through
 * WebReplyEnvelope::read, which alone decides between success, bad JSON, missing status and server
 * error.
 */
#include "components/Guild/WebUtils.h"

#include <cmath>
#include <cstdio>

#include "SingletonRegistry.h"
#include "app/TimeModule.h"
#include "common/support/ClampedCast.h"
#include "common/support/SingletonSlot.h"
#include "engine/base/Director.h"
#include "engine/base/UserDefault.h"
#include "engine/events/EventDispatcher.h"
#include "engine/network/HttpClient.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"
#include "engine/network/UrlEscape.h"

namespace {

constexpr const char* kDefaultDebugIp = "127.0.0.1";
// The makers' other gateway; nothing sends to it.
constexpr const char* kWebSite = "https://gateway.fizzlemarch.game/other/www/wwwroot/gateway.php?";

const std::map<int, std::string>& builtInNames() {
    static const std::map<int, std::string> names = {
        {700, "上传用户信息"},      {701, "获取排行榜"},         {702, "获取用户信息"},
        {703, "创建公会"},          {704, "获取公会信息"},       {705, "请求加入公会"},
        {706, "查找公会/推荐公会"}, {707, "获取公会成员"},       {708, "发送公会消息"},
        {709, "获取聊天记录"},      {710, "公会请求体力"},       {711, "公会回复入会申请"},
        {712, "公会帮助体力"},      {713, "退出公会"},           {714, "获取赠送的体力"},
        {715, "使用赠送的体力"},    {716, "踢出公会"},           {717, "获取公会详细信息"},
        {718, "公会信息修改"},      {719, "下载所有赠送的体力"},
    };
    return names;
}

// Whole numbers are written without a fraction: 5.0 becomes "5", while 2.5 falls through to the
// compact JSON form. The limit of 9.0e15 lies just under 2^53, up to which a double holds whole
// numbers exactly, and it keeps the cast to long long in range.
std::string wireText(const json11::Json& value) {
    if (value.is_string()) return value.string_value();
    if (value.is_bool()) return value.bool_value() ? "1" : "0";
    if (value.is_number()) {
        const double d = value.number_value();
        if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 9.0e15) {
            char buf[32];
            std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(d));
            return buf;
        }
    }
    return value.dumpCompact();
}

// Each failed try calls this again with one attempt fewer. With attempts 3, left is 2, then 1,
// then 0, so three requests go out at most and the completion hears only of the last. With 0 or
// less, left is negative and there is one try.
void sendAttempt(const std::string& address, const WebReqCompletion& completion, int attempts) {
    auto* request = new engine::HttpRequest();
    request->setRequestType(engine::HttpRequest::Type::GET);
    request->setUrl(address);
    // Names the client in the HTTP client's log: with no server address it says so once.
    request->setTag("social");
    request->setMaxResponseBytes(WebReplyEnvelope::kMaxBodyBytes);
    const int left = attempts - 1;
    request->setResponseCallback(
        [address, completion, left](engine::HttpClient*, engine::HttpResponse* response) {
            // A missing response counts as status 0, so it is retried like any other failure and
            // finally reported as NoResponse, not HttpError.
            const long status = response ? response->getResponseCode() : 0;
            if (status != 200) {
                if (left > 0) {
                    sendAttempt(address, completion, left);
                    return;
                }
                if (!completion) return;
                if (status > 0)
                    completion(WebReqErrLevel_HttpError, static_cast<int32_t>(status), nullptr);
                else
                    completion(WebReqErrLevel_NoResponse, 0, nullptr);
                return;
            }
            // A 200 ends the attempts even when its body is unreadable. The payload pointer refers
            // to this local envelope, so a completion that wants to keep the data must copy it.
            const WebReplyEnvelope envelope = WebReplyEnvelope::read(response->getResponseDataString());
            if (!completion) return;
            completion(envelope.level, envelope.code,
                       envelope.level == WebReqErrLevel_Ok ? &envelope.data : nullptr);
        });
    engine::HttpClient::getInstance()->send(request);
    // Gives up the reference that new created; the request's further life is up to the client.
    request->release();
}

}  // namespace

// The result starts as BadJson, which is what the two early returns for an oversized or unparsable
// body rely on. After that the order goes from shape to meaning: a body
// {"status":0,"errorCode":12} gives ServerError with code 12, {"status":1} gives Ok with null
// data, and [] gives NoStatus.
WebReplyEnvelope WebReplyEnvelope::read(const std::string& body) {
    WebReplyEnvelope out;
    if (body.size() > kMaxBodyBytes) return out;
    std::string error;
    const json11::Json reply = json11::Json::parse(body, error);
    if (!error.empty()) return out;
    // Looking up a key in a json11 value that is not an object gives a null value, so this is
    // harmless before the is_object check.
    const json11::Json& status = reply["status"];
    if (!reply.is_object() || !status.is_number()) {
        out.level = WebReqErrLevel_NoStatus;
        return out;
    }
    if (clampedCast<int32_t>(status.number_value()) == 1) {
        out.level = WebReqErrLevel_Ok;
        out.data = reply["data"];
        return out;
    }
    out.level = WebReqErrLevel_ServerError;
    const json11::Json& code = reply["errorCode"];
    out.code = code.is_number() ? clampedCast<int32_t>(code.number_value()) : 0;
    return out;
}

WebUtils* WebUtils::getInstance() {
    if (!SingletonSlot<WebUtils>::exists()) REGISTER_SINGLETON_RESET(WebUtils);
    return SingletonSlot<WebUtils>::get();
}

void WebUtils::resetForTest() {
    SingletonSlot<WebUtils>::reset();
}

WebUtils::WebUtils()
    : _debugIp(engine::UserDefault::getInstance()->getStringForKey(kDebugIpKey, kDefaultDebugIp)) {}

WebUtils::~WebUtils() = default;

void WebUtils::requestData(int protocol, const WebReqParams& params, const WebReqCompletion& completion,
                           int attempts) {
    const std::string address = createUrl(protocol, params);
    // The time is noted at the start, whatever the outcome, so a request that fails still counts
    // as recent for callers that space out their requests by it.
    _lastRequestTime[protocol] = TimeModule::getLocalTime();
    // The caller's completion runs before the event, so listeners see whatever it has already
    // stored. Retries happen beneath this wrapper, which gives one event per request, not per try.
    // arg lives on the stack and is gone once the dispatch returns.
    auto wrapped = [protocol, completion](WebReqErrLevel level, int32_t code, const json11::Json* data) {
        if (completion) completion(level, code, data);
        ReqProtoEndEventArg arg{protocol, level, code};
        engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(kEndEvent, &arg);
    };
    requestUrl(address, wrapped, attempts);
}

void WebUtils::requestUrl(const std::string& address, const WebReqCompletion& completion, int attempts) {
    sendAttempt(address, completion, attempts);
}

// The parameters come from a std::map, so they appear in key order whatever order they were added
// in. Protocol 706 with {"page": 2} adds "/social?proto=706&page=2" to the server address.
std::string WebUtils::createUrl(int protocol, const WebReqParams& params) const {
    if (_serverAddress.empty()) return "";
    std::string url = _serverAddress + kRequestPath + "?proto=" + std::to_string(protocol);
    for (const auto& [key, value] : params) {
        url += '&';
        url += engine::urlEscape(key);
        url += '=';
        url += engine::urlEscape(wireText(value));
    }
    return url;
}

std::string WebUtils::getWebSite() const {
    return kWebSite;
}

int64_t WebUtils::getProtoLastReqTime(int protocol) const {
    auto it = _lastRequestTime.find(protocol);
    return it == _lastRequestTime.end() ? 0 : it->second;
}

// A kind outside the built-in table gets a made-up name that is kept for the next call: 900 gives
// "udf: 900".
std::string WebUtils::protocol2debugName(int protocol) {
    auto builtIn = builtInNames().find(protocol);
    if (builtIn != builtInNames().end()) return builtIn->second;
    auto it = _debugNames.find(protocol);
    if (it != _debugNames.end()) return it->second;
    char buf[32];
    std::snprintf(buf, sizeof buf, "udf: %d", protocol);
    return _debugNames[protocol] = buf;
}

// Ok, NoStatus and unknown levels have no text and give an empty string. Level 1 with code 404
// gives "http错误, code:404".
std::string WebUtils::popupError(int level, int32_t code) {
    static const std::map<int, std::string> texts = {
        {WebReqErrLevel_HttpError, "http错误"},
        {WebReqErrLevel_NoResponse, "服务器响应为空"},
        {WebReqErrLevel_BadJson, "服务器json非法"},
        {WebReqErrLevel_ServerError, "服务器程序错误"},
    };
    auto it = texts.find(level);
    if (it == texts.end()) return "";
    char buf[128];
    std::snprintf(buf, sizeof buf, "%s, code:%d", it->second.c_str(), code);
    return buf;
}

// An empty address is stored as it is; with a scheme put before it, createUrl would no longer see
// it as unset.
void WebUtils::setServerAddress(const std::string& address) {
    if (address.empty() || address.find("://") != std::string::npos)
        _serverAddress = address;
    else
        _serverAddress = "https://" + address;
}
