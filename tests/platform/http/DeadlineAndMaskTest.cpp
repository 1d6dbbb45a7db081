// The deadline of several calls, and the removal of secrets from what a client keeps.
#include <gtest/gtest.h>

#include <vector>

#include "platform/http/Deadline.h"
#include "platform/http/HttpErrors.h"
#include "platform/http/SecretMask.h"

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

struct MaskCase {
    const char* name;
    std::string text;
    std::string expected;
};

class SecretMaskTest : public ::testing::TestWithParam<MaskCase> {};

TEST_P(SecretMaskTest, SecretsAndSecretMembersAreMasked) {
    SecretMask mask;
    mask.addBasicCredentials("conta", "segredo-1");
    mask.add("tok-777");
    mask.add("abc");  // too short to mask
    EXPECT_EQ(mask.apply(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, SecretMaskTest,
    ::testing::Values(
        MaskCase{"Password", "senha segredo-1 recusada", "senha **** recusada"},
        MaskCase{"BasicCredentials", "Basic " + base64("conta:segredo-1"), "Basic ****"},
        MaskCase{"KnownToken", "token tok-777 vencido, tok-777", "token **** vencido, ****"},
        MaskCase{"TokenMemberInNoisyJson", "aviso\n{\"token\" : \"xyz\\\"9\", \"a\":1}",
                 "aviso\n{\"token\" : \"****\", \"a\":1}"},
        MaskCase{"PasswordMember", R"({"password":"outra","senha":"mais"})",
                 R"({"password":"****","senha":"****"})"},
        MaskCase{"ShortTextsStay", "abc abc", "abc abc"},
        MaskCase{"NothingSecret", "tudo certo", "tudo certo"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Base64, MatchesTheStandardAlphabetAndPadding) {
    EXPECT_EQ(base64(""), "");
    EXPECT_EQ(base64("f"), "Zg==");
    EXPECT_EQ(base64("fo"), "Zm8=");
    EXPECT_EQ(base64("foo"), "Zm9v");
    EXPECT_EQ(base64("integrador:segredo-corvane"), "aW50ZWdyYWRvcjpzZWdyZWRvLWNvcnZhbmU=");
}

}  // namespace
}  // namespace zentro::http
