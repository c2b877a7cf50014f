#include "system/environment.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);

    // No test reads or writes the settings of whoever runs it.
    const QTemporaryDir home;
    qputenv("QUEMORA_HOME", home.path().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit());
    qunsetenv("QUEMORA_DIR");
    qputenv("QT_QPA_PLATFORM", "offscreen");

    const QApplication application(argc, argv);
    Quemora::useUtf8AndDecimalPoint();
    return RUN_ALL_TESTS();
}
