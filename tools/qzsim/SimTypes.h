#pragma once
// Plain types of the mixer simulator: its configuration, fault modes and frame log entries.

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace qzsim {

// Where announcements are sent.
struct Target {
    QString host;
    int port = 0;
};

struct SimConfig {
    int family = 16;                  // 16 or 28
    uint8_t modelCode = 0;            // 0..2 (16), 16..18 (28), 255 = boot loader
    QString host = QStringLiteral("127.0.0.2");
    int port = 0;                     // TCP command port; 0 = any free port (see Simulator::Port)
    std::array<uint8_t, 3> firmware{1, 2, 0};  // new enough for both families
    QString name = QStringLiteral("QZ Simulator");
    std::array<uint8_t, 6> uniqueId{0x00, 0x51, 0x5A, 0x00, 0x00, 0x01};
    uint8_t connectionMode = 0;       // 0 LAN, 1 WLAN
    std::vector<Target> announceTargets;  // empty = no announcements
    int announceIntervalMs = 1000;    // 0 = only on AnnounceNow()
    int forwardPort = 0;              // UDP port of the clients' listeners; 0 = no forwarding
    bool bootloader = false;          // starts in firmware-update mode (see BootLoader.h)
    bool keepsClientIds = false;      // a client connecting again from the same address gets the id
                                      // it had before, instead of the next one
};

enum class FaultKind {
    None,
    NoAnswer,          // the frame is read and logged, nothing is answered
    AllZeroAnswer,     // an answer of the right length, every byte 0
    NoEndByte,         // the right answer, its last byte 0x00 instead of 0xF7
    PartialAnswer,     // only the first `partialBytes` bytes of the answer
    CloseConnection,   // the connection is closed instead of answering
    CloseAndRefuse,    // as CloseConnection, and new connections are refused from then on, until
                       // Simulator::SetRefuseConnections(false)
    Delay,             // the right answer after `delayMs`
    LateAnswer,        // the right answer, held back until Simulator::SendLateAnswers (dropped when
                       // the link closes first): late whatever the client's time-out
    ForeignId,         // the right answer, `clientId` in byte 2 instead of the client's id
};

struct Fault {
    FaultKind kind = FaultKind::None;
    int times = -1;        // how many frames of the code it hits; -1 = until cleared
    int delayMs = 0;       // Delay
    int partialBytes = 0;  // PartialAnswer
    int after = 0;         // frames of the code answered as usual before the fault hits
    uint8_t clientId = 0;  // ForeignId
};

struct LogEntry {
    enum class Kind {
        Connected,   // a client connected; `client` is the id it was given
        Frame,       // a complete frame arrived; `bytes` holds it
        Ack,         // the one-byte acknowledgement after an answer
        Answer,      // what the simulator sent back (after any fault)
        Forwarded,   // a forwarded message sent to client `client`
        Closed,      // the client's connection ended
        LoaderMessage,  // a whole boot-loader message arrived; `bytes` holds it
    };
    Kind kind = Kind::Frame;
    int client = 0;
    std::vector<uint8_t> bytes;
};

}  // namespace qzsim
