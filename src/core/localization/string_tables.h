#pragma once

#include <map>
#include <string>
#include <vector>

namespace aisle {

/// Names one text of a string table.
struct LocalizationEntry {
  std::string TableCollection;
  std::string TableEntry;
};

/// The run's texts, by table and key.
class StringTables {
 public:
  using Arguments = std::vector<std::string>;

  /// The table that holds a short caption for each hint key, such as "_pickUp".
  static constexpr const char* kHints = "Hints";

  static StringTables& Get();

  void Set(const LocalizationEntry& entry, std::string text);
  bool Has(const LocalizationEntry& entry) const;
  /// With "{0}", "{1}" ... replaced by the arguments, or by nothing where there is none.
  /// A missing text logs a warning and gives its key.
  std::string Text(const LocalizationEntry& entry, const Arguments& arguments = {}) const;

 private:
  std::map<std::pair<std::string, std::string>, std::string> m_Texts;
};

}  // namespace aisle
