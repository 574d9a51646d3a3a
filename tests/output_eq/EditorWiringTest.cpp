// The bus screens' "EDIT" shows their output EQ editor modally through the context, and the
// main editor's close brings the main-bus screen in line with what it changed.

#include "EditorFixture.h"

#include "platform/ui/ShapeSwitch.h"
#include "screens/outputs/FrmAux.h"
#include "screens/outputs/FrmMaster.h"
#include "screens/outputs/OutputEqShared.h"

#include <QTimer>

class EditorWiringTest : public SimEditorTest {};

TEST_F(EditorWiringTest, EditShowsTheBusEditorAndItsCloseRefreshesTheMainScreen)
{
    StartMixer(1);
    ctx.Tables = qz::BuildLookupTables();
    const int mainGeqByp = 2175;
    const int mainEqType0 = 2135;
    Byte(mainGeqByp) = 0;
    qz::outputs::FrmMaster master(ctx.Outputs);
    master.Form_Load();
    ctx.Screens.FrmMaster = &master;

    bool seen = false;
    QTimer::singleShot(0, [&] {
        qz::output_eq::OutputEqEditor* shown = ctx.Screens.FrmEditOut;
        if (shown == nullptr)
            return;
        seen = ctx.OutputEq.EditOutWindowOpen && shown->isModal() && shown->windowTitle() == "MAIN";
        // An edit in the editor, then its close box.
        Click(shown->LabelCheckGeqByp());
        Byte(mainEqType0) = 1;
        shown->close();
    });
    Click(master.LabelGeqEdit());
    EXPECT_TRUE(seen);
    EXPECT_EQ(ctx.Screens.FrmEditOut, nullptr);
    EXPECT_FALSE(ctx.OutputEq.EditOutWindowOpen);
    EXPECT_EQ(Byte(mainGeqByp), 3);
    EXPECT_FALSE(master.LabelCheckGeqByp()->isActive());
    // The close reloaded the screen's bands from the record.
    EXPECT_EQ(master.UDEqType(0)->code(), 1);
    ctx.Screens.FrmMaster = nullptr;

    qz::outputs::FrmAux aux(ctx.Outputs);
    aux.Form_Load();
    QTimer::singleShot(0, [&] {
        EXPECT_TRUE(ctx.OutputEq.EditAuxGraphWindowOpen);
        if (ctx.Screens.FrmEditAuxGraph != nullptr)
            ctx.Screens.FrmEditAuxGraph->close();
    });
    Click(aux.LabelGeqEdit());
    EXPECT_EQ(ctx.Screens.FrmEditAuxGraph, nullptr);
    StopMixer();
}
