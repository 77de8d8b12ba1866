#pragma once

namespace aisle {

class LocalizationManager;

/// Fills the run's string tables. Every value of the four enumerations that have texts must have its own.
void ReadTexts();

/// Points each of those values at its text.
void SetLocalizationEntries(LocalizationManager& manager);

}  // namespace aisle
