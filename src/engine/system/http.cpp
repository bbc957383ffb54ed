/*
 * Runs HTTP requests through one libcurl multi handle on the calling thread. Http::Send wraps a
 * request in a Transfer, hands it to the client and returns its pending answer at once. A frame
 * hook then polls the client, which lets libcurl move the data and completes the answer of each
 * transfer that has ended.
 */
#include "engine/system/http.h"

#include <curl/curl.h>

#include <array>
#include <map>

#include "engine/core/frame.h"
#include "engine/core/statics.h"

namespace {

// One request under way. libcurl holds pointers into it, so it never moves.
class Transfer {
public:
    // libcurl copies the strings set here, and the body too, so the request need not outlive this
    // constructor. The header list is not copied and has to live as long as the handle.
    explicit Transfer(const HttpRequest& request) {
        curl_easy_setopt(_handle, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(_handle, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(_handle, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(_handle, CURLOPT_SSL_VERIFYHOST, 2L);
        // At least 1, because libcurl takes 0 as no time limit: 0.0004 seconds would be cut to 0
        // milliseconds.
        curl_easy_setopt(_handle, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(request.timeout * 1000)));
        curl_easy_setopt(_handle, CURLOPT_NOSIGNAL, 1L);
        // Or an escaped ".." would be folded into the path above it.
        curl_easy_setopt(_handle, CURLOPT_PATH_AS_IS, 1L);
        curl_easy_setopt(_handle, CURLOPT_ERRORBUFFER, _errorText.data());
        curl_easy_setopt(_handle, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        curl_easy_setopt(_handle, CURLOPT_WRITEDATA, this);

        for (const auto& [name, value] : request.headers)
            _headers = curl_slist_append(_headers, (name + ": " + value).c_str());
        curl_easy_setopt(_handle, CURLOPT_HTTPHEADER, _headers);

        if (request.method != "GET") {
            // The size has to be set before COPYPOSTFIELDS, which otherwise copies only up to the
            // first zero byte. Setting a body makes the request a POST, and CUSTOMREQUEST then
            // puts the real method in its place.
            curl_easy_setopt(_handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
            curl_easy_setopt(_handle, CURLOPT_COPYPOSTFIELDS, request.body.data());
            curl_easy_setopt(_handle, CURLOPT_CUSTOMREQUEST, request.method.c_str());
        }
    }
    Transfer(const Transfer&) = delete;
    ~Transfer() {
        curl_easy_cleanup(_handle);
        curl_slist_free_all(_headers);
    }

    CURL* Handle() const { return _handle; }
    const Pending<HttpResponse>& Answer() const { return _answer; }

    // An HTTP error such as 404 keeps its status and body and gets the error "HTTP 404". When the
    // transfer itself failed, status stays 0 and whatever part of the body had come is left out.
    void Finish(CURLcode result) {
        HttpResponse response;
        if (result == CURLE_OK) {
            long status = 0;
            curl_easy_getinfo(_handle, CURLINFO_RESPONSE_CODE, &status);
            response.status = static_cast<int>(status);
            response.body = std::move(_received);
            if (response.IsHttpError()) response.error = "HTTP " + std::to_string(status);
        } else {
            response.error = _errorText.front() ? _errorText.data() : curl_easy_strerror(result);
        }
        _answer.Complete(std::move(response));
    }

private:
    // Any return other than the number of bytes given would make libcurl abort the transfer.
    static size_t Receive(char* bytes, size_t, size_t count, void* self) {
        static_cast<Transfer*>(self)->_received.append(bytes, count);
        return count;
    }

    CURL* _handle = curl_easy_init();
    curl_slist* _headers = nullptr;
    std::array<char, CURL_ERROR_SIZE> _errorText{};
    std::string _received;
    Pending<HttpResponse> _answer;
};

// Moves every transfer on a little each frame, without waiting for any.
class HttpClient {
public:
    HttpClient() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        _multi = curl_multi_init();
    }
    HttpClient(const HttpClient&) = delete;
    ~HttpClient() {
        for (const auto& [handle, transfer] : _transfers) curl_multi_remove_handle(_multi, handle);
        _transfers.clear();
        curl_multi_cleanup(_multi);
        curl_global_cleanup();
    }

    Pending<HttpResponse> Send(const HttpRequest& request) {
        auto transfer = std::make_unique<Transfer>(request);
        const Pending<HttpResponse> answer = transfer->Answer();
        // A handle that libcurl refuses, a null one included, never enters the map: its answer is
        // completed at once with an error.
        if (CURL* handle = transfer->Handle(); curl_multi_add_handle(_multi, handle) == CURLM_OK) {
            _transfers[handle] = std::move(transfer);
        } else {
            transfer->Finish(CURLE_FAILED_INIT);
        }
        return answer;
    }

    void Poll() {
        if (_transfers.empty()) return;
        int unused = 0;
        curl_multi_perform(_multi, &unused);
        while (const CURLMsg* message = curl_multi_info_read(_multi, &unused)) {
            if (message->msg != CURLMSG_DONE) continue;
            CURL* handle = message->easy_handle;
            // The status is read from the handle, so this comes before the handle is removed and
            // freed. Removing it also invalidates `message`, which is not used after that.
            _transfers.at(handle)->Finish(message->data.result);
            curl_multi_remove_handle(_multi, handle);
            _transfers.erase(handle);
        }
    }

private:
    CURLM* _multi = nullptr;
    std::map<CURL*, std::unique_ptr<Transfer>> _transfers;
};

const FrameHook pollHttp(Phase::Platform, 0, [] {
    if (auto* client = StaticIfMade<HttpClient>()) client->Poll();
});

}  // namespace

Pending<HttpResponse> Http::Send(const HttpRequest& request) { return Static<HttpClient>().Send(request); }

std::string Http::EscapeSegment(std::string_view text) {
    // Dots are safe, except in the two names that steer a path.
    if (text == ".") return "%2E";
    if (text == "..") return "%2E%2E";
    // libcurl takes a length of 0 as a request to measure the text itself, which an empty view
    // need not allow.
    if (text.empty()) return {};
    const std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
    if (!escaped) throw std::bad_alloc();
    return escaped.get();
}
