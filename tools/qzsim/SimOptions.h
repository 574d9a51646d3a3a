#pragma once
// Command line of the qzsim executable:
//   --family 16|28        family (default: from --model, else 16)
//   --model NAME          QZ16A QZ16D QZ16E QZ28A QZ28D QZ28E (default QZ16A / QZ28A)
//   --host ADDR           IPv4 address to serve on (default 127.0.0.2)
//   --port N              TCP command port (default $QZ_COMMAND_PORT, else 1001)
//   --fw X.Y.Z            firmware version (default 1.2.0)
//   --name TEXT           device name, up to 16 characters (default "QZ Simulator")
//   --uid HEX12           unique id, 12 hex digits (default 00515A + last three host octets)
//   --mode LAN|WLAN       connection mode (default LAN)
//   --listen-port N       the program's listener port, where announcements and forwarded
//                         messages go (default $QZ_LISTEN_PORT, else 41016)
//   --announce HOST[:N]   an announcement target (repeatable; default 127.0.0.1 at the
//                         listener port)
//   --no-announce         send no announcements
//   --quiet-meters        answer the meter and analyser polls with silence instead of the
//                         moving demo scenes
//   --bootloader          start in firmware-update mode: model code 255, takes a firmware image
//   --write-image FILE    write a firmware image of --family and --fw to FILE and end
//   --image-size N        the image's size in bytes (default 65536)
//   --write-factory FILE  write the factory preset file of --family (its factory mix block in
//                         the program's record order) to FILE and end

#include "qzsim/SimTypes.h"

#include <QProcessEnvironment>
#include <QStringList>

namespace qzsim {

inline constexpr int kDefaultCommandPort = 1001;
inline constexpr int kDefaultListenPort = 41016;

struct SimOptions {
    SimConfig config;
    bool demoMeters = true;  // the moving scenes of the meters and the analyser
    QString writeImage;  // when set: write a firmware image there instead of serving
    int imageSize = 65536;
    QString writeFactory;  // when set: write the family's factory preset file there instead of serving
    QString error;  // empty when the command line was valid
};

SimOptions ParseSimOptions(const QStringList& arguments, const QProcessEnvironment& environment);

}  // namespace qzsim
