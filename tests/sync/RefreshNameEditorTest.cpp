// Another client renames an input while the setup window's name editor is open: the forwarded
// block rewrites the editor's input boxes from the record, replacing an unsent edit there, and
// the program sends nothing.

#include "ForwardedSimFixture.h"

#include "setup/FrmSetup.h"
#include "setup/NameEditor.h"

#include <QLineEdit>
#include <QTimer>

namespace {

// A code-17 frame of another client writing `name`, space-filled, over channel `ch`'s name.
std::vector<uint8_t> NameWrite(int ch, std::string name)
{
    name.resize(8, ' ');
    const int address = 256 + 8 * ch;
    std::vector<uint8_t> frame{0xF0, 0x16, 9, 17, static_cast<uint8_t>(address >> 8), static_cast<uint8_t>(address), 0, 8};
    frame.insert(frame.end(), name.begin(), name.end());
    frame.push_back(0xF7);
    return frame;
}

class RefreshNameEditor : public ForwardedSimTest {};

TEST_F(RefreshNameEditor, AForwardedNameRewritesTheOpenEditorsInputBoxes)
{
    for (int family : {0, 1}) {
        Listen();
        StartMixer(family);
        const int ch = family == 1 ? 29 : 15;
        qz::FrmSetup setup(ctx.Setup);
        bool checked = false;
        QTimer::singleShot(0, [&] {
            qz::NameEditor* editor = ctx.Setup.LabelsWindow;
            ASSERT_NE(editor, nullptr);
            QLineEdit* renamed = editor->Box(qz::GroupInput, ch);
            renamed->setText(QStringLiteral("Typed"));      // an unsent edit the mixer's name replaces
            editor->Box(qz::GroupInput, 0)->setText(QStringLiteral("Kick"));  // replaced by the record's name
            editor->Box(qz::GroupAux, 0)->setText(QStringLiteral("Wedge"));  // another group keeps its edit

            sim->InjectFrame(NameWrite(ch, "Snare"));
            ASSERT_TRUE(WaitForReceived(1));
            const QString firstName = QString::fromStdString(
                family == 1 ? ctx.Image.InputNames28[0] : ctx.Image.InputNames16[0]);
            EXPECT_FALSE(firstName.isEmpty());
            EXPECT_EQ(renamed->text(), QStringLiteral("Snare"));
            EXPECT_FALSE(renamed->isModified());
            EXPECT_EQ(editor->Box(qz::GroupInput, 0)->text(), firstName);
            EXPECT_EQ(editor->Box(qz::GroupAux, 0)->text(), QStringLiteral("Wedge"));
            editor->Timer1_Timer();
            EXPECT_FALSE(editor->GroupChanged(qz::GroupInput)) << "the boxes equal the names";
            EXPECT_TRUE(editor->GroupChanged(qz::GroupAux));
            checked = true;
            editor->close();
        });
        setup.LblEditLabelClick();
        EXPECT_TRUE(checked) << "family " << family;
        EXPECT_EQ(family == 1 ? ctx.Image.InputNames28[ch] : ctx.Image.InputNames16[ch], "Snare");
        ExpectNothingChangedByTheProgram("name editor");
        EXPECT_EQ(FramesOf(17).size(), 1u) << "only the other client's write";
        StopMixer();
        listener.reset();
    }
}

}  // namespace
