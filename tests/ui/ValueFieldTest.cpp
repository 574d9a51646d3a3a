/*
 * Checks typed numbers from the single key up to the finished widget. The first tests feed plain
 * values to the helpers: the nearest-step search, the number reader and writer, the key tables and
 * the judging of pastes. The later ones build a ValueField and drive it with synthetic events on
 * its text box or, for the arrows, on the field itself, then read back code, text and signals.
 * Refused input ends in the shared PromptService, so tests that expect a message install AnswerOk
 * first and count the entries of its history.
 */
#include "platform/ui/FieldInput.h"
#include "platform/ui/FieldKeys.h"
#include "platform/ui/NearestStep.h"
#include "platform/ui/NumberText.h"
#include "platform/ui/PromptService.h"
#include "platform/ui/ValueField.h"
#include "ui/WidgetEvents.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <vector>

using namespace qz::ui;
using qz::test::PressEnter;
using qz::test::TypeChar;

namespace {

// Level in dB of a one-byte fader code; code 0 counts as -90.5 for the search.
double FaderCodeDb(int code)
{
    // The pieces join without gap or overlap: 10 gives -63 and 11 gives -60, 40 gives -31 and 41
    // gives -30, 80 gives -10.5 and 81 gives -10. The level so rises with every code up to 191,
    // which gives 12.
    if (code == 0)
        return -90.5;
    if (code <= 10)
        return 3.0 * code - 93.0;
    if (code <= 40)
        return code - 71.0;
    if (code <= 80)
        return (code - 41) / 2.0 - 30.0;
    // Dividing by 5.0 keeps the fifths; an integer division would turn code 82, which is -9.8,
    // into -10.
    return (code - 81) / 5.0 - 10.0;
}

PromptAnswer AnswerOk(const PromptRecord&)
{
    return PromptAnswer::Ok;
}

// Sends the characters one at a time, so each passes the key filter on its own, unlike setText,
// with which the tests put in text that no filter has seen.
void TypeText(ValueField& field, const QString& text)
{
    for (QChar ch : text)
        TypeChar(field.textBox(), ch);
}

// Drag on the text box: press at y0, then one move event per y.
std::vector<int> DragCodes(ValueField& field, double y0, const std::vector<double>& ys)
{
    // The code is read while the button is still down, so each entry shows the effect of a single
    // move.
    std::vector<int> codes;
    qz::test::Press(field.textBox(), QPointF(5, y0));
    for (double y : ys) {
        qz::test::Move(field.textBox(), QPointF(5, y));
        codes.push_back(field.code());
    }
    // The release repeats the last position and so adds no travel of its own. With no moves it
    // falls back to y0, because back() on an empty vector is undefined.
    qz::test::Release(field.textBox(), QPointF(5, ys.empty() ? y0 : ys.back()));
    return codes;
}

} // namespace

// With FaderCodeDb, -10.25 lies 0.25 from both code 80 (-10.5) and code 81 (-10), so 80 wins,
// while -12.3 is 0.2 from code 76 (-12.5) and 0.3 from code 77 (-12). Values past the ends, such
// as -5 or 250 percent, give the first or last step.
TEST(NearestStep, SnapsToTheNearerStepAndTiesGoToTheLowerOne)
{
    const auto percent = [](int i) { return double(i); };
    // The tie at 0.025 is exact in floating point too: that double is precisely half of the one
    // for 0.05, so rounding does not decide the case.
    const auto twentieths = [](int i) { return 0.05 * i; };
    struct Case {
        double x;
        std::function<double(int)> law;
        int last;
        int expected;
    } cases[] = {
        {50.5, percent, 100, 50},   {50.6, percent, 100, 51},   {50.0, percent, 100, 50},
        {-5.0, percent, 100, 0},    {250.0, percent, 100, 100}, {0.025, twentieths, 2500, 0},
        {0.03, twentieths, 2500, 1}, {-10.25, FaderCodeDb, 191, 80}, {-10.1, FaderCodeDb, 191, 81},
        {-90.4, FaderCodeDb, 191, 0}, {0.0, FaderCodeDb, 191, 131}, {12.0, FaderCodeDb, 191, 191},
        {-12.3, FaderCodeDb, 191, 76},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NearestStep(c.x, 0, c.last, c.law), c.expected) << "x = " << c.x;
}

