#pragma once
// Name editor of the 16-channel family: 16 input, 4 aux, 4 effect and 4 DCA names.

#include "setup/NameEditor.h"

namespace qz {

class FrmLabels : public NameEditor {
    Q_OBJECT
public:
    explicit FrmLabels(SetupContext& ctx, QWidget* parent = nullptr);
};

}  // namespace qz
