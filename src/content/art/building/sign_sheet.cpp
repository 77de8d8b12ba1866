/*
 * Paints the signs of the store and its neighbours onto one cached texture, and tells where each
 * picture lies on it. A Print is a format and an index, and CellOf alone turns it into pixels, so
 * painting and lookup agree. PaintSheet fills the cells from the tables, from single calls and
 * from the list of neighbours, while SheetRegion and Proportion trim the bleed off the same cells.
 * The order of the tables has to match the indices in the prints namespace.
 */
#include "content/art/building/sign_sheet.h"

#include "content/art/kit/cache.h"
#include "content/art/kit/painter.h"
#include "content/art/kit/palette.h"
#include "content/art/street/neighbours.h"

namespace aisle::art {
namespace {

using namespace palette;

const Vec2i kSheetSize{2048, 1632};
/// Pixels around each picture that are painted but not shown, so that its neighbours do not bleed in from afar.
constexpr float kBleed = 5;
constexpr Color kYellow = Color::Hex(0xF7C744);

/// The pixels of a picture, with its bleed.
Rect CellOf(Print print) {
  // One entry for each Print::Format, in the order of the enum. The banners have the rows from 352
  // to 1120, six rows of four, and the store uses 12 of these 24. A thirteenth neighbour would get
  // banner 24, whose cell starts at 1120, on top of the boards.
  constexpr struct {
    int width, height, top;
  } kFormats[] = {{256, 352, 0}, {512, 128, 352}, {384, 192, 1120}, {160, 160, 1312}, {170, 160, 1472}};
  const auto& format = kFormats[static_cast<int>(print.format)];
  const int columns = kSheetSize.x / format.width;
  // For example, kWelcome is banner 6 in rows of 4: column 2 and row 1, so its corner is at (1024,
  // 480).
  const Vec2 corner(print.index % columns * format.width, format.top + print.index / columns * format.height);
  return {corner, corner + Vec2(format.width, format.height)};
}

Rect Inset(Rect area, float margin) { return {area.min + margin, area.max - margin}; }
Vec2 Within(Rect area, float across, float down) { return area.min + area.Size() * Vec2(across, down); }

struct Poster {
  const char* lead;
  const char* headline;
  const char* emoji;
  const char* footer;
  Color color;
};

// The first kOfferCount posters are the offers, and kLiftSafely comes right after them. Eight
// posters fill the row of 2048 pixels; the cell of a ninth would start at 352, on the banners.
constexpr Poster kPosters[] = {
    {"PICKED TODAY", "Crunchy!", "🍎", "From local orchards", kGreen},
    {"STILL WARM", "Bakery", "🥐", "Baked every morning", Color::Hex(0xE07B2A)},
    {"FARM FRESH", "Dairy", "🧀", "Ripened with patience", Color::Hex(0x3E8CA8)},
    {"IN SEASON", "So juicy", "🍉", "A slice of summer", Color::Hex(0x3A9660)},
    {"GOOD MORNING", "Coffee", "☕", "Slowly roasted", kDarkWood},
    {"EAT YOUR", "Greens", "🥦", "Five a day", Color::Hex(0xD9783A)},
    {"GO ON", "Treat time", "🍩", "You have earned it", Color::Hex(0xC9566B)},
    {"STAFF NOTICE", "Lift safely", "📦", "Bend your knees", Color::Hex(0x35607E)},
};

// Places are shares of the cell but sizes are pixels, so a new size of the format would move the
// parts without scaling them.
void PaintPoster(Painter& painter, Rect cell, const Poster& poster) {
  const float width = cell.Size().x * 0.82f;
  painter.Fill(cell, poster.color);
  painter.Disc(Within(cell, 0.5f, 0.58f), 88, kCream);
  painter.Emoji(poster.emoji, Within(cell, 0.5f, 0.58f), 124);
  painter.Text(poster.lead, Within(cell, 0.5f, 0.11f), 20, kCream, Weight::Bold, width);
  painter.Text(poster.headline, Within(cell, 0.5f, 0.22f), 48, kWhite, Weight::Black, width);
  painter.Text(poster.footer, Within(cell, 0.5f, 0.9f), 20, kCream, Weight::SemiBold, width);
}

struct Banner {
  const char* text;
  const char* emoji;
  Color ground;
  Color ink;
};

// Index 11, kBayMarking, has no entry here: PaintStoreSigns paints it after this table, and would
// cover a twelfth entry.
constexpr Banner kBanners[] = {
    {"Fresh every day", "🥕", Color::Hex(0x2E8B5A), kWhite},
    {"Good food, fair prices", "🍞", Color::Hex(0xFFE2B0), kDeepGreen},
    {"Your local favourite", "🍓", Color::Hex(0xC5E6CF), kDeepGreen},
    {"Taste the season", "🍋", Color::Hex(0x2E8B5A), kWhite},
    {"Something for everyone", "🍇", Color::Hex(0xFFE2B0), kDeepGreen},
    {"Made with care", "🍯", Color::Hex(0xC5E6CF), kDeepGreen},
    {"Welcome in", "🛒", kDeepGreen, kCream},
    {"See you soon!", "👋", kDeepGreen, kCream},
    {"STORAGE", "📦", kDeepGreen, kCream},
    {"DELIVERIES", "🚚", kDeepGreen, kCream},
    {"Coming soon", "🌱", kCream, kGreen},
};

void PaintBanner(Painter& painter, Rect cell, const Banner& banner) {
  painter.Fill(cell, banner.ground);
  painter.Disc(Within(cell, 0.135f, 0.5f), 48, kCream);
  painter.Emoji(banner.emoji, Within(cell, 0.135f, 0.5f), 68);
  // A text centred at 0.61 and 0.69 wide runs from 0.265 to 0.955 of the cell, which keeps it
  // clear of the disc.
  painter.Text(banner.text, Within(cell, 0.61f, 0.5f), 56, banner.ink, Weight::Black, cell.Size().x * 0.69f);
}

void PaintBoard(Painter& painter, Print print, const char* headline, const char* note, Color ground) {
  const Rect cell = CellOf(print);
  const float width = cell.Size().x * 0.8f;
  painter.Fill(cell, ground);
  painter.Frame(Inset(cell, 14), 5, kCream, 14);
  painter.Text(headline, Within(cell, 0.5f, 0.41f), 84, kWhite, Weight::Black, width);
  painter.Text(note, Within(cell, 0.5f, 0.74f), 28, kCream, Weight::Bold, width);
}

void PaintBadge(Painter& painter, Print print, const char* pictogram, Color ground, Color ink) {
  painter.Fill(CellOf(print), ground);
  painter.Pictogram(pictogram, CellOf(print).Centre(), 104, ink);
}

void PaintShopWindow(Painter& painter, Rect cell, const Neighbour& shop) {
  painter.Gradient(cell, Color::Hex(0x51707F), Color::Hex(0x9DB9BF));
  for (int shelf = 0; shelf < 2; ++shelf) {
    const float level = 0.47f + 0.42f * static_cast<float>(shelf);
    painter.Fill({Within(cell, 0, level), Within(cell, 1, level + 0.03f)}, kWood);
    for (int place = 0; place < 3; ++place) {
      // The lower shelf starts one ware later, so the shelves show 0, 1, 2 and 1, 2, 0. A
      // neighbour needs three wares for this.
      painter.Emoji(shop.wares[(place + shelf) % 3],
                    Within(cell, 0.2f + 0.3f * static_cast<float>(place), level - 0.14f), 44);
    }
  }
  // A slanting streak of light on the glass, painted last so that it lies over the shelves and the
  // wares.
  painter.Polygon({Within(cell, 0.5f, 0), Within(cell, 0.8f, 0), Within(cell, 0.35f, 1), Within(cell, 0.05f, 1)},
                  kWhite.WithAlpha(0.13f));
}

void PaintStoreSigns(Painter& painter) {
  for (int i = 0; const Poster& poster : kPosters) PaintPoster(painter, CellOf({Print::Format::Poster, i++}), poster);
  for (int i = 0; const Banner& banner : kBanners) PaintBanner(painter, CellOf({Print::Format::Banner, i++}), banner);
  painter.Fill(CellOf(prints::kBayMarking), kYellow);
  painter.Text("DELIVERIES", CellOf(prints::kBayMarking).Centre(), 76, kInk, Weight::Black, 460);
  PaintBoard(painter, prints::kOpen, "OPEN", "Come on in!", Color::Hex(0x2C9A5B));
  PaintBoard(painter, prints::kClosed, "CLOSED", "Back soon", kRed);
  PaintBoard(painter, prints::kLocked, "LOCKED", "See the Storage app", Color::Hex(0xD9731C));
  PaintBoard(painter, prints::kEmptyBoxes, "RECYCLE", "Boxes go here", kDeepGreen);
  PaintBoard(painter, prints::kHours, "8 AM – 9 PM", "Seven days a week", kDeepGreen);
}

void PaintBadges(Painter& painter) {
  PaintBadge(painter, prints::kLogo, "shopping_basket", kOrange, kCream);
  PaintBadge(painter, prints::kCrossing, "directions_walk", Color::Hex(0x2F6FB8), kWhite);
  PaintBadge(painter, prints::kLights, "lightbulb", kDeepGreen, kYellow);
  PaintBadge(painter, prints::kNoWalking, "directions_walk", kWhite, kInk);
  const Rect ban = CellOf(prints::kNoWalking);
  painter.Frame(Inset(ban, 10), 13, kRed, 80);
  painter.Line(Within(ban, 0.24f, 0.24f), Within(ban, 0.76f, 0.76f), 11, kRed);
  painter.Fill(CellOf(prints::kBlank), kWhite);
}

void PaintSheet(Painter& painter) {
  PaintStoreSigns(painter);
  PaintBadges(painter);
  for (int i = 0; const Neighbour& shop : kNeighbours) {
    // The name and the window share one index, so it is raised only in the second call.
    PaintBanner(painter, CellOf(prints::NeighbourName(i)), {shop.name, shop.wares[0], kCream, shop.paint});
    PaintShopWindow(painter, CellOf(prints::NeighbourWindow(i++)), shop);
  }
}

}  // namespace

TexturePtr SignSheet() {
  return Cached("sign sheet", [] { return Paint(kSheetSize, kCream, PaintSheet); });
}

Rect SheetRegion(Print print) {
  // Poster 0 has a cell from 0 to 256 across. Without the bleed that is 5 to 251, and divided by
  // 2048 about 0.002 to 0.123.
  const Rect shown = Inset(CellOf(print), kBleed);
  return {shown.min / Vec2(kSheetSize), shown.max / Vec2(kSheetSize)};
}

float Proportion(Print print) {
  // Measured without the bleed, to match SheetRegion: a poster is 246 by 342, a ratio of about
  // 0.72.
  const Vec2 size = Inset(CellOf(print), kBleed).Size();
  return size.x / size.y;
}

}  // namespace aisle::art
