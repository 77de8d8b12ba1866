/*
 * Puts the saved store name on a label and updates it through a rename event. The event and the
 * latest title live in the application's state, not in a title, so callers reach both through
 * static methods.
 */
#include "core/store/store_title.h"

#include "core/save/save_bridge.h"
#include "platform/ui/text.h"

namespace aisle {
namespace {

struct Titles {
  Ref<StoreTitle> latest;
  Event<const std::string&> onRename;
};

}  // namespace

StoreTitle* StoreTitle::Instance() { return App().State<Titles>().latest; }

Event<const std::string&>& StoreTitle::onRename() { return App().State<Titles>().onRename; }

void StoreTitle::SetTitleText(Text* label) { titleText = label; }

void StoreTitle::Awake() {
  onRename().Add(this, &StoreTitle::OnRenameTitle);
  App().State<Titles>().latest = this;
  if (!titleText) titleText = Object().Get<Text>();
}

void StoreTitle::Start() {
  // With nothing saved, the label keeps the text it already has.
  if (!SaveBridge::KeyExists(save_keys::kStoreName)) return;
  OnRenameTitle(SaveBridge::Load<std::string>(save_keys::kStoreName, kDefaultName));
}

// The player typed it, so nothing in it counts as a tag.
void StoreTitle::OnRenameTitle(const std::string& name) { titleText->SetRich(false).SetText(name); }

}  // namespace aisle