// The reader takes the whole text or nothing: a comma, an exponent or a stray sign yields no
// value, not the digits before it. A typed comma does not get this far, because the key filter
// turns it into a point.
TEST(NumberText, ReadsOnlyPlainDecimalsAndWritesWithoutTrailingZeros)
{
    struct Read {
        const char* text;
        std::optional<double> value;
    } reads[] = {
        {"12", 12.0},   {"-17.5", -17.5}, {"+3", 3.0},        {".5", 0.5},          {"5.", 5.0},
        {" 1.25 ", 1.25}, {"", std::nullopt}, {"-", std::nullopt}, {"1-2", std::nullopt},
        {"1,5", std::nullopt}, {"12?", std::nullopt}, {"1e3", std::nullopt}, {"abc", std::nullopt},
    };
    for (const Read& r : reads)
        EXPECT_EQ(ParseTypedNumber(QString::fromUtf8(r.text)), r.value) << r.text;

    EXPECT_EQ(FormatNumber(-17.5, 1), "-17.5");
    EXPECT_EQ(FormatNumber(0.05, 2), "0.05");
    // Zeros go only behind the point: 15.00 becomes 15, while 20000 below keeps its own.
    EXPECT_EQ(FormatNumber(15.0, 2), "15");
    EXPECT_EQ(FormatNumber(12.35, 2), "12.35");
    EXPECT_EQ(FormatNumber(-0.0, 1), "0");
    EXPECT_EQ(FormatBound(12.0), "12");
    EXPECT_EQ(FormatBound(-90.5), "-90.5");
    EXPECT_EQ(FormatBound(0.01), "0.01");
    EXPECT_EQ(FormatBound(20000.0), "20000");
}

// Digits, backspace (8) and Enter (13) are treated alike in the three sets. Set A adds the signs
// and the codes 3, 22, 24 and 26 of Ctrl+C, V, X and Z. A and B turn comma and point into a point;
// C rejects both, which leaves it whole numbers.
TEST(FieldKeys, KeyTableOfTheThreeSets)
{
    using V = KeyVerdict;
    struct Case {
        int key;
        V a, b, c;
    } cases[] = {
        {'0', V::Pass, V::Pass, V::Pass},        {'9', V::Pass, V::Pass, V::Pass},
        {8, V::Pass, V::Pass, V::Pass},          {13, V::Apply, V::Apply, V::Apply},
        {'+', V::Pass, V::Reject, V::Reject},    {'-', V::Pass, V::Reject, V::Reject},
        {',', V::TypePoint, V::TypePoint, V::Reject}, {'.', V::TypePoint, V::TypePoint, V::Reject},
        {3, V::Pass, V::Reject, V::Reject},      {22, V::Pass, V::Reject, V::Reject},
        {24, V::Pass, V::Reject, V::Reject},     {26, V::Pass, V::Reject, V::Reject},
        {1, V::Reject, V::Reject, V::Reject},    {27, V::Reject, V::Reject, V::Reject},
        {'a', V::Reject, V::Reject, V::Reject},  {' ', V::Reject, V::Reject, V::Reject},
        {'e', V::Reject, V::Reject, V::Reject},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ClassifyKey(KeySet::A, c.key), c.a) << "key " << c.key;
        EXPECT_EQ(ClassifyKey(KeySet::B, c.key), c.b) << "key " << c.key;
        EXPECT_EQ(ClassifyKey(KeySet::C, c.key), c.c) << "key " << c.key;
    }
}

