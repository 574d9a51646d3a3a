// The name editor is a fixed-size dialog with a close box only.

#include "SetupFixture.h"

#include "setup/FrmLabels.h"
#include "setup/FrmLabels28.h"

#include <QCoreApplication>

namespace qz::test {
namespace {

// Builds either editor, shows it off screen and checks its title, window buttons and size, so one
// body serves both families. Events are processed after showing and again after resizing, so that
// the size is read once the layout has settled.
template <typename Editor>
void ExpectFixedDialog(SetupContext& ctx)
{
    Editor editor(ctx);
    editor.setAttribute(Qt::WA_DontShowOnScreen);
    editor.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(editor.windowTitle(), QStringLiteral("Edit Name"));
    const Qt::WindowFlags flags = editor.windowFlags();
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    const QSize size = editor.size();
    EXPECT_EQ(editor.minimumSize(), size);
    EXPECT_EQ(editor.maximumSize(), size);
    // Equal minimum and maximum sizes clamp this request, so the window must keep its size.
    editor.resize(size + QSize(200, 100));
    QCoreApplication::processEvents();
    EXPECT_EQ(editor.size(), size);
}

TEST_F(SetupTest, NameEditorIsAFixedSizeDialogWithoutMinimiseOrMaximise)
{
    ExpectFixedDialog<FrmLabels>(ctx);
    ExpectFixedDialog<FrmLabels28>(ctx);
}

}  // namespace
}  // namespace qz::test
