/*
 * Lays out command frames and gives the length of the answer to wait for. BuildCommandFrame writes
 * a four-byte head, then the arguments or a payload copied from the send buffer, then the end
 * byte. The code and the family choose the layout there and the length in ExpectedAnswerLength, so
 * a new long command may need a case in both.
 */
#include "link/CommandFrame.h"

#include <algorithm>
#include <cstdio>

namespace qz {

namespace {

std::vector<uint8_t> FrameHead(uint8_t id, int code)
{
    return {kFrameStart, kFrameMarker, id, static_cast<uint8_t>(code)};
}

void AppendPayload(std::vector<uint8_t>& frame, const LinkBuffer& sendBuffer, std::size_t count)
{
    frame.insert(frame.end(), sendBuffer.begin(), sendBuffer.begin() + count);
}

}  // namespace

std::optional<std::vector<uint8_t>> BuildCommandFrame(uint8_t id, int code, const CommandArgs& args,
                                                      const LinkBuffer& sendBuffer, int family)
{
    std::vector<uint8_t> frame = FrameHead(id, code);
    if (code == CmdMemWrite) {
        // High byte first: 1 and 44 mean 300 bytes. The limit is 769, and the check must precede
        // the copy, which would otherwise read past the buffer.
        const std::size_t count = args[2] * 256u + args[3];
        if (count > sendBuffer.size())
            return std::nullopt;
        frame.insert(frame.end(), args.begin(), args.begin() + 4);
        AppendPayload(frame, sendBuffer, count);
    } else if (code == CmdEfxModulation) {
        AppendPayload(frame, sendBuffer, family == 1 ? 12 : 11);
    } else if (code == CmdUsbSource && family == 1) {
        frame.push_back(args[0]);
        AppendPayload(frame, sendBuffer, 8);
    } else {
        // Ordinary form: 4 head bytes, 8 arguments and the end byte make kOrdinaryFrameLength, 13.
        frame.insert(frame.end(), args.begin(), args.end());
    }
    frame.push_back(kFrameEnd);
    return frame;
}

std::size_t ExpectedAnswerLength(int code, const CommandArgs& args, int family)
{
    switch (code) {
    case CmdIdentify: return 30;
    // Five bytes come on top of the requested data, so arguments 1 and 0 give 256 + 5 = 261.
    case CmdMemRead: return args[2] * 256u + args[3] + 5;
    case CmdMeterPoll: return family == 1 ? 605 : 291;
    case CmdRtaData: return 36;
    case CmdEfxModulation: return family == 1 ? 17 : 16;
    case CmdUsbSource: return family == 1 ? 14 : 13;
    default: return kOrdinaryFrameLength;
    }
}

std::string TraceLine(const std::vector<uint8_t>& frame)
{
    std::string line = "TX:  ";
    const std::size_t shown = std::min(frame.size(), kOrdinaryFrameLength);
    for (std::size_t i = 0; i < shown; ++i) {
        // Room for two digits and the terminator, enough for a byte.
        char hex[4];
        std::snprintf(hex, sizeof hex, "%X", frame[i]);
        if (i > 0)
            line += ' ';
        line += hex;
    }
    return line;
}

}  // namespace qz
