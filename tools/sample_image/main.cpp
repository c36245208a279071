// ketra-sample-image FOLDER: writes FOLDER/face.ktf and FOLDER/face.bmp, a sample image set the
// program opens from its command line (scripts/run does so when it is given no image).
#include "tools/sample_image/SampleSet.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: ketra-sample-image FOLDER\n");
        return 2;
    }
    QString strPicture;
    QString strError;
    if (!sample::WriteSampleSet(arguments[1], &strPicture, &strError)) {
        std::fprintf(stderr, "ketra-sample-image: %s\n", qPrintable(strError));
        return 1;
    }
    std::printf("%s\n", qPrintable(strPicture));
    return 0;
}
