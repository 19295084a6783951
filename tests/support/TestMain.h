// main() for a Qt Test class, run with the program's own QApplication.
#pragma once

#include "platform/ui/Application.h"

#include <QTest>

#define SARVEL_TEST_MAIN(TestClass)                          \
    int main(int argc, char** argv)                          \
    {                                                        \
        qputenv("QT_QPA_PLATFORM", "offscreen");             \
        gui::Application app(argc, argv);                    \
        TestClass tc;                                        \
        return QTest::qExec(&tc, argc, argv);                \
    }
