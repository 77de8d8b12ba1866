#pragma once

#include "content/screens/kit/widget.h"

namespace aisle {

class WarningScreen;

struct NoticeParts {
  ui::Handle<Image> card;  ///< A row, built inactive.
  Ref<CanvasGroup> group;
  ui::Handle<Text> text;
};

/// A card with a pictogram and a sentence, which lets touches through.
NoticeParts BuildNotice(SceneObject& parent, std::string_view icon, Color color, std::string text);

struct ModalParts {
  Ref<WarningScreen> screen;
  ui::Widget body;  ///< A column between the title and the button.
  ui::Handle<Button> close;
};

/// A dialog that holds the game until its one button is pressed.
ModalParts BuildModal(SceneObject& parent, std::string title, std::string_view icon, std::string buttonCaption);

/// The screens that hold the game to tell the player something once: the welcome of a new game, and too much change
/// counted out at the register.
struct WarningScreens {
  Ref<WarningScreen> welcome;
  Ref<WarningScreen> overChange;
};
WarningScreens BuildWarningScreens(SceneObject& parent);

/// A `CustomerSpeech` that floats above the head of whoever it is spawned under.
Template SpeechBubbleTemplate();

}  // namespace aisle
