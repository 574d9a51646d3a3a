// The simulator's side of a command link: any byte stream, cut into any pieces, is split into
// items that keep every byte in order, and each whole frame gets an answer of exactly the length
// the client waits for.

#include "FuzzSupport.h"

#include "qzsim/CommandProcessor.h"
#include "qzsim/FrameReader.h"

namespace {

std::vector<uint8_t> Frame(uint8_t code, std::vector<uint8_t> args)
{
    std::vector<uint8_t> frame{0xF0, 0x16, 0, code};
    args.resize(8, 0);
    frame.insert(frame.end(), args.begin(), args.end());
    frame.push_back(0xF7);
    return frame;
}

}  // namespace

namespace qz::fuzz {

// Input: family flag, piece-length seed, then the stream.
std::vector<std::vector<uint8_t>> Seeds()
{
    std::vector<uint8_t> stream{0, 7};
    for (const auto& frame : {Frame(0, {}), Frame(16, {0, 0, 1, 0}), Frame(26, {}), Frame(1, {1, 2, 3, 4}),
                              Frame(55, {2}), Frame(56, {3}), Frame(50, {0})}) {
        stream.insert(stream.end(), frame.begin(), frame.end());
        stream.push_back(0x00);
    }
    std::vector<uint8_t> write{1, 3, 0xF0, 0x16, 0, 17, 0x01, 0x00, 0x00, 0x04, 1, 2, 3, 4, 0xF7, 0x00};
    std::vector<uint8_t> usb{0, 1, 0xF0, 0x16, 0, 54, 0, 0, 3, 'a', 'b', 'c', 1, 2, 3, 4, 0xF7,
                             0xF0, 0x16, 0, 49, 0, 9, 'x', 'y', 0xF7, 0x55};
    return {stream, write, usb};
}

}  // namespace qz::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace qzsim;
    qz::fuzz::FuzzInput input(data, size);
    SimConfig config;
    config.family = input.Flag() ? 28 : 16;
    uint32_t pieces = input.Byte() | 1u;
    const auto stream = input.Rest();

    DeviceMemory memory(config);
    MeterScene meters(config.family);
    CommandProcessor processor(config, memory, meters);
    FrameReader reader(config.family);

    std::size_t given = 0;
    std::size_t taken = 0;
    bool ackExpected = false;
    while (given < stream.size()) {
        pieces = pieces * 1103515245u + 12345u;
        const std::size_t piece = std::min<std::size_t>(stream.size() - given, 1 + (pieces >> 16) % 40);
        reader.Append(stream.data() + given, piece);
        given += piece;
        while (const auto item = reader.Next(ackExpected)) {
            QZ_FUZZ_CHECK(!item->bytes.empty());
            QZ_FUZZ_CHECK(std::equal(item->bytes.begin(), item->bytes.end(), stream.begin() + static_cast<long>(taken)));
            taken += item->bytes.size();
            ackExpected = false;
            if (item->kind != FrameReader::ItemKind::Frame)
                continue;
            const auto outcome = processor.Handle(item->bytes, 3);
            // USB answers that carry a name or an entry are longer than their first part.
            const auto length = static_cast<std::size_t>(CommandProcessor::AnswerLength(config.family, item->bytes));
            const bool named = item->bytes[3] >= 48 && item->bytes[3] <= 54;
            QZ_FUZZ_CHECK(named ? outcome.answer.size() >= length : outcome.answer.size() == length);
            QZ_FUZZ_CHECK(outcome.answer.front() == 0xF0 && outcome.answer.back() == 0xF7);
            ackExpected = true;
        }
    }
    QZ_FUZZ_CHECK(taken + reader.Buffered() == stream.size());
    return 0;
}
