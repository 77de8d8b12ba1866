#pragma once

#include <limits>

#include "core/catalogue/definitions.h"
#include "platform/curve.h"
#include "platform/storage/value.h"

namespace aisle {

/// A place in a data file: `DataNode::Open("loans.json").Items()[0]["Amount"].Positive()`.
///
/// Reading never stops. What is missing, of the wrong type or out of range gives a harmless value, and the run's first
/// such fault is logged with the file, the entry and the reason; the game then does not start.
class DataNode {
 public:
  static constexpr int kAnyInt = std::numeric_limits<int>::max();
  static constexpr float kAnyFloat = std::numeric_limits<float>::max();

  /// By a path within the data folder.
  static DataNode Open(std::string_view file);
  /// Whether nothing read in this run had a fault.
  static bool AllSound();

  DataNode operator[](std::string_view name) const;
  bool Has(std::string_view name) const;
  std::vector<DataNode> Items(size_t atLeast = 1) const;
  std::vector<std::pair<std::string, DataNode>> Members() const;

  bool Bool() const;
  /// Both limits are allowed. A negative number has to be asked for.
  int Int(int least = 0, int most = kAnyInt) const;
  float Float(float least = 0, float most = kAnyFloat) const;
  float Signed() const { return Float(-kAnyFloat); }
  float Positive() const;
  /// Not empty.
  std::string Text() const;
  /// By its name.
  template <NamedEnum E>
  E Enum() const {
    const auto names = NamesOf(E{});
    return static_cast<E>(OneOf(names));
  }
  /// The index of its text among `names`.
  size_t OneOf(std::span<const char* const> names) const;

  // Lists of numbers: [x, y], [x, y, z], [least, most].
  Vec2 Vector2() const;
  Vec2i Vector2i(int least = 0) const;
  Vec3 Vector3() const;
  FloatRange Range(float least = 0) const;
  /// "#RRGGBB"
  Color Rgb() const;
  /// [[time, value], ...], by rising time.
  Curve Keyframes() const;

  /// The definition whose ID it holds; null after a fault.
  template <class T>
  const T* Reference(const Definitions<T>& list) const {
    const T* found = WithID(list, Int());
    Require(found != nullptr, "is an ID that nothing has");
    return found;
  }
  /// A list of objects, each with a positive "ID" of its own. `read(entry, definition)` fills in the rest.
  template <class T, class Read>
  Definitions<T> DefineEach(Read read) const {
    Definitions<T> list;
    for (const DataNode& entry : Items()) {
      T definition;
      definition.ID = entry.NewID(list);
      read(entry, definition);
      list.push_back(Define(std::move(definition)));
    }
    return list;
  }
  /// Its "ID", which must be positive, and not yet in that list.
  template <class T>
  int NewID(const Definitions<T>& list) const {
    const DataNode id = (*this)["ID"];
    id.Require(!WithID(list, id.Int(1)), "is the ID of an earlier entry too");
    return id.Int(1);
  }

  /// `reason` continues the entry's name: "must not exceed MaxDynamicPrice". Gives `condition`.
  bool Require(bool condition, std::string_view reason) const;

 private:
  struct File;

  DataNode(std::shared_ptr<const File> file, const Value* value, std::string path);

  template <class T>
  const T* Expect(const char* kind) const;
  bool Present() const { return Require(m_Value != nullptr, "is missing"); }
  /// Exactly that many, whatever the file holds.
  std::vector<DataNode> Tuple(size_t count) const;

  std::shared_ptr<const File> m_File;
  const Value* m_Value;
  std::string m_Path;
};

}  // namespace aisle
