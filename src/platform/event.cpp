/*
 * Keeps an event's listeners in the order they were added and filters out those that were
 * cancelled or are no longer alive. Remove and RemoveMethod erase entries at once, whereas Cancel
 * only marks one, which then stays in the list until a later sweep in Append.
 */
#include "platform/event.h"

#include <algorithm>

namespace aisle {
namespace {

bool Listening(const std::shared_ptr<detail::Listener>& listener) { return !listener->removed && listener->Alive(); }

}  // namespace

namespace detail {

void ListenerList::Remove(const Referable* owner) {
  std::erase_if(m_Listeners, [&](const auto& listener) { return listener->owner == owner; });
}

void ListenerList::RemoveMethod(const Referable* owner, const MethodKey& method) {
  std::erase_if(m_Listeners,
                [&](const auto& listener) { return listener->owner == owner && listener->method == method; });
}

bool ListenerList::HasListeners() const { return std::ranges::any_of(m_Listeners, Listening); }

void ListenerList::Append(std::shared_ptr<Listener> listener) {
  // Sweeping only when the list would have to grow keeps adding cheap and the list bounded.
  if (m_Listeners.size() == m_Listeners.capacity()) std::erase_if(m_Listeners, std::not_fn(Listening));
  m_Listeners.push_back(std::move(listener));
}

// The copy shares ownership, so the list may change while a caller walks it, and a listener
// cancelled meanwhile still shows its removed flag there.
ListenerList::Listeners ListenerList::Snapshot() const {
  Listeners listeners;
  listeners.reserve(m_Listeners.size());
  std::ranges::copy_if(m_Listeners, std::back_inserter(listeners), Listening);
  return listeners;
}

}  // namespace detail

Subscription Subscription::While(Lease lease) const {
  // The link is weak: once the listener has been destroyed, this does nothing.
  if (const auto listener = m_Listener.lock()) {
    listener->lease = std::move(lease);
    listener->leased = true;
  }
  return *this;
}

void Subscription::Cancel() const {
  if (const auto listener = m_Listener.lock()) listener->removed = true;
}

}  // namespace aisle
