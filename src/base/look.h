#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QPoint>

#include <algorithm>
#include <cmath>

class QWidget;
class QGroupBox;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace tavlo::look {

inline const QColor windowBackground{0x40, 0x00, 0x00};
inline const QColor panelBackground{0x40, 0x40, 0x00};  // panels, dialogs, the alert box
// Option groups inside the panels: the olive just dark enough for the
// captions' yellow to read at 4.5:1.
inline const QColor groupBackground{0x76, 0x76, 0x00};
inline const QColor text{0xff, 0xff, 0x80};             // captions and texts on dark backgrounds
inline const QColor button{0xff, 0xc0, 0x80};
inline const QColor field{0xff, 0xff, 0xc0};            // text boxes and lists

// The relative luminance of a colour (0 black to 1 white) and the contrast
// of two colours, from 1:1 to 21:1, as the readability guidelines for the
// web (WCAG) reckon them; a text wants at least 4.5:1 against its ground.
inline double relativeLuminance(const QColor& c)
{
    const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    const QColor rgb = c.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) + 0.0722 * channel(rgb.blueF());
}
inline double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
inline constexpr double readableContrast = 4.5;

// Maps the classic Windows face names onto installed, metric-compatible
// fonts (Liberation Sans) when the machine has no font of that name.
void installFontSubstitutes();

QFont captionFont();   // panel and group captions: "MS Sans Serif" 8.25 pt bold
QFont greetingFont();  // the player's greeting: "Arial" 12 pt bold
QFont messageFont();   // messages: "Arial" 9.75 pt bold
QFont brandFont();     // the product name on the board: "Arial" 9.75 pt bold italic
QFont controlFont();   // ordinary control texts: "MS Sans Serif" 8.25 pt

// The style sheet of the main window's panels and board: colours of
// panels, groups, texts, buttons and fields.
QString styleSheet();

// The palette under the style sheet: yellow texts on dark olive, pale
// fields with black text, orange buttons.
QPalette palette();

// Gives the widget and everything inside it the program's own colours (the
// palette and the style sheet above): the main window's area of panels and
// board, once they are built. Every other window (the dialogs, help, chat, Progress) keeps the
// desktop's palette, light or dark.
void applyOwnColours(QWidget* area);

// Whether the palette is a dark one: light text on a dark window.
bool isDark(const QPalette& p);

// Builders shared by the panels and dialogs.
// An option group: group colour, caption font.
QGroupBox* optionGroup(const QString& caption, const QString& objectName);
// A label in the control font (or the given font), showing its text as plain
// text.
QLabel* textLabel(const QString& text, const QString& objectName = {});
QLabel* textLabel(const QString& text, const QString& objectName, const QFont& font);
// "Take Back Dart", disabled, the same in Play and Practice. A click
// leaves the focus on the board, where the next dart is marked; Backspace
// does the same from the keyboard.
QPushButton* takeBackDartButton();
// A button of a dialog, in the control font and at least 80 pixels wide.
QPushButton* dialogButton(const QString& caption, const QString& objectName);
// Gives a mode panel its name, caption font and colour; returns its layout.
QVBoxLayout* setUpModePanel(QGroupBox* panel, const QString& objectName);
// The centred "Hey, name!" label of a panel.
QLabel* greetingLabel(const QString& objectName);

// Marks a frame as a mode panel or as an option group for the style sheet.
void markPanel(QWidget* w);
void markGroup(QWidget* w);
// A dialog gets the panel colour.
void markDialog(QWidget* w);

// Where a dialog lies on its owner window, in pixels from the owner's outer
// frame: `left` right of the owner's left edge, and
// either the dialog's top `distance` below the owner's top edge or the
// dialog's outer bottom `distance` above the owner's bottom edge.
struct DialogPlace {
    enum class From { Top, Bottom };
    int left;
    From from;
    int distance;
};

// Low on the left of the owner, clear of the board's lower numbers: the
// alert box and the Human Opponent dialog.
inline constexpr DialogPlace nearBottomLeft{23, DialogPlace::From::Bottom, 60};

// Moves the dialog to its place on its parent window; a dialog without a
// parent stays where it is.
void placeOnOwner(QWidget* dialog, DialogPlace place);

// Where a window of the given width opens beside its owner: at the right of
// the owner's frame, moved left as far as needed to stay on a screen too
// narrow for both.
QPoint besideOwner(const QWidget* owner, int width);

} // namespace tavlo::look
