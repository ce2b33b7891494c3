// The program's start-up as main() does it (where the data lives settled,
// the login window made and shown, the folder claimed for this copy), ended
// as soon as the login window is on screen: the benchmark times this process
// from its start to its end. Linked like the program, so it loads the same
// libraries at start.
#include "app/ui/Application.h"
#include "app/ui/Password.h"
#include "app/ui/Windows.h"
#include "base/core/ProgramFolder.h"
#include "safety/ui/FolderAccess.h"

#include <QElapsedTimer>
#include <QWindow>

#include <cstdlib>

int main(int argc, char** argv)
{
    QCoreApplication::setAttribute(Qt::AA_UseSoftwareOpenGL);
    SelvoraApplication app(argc, argv);
    AppSetup::apply(app);
    if (!ProgramFolder::setUp().isEmpty())
        return 1;
    // The program folder to start in: the build's one, with its password file.
    if (argc > 1)
        ProgramFolder::setOverride(QString::fromLocal8Bit(argv[1]));
    Windows::createFirst();
    Windows::showFirst();
    if (!FolderAccess::claim(Windows::password()))
        return 1;
    QElapsedTimer timer;
    timer.start();
    QWidget* login = Windows::password();
    while (timer.elapsed() < 10000) {
        QCoreApplication::processEvents();
        if (login->windowHandle() && login->windowHandle()->isExposed()) {
            FolderAccess::release(); // the next run finds the folder free
            std::_Exit(0); // on screen: that is the figure; no teardown
        }
    }
    return 1;
}
