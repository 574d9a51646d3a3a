/*
 * Holds the two port numbers in atomics, so one thread may read them while another sets them.
 * ApplyNetSettings writes the environment's values first and the arguments' values after them,
 * which is what makes the option win.
 */
#include "platform/net/NetSettings.h"

#include <QString>
#include <atomic>
#include <cstdlib>
#include <optional>

namespace qz::net {
namespace {

std::atomic<int> commandPort{kDefaultCommandPort};
std::atomic<int> listenPort{kDefaultListenPort};

// Surrounding blanks are dropped. Text such as "70000", "abc" or nothing gives no value, and the
// callers then keep the port they had.
std::optional<int> ParsePort(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok || value < 1 || value > 65535) {
        return std::nullopt;
    }
    return value;
}

void ApplyEnv(const char* name, std::atomic<int>& target)
{
    if (const char* value = std::getenv(name)) {
        if (const auto port = ParsePort(QString::fromLocal8Bit(value))) {
            target = *port;
        }
    }
}

}  // namespace

int CommandPort() { return commandPort; }
int ListenPort() { return listenPort; }
// The setters store the number unchecked, so a listener port of 0 can be set here although
// ParsePort refuses it.
void SetCommandPort(int port) { commandPort = port; }
void SetListenPort(int port) { listenPort = port; }

QStringList ApplyNetSettings(const QStringList& arguments)
{
    ApplyEnv(kCommandPortEnv, commandPort);
    ApplyEnv(kListenPortEnv, listenPort);

    struct Option {
        QString name;
        std::atomic<int>* target;
    };
    const Option options[] = {{QString::fromLatin1(kCommandPortOption), &commandPort},
                              {QString::fromLatin1(kListenPortOption), &listenPort}};

    QStringList rest;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& arg = arguments[i];
        bool consumed = false;
        for (const Option& option : options) {
            QString value;
            // An option that stands last without a value does not match and stays in the returned
            // list.
            if (arg == option.name && i + 1 < arguments.size()) {
                // Stepping the index skips the value too: "x --command-port 2001 y" sets 2001 and
                // returns "x y".
                value = arguments[++i];
            } else if (arg.startsWith(option.name + u'=')) {
                value = arg.mid(option.name.size() + 1);
            } else {
                continue;
            }
            if (const auto port = ParsePort(value)) {
                *option.target = *port;
            }
            // An option with an unusable value is removed as well; only its port is ignored.
            consumed = true;
            break;
        }
        if (!consumed) {
            rest << arg;
        }
    }
    return rest;
}

}  // namespace qz::net
