// kudora-saver: the screen saver. "/s" runs it, "/c" (or nothing) sets it up, "/p HANDLE" shows
// a preview inside another window, "/a HANDLE" changes the password where the system has one.
#include "DatabaseLocator.h"
#include "KudoraVersion.h"
#include "SaverCommandLine.h"
#include "SaverContext.h"
#include "SaverWindow.h"
#include "SetupDialog.h"
#include "WindowFinder.h"

#include <QApplication>

using namespace kudora;

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kudora Saver"));
    QApplication::setApplicationVersion(QStringLiteral(KUDORA_VERSION_STRING));

    const SaverCommandLine line =
        SaverCommandLine::Parse(SaverCommandLine::Join(app.arguments().mid(1)));

    SaverContext context;
    context.programDir = QCoreApplication::applicationDirPath();
    context.dataDir = QStringLiteral(KUDORA_INSTALLED_DATA_DIR);

    switch (line.mode) {
    case SaverCommandLine::Mode::Run: {
        // A saver already runs while both of its windows exist, hidden ones included.
        const X11WindowFinder finder;
        if (finder.Exists(QString::fromLatin1(SetupDialog::kCaption)) &&
            finder.Exists(QString::fromLatin1(SaverWindow::kCaption)))
            return 0;
        SetupDialog setup(context, QString());
        setup.winId(); // exists, hidden, so that a further "/s" finds it
        SaverWindow saver(context, setup);
        QObject::connect(&saver, &SaverWindow::ended, &app, [] { QCoreApplication::exit(0); });
        saver.Start();
        return app.exec();
    }
    case SaverCommandLine::Mode::Setup: {
        SetupDialog setup(context, QString());
        setup.show();
        return app.exec();
    }
    case SaverCommandLine::Mode::Preview:
        // No host window: nothing to draw into.
        return 0;
    case SaverCommandLine::Mode::ChangePassword:
        context.platform->ChangePassword(line.handle);
        return 0;
    case SaverCommandLine::Mode::None:
        return 0;
    }
    return 0;
}
