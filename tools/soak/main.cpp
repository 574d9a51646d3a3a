// soak: runs the program against two simulated mixers on loopback for a given time, under polls,
// a second client's edits and faults, and reports memory, processor time, faults survived, stuck
// flags, leaks and whether its records end equal to the mixers' memories. Exit code 0 on a pass.

#include "soak/SoakRun.h"

#include <QApplication>

#include <iostream>

int main(int argc, char** argv)
{
    // Every screen is shown, on no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QString error;
    const auto options = qz::soak::ParseSoakOptions(QApplication::arguments(), error);
    if (!options) {
        std::cerr << error.toStdString() << "\n" << qz::soak::kSoakUsage;
        return 2;
    }
    qz::soak::SoakReport report;
    {
        qz::soak::SoakRun run(*options);
        report = run.Run();
    }
    report.Print(std::cout, *options);
    return report.Failures(*options).empty() ? 0 : 1;
}
