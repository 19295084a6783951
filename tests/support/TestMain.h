// main() for a Qt Test class, run with the program's own QApplication, headless
// and with only the fonts the setup installs (tests/support/fonts.conf.in), so
// text measures the same on every machine.
//
// SARVEL_TEST_MAIN_WITH_CHILD also lets the test start copies of its own
// executable as child processes (crash and concurrency tests): started with
// "--child" as its first argument, the executable runs childMain(args) instead
// of the tests, args being the arguments after "--child". Start one with
// test::startChild(QStringList args).
#pragma once

#include "platform/ui/Application.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStringList>
#include <QTest>

#include <cstring>

namespace test {

// A QProcess running this test executable as a child with these arguments
// (not yet waited for; the caller owns it).
inline QProcess* startChild(const QStringList& args, QObject* parent = nullptr)
{
    auto* p = new QProcess(parent);
    p->setProgram(QCoreApplication::applicationFilePath());
    p->setArguments(QStringList{QStringLiteral("--child")} + args);
    p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p->start();
    return p;
}

}  // namespace test

#define SARVEL_TEST_MAIN(TestClass)                          \
    int main(int argc, char** argv)                          \
    {                                                        \
        qputenv("QT_QPA_PLATFORM", "offscreen");             \
        qputenv("FONTCONFIG_FILE", SARVEL_TEST_FONTS);       \
        gui::Application app(argc, argv);                    \
        TestClass tc;                                        \
        return QTest::qExec(&tc, argc, argv);                \
    }

#define SARVEL_TEST_MAIN_WITH_CHILD(TestClass, childMain)                 \
    int main(int argc, char** argv)                                       \
    {                                                                     \
        qputenv("QT_QPA_PLATFORM", "offscreen");                          \
        qputenv("FONTCONFIG_FILE", SARVEL_TEST_FONTS);                    \
        gui::Application app(argc, argv);                                 \
        if (argc > 1 && std::strcmp(argv[1], "--child") == 0) {           \
            QStringList args;                                             \
            for (int i = 2; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]); \
            return childMain(args);                                       \
        }                                                                 \
        TestClass tc;                                                     \
        return QTest::qExec(&tc, argc, argv);                             \
    }
