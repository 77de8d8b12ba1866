#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace aisle {

/// Reads the kerning of glyph pairs from an OpenType GPOS table, which FreeType hands over but does not interpret.
class PairKerning {
 public:
  explicit PairKerning(std::vector<uint8_t> table = {});

  /// In font units.
  int Between(unsigned left, unsigned right) const;

 private:
  /// Big-endian, and 0 beyond the table's end.
  unsigned Word(size_t at) const;
  size_t Follow(size_t base, size_t field) const { return base + Word(base + field); }
  void AddLookup(size_t lookup);
  std::optional<unsigned> CoverageIndex(size_t coverage, unsigned glyph) const;
  unsigned ClassOf(size_t classes, unsigned glyph) const;
  std::optional<int> Adjustment(size_t subtable, unsigned left, unsigned right) const;

  std::vector<uint8_t> m_Table;
  std::vector<size_t> m_Subtables;
};

}  // namespace aisle
