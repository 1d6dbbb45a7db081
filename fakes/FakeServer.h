#pragma once

#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "fakes/RequestLog.h"
#include "fakes/Script.h"
#include "fakes/ServiceAnswers.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace zentro::fakes {

// One fake outside service on 127.0.0.1: answers every verb on every path as scripted and
// records each request in the shared log before answering.
//
// Scripts: a one-shot script answers the next request (to its path, if one is given);
// otherwise the standing script of the path, then the standing script of the service,
// then Accept.
class FakeServer {
  public:
    FakeServer(std::unique_ptr<ServiceAnswers> answers, RequestLog& log);
    ~FakeServer();

    FakeServer(const FakeServer&) = delete;
    FakeServer& operator=(const FakeServer&) = delete;

    // Listens on `port` (0: one the system picks). Throws std::runtime_error when the port
    // cannot be taken. Only loopback is ever bound.
    void start(int port = 0);
    // Closes the port (calls then meet a closed port) after releasing held answers. The
    // port number stays known, so a client pointed at it sees a refused connection.
    void stop();
    bool running() const;

    int port() const { return port_; }
    std::string url() const;  // http://127.0.0.1:port
    std::string service() const { return answers_->name(); }

    void script(Script script, const std::string& path = {});
    void scriptAlways(Script script, const std::string& path = {});
    void clearScripts();
    // Lets every held (Slow) answer go.
    void releaseHeld();

  private:
    void handle(const httplib::Request& request, httplib::Response& response);
    Script scriptFor(const std::string& path);
    std::uint64_t releaseCount();
    void hold(const Script& script, std::uint64_t releasesBefore);
    FakeReply reply(const RecordedRequest& request, const Script& script) const;

    std::unique_ptr<ServiceAnswers> answers_;
    RequestLog& log_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;

    std::mutex mutex_;
    std::condition_variable released_;
    std::uint64_t releases_ = 0;
    bool stopping_ = false;
    std::vector<std::pair<std::string, Script>> oneShot_;  // path ("" = any), in order
    std::map<std::string, Script> standing_;               // path ("" = every path)
};

}  // namespace zentro::fakes