TEST(FieldKeys, KeyEventsGiveTheirCharacterCodes)
{
    const auto code = [](int key, const QString& text, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        return TypedKeyCode(QKeyEvent(QEvent::KeyPress, key, mods, text));
    };
    EXPECT_EQ(code(Qt::Key_Return, "\r"), 13);
    EXPECT_EQ(code(Qt::Key_Enter, "\r"), 13);
    EXPECT_EQ(code(Qt::Key_Backspace, "\b"), 8);
    // With Ctrl held the letter key decides, not the text: V is 86, and 86 - 65 + 1 = 22, although
    // the event says "v". Z gives 26 even with an empty text.
    EXPECT_EQ(code(Qt::Key_V, "v", Qt::ControlModifier), 22);
    EXPECT_EQ(code(Qt::Key_Z, "", Qt::ControlModifier), 26);
    EXPECT_EQ(code(Qt::Key_Comma, ","), ',');
    EXPECT_EQ(code(Qt::Key_Escape, "\x1b"), 27);
    // Keys that type nothing edit or move as usual.
    EXPECT_EQ(code(Qt::Key_Left, ""), -1);
    // Delete and Tab carry a control character as text, yet give -1 like Left, while Escape gives
    // its 27. The text alone therefore cannot tell whether a key counts as typed.
    EXPECT_EQ(code(Qt::Key_Delete, "\x7f"), -1);
    EXPECT_EQ(code(Qt::Key_Tab, "\t"), -1);
}

TEST(FieldKeys, EditingShortcutsAreNotJudgedAndAPasteBringsItsText)
{
    // Must be on the clipboard before the events are read, since a paste takes its text from
    // there. The text comes back raw, comma included; changing that to a point is left to
    // JudgePaste.
    QGuiApplication::clipboard()->setText(QStringLiteral("-1,5"));
    using K = FieldInput::Kind;
    const struct {
        int key;
        Qt::KeyboardModifiers mods;
        const char* text;
        K kind;
        int code;
    } cases[] = {
        {Qt::Key_A, Qt::ControlModifier, "\x01", K::None, -1}, {Qt::Key_C, Qt::ControlModifier, "\x03", K::None, -1},
        {Qt::Key_X, Qt::ControlModifier, "\x18", K::None, -1}, {Qt::Key_Z, Qt::ControlModifier, "\x1a", K::None, -1},
        {Qt::Key_V, Qt::ControlModifier, "\x16", K::Paste, -1}, {Qt::Key_B, Qt::ControlModifier, "\x02", K::Key, 2},
        {Qt::Key_A, Qt::NoModifier, "a", K::Key, 'a'},          {Qt::Key_Left, Qt::NoModifier, "", K::None, -1},
    };
    // Ctrl+A carries code 1, which ClassifyKey rejects in all three sets, so it has to come out as
    // None before a key table is asked. Ctrl+B is no editing shortcut here and stays a key, with
    // code 2.
    for (const auto& c : cases) {
        const FieldInput input = ReadFieldInput(QKeyEvent(QEvent::KeyPress, c.key, c.mods, QString::fromLatin1(c.text)));
        EXPECT_EQ(input.kind, c.kind) << c.key;
        EXPECT_EQ(input.keyCode, c.code) << c.key;
        EXPECT_EQ(input.pasted, c.kind == K::Paste ? QStringLiteral("-1,5") : QString()) << c.key;
        if (c.kind == K::Paste) {
            EXPECT_EQ(input.source, TextSource::AskedPaste); // its line end is the engineer's Enter
        }
    }
}

