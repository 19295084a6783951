// How every window of the program looks: the font the windows are drawn in
// and the program's own icon.
#pragma once

#include <QFont>
#include <QIcon>
#include <QSize>

#include <vector>

class QStyle;
class QWidget;

namespace gui {

// The font of every window. The window layouts place their captions in
// pixels measured for an 8.25 point form font at 96 dpi; FreeSans 8.25 is the
// installed font whose caption widths come closest to it (within 2 % over the
// captions of all windows), so the designed geometry holds its captions.
QFont FormFont();

// The program's one font table: every family that a window, a layout file, a
// report design or the code names, and the installed face that draws it. The
// faces come from the packages the setup installs, so text has the same
// widths on every machine and nothing is left to the machine's own fallback:
//   "MS Sans Serif"      the form font (FreeSans)
//   "Arial"              Liberation Sans (its metric twin)
//   "Courier New"        Liberation Mono (its metric twin)
//   "Times New Roman"    Liberation Serif (its metric twin)
//   "Bookman Old Style"  URW Bookman
//   "Niagara Solid"      Nimbus Sans Narrow (a tall condensed sans, as Niagara is)
// An installed face of the table stands for itself.
struct FontEntry {
    const char* named;
    const char* installed;
};
const std::vector<FontEntry>& FontTable();
// Whether the table knows the family (named or installed).
bool InTable(const QString& family);
// The installed face of a family of the table; a family outside the table
// gives the form font's face, or the table's fixed-pitch face for a name
// that asks for fixed pitch (a receipt's columns must line up).
QString InstalledFamily(const QString& family);
// f with its family replaced by the table's face; size, weight and style stay.
QFont TableFont(QFont f);
// Makes every font of the program resolve by the table: Qt's substitutes for
// every named family (fonts made anywhere by name), done once at start.
void InstallFontTable();
// Gives every widget of a window that names its own font the table's face
// (the layout files name the designed families).
void ApplyFontTable(QWidget* window);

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
