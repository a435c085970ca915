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

// The caller's voice: on or off (on for a player who never chose), the
// speech engine and voice by name ("" for the engine's own choice), the rate
// from -1 to 1 (0 the engine's pace) and the volume from 0 to 1 (1 the
// loudest), under "Caller/...". A rate or volume that cannot be read, or
// lies outside its range, reads as its default.
bool callerOn();
void setCallerOn(bool on);
QString callerEngine();
void setCallerEngine(const QString& engine);
QString callerVoice();
void setCallerVoice(const QString& voice);
double callerRate();
void setCallerRate(double rate);
double callerVolume();
void setCallerVolume(double volume);

// The sound effects on or off, under "SoundEffects"; on unless turned off.
bool soundEffectsOn();
void setSoundEffectsOn(bool on);

// Full path of the settings file, for messages and tests.
QString settingsFileName();

} // namespace settings
} // namespace tavlo