// A paste is judged character by character; one line end at its end never goes in and is its
// Enter only in a paste asked for, any other control character refuses it whole. A text that
// arrives otherwise is judged alike.
TEST(FieldKeys, APasteIsJudgedCharacterByCharacterAndOnlyAnAskedOnesLineEndIsEnter)
{
    // The refused field holds the code of the first character that stops the text, or -1. One
    // refusal empties the result: 12a yields nothing, not 12. CR LF counts as one line end, but of
    // two line feeds only the last is taken off, and the other refuses the text. Codes 8 and 22
    // pass as keys in set A, yet are refused inside a paste.
    const struct {
        KeySet set;
        const char* pasted;
        const char* accepted;
        int refused;
        bool enter;
    } cases[] = {
        {KeySet::A, "-12,5", "-12.5", -1, false}, {KeySet::B, "0.7", "0.7", -1, false},
        {KeySet::C, "2000", "2000", -1, false},   {KeySet::A, "12a", "", 'a', false},
        {KeySet::B, "+3", "", '+', false},        {KeySet::C, "1.5", "", '.', false},
        {KeySet::A, "", "", -1, false},           {KeySet::A, "-5\r\n", "-5", -1, true},
        {KeySet::A, "-5\n", "-5", -1, true},      {KeySet::A, "-5\r", "-5", -1, true},
        {KeySet::C, "\r\n", "", -1, true},       {KeySet::B, "1,5\n", "1.5", -1, true},
        {KeySet::A, "abc\r\n", "", 'a', false},  {KeySet::B, "-2\n", "", '-', false},
        {KeySet::A, "12\n\n", "", '\n', false},  {KeySet::A, "1\r\n2", "", '\r', false},
        {KeySet::A, "1\b2", "", 8, false},        {KeySet::A, "1\x16", "", 22, false},
        {KeySet::A, "1\t", "", '\t', false},
    };
    for (const TextSource source : {TextSource::AskedPaste, TextSource::Arrived}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << (source == TextSource::Arrived ? "arrived " : "asked for ")
                                            << testing::PrintToString(c.pasted));
            const PastedText judged = JudgePaste(c.set, QString::fromLatin1(c.pasted), source);
            EXPECT_EQ(judged.accepted, QString::fromLatin1(c.accepted));
            EXPECT_EQ(judged.refusedCode, c.refused);
            // The table's enter column is written for a paste asked for. The same text arriving
            // otherwise is still accepted without its line end, but must report no Enter.
            EXPECT_EQ(judged.enter, c.enter && source == TextSource::AskedPaste);
        }
    }
}

// Every kind of value field: the editing shortcuts edit without a word; a paste the field takes
// goes in, one it refuses gets the refusal a typed key gets.
TEST(ValueField, EditingShortcutsWorkAndAPasteIsRefusedAsATypedKey)
{
    ScopedPromptAnswers answers(AnswerOk);
    auto& prompts = PromptService::instance();
    const struct {
        const char* what;
        KeySet keys;
        std::optional<QChar> replacement;
        const char* refusedPaste;
        const char* afterRefusal;
    } kinds[] = {
        {"signed numbers", KeySet::A, QChar(u'?'), "7a", "?"},
        {"Q", KeySet::B, QChar(u' '), "-2", " "},
        {"frequency", KeySet::C, std::nullopt, "1k", "1k"},
    };
    QClipboard* clipboard = QGuiApplication::clipboard();
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.what);
        // The history is shared by the three rounds, so refusals of an earlier kind would spoil
        // the check for exactly one message.
        prompts.clearHistory();
        ValueField field;
        field.setKeySet(kind.keys);
        field.setReplacementKey(kind.replacement);
        QLineEdit* box = field.textBox();
        field.setText(QStringLiteral("125"));

        qz::test::PressShortcut(box, QKeySequence::SelectAll);
        EXPECT_EQ(box->selectedText(), "125");
        qz::test::PressShortcut(box, QKeySequence::Copy);
        EXPECT_EQ(clipboard->text(), "125");
        qz::test::PressShortcut(box, QKeySequence::Cut);
        EXPECT_EQ(field.text(), "");
        qz::test::PressShortcut(box, QKeySequence::Paste);
        // Pasting twice gives two separate undo steps, so taking one back has to leave 125 and not
        // an empty box.
        qz::test::PressShortcut(box, QKeySequence::Paste);
        EXPECT_EQ(field.text(), "125125");
        qz::test::PressShortcut(box, QKeySequence::Undo);
        EXPECT_EQ(field.text(), "125");
        EXPECT_TRUE(prompts.history().empty());

        // Starts from an empty box so that the remaining text is the refusal's work alone: 7a is
        // dropped whole and a ? typed, -2 leaves a blank, and 1k, with no replacement set, goes in
        // as it is.
        field.setText({});
        clipboard->setText(QString::fromLatin1(kind.refusedPaste));
        qz::test::PressShortcut(box, QKeySequence::Paste);
        EXPECT_EQ(field.text(), QString::fromLatin1(kind.afterRefusal));
        ASSERT_EQ(prompts.history().size(), 1u);
        EXPECT_EQ(prompts.history()[0].text, "  Incorrect value");
    }
}

