/*
 * Runs the playlist viewer and editor as the USB window opens them, against a simulated stick, and
 * checks the rows shown, the requests sent and what the stick holds afterwards. Reads go out under
 * code 53 and saves under code 54; in both, sub-code 0 opens, 1 handles one entry and 224 closes.
 * A test sets `inside` first, then clicks a playlist button: 0 edits, 1 views and 2 creates. The
 * last tests call the save, the name check and the list edits directly, without a window.
 */
#include "UsbWindowFixture.h"

#include "usb/FrmEditPlayList.h"
#include "usb/FrmViewPlaylist.h"
#include "usb/logic/PlaylistEdit.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>

namespace qz::test {
namespace {

using Names = std::vector<std::string>;

class UsbPlaylistTest : public UsbWindowTest {
protected:
    // Opens the window on the stick's root and runs the playlist windows through `inside`.
    void OpenOnRoot(int family = 16)
    {
        StartMixer(family);
        OpenWindow();
        FirstRead();
        // The runner looks at `inside` when a dialog opens, so a test can replace it between
        // clicks. While it is empty, dialogs return at once.
        window->SetModalRunner([this](QDialog& dialog) {
            if (inside)
                inside(dialog);
        });
    }

    // Numbers start at 1000 so that all names have four digits and sort in the order they were
    // added. The stick changes but the window does not: a test that selects a new entry must call
    // ReadCurrentFolder first.
    void AddFiles(const std::string& folder, int count)
    {
        Stick([&](qzsim::UsbStick& stick) {
            stick.AddFolder("0:\\" + folder);
            for (int k = 0; k < count; ++k)
                stick.AddFile("0:\\" + folder + "\\T" + std::to_string(1000 + k) + ".wav", 2048, 60, 0x586F, 0x73C4);
        });
    }

    // A playlist (in the root unless said otherwise) of the 101 files of the folder "Long".
    void AddBigPlaylist(const std::string& path = "0:\\Big.lst")
    {
        AddFiles("Long", 101);
        Stick([&](qzsim::UsbStick& stick) { stick.AddPlaylist(path, BigPaths()); });
    }

    static Names BigPaths()
    {
        Names paths;
        for (int k = 0; k < 101; ++k)
            paths.push_back("0:\\Long\\T" + std::to_string(1000 + k) + ".wav");
        return paths;
    }

