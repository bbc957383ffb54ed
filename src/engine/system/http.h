#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/system/pending.h"

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers = {};
    std::string body = {};
    // Real seconds for the whole exchange.
    float timeout = 30;
};

struct HttpResponse {
    // 0 when no whole answer came.
    int status = 0;
    std::string body;
    // What went wrong, for either kind of error; empty on success.
    std::string error;

    bool IsNetworkError() const { return status == 0; }
    bool IsHttpError() const { return status >= 400; }
};

// Requests over HTTP and HTTPS that never block a frame. Certificates are verified, and redirects are not followed.
// Name the request before awaiting it, as GCC 12 mishandles a braced temporary inside a co_await expression:
//     const HttpRequest request{.url = base + "/Saves.json"};
//     const HttpResponse response = co_await Http::Send(request);
namespace Http {
Pending<HttpResponse> Send(const HttpRequest& request);
// Percent-encodes any text so that it is exactly one segment of a path.
std::string EscapeSegment(std::string_view text);
}  // namespace Http
