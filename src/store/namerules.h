#pragma once

// What a name may be made of, shared by the player dialogs and by the names
// that arrive over the network. A name is read by people, so every character
// in it must show as what it is: nothing that is invisible, and nothing that
// turns the text around it, which could make one name look like another or
// like no name at all.

#include <QString>
#include <QStringView>

namespace tavlo {

// Characters that change how the text beside them is shown without being
// seen themselves: zero-width spaces and joiners, the marks and overrides of
// writing direction and the byte order mark.
bool isHiddenFormatCharacter(char32_t c);
// Control characters and the line and paragraph separators.
bool isLineOrControlCharacter(char32_t c);
// True for a letter, digit, punctuation mark or symbol that leaves ink: not
// for blanks, lone combining marks or the blank-looking filler letters.
bool isVisibleCharacter(char32_t c);

bool holdsHiddenFormatCharacter(QStringView text);
bool holdsLineOrControlCharacter(QStringView text);
bool hasVisibleCharacter(QStringView text);

// The text without its control characters, line and paragraph separators
// and hidden format characters.
QString withoutUnshownCharacters(QStringView text);

} // namespace tavlo
