/*
 * Turns the command line into a SoakOptions value, reading it as pairs of name and value. The
 * whole-number options come from a table of names, fields and lower limits, while the seed and the
 * memory limit are parsed on their own. The first bad pair ends the parse with a message and no
 * options.
 */
#include "soak/SoakOptions.h"

#include <algorithm>
#include <iterator>

namespace qz::soak {

namespace {

struct IntOption {
    const char* name;
    int SoakOptions::*field;
    int lowest;
};

const IntOption kIntOptions[] = {
    {"--seconds", &SoakOptions::seconds, 1},
    {"--fault-every-ms", &SoakOptions::faultEveryMs, 100},
    {"--edit-every-ms", &SoakOptions::editEveryMs, 10},
    {"--phase-seconds", &SoakOptions::phaseSeconds, 5},
    {"--quiet-every-ms", &SoakOptions::quietEveryMs, 1000},
    {"--receive-timeout-ms", &SoakOptions::receiveTimeoutMs, 100},
};

}  // namespace

std::optional<SoakOptions> ParseSoakOptions(const QStringList& arguments, QString& error)
{
    SoakOptions options;
    // Index 0 is the program's name, so names sit at odd indexes and each value follows its name.
    for (int i = 1; i < arguments.size(); i += 2) {
        const QString& name = arguments[i];
        if (i + 1 >= arguments.size()) {
            error = name + QStringLiteral(" needs a value");
            return std::nullopt;
        }
        const QString& text = arguments[i + 1];
        bool ok = false;
        if (name == QLatin1String("--seed")) {
            options.seed = text.toUInt(&ok);
        } else if (name == QLatin1String("--max-rss-growth")) {
            options.maxRssGrowthPercent = text.toDouble(&ok);
            // A negative limit is refused here, so "reported only" is reached by leaving the
            // option out.
            ok = ok && options.maxRssGrowthPercent >= 0;
        } else {
            const auto option = std::find_if(std::begin(kIntOptions), std::end(kIntOptions),
                                             [&](const IntOption& o) { return name == QLatin1String(o.name); });
            if (option == std::end(kIntOptions)) {
                error = QStringLiteral("unknown option ") + name;
                return std::nullopt;
            }
            const int value = text.toInt(&ok);
            ok = ok && value >= option->lowest;
            // The field is written only after the range check: for --edit-every-ms, 9 is refused
            // and 10 is stored.
            if (ok)
                options.*(option->field) = value;
        }
        if (!ok) {
            error = QStringLiteral("bad value for ") + name + QStringLiteral(": ") + text;
            return std::nullopt;
        }
    }
    return options;
}

}  // namespace qz::soak
