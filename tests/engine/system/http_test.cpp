/*
 * Sends requests through Http to a real server on a local port and checks what arrives and how
 * failures are told. A test registers its handlers, calls Serve, which starts the listening
 * thread, and then uses Await to step frames until the answer is there. The fixture's destructor
 * stops the server and joins the thread.
 */
#include "engine/system/http.h"

#include <httplib.h>

#include <future>
#include <thread>

#include "support/engine_test.h"

namespace {

class HttpTest : public EngineTest {
protected:
    ~HttpTest() override {
        _server->stop();
        // The thread uses the server, and destroying a std::thread that is still joinable ends the
        // program. A test that never called Serve has no thread to join.
        if (_thread.joinable()) _thread.join();
    }

    // Gives the server's address.
    std::string Serve(const std::string& scheme = "http") {
        // Or stopping would wait for idle connections.
        _server->set_keep_alive_max_count(1);
        // Bound before the thread starts, so the port is known here; the system picks a free one.
        const int port = _server->bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server->listen_after_bind(); });
        while (!_server->is_running()) std::this_thread::yield();
        return scheme + "://127.0.0.1:" + std::to_string(port);
    }

    HttpResponse Await(const Pending<HttpResponse>& answer) {
        // There is no limit here: a request that never finishes would hang the test. The short
        // sleep gives the network real time between frames.
        while (!answer.IsDone()) {
            Step(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return answer.Result();
    }

    std::unique_ptr<httplib::Server> _server = std::make_unique<httplib::Server>();
    std::thread _thread;
};

TEST_F(HttpTest, TheMethodPathHeadersAndBodyArriveAsGiven) {
    const auto echo = [](const httplib::Request& request, httplib::Response& response) {
        // The target is the path as it was sent, before decoding, so the escaping stays visible.
        // The brackets stay empty if the header is missing.
        response.set_content(fmt::format("{} {} [{}] {}", request.method, request.target,
                                         request.get_header_value("X-HTTP-Method-Override"), request.body),
                             "text/plain");
    };
    _server->Get(".*", echo).Post(".*", echo).Put(".*", echo);
    const std::string base = Serve();

    // A slash within a name has to become %2F, or it would split the segment in two. The dots are
    // escaped as well, since a plain /a/../b may be shortened to /b on its way.
    const std::pair<HttpRequest, std::string> cases[] = {
        {{.url = base + "/" + Http::EscapeSegment("Zoë's a/b?") + ".json"}, "GET /Zo%C3%AB%27s%20a%2Fb%3F.json [] "},
        {{.url = base + "/a/" + Http::EscapeSegment("..") + "/b"}, "GET /a/%2E%2E/b [] "},
        {{"POST", base + "/a", {{"X-HTTP-Method-Override", "DELETE"}}}, "POST /a [DELETE] "},
        {{"PUT", base + "/a", {{"Content-Type", "application/json"}}, "{\"é\":1}"}, "PUT /a [] {\"é\":1}"},
    };
    for (const auto& [request, expected] : cases) {
        const HttpResponse response = Await(Http::Send(request));
        EXPECT_EQ(response.status, 200) << response.error;
        EXPECT_EQ(response.body, expected);
    }
}

TEST_F(HttpTest, AnErrorStatusIsToldApartFromNoAnswer) {
    const std::string base = Serve();
    // No handler is registered, so the server itself answers 404: an answer did come, which makes
    // it no network error.
    const HttpResponse missing = Await(Http::Send({.url = base + "/missing"}));
    EXPECT_TRUE(missing.IsHttpError());
    EXPECT_FALSE(missing.IsNetworkError());
    EXPECT_EQ(missing.error, "HTTP 404");

    // A port where no server is expected, a scheme other than HTTP, a path without a host and an
    // empty address must all end as a network error with a message, not as an exception or an
    // endless wait.
    for (const char* url : {"http://127.0.0.1:1/", "file:///etc/passwd", "/Saves.json", ""}) {
        const HttpResponse response = Await(Http::Send({.url = url}));
        EXPECT_TRUE(response.IsNetworkError()) << url;
        EXPECT_EQ(response.body, "") << url;
        EXPECT_NE(response.error, "") << url;
    }
}

TEST_F(HttpTest, ASilentServerTimesOutWithoutHoldingUpFramesOrOtherRequests) {
    std::promise<void> testIsOver;
    // The handler blocks until the promise is kept. Both slow requests wait on it, hence the
    // shared future.
    _server->Get("/slow", [over = testIsOver.get_future().share()](const auto&, auto&) { over.wait(); });
    _server->Get("/fast", [](const auto&, auto&) {});
    const std::string base = Serve();

    const auto waiting = Http::Send({.url = base + "/slow"});
    EXPECT_TRUE(Await(Http::Send({.url = base + "/slow", .timeout = 0.05f})).IsNetworkError());
    EXPECT_EQ(Await(Http::Send({.url = base + "/fast"})).status, 200);
    // The fast answer came while this one was still open, so requests do not queue behind each
    // other.
    EXPECT_FALSE(waiting.IsDone());
    // Releases both handlers; until then their server threads are held, and stopping the server
    // would have to wait for them.
    testIsOver.set_value();
    EXPECT_EQ(Await(waiting).status, 200);
}

TEST_F(HttpTest, AServerThatVouchesForItselfIsRefused) {
    const std::shared_ptr<EVP_PKEY> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::shared_ptr<X509> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // Issuer and subject are the same and the key signs its own certificate, so no known authority
    // stands behind it. Its dates run from a minute ago to an hour ahead, so it is not refused for
    // being out of date.
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    // Signing comes last because the signature covers the fields set above.
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    // Has to replace the plain server before Serve binds and starts it.
    _server = std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
    ASSERT_TRUE(_server->is_valid());

    const HttpResponse response = Await(Http::Send({.url = Serve("https")}));
    EXPECT_TRUE(response.IsNetworkError());
    // Tells the refusal apart from a mere failure to connect, which would be a network error too.
    EXPECT_NE(response.error.find("certificate"), std::string::npos) << response.error;
}

}  // namespace
