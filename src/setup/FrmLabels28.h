#pragma once
// Name editor of the 28-channel family: 30 input, 6 aux, 8 effect and 4 DCA names.

#include "setup/NameEditor.h"

namespace qz {

class FrmLabels28 : public NameEditor {
    Q_OBJECT
public:
    explicit FrmLabels28(SetupContext& ctx, QWidget* parent = nullptr);
};

}  // namespace qz
