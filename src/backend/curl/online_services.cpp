/*
 * Provides remote configuration and push messages from JSON fetched over the web, with a file on
 * disk as the memory of each. Both services post their fetches to a WebWorker of their own, which
 * runs its jobs one at a time. Results cross between threads under a mutex: a fetched set of
 * values waits for Activate, and messages wait in an inbox for Deliver. The configuration's
 * callbacks run on the worker thread, while push listeners are called on the main thread.
 */
#include "backend/curl/online_services.h"

#include <curl/curl.h>

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>

#include "backend/curl/web_worker.h"
#include "platform/services/push.h"
#include "platform/services/remote_config.h"

namespace aisle {
namespace {

using Json = nlohmann::ordered_json;
using Values = std::map<std::string, std::string>;

constexpr size_t kMaxMessages = 50;
constexpr size_t kMaxTextBytes = 4096;

// A missing file and a malformed one give the same empty result. With exceptions off, a failed
// parse returns a discarded value.
std::optional<Json> ReadJsonFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  Json json = Json::parse(in, nullptr, /*allow_exceptions=*/false);
  if (json.is_discarded()) return std::nullopt;
  return json;
}

/// Through a temporary file, so that a crash leaves the old file or the new one.
void WriteJsonFile(const std::filesystem::path& file, const Json& json) {
  // An empty path means that the run has no data folder, and nothing is kept.
  if (file.empty()) return;
  std::error_code ignored;
  std::filesystem::create_directories(file.parent_path(), ignored);
  // Beside the target, because a rename cannot cross file systems.
  const auto temporary = file.string() + ".tmp";
  {
    // The enclosing block ends the stream's life, so the file is flushed and closed before the
    // rename.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << json.dump(2);
    if (!out) return;
  }
  std::filesystem::rename(temporary, file, ignored);
}

std::string Problem(std::string_view what, const WebAnswer& answer) {
  if (!answer.error.empty()) return std::string(what) + ": " + answer.error;
  return std::string(what) + ": the server answered with status " + std::to_string(answer.status);
}

/// The parameters of an answer, or the reason that they are refused.
std::variant<Values, std::string> ParseParameters(const std::string& body) {
  const Json json = Json::parse(body, nullptr, /*allow_exceptions=*/false);
  if (json.is_discarded()) return std::string("the answer is not JSON");
  if (!json.is_object()) return std::string("the answer is not an object of parameters");
  Values values;
  for (const auto& [key, value] : json.items()) {
    if (value.is_string()) {
      values[key] = value.get<std::string>();
    } else if (value.is_boolean()) {
      values[key] = value.get<bool>() ? "true" : "false";
    } else if (value.is_number()) {
      // The JSON spelling is kept as text: 3 gives "3" and 0.5 gives "0.5".
      values[key] = value.dump();
    } else {
      return "the parameter \"" + key + "\" is neither a text, a number nor a bool";
    }
    if (key.size() > kMaxTextBytes || values[key].size() > kMaxTextBytes) return "the parameter is too long";
  }
  return values;
}

// Holds three sets of values. A fetch fills m_Fetched only, so what Value returns does not change
// until Activate moves that set into m_Active; m_Defaults answers for keys that the active set
// lacks.
class CurlRemoteConfig final : public RemoteConfig {
 public:
  CurlRemoteConfig(std::string address, std::filesystem::path file)
      : m_Address(std::move(address)), m_File(std::move(file)) {
    // Values activated in an earlier run stay active until a fetch brings others.
    if (const auto stored = ReadJsonFile(m_File)) {
      // The stored file goes through the same checks as an answer, so a file that fails them is
      // ignored as a whole.
      auto parsed = ParseParameters(stored->dump());
      if (auto* values = std::get_if<Values>(&parsed)) m_Active = std::move(*values);
    }
  }

  void CheckAndFixDependencies(std::function<void(DependencyStatus)> onChecked) override {
    m_Worker.Post([onChecked = std::move(onChecked)](const std::atomic<bool>&) {
      // Tells whether libcurl was built with TLS, without which https addresses cannot be read.
      const auto* version = curl_version_info(CURLVERSION_NOW);
      onChecked(version && version->ssl_version ? DependencyStatus::Available : DependencyStatus::UnavailableMissing);
    });
  }

  void SetDefaults(const Values& defaults) override {
    const std::lock_guard lock(m_Mutex);
    m_Defaults = defaults;
  }

  // The callback comes on the worker thread, and not at all if the job is still queued when the
  // service is destroyed.
  void Fetch(double cacheSeconds, std::function<void(const FetchOutcome&)> onFetched) override {
    m_Worker.Post([this, cacheSeconds, onFetched = std::move(onFetched)](const std::atomic<bool>& stop) {
      onFetched(FetchNow(cacheSeconds, stop));
    });
  }

