#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/application.h"

namespace aisle {

enum class ConsentStatus { Unknown, Required, NotRequired, Obtained };

struct ConsentRequest {
  bool underAgeOfConsent = false;
  std::string testDeviceId;  ///< Affects only that device.
};

/// A consent form, loaded and ready to show.
class ConsentForm {
 public:
  virtual ~ConsentForm() = default;
  /// `onDismissed` gets an empty text once the player has answered, else the error.
  virtual void Show(std::function<void(const std::string& error)> onDismissed) = 0;
};

/// Asks the player once whether ads may be personalised, and remembers the answer. Callbacks come on the main thread.
class ConsentInformation {
 public:
  virtual ~ConsentInformation() = default;

  static ConsentInformation* Get() { return App().Find<ConsentInformation>(); }

  virtual void Update(const ConsentRequest& request, std::function<void(const std::string& error)> onUpdated) = 0;
  virtual ConsentStatus Status() const = 0;
  virtual bool FormAvailable() const = 0;
  virtual void LoadForm(std::function<void(std::shared_ptr<ConsentForm> form, const std::string& error)> onLoaded) = 0;
  /// The player's answer, once given.
  virtual bool Personalised() const = 0;
};

}  // namespace aisle
