// Runs every GoogleTest case inside one QApplication, offscreen unless a platform was chosen.
// A box that no test expected fails the running test and is answered with its default button,
// so a fault that raises a message costs one failed test, never a box left waiting; a file
// dialog no test expected fails it too and is cancelled.
#include "platform/ui/FileDialogService.h"
#include "platform/ui/PromptService.h"

#include <QApplication>
#include <cstdlib>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    qz::ui::PromptService::instance().setDefaultAnswerer([](const qz::ui::PromptRecord& box) {
        ADD_FAILURE() << "Unexpected message box \"" << box.title.toStdString() << "\": \""
                      << box.text.toStdString() << "\"";
        return qz::ui::DefaultAnswer(box.buttons);
    });
    qz::ui::FileDialogService::instance().setDefaultAnswerer([](const qz::ui::FileDialogRequest& request) {
        ADD_FAILURE() << "Unexpected file dialog \"" << request.filter.toStdString() << "\"";
        return QString();
    });
    return RUN_ALL_TESTS();
}
