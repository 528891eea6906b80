// The options dialog of the hub.
#include "ui/screens/options_dialog.h"

#include <QButtonGroup>
#include <QDateTime>
#include <QLabel>
#include <QVBoxLayout>

#include "frontend/frontend.h"
#include "model/bug_report.h"
#include "model/file_error.h"
#include "model/picture_archive.h"
#include "ui/kit/kcol_button.h"
#include "ui/kit/look.h"
#include "ui/screens/match_pitch.h"
#include "ui/screens/screen_base.h"
#include "version.h"

namespace dux {

// Only the exact values 0, 100, 300 and 600 get their own names. Any other value, whether slower
// or unknown, reads "Pomalu".
QString MatchSpeedName(int32_t milliseconds) {
  switch (milliseconds) {
    case 0:
      return QStringLiteral("Okamžitě (bez přestávek v komentáři)");
    case 100:
      return QStringLiteral("Velmi rychle");
    case 300:
      return QStringLiteral("Rychle");
    case 600:
      return QStringLiteral("Středně");
    default:
      return QStringLiteral("Pomalu");
  }
}

// The controls start from the game's current values. Nothing is written to the game until
// Potvrdit, so Zrusit, which only rejects, leaves the game unchanged.
Tnastavenif::Tnastavenif(const PictureSource& source, Game& g, QWidget* parent)
    : QDialog(parent), g_(g) {
  look::PrepareForm(*this);
  setWindowTitle(QStringLiteral("DUX2001"));
  setWindowFlag(Qt::FramelessWindowHint);
  setModal(true);
  // The selector by class name styles the dialog's frame. The object name "nadpis" given below
  // selects the title bar's colours.
  setStyleSheet(
      QStringLiteral("Tnastavenif { background: #f4efdf; border: 3px solid #1f314d; }"
                     "QLabel#nadpis { color: #f6d77a; background: #1f314d; padding: 6px; }"
                     "QRadioButton, QCheckBox { color: #1b2430; }"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(3, 3, 3, 12);
  auto* nadpis = new QLabel(QStringLiteral("Nastavení"), this);
  nadpis->setObjectName(QStringLiteral("nadpis"));
  nadpis->setFont(look::GameFont(18, true));
  layout->addWidget(nadpis);

  auto* body = new QVBoxLayout();
  body->setContentsMargins(16, 8, 16, 8);
  auto* heading = new QLabel(QStringLiteral("Rychlost zápasu (sledované zápasy):"), this);
  heading->setFont(look::GameFont(13, true));
  body->addWidget(heading);
  // The button group makes the speed choices exclusive. Buttons are added in kMatchSpeeds order,
  // so speeds_[i] maps back to kMatchSpeeds[i] in Potvrdit. If the stored speed is not in
  // kMatchSpeeds, no button starts checked.
  auto* speed_group = new QButtonGroup(this);
  for (const int32_t speed : kMatchSpeeds) {
    auto* button = new QRadioButton(MatchSpeedName(speed), this);
    button->setFont(look::GameFont(12));
    button->setChecked(g.nastaveni.rychlostzapasu == speed);
    speed_group->addButton(button);
    speeds_.push_back(button);
    body->addWidget(button);
  }
  body->addSpacing(8);
  sledovat_ = new QCheckBox(QStringLiteral("Sledovat své zápasy"), this);
  sledovat_->setFont(look::GameFont(12, true));
  sledovat_->setChecked(g.engine.sledovatzapasy);
  body->addWidget(sledovat_);
  komentar_ = new QCheckBox(QStringLiteral("Komentovat sledované zápasy"), this);
  komentar_->setFont(look::GameFont(12, true));
  komentar_->setChecked(g.engine.popisovat);
  body->addWidget(komentar_);
  // A choice of the screen, not of the career: kept in the user's settings.
  hriste_ = new QCheckBox(QStringLiteral("Ukazovat hřiště při sledovaném zápase"), this);
  hriste_->setFont(look::GameFont(12, true));
  hriste_->setChecked(PitchShownSetting());
  body->addWidget(hriste_);

  body->addSpacing(8);
  auto* offers = new QLabel(QStringLiteral("Nabídky klubů na mé hráče:"), this);
  offers->setFont(look::GameFont(13, true));
  body->addWidget(offers);
  auto* offer_group = new QButtonGroup(this);
  for (const char* name : {"Ptát se", "Odmítat vše", "Rozhodne asistent"}) {
    auto* button = new QRadioButton(QString::fromUtf8(name), this);
    button->setFont(look::GameFont(12));
    // Before the push, nabidky_.size() is this button's index. The button whose index equals the
    // stored policy's value is checked, so the names must follow the order of OfferPolicy.
    button->setChecked(static_cast<size_t>(g.nastaveni.nabidky) == nabidky_.size());
    offer_group->addButton(button);
    nabidky_.push_back(button);
    body->addWidget(button);
  }
  // Indexing by kAssistant relies on the third name standing for that policy.
  nabidky_[static_cast<size_t>(OfferPolicy::kAssistant)]->setToolTip(
      QStringLiteral("Prodá hráče, kterého tým postrádat nemusí, za víc, než je jeho cena"));
  body->addSpacing(8);
  novinky_ = new QCheckBox(QStringLiteral("Okna, která jen informují, jen do novinek"), this);
  novinky_->setFont(look::GameFont(12, true));
  novinky_->setToolTip(
      QStringLiteral("Přehledy kol a výsledků, sestava před zápasem, když v ní všichni mohou hrát, "
                     "a zprávy reprezentace se neotevírají; výsledky Vašeho týmu jsou v "
                     "novinkách"));
  novinky_->setChecked(g.nastaveni.zpravydonovinek);
  body->addWidget(novinky_);
  body->addSpacing(8);
  auto* chyba = new TKColButton(QStringLiteral("Nahlásit chybu"), this);
  chyba->setFont(look::GameFont(12, true));
  chyba->SetColor(look::kFaceDefault);
  // With auto-default off, pressing Enter does not write a bug report.
  chyba->setAutoDefault(false);
  chyba->setFixedHeight(26);
  chyba->setToolTip(QStringLiteral("Zapíše hlášení chyby s uloženou hrou do jednoho souboru"));
  connect(chyba, &TKColButton::clicked, this, &Tnastavenif::NahlasitChybu);
  body->addWidget(chyba);
  layout->addLayout(body);

  auto* buttons = new QHBoxLayout();
  buttons->addStretch();
  auto* potvrdit = new PictureButton(source, archives::kButtons, "b_potvrdit.gif",
                                     QStringLiteral("Potvrdit"), this);
  auto* zrusit =
      new PictureButton(source, archives::kButtons, "b_zrusit.gif", QStringLiteral("Zrušit"), this);
  // Fixed sizes keep the layout from stretching the picture buttons.
  potvrdit->setFixedSize(potvrdit->size());
  zrusit->setFixedSize(zrusit->size());
  buttons->addWidget(potvrdit);
  buttons->addSpacing(12);
  buttons->addWidget(zrusit);
  buttons->addStretch();
  layout->addLayout(buttons);
  connect(potvrdit, &PictureButton::clicked, this, &Tnastavenif::Potvrdit);
  connect(zrusit, &PictureButton::clicked, this, &Tnastavenif::Zrusit);
  // The width is fixed at 380; adjustSize then takes the height from the contents.
  setFixedWidth(380);
  adjustSize();
}

void Tnastavenif::Potvrdit() {
  // If no speed button is checked, the stored speed stays as it was. The offer loop below behaves
  // the same way.
  for (size_t i = 0; i < speeds_.size(); ++i) {
    if (speeds_[i]->isChecked())
      g_.nastaveni.rychlostzapasu = static_cast<int16_t>(kMatchSpeeds[i]);
  }
  g_.engine.sledovatzapasy = sledovat_->isChecked();
  g_.engine.popisovat = komentar_->isChecked();
  for (size_t i = 0; i < nabidky_.size(); ++i) {
    if (nabidky_[i]->isChecked()) g_.nastaveni.nabidky = static_cast<OfferPolicy>(i);
  }
  g_.nastaveni.zpravydonovinek = novinky_->isChecked();
  // The pitch choice is not written into the game but is remembered through RememberPitchShown.
  RememberPitchShown(hriste_->isChecked());
  accept();
}

void Tnastavenif::NahlasitChybu() {
  // Without a frontend, nothing is written and nothing is shown.
  if (g_.frontend == nullptr) return;
  const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
  // The file name carries the time to the second, so two reports written within the same second
  // get the same name.
  const std::filesystem::path file =
      g_.paths.career / "hlaseni" / ("chyba-" + stamp.toStdString() + kBugReportExtension);
  try {
    WriteBugReport(g_, file, {kVersion, kBuild, {}});
  } catch (const FileError& e) {
    // A write failure shows the error and returns, skipping the success message.
    g_.frontend->MessageDialog(
        "Nahlásit chybu", std::string("Hlášení chyby se nepodařilo zapsat: ") + e.what(), "OK");
    return;
  }
  g_.frontend->MessageDialog("Nahlásit chybu",
                             "Hlášení chyby je zapsáno v souboru " + file.string() +
                                 ". Pošlete jej prosím jako přílohu nového hlášení na domovské "
                                 "stránce hry.",
                             "OK");
}

void Tnastavenif::Zrusit() {
  reject();
}

}  // namespace dux
