#pragma once
// The two ports of our transport. The command port is the TCP port of a mixer's command link
// (1001 unless overridden); the listener port is the UDP port on which this program receives
// announcements and forwarded messages (unprivileged, so the program runs as a normal user).
// Both can be set by environment variable and by command-line option; the option wins.

#include <QStringList>
#include <cstdint>

namespace qz::net {

inline constexpr int kDefaultCommandPort = 1001;
inline constexpr int kDefaultListenPort = 41016;
inline constexpr const char* kCommandPortEnv = "QZ_COMMAND_PORT";
inline constexpr const char* kListenPortEnv = "QZ_LISTEN_PORT";
inline constexpr const char* kCommandPortOption = "--command-port";
inline constexpr const char* kListenPortOption = "--listen-port";

// The port a link really uses when the program asks for the command port (1001).
int CommandPort();
// The UDP port the announcement listener binds; 0 lets the system choose a free one (tests).
int ListenPort();

void SetCommandPort(int port);
void SetListenPort(int port);

// Reads QZ_COMMAND_PORT / QZ_LISTEN_PORT, then "--command-port N" / "--command-port=N" and
// "--listen-port N" / "--listen-port=N" from the arguments. Values outside 1..65535 are ignored.
// Returns the arguments with the port options removed.
QStringList ApplyNetSettings(const QStringList& arguments);

}  // namespace qz::net
