#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/application.h"
#include "platform/event.h"

namespace aisle {

/// A message sent to the player's device.
struct PushMessage {
  std::string id;
  std::string title;
  std::string body;
  std::string androidChannelId;  ///< Empty when the notification names no channel.
  bool hasNotification = false;
  std::vector<std::pair<std::string, std::string>> data;  ///< In the order sent.
};

/// Delivers each message once, on the main thread.
class PushMessaging {
 public:
  virtual ~PushMessaging() = default;

  static PushMessaging* Get() { return App().Find<PushMessaging>(); }

  virtual bool TokenRegistrationOnInitEnabled() const = 0;
  virtual void SetTokenRegistrationOnInitEnabled(bool enabled) = 0;

  Event<const PushMessage&> onMessageReceived;
  Event<const std::string&> onTokenReceived;  ///< Never log the token.
};

}  // namespace aisle
