#pragma once

#include <QString>

namespace tavlo {

// The per-user settings store: organisation "Quorvane", application
// "Tavlo!" (on Linux the file Quorvane/Tavlo!.conf in the XDG config folder).
// It holds "Units": "in" (the default) or "cm", and each player's choice of
// "Keep Target Stats". A store that cannot be read reads as "", and a failed
// write is silent.
namespace settings {

inline const QString unitsName = QStringLiteral("Units");
inline const QString inches = QStringLiteral("in");
inline const QString centimetres = QStringLiteral("cm");

// True once the store has been created on this machine.
bool settingsKeyExists();
// Creates the store (or opens it when it exists) and stores "Units" = "in".
void createSettingsKey();
// The text stored under the name; "" when the store or the value cannot be read.
QString readSetting(const QString& name);
// Stores the text under the name when the store can be written; otherwise
// does nothing and reports nothing.
void writeSetting(const QString& name, const QString& text);

// Only the exact text "cm" means centimetres.
inline bool unitsAreCentimetres(const QString& units) { return units == centimetres; }

// "Keep Target Stats" as the player last chose it, under
// "KeepTargetStats/<player id>"; ticked for a player who never chose.
bool keepTargetStats(int playerId);
void setKeepTargetStats(int playerId, bool keep);

// Full path of the settings file, for messages and tests.
QString settingsFileName();

} // namespace settings
} // namespace tavlo
