#pragma once

// Every poster and sign of the store and the street, on one texture.

#include "platform/rendering/texture.h"

namespace aisle::art {

/// A picture on the sheet: pictures of one format share their rows.
struct Print {
  enum class Format { Poster, Banner, Board, Badge, ShopWindow };

  Format format;
  int index;
};

namespace prints {

inline constexpr int kOfferCount = 7;
inline constexpr int kSloganCount = 6;

/// These two go round, for any number.
constexpr Print Offer(int number) { return {Print::Format::Poster, number % kOfferCount}; }
constexpr Print Slogan(int number) { return {Print::Format::Banner, number % kSloganCount}; }

inline constexpr Print kLiftSafely{Print::Format::Poster, kOfferCount};
inline constexpr Print kWelcome{Print::Format::Banner, kSloganCount};
inline constexpr Print kThanks{Print::Format::Banner, kSloganCount + 1};
inline constexpr Print kStorage{Print::Format::Banner, kSloganCount + 2};
inline constexpr Print kDeliveries{Print::Format::Banner, kSloganCount + 3};
inline constexpr Print kComingSoon{Print::Format::Banner, kSloganCount + 4};
inline constexpr Print kBayMarking{Print::Format::Banner, kSloganCount + 5};
inline constexpr int kStoreBannerCount = kSloganCount + 6;

inline constexpr Print kOpen{Print::Format::Board, 0};
inline constexpr Print kClosed{Print::Format::Board, 1};
inline constexpr Print kLocked{Print::Format::Board, 2};
inline constexpr Print kEmptyBoxes{Print::Format::Board, 3};
inline constexpr Print kHours{Print::Format::Board, 4};

inline constexpr Print kLogo{Print::Format::Badge, 0};
inline constexpr Print kNoWalking{Print::Format::Badge, 1};
inline constexpr Print kCrossing{Print::Format::Badge, 2};
inline constexpr Print kLights{Print::Format::Badge, 3};
inline constexpr Print kBlank{Print::Format::Badge, 4};  ///< White, for plain things that share a call with prints.

constexpr Print NeighbourName(int neighbour) { return {Print::Format::Banner, kStoreBannerCount + neighbour}; }
constexpr Print NeighbourWindow(int neighbour) { return {Print::Format::ShopWindow, neighbour}; }

}  // namespace prints

TexturePtr SignSheet();
/// In texture coordinates.
Rect SheetRegion(Print print);
/// Width over height.
float Proportion(Print print);

}  // namespace aisle::art
