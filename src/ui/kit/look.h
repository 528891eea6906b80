// The game's one palette and one typeface, shared by the windows and the picture generator.
#pragma once

#include <QColor>
#include <QFont>

class QWidget;

namespace dux::look {

// Navy strips and buttons on warm paper, grass green for the pitch, gold for what the mouse is
// over: every picture and window takes its colours from here.
inline const QColor kInk{0x1b, 0x24, 0x30};        // text on paper
inline const QColor kNavy{0x1f, 0x31, 0x4d};       // title strips, buttons
inline const QColor kNavyLight{0x3b, 0x56, 0x80};  // button highlights
inline const QColor kNavyDark{0x12, 0x1c, 0x2c};   // frames, shadows
inline const QColor kGrass{0x2c, 0x6a, 0x3a};
inline const QColor kGrassLight{0x4a, 0x95, 0x58};
inline const QColor kGold{0xe3, 0xb2, 0x3c};  // hover, highlights
inline const QColor kGoldLight{0xf6, 0xd7, 0x7a};
inline const QColor kPaper{0xf4, 0xef, 0xdf};  // dialog bodies, panels
inline const QColor kPaperDark{0xe2, 0xd8, 0xbd};
inline const QColor kRed{0xb3, 0x36, 0x36};
inline const QColor kWhite{0xff, 0xff, 0xff};
inline const QColor kFaceDefault{0x91, 0x91,
                                 0xbc};  // coloured buttons: blue 188, green 145, red 145

// DejaVu Sans loaded from its file, so text looks the same on every machine.
QFont GameFont(int pixel_size, bool bold = false);

// The preparation every game form gets before it is first shown: the game's typeface and
// colours, so a window looks right even where a picture is missing.
void PrepareForm(QWidget& form);

}  // namespace dux::look
