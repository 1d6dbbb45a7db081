/*
 * Runs one fake HTTP service on the loopback address, with its own listener thread: start binds a
 * port and waits until the accept loop runs, and every request, of any verb and path, goes through
 * handle. handle records the request, picks a script (one-shot by exact path, then one-shot for
 * any path, then standing by path, then standing for all paths, then Accept), logs the request,
 * holds it if the script says Slow, and answers through the service's answers object. One mutex
 * guards the scripts, the release counter and the stopping flag.
 */
#include "fakes/FakeServer.h"

#include <httplib.h>

#include <stdexcept>

namespace zentro::fakes {

namespace {

// The query is the raw text after the first '?' of the target, e.g. "/a?x=1" gives "x=1".
RecordedRequest recorded(const std::string& service, const httplib::Request& request) {
    RecordedRequest r;
    r.service = service;
    r.method = request.method;
    r.path = request.path;
    if (const auto mark = request.target.find('?'); mark != std::string::npos) {
        r.query = request.target.substr(mark + 1);
    }
    for (const auto& [name, value] : request.headers) {
        // cpp-httplib adds these itself; they were not sent.
        if (name == "REMOTE_ADDR" || name == "REMOTE_PORT" || name == "LOCAL_ADDR" ||
            name == "LOCAL_PORT") {
            continue;
        }
        r.headers.emplace_back(name, value);
    }
    r.body = request.body;
    // Each part is appended as "--name; filename=f", a newline, its content and a newline; the
    // filename clause is left out when the filename is empty.
    if (request.is_multipart_form_data()) {
        // The parsed parts are all that is left of a multipart body: keep them readable.
        for (const auto& [name, file] : request.files) {
            r.body += "--" + name + (file.filename.empty() ? "" : "; filename=" + file.filename) +
                      "\n" + file.content + "\n";
        }
    }
    return r;
}

}  // namespace

FakeServer::FakeServer(std::unique_ptr<ServiceAnswers> answers, RequestLog& log)
    : answers_(std::move(answers)), log_(log) {}

FakeServer::~FakeServer() {
    stop();
}

void FakeServer::start(int port) {
    // A second start on a running server does nothing and keeps its port.
    if (running()) {
        return;
    }
    {
        std::lock_guard lock(mutex_);
        // Cleared so that a restart after stop does not see the earlier stopping flag and skip its
        // holds.
        stopping_ = false;
    }
    server_ = std::make_unique<httplib::Server>();
    // Without SO_REUSEPORT (cpp-httplib's default), so a port in use is refused instead of
    // shared with another listener.
    server_->set_socket_options([](socket_t sock) {
        int yes = 1;
        setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    auto handler = [this](const httplib::Request& request, httplib::Response& response) {
        handle(request, response);
    };
    const char* everything = R"(/.*)";
    server_->Get(everything, handler);
    server_->Post(everything, handler);
    server_->Put(everything, handler);
    server_->Delete(everything, handler);
    server_->Patch(everything, handler);
    // For port 0 the bound port is stored at once; bind_to_any_port's non-positive result on
    // failure makes the bind fail.
    const bool bound = port == 0 ? (port_ = server_->bind_to_any_port("127.0.0.1")) > 0
                                 : server_->bind_to_port("127.0.0.1", port);
    if (!bound) {
        // Dropping the server keeps running() false, so a later start can try again.
        server_.reset();
        throw std::runtime_error("the fake " + service() + " service cannot listen on port " +
                                 std::to_string(port));
    }
    if (port != 0) {
        port_ = port;
    }
    // The thread gets the raw server pointer; server_ is reset only in stop after the join, so it
    // outlives the thread.
    thread_ = std::thread([server = server_.get()] { server->listen_after_bind(); });
    // A stop() before the accept loop runs would be lost and the join would never end.
    while (!server_->is_running()) {
        std::this_thread::yield();
    }
}

void FakeServer::stop() {
    if (!server_) {
        return;
    }
    {
        std::lock_guard lock(mutex_);
        // The flag is set and the counter bumped under the lock before server_->stop(), so a
        // handler waiting in hold wakes and finishes, and the join does not wait on it.
        stopping_ = true;
        ++releases_;
        released_.notify_all();
    }
    server_->stop();
    thread_.join();
    server_.reset();
}

bool FakeServer::running() const {
    return server_ != nullptr;
}

std::string FakeServer::url() const {
    return "http://127.0.0.1:" + std::to_string(port_);
}

void FakeServer::script(Script script, const std::string& path) {
    std::lock_guard lock(mutex_);
    oneShot_.emplace_back(path, std::move(script));
}

void FakeServer::scriptAlways(Script script, const std::string& path) {
    std::lock_guard lock(mutex_);
    standing_[path] = std::move(script);
}

void FakeServer::clearScripts() {
    std::lock_guard lock(mutex_);
    oneShot_.clear();
    standing_.clear();
}

void FakeServer::releaseHeld() {
    std::lock_guard lock(mutex_);
    ++releases_;
    released_.notify_all();
}

Script FakeServer::scriptFor(const std::string& path) {
    std::lock_guard lock(mutex_);
    for (const bool exact : {true, false}) {
        for (auto it = oneShot_.begin(); it != oneShot_.end(); ++it) {
            // The first pass matches the exact path and the second takes a one-shot with an empty
            // path; the earliest match is moved out and erased, so it answers only once.
            if (exact ? it->first == path : it->first.empty()) {
                Script found = std::move(it->second);
                oneShot_.erase(it);
                return found;
            }
        }
    }
    for (const std::string& key : {path, std::string()}) {
        if (const auto it = standing_.find(key); it != standing_.end()) {
            // A standing script is copied, not removed, so it answers every later request too.
            return it->second;
        }
    }
    return Script::accept();
}

std::uint64_t FakeServer::releaseCount() {
    std::lock_guard lock(mutex_);
    return releases_;
}

void FakeServer::hold(const Script& script, std::uint64_t seen) {
    std::unique_lock lock(mutex_);
    auto over = [&] { return stopping_ || releases_ != seen; };
    // A positive holdFor bounds the wait; otherwise it lasts until a release or a stop, and any
    // release counted after `seen` ends it.
    if (script.holdFor.count() > 0) {
        released_.wait_for(lock, script.holdFor, over);
    } else {
        released_.wait(lock, over);
    }
}

FakeReply FakeServer::reply(const RecordedRequest& request, const Script& script) const {
    switch (script.behaviour) {
        case Behaviour::ServerError:
            return {500, "text/plain", script.message};
        case Behaviour::PlainText:
            return {200, "text/plain", script.message};
        case Behaviour::EmptyBody:
            return {200, "text/plain", {}};
        case Behaviour::Slow:
            // Once its hold is over, a Slow request gets the service's normal accepted answer.
            return answers_->answer(request, Script::accept());
        case Behaviour::Accept:
        case Behaviour::Refuse:
        case Behaviour::RefuseWithoutMessage:
            break;
    }
    return answers_->answer(request, script);
}

void FakeServer::handle(const httplib::Request& request, httplib::Response& response) {
    RecordedRequest seen = recorded(service(), request);
    const Script script = scriptFor(seen.path);
    // Taken before the request shows in the log: a release that follows the log still counts.
    const std::uint64_t releases = releaseCount();
    log_.add(seen);
    if (script.behaviour == Behaviour::Slow) {
        hold(script, releases);
    }
    const FakeReply answer = reply(seen, script);
    response.status = answer.status;
    response.set_content(answer.body, answer.contentType.c_str());
}

}  // namespace zentro::fakes
