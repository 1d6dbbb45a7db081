#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <mutex>
#include <vector>

#include "platform/http/HttpClient.h"
#include "platform/http/HttpErrors.h"
#include "platform/http/LoopbackServer.h"
#include "platform/http/SyncTransferRunner.h"
#include "platform/ui/EAbort.h"

namespace zentro::http {
namespace {

using testing::closedPort;
using testing::Gate;
using testing::LoopbackServer;

// What the server saw of each request.
struct Seen {
    std::string method;
    std::string path;
    std::string body;
    std::map<std::string, std::string> headers;
    std::map<std::string, std::string> fields;
    std::map<std::string, std::pair<std::string, std::string>> files;  // name → file name, content
};

class Recorder {
  public:
    void record(const httplib::Request& request) {
        Seen seen{request.method, request.path, request.body, {}, {}, {}};
        for (const auto& [name, value] : request.headers) {
            seen.headers.emplace(name, value);
        }
        for (const auto& [name, file] : request.files) {
            if (file.filename.empty()) {
                seen.fields[name] = file.content;
            } else {
                seen.files[name] = {file.filename, file.content};
            }
        }
        std::lock_guard lock(mutex_);
        seen_.push_back(std::move(seen));
    }
    std::vector<Seen> seen() {
        std::lock_guard lock(mutex_);
        return seen_;
    }

  private:
    std::mutex mutex_;
    std::vector<Seen> seen_;
};

class HttpClientTest : public ::testing::Test {
  protected:
    Recorder recorder;
    Gate gate;
    LoopbackServer server{[this](httplib::Server& s) {
        auto echo = [this](const httplib::Request& request, httplib::Response& response) {
            recorder.record(request);
            response.set_header("X-Answer", "sim");
            response.set_content("{\"ok\":1}", "application/json");
        };
        s.Get("/echo", echo);
        s.Post("/echo", echo);
        s.Put("/echo", echo);
        s.Delete("/echo", echo);
        s.Post("/broken", [](const httplib::Request&, httplib::Response& response) {
            response.status = 500;
            response.set_content("falha interna", "text/plain");
        });
        // An answer of `size` bytes, with its length announced or sent in chunks without one.
        s.Get("/sized", [](const httplib::Request& request, httplib::Response& response) {
            const auto size = std::stoul(request.get_param_value("size"));
            if (request.has_param("chunked")) {
                response.set_chunked_content_provider(
                    "text/plain", [size](size_t, httplib::DataSink& sink) {
                        const std::string piece(256, 'x');
                        for (size_t sent = 0; sent < size; sent += piece.size()) {
                            if (!sink.write(piece.data(), std::min(piece.size(), size - sent))) {
                                return false;
                            }
                        }
                        sink.done();
                        return true;
                    });
            } else {
                response.set_content(std::string(size, 'x'), "text/plain");
            }
        });
        s.Get("/held", [this](const httplib::Request& request, httplib::Response& response) {
            recorder.record(request);
            gate.wait();
            response.set_content("tarde", "text/plain");
        });
    }};
};

TEST_F(HttpClientTest, AnswerCarriesStatusHeadersAndBody) {
    HttpRequest request;
    request.url = server.url("/echo");
    const HttpResponse response = perform(request);

    EXPECT_EQ(response.status, 200);
    EXPECT_TRUE(response.succeeded());
    EXPECT_EQ(response.body, "{\"ok\":1}");
    EXPECT_EQ(response.header("x-answer").value_or(""), "sim");
    EXPECT_EQ(response.header("content-type").value_or(""), "application/json");
    EXPECT_FALSE(response.header("X-Missing").has_value());
}

TEST_F(HttpClientTest, EachVerbReachesTheServerWithItsBody) {
    const struct {
        Verb verb;
        const char* method;
        std::string body;
    } cases[] = {{Verb::Get, "GET", ""},
                 {Verb::Post, "POST", "{\"data_abate\":\"2026-12-15 00:00:00\"}"},
                 {Verb::Put, "PUT", "{\"lote_abate\":[]}"},
                 {Verb::Delete, "DELETE", ""}};
    for (const auto& c : cases) {
        HttpRequest request;
        request.verb = c.verb;
        request.url = server.url("/echo");
        request.body = c.body;
        request.contentType("application/json");
        EXPECT_EQ(perform(request).status, 200) << c.method;
    }
    const auto seen = recorder.seen();
    ASSERT_EQ(seen.size(), std::size(cases));
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].method, cases[i].method);
        EXPECT_EQ(seen[i].path, "/echo");
        EXPECT_EQ(seen[i].body, cases[i].body) << cases[i].method;
    }
}

TEST_F(HttpClientTest, BasicCredentialsGoWithTheFirstRequest) {
    HttpRequest request;
    request.verb = Verb::Put;
    request.url = server.url("/echo");
    request.body = "{}";
    request.basicAuth = BasicCredentials{"integrador", "s3nh@"};
    perform(request);

    const auto seen = recorder.seen();
    ASSERT_EQ(seen.size(), 1u);  // no challenge round
    // base64("integrador:s3nh@")
    EXPECT_EQ(seen[0].headers.at("Authorization"), "Basic aW50ZWdyYWRvcjpzM25oQA==");
}

TEST_F(HttpClientTest, TokenAndCustomHeadersAreSentAsGiven) {
    HttpRequest request;
    request.url = server.url("/echo");
    request.bearerToken("abc.def");
    request.header("token", "xyz-123");
    perform(request);

    const auto seen = recorder.seen();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].headers.at("Authorization"), "Bearer abc.def");
    EXPECT_EQ(seen[0].headers.at("token"), "xyz-123");
    EXPECT_EQ(seen[0].headers.count("Expect"), 0u);
}

