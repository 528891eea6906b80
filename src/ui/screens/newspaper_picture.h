// The front page the hub shows after some league rounds, drawn from the page's texts.
#pragma once

#include <QImage>
#include <QSize>

#include "services/newspaper.h"

namespace dux {

QImage NewspaperPicture(const NewspaperPage& page, QSize size);

}  // namespace dux