    std::function<void(QDialog&)> inside;
};

TEST_F(UsbPlaylistTest, ViewShowsTheAudioFilesOfThePlaylist)
{
    OpenOnRoot(28);
    SelectRow("Party.lst");
    Names rows;
    // Set inside the runner because the flag holds only while the viewer is open; after the click
    // it must be false again.
    bool flagWhileOpen = false;
    inside = [&](QDialog& dialog) {
        auto& viewer = dynamic_cast<usb::FrmViewPlaylist&>(dialog);
        EXPECT_EQ(viewer.windowTitle(), "View Playlist: Party.lst");
        flagWhileOpen = ctx.Usb.ViewPlaylistWindowOpen;
        // Opening the window does not fill the grid. The timer handler does the read, so tests
        // call it by hand.
        viewer.Timer1_Timer();
        rows = GridNames(viewer.MSFlexGrid1());
        EXPECT_EQ(viewer.MSFlexGrid1()->RowAt(1).SizeText, "5625K");
        EXPECT_EQ(viewer.MSFlexGrid1()->RowAt(1).DurationText, "00h.00m.30s");
        viewer.close();
    };
    // Drops the requests of the folder read, leaving only those of the click in the log.
    sim->ClearLog();
    window->LabelCommandPlayList_Click(1);
    EXPECT_TRUE(flagWhileOpen);
    EXPECT_FALSE(ctx.Usb.ViewPlaylistWindowOpen);
    EXPECT_EQ(rows, (Names{"0:\\Music\\Intro.wav", "0:\\Music\\Song One.wav", "0:\\Music\\Live\\Encore.wav"}));
    // One open, four entry requests and the close: the fourth request brings no further row and
    // ends the read.
    EXPECT_EQ(SubCodesOf(53), (std::vector<int>{0, 1, 1, 1, 1, 224}));
    EXPECT_FALSE(window->LabelCommandPlayList(1)->isActive());
}

TEST_F(UsbPlaylistTest, ClosedBeforeItsReadTheViewerClosesTheMixersRead)
{
    OpenOnRoot();
    SelectRow("Party.lst");
    inside = [](QDialog& dialog) { dialog.close(); };
    sim->ClearLog();
    window->LabelCommandPlayList_Click(1);
    // The playlist is opened on the mixer before the dialog appears, so a dialog closed before its
    // timer ran still owes the 224.
    EXPECT_EQ(SubCodesOf(53), (std::vector<int>{0, 224}));

    // An empty or missing playlist opens nothing.
    Stick([](qzsim::UsbStick& stick) { stick.AddPlaylist("0:\\Empty.lst", {}); });
    // The grid still shows the folder as it was before Empty.lst was added, and SelectRow needs
    // the new row.
    window->ReadCurrentFolder();
    SelectRow("Empty.lst");
    bool opened = false;
    inside = [&](QDialog&) { opened = true; };
    window->LabelCommandPlayList_Click(0);
    EXPECT_FALSE(opened);
    EXPECT_EQ(Messages(), Names{"view Playlist: the selected PlayList file Empty.lst is empty"});
}

TEST_F(UsbPlaylistTest, EditLoadsTheStoredPlaylistAndSavesItAgain)
{
    OpenOnRoot();
    SelectRow("Party.lst");
    inside = [&](QDialog& dialog) {
        auto& editor = dynamic_cast<usb::FrmEditPlayList&>(dialog);
        EXPECT_EQ(editor.windowTitle(), "Edit Playlist: Party.lst");
        EXPECT_EQ(editor.TextNamePlaylist()->text(), "Party.lst");
        editor.Timer1_Timer();
        EXPECT_EQ(GridNames(editor.MSFlexGrid2()),
                  (Names{"0:\\Music\\Intro.wav", "0:\\Music\\Song One.wav", "0:\\Music\\Live\\Encore.wav"}));
        // The editor's own browser starts in the window's folder with the same rows.
        EXPECT_EQ(GridNames(editor.MSFlexGrid1()), GridNames(window->MSFlexGrid1()));
        EXPECT_EQ(editor.LabelPath()->text(), "0:\\");
        // Row 0 is the header, so row 3 is the third entry, Encore.wav. Moving it up puts it
        // before Song One.wav.
        editor.MSFlexGrid2()->setCurrentCell(3, 0);
        editor.LabelButtonSrcType_Click(0);  // Move Up
        editor.ImageSave_Click();
        editor.close();
    };
    window->LabelCommandPlayList_Click(0);
    EXPECT_EQ(ctx.Usb.PlaylistName, "0:\\Party.lst");
    std::vector<std::string> stored;
    // Looks at the stick itself, not at a grid, so the check covers what the save really wrote.
    Stick([&](qzsim::UsbStick& stick) { stored = stick.Find("0:\\Party.lst")->paths; });
    EXPECT_EQ(stored, (Names{"0:\\Music\\Intro.wav", "0:\\Music\\Live\\Encore.wav", "0:\\Music\\Song One.wav"}));
    EXPECT_FALSE(ctx.Usb.EditPlayListWindowOpen);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(UsbPlaylistTest, AHundredEntriesAreSavedAndTheNextIsRefused)
{
    OpenOnRoot(28);
    AddFiles("Long", 101);
    inside = [&](QDialog& dialog) {
        auto& editor = dynamic_cast<usb::FrmEditPlayList&>(dialog);
        EXPECT_EQ(editor.windowTitle(), "Create a new Playlist");
        editor.Timer1_Timer();
        // Works without reading the folder again in the main window, because the editor has its
        // own browser and reads the folder itself.
        editor.EnterFolderPl("Long");
        EXPECT_EQ(editor.LabelPath()->text(), "0:\\Long");
        // The 101st double click meets a full list: it adds nothing and causes the one message
        // checked below.
        for (int r = 1; r <= 101; ++r) {
            editor.MSFlexGrid1()->setCurrentCell(r, 0);
            editor.MSFlexGrid1_DblClick();
        }
        EXPECT_EQ(editor.Playlist().PlaylistEntryCount, 100);
        // 100 entries plus the header row.
        EXPECT_EQ(editor.MSFlexGrid2()->Rows(), 101);
        EXPECT_EQ(editor.MSFlexGrid2()->RowAt(1).Name, "0:\\Long\\T1000.wav");
        editor.TextNamePlaylist()->setText(QStringLiteral("Hundred"));
        sim->ClearLog();
        editor.ImageSave_Click();
        editor.close();
    };
    window->LabelCommandPlayList_Click(2);
    EXPECT_EQ(Messages(), Names{"Add to Playlist: Max number of waw file on the Playlist is 100"});
    const std::vector<int> subs = SubCodesOf(54);
    // One create, 100 entries and one close.
    ASSERT_EQ(subs.size(), 102u);
    EXPECT_EQ(std::count(subs.begin(), subs.end(), 1), 100);
    std::size_t stored = 0;
    Stick([&](qzsim::UsbStick& stick) { stored = stick.Find("0:\\Hundred.lst")->paths.size(); });
    EXPECT_EQ(stored, 100u);
    // The USB window shows the editor's last folder.
    EXPECT_EQ(window->LabelPath()->text(), "0:\\Long");
}

TEST_F(UsbPlaylistTest, AStoredPlaylistPastAHundredIsReadToItsHundredth)
{
    OpenOnRoot();
    AddBigPlaylist();
    window->ReadCurrentFolder();
    SelectRow("Big.lst");
    inside = [&](QDialog& dialog) {
        auto& editor = dynamic_cast<usb::FrmEditPlayList&>(dialog);
        sim->ClearLog();
        editor.Timer1_Timer();
        EXPECT_EQ(editor.Playlist().PlaylistEntryCount, 100);
        EXPECT_EQ(editor.MSFlexGrid2()->Rows(), 101);
        editor.close();
    };
    window->LabelCommandPlayList_Click(0);
    const std::vector<int> subs = SubCodesOf(53);
    // One open, 100 entry requests and one close. The read stops once the list is full and still
    // closes the mixer's read.
    ASSERT_EQ(subs.size(), 102u);
    EXPECT_EQ(subs.back(), 224);
    EXPECT_EQ(Messages(), Names{"Add to Playlist: Max number of waw file on the Playlist is 100"});

    // In EDIT mode, closing before the fill closes the mixer's read. (The editor's folder read
    // made the last row of the browser current.)
    SelectRow("Big.lst");
    inside = [](QDialog& dialog) { dialog.close(); };
    sim->ClearLog();
    window->LabelCommandPlayList_Click(0);
    EXPECT_EQ(SubCodesOf(53), (std::vector<int>{0, 224}));
}

TEST_F(UsbPlaylistTest, ARefusedCreateSendsNoEntryAndNoClose)
{
    OpenOnRoot();
    Stick([](qzsim::UsbStick& stick) { stick.SetWriteProtected(true); });
    inside = [&](QDialog& dialog) {
        auto& editor = dynamic_cast<usb::FrmEditPlayList&>(dialog);
        editor.Timer1_Timer();
        // The save needs at least one entry; with an empty list no create would be tried.
        editor.MSFlexGrid1()->setCurrentCell(4, 0);  // Welcome.wav
        editor.MSFlexGrid1_DblClick();
        editor.TextNamePlaylist()->setText(QStringLiteral("  Mine"));
        sim->ClearLog();
        editor.ImageSave_Click();
        editor.close();
    };
    window->LabelCommandPlayList_Click(2);
    // Only the create goes out. Since it was refused, no playlist is open on the mixer that could
    // take entries or need a close.
    EXPECT_EQ(SubCodesOf(54), std::vector<int>{0});
    // The blanks before "Mine" are dropped and the extension is added.
    EXPECT_EQ(Messages(), Names{"Save Playlist: Can't save the Playlist 0:\\Mine.lst"});
}

// A stored playlist the editor could not read to its end is never saved over the stick's copy:
// whatever the list holds then, it would replace the whole copy. Under another name it is saved
// as edited; the copy's own name stays refused, before and after.
TEST_F(UsbPlaylistTest, AStoredPlaylistReadInPartIsSavedOnlyUnderAnotherName)
{
    struct Case {
        const char* name;
        const char* playlist;
        std::function<void(qzsim::UsbStick&)> beforeRead;  // on the stick, after the open
        Names readMessages;
    };
    const std::vector<Case> cases{
        {"the stick stays busy after the open", "Party.lst",
         [](qzsim::UsbStick& stick) { stick.SetBusyAnswers(201); },
         {"USB: USB busy, please retry"}},
        {"past a hundred entries", "Big.lst", {}, {"Add to Playlist: Max number of waw file on the Playlist is 100"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenOnRoot();
        AddBigPlaylist();
        const std::string path = std::string("0:\\") + c.playlist;
        Names before;
        Stick([&](qzsim::UsbStick& stick) { before = stick.Find(path)->paths; });
        window->ReadCurrentFolder();
        SelectRow(c.playlist);
        Names edited;
        // The -1 keeps the test from passing when the dialog never ran: only a real look at the
        // log can leave this empty.
        std::vector<int> refusedWrites{-1};
        inside = [&](QDialog& dialog) {
            auto& editor = dynamic_cast<usb::FrmEditPlayList&>(dialog);
            // The second case has no step here, and calling an empty std::function would throw.
            if (c.beforeRead)
                Stick(c.beforeRead);
            editor.Timer1_Timer();
            if (editor.Playlist().PlaylistEntryCount == 0) {
                // A file of the browser makes the list worth saving.
                SelectRow("Welcome.wav");
                // Both browsers show the same folder in the same order, so the row number found in
                // the main window also fits the editor's grid.
                editor.MSFlexGrid1()->setCurrentCell(window->MSFlexGrid1()->currentRow(), 0);
                editor.MSFlexGrid1_DblClick();
            }
            // Noted before the saves, because "Other.lst" must hold exactly this list.
            for (const usb::UsbEntry& entry : editor.Playlist().Entries())
                edited.push_back(entry.Name);
            sim->ClearLog();
            editor.ImageSave_Click();  // under its own name
            // Taken right after the first save, since the save as "Other" adds its own requests to
            // the same log.
            refusedWrites = SubCodesOf(54);
            editor.TextNamePlaylist()->setText(QStringLiteral("Other"));
            editor.ImageSave_Click();
            // "party.lst" names the same file as "Party.lst" on the stick, so the guard has to
            // compare without regard to case.
            editor.TextNamePlaylist()->setText(QString::fromStdString(c.playlist).toLower());
            editor.ImageSave_Click();  // the copy's name in other letters
            editor.close();
        };
        window->LabelCommandPlayList_Click(0);
        EXPECT_TRUE(refusedWrites.empty());
        const std::string refused = "Save Playlist: Playlist 0:\\" + QString::fromStdString(c.playlist).toLower().toStdString() +
                                    " not read whole, please save it under another name";
        // Messages come in the order of the steps: the cut-off read, the refusal under the own
        // name, then the refusal in small letters. The save as "Other" adds none.
        Names messages = c.readMessages;
        messages.push_back("Save Playlist: Playlist " + path + " not read whole, please save it under another name");
        messages.push_back(refused);
        EXPECT_EQ(Messages(), messages);
        Names after;
        Names other;
        Stick([&](qzsim::UsbStick& stick) {
            after = stick.Find(path)->paths;
            // When the save failed there is no such file; `other` then stays empty and the
            // comparison with `edited` fails cleanly.
            if (const qzsim::UsbStick::Entry* list = stick.Find("0:\\Other.lst"))
                other = list->paths;
        });
        EXPECT_EQ(after, before);
        EXPECT_FALSE(edited.empty());
        EXPECT_EQ(other, edited);
        // The next case starts its own mixer and window, so messages, window and mixer of this one
        // have to go first.
        ui::PromptService::instance().clearHistory();
        CloseWindow();
        StopMixer();
    }
}

// The part guard keeps only the copy that was read: a playlist of a folder, read in part, is
// saved under its own name into the root, where the editor always writes.
TEST_F(UsbPlaylistTest, APartReadPlaylistOfAFolderIsSavedToTheRootUnderItsName)
{
    OpenOnRoot();
    // The full paths decide: 0:\Long\Big.lst was read, 0:\Big.lst is written, and so the guard
    // does not apply.
    AddBigPlaylist("0:\\Long\\Big.lst");
    window->EnterFolder("Long");
    SelectRow("Big.lst");
    inside = [&](QDialog& dialog) {
        auto& editor = dynamic_cast<usb::FrmEditPlayList&>(dialog);
        editor.Timer1_Timer();
        EXPECT_EQ(editor.Playlist().PlaylistEntryCount, 100);
        editor.ImageSave_Click();
        editor.close();
    };
    window->LabelCommandPlayList_Click(0);
    EXPECT_EQ(Messages(), Names{"Add to Playlist: Max number of waw file on the Playlist is 100"});
    Names inFolder;
    Names inRoot;
    Stick([&](qzsim::UsbStick& stick) {
        inFolder = stick.Find("0:\\Long\\Big.lst")->paths;
        if (const qzsim::UsbStick::Entry* list = stick.Find("0:\\Big.lst"))
            inRoot = list->paths;
    });
    const Names all = BigPaths();
    EXPECT_EQ(inFolder, all);
    // The root copy holds the 100 entries that were read, while the copy in the folder keeps all
    // 101.
    EXPECT_EQ(inRoot, Names(all.begin(), all.begin() + 100));
}

// Pasted behind its first character, a character without a Windows-1252 form passes the box's
// key checks; the name check refuses it with its own message before anything is sent.
TEST_F(UsbPlaylistTest, APastedNameWithoutAWindows1252FormIsRefusedAtTheNameCheck)
{
    for (int family : {16, 28}) {
        SCOPED_TRACE(family);
        OpenOnRoot(family);
        std::vector<int> subsAfterRefusal;
        inside = [&](QDialog& dialog) {
            auto& editor = dynamic_cast<usb::FrmEditPlayList&>(dialog);
            editor.Timer1_Timer();
            editor.MSFlexGrid1()->setCurrentCell(4, 0);  // Welcome.wav
            editor.MSFlexGrid1_DblClick();
            // The log is cleared once, before both saves. The single run of 0, 1, 224 checked
            // after the dialog therefore belongs to the second save alone.
            sim->ClearLog();
            editor.TextNamePlaylist()->setText(QString::fromUtf8("Set \u2192 two"));
            editor.ImageSave_Click();
            subsAfterRefusal = SubCodesOf(54);
            // Characters with a single-byte form are saved as those bytes.
            editor.TextNamePlaylist()->setText(QString::fromUtf8("Caf\u00e9 \u20ac"));
            editor.ImageSave_Click();
            editor.close();
        };
        window->LabelCommandPlayList_Click(2);
        EXPECT_TRUE(subsAfterRefusal.empty());
        EXPECT_EQ(Messages(), Names{"Save Playlist: please input a valid name"});
        EXPECT_EQ(SubCodesOf(54), (std::vector<int>{0, 1, 224}));
        bool stored = false;
        // Stick names are in Windows-1252: E9 is the accented e and 80 the euro sign.
        Stick([&](qzsim::UsbStick& stick) { stored = stick.Find("0:\\Caf\xE9 \x80.lst") != nullptr; });
        EXPECT_TRUE(stored);
        ui::PromptService::instance().clearHistory();
        CloseWindow();
        StopMixer();
    }
}

TEST_F(UsbPlaylistTest, ALinkLostInAUsbExchangeClosesOnlyThePlaylistWindows)
{
    // The viewer in family 0, the editor in family 1.
    for (int family : {16, 28}) {
        SCOPED_TRACE(family);
        OpenOnRoot(family);
        SelectRow("Party.lst");
        bool closed = false;
        inside = [&](QDialog& dialog) {
            if (auto* viewer = dynamic_cast<usb::FrmViewPlaylist*>(&dialog)) {
                // Set only now, when the playlist is already open, so the link breaks in the
                // timer's read and not in the click.
                KillPeerOn(53);
                viewer->Timer1_Timer();
                closed = !ctx.Usb.ViewPlaylistWindowOpen;
            } else {
                // A new playlist has nothing to load, so the editor's first exchange is the folder
                // read, code 48.
                KillPeerOn(48);
                dynamic_cast<usb::FrmEditPlayList&>(dialog).Timer1_Timer();
                // Read while the runner is still active: the window has to close by itself on the
                // lost link, not because the runner returned.
                closed = !ctx.Usb.EditPlayListWindowOpen;
            }
        };
        window->LabelCommandPlayList_Click(family == 16 ? 1 : 2);
        EXPECT_TRUE(closed);
        EXPECT_TRUE(window->Loaded());
        EXPECT_TRUE(ctx.Shell.UsbWindowOpen);
        EXPECT_EQ(ctx.Image.DeviceTable[kSlot].Connected, 0);
        ASSERT_FALSE(Messages().empty());
        // Only the first message is checked, as others may follow it.
        EXPECT_EQ(Messages().front(), "Communication Error: Command Timeout Expired.\r\nConnection will be closed.");
        ui::PromptService::instance().clearHistory();
        CloseWindow();
        StopMixer();
    }
}

TEST_F(UsbPlaylistTest, AnEntryPathTooLongIsReportedLikeARefusedOneAndALostLinkEndsTheSave)
{
    StartMixer(28);
    // The full path has 3 + 250 + 6 = 259 bytes, more than the 255 a request can carry.
    const std::string folder(250, 'f');
    Stick([&](qzsim::UsbStick& stick) {
        stick.AddFolder("0:\\" + folder);
        stick.AddFile("0:\\" + folder + "\\a.wav", 100, 1, 0, 0);
    });
    const std::vector<usb::UsbEntry> entries{{"0:\\" + folder + "\\a.wav", "", "", "", 1},
                                             {"0:\\Welcome.wav", "", "", "", 1}};
    std::string name;
    // The empty StoredPlaylist says that no copy was read in part, so the guard against
    // overwriting stays out of the way.
    usb::SavePlaylist(ctx.Usb, Ops(), "Long", entries, usb::StoredPlaylist{}, name);
    // The long path is never sent, so the only entry request is the one for Welcome.wav. The save
    // goes on after the failure and still closes the playlist.
    EXPECT_EQ(SubCodesOf(54), (std::vector<int>{0, 1, 224}));
    EXPECT_EQ(Messages(), Names{"Save Playlist: Error, playlist saved without all files"});

    // The link goes at the first entry: the save ends there.
    ui::PromptService::instance().clearHistory();
    sim->ClearLog();
    KillPeerOn(54);
    qzsim::Fault atFirstEntry{qzsim::FaultKind::CloseConnection};
    // The create is let through and the connection closes at the next request of code 54, the
    // first entry.
    atFirstEntry.after = 1;
    sim->SetFault(54, atFirstEntry);
    const std::vector<usb::UsbEntry> three(3, entries[1]);
    usb::SavePlaylist(ctx.Usb, Ops(), "Gone", three, usb::StoredPlaylist{}, name);
    // One timeout message for three entries shows that the other two were not tried.
    EXPECT_EQ(Messages(), (Names{"Communication Error: Command Timeout Expired.\r\nConnection will be closed.",
                                 "Save Playlist: USB busy, please retry"}));
}

TEST(PlaylistNames, FullNameFromTheNameBox)
{
    struct Case {
        const char* box;
        const char* full;  // nullptr: refused
    };
    // The extension is recognised in any case and added when absent, so "a.ls" becomes "a.ls.lst".
    // A bare ".lst" is refused, yet a box of blanks passes and gives "0:\.lst".
    const Case cases[] = {
        {"Party", "0:\\Party.lst"},
        {"Party.LsT", "0:\\Party.LsT"},
        {"  x", "0:\\x.lst"},
        {"   ", "0:\\.lst"},
        {".lst", nullptr},
        {".LST", nullptr},
        {"a.ls", "0:\\a.ls.lst"},
        {"..\\up", nullptr},
        {"a/b", nullptr},
        {"c:x", nullptr},
        {"w?", nullptr},
        {"tab\there", nullptr},
    };
    for (const Case& c : cases) {
        const auto full = usb::PlaylistFullName(c.box);
        if (c.full == nullptr)
            EXPECT_FALSE(full.has_value()) << c.box;
        else
            EXPECT_EQ(full.value_or("<refused>"), c.full) << c.box;
    }
    // "0:\" takes 3 bytes and ".lst" 4, which leaves 248 of the 255 for the name.
    EXPECT_TRUE(usb::PlaylistFullName(std::string(248, 'n')).has_value());  // 255 bytes in all
    EXPECT_FALSE(usb::PlaylistFullName(std::string(249, 'n')).has_value());
}

TEST(PlaylistEdits, ButtonsKeepRowsAndEntriesTogether)
{
    usb::PlaylistEdit list;
    list.Clear();
    const auto add = [&](const char* name) {
        usb::UsbRow row;
        row.Row = 1;
        row.Name = name;
        return list.Append(row, "0:\\Music\\");
    };
    // Each edit returns the row to select next. An empty list still shows one row, so deleting
    // there stays on row 1 and changes nothing.
    EXPECT_EQ(list.Delete(1), 1);  // the empty list's placeholder
    EXPECT_EQ(list.PlaylistEntryCount, 0);
    add("a");
    add("b");
    add("c");
    // Entries count from 1 like the grid rows, and Append puts the folder in front of the name.
    EXPECT_EQ(list.PlaylistEntries[1].Name, "0:\\Music\\a");
    // The first entry cannot go up nor the last one down; both calls return the row they were
    // given.
    EXPECT_EQ(list.MoveUp(1), 1);
    EXPECT_EQ(list.MoveDown(3), 3);
    // Moving a down gives b, a, c, and moving c up from row 3 gives b, c, a. Both moved entries
    // land on row 2.
    EXPECT_EQ(list.MoveDown(1), 2);
    EXPECT_EQ(list.MoveUp(3), 2);
    const auto names = [&] {
        Names n;
        // Cuts off "0:\Music\", which is nine characters long.
        for (const usb::UsbEntry& e : list.Entries())
            n.push_back(e.Name.substr(9));
        return n;
    };
    EXPECT_EQ(names(), (Names{"b", "c", "a"}));
    // Removes c; a moves up into row 2, which stays selected.
    EXPECT_EQ(list.Delete(2), 2);
    EXPECT_EQ(names(), (Names{"b", "a"}));
    EXPECT_EQ(list.DeleteAll(1), 1);
    EXPECT_EQ(list.PlaylistEntryCount, 0);
    EXPECT_EQ(list.DeleteAll(1), 1);
    // Row 0 is the header and not an entry.
    EXPECT_EQ(list.Delete(0), 0);
}

}  // namespace
}  // namespace qz::test
