#include <QApplication>
#include <QDir>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                     : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    // Test programs live in <build>/bin and name their files relative to the build folder (the paths
    // compiled into them are the same in every clone, so the compiler cache serves them all).
    QDir::setCurrent(QCoreApplication::applicationDirPath() + QStringLiteral("/.."));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
