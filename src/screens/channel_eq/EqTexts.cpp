/*
 * Turns gain and Q codes into values before formatting them with at most one decimal, and reads
 * typed text back through the kit's number parser.
 */
#include "screens/channel_eq/EqTexts.h"

#include "platform/ui/NumberText.h"
#include "screens/channel_eq/EqBandValues.h"

namespace qz::channel_eq {

std::string GainText(int code) { return DecibelText(GainDb(code)); }

std::string QText(int code) { return ui::FormatNumber(QValue(code), 1).toStdString(); }

std::string DecibelText(double db) { return ui::FormatNumber(db, 1).toStdString(); }

std::optional<double> NumberOf(const std::string& text) { return ui::ParseTypedNumber(QString::fromStdString(text)); }

} // namespace qz::channel_eq
