#pragma once

#include "platform/scene.h"

namespace aisle {

class CanvasGroup;

/// A balance below zero at the end of a day ends the game.
class BankruptcyManager : public Component {
 public:
  /// True when bankrupt, and then the saved game has been erased.
  bool CheckForBankruptcy();
};

/// Loads the store or the main menu afresh after a bankruptcy. The records are erased once more on the way, so that a
/// save made while the report was open cannot bring the lost game back.
void LeaveBankruptGame(const char* sceneName);

/// The bankruptcy menu: a new game, or the main menu.
class BankruptcyCanvas : public Component {
 public:
  Ref<CanvasGroup> m_BankruptcyMenu;  ///< Set by the scene.

  bool Open() const { return m_Open; }
  void SetOpenBankruptcyMenu(bool open);
  void StartNewGame();
  void QuitToMenu();

 private:
  bool m_Open = false;
};

}  // namespace aisle
