/*
 * Pairs each enumeration with a NamesOf overload that lists its names in the order of the values,
 * so a value's number is also its index in that array. Because saves hold the numbers, inserting,
 * removing or reordering values would make a stored number mean something else. A new value
 * belongs at the end, with its name at the end of the array too.
 */
#pragma once

// The enumerations that many folders share. `ToString` gives a value's name. Saves hold their numbers.

#include "platform/enum_names.h"

namespace aisle {

enum class DisplayType { FREEZER, FRIDGE, CRATE, SHELF };
// The parameter has no name because only its type counts: it picks the overload. FRIDGE is number
// 1 and its name stands at index 1.
constexpr auto NamesOf(DisplayType) { return std::array{"FREEZER", "FRIDGE", "CRATE", "SHELF"}; }

// The numbers do not follow size: _15x15x15 is 5 and the larger _30x20x20 is 4, so comparing
// values does not compare volumes.
enum class BoxSize { _8x8x8, _20x10x7, _20x20x10, _20x20x20, _30x20x20, _15x15x15, _40x26x26 };
constexpr auto NamesOf(BoxSize) { return std::array{"_8x8x8", "_20x10x7", "_20x20x10", "_20x20x20", "_30x20x20", "_15x15x15", "_40x26x26"}; }

enum class ProductCategory { EDIBLE, DRINK, CLEANING, BOOK };
constexpr auto NamesOf(ProductCategory) { return std::array{"EDIBLE", "DRINK", "CLEANING", "BOOK"}; }

enum class CheckoutType { MANUAL, SELF_CHECKOUT };
constexpr auto NamesOf(CheckoutType) { return std::array{"MANUAL", "SELF_CHECKOUT"}; }

// SHELF is 1 here but 3 in DisplayType; scoped enumerations keep the two from being mixed without
// a cast.
enum class SalesType { PRODUCT, SHELF, WALLPAPER, FLOOR, CEILING };
constexpr auto NamesOf(SalesType) { return std::array{"PRODUCT", "SHELF", "WALLPAPER", "FLOOR", "CEILING"}; }

enum class ExpenseType { INDOOR_LIGHT, SMALL_FRIDGE, LARGE_FRIDGE, FREEZER };
constexpr auto NamesOf(ExpenseType) { return std::array{"INDOOR_LIGHT", "SMALL_FRIDGE", "LARGE_FRIDGE", "FREEZER"}; }

enum class PlayerPaymentType { RENT, BILL, LOAN, STAFF };
constexpr auto NamesOf(PlayerPaymentType) { return std::array{"RENT", "BILL", "LOAN", "STAFF"}; }

/// Why an action of the player was refused.
enum class InteractionWarningType { INSUFFICIENT_CHANGE, PRODUCT_PLACEMENT_DISPLAY_TYPE, PRODUCTS_MUSTBE_SAME, FULL_DISPLAY, FULL_BOX, BOX_DOESNT_MATCH, CANT_THROW, INCORRECT_PAYMENT_AMOUNT_ON_POS_TERMINAL, FULL_RACK, DISPLAY_HAS_PRODUCT };
constexpr auto NamesOf(InteractionWarningType) { return std::array{"INSUFFICIENT_CHANGE", "PRODUCT_PLACEMENT_DISPLAY_TYPE", "PRODUCTS_MUSTBE_SAME", "FULL_DISPLAY", "FULL_BOX", "BOX_DOESNT_MATCH", "CANT_THROW", "INCORRECT_PAYMENT_AMOUNT_ON_POS_TERMINAL", "FULL_RACK", "DISPLAY_HAS_PRODUCT"}; }

enum class CustomerSpeechType { THIS_IS_THEFT, EXPENSIVE, EXPENSIVE_FOR_ME, CANT_FIND_ANYTHING, CANT_FIND_SOMETHING, CHANGE_PRICE_WHILE_SHOPPING, FULL_CHECKOUTS, FULL_RACKS };
constexpr auto NamesOf(CustomerSpeechType) { return std::array{"THIS_IS_THEFT", "EXPENSIVE", "EXPENSIVE_FOR_ME", "CANT_FIND_ANYTHING", "CANT_FIND_SOMETHING", "CHANGE_PRICE_WHILE_SHOPPING", "FULL_CHECKOUTS", "FULL_RACKS"}; }

}  // namespace aisle
