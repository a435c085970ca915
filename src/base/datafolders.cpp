/*
 * Looks for the sounds and the help page on disk and falls back to the copies under Qt's resource
 * prefix ":/". Both searches walk the same folder list in the same order and return the first
 * match.
 */
#include "base/datafolders.h"


#include <QDir>
#include <QFileInfo>

#include <algorithm>

#ifndef TAVLO_DATA_FROM_PROGRAM
#define TAVLO_DATA_FROM_PROGRAM "../share/tavlo"
#endif

namespace tavlo {

QStringList dataFolders(const QString& programFolder)
{
    // cleanPath folds the ".." as text, without asking the disk: "/opt/x/bin" gives
    // "/opt/x/share/tavlo" with the default path.
    const QString installed = QDir::cleanPath(programFolder + QLatin1Char('/') + QLatin1String(TAVLO_DATA_FROM_PROGRAM));
    return {installed, QDir::cleanPath(programFolder)};
}

QString findSoundFolder(const QString& programFolder, const QStringList& names)
{
    for (const QString& folder : dataFolders(programFolder)) {
        const QString sounds = folder + QStringLiteral("/resources");
        // A folder that lacks one of the files is passed over whole, so sounds are not mixed from
        // two places. An empty name list accepts the first folder, even one that does not exist.
        if (std::all_of(names.begin(), names.end(),
                        [&](const QString& name) { return QFileInfo::exists(sounds + QLatin1Char('/') + name); }))
            return sounds;
    }
    return QStringLiteral(":/resources");
}

QString helpPageName(const QLocale& locale)
{
    return locale.language() == QLocale::German ? QStringLiteral("tavlo_de.html") : QStringLiteral("tavlo.html");
}

QString findHelpFile(const QString& programFolder, const QLocale& locale)
{
    const QString name = QStringLiteral("/help/") + helpPageName(locale);
    for (const QString& folder : dataFolders(programFolder)) {
        const QString page = folder + name;
        if (QFileInfo::exists(page))
            return page;
    }
    return QLatin1Char(':') + name;
}

} // namespace tavlo
