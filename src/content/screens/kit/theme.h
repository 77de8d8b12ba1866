#pragma once

#include "content/art/kit/palette.h"
#include "platform/ui.h"

/// The one look of every screen. Sizes are canvas units: pixels at 1280x720.
namespace aisle::theme {

// Colours.

inline constexpr Color kBrand = palette::kGreen;
inline constexpr Color kBrandDark = palette::kDeepGreen;
inline constexpr Color kBrandTint = palette::kMint;
inline constexpr Color kAccent = palette::kOrange;
inline constexpr Color kAccentTint = Color::Hex(0xFEEBD6);
inline constexpr Color kInk = palette::kInk;
inline constexpr Color kMutedInk = Color::Hex(0x66756D);
inline constexpr Color kSurface = Color::Hex(0xFFFEFA);     ///< Cards.
inline constexpr Color kBackground = Color::Hex(0xF3EFE3);  ///< What cards lie on, and wells inside them.
inline constexpr Color kLine = Color::Hex(0xDDD9CB);
inline constexpr Color kGood = Color::Hex(0x1F8A4C);
inline constexpr Color kBad = palette::kRed;
inline constexpr Color kGlass = Color::Hex(0x10261D, 0.84f);  ///< Plates over the world.
inline constexpr Color kGoodOnGlass = Color::Hex(0x86E8A8);
inline constexpr Color kBadOnGlass = Color::Hex(0xFF9A8F);
inline constexpr Color kVeil = Color::Hex(0x0A1812, 0.6f);  ///< Behind a dialog.

// The spacing grid, and sizes on it.

inline constexpr float kGap = 8;
inline constexpr float kPad = 2 * kGap;
inline constexpr float kWidePad = 3 * kGap;
inline constexpr float kScreenMargin = 3 * kGap;  ///< Keeps clear of a phone's rounded corners.
inline constexpr float kTouchSize = 6 * kGap;
inline constexpr float kButtonHeight = 7 * kGap;
inline constexpr float kHudButtonSize = 9 * kGap;
inline constexpr float kWideActionHeight = 11 * kGap;
inline constexpr float kRadius = 12;
inline constexpr float kCardRadius = 20;

/// The size that the screens are drawn for: a 16:9 screen shows them at a pixel a unit. The desktop on the computer's
/// monitor has it in the world.
inline constexpr Vec2 kLayoutSize{1280, 720};
/// Every overlay (the HUD, the computer, menus, dialogs, popups, panels) keeps at least this room: on a 4:3 screen it
/// loses width rather than shrinks, so text keeps its 16 px and buttons their 48 px. Every layout must fit in it.
inline constexpr Vec2 kSmallestCanvas{1024, 720};

inline const Shadow kCardShadow{Color::Hex(0x0A1812, 0.14f), 10, {0, -3}};
inline const Shadow kFloatingShadow{Color::Hex(0x0A1812, 0.32f), 24, {0, -8}};

// Text.

struct TextStyle {
  FontFace face;
  float size;
  Color color;

  constexpr TextStyle In(Color other) const { return {face, size, other}; }
  /// For signs and screens in the world, which have their own scale.
  constexpr TextStyle Sized(float other) const { return {face, other, color}; }
};

inline constexpr TextStyle kTitle{FontFace::Black, 32, kBrandDark};
inline constexpr TextStyle kHeading{FontFace::Bold, 24, kInk};
inline constexpr TextStyle kAmount{FontFace::Bold, 24, kBrand};
inline constexpr TextStyle kStrong{FontFace::SemiBold, 20, kInk};
inline constexpr TextStyle kBody{FontFace::Regular, 20, kInk};
inline constexpr TextStyle kCaption{FontFace::SemiBold, 16, kMutedInk};

// Buttons.

struct ButtonStyle {
  Color face;
  Color ink;
  Color border = kClear;
  bool raised = true;
};

inline constexpr ButtonStyle kPrimary{Color::Hex(0x238059), kWhite};
/// The one thing on a screen that the player should do next.
inline constexpr ButtonStyle kCallToAction{Color::Hex(0xF07F1C), kWhite};
inline constexpr ButtonStyle kSecondary{kSurface, kBrand, kLine};
inline constexpr ButtonStyle kDanger{kBad, kWhite};
inline constexpr ButtonStyle kQuiet{kBrandTint, kBrand, kClear, false};
inline constexpr ButtonStyle kBare{kSurface.WithAlpha(0), kInk, kClear, false};
inline constexpr ButtonStyle kOnGlass{kGlass, kWhite, kWhite.WithAlpha(0.35f), false};
inline constexpr ButtonStyle kDisabled{Color::Hex(0xE2DFD4), Color::Hex(0x98A09A), kClear, false};

/// Which overlay lies on which, from the bottom.
enum class Depth { Hud, Computer, Panels, Actions, Notices, Tutorial, Banners, Menus, Dialogs, Keyboard, Ads };

}  // namespace aisle::theme
