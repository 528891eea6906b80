// The Qt frontend of a career.
#include "ui/screens/game_frontend.h"

#include <QApplication>

#include "model/competition_key.h"
#include "ui/kit/message_dialog.h"
#include "ui/screens/contract_form.h"
#include "ui/screens/cup_view.h"
#include "ui/screens/fixtures_view.h"
#include "ui/screens/hub_window.h"
#include "ui/screens/job_offers_view.h"
#include "ui/screens/lineup_screen.h"
#include "ui/screens/match_details_view.h"
#include "ui/screens/national_fixtures_view.h"
#include "ui/screens/screen_base.h"

namespace dux {

void QtScreens::ShowFixtures(Game& g, std::string_view key, bool results) {
  if (key == kNationalMatchesKey) {
    Treprezf view(source_, g, true, parent_);
    view.exec();
    return;
  }
  if (key != "liga") return;
  Trozlosf view(source_, g, results, true, parent_);
  view.exec();
}

void QtScreens::ShowLineup(Game& g) {
  Tsestavaf lineup(source_, g, true, parent_);
  lineup.exec();
}

void QtScreens::ShowCupView(Game& g) {
  Tpoharyf view(source_, g, true, parent_);
  view.exec();
}

std::optional<ContractOffer> QtScreens::ShowContract(Game& g, const ContractRequest& request) {
  Tsmlouvaf form(source_, *g.frontend, request, parent_);
  if (!confirm_contracts_) {
    form.exec();
    return form.offer();
  }
  form.show();
  QApplication::processEvents();  // the shown-hook sees the form
  if (form.isVisible()) form.potbClick();
  return form.offer();
}

std::optional<int> QtScreens::ShowJobOffers(Game& g, const JobOffersRequest& request) {
  Tnabidkyf view(source_, g, request, parent_);
  view.exec();
  return view.accepted();
}

bool QtScreens::WatchMatch(Game& g) {
  Tdetailyf details(source_, g, "zap", parent_);
  details.exec();
  return true;
}

GameFrontend::GameFrontend(const PictureSource& source, QWidget* parent)
    : QtFrontend(source, parent), source_ref_(source), parent_(parent), screens_(source, parent) {}

std::string GameFrontend::MessageDialog(std::string_view caption, std::string_view text,
                                        std::string_view button1, std::string_view button2,
                                        std::string_view button3) {
  // A question in the middle of a week (a transfer day's) stands over the hub's header as the
  // week has it now, not as it was when the week began.
  if (auto* hub = qobject_cast<Thlmenuf*>(parent_); hub != nullptr && hub->isVisible())
    hub->InfoRefresh();
  if (!answer_first_ && !HasShownHook())
    return QtFrontend::MessageDialog(caption, text, button1, button2, button3);
  Tzpravaf form(source_ref_, parent_);
  form.Setup(caption, text, button1, button2, button3);
  if (answer_first_) {
    form.show();
    NotifyShown(form, QStringLiteral("zprava"));
    // A lone first button stands in the middle place.
    form.Press(button2.empty() && button3.empty() ? 2 : 1);
    return form.result();
  }
  // A hook without automatic answers: let it see the dialog, then wait for the user.
  form.show();
  NotifyShown(form, QStringLiteral("zprava"));
  form.hide();
  return QtFrontend::MessageDialog(caption, text, button1, button2, button3);
}

}  // namespace dux