  // Reports false both when no fetched set is waiting and when the waiting set equals the active
  // one; the file is written only on a real change.
  void Activate(std::function<void(bool changed)> onActivated) override {
    m_Worker.Post([this, onActivated = std::move(onActivated)](const std::atomic<bool>&) {
      bool changed = false;
      Json stored;
      {
        const std::lock_guard lock(m_Mutex);
        if (m_Fetched) {
          changed = *m_Fetched != m_Active;
          m_Active = std::move(*m_Fetched);
          // A moved-from optional still counts as filled, and the next Activate would take the
          // emptied map for a new set.
          m_Fetched.reset();
          // Copied under the lock so that the file can be written after it, and Value need not
          // wait for the disk.
          stored = Json(m_Active);
        }
      }
      if (changed) WriteJsonFile(m_File, stored);
      onActivated(changed);
    });
  }

  std::optional<RemoteValue> Value(const std::string& key) const override {
    const std::lock_guard lock(m_Mutex);
    if (const auto active = m_Active.find(key); active != m_Active.end()) return RemoteValue{active->second};
    if (const auto fallback = m_Defaults.find(key); fallback != m_Defaults.end()) return RemoteValue{fallback->second};
    return std::nullopt;
  }

 private:
  using SteadyClock = std::chrono::steady_clock;

  FetchOutcome FetchNow(double cacheSeconds, const std::atomic<bool>& stop) {
    if (m_Address.empty()) return {};
    // With cacheSeconds at 3600 and a good fetch 600 seconds ago, this reports success without a
    // request. The time is not stored, so the first fetch of a run goes out, and a failed fetch
    // does not count, so the next may try at once.
    if (m_LastFetch && std::chrono::duration<double>(SteadyClock::now() - *m_LastFetch).count() < cacheSeconds) {
      return {.ok = true};
    }
    const WebAnswer answer = FetchAddress(m_Address, {}, stop);
    if (!answer.error.empty() || answer.status != 200) {
      // Depends on the word "longer" in the message that FetchAddress gives for an answer over the
      // size limit; the two must change together.
      return {.ok = false, .badContent = answer.error.find("longer") != std::string::npos,
              .problem = Problem("Remote configuration", answer)};
    }
    auto parsed = ParseParameters(answer.body);
    if (auto* reason = std::get_if<std::string>(&parsed)) {
      return {.ok = false, .badContent = true, .problem = "Remote configuration refused: " + *reason};
    }
    m_LastFetch = SteadyClock::now();
    const std::lock_guard lock(m_Mutex);
    // Replaces a fetched set that was never activated.
    m_Fetched = std::move(std::get<Values>(parsed));
    return {.ok = true};
  }

  const std::string m_Address;
  const std::filesystem::path m_File;
  mutable std::mutex m_Mutex;
  Values m_Defaults;
  Values m_Active;
  std::optional<Values> m_Fetched;
  std::optional<SteadyClock::time_point> m_LastFetch;  ///< Worker thread only.
  WebWorker m_Worker;  ///< Last, so that it stops before anything that its jobs use goes.
};

/// Reads the list of messages now and then, and hands each message to the main thread once.
class CurlPush final : public PushMessaging, public Referable {
 public:
  CurlPush(std::string address, std::filesystem::path file, double pollSeconds)
      : m_Address(std::move(address)), m_File(std::move(file)), m_PollSeconds(pollSeconds) {
    if (const auto stored = ReadJsonFile(m_File); stored && stored->is_object()) {
      // Each field is checked by itself, so a bad list of delivered ids does not cost the token.
      if (stored->contains("token") && (*stored)["token"].is_string()) m_Token = (*stored)["token"];
      if (stored->contains("delivered") && (*stored)["delivered"].is_array()) {
        for (const auto& id : (*stored)["delivered"]) {
          if (id.is_string()) m_Delivered.push_back(id.get<std::string>());
        }
      }
    }
    if (m_Token.empty()) m_Token = NewToken();
    App().On(Phase::UiEvents).Add(this, &CurlPush::Deliver);
  }

  bool TokenRegistrationOnInitEnabled() const override { return m_RegisterOnInit; }
  void SetTokenRegistrationOnInitEnabled(bool enabled) override { m_RegisterOnInit = enabled; }

 private:
  static std::string NewToken() {
    // 32 hexadecimal digits of four bits each, 128 bits in all.
    std::random_device device;
    std::string token;
    for (int i = 0; i < 32; ++i) token += "0123456789abcdef"[device() % 16];
    return token;
  }

