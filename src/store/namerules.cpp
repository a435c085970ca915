#include "store/namerules.h"

#include <QChar>
#include <QList>

namespace tavlo {

bool isHiddenFormatCharacter(char32_t c)
{
    return (c >= 0x200B && c <= 0x200F)    // zero-width space, joiners, direction marks
        || (c >= 0x202A && c <= 0x202E)    // direction embeddings and overrides
        || (c >= 0x2060 && c <= 0x2064)    // word joiner and invisible operators
        || (c >= 0x2066 && c <= 0x2069)    // direction isolates
        || c == 0xFEFF;                    // zero-width no-break space (byte order mark)
}

bool isLineOrControlCharacter(char32_t c)
{
    const QChar::Category category = QChar::category(c);
    return category == QChar::Other_Control || category == QChar::Separator_Line
        || category == QChar::Separator_Paragraph;
}

bool isVisibleCharacter(char32_t c)
{
    // Letters that are drawn as empty space: the Hangul fillers and the
    // blank Braille pattern.
    if (c == 0x115F || c == 0x1160 || c == 0x3164 || c == 0xFFA0 || c == 0x2800)
        return false;
    switch (QChar::category(c)) {
    case QChar::Letter_Uppercase:
    case QChar::Letter_Lowercase:
    case QChar::Letter_Titlecase:
    case QChar::Letter_Modifier:
    case QChar::Letter_Other:
    case QChar::Number_DecimalDigit:
    case QChar::Number_Letter:
    case QChar::Number_Other:
    case QChar::Punctuation_Connector:
    case QChar::Punctuation_Dash:
    case QChar::Punctuation_Open:
    case QChar::Punctuation_Close:
    case QChar::Punctuation_InitialQuote:
    case QChar::Punctuation_FinalQuote:
    case QChar::Punctuation_Other:
    case QChar::Symbol_Math:
    case QChar::Symbol_Currency:
    case QChar::Symbol_Modifier:
    case QChar::Symbol_Other:
        return true;
    default:
        return false;
    }
}

namespace {

template <typename Test>
bool holds(QStringView text, Test test)
{
    for (const char32_t c : text.toUcs4()) {
        if (test(c))
            return true;
    }
    return false;
}

} // namespace

bool holdsHiddenFormatCharacter(QStringView text)
{
    return holds(text, isHiddenFormatCharacter);
}

bool holdsLineOrControlCharacter(QStringView text)
{
    return holds(text, isLineOrControlCharacter);
}

bool hasVisibleCharacter(QStringView text)
{
    return holds(text, isVisibleCharacter);
}

QString withoutUnshownCharacters(QStringView text)
{
    // Every character removed lies in the Basic Multilingual Plane, so the
    // text is walked in UTF-16 units and surrogate pairs pass whole.
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text) {
        if (!isLineOrControlCharacter(c.unicode()) && !isHiddenFormatCharacter(c.unicode()))
            kept.append(c);
    }
    return kept;
}

} // namespace tavlo
