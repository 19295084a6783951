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
        if (Home::databasePassword().isEmpty())
            err << "sarvel-setup: warning: " << Home::passwordPath()
                << " holds no database password (the file is empty or cannot be read); the program cannot "
                   "open the database until its password is written into it (one line).\n";
        switch (Home::securePasswordFile()) {
        case Home::KeyFile::Private:
            break;
        case Home::KeyFile::MadePrivate:
            out << Home::passwordPath() << " was readable by other users; it is now readable by its owner only.\n";
            break;
        case Home::KeyFile::OpenToOthers:
            err << "sarvel-setup: warning: " << Home::passwordPath()
                << " (the database password) is readable by other users and belongs to another user; "
                   "ask its owner to make it readable by the owner only (chmod 600).\n";
            break;
        }
        return 0;
    } catch (const std::exception& e) {
        err << "sarvel-setup: " << e.what() << "\n";
        return 1;
    }
}
