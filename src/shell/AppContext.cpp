#include "shell/AppContext.h"

#include "platform/net/AnnounceListener.h"
#include "platform/net/LinkClient.h"
#include "shell/MDIFrmMain.h"

#include <QApplication>

namespace qz {

AppContext::AppContext() : Link(nullptr, &Image), Connect(Link, Image, *this)
{
    Link.Screens = this;
}

AppContext::~AppContext() = default;

bool AppContext::MainWindowMinimized()
{
    return MainWindow != nullptr && MainWindow->isMinimized();
}

void AppContext::MaximizeMainWindow()
{
    if (MainWindow != nullptr) {
        MainWindow->showMaximized();
    }
}

void AppContext::SetMainCaption(const std::string& caption)
{
    if (MainWindow != nullptr) {
        MainWindow->setWindowTitle(QString::fromStdString(caption));
    }
}

void AppContext::SetDefaultCursor()
{
    while (QApplication::overrideCursor() != nullptr) {
        QApplication::restoreOverrideCursor();
    }
}

} // namespace qz
