#pragma once

#include <string>

#include "platform/ui/selectable.h"

namespace aisle {

class Button;
class Text;

/// One choice out of a list that opens on a tap, and closes on a choice or a press anywhere else.
class DropDown final : public Selectable {
 public:
  /// Adds one option's row to `parent`, and gives its button.
  using RowBuilder = std::function<Button&(SceneObject& parent, const std::string& option, bool chosen)>;

  /// `list` is a child that is active only while open, and is then drawn on top. `rows` is the list or something in
  /// it, with a layout; its children are made afresh at each opening.
  void SetParts(Text* caption, UiRect& list, SceneObject& rows, RowBuilder buildRow);

  const std::vector<std::string>& Options() const { return m_Options; }
  void SetOptions(std::vector<std::string> options);
  /// Turns an option into what the player reads, in the caption and the rows.
  void SetWording(std::function<std::string(const std::string&)> wording);
  /// The index of the chosen option.
  int Value() const { return m_Value; }
  void SetValue(int index);
  void SetValueWithoutNotify(int index);

  bool IsOpen() const { return m_Veil != nullptr; }
  void Open();
  void Close();

  Event<int> onValueChanged;

 private:
  void OnClick(const PointerEvent&) override { Open(); }
  void OnDisable() override;
  std::string Worded(int index) const;

  Ref<Text> m_Caption;
  Ref<UiRect> m_List;
  Ref<SceneObject> m_Rows;
  Ref<SceneObject> m_Veil;
  RowBuilder m_BuildRow;
  std::function<std::string(const std::string&)> m_Wording;
  std::vector<std::string> m_Options;
  int m_Value = 0;
};

}  // namespace aisle
