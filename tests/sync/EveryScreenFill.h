#pragma once
// Every screen of a family filled from slot 0's record the ways the program fills them: the
// unpacking of the mixer's memory that a connect or a recall runs, every strip view, aux page
// and channel editor page, the other screens, the effects editor with the second member of each
// pair, and both output EQ editors opened. `after` hears the name of each step once it is done.

#include "shell/AppContext.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace synctest {

// Both output EQ editors, open as their pages' "EDIT" leaves them, until this goes.
class OpenEqEditors {
public:
    explicit OpenEqEditors(qz::AppContext& c);
    ~OpenEqEditors();
    OpenEqEditors(const OpenEqEditors&) = delete;
    OpenEqEditors& operator=(const OpenEqEditors&) = delete;

private:
    qz::AppContext& c_;
    std::vector<std::unique_ptr<QWidget>> editors_;
};

void FillEveryScreen(qz::AppContext& c, int family, const std::function<void(const std::string& step)>& after = {});

// Slot 0's records packed into the mixer's memory image and unpacked again, as a connect's read
// of the whole memory does: every screen of the family is filled.
void ReadAsAtConnect(qz::AppContext& c, int family);

}  // namespace synctest
