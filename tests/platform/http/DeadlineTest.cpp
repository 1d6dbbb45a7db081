// The deadline of several calls: each request gets what is left, none once it is over.
#include <gtest/gtest.h>

#include <vector>

#include "platform/http/Deadline.h"
#include "platform/http/HttpErrors.h"

namespace zentro::http {
namespace {

using std::chrono::milliseconds;

class RecordingRunner : public TransferRunner {
  public:
    HttpResponse run(const std::string&, const HttpRequest& request) override {
        seen.push_back(request);
        return {};
    }
    std::vector<HttpRequest> seen;
};

struct ManualClock {
    std::chrono::steady_clock::time_point now{};
    Deadline::Clock clock() {
        return [this] { return now; };
    }
};

TEST(DeadlineTransferRunner, CutsEachRequestToWhatIsLeftThenSendsNothing) {
    ManualClock time;
    RecordingRunner inner;
    DeadlineTransferRunner runner(inner);
    const Deadline deadline(milliseconds(5000), time.clock());

    HttpRequest request;
    request.connectTimeout = milliseconds(1000);
    request.transferTimeout = milliseconds(30000);
    runner.run("EcoTrace", request);  // without a deadline: as given
    {
        const DeadlineScope scope(runner, &deadline);
        time.now += milliseconds(3000);
        runner.run("EcoTrace", request);
        request.transferTimeout = milliseconds(0);  // none of its own: the deadline's
        runner.run("EcoTrace", request);
        time.now += milliseconds(2000);
        try {
            runner.run("EcoTrace", request);
            FAIL() << "sent after the deadline";
        } catch (const DeadlinePassed& error) {
            EXPECT_FALSE(error.requestSent());
            EXPECT_NE(std::string(error.what()).find("nada foi enviado"), std::string::npos);
        }
    }
    runner.run("EcoTrace", request);  // the scope lifted it

    ASSERT_EQ(inner.seen.size(), 4u);
    EXPECT_EQ(inner.seen[0].transferTimeout, milliseconds(30000));
    EXPECT_EQ(inner.seen[1].connectTimeout, milliseconds(1000));
    EXPECT_EQ(inner.seen[1].transferTimeout, milliseconds(2000));
    EXPECT_EQ(inner.seen[2].transferTimeout, milliseconds(2000));
    EXPECT_EQ(inner.seen[3].transferTimeout, milliseconds(0));
}

}  // namespace
}  // namespace zentro::http