TEST(ValueField, TypingFiltersKeysAndRejectedKeysWarnThenTypeTheReplacement)
{
    ScopedPromptAnswers answers(AnswerOk);
    auto& prompts = PromptService::instance();
    ValueField field;
    field.setRange(0, 300);
    QSignalSpy changes(&field, &ValueField::userChanged);

    TypeText(field, "1,5");
    EXPECT_EQ(field.text(), "1.5");
    EXPECT_TRUE(prompts.history().empty());

    TypeChar(field.textBox(), u'x');
    EXPECT_EQ(field.text(), "1.5?");
    ASSERT_EQ(prompts.history().size(), 1u);
    EXPECT_EQ(prompts.history()[0].text, "  Incorrect value");
    EXPECT_EQ(prompts.history()[0].title, "Warning");

    // Enter on a text that is no number warns again and types another "?"; nothing applies.
    field.setCode(7);
    // Setting the code left the text alone, so Enter still reads "1.5?", which is no number. A ?
    // put in by a refusal thus keeps the text from being applied until it is removed.
    PressEnter(field.textBox());
    EXPECT_EQ(field.text(), "1.5??");
    EXPECT_EQ(prompts.history().size(), 2u);
    EXPECT_EQ(field.code(), 7);
    // Setting the code from the program raised no userChanged either; the signal stands for input
    // by the user.
    EXPECT_EQ(changes.count(), 0);

    // An empty box is no number either.
    field.setText({});
    PressEnter(field.textBox());
    EXPECT_EQ(field.text(), "?");
    EXPECT_EQ(prompts.history().size(), 3u);
    EXPECT_EQ(changes.count(), 0);
}

TEST(ValueField, FieldsWithTheirOwnWarningAndReplacement)
{
    ScopedPromptAnswers answers(AnswerOk);
    auto& prompts = PromptService::instance();

    // Q field: set B, its own message, a blank instead of the key.
    ValueField q;
    q.setKeySet(KeySet::B);
    q.setErrorText(QStringLiteral("  Incorrect Q value"));
    q.setReplacementKey(QChar(u' '));
    TypeText(q, "2-");
    EXPECT_EQ(q.text(), "2 ");
    ASSERT_EQ(prompts.history().size(), 1u);
    EXPECT_EQ(prompts.history()[0].text, "  Incorrect Q value");

    // Frequency field: set C, the rejected key is typed after the message.
    ValueField frequency;
    frequency.setKind(ValueField::Kind::Text);
    frequency.setKeySet(KeySet::C);
    frequency.setReplacementKey(std::nullopt);
    TypeText(frequency, "1k.");
    EXPECT_EQ(frequency.text(), "1k.");
    // One message came from the Q field and two from this one: for the k and for the point, which
    // set C rejects as well.
    EXPECT_EQ(prompts.history().size(), 3u);
}

