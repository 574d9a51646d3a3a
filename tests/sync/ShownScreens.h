#pragma once
// The repaint check: every screen the received messages and the memory refresh repaint, built
// offscreen on one application context, must look exactly as its own fill from the record draws
// it. The caller sets the view state (selected bus, input, aux) before Build.

#include "shell/AppContext.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace synctest {

class ShownScreens {
public:
    explicit ShownScreens(qz::AppContext& ctx) : ctx_(ctx) {}
    ~ShownScreens() { Clear(); }
    ShownScreens(const ShownScreens&) = delete;
    ShownScreens& operator=(const ShownScreens&) = delete;

    // Builds and loads the family's screens of slot 0 as the shown ones.
    void Build(int family);
    // Both output EQ editors, open as the pages' "EDIT" leaves them; their fill is the reload
    // after a recalled state.
    void OpenOutputEqEditors();
    // Every compared screen drawn by its fill from the record.
    void RefillAll();
    // Every compared screen as drawn now, then as its fill draws it from the record; the screens
    // named in `leftOut` are not compared (the caller gives the reason).
    void ExpectEveryScreenAsItsFill(const std::string& pass = "", const std::set<std::string>& leftOut = {});
    // Drops the screens and their pointers in the application context.
    void Clear();

private:
    struct Shown {
        const char* name;
        QWidget* widget;
        std::function<void()> refill;
    };
    // `compared` false: the screen takes the edits, but its fill applies rules of its own (the
    // output pages' equaliser and filter repaints still to come) and is not expected to match.
    void Add(const char* name, std::unique_ptr<QWidget> widget, std::function<void()> refill, bool compared = true);

    qz::AppContext& ctx_;
    std::vector<std::unique_ptr<QWidget>> owned_;
    std::vector<Shown> shown_;
};

}  // namespace synctest
