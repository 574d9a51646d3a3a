// qzconsole: the desktop control surface for the mixers.
#include "platform/net/NetSettings.h"
#include "platform/ui/SharedIconStyle.h"
#include "shell/AppContext.h"
#include "shell/FrmSplash.h"
#include "shell/MDIFrmMain.h"
#include "shell/StartOptions.h"

#include <QApplication>

// Locals are destroyed in reverse order, so the splash and main window go before the context they
// use.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setStyle(new qz::ui::SharedIconStyle);
    const qz::StartOptions options = qz::ParseStartOptions(qz::net::ApplyNetSettings(QApplication::arguments()));
    // Closing the last window does not end the event loop; something must ask for the exit.
    app.setQuitOnLastWindowClosed(false);

    qz::AppContext ctx;
    qz::MDIFrmMain mainWindow(ctx);
    qz::FrmSplash splash(ctx, mainWindow);
    // Armed before the splash appears, so the main window's first show is not missed.
    qz::ArmStartOptions(options, ctx, mainWindow, splash);
    splash.show();
    return app.exec();
}
