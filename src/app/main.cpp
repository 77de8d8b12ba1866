/*
 * Starts a windowed run with sound and a random seed, and exits with failure, before booting,
 * without data or graphics.
 */
#include <cstdlib>
#include <random>

#include "app/game.h"

int main() {
  aisle::Game game({.dataFolder = aisle::PlayerDataFolder(),
                    .seed = std::random_device()(),
                    .output = aisle::Output::Window,
                    .sound = true});
  if (!game.HasData() || !game.StartDrawing()) return EXIT_FAILURE;
  game.Boot();
  game.Run();
  return EXIT_SUCCESS;
}
