/*
 * Turns the peer's byte stream into typed messages and typed messages back into bytes. Incoming
 * bytes pass through MessageReader::feed(), which yields whole texts, and parseMessage(), which
 * gives a Message or nothing; outgoing ones pass through encodeMessage(), which writes the text
 * and adds the terminator. Both directions share cleanName(), and isValid() applies the same
 * limits as parsing, so the rules have to be changed together. A new kind of message needs a
 * branch in parseMessage(), isValid() and messageText(). Only the reader keeps state between
 * calls, one reader for each connection.
 */
#include "net/protocol.h"

#include "store/namerules.h"

#include <QLocale>
#include <QRectF>

#include <cmath>

namespace tavlo::net {

// Joins arrivals of any size: "BO" followed by "K", the terminator and "PL" yields "BOK" and keeps
// "PL" for the next call. Text is decoded only once a message is whole, so a UTF-8 sequence split
// between two arrivals is not damaged.
QStringList MessageReader::feed(QByteArrayView bytes)
{
    QStringList messages;
    if (m_overflowed)
        return messages;
    qsizetype start = 0;
    while (start < bytes.size()) {
        const qsizetype end = bytes.indexOf(messageEnd, start);
        const qsizetype partLength = (end < 0 ? bytes.size() : end) - start;
        // Checked before anything is appended, so m_pending cannot outgrow the limit. With 65530
        // bytes held, a part of 6 still fits (65536), while one of 7 overflows.
        if (m_pending.size() + partLength > maxMessageBytes) {
            m_overflowed = true;
            m_pending = QByteArray();
            return messages;
        }
        if (end < 0) {
            m_pending.append(bytes.sliced(start));
            break;
        }
        // A message that lies wholly within this arrival is decoded in place, without a copy
        // through m_pending.
        if (m_pending.isEmpty()) {
            messages.append(QString::fromUtf8(bytes.sliced(start, partLength)));
        } else {
            m_pending.append(bytes.sliced(start, partLength));
            messages.append(QString::fromUtf8(m_pending));
            m_pending.clear();
        }
        start = end + 1;
    }
    return messages;
}

void MessageReader::reset()
{
    m_pending = QByteArray();
    m_overflowed = false;
}

BoardPoint MarkerPosition::dartPoint() const
{
    return markerPoint(QRectF(left, top, markerSize, markerSize));
}

namespace {

bool isValidCoordinate(double v)
{
    return std::isfinite(v) && v >= minMarkerCoordinate && v <= maxMarkerCoordinate;
}

bool isValidMarker(const MarkerPosition& m)
{
    return isValidCoordinate(m.left) && isValidCoordinate(m.top);
}

std::optional<double> coordinate(QStringView field)
{
    bool ok = false;
    const double v = field.toDouble(&ok);
    if (!ok || !isValidCoordinate(v))
        return std::nullopt;
    return v;
}

std::optional<MarkerPosition> marker(QStringView left, QStringView top)
{
    const auto l = coordinate(left);
    const auto t = coordinate(top);
    if (!l || !t)
        return std::nullopt;
    return MarkerPosition{*l, *t};
}

std::optional<bool> boxValue(QStringView field)
{
    if (field == u"0")
        return false;
    if (field == u"1")
        return true;
    return std::nullopt;
}

// Only the exact spellings are taken, and fields beyond those needed are ignored. "301|1|0" gives
// 301 with double in and without double out; "301|1" is too short and gives nothing.
std::optional<Message> parseGame(const QList<QStringView>& fields)
{
    if (fields.isEmpty())
        return std::nullopt;
    if (fields[0] == u"CRI") {
        if (fields.size() < 2)
            return std::nullopt;
        if (fields[1] == u"True")
            return GameSettings{GameType::Cricket, true, false, false};
        if (fields[1] == u"False")
            return GameSettings{GameType::Cricket, false, false, false};
        return std::nullopt;
    }
    GameType game;
    if (fields[0] == u"301")
        game = GameType::Game301;
    else if (fields[0] == u"501")
        game = GameType::Game501;
    else
        return std::nullopt;
    if (fields.size() < 3)
        return std::nullopt;
    const auto doubleIn = boxValue(fields[1]);
    const auto doubleOut = boxValue(fields[2]);
    if (!doubleIn || !doubleOut)
        return std::nullopt;
    return GameSettings{game, false, *doubleIn, *doubleOut};
}

std::optional<Message> parseTurn(const QList<QStringView>& fields)
{
    // An even count makes fields[i + 1] below safe to read. No fields at all is a valid turn with
    // no darts, and one bad marker refuses the whole turn rather than shortening it.
    if (fields.size() % 2 != 0 || fields.size() > 2 * maxTurnDarts)
        return std::nullopt;
    TurnDarts turn;
    for (qsizetype i = 0; i < fields.size(); i += 2) {
        const auto m = marker(fields[i], fields[i + 1]);
        if (!m)
            return std::nullopt;
        turn.markers.append(*m);
    }
    return turn;
}

QString withoutTerminator(QString text)
{
    text.remove(QChar(messageEnd));
    return text;
}

} // namespace

std::optional<Message> parseMessage(QStringView text)
{
    const QStringView code = text.left(3);
    // The fourth character is skipped unread, so a space ("GAM 301|1|0") and a bar ("SET|10|20")
    // both serve there. A text under five characters has no fields. The fields are views into the
    // text, so whatever goes into a Message is copied or converted.
    const QList<QStringView> fields = text.size() >= 5 ? text.sliced(4).split(u'|') : QList<QStringView>();
    if (code == u"HEL") {
        if (fields.isEmpty())
            return std::nullopt;
        Hello hello{cleanName(fields[0])};
        // Tested after cleaning, since a name made only of characters that do not show comes out
        // empty.
        if (hello.name.isEmpty())
            return std::nullopt;
        return hello;
    }
    if (code == u"GAM")
        return parseGame(fields);
    if (code == u"BUL") {
        if (fields.size() < 2)
            return std::nullopt;
        const auto m = marker(fields[0], fields[1]);
        if (!m)
            return std::nullopt;
        return CorkDart{*m};
    }
    if (code == u"BOK")
        return CorkConfirmed{};
    if (code == u"SET")
        return parseTurn(fields);
    if (code == u"PLA")
        return PlayAgain{};
    if (code == u"QUI")
        return QuitGame{};
    if (code == u"REM") {
        // An empty line is never sent as a field ("REM|" has none), so an
        // empty first field is no line either.
        if (fields.isEmpty() || fields[0].isEmpty())
            return std::nullopt;
        QString line = cleanChatLine(fields[0]);
        if (line.isEmpty())
            return std::nullopt;
        return ChatLine{line};
    }
    return std::nullopt;
}

bool isValid(const Message& message)
{
    // Cleaning must leave the name as it is, and a bar is refused separately because cleanName()
    // does not look for it and the receiver would cut the name there.
    if (const auto* hello = std::get_if<Hello>(&message))
        return !hello->name.isEmpty() && cleanName(hello->name) == hello->name && !hello->name.contains(u'|');
    if (const auto* settings = std::get_if<GameSettings>(&message)) {
        // The wire form of each game has no place for the other game's options, so one that is set
        // would be lost on the way.
        if (settings->game == GameType::Cricket)
            return !settings->doubleIn && !settings->doubleOut;
        return !settings->simpleCricket;
    }
    if (const auto* cork = std::get_if<CorkDart>(&message))
        return isValidMarker(cork->marker);
    if (const auto* turn = std::get_if<TurnDarts>(&message)) {
        if (turn->markers.size() > maxTurnDarts)
            return false;
        for (const MarkerPosition& m : turn->markers) {
            if (!isValidMarker(m))
                return false;
        }
        return true;
    }
    if (const auto* chat = std::get_if<ChatLine>(&message))
        return !chat->text.isEmpty() && !chat->text.contains(u'|') && cleanChatLine(chat->text) == chat->text;
    return true;
}

QString formatCoordinate(double value)
{
    // Fixed notation keeps to plain decimal text; the shortest digits still
    // read back to the same double. Qt would write negative zero as "0".
    if (value == 0.0 && std::signbit(value))
        return QStringLiteral("-0");
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

namespace {

// A message that matches no branch gives an empty text, which parseMessage() reads as nothing.
QString messageText(const Message& message)
{
    if (const auto* hello = std::get_if<Hello>(&message))
        return QStringLiteral("HEL ") + cleanName(hello->name);
    if (const auto* settings = std::get_if<GameSettings>(&message)) {
        auto box = [](bool v) { return v ? QStringLiteral("1") : QStringLiteral("0"); };
        switch (settings->game) {
        case GameType::Cricket:
            return settings->simpleCricket ? QStringLiteral("GAM CRI|True") : QStringLiteral("GAM CRI|False");
        case GameType::Game301:
            return QStringLiteral("GAM 301|") + box(settings->doubleIn) + QLatin1Char('|') + box(settings->doubleOut);
        case GameType::Game501:
            return QStringLiteral("GAM 501|") + box(settings->doubleIn) + QLatin1Char('|') + box(settings->doubleOut);
        }
        return {};
    }
    if (const auto* cork = std::get_if<CorkDart>(&message))
        return QStringLiteral("BUL|") + formatCoordinate(cork->marker.left) + QLatin1Char('|') + formatCoordinate(cork->marker.top);
    if (std::holds_alternative<CorkConfirmed>(message))
        return QStringLiteral("BOK");
    if (const auto* turn = std::get_if<TurnDarts>(&message)) {
        QString text = QStringLiteral("SET");
        // Each dart adds two fields, so a turn without darts is the bare "SET".
        for (const MarkerPosition& m : turn->markers)
            text += QLatin1Char('|') + formatCoordinate(m.left) + QLatin1Char('|') + formatCoordinate(m.top);
        return text;
    }
    if (std::holds_alternative<PlayAgain>(message))
        return QStringLiteral("PLA");
    if (std::holds_alternative<QuitGame>(message))
        return QStringLiteral("QUI");
    // The text is not cut at a bar here, though the receiver reads only as far as the first one;
    // isValid() tells beforehand whether a line survives whole.
    if (const auto* chat = std::get_if<ChatLine>(&message))
        return QStringLiteral("REM|") + withoutTerminator(chat->text);
    return {};
}

} // namespace

QByteArray encodeMessage(const Message& message)
{
    QByteArray bytes = messageText(message).toUtf8();
    // Only a chat line can be longer than a peer reads; it is cut, at the
    // start of a UTF-8 sequence, rather than lose the connection.
    if (bytes.size() > maxMessageBytes) {
        qsizetype length = maxMessageBytes;
        // bytes[length] is the first byte to go. While it is a continuation byte (binary 10xxxxxx)
        // the cut moves back, so the lead byte goes as well: a three-byte character starting at
        // 65535 leaves 65535 bytes.
        while (length > 0 && (static_cast<unsigned char>(bytes[length]) & 0xC0) == 0x80)
            --length;
        bytes.truncate(length);
    }
    // Added after the cut, so the terminator is not lost and does not count towards the limit.
    bytes.append(messageEnd);
    return bytes;
}

QString cleanName(QStringView name)
{
    // The same characters a player's own name may not hold are dropped.
    QString cleaned = withoutUnshownCharacters(name).trimmed();
    if (cleaned.size() > maxNameLength) {
        qsizetype length = maxNameLength;
        // A high surrogate in the last place would lose its partner. With 49 letters and then a
        // character of two units, cleaned[49] is such a half and the name is cut to 49 units.
        if (cleaned[length - 1].isHighSurrogate())
            --length;
        cleaned.truncate(length);
        // The cut can leave a blank at the end; trimming again means that cleaning a cleaned name
        // changes nothing, which isValid() relies on.
        cleaned = cleaned.trimmed();
    }
    // A name with nothing that shows is no name.
    if (!hasVisibleCharacter(cleaned))
        return {};
    return cleaned;
}

QString cleanChatLine(QStringView text)
{
    // Every character that starts a new line or moves to the next column
    // reads as a gap between words; the rest of what does not show goes.
    QString spaced;
    spaced.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // Replaced before withoutUnshownCharacters() runs, which would otherwise drop the control
        // characters among them and join the words on either side. Each one becomes its own blank,
        // so "\r\n" gives two.
        const bool breaks = u == u'\t' || u == u'\n' || u == u'\r' || u == u'\v' || u == u'\f' || u == 0x85
            || u == 0x2028 || u == 0x2029;
        spaced.append(breaks ? QChar(u' ') : c);
    }
    QString cleaned = withoutUnshownCharacters(spaced);
    if (cleaned.size() > maxChatLength) {
        qsizetype length = maxChatLength;
        // Guards the pair at the cut as in cleanName(), here at 500 units; blanks at the ends are
        // not trimmed.
        if (cleaned[length - 1].isHighSurrogate())
            --length;
        cleaned.truncate(length);
    }
    return cleaned;
}

} // namespace tavlo::net
