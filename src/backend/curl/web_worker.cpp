/*
 * Fetches web addresses with libcurl and runs posted jobs in order on one thread. FetchAddress
 * blocks until the transfer ends, so callers run it inside a job and pass on the stop flag that
 * the job receives. The worker's destructor sets that flag, drops the queued jobs and joins the
 * thread, and curl sees the flag through Progress, so a running transfer is cut short.
 */
#include "backend/curl/web_worker.h"

#include <curl/curl.h>

namespace aisle {
namespace {

struct Transfer {
  std::string* body;
  size_t maxBytes;
  bool tooLong = false;
  const std::atomic<bool>* stop;
};

size_t Receive(char* data, size_t size, size_t count, void* user) {
  auto& transfer = *static_cast<Transfer*>(user);
  const size_t bytes = size * count;
  // Counted here as well as by CURLOPT_MAXFILESIZE_LARGE, because a server need not announce the
  // size beforehand.
  if (transfer.body->size() + bytes > transfer.maxBytes) {
    transfer.tooLong = true;
    return 0;  // Makes the transfer fail.
  }
  transfer.body->append(data, bytes);
  return bytes;
}

// A result other than 0 makes curl abort the transfer.
int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<Transfer*>(user)->stop->load() ? 1 : 0;
}

void InitialiseOnce() {
  // Several workers may make their first fetch at the same moment, and curl's global setup must
  // run once before them.
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

WebAnswer FetchAddress(const std::string& address, const WebLimits& limits, const std::atomic<bool>& stop) {
  InitialiseOnce();
  WebAnswer answer;
  CURL* curl = curl_easy_init();
  if (!curl) {
    answer.error = "no connection could be made";
    return answer;
  }
  Transfer transfer{&answer.body, limits.maxBytes, false, &stop};
  char error[CURL_ERROR_SIZE] = {};
  curl_easy_setopt(curl, CURLOPT_URL, address.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 3L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, limits.connectSeconds);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, limits.totalSeconds);
  curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
  // Keeps curl from using signals for timeouts, which does not go with several threads.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Receive);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
  // Curl does not call Progress unless this is turned off.
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, Progress);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error);
  curl_easy_setopt(curl, CURLOPT_USERAGENT, "AisleOne/1");
  const CURLcode result = curl_easy_perform(curl);
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &answer.status);
  curl_easy_cleanup(curl);
  // A status such as 404 still counts as CURLE_OK, so callers must check the status as well as the
  // error.
  if (result != CURLE_OK) {
    // A partial body must not pass for a whole answer.
    answer.body.clear();
    if (transfer.tooLong || result == CURLE_FILESIZE_EXCEEDED) {
      answer.error = "the answer is longer than " + std::to_string(limits.maxBytes) + " bytes";
    } else if (stop.load()) {
      answer.error = "cancelled";
    } else {
      answer.error = error[0] ? error : curl_easy_strerror(result);
    }
  }
  return answer;
}

WebWorker::WebWorker() : m_Thread([this] { Work(); }) {}

WebWorker::~WebWorker() {
  {
    const std::lock_guard lock(m_Mutex);
    // Set under the lock, so that Work cannot miss it between testing its condition and falling
    // asleep.
    m_Stop = true;
    m_Jobs.clear();
  }
  m_Wake.notify_all();
  m_Thread.join();
}

void WebWorker::Post(Job job) {
  {
    const std::lock_guard lock(m_Mutex);
    // The job is dropped, and any callback in it never runs.
    if (m_Stop) return;
    m_Jobs.push_back(std::move(job));
  }
  m_Wake.notify_one();
}

void WebWorker::Work() {
  for (;;) {
    Job job;
    {
      std::unique_lock lock(m_Mutex);
      m_Wake.wait(lock, [this] { return m_Stop || !m_Jobs.empty(); });
      if (m_Stop) return;
      job = std::move(m_Jobs.front());
      m_Jobs.pop_front();
    }
    // Runs without the lock, so that Post and the destructor do not wait for a long job to get it.
    job(m_Stop);
  }
}

}  // namespace aisle
