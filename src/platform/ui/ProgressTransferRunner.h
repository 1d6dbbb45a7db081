#pragma once

#include <QObject>
#include <QPointer>
#include <atomic>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

#include "platform/http/CancelToken.h"
#include "platform/http/TransferRunner.h"
#include "platform/ui/Language.h"

class QEventLoop;
class QWidget;

namespace zentro::ui {

// Runs a transfer on a worker thread while a modal progress window names the service and
// offers Cancel; the windows stay painted and the caller's thread keeps every database
// statement. Cancel ends the call at once with http::TransferCancelled (a silent abort);
// the abandoned transfer is aborted too, and whatever it still answers carries its
// generation and is dropped.
class ProgressTransferRunner : public http::TransferRunner {
  public:
    explicit ProgressTransferRunner(QWidget* parent, Language language = Language::Portuguese);
    ~ProgressTransferRunner() override;

    ProgressTransferRunner(const ProgressTransferRunner&) = delete;
    ProgressTransferRunner& operator=(const ProgressTransferRunner&) = delete;

    void setLanguage(Language language) { language_ = language; }

    http::HttpResponse run(const std::string& service, const http::HttpRequest& request) override;

    // The progress window's object name, for tests that press its Cancel.
    static constexpr const char* windowName = "TransferProgress";

  private:
    struct Outcome;
    struct Waiting;
    struct Worker {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };

    void startWorker(std::uint64_t generation, const http::HttpRequest& request,
                     const http::CancelToken& token);
    void deliver(std::uint64_t generation, const std::shared_ptr<Outcome>& outcome);
    void joinFinishedWorkers();

    QPointer<QWidget> parent_;
    Language language_;
    std::uint64_t generation_ = 0;
    Waiting* waiting_ = nullptr;
    QObject mailbox_;
    std::vector<Worker> workers_;
};

}  // namespace zentro::ui
