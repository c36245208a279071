// ketra-sample-image [--] FOLDER: writes FOLDER/face.ktf and FOLDER/face.bmp, a sample image set the
// program opens from its command line (scripts/run does so when it is given no image); --help says so.
#include "tools/sample_image/SampleSet.h"

#include <QCoreApplication>
#include <cstdio>

namespace {

constexpr const char* kUsage = "usage: ketra-sample-image [--] FOLDER\n"
                               "       ketra-sample-image --help\n"
                               "Writes FOLDER/face.ktf and FOLDER/face.bmp, a sample image set, making FOLDER when\n"
                               "it is missing, and prints the picture's path.\n";

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    // The one option is --help; "--" ends the options, so a folder may start with "-".
    QStringList folders;
    bool bOptions = true;
    for (const QString& argument : QCoreApplication::arguments().mid(1)) {
        if (bOptions && argument == QLatin1String("--")) {
            bOptions = false;
        } else if (bOptions && (argument == QLatin1String("--help") || argument == QLatin1String("-h"))) {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (bOptions && argument.startsWith(QLatin1Char('-')) && argument.size() > 1) {
            std::fprintf(stderr, "ketra-sample-image: unknown option %s\n%s", qPrintable(argument), kUsage);
            return 2;
        } else {
            folders << argument;
        }
    }
    if (folders.size() != 1) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    QString strPicture;
    QString strError;
    if (!sample::WriteSampleSet(folders[0], &strPicture, &strError)) {
        std::fprintf(stderr, "ketra-sample-image: %s\n", qPrintable(strError));
        return 1;
    }
    std::printf("%s\n", qPrintable(strPicture));
    return 0;
}
