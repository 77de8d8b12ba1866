/*
 * Runs the curl-backed online services against servers on this machine and checks what reaches the
 * game: remote values, push messages, opened links and error lines. A test sets the server's
 * answer, installs the services with its address, and then steps frames until a condition holds or
 * time runs out. Tests that start the app twice give both runs the same TempFolder, so the second
 * finds what the first one kept. The servers count their requests, which shows whether a run made
 * contact at all.
 */
#include <curl/curl.h>

#include <chrono>

#include "backend/curl/online_services.h"
#include "services/ads/ads_manager.h"
#include "services/extras/app_extras.h"
#include "services/remote/remote_config_manager.h"
#include "services/loopback_server.h"
#include "services/tls_loopback_server.h"
#include "support/test_app.h"

namespace aisle {
namespace {

using namespace Tarnwick::RemoteData;
using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

/// Steps frames while the worker threads get on, for at most that many seconds of the wall clock.
bool StepUntil(TestApp& app, const std::function<bool()>& done, double seconds = 10) {
  // The condition is tested before each step, so one that already holds costs no frame. False
  // means that the time ran out.
  for (const auto start = Clock::now(); !done(); std::this_thread::sleep_for(std::chrono::milliseconds(2))) {
    if (SecondsSince(start) > seconds) return false;
    app.Step();
  }
  return true;
}

/// Starts remote configuration against `address` and waits for its first delivery.
bool Deliver(TestApp& app, const std::string& address, double seconds = 10) {
  // The services are installed before the manager is asked for, so that its loading runs against
  // this address.
  InstallOnlineServices({.remoteConfig = address});
  auto& remote = RemoteConfigManager::Instance();
  return StepUntil(app, [&] { return remote.IsLoaded(); }, seconds);
}

std::string Interstitial() { return RemoteConfigManager::Instance().GetStringValue(RemoteConfigParameterName::RemoteInterstitial); }

TEST(RemoteConfiguration, AServerCanSwitchFormatsOffAndTheValuesOutlastARestart) {
  TempFolder folder;
  LoopbackServer server;
  server.Answer(200, R"({"RemoteInterstitial": "No", "Remote_appopen": "yes", "MemAdvisorMB": "0.25,300,0.35,450"})");
  {
    // This app ends with the block, so the second run has only the folder to take the values from.
    TestApp app(folder.Path());
    ASSERT_TRUE(Deliver(app, server.Address("/config.json")));
    EXPECT_EQ(Interstitial(), "No");
    EXPECT_EQ(RemoteConfigManager::Instance().GetStringValue(RemoteConfigParameterName::Remote_appopen), "yes");
    // The answer does not mention this name, so its default shows through beside the fetched
    // values.
    EXPECT_EQ(RemoteConfigManager::Instance().GetStringValue(RemoteConfigParameterName::RemoteRectBanner), "Yes");
    EXPECT_EQ(server.Requests(), 1);
  }
  // The next run has no address: it contacts nobody, and delivers the values that were activated before.
  TestApp app(folder.Path());
  ASSERT_TRUE(Deliver(app, ""));
  EXPECT_EQ(Interstitial(), "No");
  EXPECT_EQ(server.Requests(), 1);
}

TEST(RemoteConfiguration, AnEmptyAddressDeliversTheDefaultsAtOnce) {
  TestApp app;
  ASSERT_TRUE(Deliver(app, "", /*seconds=*/1));
  EXPECT_EQ(Interstitial(), "Yes");
  EXPECT_EQ(RemoteConfigManager::Instance().GetStringValue(RemoteConfigParameterName::AdvisorSDKs),
            "33,32,31,30,29,28,27,26,25,24,23,22");
}

TEST(RemoteConfiguration, BadAnswersKeepThePreviousValues) {
  // With errorLine set, the answer must log exactly one error: a 503 logs none, while a 200 whose
  // content cannot be used does. A null body selects the oversized answer that is built in the
  // loop.
  const struct {
    const char* what;
    int status;
    const char* body;
    bool errorLine;
  } cases[] = {
      {"an error status", 503, R"({"RemoteInterstitial": "No"})", false},
      {"garbage", 200, "<html>not json", true},
      {"a list", 200, R"(["RemoteInterstitial", "No"])", true},
      {"a wrongly typed value", 200, R"({"RemoteInterstitial": ["No"]})", true},
      {"an oversized answer", 200, nullptr, true},
  };
  for (const auto& c : cases) {
    TempFolder folder;
    LoopbackServer server;
    // "Maybe" is neither the default "Yes" nor the "No" in the bad answers, so the last check
    // tells a kept value from a fallback and from a bad answer that was taken after all.
    server.Answer(200, R"({"RemoteInterstitial": "Maybe"})");
    {
      TestApp app(folder.Path());
      ASSERT_TRUE(Deliver(app, server.Address()));
      ASSERT_EQ(Interstitial(), "Maybe");
    }
    // The long answer is well-formed JSON of the right type, so its size is the only ground for
    // refusing it.
    server.Answer(c.status, c.body ? c.body : R"({"RemoteInterstitial": ")" + std::string(100000, 'x') + "\"}");
    TestApp app(folder.Path());
    // A bad answer still ends in a delivery, made with the values activated in the first run.
    ASSERT_TRUE(Deliver(app, server.Address())) << c.what;
    EXPECT_EQ(Interstitial(), "Maybe") << c.what;
    EXPECT_EQ(app.TakeErrors().size(), c.errorLine ? 1u : 0u) << c.what;
  }
}

TEST(RemoteConfiguration, WithNoServerTheDefaultsComeAndNoErrorIsLogged) {
  int port;
  {
    LoopbackServer gone;
    port = std::stoi(gone.Address().substr(17));
  }
  TestApp app;
  ASSERT_TRUE(Deliver(app, "http://127.0.0.1:" + std::to_string(port) + "/"));
  EXPECT_EQ(Interstitial(), "Yes");
}

TEST(RemoteConfiguration, ASlowServerDelaysNeitherAFrameNorQuitting) {
  LoopbackServer server;
  // Eight seconds outlast the 50 frames by far, so the request is still open when the app goes,
  // and quitting has to abandon it.
  server.Answer(200, R"({"RemoteInterstitial": "No"})", /*delaySeconds=*/8);
  // Held by pointer, so that its destruction can be timed on its own.
  auto app = std::make_unique<TestApp>();
  InstallOnlineServices({.remoteConfig = server.Address()});
  RemoteConfigManager::Instance();
  double slowest = 0;
  for (int frame = 0; frame < 50; ++frame) {
    const auto start = Clock::now();
    app->Step();
    slowest = std::max(slowest, SecondsSince(start));
  }
  EXPECT_LT(slowest, 0.05);
  EXPECT_FALSE(RemoteConfigManager::Instance().IsLoaded());
  const auto start = Clock::now();
  app.reset();
  EXPECT_LT(SecondsSince(start), 1.0);
}

/// A plain client that trusts the given certificate, and nothing else.
std::string FetchTrusting(const std::string& address, const std::string& certificate) {
  std::string body;
  CURL* curl = curl_easy_init();
  // With CURL_BLOB_COPY libcurl takes its own copy of the PEM text, so nothing writes through the
  // const_cast and the blob need not outlive the call.
  curl_blob trusted{.data = const_cast<char*>(certificate.data()), .len = certificate.size(), .flags = CURL_BLOB_COPY};
  curl_easy_setopt(curl, CURLOPT_URL, address.c_str());
  curl_easy_setopt(curl, CURLOPT_CAINFO_BLOB, &trusted);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, 5L);
  // The plus turns the lambda into a plain function pointer, which the variadic curl_easy_setopt
  // needs. Returning a count other than the bytes handed in would make curl fail the transfer.
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, +[](char* data, size_t size, size_t count, void* out) {
    static_cast<std::string*>(out)->append(data, size * count);
    return size * count;
  });
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
  const CURLcode result = curl_easy_perform(curl);
  curl_easy_cleanup(curl);
  return result == CURLE_OK ? body : std::string("failed: ") + curl_easy_strerror(result);
}

