#pragma once

#include <map>
#include <string>

#include "platform/application.h"

namespace aisle::art {

namespace detail {

template <class Asset>
struct Cache {
  std::map<std::string, Asset, std::less<>> byName;
};

}  // namespace detail

/// The asset of that name, made once for the run. Things that share a mesh and a material are drawn together.
template <class Make>
const auto& Cached(std::string_view name, Make make) {
  auto& assets = App().State<detail::Cache<decltype(make())>>().byName;
  const auto found = assets.find(name);
  return found != assets.end() ? found->second : assets.emplace(name, make()).first->second;
}

}  // namespace aisle::art
