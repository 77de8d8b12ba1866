#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

namespace aisle {

class Referable;

namespace detail {

/// A counted handle on the flag that says whether a `Referable` still exists. Main thread only.
class LifeFlag {
 public:
  LifeFlag() = default;
  LifeFlag(const LifeFlag& other) : m_Cell(other.m_Cell) {
    if (m_Cell) ++m_Cell->holders;
  }
  LifeFlag(LifeFlag&& other) noexcept : m_Cell(std::exchange(other.m_Cell, nullptr)) {}
  LifeFlag& operator=(LifeFlag other) noexcept {
    std::swap(m_Cell, other.m_Cell);
    return *this;
  }
  ~LifeFlag() {
    if (m_Cell) Release();
  }

  bool Alive() const { return m_Cell && m_Cell->alive; }

 private:
  friend class aisle::Referable;

  struct Cell {
    uint32_t holders = 1;
    bool alive = true;
  };

  void Release();

  Cell* m_Cell = nullptr;
};

}  // namespace detail

/// The right of something pending (a tween, a call, a subscription) to go on. It lapses when its owner is destroyed
/// or moves the counter that it was taken on.
class Lease {
 public:
  Lease() = default;
  /// `counter` must be a member of `owner`.
  Lease(const Referable& owner, const uint32_t& counter);

  bool Valid() const { return m_Flag.Alive() && *m_Counter == m_Value; }

 private:
  detail::LifeFlag m_Flag;
  const uint32_t* m_Counter = nullptr;
  uint32_t m_Value = 0;
};

/// Base of everything that a `Ref` can point at, and that can own a subscription or a tween.
class Referable {
 public:
  Referable();
  Referable(const Referable&) = delete;
  Referable& operator=(const Referable&) = delete;
  virtual ~Referable();

  /// Valid until this is destroyed or goes back to its pool.
  Lease ThisLife() const { return {*this, m_Life}; }
  const detail::LifeFlag& Flag() const { return m_Flag; }

 protected:
  void ExpireRefs() { m_Flag.m_Cell->alive = false; }
  void EndThisLife() { ++m_Life; }

 private:
  detail::LifeFlag m_Flag;
  uint32_t m_Life = 0;
};

inline Lease::Lease(const Referable& owner, const uint32_t& counter)
    : m_Flag(owner.Flag()), m_Counter(&counter), m_Value(counter) {}

/// A pointer that reads as null once its target is destroyed. It converts to and from `T*`.
/// `T` is a `Referable`, or an interface that only `Referable`s implement.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : m_Target(target) {
    if (target) m_Flag = FlagOf(*target);
  }
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(U& target) : Ref(static_cast<T*>(&target)) {}
  template <class U>
  requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Ref(const Ref<U>& other)
      : Ref(static_cast<T*>(other.Get())) {}

  T* Get() const { return m_Flag.Alive() ? m_Target : nullptr; }
  operator T*() const { return Get(); }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }

 private:
  static const detail::LifeFlag& FlagOf(T& target) {
    if constexpr (std::is_base_of_v<Referable, T>) {
      return static_cast<const Referable&>(target).Flag();
    } else {
      return dynamic_cast<const Referable&>(target).Flag();
    }
  }

  T* m_Target = nullptr;
  detail::LifeFlag m_Flag;
};

}  // namespace aisle
