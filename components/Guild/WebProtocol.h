#pragma once
// The values of the team, profile and rank requests: request kinds, outcome
// levels, the data of the end-of-request event and the reply envelope reader.
#include <cstdint>
#include <string>

#include "common/json11/json11.h"

// Request kinds, as sent to the social server.
enum RequestProtocol : int {
    RequestProtocol_UploadUserInfo = 700,
    RequestProtocol_GetRankList = 701,
    RequestProtocol_GetUserInfo = 702,
    RequestProtocol_GuildCreate = 703,
    RequestProtocol_GuildGetInfo = 704,
    RequestProtocol_GuildAskJoin = 705,
    RequestProtocol_GuildFind = 706,
    RequestProtocol_GuildGetMembers = 707,
    RequestProtocol_GuildSendMsg = 708,
    RequestProtocol_ChatHistory = 709,
    RequestProtocol_GuildAskLives = 710,
    RequestProtocol_GuildAskJoinReply = 711,
    RequestProtocol_GuildAskLivesHelp = 712,
    RequestProtocol_GuildExit = 713,
    RequestProtocol_LivesGiftGetAll = 714,
    RequestProtocol_LivesGiftUse = 715,
    RequestProtocol_GuildMemberKick = 716,
    RequestProtocol_GuildGetInfoFull = 717,
    RequestProtocol_GuildUpdateInfo = 718,
    RequestProtocol_LivesGiftUseAll = 719,
};

// The outcome of one request.
enum WebReqErrLevel : int {
    WebReqErrLevel_Ok = 0,           // 200, JSON object, "status" 1; payload is "data"
    WebReqErrLevel_HttpError = 1,    // last attempt answered with another HTTP status (the code)
    WebReqErrLevel_NoResponse = 2,   // last attempt got no answer at all
    WebReqErrLevel_BadJson = 3,      // 200 but the body is not JSON (or too long to read)
    WebReqErrLevel_NoStatus = 4,     // JSON without a numeric "status", or not an object
    WebReqErrLevel_ServerError = 5,  // "status" other than 1; the code is "errorCode"
};

// The data of "CustomEvent_WebProtoEnd"; valid only while the event is dispatched.
struct ReqProtoEndEventArg {
    int32_t protocol;
    int32_t level;
    int32_t code;
};

// A 200 reply's body read as a reply envelope.
struct WebReplyEnvelope {
    WebReqErrLevel level = WebReqErrLevel_BadJson;
    int32_t code = 0;
    json11::Json data;  // null unless level is Ok

    // The longest body read; a longer one is refused as bad JSON.
    static constexpr size_t kMaxBodyBytes = 1024 * 1024;

    // Never fails: a damaged body gives its level (3, 4 or 5).
    static WebReplyEnvelope read(const std::string& body);
};
