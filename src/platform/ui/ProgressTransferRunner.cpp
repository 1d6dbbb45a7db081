/*
 * Runs an HTTP request on a fresh worker thread while the calling thread spins a local event loop
 * under a modal, indeterminate progress dialog. Each call takes a new generation number and points
 * waiting_ at a Waiting record on its own stack. The worker posts its outcome to mailbox_, and
 * deliver accepts it only while that record is current and has the same generation; it then quits
 * the loop. Cancel sets the token and quits the loop with no outcome. Finished threads are joined
 * at the start of the next run, and the destructor joins the rest.
 */
#include "platform/ui/ProgressTransferRunner.h"

#include <QEventLoop>
#include <QProgressDialog>
#include <QWidget>
#include <exception>
#include <optional>

#include "platform/http/CancelToken.h"
#include "platform/http/HttpClient.h"
#include "platform/http/HttpErrors.h"
#include "platform/ui/Catalogue.h"
#include "platform/ui/FocusReturn.h"

namespace zentro::ui {

struct ProgressTransferRunner::Outcome {
    std::optional<http::HttpResponse> response;
    std::exception_ptr error;
};

// The call the user-interface thread is waiting for.
struct ProgressTransferRunner::Waiting {
    std::uint64_t generation;
    QEventLoop* loop;
    std::shared_ptr<Outcome> outcome;
};

namespace {

QString progressText(const std::string& service, Language language) {
    return translated(language, QStringLiteral("Comunicando com %1..."))
        .arg(QString::fromStdString(service));
}

QString cancelText(Language language) {
    return translated(language, QStringLiteral("Cancelar"));
}

QString waitTitle(Language language) {
    return translated(language, QStringLiteral("Aguarde"));
}

}  // namespace

ProgressTransferRunner::ProgressTransferRunner(QWidget* parent, Language language)
    : parent_(parent), language_(language) {}

ProgressTransferRunner::~ProgressTransferRunner() {
    // Only cancelled transfers can still run; their tokens are set, so they end soon.
    for (auto& worker : workers_) {
        worker.thread.join();
    }
}

http::HttpResponse ProgressTransferRunner::run(const std::string& service,
                                               const http::HttpRequest& request) {
    joinFinishedWorkers();
    // A new number per call lets deliver tell this call's answer from one posted late by an
    // earlier, cancelled call.
    const std::uint64_t generation = ++generation_;
    http::CancelToken token;

    QEventLoop loop;
    Waiting waiting{generation, &loop, nullptr};
    waiting_ = &waiting;

    const FocusReturn focusReturn;  // also when the call fails or is cancelled
    QProgressDialog dialog(parent_.data());
    dialog.setObjectName(QString::fromLatin1(windowName));
    dialog.setWindowTitle(waitTitle(language_));
    dialog.setLabelText(progressText(service, language_));
    dialog.setCancelButtonText(cancelText(language_));
    // A range of 0..0 shows a busy indicator. With no minimum duration and with auto close and
    // auto reset off, the dialog appears at once and only this code hides it.
    dialog.setRange(0, 0);
    dialog.setMinimumDuration(0);
    dialog.setAutoClose(false);
    dialog.setAutoReset(false);
    dialog.setWindowModality(Qt::ApplicationModal);
    bool cancelled = false;
    QObject::connect(&dialog, &QProgressDialog::canceled, &loop, [&] {
        cancelled = true;
        token.cancel();
        loop.quit();
    });

    startWorker(generation, bounded(request), token);
    dialog.show();
    loop.exec();
    // Cleared before any return or throw, so an answer still queued finds no waiting call and is
    // dropped instead of writing into this frame's Waiting.
    waiting_ = nullptr;
    dialog.hide();

    // A cancel is reported as TransferCancelled even if an outcome was also stored.
    if (cancelled || !waiting.outcome) {
        throw http::TransferCancelled();
    }
    if (waiting.outcome->error) {
        std::rethrow_exception(waiting.outcome->error);
    }
    return std::move(*waiting.outcome->response);
}

void ProgressTransferRunner::startWorker(std::uint64_t generation, const http::HttpRequest& request,
                                         const http::CancelToken& token) {
    auto done = std::make_shared<std::atomic<bool>>(false);
    // Everything is captured by value, so the worker never refers to run's locals, which are gone
    // once a cancelled call has returned.
    std::thread thread([this, generation, request, token, done] {
        auto outcome = std::make_shared<Outcome>();
        try {
            outcome->response = http::perform(request, token);
        } catch (...) {
            outcome->error = std::current_exception();
        }
        // The mailbox lives on the user-interface thread; the answer is read there.
        QMetaObject::invokeMethod(
            &mailbox_, [this, generation, outcome] { deliver(generation, outcome); },
            Qt::QueuedConnection);
        // Set only after the answer is posted, so joinFinishedWorkers joins only threads whose
        // work is over.
        done->store(true);
    });
    workers_.push_back({std::move(thread), std::move(done)});
}

void ProgressTransferRunner::deliver(std::uint64_t generation,
                                     const std::shared_ptr<Outcome>& outcome) {
    // Queued onto mailbox_'s thread, the same thread that runs run, so waiting_ is read and
    // written without a lock.
    if (waiting_ == nullptr || waiting_->generation != generation) {
        return;  // the answer of a cancelled call
    }
    waiting_->outcome = outcome;
    waiting_->loop->quit();
}

void ProgressTransferRunner::joinFinishedWorkers() {
    std::erase_if(workers_, [](Worker& worker) {
        if (!worker.done->load()) {
            return false;
        }
        worker.thread.join();
        return true;
    });
}

}  // namespace zentro::ui
