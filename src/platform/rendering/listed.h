#pragma once

#include <vector>

#include "platform/application.h"
#include "platform/scene/component.h"

namespace aisle {

/// Base of a kind of component that the drawing looks through. `T` is the class that derives from it.
template <class T>
class Listed : public Component {
 public:
  /// The live ones, in the order in which they were enabled.
  static const std::vector<T*>& All() { return App().State<List>().live; }

 protected:
  void OnEnable() override { App().State<List>().live.push_back(static_cast<T*>(this)); }
  void OnDisable() override { std::erase(App().State<List>().live, static_cast<T*>(this)); }

 private:
  struct List {
    std::vector<T*> live;
  };
};

}  // namespace aisle