  /// Main thread, once a frame.
  void Deliver() {
    const double now = Time::Now(Clock::Real);
    // A negative m_NextPoll means that no poll was made yet, so the first one goes out at once.
    // The next is counted from the posting, not from the answer: posted at 10 with an interval of
    // 900, it is due at 910 even if the fetch failed.
    if (!m_Address.empty() && (m_NextPoll < 0 || now >= m_NextPoll)) {
      m_NextPoll = now + m_PollSeconds;
      m_Worker.Post([this](const std::atomic<bool>& stop) { Poll(stop); });
    }
    // Nothing is handed out before someone listens, so that it is not lost.
    if (m_RegisterOnInit && !m_TokenSent && onTokenReceived.HasListeners()) {
      m_TokenSent = true;
      // The token is written before any listener learns it, so that the next run announces the
      // same one. m_TokenSent is not stored, so each run announces it once.
      Save();
      onTokenReceived(m_Token);
    }
    std::vector<PushMessage> arrived;
    std::vector<std::string> problems;
    std::vector<std::string> warnings;
    {
      const std::lock_guard lock(m_Mutex);
      // Without a listener the messages stay in the inbox. Swapping keeps the lock short, and
      // logging and listeners run outside it.
      if (onMessageReceived.HasListeners()) arrived.swap(m_Inbox);
      problems.swap(m_Problems);
      warnings.swap(m_Warnings);
    }
    for (const auto& problem : problems) Log::Error(problem);
    for (const auto& warning : warnings) Log::Warning(warning);
    for (auto& message : arrived) {
      // A server may list a message again at every poll. The id is recorded and saved before the
      // listener runs, so a crash in the listener does not bring the message a second time.
      if (std::ranges::find(m_Delivered, message.id) != m_Delivered.end()) continue;
      m_Delivered.push_back(message.id);
      Save();
      onMessageReceived(message);
    }
  }

  void Save() const {
    Json stored = {{"token", m_Token}, {"delivered", m_Delivered}};
    WriteJsonFile(m_File, stored);
  }

  /// Worker thread.
  void Poll(const std::atomic<bool>& stop) {
    const WebAnswer answer = FetchAddress(m_Address, {}, stop);
    std::vector<PushMessage> messages;
    std::string problem;
    if (!answer.error.empty() || answer.status != 200) {
      // When the worker is stopping, the failure is most likely the cancelled transfer and not
      // worth a warning.
      if (!stop) {
        const std::lock_guard lock(m_Mutex);
        m_Warnings.push_back(Problem("Push messages", answer));
      }
      return;
    }
    const Json json = Json::parse(answer.body, nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded() || !json.is_array() || json.size() > kMaxMessages) {
      problem = "Push messages refused: the answer is not a list of messages";
    } else {
      for (const auto& item : json) {
        auto message = ParseMessage(item);
        if (!message) {
          problem = "Push messages refused: a message has no text id, or a field of the wrong type";
          // One bad message refuses the list, including those already read from it.
          messages.clear();
          break;
        }
        messages.push_back(std::move(*message));
      }
    }
    // Fetching and parsing are done by now, so the main thread waits only while the results are
    // appended.
    const std::lock_guard lock(m_Mutex);
    if (!problem.empty()) m_Problems.push_back(std::move(problem));
    for (auto& message : messages) m_Inbox.push_back(std::move(message));
  }

  static std::optional<PushMessage> ParseMessage(const Json& item) {
    if (!item.is_object() || !item.contains("id") || !item["id"].is_string()) return std::nullopt;
    PushMessage message;
    message.id = item["id"];
    for (const auto& [key, value] : item.items()) {
      if (key == "id") continue;
      if (key == "data") {
        if (!value.is_object()) return std::nullopt;
        for (const auto& [name, text] : value.items()) {
          if (!text.is_string() || text.get_ref<const std::string&>().size() > kMaxTextBytes) return std::nullopt;
          message.data.emplace_back(name, text.get<std::string>());
        }
        continue;
      }
      // Holds for unknown keys too: they must be texts within the limit, and are then ignored.
      if (!value.is_string() || value.get_ref<const std::string&>().size() > kMaxTextBytes) return std::nullopt;
      if (key == "title") message.title = value;
      if (key == "body") message.body = value;
      if (key == "channel") message.androidChannelId = value;
    }
    // A message with only an id and data has no notification to show.
    message.hasNotification = !message.title.empty() || !message.body.empty();
    return message;
  }

  const std::string m_Address;
  const std::filesystem::path m_File;
  const double m_PollSeconds;
  std::string m_Token;
  std::vector<std::string> m_Delivered;
  double m_NextPoll = -1;
  bool m_RegisterOnInit = true;
  bool m_TokenSent = false;
  // Guards the three lists below, which both threads use. The members above are constant or belong
  // to the main thread.
  std::mutex m_Mutex;
  std::vector<PushMessage> m_Inbox;
  std::vector<std::string> m_Problems;
  std::vector<std::string> m_Warnings;
  WebWorker m_Worker;  ///< Last, so that it stops before anything that its jobs use goes.
};

}  // namespace

void InstallOnlineServices(const OnlineAddresses& addresses) {
  const auto folder = App().DataFolder();
  // Without a data folder both paths stay empty, and the services then run without memory between
  // runs.
  const auto file = [&](const char* name) { return folder.empty() ? std::filesystem::path() : folder / name; };
  App().Provide<RemoteConfig>(std::make_unique<CurlRemoteConfig>(addresses.remoteConfig, file("remote_config.json")));
  App().Provide<PushMessaging>(
      std::make_unique<CurlPush>(addresses.pushMessages, file("messages.json"), addresses.messagePollSeconds));
}

}  // namespace aisle
