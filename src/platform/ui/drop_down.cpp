/*
 * Keeps a chosen index within the options and shows it in the caption. Opening builds a row for
 * each option and a huge veil button that catches presses elsewhere; the veil's existence is what
 * counts as being open. SetParts must come before the first opening.
 */
#include "platform/ui/drop_down.h"

#include "platform/scene/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace aisle {
namespace {

/// Beyond any screen.
constexpr float kVeilReach = 1e5f;

}  // namespace

void DropDown::SetParts(Text* caption, UiRect& list, SceneObject& rows, RowBuilder buildRow) {
  m_Caption = caption;
  m_List = list;
  m_Rows = rows;
  m_BuildRow = std::move(buildRow);
  list.SetIgnoreLayout().SetOnTop().SetBlocksTouches().Object().SetActive(false);
  SetValueWithoutNotify(m_Value);
}

void DropDown::SetOptions(std::vector<std::string> options) {
  Close();
  m_Options = std::move(options);
  SetValueWithoutNotify(m_Value);
}

void DropDown::SetWording(std::function<std::string(const std::string&)> wording) {
  m_Wording = std::move(wording);
  SetValueWithoutNotify(m_Value);
}

void DropDown::SetValue(int index) {
  const int before = m_Value;
  SetValueWithoutNotify(index);
  if (m_Value != before) onValueChanged(m_Value);
}

void DropDown::SetValueWithoutNotify(int index) {
  // The outer max comes last for the sake of an empty list: min(index, -1) is negative, and the
  // value becomes 0.
  m_Value = std::max(0, std::min(index, static_cast<int>(m_Options.size()) - 1));
  if (m_Caption) m_Caption->SetText(m_Options.empty() ? "" : Worded(m_Value));
}

void DropDown::Open() {
  if (IsOpen() || !m_List || !Live()) return;
  for (SceneObject* row : m_Rows->Children()) row->DestroyNow();
  for (int i = 0; i < static_cast<int>(m_Options.size()); ++i) {
    m_BuildRow(*m_Rows, Worded(i), i == m_Value).onClick.Add(this, [this, i] {
      // Closing first lets listeners find the list shut. It only hides the rows, so the button
      // being handled survives.
      Close();
      SetValue(i);
    });
  }
  m_Veil = Object().Build("Veil", [this](SceneObject& veil) {
    veil.Add<UiRect>().Stretch(-kVeilReach).SetOnTop();
    veil.Add<Button>().onDown.Add(this, &DropDown::Close);
  });
  // The list is on top as well, so the veil goes first among the children to stay beneath it.
  m_Veil->SetSiblingIndex(0);
  m_List->Object().SetActive(true);
}

void DropDown::Close() {
  if (!IsOpen()) return;
  // The veil is forgotten before it is touched, so a nested Close returns at once.
  std::exchange(m_Veil, nullptr)->SetActive(false).Destroy();
  if (m_List) m_List->Object().SetActive(false);
}

void DropDown::OnDisable() {
  Selectable::OnDisable();
  Close();
}

std::string DropDown::Worded(int index) const { return m_Wording ? m_Wording(m_Options[index]) : m_Options[index]; }

}  // namespace aisle
