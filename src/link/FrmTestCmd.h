#pragma once
// The "Tx frame" trace window: lists the frames handed to the send routines while it is loaded.

#include "platform/ui/ClosingWindow.h"

#include <QWidget>

class QListWidget;
class QPushButton;

namespace qz {

struct LinkContext;

class FrmTestCmd : public ui::ClosingWindow<QWidget> {
    Q_OBJECT
public:
    // Loading the window empties the list and starts the trace.
    explicit FrmTestCmd(LinkContext& link, QWidget* parent = nullptr);
    ~FrmTestCmd() override;

    // The list keeps the newest lines only: hidden, it would otherwise grow for as long as the
    // program runs.
    static constexpr int kTraceLineLimit = 10000;

    QStringList Lines() const;
    void Clear();

protected:
    void showEvent(QShowEvent* event) override;
    // Closing the window unloads it: the trace stops.
    void Form_Unload() override;

private:
    void StartTrace();
    void StopTrace();
    void AddLine(const std::string& line);

    LinkContext& link_;
    QListWidget* List1;
    QPushButton* Command1;
};

}  // namespace qz
