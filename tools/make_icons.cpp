// Writes Tavlo!'s icons, drawn from the board the program paints, into a
// hicolor icon theme folder:
//
//     make_icons <theme folder> <icon name> <size>...
//
// gives <theme folder>/<size>x<size>/apps/<icon name>.png for every size and
// <theme folder>/scalable/apps/<icon name>.svg. The numbers need fonts, so it
// runs with a QGuiApplication (the offscreen platform does).

#include "board/boardimage.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    QTextStream err(stderr);
    if (args.size() < 4) {
        err << "usage: make_icons <theme folder> <icon name> <size>...\n";
        return 2;
    }
    const QDir theme(args.at(1));
    const QString name = args.at(2);
    for (const QString& sizeText : args.mid(3)) {
        bool ok = false;
        const int size = sizeText.toInt(&ok);
        const QString folder = QStringLiteral("%1x%1/apps").arg(size);
        if (!ok || size <= 0 || !theme.mkpath(folder)
            || !tavlo::renderBoardIcon(size).save(theme.filePath(folder + '/' + name + ".png"))) {
            err << "make_icons: cannot write the " << sizeText << " pixel icon\n";
            return 1;
        }
    }
    QFile svg(theme.filePath("scalable/apps/" + name + ".svg"));
    if (!theme.mkpath("scalable/apps") || !svg.open(QIODevice::WriteOnly) || svg.write(tavlo::boardSvg()) < 0) {
        err << "make_icons: cannot write " << svg.fileName() << '\n';
        return 1;
    }
    return 0;
}