TEST(ValueField, EnterClampsToTheTypedRangeAndSnapsTiesToTheLowerStep)
{
    ScopedPromptAnswers answers(AnswerOk);
    // The scale of one field: its last code, the limits in typed units and the law from code to
    // value. The limits match the ends of the law; rate, for example, gives 0.01 at code 0 and
    // 0.01 * 799 + 0.01 = 8 at its last.
    struct Field {
        int maximum;
        double low, high;
        std::function<double(int)> law;
    };
    const Field percent{100, 0, 100, [](int i) { return double(i); }};
    const Field delay{2500, 0, 125, [](int i) { return 0.05 * i; }};
    const Field rate{799, 0.01, 8, [](int i) { return 0.01 * i + 0.01; }};
    const Field fader{191, -90.5, 12, FaderCodeDb};
    // A number inside the limits stays as typed, so 50.5 is still shown although code 50 was
    // taken. One outside is clamped and rewritten: 700 becomes 125 with code 2500.
    struct Case {
        const Field* field;
        const char* typed;
        int code;
        const char* textAfter;
    } cases[] = {
        {&percent, "50.5", 50, "50.5"},  {&percent, "50.6", 51, "50.6"},
        {&percent, "-5", 0, "0"},        {&percent, "250", 100, "100"},
        {&delay, "0.025", 0, "0.025"},   {&delay, "0.03", 1, "0.03"},
        {&delay, "700", 2500, "125"},    {&rate, "0", 0, "0.01"},
        {&rate, "8", 799, "8"},          {&fader, "-10.25", 80, "-10.25"},
        {&fader, "13", 191, "12"},       {&fader, "-95", 0, "-90.5"},
        {&fader, "-12.3", 76, "-12.3"},  {&fader, "+0", 131, "+0"},
    };
    for (const Case& c : cases) {
        ValueField field;
        field.setRange(0, c.field->maximum);
        field.setTypedRange(c.field->low, c.field->high);
        field.setStepValues(c.field->law);
        // Starts on a code other than the expected one, so each case is a real change and the
        // single userChanged below does not hang on what an unchanged code does.
        field.setCode(c.code == 0 ? 1 : 0);
        QSignalSpy changes(&field, &ValueField::userChanged);
        field.setText(QString::fromUtf8(c.typed));
        PressEnter(field.textBox());
        EXPECT_EQ(field.code(), c.code) << c.typed;
        EXPECT_EQ(field.text(), c.textAfter) << c.typed;
        ASSERT_EQ(changes.count(), 1) << c.typed;
        EXPECT_EQ(changes[0][0].toInt(), c.code);
        EXPECT_EQ(changes[0][1].value<ValueField::Gesture>(), ValueField::Gesture::Typed);
    }
    // Clamping is silent: a number out of range is corrected without a message, unlike a text that
    // is no number.
    EXPECT_TRUE(PromptService::instance().history().empty());
}

TEST(ValueField, EnterUsesTheFieldsOwnRuleAndItsCharacterLimit)
{
    ValueField q;
    q.setRange(0, 197);
    q.setTypedCharacterLimit(4);
    std::vector<double> seen;
    // With a rule of its own the field takes the code the rule returns, here 42. The lambda
    // records into seen by reference, and the ratio field below adds to the same vector, hence
    // seen[1] there.
    q.setCodeForValue([&seen](double v) {
        seen.push_back(v);
        return 42;
    });
    // Blanks are dropped before the limit of four characters counts, so 1.41 reaches the rule.
    // Were the leading blank counted, it would be 1.4.
    q.setText(QStringLiteral(" 1.41421 "));
    PressEnter(q.textBox());
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_DOUBLE_EQ(seen[0], 1.41);
    EXPECT_EQ(q.code(), 42);

    // A ratio field reads the number before its ":".
    ValueField ratio;
    ratio.setRange(0, 31);
    ratio.setTypedTextEnd(QLatin1Char(':'));
    ratio.setCodeForValue([&seen](double v) {
        seen.push_back(v);
        return 3;
    });
    ratio.setText(QStringLiteral(" 4 :1"));
    PressEnter(ratio.textBox());
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_DOUBLE_EQ(seen[1], 4.0);

    // A field whose Enter does nothing.
    ValueField shape;
    shape.setTypedEntryEnabled(false);
    QSignalSpy changes(&shape, &ValueField::userChanged);
    // This text would draw a warning on Enter if typed entry were on; here text, signals and
    // prompts all stay untouched.
    shape.setText(QStringLiteral("abc"));
    ScopedPromptAnswers answers(AnswerOk);
    PressEnter(shape.textBox());
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(shape.text(), "abc");
    EXPECT_TRUE(PromptService::instance().history().empty());
}

