#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "platform/ref.h"

namespace aisle {

namespace detail {

/// The bytes of a pointer to a member function, by which a listener is found again.
using MethodKey = std::array<std::byte, 2 * sizeof(void*)>;

template <class Method>
MethodKey KeyOf(Method method) {
  MethodKey key{};
  if constexpr (std::is_member_function_pointer_v<Method>) std::memcpy(key.data(), &method, sizeof method);
  return key;
}

struct Listener {
  virtual ~Listener() = default;
  bool Alive() const { return owner && (!leased || lease.Valid()); }

  Ref<const Referable> owner;
  MethodKey method{};
  Lease lease;
  bool leased = false;
  bool removed = false;
};

/// What all events share, whatever their arguments.
class ListenerList {
 public:
  ListenerList() = default;
  ListenerList(const ListenerList&) = delete;
  ListenerList& operator=(const ListenerList&) = delete;

  /// Removes every listener of that owner.
  void Remove(const Referable* owner);
  /// Removes that method of that owner, however often it was added.
  template <class Method>
  void Remove(const Referable* owner, Method method) {
    RemoveMethod(owner, KeyOf(method));
  }
  void Clear() { m_Listeners.clear(); }
  bool HasListeners() const;

 protected:
  using Listeners = std::vector<std::shared_ptr<Listener>>;

  void Append(std::shared_ptr<Listener> listener);
  Listeners Snapshot() const;

 private:
  void RemoveMethod(const Referable* owner, const MethodKey& method);

  Listeners m_Listeners;
};

}  // namespace detail

template <class... Args>
class Event;

/// A listener's place in an event. Dropping the handle does not unsubscribe.
class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::weak_ptr<detail::Listener> listener) : m_Listener(std::move(listener)) {}

  /// Ends the subscription when `end` is next raised.
  template <class... Args>
  Subscription Until(Event<Args...>& end) const;
  /// Ends the subscription when the lease lapses: `.While(ThisEnabling())`, `.While(ThisLife())`.
  Subscription While(Lease lease) const;
  void Cancel() const;

 private:
  std::weak_ptr<detail::Listener> m_Listener;
};

/// Calls its listeners in subscription order, over the list as it stood when raised, skipping dead owners.
template <class... Args>
class Event : public detail::ListenerList {
 public:
  /// `handler` is a method of `owner` or a callable, and takes the event's arguments or none.
  /// The subscription ends with its owner.
  template <class Owner, class Handler>
  Subscription Add(Owner* owner, Handler handler) {
    auto listener = std::make_shared<Callback>();
    listener->owner = static_cast<const Referable*>(owner);
    listener->method = detail::KeyOf(handler);
    listener->call = [owner, handler = std::move(handler)]([[maybe_unused]] Args... args) mutable {
      if constexpr (!std::is_member_function_pointer_v<Handler>) {
        (void)owner;
        if constexpr (std::is_invocable_v<Handler&, Args...>) {
          handler(args...);
        } else {
          handler();
        }
      } else if constexpr (std::is_invocable_v<Handler, Owner*, Args...>) {
        (owner->*handler)(args...);
      } else {
        (owner->*handler)();
      }
    };
    Subscription subscription(listener);
    Append(std::move(listener));
    return subscription;
  }
  template <class Owner, class Handler>
  Subscription Add(const Ref<Owner>& owner, Handler handler) {
    return owner ? Add(owner.Get(), std::move(handler)) : Subscription();
  }

  void operator()(Args... args) const {
    for (const auto& listener : Snapshot()) {
      if (listener->Alive()) static_cast<Callback&>(*listener).call(args...);
    }
  }

 private:
  struct Callback : detail::Listener {
    std::function<void(Args...)> call;
  };
};

template <class... Args>
Subscription Subscription::Until(Event<Args...>& end) const {
  if (const auto listener = m_Listener.lock()) {
    const auto once = std::make_shared<Subscription>();
    *once = end.Add(listener->owner, [ended = *this, once] {
      ended.Cancel();
      once->Cancel();
    });
  }
  return *this;
}

}  // namespace aisle
