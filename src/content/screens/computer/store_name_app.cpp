/*
 * Builds the window for renaming the store: the present name on a sign at the left, the form with
 * its two ways to pay at the right. StoreNameWindow gets the sign, the buttons and the line for a
 * reason, and both buttons call it. The text field goes to the operating system instead, so the
 * typed name is found there and not in the window.
 */
#include "content/screens/computer/desktop.h"
#include "core/money/money_format.h"
#include "goods/computer/computer_operating_system.h"
#include "goods/computer/store_name_window.h"

namespace aisle {

using namespace theme;

void BuildStoreNameApp(DesktopParts& desktop) {
  ComputerOperatingSystem& os = *desktop.os;
  const auto body = AddApp(desktop, {"Store Name", "storefront", kBrand, "Store name"});
  auto& app = body.Add<StoreNameWindow>();
  app.m_OperatingSystem = os;

  const auto columns = body.Row(3 * kWidePad).Grow().AlignSelf(Align::Stretch).Aligned(Align::Start, Align::Start);

  // The sign as it hangs over the door.
  const auto preview = columns.Column(kGap).Width(52 * kGap);
  preview.Label(kCaption, "ON THE SIGN NOW");
  const auto board = preview.Swatch(kBrandDark, kRadius).AsStack().Padding({kWidePad, kPad}).Height(15 * kGap);
  board->SetShadow(kCardShadow).SetBorder(6, kBrand);
  const auto name = board.Label({FontFace::Black, 44, palette::kCream}).Centred().Fitted(kStrong.size);
  name.Stretch();
  app.m_CurrentName = name;
  preview.Paragraph(kBody.In(kMutedInk),
                    "The name greets every customer from the shop front. Up to " +
                        std::to_string(ComputerOperatingSystem::kLongestStoreName) + " letters.");

  const auto form = columns.Column(kPad).Grow();
  form.Label(kCaption, "NEW NAME");
  const auto field = form.TextField("Type the new name", "edit").AlignSelf(Align::Stretch);
  // The field's limit and the note under the sign use one constant, so the player is told the
  // length that the field accepts.
  field->SetCharacterLimit(ComputerOperatingSystem::kLongestStoreName);
  os.nameInput = field;

  const auto buttons = form.Row(kPad);
  // The button's price is made from the renaming cost itself, so a new cost shows here without
  // another change.
  const std::string fee = Extensions::ToMoneyText(ComputerOperatingSystem::kRenamingCost);
  app.m_PayButton = buttons.Button("Rename for " + fee, "payments", kCallToAction).OnClick(app, [&app] {
    app.RenameWithMoney();
  });
  app.m_AdButton = buttons.Button("Watch an ad", "smart_display", kSecondary).OnClick(app, [&app] {
    app.RenameWithAd();
  }).Object();
  const auto reason = form.Label(kCaption.In(kBad)).Named("Reason");
  app.m_Reason = reason;
}

}  // namespace aisle
