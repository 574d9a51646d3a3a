// A burst of datagrams from many hosts through the announcement handler, the way the listener
// delivers them: every question is answered "No" so no connect starts, and the grid keeps only
// whole unique ids however the announcements are formed.

#include "FuzzSupport.h"

#include "link/LinkContext.h"
#include "link/connect/AnnounceMessage.h"
#include "link/connect/ConnectContext.h"
#include "link/connect/ConnectScreens.h"
#include "link/connect/DeviceAnnounce.h"
#include "platform/ui/PromptService.h"
#include "state/DeviceImage.h"

#include <numeric>

namespace {

constexpr std::size_t kMaxMessage = 40;

// One datagram: a flags byte (bit 0 reachable, bits 1..3 the host, bit 4 a valid sum), a length
// byte, then the message.
void AppendDatagram(std::vector<uint8_t>& input, uint8_t flags, std::vector<uint8_t> msg)
{
    input.push_back(flags);
    input.push_back(static_cast<uint8_t>(msg.size()));
    input.insert(input.end(), msg.begin(), msg.end());
}

std::vector<uint8_t> Announcement(uint8_t mode, uint8_t model, uint8_t idByte)
{
    std::vector<uint8_t> msg(qz::connect::kAnnounceLength, ' ');
    msg[0] = qz::connect::kAnnounceKind;
    msg[1] = mode;
    msg[2] = model;
    msg[8] = idByte;
    msg[9] = 'Q';
    return msg;
}

}  // namespace

namespace qz::fuzz {

std::vector<std::vector<uint8_t>> Seeds()
{
    std::vector<uint8_t> burst;
    AppendDatagram(burst, 0x11, Announcement(0, 0, 1));
    AppendDatagram(burst, 0x13, Announcement(1, 17, 2));
    AppendDatagram(burst, 0x10, Announcement(0, 255, 3));
    AppendDatagram(burst, 0x11, Announcement(0, 0, 1));
    AppendDatagram(burst, 0x05, {0x16, 1, 2});
    return {burst};
}

}  // namespace qz::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace qz;
    qz::fuzz::EnsureGuiApplication();
    ui::ScopedPromptAnswers answers([](const ui::PromptRecord&) { return ui::PromptAnswer::No; });

    auto image = std::make_unique<DeviceImage>();
    LinkContext link(nullptr, image.get());
    link.IsAltKeyDown = [] { return false; };
    ConnectScreens screens;
    ConnectContext ctx(link, *image, screens);

    qz::fuzz::FuzzInput input(data, size);
    while (input.Remaining() > 0) {
        const uint8_t flags = input.Byte();
        std::vector<uint8_t> msg;
        const auto part = input.Bytes(input.Byte() % (kMaxMessage + 1));
        msg.assign(part.begin(), part.end());
        if ((flags & 0x10) && msg.size() == connect::kAnnounceLength)
            msg.back() = static_cast<uint8_t>(std::accumulate(msg.begin(), msg.end() - 1, 0u));
        const QString host = QStringLiteral("127.0.0.%1").arg(20 + ((flags >> 1) & 7));
        UDP_DeviceAnnounce(ctx, host, QByteArray(reinterpret_cast<const char*>(msg.data()), static_cast<qsizetype>(msg.size())),
                           (flags & 1) != 0);
    }

    for (int row = 1; row <= connect::DeviceGrid::kLastRow; ++row) {
        const std::size_t idLength = ctx.Grid.Cell(row, connect::ColUniqueId).size();
        QZ_FUZZ_CHECK(idLength == 0 || idLength == 12);
    }
    for (const DeviceEntry& entry : image->DeviceTable)
        QZ_FUZZ_CHECK(entry.UniqueId.empty() || entry.UniqueId.size() == 12);
    return 0;
}
