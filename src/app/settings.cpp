/*
 * Keeps the user's options as short texts in a QSettings store. Reads and writes of values pass
 * through readSetting and writeSetting, which open the store anew for each call, so no value is
 * cached here. The switch and hundredths helpers turn those texts into typed values and supply the
 * default when a text is missing or unusable.
 */
#include "app/settings.h"

#include <QFileInfo>
#include <QSettings>

namespace tavlo::settings {

namespace {

QSettings openStore()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope,
                     QStringLiteral("Quorvane"), QStringLiteral("Tavlo!"));
}

} // namespace

QString settingsFileName()
{
    return openStore().fileName();
}

bool settingsKeyExists()
{
    return QFileInfo::exists(settingsFileName());
}

// Writes the unit whatever is there, so a call on an existing store turns "cm" back into "in".
void createSettingsKey()
{
    writeSetting(unitsName, inches);
}

QString readSetting(const QString& name)
{
    QSettings store = openStore();
    if (store.status() != QSettings::NoError)
        return {};
    // An unquoted comma in an INI file makes QSettings return a string list, which is why lists
    // are turned away below even though a one-element list could convert to a string.
    const QVariant value = store.value(name);
    if (!value.isValid())
        return {};
    // A string, or a number written in decimal; anything else reads as "".
    if (value.canConvert<QString>() && value.typeId() != QMetaType::QStringList)
        return value.toString();
    return {};
}

void writeSetting(const QString& name, const QString& text)
{
    QSettings store = openStore();
    if (store.status() != QSettings::NoError)
        return;
    store.setValue(name, text);
    // Writes the change out at once; a failure here is not looked at.
    store.sync();
}

namespace {

// The slash makes a group with one key per player: id 7 gives "KeepTargetStats/7".
QString keepTargetStatsName(int playerId)
{
    return QStringLiteral("KeepTargetStats/%1").arg(playerId);
}

} // namespace

bool keepTargetStats(int playerId)
{
    // Only an explicit "0" unticks the box.
    return readSetting(keepTargetStatsName(playerId)) != QLatin1String("0");
}

void setKeepTargetStats(int playerId, bool keep)
{
    writeSetting(keepTargetStatsName(playerId), keep ? QStringLiteral("1") : QStringLiteral("0"));
}

namespace {

// "1" or "0"; anything else reads as the default.
bool readSwitch(const QString& name, bool fallback)
{
    const QString text = readSetting(name);
    if (text == QLatin1String("1"))
        return true;
    if (text == QLatin1String("0"))
        return false;
    return fallback;
}

void writeSwitch(const QString& name, bool on)
{
    writeSetting(name, on ? QStringLiteral("1") : QStringLiteral("0"));
}

// A number stored in hundredths, so the file reads the same in any locale.
double readHundredths(const QString& name, double low, double high, double fallback)
{
    // A failed conversion yields 0, which lies inside the ranges used here, so ok must be tested
    // too. For a range of -1 to 1, "-50" reads as -0.5, while "250" and "0.5" give the fallback.
    bool ok = false;
    const int hundredths = readSetting(name).toInt(&ok);
    const double value = hundredths / 100.0;
    return ok && value >= low && value <= high ? value : fallback;
}

void writeHundredths(const QString& name, double value)
{
    // Rounding matters because 0.29 * 100 falls just below 29 and would be cut to 28. The range is
    // not checked on writing: a volume of 1.5 is stored as "150" and reads back as the default.
    writeSetting(name, QString::number(qRound(value * 100)));
}

// Renaming a key drops the stored choice, since the read then finds nothing and gives the default.
const QString callerOnName = QStringLiteral("Caller/On");
const QString callerEngineName = QStringLiteral("Caller/Engine");
const QString callerVoiceName = QStringLiteral("Caller/Voice");
const QString callerRateName = QStringLiteral("Caller/Rate");
const QString callerVolumeName = QStringLiteral("Caller/Volume");
const QString soundEffectsName = QStringLiteral("SoundEffects");

} // namespace

bool callerOn() { return readSwitch(callerOnName, true); }
void setCallerOn(bool on) { writeSwitch(callerOnName, on); }
QString callerEngine() { return readSetting(callerEngineName); }
void setCallerEngine(const QString& engine) { writeSetting(callerEngineName, engine); }
QString callerVoice() { return readSetting(callerVoiceName); }
void setCallerVoice(const QString& voice) { writeSetting(callerVoiceName, voice); }
double callerRate() { return readHundredths(callerRateName, -1, 1, 0); }
void setCallerRate(double rate) { writeHundredths(callerRateName, rate); }
double callerVolume() { return readHundredths(callerVolumeName, 0, 1, 1); }
void setCallerVolume(double volume) { writeHundredths(callerVolumeName, volume); }
bool soundEffectsOn() { return readSwitch(soundEffectsName, true); }
void setSoundEffectsOn(bool on) { writeSwitch(soundEffectsName, on); }

} // namespace tavlo::settings
