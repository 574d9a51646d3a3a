#pragma once
// The link switch of an effect pair: a chain drawn here, its two links closed and orange while
// the pair is linked, apart and grey while it is not. Clicking only reports the click.

#include "platform/ui/CaptionSwitch.h"

namespace qz::effects {

class EfxLinkSwitch : public ui::CaptionSwitch {
    Q_OBJECT
public:
    explicit EfxLinkSwitch(QWidget* parent = nullptr);

    bool isLinked() const { return linked_; }
    void setLinked(bool linked);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool linked_ = false;
};

} // namespace qz::effects
