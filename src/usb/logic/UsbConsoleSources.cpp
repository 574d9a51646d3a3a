// The SOURCE panel and the file span: the recording sources of REC L and REC R in the selected
// device's setup record, their checks, command 51 with the masks of a page and command 52.
#include "usb/logic/UsbConsole.h"

#include "link/DeviceSlots.h"
#include "link/LinkContext.h"
#include "link/UsbFrames.h"
#include "link/UsbSendCommand.h"
#include "state/ChannelMask.h"
#include "state/DeviceImage.h"
#include "state/RecordField.h"

#include <algorithm>
#include <bit>

namespace qz::usb {

namespace {

constexpr int kSrcTypeOffset = 208;
constexpr int kInMaskOffset = 209;
constexpr int kFileSpanMax = 12;
constexpr int kInputsPerSide = 32;
constexpr int kBusesPerSide = 8;
constexpr int kMainBit = 0;

// Where the family keeps its source fields (setup record offsets) and how many inputs and
// buses its pages have.
struct SourceFields {
    int maskBytes;
    int preGeq;
    int out;
    int span;
    int channels;
    int buses;
    int monBit;
};
constexpr SourceFields kFields16{2, 213, 215, 217, 16, 6, 5};
constexpr SourceFields kFields28{4, 217, 219, 221, 30, 8, 7};

const SourceFields& FieldsOf(int family) { return family == 1 ? kFields28 : kFields16; }

MaskRef InMaskRef(int family, int side) { return {kInMaskOffset + side, 2, FieldsOf(family).maskBytes}; }

int SideOf(int index, int perSide) { return index >= perSide ? 1 : 0; }

}  // namespace

std::span<uint8_t> UsbConsole::Setup()
{
    DeviceImage& image = host_.Image();
    const auto slot = static_cast<std::size_t>(SelectedDeviceOf(image));
    if (Family() == 1)
        return RecordBytes(image.DeviceSetup28[slot]);
    return RecordBytes(image.DeviceSetup16[slot]);
}

uint32_t UsbConsole::InputMask(int side) { return ReadMask(Setup(), InMaskRef(Family(), side)); }

uint8_t& UsbConsole::BusMask(int page, int side)
{
    const SourceFields& f = FieldsOf(Family());
    return Setup()[static_cast<std::size_t>((page == kSourceOutput ? f.out : f.preGeq) + side)];
}

uint8_t& UsbConsole::FileSpan() { return Setup()[static_cast<std::size_t>(FieldsOf(Family()).span)]; }

void UsbConsole::PaintSources()
{
    const SourceFields& f = FieldsOf(Family());
    PrintSourceCh(Setup()[kSrcTypeOffset]);
    for (int side = 0; side < 2; ++side)
        for (int c = 0; c < f.channels; ++c)
            PrintInpSourceCh(side * kInputsPerSide + c);
    for (int side = 0; side < 2; ++side) {
        PaintLowestBus(kSourceOutput, side);
        PaintLowestBus(kSourcePreGeq, side);
    }
    ShowFileSpan();
}

// A stored span of 0 or above 12 is shown as 1 or 12; the record keeps what the mixer holds.
void UsbConsole::ShowFileSpan()
{
    look_.FileSpanIndex = std::clamp<int>(FileSpan(), 1, kFileSpanMax) - 1;
}

// What the status answer reports differs from the record: the record takes it and the panel
// shows it. Nothing is sent back.
void UsbConsole::PollSources()
{
    const UsbStatusReport& r = ops_.Report;
    const SourceFields& f = FieldsOf(Family());
    uint8_t& type = Setup()[kSrcTypeOffset];
    if (type != r.SrcType) {
        type = r.SrcType;
        PrintSourceCh(type);
    }
    for (int side = 0; side < 2; ++side) {
        const auto reported = r.InMask[static_cast<std::size_t>(side)];
        uint32_t mask = 0;
        for (int j = 0; j < f.maskBytes; ++j)
            mask = (mask << 8) | reported[static_cast<std::size_t>(j)];
        if (InputMask(side) == mask)
            continue;
        WriteMask(Setup(), InMaskRef(Family(), side), mask);
        for (int c = 0; c < f.channels; ++c)
            PrintInpSourceCh(side * kInputsPerSide + c);
    }
    for (int page : {kSourcePreGeq, kSourceOutput}) {
        const auto& reported = page == kSourceOutput ? r.OutMask : r.PreGeqMask;
        for (int side = 0; side < 2; ++side) {
            uint8_t& mask = BusMask(page, side);
            if (mask == reported[static_cast<std::size_t>(side)])
                continue;
            mask = reported[static_cast<std::size_t>(side)];
            PaintLowestBus(page, side);
        }
    }
    if (FileSpan() != r.FileSpan) {
        FileSpan() = r.FileSpan;
        ShowFileSpan();
    }
}

// The lowest set bus bit of the side is shown lit; a side with none is left as it is.
void UsbConsole::PaintLowestBus(int page, int side)
{
    const uint32_t buses = BusMask(page, side) & ((1u << FieldsOf(Family()).buses) - 1);
    if (buses == 0)
        return;
    const int index = std::countr_zero(buses) + side * kBusesPerSide;
    if (page == kSourceOutput)
        PrintOutputSourceCh(index);
    else
        PrintPreGEQSourceCh(index);
}

void UsbConsole::PrintSourceCh(int index) { look_.SourceType = index; }

void UsbConsole::PrintInpSourceCh(int index)
{
    if (index < 0 || index >= kInputChecks)
        return;
    look_.InputChecks[static_cast<std::size_t>(index)] =
        MaskBit(InputMask(SideOf(index, kInputsPerSide)), index % kInputsPerSide);
}

void UsbConsole::LightBus(std::array<bool, kBusChecks>& checks, int index)
{
    if (index < 0 || index >= kBusChecks)
        return;
    const int first = SideOf(index, kBusesPerSide) * kBusesPerSide;
    for (int k = first; k < first + kBusesPerSide; ++k)
        checks[static_cast<std::size_t>(k)] = k == index;
}

void UsbConsole::LabelButtonSrcType_Click(int index)
{
    uint8_t& type = Setup()[kSrcTypeOffset];
    if (type == index)
        return;
    type = static_cast<uint8_t>(index);
    PrintSourceCh(index);
    SendSources(index);
}

void UsbConsole::ImageCheckCh_Click(int index)
{
    if (index < 0 || index >= kInputChecks)
        return;
    const int side = SideOf(index, kInputsPerSide);
    const MaskRef ref = InMaskRef(Family(), side);
    WriteMask(Setup(), ref, ToggleMaskBit(ReadMask(Setup(), ref), index % kInputsPerSide));
    PrintInpSourceCh(index);
    SendSources(kSourceInput);
}

void UsbConsole::BusClick(int page, int index)
{
    if (index < 0 || index >= kBusChecks)
        return;
    const SourceFields& f = FieldsOf(Family());
    const int side = SideOf(index, kBusesPerSide);
    const int bus = index % kBusesPerSide;
    uint8_t& mask = BusMask(page, side);
    if (MaskBit(mask, bus))
        return;
    const auto only = static_cast<uint8_t>(1u << bus);
    mask = only;
    const auto print = [&](int i) { page == kSourceOutput ? PrintOutputSourceCh(i) : PrintPreGEQSourceCh(i); };
    print(index);
    // Main and Mon take both sides; an Aux bus takes the partner along only from Main or Mon.
    const uint8_t mon = static_cast<uint8_t>(1u << f.monBit);
    uint8_t& partner = BusMask(page, 1 - side);
    const int partnerIndex = side == 0 ? index + kBusesPerSide : index - kBusesPerSide;
    if (bus < f.buses) {
        const bool mainOrMon = bus == kMainBit || bus == f.monBit;
        if (mainOrMon || partner == 1 || partner == mon) {
            partner = only;
            print(partnerIndex);
        }
    }
    SendSources(page);
}

void UsbConsole::ComboFileSpan_Click(int listIndex)
{
    LinkContext& link = host_.Link();
    if (link.ControlsBeingSet)
        return;
    FileSpan() = static_cast<uint8_t>(listIndex + 1);
    look_.FileSpanIndex = listIndex;
    UsbSendCommand(link, SelectedDeviceOf(host_.Image()), CmdUsbFileSpan, {FileSpan()});
}

// Command 51 with the page's masks of both sides; a1 is the record's source type whatever the
// page. Family 0 carries the two-byte values in a2..a5, family 1 the four-byte values in
// SendBuffer.
void UsbConsole::SendSources(int page)
{
    std::array<uint32_t, 2> value{};
    for (int side = 0; side < 2; ++side)
        value[static_cast<std::size_t>(side)] = page == kSourceInput ? InputMask(side) : BusMask(page, side);
    LinkContext& link = host_.Link();
    CommandArgs args{Setup()[kSrcTypeOffset]};
    if (Family() == 1) {
        WriteMask(link.SendBuffer, {0, 1, 4}, value[0]);
        WriteMask(link.SendBuffer, {4, 1, 4}, value[1]);
    } else {
        WriteMask(args, {1, 1, 2}, value[0]);
        WriteMask(args, {3, 1, 2}, value[1]);
    }
    UsbSendCommand(link, SelectedDeviceOf(host_.Image()), CmdUsbSource, args);
}

}  // namespace qz::usb
