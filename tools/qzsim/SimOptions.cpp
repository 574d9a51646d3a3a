/*
 * Turns the command line and two environment variables into a SimOptions. The small parsers return
 * nullopt on bad text, and ParseSimOptions() turns that into an error message and stops at the
 * first one. Settings that depend on each other (family and model, unique id and host,
 * announcement targets and listener port) are settled only after the loop, so the order of options
 * does not matter. Callers must check `error` before using the rest, since a failed result still
 * holds whatever was parsed up to then.
 */
#include "qzsim/SimOptions.h"

#include "qzsim/Simulator.h"

#include <QHostAddress>
#include <optional>

namespace qzsim {
namespace {

// Accepts 1 to 65535; empty text, other text, 0 and 65536 all give nullopt.
std::optional<int> ParsePort(const QString& text)
{
    bool ok = false;
    const int port = text.toInt(&ok);
    return ok && port >= 1 && port <= 65535 ? std::optional<int>(port) : std::nullopt;
}

// Needs exactly three parts of 0 to 255: "1.2.0" gives {1, 2, 0}, while "1.2", "1..0" and
// "1.2.256" are rejected.
std::optional<std::array<uint8_t, 3>> ParseVersion(const QString& text)
{
    const QStringList parts = text.split(u'.');
    if (parts.size() != 3) {
        return std::nullopt;
    }
    std::array<uint8_t, 3> version{};
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        const int value = parts[i].toInt(&ok);
        if (!ok || value < 0 || value > 255) {
            return std::nullopt;
        }
        version[static_cast<size_t>(i)] = static_cast<uint8_t>(value);
    }
    return version;
}

std::optional<std::array<uint8_t, 6>> ParseUid(const QString& text)
{
    const QByteArray bytes = QByteArray::fromHex(text.toLatin1());
    // fromHex() skips characters that are not hex digits, so the bytes are turned back into text
    // and compared. "00515A00000G" has 12 characters and still yields 6 bytes, but they read back
    // as 000515A00000 and it is rejected.
    if (text.size() != 12 || bytes.size() != 6 || bytes.toHex().toUpper() != text.toUpper().toLatin1()) {
        return std::nullopt;
    }
    std::array<uint8_t, 6> uid{};
    for (int i = 0; i < 6; ++i) {
        uid[static_cast<size_t>(i)] = static_cast<uint8_t>(bytes[i]);
    }
    return uid;
}

std::optional<Target> ParseTarget(const QString& text, int defaultPort)
{
    const qsizetype colon = text.indexOf(u':');
    Target target{colon < 0 ? text : text.left(colon), defaultPort};
    if (colon >= 0) {
        const auto port = ParsePort(text.mid(colon + 1));
        if (!port) {
            return std::nullopt;
        }
        target.port = *port;
    }
    // QHostAddress only parses literal addresses and looks up no names, so a host name is rejected
    // here.
    if (QHostAddress(target.host).protocol() != QAbstractSocket::IPv4Protocol) {
        return std::nullopt;
    }
    return target;
}

}  // namespace

