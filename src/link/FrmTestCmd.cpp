/*
 * Lists trace lines by placing a callback in the shared LinkContext. StartTrace sets the sink
 * before the flag and StopTrace clears the flag before the sink, so the flag is not left on with
 * an empty sink. The callback captures this window, so the destructor has to remove it too.
 */
#include "link/FrmTestCmd.h"

#include "link/LinkContext.h"

#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace qz {

FrmTestCmd::FrmTestCmd(LinkContext& link, QWidget* parent)
    : ClosingWindow(parent, Qt::Window), link_(link), List1(new QListWidget(this)),
      Command1(new QPushButton(QStringLiteral("Clear"), this))
{
    setWindowTitle(QStringLiteral("Tx frame"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(List1);
    layout->addWidget(Command1);
    connect(Command1, &QPushButton::clicked, this, &FrmTestCmd::Clear);
    StartTrace();
}

FrmTestCmd::~FrmTestCmd()
{
    StopTrace();
}

QStringList FrmTestCmd::Lines() const
{
    QStringList lines;
    for (int i = 0; i < List1->count(); ++i)
        lines << List1->item(i)->text();
    return lines;
}

void FrmTestCmd::Clear()
{
    List1->clear();
}

// Showing the window again after a close loads it afresh.
void FrmTestCmd::showEvent(QShowEvent* event)
{
    // The constructor already started the trace, so a first show keeps lines gathered since then;
    // after Form_Unload the flag is off and the list starts empty.
    if (!link_.TraceOn)
        StartTrace();
    QWidget::showEvent(event);
}

void FrmTestCmd::Form_Unload() { StopTrace(); }

void FrmTestCmd::StartTrace()
{
    List1->clear();
    link_.TraceSink = [this](const std::string& line) { AddLine(line); };
    link_.TraceOn = true;
}

void FrmTestCmd::StopTrace()
{
    link_.TraceOn = false;
    link_.TraceSink = nullptr;
}

void FrmTestCmd::AddLine(const std::string& line)
{
    List1->addItem(QString::fromStdString(line));
    // takeItem passes ownership to the caller, hence the delete. Row 0 is the oldest line.
    while (List1->count() > kTraceLineLimit)
        delete List1->takeItem(0);
}

}  // namespace qz
