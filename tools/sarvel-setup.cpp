// Lays out the home folder of Sarvel POS when there is none yet: db.txt, the
// database password setting and the default database with its empty tables.
// Never overwrites anything that exists.
#include "core/Home.h"
#include "core/Setup.h"

#include <QCoreApplication>
#include <QTextStream>

#include <exception>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    try {
        const Setup::Result r = Setup::layOutHome(Home::dir());
        if (r.createdDbTxt || r.createdPassword || r.createdDatabase)
            out << "Sarvel POS home folder laid out in " << Home::dir() << "\n";
        return 0;
    } catch (const std::exception& e) {
        err << "sarvel-setup: " << e.what() << "\n";
        return 1;
    }
}