SimOptions ParseSimOptions(const QStringList& arguments, const QProcessEnvironment& environment)
{
    SimOptions result;
    SimConfig& config = result.config;
    // A missing or invalid environment value falls back to the default without an error, unlike a
    // bad --port.
    config.port = ParsePort(environment.value(QStringLiteral("QZ_COMMAND_PORT"))).value_or(kDefaultCommandPort);
    int listenPort = ParsePort(environment.value(QStringLiteral("QZ_LISTEN_PORT"))).value_or(kDefaultListenPort);
    // 0 and -1 mean "not given"; the real values are worked out after the loop.
    int family = 0;
    int model = -1;
    bool announce = true;
    bool uidGiven = false;
    QStringList targets;

    const auto fail = [&](const QString& message) {
        result.error = message;
        return result;
    };
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& option = arguments[i];
        if (option == QLatin1String("--no-announce")) {
            announce = false;
            continue;
        }
        if (option == QLatin1String("--quiet-meters")) {
            result.demoMeters = false;
            continue;
        }
        if (option == QLatin1String("--bootloader")) {
            config.bootloader = true;
            continue;
        }
        // The options without a value are dealt with above, so whatever gets here must have one
        // after it. An unknown option in last place is therefore reported here, and elsewhere by
        // the final else.
        if (i + 1 >= arguments.size()) {
            return fail(QStringLiteral("missing value or unknown option: ") + option);
        }
        const QString value = arguments[++i];
        if (option == QLatin1String("--family")) {
            // toInt() gives 0 for text that is not a number, which the range check below rejects
            // as well.
            family = value.toInt();
            if (family != 16 && family != 28) {
                return fail(QStringLiteral("--family must be 16 or 28"));
            }
        } else if (option == QLatin1String("--model")) {
            model = ModelCodeOf(value);
            if (model < 0) {
                return fail(QStringLiteral("unknown model: ") + value);
            }
        } else if (option == QLatin1String("--host")) {
            if (QHostAddress(value).protocol() != QAbstractSocket::IPv4Protocol) {
                return fail(QStringLiteral("--host needs an IPv4 address"));
            }
            config.host = value;
        } else if (option == QLatin1String("--port")) {
            const auto port = ParsePort(value);
            if (!port) {
                return fail(QStringLiteral("--port needs 1..65535"));
            }
            config.port = *port;
        } else if (option == QLatin1String("--listen-port")) {
            const auto port = ParsePort(value);
            if (!port) {
                return fail(QStringLiteral("--listen-port needs 1..65535"));
            }
            listenPort = *port;
        } else if (option == QLatin1String("--fw")) {
            const auto version = ParseVersion(value);
            if (!version) {
                return fail(QStringLiteral("--fw needs X.Y.Z"));
            }
            config.firmware = *version;
        } else if (option == QLatin1String("--name")) {
            // A longer name is cut to 16 characters, not refused.
            config.name = value.left(16);
        } else if (option == QLatin1String("--uid")) {
            const auto uid = ParseUid(value);
            if (!uid) {
                return fail(QStringLiteral("--uid needs 12 hexadecimal digits"));
            }
            config.uniqueId = *uid;
            uidGiven = true;
        } else if (option == QLatin1String("--mode")) {
            if (value.compare(QLatin1String("LAN"), Qt::CaseInsensitive) == 0) {
                config.connectionMode = 0;
            } else if (value.compare(QLatin1String("WLAN"), Qt::CaseInsensitive) == 0) {
                config.connectionMode = 1;
            } else {
                return fail(QStringLiteral("--mode must be LAN or WLAN"));
            }
        } else if (option == QLatin1String("--announce")) {
            // Kept as text for now: a later --listen-port may still change the default port of a
            // target that names none.
            targets << value;
        } else if (option == QLatin1String("--write-image")) {
            result.writeImage = value;
        } else if (option == QLatin1String("--write-factory")) {
            result.writeFactory = value;
        } else if (option == QLatin1String("--image-size")) {
            bool ok = false;
            result.imageSize = value.toInt(&ok);
            if (!ok || result.imageSize < 11 || result.imageSize > 16 * 1024 * 1024) {
                return fail(QStringLiteral("--image-size needs 11..16777216"));
            }
        } else {
            return fail(QStringLiteral("unknown option: ") + option);
        }
    }

    // Model codes from 16 up belong to family 28, lower ones to 16; 0 means no model was given.
    // Code 17 with --family 16 thus fails the check below.
    const int modelFamily = model < 0 ? 0 : (model >= 16 ? 28 : 16);
    if (family != 0 && modelFamily != 0 && family != modelFamily) {
        return fail(QStringLiteral("--model does not belong to --family"));
    }
    // An explicit family wins, then the model's, then 16. Without a model, the family's first code
    // is used: 16 for family 28, otherwise 0.
    config.family = family != 0 ? family : (modelFamily != 0 ? modelFamily : 16);
    config.modelCode = static_cast<uint8_t>(model >= 0 ? model : (config.family == 28 ? 16 : 0));
    if (!uidGiven) {
        const quint32 ip = QHostAddress(config.host).toIPv4Address();
        config.uniqueId = {0x00, 0x51, 0x5A, static_cast<uint8_t>(ip >> 16), static_cast<uint8_t>(ip >> 8),
                           static_cast<uint8_t>(ip)};
    }
    // Set even with --no-announce, as forwarded messages go to the listener port independently of
    // announcements.
    config.forwardPort = listenPort;
    if (announce) {
        if (targets.isEmpty()) {
            targets << QStringLiteral("127.0.0.1");
        }
        for (const QString& text : targets) {
            const auto target = ParseTarget(text, listenPort);
            if (!target) {
                return fail(QStringLiteral("--announce needs HOST or HOST:PORT"));
            }
            config.announceTargets.push_back(*target);
        }
    }
    return result;
}

}  // namespace qzsim
