/*
 * Links and unlinks channel pairs, either on the user's click or on a state handed in from
 * elsewhere. Both ways set the host's pair state first and then call LoadCopyInCh, which copies
 * the first channel's settings over the second and repaints what shows them. Only the click asks
 * for consent, writes the link mask and sends a command.
 */
#include "screens/channel/ChannelConsole.h"

#include "platform/ui/PromptService.h"
#include "state/DeviceImage.h"
#include "state/LinkedChannelCopy.h"

#include <QString>

namespace qz::channel {

void ChannelConsole::LabelLinkIn_Click()
{
    const int p = ShownChannel() / 2;
    const MaskRef ref = LinkMaskRef(f_);
    uint32_t mask = MaskValue(ref);
    if (!MaskBit(mask, p)) {
        // Linking copies the pair's first channel into its second: ask first.
        const QString title = QStringLiteral("Link Input Ch.%1 and Ch.%2").arg(2 * p + 1).arg(2 * p + 2);
        const QString text =
            QStringLiteral("The Link function will copy the Ch.%1 to Ch%2\r\ndo you want to continue?").arg(2 * p + 1).arg(2 * p + 2);
        if (ui::PromptService::instance().ask(text, title, ui::PromptIcon::None, ui::PromptButtons::YesNo) !=
            ui::PromptAnswer::Yes)
            return;
    }
    // Reached without a question when unlinking, since nothing is overwritten then.
    mask = ToggleMaskBit(mask, p);
    WriteMask(Record(), ref, mask);
    const int state = MaskBit(mask, p) ? 1 : 0;
    // Must precede LoadCopyInCh, which does nothing unless the host reports the pair as linked.
    host_.SetPairLinked(f_.family, Slot(), p, state);
    LoadCopyInCh(p);
    PaintLink(p);
    Send(21, 0, static_cast<uint8_t>(p), static_cast<uint8_t>(state));
}

// Neither writes the mask nor sends, so the caller answers for the record's link bit.
void ChannelConsole::LabelLinkInExtenal(int pair, int state)
{
    if (pair < 0 || pair >= f_.pairs)
        return;
    host_.SetPairLinked(f_.family, Slot(), pair, state);
    LoadCopyInCh(pair);
    PaintLink(pair);
}

void ChannelConsole::LoadCopyInCh(int pair)
{
    // An unlinked pair stops here, so both channels keep their present values.
    if (pair < 0 || pair >= f_.pairs || host_.PairLinked(f_.family, Slot(), pair) != 1)
        return;
    // Pair 2 holds channels 4 and 5, shown as Ch.5 and Ch.6; channel 5 is the one overwritten and
    // repainted.
    const int right = 2 * pair + 1;
    DeviceImage& image = host_.Image();
    if (f_.family == 1)
        CopyLinkedChannel(image.DeviceState28[static_cast<size_t>(Slot())], pair);
    else
        CopyLinkedChannel(image.DeviceState16[static_cast<size_t>(Slot())], pair);
    host_.StripSoloPick(f_.family, MaskValue(ChannelMaskAt(f_, f_.inSoloPaflMask)), right);
    LoadInpMutePst(MaskValue(ChannelMaskAt(f_, f_.inMutePstMask)), right);
    InitPageCopyed(right);
    host_.InitStatusInfo(f_.family);
    host_.InitFrmInputMix(f_.family);
    host_.InitFrmEditFeeback(f_.family);
    host_.InitFrmDucker(f_.family);
}

} // namespace qz::channel
