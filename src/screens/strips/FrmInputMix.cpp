/*
 * Sets up the 16-channel strip screen as family 0, with the strips parented directly to the screen
 * because all 16 fit its width.
 */
#include "screens/strips/FrmInputMix.h"

#include "platform/ui/KitStyle.h"
#include "platform/ui/Twips.h"
#include "screens/strips/InputStripWidget.h"

namespace qz::strips {

FrmInputMix::FrmInputMix(StripHost& host, QWidget* parent) : InputStripScreen(host, 0, parent)
{
    ui::UseDarkPanel(this);
    ui::ResizeTwips(this, 16 * kStripPitch, kStripHeight);
    BuildStrips(this);
}

void FrmInputMix::Form_Load()
{
    setVisible(false);
    InitFrmInputMix();
}

} // namespace qz::strips
