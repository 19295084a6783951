// How every window of the program looks: the font the windows are drawn in
// and the program's own icon.
#pragma once

#include <QFont>
#include <QIcon>
#include <QSize>

class QStyle;

namespace gui {

// The font of every window. The window layouts place their captions in
// pixels measured for an 8.25 point form font at 96 dpi; FreeSans 8.25 is the
// installed font whose caption widths come closest to it (within 2 % over the
// captions of all windows), so the designed geometry holds its captions.
QFont FormFont();

// The style every window is drawn in: the platform's own, with a child
// window's frame as thick as the window layouts count on (8 pixels each side,
// a caption bar of 30 with its upper border), so a window at its design size lays its controls out
// as designed.
QStyle* MakeFormStyle();
constexpr int kChildFrameWidth = 8;
constexpr int kChildCaptionHeight = 30;

// The program's icon (a till receipt on green), at every usual size.
QIcon ProgramIcon();

// The icon drawn at exactly size pixels: a picture that has no picture of
// that size is scaled to it, so the pictures of one toolbar are all alike.
QIcon IconOfSize(const QIcon& icon, QSize size);

}  // namespace gui