// A smaller y raises the code, and direction is taken from the previous move, not from the press.
// In the last case the code sits at 100 while the pointer goes on to 40; going back to 45 counts
// as down and gives 99, though 45 is still above the press at 100. A step past an end is cut: 2990
// + 20 stops at 3000.
TEST(ValueField, DragTakesOneStepPerMoveAndClampsToItsLimits)
{
    struct Case {
        const char* name;
        int maximum, step, start;
        std::vector<double> ys; // pointer y of each move, after a press at y = 100
        std::vector<int> codes; // code after each move
    } cases[] = {
        {"one step per move, however far", 72, 1, 10, {99, 40, 39.5, 39.5}, {11, 12, 13, 13}},
        {"down", 72, 1, 10, {101, 150}, {9, 8}},
        {"up to the max stops there", 3000, 20, 2990, {90, 80}, {3000, 3000}},
        {"down to zero stops there", 3000, 20, 10, {110, 120}, {0, 0}},
        {"sideways changes nothing", 300, 20, 100, {100, 100}, {100, 100}},
        {"position is followed at the limit", 100, 1, 100, {50, 40, 45}, {100, 100, 99}},
    };
    for (const Case& c : cases) {
        ValueField field;
        field.setRange(0, c.maximum);
        field.setDragStep(c.step);
        field.setCode(c.start);
        QSignalSpy changes(&field, &ValueField::userChanged);
        QSignalSpy finished(&field, &ValueField::dragFinished);
        EXPECT_EQ(DragCodes(field, 100, c.ys), c.codes) << c.name;
        // Counts the moves that altered the code, since userChanged must stay quiet for the
        // others: 11, 12, 13, 13 from a start of 10 expects three signals.
        int distinct = 0;
        int last = c.start;
        for (int code : c.codes) {
            distinct += code != last;
            last = code;
        }
        EXPECT_EQ(changes.count(), distinct) << c.name;
        for (const auto& change : changes)
            EXPECT_EQ(change[1].value<ValueField::Gesture>(), ValueField::Gesture::Drag);
        // Comes once per drag, even when the code stood still as in the sideways case.
        EXPECT_EQ(finished.count(), 1) << c.name;
    }
}

TEST(ValueField, DragLimitsNarrowerThanTheRange)
{
    ValueField field;
    field.setRange(0, 300);
    field.setDragStep(20);
    field.setDragLimits(0, 250);
    field.setCode(240);
    // The first move would reach 260, which the range allows, but the drag limit cuts it to 250,
    // and the second move stays there.
    EXPECT_EQ(DragCodes(field, 50, {40, 30}), (std::vector<int>{250, 250}));
}

TEST(ValueField, TextFieldDragStepsTheNumberWithinItsBounds)
{
    ValueField frequency;
    frequency.setKind(ValueField::Kind::Text);
    frequency.setTypedRange(20, 20000);
    QSignalSpy applied(&frequency, &ValueField::textApplied);

    frequency.setText(QStringLiteral("19999"));
    // The returned codes are ignored, because this kind of field is judged by its text. No drag
    // step was set, and the number moves by 1 until the typed range holds it.
    DragCodes(frequency, 100, {90, 80});
    EXPECT_EQ(frequency.text(), "20000");
    EXPECT_EQ(applied.count(), 1); // the second move up only rewrites "20000"

    frequency.setText(QStringLiteral("21"));
    DragCodes(frequency, 100, {110, 120});
    EXPECT_EQ(frequency.text(), "20");
    EXPECT_EQ(applied.count(), 2);

    frequency.setText(QStringLiteral("30000"));
    // Enter obeys the same bounds as the drag and also reports through textApplied.
    PressEnter(frequency.textBox());
    EXPECT_EQ(frequency.text(), "20000");
    EXPECT_EQ(applied.count(), 3);
}

TEST(ValueField, ArrowsStepByOneAndStopAtTheEnds)
{
    ValueField field;
    field.setRange(0, 2);
    QSignalSpy changes(&field, &ValueField::userChanged);
    // The arrows lie at the right edge, up at the top and down at the bottom, so these events go
    // to the field itself and not to its text box.
    const QPointF up(field.width() - 3, 2);
    const QPointF down(field.width() - 3, field.height() - 2);
    for (int i = 0; i < 3; ++i) {
        qz::test::Press(&field, up);
        qz::test::Release(&field, up);
    }
    EXPECT_EQ(field.code(), 2);
    // Three presses but two changes: 0 to 1, then 1 to 2; the third finds the field at its
    // maximum.
    EXPECT_EQ(changes.count(), 2);
    qz::test::Press(&field, down);
    qz::test::Release(&field, down);
    EXPECT_EQ(field.code(), 1);
    ASSERT_EQ(changes.count(), 3);
    EXPECT_EQ(changes[2][1].value<ValueField::Gesture>(), ValueField::Gesture::Arrow);
}
