#pragma once

#include "content/catalogue/data_node.h"
#include "platform/application.h"

namespace aisle {

/// The run's values from one file under data/tuning. `T` names its file and reads it:
///
///   struct DoorTuning {
///     static constexpr const char* kFile = "tuning/doors.json";
///     float speed = 0;
///     void Read(const DataNode& file) { speed = file["Speed"].Positive(); }
///   };
///
/// A line in tuning_list.cpp has it checked when the game starts.
template <class T>
const T& Tuning() {
  if (const T* known = App().Find<T>()) return *known;
  auto tuning = std::make_unique<T>();
  tuning->Read(DataNode::Open(T::kFile));
  return App().Provide(std::move(tuning));
}

void ReadAllTuning();

}  // namespace aisle
