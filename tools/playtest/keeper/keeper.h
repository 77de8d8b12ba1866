#pragma once

#include <functional>
#include <string>
#include <vector>

#include "playtest/driver/driver.h"
#include "playtest/shopper/shopper.h"

namespace aisle {
struct DisplaySO;
struct FurnitureSO;
struct FurnitureBoxData;
}  // namespace aisle

namespace aisle::playtest {

/// How the shopkeeper runs the store.
enum class Manner {
  SENSIBLE,  ///< Fair prices, full shelves, the counter served, and growth when the money allows.
  GREEDY,    ///< The same, at prices far above the market's.
  IDLE,      ///< Opens the store and sells nothing.
};

/// What one day came to.
struct DayLog {
  int day = 0;
  float balance = 0;  ///< At closing time, before the next morning's payments.
  /// Since the day before closed: the change of the balance and of the stock's worth, leaving out what was invested.
  float profit = 0;
  float stock = 0;     ///< The units on the shelves and in boxes, at the market's cost.
  float invested = 0;  ///< Spent on licences, sections, staff and displays.
  int level = 0;
  int served = 0;  ///< Customers who paid at a counter.
  int lost = 0;    ///< Customers who left without paying.
  int refusedAsDear = 0;
  std::vector<std::string> purchases;
  bool bankrupt = false;
};

/// A shopkeeper who plays a new game as a sensible player would: it reads the game's state only to decide, and acts
/// through the screen's touches alone.
class Keeper {
 public:
  Keeper(Driver& play, Manner manner);

  /// From the main menu through the first day's lessons, and on until the first day's end.
  DayLog PlayTheFirstDay();
  /// From the morning to the next morning.
  DayLog PlayADay();
  /// What the store could still buy: the licences, sections, storage, staff and displays not yet owned.
  std::vector<std::string> StillWanted() const;

 private:
  // The morning's round at the computer.
  void Morning(DayLog& log);
  void PayBills();
  void BuyWhatTheMoneyAllows(DayLog& log);
  void OrderWhatIsShort();
  void BuyStorage(DayLog& log, const std::function<bool(float)>& spendable);
  /// The cheapest wall, floor or ceiling not owned yet, bought and put up.
  void BuyALook(DayLog& log, const std::function<bool(float)>& spendable);
  /// A display or a counter, from the market's furniture tab.
  void BuyAPiece(DayLog& log, const FurnitureSO& piece);
  void Invested(DayLog& log, float before);
  /// Unboxes what was bought and sets it down on the first free spot of the shop floor.
  void SetUpNewDisplays();
  // The shop floor.
  /// Carries the boxes to the slots, and bins them once empty; `yieldToCustomers` breaks off for a queue.
  void StockTheShelves(bool yieldToCustomers = false);
  /// Whatever box is in the hands goes down where the keeper stands.
  void SetDown();
  void PriceTheShelves();
  /// At the counter, until the day's hours are over and its queue is empty; with a cashier, about the shelves.
  void ServeUntilClosing();
  bool RestockDue() const;
  /// Those already queueing at the counter.
  void ServeTheQueue();
  /// False when it cannot be reached now.
  bool SitAtTheComputer();
  /// At a counter that has no cashier.
  bool CustomersWaiting() const;
  /// Between customers: when a product's slots have room for a box, the keeper orders and fills them.
  void RestockIfLow();
  bool ServeOne();
  /// Each sale at any counter adds to the day's customers served.
  void CountSales();
  DayLog CloseTheDay(DayLog log);

  float Reserve() const;

  Driver& m_Play;
  Shopper m_Me;
  Manner m_Manner;
  float m_MorningBalance = 0;
  float m_MorningStock = 0;  ///< At the last closing time: the morning's payments are part of the day.
  int m_ServedToday = 0;
  double m_LastRestock = 0;
  std::vector<std::shared_ptr<FurnitureBoxData>> m_ToUnbox;
  bool m_FloorFull = false;  ///< Until a section is bought.
};

}  // namespace aisle::playtest
