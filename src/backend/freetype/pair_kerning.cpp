/*
 * Finds the kerning of glyph pairs by walking the raw GPOS table. The constructor goes from the
 * `kern` features to their lookups and notes where the pair subtables start; a query then searches
 * those in order, and the first that answers wins. Positions are byte offsets into the table, and
 * a read beyond its end gives 0, so an empty table simply yields no kerning.
 */
#include "backend/freetype/pair_kerning.h"

#include <bit>
#include <set>

namespace aisle {
namespace {

constexpr unsigned kPairLookup = 2;
constexpr unsigned kExtensionLookup = 9;
constexpr unsigned kHasXAdvance = 4;
constexpr size_t kRecordBytes = 6;

// A value record has two bytes for each bit set in its format: format 5 takes 4 bytes.
size_t ValueBytes(unsigned format) { return size_t{2} * std::popcount(format); }

}  // namespace

PairKerning::PairKerning(std::vector<uint8_t> table) : m_Table(std::move(table)) {
  const size_t features = Follow(0, 6);
  const size_t lookups = Follow(0, 8);
  // Features of several scripts often share a lookup; the set adds each once, in ascending order.
  std::set<unsigned> kerningLookups;
  for (size_t i = 0; i < Word(features); ++i) {
    const size_t record = 2 + i * kRecordBytes;
    if (Word(features + record) != ('k' << 8 | 'e') || Word(features + record + 2) != ('r' << 8 | 'n')) continue;
    const size_t feature = Follow(features, record + 4);
    for (size_t j = 0; j < Word(feature + 2); ++j) kerningLookups.insert(Word(feature + 4 + 2 * j));
  }
  for (const size_t index : kerningLookups) AddLookup(Follow(lookups, 2 + 2 * index));
}

int PairKerning::Between(unsigned left, unsigned right) const {
  for (const size_t subtable : m_Subtables) {
    if (const auto units = Adjustment(subtable, left, right)) return *units;
  }
  return 0;
}

unsigned PairKerning::Word(size_t at) const { return at + 1 < m_Table.size() ? m_Table[at] << 8 | m_Table[at + 1] : 0; }

void PairKerning::AddLookup(size_t lookup) {
  for (size_t i = 0; i < Word(lookup + 4); ++i) {
    size_t subtable = Follow(lookup, 6 + 2 * i);
    unsigned type = Word(lookup);
    if (type == kExtensionLookup) {
      type = Word(subtable + 2);
      // An extension holds a 32-bit offset, counted from its own start, to the real subtable,
      // which may lie beyond the reach of 16 bits.
      subtable += Word(subtable + 4) << 16 | Word(subtable + 6);
    }
    if (type == kPairLookup) m_Subtables.push_back(subtable);
  }
}

std::optional<unsigned> PairKerning::CoverageIndex(size_t coverage, unsigned glyph) const {
  const bool listed = Word(coverage) == 1;
  for (unsigned i = 0; i < Word(coverage + 2); ++i) {
    const size_t entry = coverage + 4 + i * (listed ? 2 : kRecordBytes);
    if (listed && Word(entry) == glyph) return i;
    // A range of glyphs 10 to 20 whose first index is 5 gives glyph 12 the index 7.
    if (!listed && Word(entry) <= glyph && glyph <= Word(entry + 2)) return Word(entry + 4) + glyph - Word(entry);
  }
  return {};
}

unsigned PairKerning::ClassOf(size_t classes, unsigned glyph) const {
  if (Word(classes) == 1) {
    // For a glyph below the first one the subtraction wraps to a huge number, which fails the
    // bound and gives class 0.
    const size_t index = glyph - Word(classes + 2);
    return index < Word(classes + 4) ? Word(classes + 6 + 2 * index) : 0;
  }
  for (size_t i = 0; i < Word(classes + 2); ++i) {
    const size_t range = classes + 4 + i * kRecordBytes;
    if (Word(range) <= glyph && glyph <= Word(range + 2)) return Word(range + 4);
  }
  return 0;
}

std::optional<int> PairKerning::Adjustment(size_t subtable, unsigned left, unsigned right) const {
  const auto covered = CoverageIndex(Follow(subtable, 2), left);
  const unsigned format = Word(subtable + 4);
  if (!covered || !(format & kHasXAdvance)) return {};
  const size_t valueBytes = ValueBytes(format) + ValueBytes(Word(subtable + 6));
  const auto advanceAt = [&](size_t value) {
    // Skips the placement fields that come before the advance: with format 5 it lies 2 bytes in.
    return static_cast<int16_t>(Word(value + ValueBytes(format & (kHasXAdvance - 1))));
  };

  if (Word(subtable) == 2) {
    const size_t row = ClassOf(Follow(subtable, 8), left);
    const size_t column = ClassOf(Follow(subtable, 10), right);
    // The matrix is stored row by row: with 10 columns, row 1 and column 2 are cell 12. Even a 0
    // found here is an answer and ends the search.
    return advanceAt(subtable + 16 + (row * Word(subtable + 14) + column) * valueBytes);
  }
  const size_t pairs = Follow(subtable, 10 + size_t{2} * *covered);
  for (size_t i = 0; i < Word(pairs); ++i) {
    const size_t pair = pairs + 2 + i * (2 + valueBytes);
    if (Word(pair) == right) return advanceAt(pair + 2);
  }
  return {};
}

}  // namespace aisle
