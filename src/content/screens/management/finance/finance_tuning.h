/*
 * Holds the bank's terms, the mission goals and the popup times, which Read takes from the JSON
 * file named by kFile. The order of reading matters for the loan terms, where later values are
 * bounded by earlier ones.
 */
#pragma once

#include "content/catalogue/tuning.h"

namespace aisle {

/// The bank's terms, the missions' goals and how long the finance popups stay.
struct FinanceTuning {
  static constexpr const char* kFile = "tuning/finance.json";

  float lateFee = 0;  ///< Of a repayment, for each day past due.
  int repaymentDueDays = 0;
  int autoPayAfterDueDays = 0;
  int shortestTerm = 0, longestTerm = 0, firstTerm = 0;
  int checkoutGoal = 0, licenceGoal = 0, displayGoal = 0, sectionGoal = 0;
  float goalMetSeconds = 0;
  float autoPaidSeconds = 0, newProductsSeconds = 0, licenceNoticeSeconds = 0, queueSeconds = 0;

  void Read(const DataNode& file) {
    const DataNode bank = file["Bank"];
    lateFee = bank["LatePaymentFeePerDay"].Float(0, 1);
    repaymentDueDays = bank["RepaymentDueDays"].Int(0, 30);
    autoPayAfterDueDays = bank["AutoPayAfterDueDays"].Int(0, 30);
    shortestTerm = bank["TermDays"]["Shortest"].Int(1, 100);
    // The shortest term just read is the lower bound here, and both terms bound the first one.
    // With a shortest of 5 and a longest of 30, the first term has the range 5 to 30.
    longestTerm = bank["TermDays"]["Longest"].Int(shortestTerm, 100);
    firstTerm = bank["TermDays"]["AtFirst"].Int(shortestTerm, longestTerm);
    const DataNode missions = file["Missions"];
    checkoutGoal = missions["Checkouts"].Int(1, 1000);
    licenceGoal = missions["Licences"].Int(1, 100);
    // Both bounds are 1, so this goal has a single permitted value.
    displayGoal = missions["Displays"].Int(1, 1);
    sectionGoal = missions["Sections"].Int(1, 100);
    goalMetSeconds = missions["SecondsShownWhenMet"].Positive();
    const DataNode popups = file["Popups"];
    autoPaidSeconds = popups["AutoPaidSeconds"].Positive();
    newProductsSeconds = popups["NewProductsSeconds"].Positive();
    licenceNoticeSeconds = popups["LicenceNoticeSeconds"].Positive();
    queueSeconds = popups["QueueSeconds"].Positive();
  }
};

}  // namespace aisle