TEST(RemoteConfiguration, AServerWhoseCertificateNobodySignedIsRefused) {
  const std::string answer = R"({"RemoteInterstitial": "No"})";
  SelfSignedTlsServer server(answer);
  // The server is sound: a client told to trust its certificate reads the answer.
  ASSERT_EQ(FetchTrusting(server.Address(), server.CertificatePem()), answer);
  ASSERT_EQ(server.Answered(), 1);

  TestApp app;
  ASSERT_TRUE(Deliver(app, server.Address()));
  EXPECT_EQ(Interstitial(), "Yes");
  // One connection is the plain client's and one the game's. Answered rises only after a completed
  // handshake and a request that was read, so it stays at 1.
  EXPECT_EQ(server.Connections(), 2) << "the game did try";
  EXPECT_EQ(server.Answered(), 1) << "the game sent no request over the untrusted connection";
  EXPECT_EQ(app.LoggedContaining("certificate"), 1);
}

// Listens for links that the app wants to open and records them for the test to compare.
class LinkCatcher : public Referable {
 public:
  std::vector<std::string> opened;
};

TEST(PushMessages, EachIsDeliveredOnceAndOnlyAWebLinkOpens) {
  TempFolder folder;
  LoopbackServer server;
  server.Answer(200, R"([
    {"id": "a", "title": "Fresh stock", "body": "New bakery goods", "channel": "news",
     "data": {"promo": "1", "link": "https://example.org/bakery"}},
    {"id": "b", "data": {"link": "file:///etc/passwd"}},
    {"id": "c", "data": {"link": "intent://open; rm -rf /"}},
    {"id": "d"}
  ])");
  // One run of the app in the shared folder. It returns how many messages were logged and which
  // links were opened.
  const auto play = [&](int expected) {
    TestApp app(folder.Path());
    const int asked = server.Requests();
    LinkCatcher links;
    App().onOpenLink.Add(&links, [&links](const std::string& url) { links.opened.push_back(url); });
    InstallOnlineServices({.pushMessages = server.Address()});
    app.Build([](SceneObject& root) {
      root.Add<AppServicesInitialize>();
      root.Add<AppServicesMessaging>();
    });
    // In the second run zero messages are expected, which holds from the start, so the wait also
    // asks for a request beyond those of the earlier run.
    StepUntil(app, [&] { return app.Logged("Received a new message") == expected && server.Requests() > asked; }, 5);
    // The condition never holds: this just steps for another 0.2 seconds, so that a surplus
    // message would show up in the counts.
    StepUntil(app, [] { return false; }, 0.2);
    EXPECT_EQ(app.Logged("Received a registration token"), 1);
    return std::pair(app.Logged("Received a new message"), links.opened);
  };
  const auto [first, firstLinks] = play(4);
  EXPECT_EQ(first, 4);
  EXPECT_EQ(firstLinks, std::vector<std::string>{"https://example.org/bakery"});
  // The server still lists the same four ids, so the second run has to recognise them all from the
  // folder.
  const auto [again, againLinks] = play(0);
  EXPECT_EQ(again, 0);
  EXPECT_TRUE(againLinks.empty());
}

TEST(PushMessages, AGarbledListDeliversNothingWithOneErrorLine) {
  LoopbackServer server;
  // The id is a number where the other list has texts.
  server.Answer(200, R"([{"id": 7}])");
  TestApp app;
  InstallOnlineServices({.pushMessages = server.Address()});
  app.Build([](SceneObject& root) {
    root.Add<AppServicesInitialize>();
    root.Add<AppServicesMessaging>();
  });
  ASSERT_TRUE(StepUntil(app, [&] { return server.Requests() > 0; }, 5));
  // The server counts a request before it replies, so the app needs more frames to receive the
  // list and reject it.
  StepUntil(app, [] { return false; }, 0.3);
  EXPECT_EQ(app.Logged("Received a new message"), 0);
  EXPECT_EQ(app.TakeErrors().size(), 1u);
}

}  // namespace
}  // namespace aisle
