// The contract form (Tsmlouvaf): the wage and the years the club offers a player. The board
// refuses a wage above 1.3 times the player's demand; whether the player signs is decided by
// the caller.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QScrollBar>
#include <QSpinBox>
#include <optional>

#include "frontend/screens.h"
#include "ui/screens/screen_base.h"

namespace dux {

class Frontend;

class Tsmlouvaf : public QDialog {
  Q_OBJECT
 public:
  // The board's refusal is told through `frontend`.
  Tsmlouvaf(const PictureSource& source, Frontend& frontend, const ContractRequest& request,
            QWidget* parent = nullptr);

  // The offer confirmed, or zero years and wage after "Zrušit".
  ContractOffer offer() const { return offer_; }

  void potbClick();
  void zrubClick();

  QLabel* jmeno() const { return jmeno_; }
  QLabel* proku() const { return proku_; }
  QLabel* pplat() const { return pplat_; }
  QLabel* prachy() const { return prachy_; }
  QScrollBar* penize() const { return penize_; }
  QSpinBox* roky() const { return roky_; }
  PictureButton* potb() const { return potb_; }
  PictureButton* zrub() const { return zrub_; }

  void reject() override;
  void done(int r) override;

 protected:
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  Frontend& frontend_;
  ContractRequest request_;
  ContractOffer offer_;
  QLabel* jmeno_;
  QLabel* proku_;
  QLabel* pplat_;
  QLabel* prachy_;
  QScrollBar* penize_;
  QSpinBox* roky_;
  PictureButton* potb_;
  PictureButton* zrub_;
  bool closing_allowed_ = false;
};

// The texts of the form's labels: the player with his position and skills, the years and the
// wage he demands.
QString ContractPlayerText(const ContractRequest& request);
QString ContractYearsText(const ContractRequest& request);
QString ContractWageText(const ContractRequest& request);

}  // namespace dux
