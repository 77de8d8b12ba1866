#include "content/art/people/look.h"

#include <algorithm>
#include <array>

#include "platform/random.h"

namespace aisle::art {
namespace {

Look Draw(Model model, uint64_t seed) {
  RandomSource random(seed * 7919 + 17);
  Look look{model};
  for (int size : CharacterCustomizer::ChoiceCounts(model)) look.choices.push_back(random.Range(0, size));
  // Out in the street nobody goes bare-chested: with neither of his two tops, the second.
  if ((model == Model::Giant || model == Model::UrbanGuy) && look.choices[2] == 0 && look.choices[3] == 0) {
    look.choices[3] = 1 + static_cast<int>(seed % 4);
  }
  return look;
}

/// Next to each other, no two are of one model.
constexpr std::array kCrowdModels{Model::Woman, Model::Basic,     Model::SuitedMan, Model::UrbanGuy,
                                  Model::Woman, Model::BigGuy,    Model::Basic,     Model::UrbanGuy,
                                  Model::Woman, Model::SuitedMan, Model::Basic,     Model::Giant};

int Wrap(int index, int count) { return ((index % count) + count) % count; }

}  // namespace

Look CrowdLook(int index) {
  const int i = Wrap(index, kCrowdLooks);
  Look look = Draw(kCrowdModels[static_cast<size_t>(i) % kCrowdModels.size()], static_cast<uint64_t>(i) + 1);
  // Nobody shops bare-chested; out on the street the big man may walk without his shirt.
  if (look.model == Model::BigGuy && look.choices[1] == 2) look.choices[1] = 0;
  return look;
}

Look PedestrianLook(Model model, int index) {
  // Drawn until no two of a model are alike; the big man, with the fewest choices, has twelve looks in all.
  static const auto banks = [] {
    std::array<std::vector<Look>, kEveryModel.size()> all;
    for (const Model each : kEveryModel) {
      auto& bank = all[static_cast<size_t>(each)];
      for (uint64_t seed = 301 + static_cast<uint64_t>(each) * 997; bank.size() < kPedestrianLooksEach; ++seed) {
        Look look = Draw(each, seed);
        if (std::ranges::none_of(bank, [&](const Look& other) { return other.choices == look.choices; })) {
          bank.push_back(std::move(look));
        }
      }
    }
    return all;
  }();
  return banks[static_cast<size_t>(model)][static_cast<size_t>(Wrap(index, kPedestrianLooksEach))];
}

Look CashierLook(int index) {
  constexpr std::array kModels{Model::Woman, Model::Basic, Model::UrbanGuy, Model::Woman};
  const int i = Wrap(index, kCashierLooks);
  Look look = Draw(kModels[static_cast<size_t>(i)], static_cast<uint64_t>(i) + 101);
  look.uniform = true;
  return look;
}

Look RestockerLook(int index) {
  constexpr std::array kModels{Model::UrbanGuy, Model::BigGuy, Model::Basic};
  const int i = Wrap(index, kRestockerLooks);
  Look look = Draw(kModels[static_cast<size_t>(i)], static_cast<uint64_t>(i) + 201);
  look.uniform = true;
  // No hoodie over the apron, and a tank top instead; and nobody works bare-chested.
  if (look.model == Model::UrbanGuy) {
    look.choices[3] = 0;
    look.choices[2] = std::max(look.choices[2], 1);
  }
  if (look.model == Model::BigGuy && look.choices[1] == 2) look.choices[1] = 0;
  return look;
}

}  // namespace aisle::art
