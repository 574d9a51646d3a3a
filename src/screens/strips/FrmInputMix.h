#pragma once
// The input strips of the 16-channel family: 16 strips side by side.

#include "screens/strips/InputStripScreen.h"

namespace qz::strips {

class FrmInputMix : public InputStripScreen {
    Q_OBJECT
public:
    explicit FrmInputMix(StripHost& host, QWidget* parent = nullptr);

    // Hides the screen and fills it from the records as they are now.
    void Form_Load();
};

} // namespace qz::strips
