// Drawing the game's pictures: one function per kind of picture, all in the game's palette and
// typeface.
#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <string>
#include <vector>

namespace dux::picturegen {

// A drawn picture: its frames (more than one for an animation) and the frame delays.
struct Drawing {
  std::vector<QImage> frames;
  std::vector<int> delays_ms;
};

// Draws a fixed picture of the manifest, one drawing per member the entry names (a button and its
// "_over" form). The kind names the drawing; the text is its caption or variant. Throws
// std::runtime_error for an unknown kind.
std::vector<Drawing> DrawKind(const std::string& kind, int width, int height, const QString& text);

// Pictures made from the world's data.
QImage DrawCrest(const QString& short_name, const std::vector<QColor>& colours, unsigned pattern);
// A national team's crest: the shield with the country's flag and its code.
QImage DrawNationalCrest(const QImage& flag, const QString& code);
QImage DrawFlag(const std::string& layout, const std::vector<QColor>& colours, int width = 60,
                int height = 40);
QImage DrawCaption(const QString& title, int width = 320, int height = 44);
QImage DrawStadiumMotif(const QString& stadium, const QString& club,
                        const std::vector<QColor>& colours);
// A club's advertising pictures on the hub: a wide banner and a small web sign.
QImage DrawBanner(const QString& club, const QString& city, const std::vector<QColor>& colours);
QImage DrawWebSign(const QString& club, const std::vector<QColor>& colours);
// A scenario's picture (200×150): its motif ("shield", "arrow", "cup", "trophy", "stadium",
// "stars", "ball") in its colours, its name below.
QImage DrawScenarioPicture(const QString& title, const std::vector<QColor>& colours,
                           const std::string& motif);
QImage DrawCountryMotif(const QString& title, const QImage& flag, int variant);

}  // namespace dux::picturegen
