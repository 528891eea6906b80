/*
 * Keeps the window's top-left corner under one key of the user's settings, and hands it back only
 * when a window of the given size placed there still fits on a screen.
 */
#include "ui/screens/window_place.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QSettings>

namespace dux {
namespace {

constexpr char kPlaceKey[] = "window/place";

QSettings Settings() {
  return QSettings(QStringLiteral("dux"), QStringLiteral("dux"));
}

}  // namespace

std::optional<QPoint> RememberedWindowPlace(const QSize& size) {
  const QVariant stored = Settings().value(QString::fromLatin1(kPlaceKey));
  if (!stored.canConvert<QPoint>()) return std::nullopt;
  const QRect window(stored.toPoint(), size);
  for (const QScreen* screen : QGuiApplication::screens()) {
    // contains() needs the whole rectangle inside the screen's available area, so a window lying
    // across two screens is not restored.
    if (screen->availableGeometry().contains(window)) return window.topLeft();
  }
  return std::nullopt;
}

void RememberWindowPlace(const QPoint& top_left) {
  Settings().setValue(QString::fromLatin1(kPlaceKey), top_left);
}

}  // namespace dux