TEST_F(HttpClientTest, MultipartFormCarriesFieldsAndAFile) {
    const std::string path = ::testing::TempDir() + "car_monitoramento.txt";
    std::ofstream(path) << "conteúdo do arquivo";
    HttpRequest request;
    request.verb = Verb::Post;
    request.url = server.url("/echo");
    request.form = {FormPart::field("cpf", "12345678901"),
                    FormPart::file("arquivo", path, "text/plain", "car.txt")};
    perform(request);

    const auto seen = recorder.seen();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].fields.at("cpf"), "12345678901");
    EXPECT_EQ(seen[0].files.at("arquivo").first, "car.txt");
    EXPECT_EQ(seen[0].files.at("arquivo").second, "conteúdo do arquivo");
}

TEST_F(HttpClientTest, MissingFileIsATransportFailure) {
    HttpRequest request;
    request.verb = Verb::Post;
    request.url = server.url("/echo");
    request.form = {FormPart::file("arquivo", "/nonexistent/car.txt")};
    EXPECT_THROW(perform(request), TransportError);
    EXPECT_TRUE(recorder.seen().empty());
}

TEST_F(HttpClientTest, ErrorStatusIsAnAnswerNotAFailure) {
    HttpRequest request;
    request.verb = Verb::Post;
    request.url = server.url("/broken");
    const HttpResponse response = perform(request);
    EXPECT_EQ(response.status, 500);
    EXPECT_FALSE(response.succeeded());
    EXPECT_EQ(response.body, "falha interna");
}

TEST_F(HttpClientTest, ClosedPortGivesLibcurlsTextWithoutThePassword) {
    HttpRequest request;
    request.url = "http://127.0.0.1:" + std::to_string(closedPort()) + "/echo";
    request.basicAuth = BasicCredentials{"integrador", "segredo-forte"};
    try {
        perform(request);
        FAIL() << "no failure";
    } catch (const TransportError& error) {
        const std::string text = error.what();
        EXPECT_NE(text.find("127.0.0.1"), std::string::npos) << text;
        EXPECT_EQ(text.find("segredo-forte"), std::string::npos) << text;
        EXPECT_FALSE(error.timedOut());
        EXPECT_FALSE(error.requestSent());  // nothing reached a service: safe to try again
    }
}

TEST_F(HttpClientTest, OtherSchemesAreRefused) {
    HttpRequest request;
    request.url = "file:///etc/hostname";
    EXPECT_THROW(perform(request), TransportError);
}

TEST_F(HttpClientTest, AnAnswerPastTheLimitFailsInWordsAnnouncedOrNot) {
    struct Case {
        const char* query;
        bool refused;
    };
    for (const Case& c : {Case{"size=1000", false}, Case{"size=1001", true},
                          Case{"size=1000&chunked=1", false}, Case{"size=5000&chunked=1", true}}) {
        SCOPED_TRACE(c.query);
        HttpRequest request;
        request.url = server.url(std::string("/sized?") + c.query);
        request.maxAnswerBytes = 1000;
        if (!c.refused) {
            EXPECT_EQ(perform(request).body.size(), 1000U);
            continue;
        }
        try {
            perform(request);
            FAIL() << "an answer past the limit was taken";
        } catch (const AnswerTooLarge& error) {
            EXPECT_EQ(error.limit(), 1000U);
            EXPECT_STREQ(error.what(),
                         "A resposta do serviço passou do limite de 1000 bytes e foi recusada.");
        }
    }
}

TEST_F(HttpClientTest, TheDefaultLimitIsAFewMegabytes) {
    HttpRequest request;
    EXPECT_EQ(request.maxAnswerBytes, kDefaultMaxAnswerBytes);
    request.url = server.url("/sized?size=" + std::to_string(kDefaultMaxAnswerBytes + 1));
    try {
        perform(request);
        FAIL() << "an answer past the default limit was taken";
    } catch (const AnswerTooLarge& error) {
        EXPECT_STREQ(error.what(),
                     "A resposta do serviço passou do limite de 4 MB e foi recusada.");
    }
}

TEST_F(HttpClientTest, SlowAnswerTimesOut) {
    HttpRequest request;
    request.url = server.url("/held");
    request.transferTimeout = std::chrono::milliseconds(200);
    try {
        perform(request);
        FAIL() << "no time-out";
    } catch (const TransportError& error) {
        EXPECT_TRUE(error.timedOut()) << error.what();
        EXPECT_TRUE(error.requestSent());  // the server holds it: it may act on it
    }
    gate.open();
}

TEST_F(HttpClientTest, CancelledTransferIsASilentAbort) {
    SyncTransferRunner runner;
    LoopbackServer cancelling{[&](httplib::Server& s) {
        s.Get("/cancel", [&](const httplib::Request&, httplib::Response& response) {
            runner.cancel();  // the user presses Cancel while the server thinks
            gate.wait();
            response.set_content("tarde", "text/plain");
        });
    }};
    HttpRequest request;
    request.url = cancelling.url("/cancel");
    EXPECT_THROW(runner.run("Corvane", request), ui::EAbort);
    gate.open();
}

TEST_F(HttpClientTest, CancelOnlyAffectsTheRunningTransfer) {
    SyncTransferRunner runner;
    runner.cancel();  // nothing runs: no effect on the next call
    HttpRequest request;
    request.url = server.url("/echo");
    EXPECT_EQ(runner.run("Corvane", request).status, 200);
}

TEST_F(HttpClientTest, CancelledTokenStopsBeforeSending) {
    CancelToken token;
    token.cancel();
    HttpRequest request;
    request.url = server.url("/echo");
    EXPECT_THROW(perform(request, token), TransferCancelled);
    EXPECT_TRUE(recorder.seen().empty());
}

}  // namespace
}  // namespace zentro::http
