#pragma once

// The messages two copies of the program exchange over their one TCP
// connection during a network game: how they are cut out of the byte stream,
// what each one means, and how each is written.
//
// On the wire a message is UTF-8 text ending in the end-of-text character
// (code 3): a three-letter code, one skipped character, then fields split at
// "|". Dart positions travel as the top-left corner of the sender's 60 x 60
// dart marker in picture pixels, so the receiver's marker lies exactly where
// the sender's did and both score and measure the same point.

#include "board/geometry.h"
#include "base/gametypes.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <variant>

namespace tavlo::net {

inline constexpr char messageEnd = '\x03';
// The longest message in bytes, terminator not counted. Far beyond any game
// message (a turn is under 150 bytes); a peer that sends more without a
// terminator is not speaking this protocol.
inline constexpr qsizetype maxMessageBytes = 64 * 1024;
inline constexpr int markerSize = 60;
// Marker corners a peer may send: the picture with a margin of one picture
// width on every side. A parked marker lies at (-1, -1).
inline constexpr double minMarkerCoordinate = -boardPictureSize;
inline constexpr double maxMarkerCoordinate = 2.0 * boardPictureSize;
inline constexpr qsizetype maxNameLength = 50;
// The longest chat line shown, in UTF-16 units.
inline constexpr qsizetype maxChatLength = 500;
inline constexpr qsizetype maxTurnDarts = 3;

// Cuts the byte stream of one connection into messages.
class MessageReader {
public:
    // The complete messages these bytes finish, in order, without their
    // terminators; a trailing part waits for the next arrival. Once a message
    // grows beyond maxMessageBytes the reader has overflowed: it drops what
    // it holds and returns nothing more until reset(). Messages completed
    // before the overflowing one are still returned.
    QStringList feed(QByteArrayView bytes);
    bool overflowed() const { return m_overflowed; }
    // Bytes of the partial message held; never more than maxMessageBytes.
    qsizetype pendingBytes() const { return m_pending.size(); }
    // For a new connection: empty and not overflowed.
    void reset();

private:
    QByteArray m_pending;
    bool m_overflowed = false;
};

// Where a dart marker's top-left corner lies on the picture.
struct MarkerPosition {
    double left = 0.0;
    double top = 0.0;
    // The dart's point: the centre of the marker, as the receiver's marker
    // at this corner gives it.
    BoardPoint dartPoint() const;
    friend bool operator==(const MarkerPosition&, const MarkerPosition&) = default;
};

// HEL: the sender's player name.
struct Hello {
    QString name;
    friend bool operator==(const Hello&, const Hello&) = default;
};
// GAM: the game the sender starts, with its options.
struct GameSettings {
    GameType game = GameType::Cricket;
    bool simpleCricket = false; // cricket only
    bool doubleIn = false;      // '01 only
    bool doubleOut = false;     // '01 only
    friend bool operator==(const GameSettings&, const GameSettings&) = default;
};
// BUL: the sender's confirmed cork dart.
struct CorkDart {
    MarkerPosition marker;
    friend bool operator==(const CorkDart&, const CorkDart&) = default;
};
// BOK: the sender confirmed the cork result.
struct CorkConfirmed {
    friend bool operator==(const CorkConfirmed&, const CorkConfirmed&) = default;
};
// SET: the darts of the sender's confirmed turn, 0 to 3, in marker order.
struct TurnDarts {
    QList<MarkerPosition> markers;
    friend bool operator==(const TurnDarts&, const TurnDarts&) = default;
};
// PLA: the sender asks to play again, or consents.
struct PlayAgain {
    friend bool operator==(const PlayAgain&, const PlayAgain&) = default;
};
// QUI: the sender quit the game; the connection stays.
struct QuitGame {
    friend bool operator==(const QuitGame&, const QuitGame&) = default;
};
// REM: a chat line, as far as its first "|", cleaned (see cleanChatLine).
struct ChatLine {
    QString text;
    friend bool operator==(const ChatLine&, const ChatLine&) = default;
};

using Message = std::variant<Hello, GameSettings, CorkDart, CorkConfirmed, TurnDarts, PlayAgain, QuitGame, ChatLine>;

// The message one text (without its terminator) carries; nothing for BYE,
// an unknown code or a malformed message, which the receiver ignores.
std::optional<Message> parseMessage(QStringView text);

// Whether the message is one that parsing gives, so that a peer reads it
// back unchanged: every parsed message is valid.
bool isValid(const Message& message);

// The message's bytes, terminator included. Names are cleaned as on receipt,
// and the terminator character is dropped from texts so a text can never end
// its message early; a chat line too long for the peer is cut to
// maxMessageBytes. Numbers are written with a point and read back to the
// very same double on any locale.
QByteArray encodeMessage(const Message& message);

// A peer's name as shown: control characters, line and paragraph separators
// and hidden format characters removed (see store/namerules.h), surrounding
// blanks trimmed, at most maxNameLength UTF-16 units without splitting a
// surrogate pair; empty when nothing that shows is left.
QString cleanName(QStringView name);

// A chat line as shown: one line that reads as what it is. Tabs and line
// breaks become a blank, the other control characters and the hidden format
// characters that names may not hold are removed (see store/namerules.h), and
// at most maxChatLength UTF-16 units are kept without splitting a surrogate
// pair. A peer cannot start a line of its own inside its text, nor make the
// text run backwards over the name in front of it.
QString cleanChatLine(QStringView text);

// A coordinate as written on the wire.
QString formatCoordinate(double value);

} // namespace tavlo::net
