// qzsim: one simulated QZ mixer on a loopback (or other local) address, for the demo and for
// trying the program without hardware. Options: see SimOptions.h.
#include "qzsim/DemoScenes.h"
#include "qzsim/FactoryFile.h"
#include "qzsim/FirmwareImage.h"
#include "qzsim/SimOptions.h"
#include "qzsim/Simulator.h"
#include "qzsim/UsbStick.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <QTimer>

// Exits with 2 for bad options and 1 when a file cannot be written or the port cannot be opened.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const qzsim::SimOptions options =
        qzsim::ParseSimOptions(app.arguments().mid(1), QProcessEnvironment::systemEnvironment());
    QTextStream err(stderr);
    if (!options.error.isEmpty()) {
        err << "qzsim: " << options.error << "\n";
        return 2;
    }
    // Writing a file is a job of its own that ends before a simulator is made. If both kinds are
    // requested, only the image is written.
    if (!options.writeImage.isEmpty()) {
        if (!qzsim::WriteFirmwareImage(options.writeImage, options.config.family, options.config.firmware,
                                       static_cast<size_t>(options.imageSize))) {
            err << "qzsim: cannot write " << options.writeImage << "\n";
            return 1;
        }
        return 0;
    }
    if (!options.writeFactory.isEmpty()) {
        if (!qzsim::WriteFactoryFile(options.writeFactory, options.config.family)) {
            err << "qzsim: cannot write " << options.writeFactory << "\n";
            return 1;
        }
        return 0;
    }
    qzsim::Simulator sim(options.config);
    // The scenes are set up before Start, so they are in place when listening begins.
    qzsim::UseDemoScenes(sim, options);
    if (!sim.Start()) {
        err << "qzsim: cannot listen on " << options.config.host << ":" << options.config.port
            << " (ports below 1024 need privileges; set QZ_COMMAND_PORT or --port)\n";
        return 1;
    }
    err << "qzsim: family " << options.config.family << " model code " << int(options.config.modelCode)
        << " \"" << options.config.name << "\" on " << options.config.host << ":" << sim.Port()
        << (options.config.bootloader ? " (in its boot loader)" : "") << "\n";
    // The stream is buffered and exec below blocks, so without this the line could stay unseen
    // while the simulator runs.
    err.flush();
    // The USB stick's playback and recording times run with the wall clock.
    QElapsedTimer running;
    running.start();
    QTimer usbClock;
    QObject::connect(&usbClock, &QTimer::timeout, [&] {
        // Whole seconds, rounded down: 2750 ms gives 2. Several ticks therefore pass the same
        // value, which SetClock ignores.
        const auto seconds = static_cast<uint32_t>(running.elapsed() / 1000);
        sim.WithUsbStick([seconds](qzsim::UsbStick& stick) { stick.SetClock(seconds); });
    });
    // Four ticks a second keep the stick about a quarter second behind at most, as long as the
    // event loop is not held up.
    usbClock.start(250);
    return app.exec();
}
