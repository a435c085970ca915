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

void createSettingsKey()
{
    writeSetting(unitsName, inches);
}

QString readSetting(const QString& name)
{
    QSettings store = openStore();
    if (store.status() != QSettings::NoError)
        return {};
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
    store.sync();
}

namespace {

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

} // namespace tavlo::settings
