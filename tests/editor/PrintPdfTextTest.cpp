// The exported PDF read back with poppler's tools: every text whole and in order, marks, pages, fonts.
#include "PrintFixture.h"
#include "PopplerTools.h"

#include <QLineEdit>
#include <QProcess>
#include <QTimer>
#include <QRegularExpression>

namespace printtest {
namespace {

using testpdf::run;
using testpdf::squeezed;

// Bank texts are UTF-8 std::string, while the tools' output is QString. The using-declaration
// above keeps the QString overload visible beside this one, so the call below doesn't recurse.
QString squeezed(const std::string& text)
{
    return squeezed(QString::fromStdString(text));
}

// Gives 0 when pdfinfo prints no "Pages:" line, which the ASSERT_GE checks on the count turn into
// a failure.
int pageCount(const QString& pdf)
{
    const QRegularExpressionMatch match
        = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(run("pdfinfo", {pdf}));
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

// The same number as first and last page limits pdftotext to that page; the closing "-" sends the
// text to standard output.
QString pageText(const QString& pdf, int page)
{
    return run("pdftotext", {"-layout", "-f", QString::number(page), "-l", QString::number(page), pdf, "-"});
}

const char* itemFor(editor::PrintLayout layout)
{
    return layout == editor::PrintLayout::TeacherKey ? "mnuPdfKey" : "mnuPdfSheet";
}

// Print is already a fixture, so the parameter is mixed in through WithParamInterface rather than
// TestWithParam, which would bring in a second testing::Test base.
class PdfText : public Print, public testing::WithParamInterface<editor::PrintLayout> {};

// Forty whole questions: the key on three pages, the class sheet on four,
// the title on every page and the name line on every sheet.
TEST_P(PdfText, HoldsEveryTextInOrderWithMarksOnlyInTheKeyAndNoQuestionSplit)
{
    const bool key = GetParam() == editor::PrintLayout::TeacherKey;
    const qb::QuestionBank bank = fullBank();
    openBank(bank);
    const QString pdf = exportPdf(itemFor(GetParam()));
    ASSERT_TRUE(errors.shown.empty());

    // Line breaks and column gaps depend on the layout, so texts are compared with the spacing
    // squeezed out on both sides.
    const QString all = squeezed(run("pdftotext", {"-layout", pdf, "-"}));
    EXPECT_TRUE(all.startsWith(key ? "ХимияКлючдляучителя" : "ХимияЛистдлякласса")) << all.left(80).toStdString();
    // The search for a wrong variant below would also match one with a mark before it. Exactly 40
    // marks, with one found at each right variant, rules that out.
    EXPECT_EQ(all.count("✓"), key ? 40 : 0);
    EXPECT_FALSE(all.contains("Замечания"));
    // Each search starts at the previous hit, so finding everything proves the order as well as
    // the presence.
    qsizetype at = 0;
    for (int n = 1; n <= qb::kQuestionCount; ++n) {
        SCOPED_TRACE(n);
        if (n == 1 || n == 21) {
            const QString half = n == 1 ? "Игрок1(левоеполе)" : "Игрок2(правоеполе)";
            at = all.indexOf(half, at);
            ASSERT_GE(at, 0) << half.toStdString();
        }
        const qb::Question& question = bank[n];
        at = all.indexOf(QString::number(n) + "." + squeezed(question.QuestionText), at);
        ASSERT_GE(at, 0);
        const std::string* variants[] = {&question.Variant1, &question.Variant2, &question.Variant3};
        for (int v = 1; v <= 3; ++v) {
            // Question 4 has RightVariant 4 % 3 + 1 = 2, so the key must hold "✓2)Ответ4.2" while
            // its variants 1 and 3 are looked up without a mark.
            const QString mark = key && question.RightVariant == v ? "✓" : "";
            at = all.indexOf(mark + QString::number(v) + ")" + squeezed(*variants[v - 1]), at);
            ASSERT_GE(at, 0) << "variant " << v;
        }
    }
    if (key) {
        // The very numbers of the editor's counters beside the answers.
        const std::array<QString, 3> shownCounters = counters();
        // Variant 1 is right where n divides by 3: 3 to 18 gives 6 questions in the first half, 21
        // to 39 gives 7 in the second, hence "6/7".
        EXPECT_EQ(shownCounters, (std::array<QString, 3>{"6/7", "7/7", "7/6"}));
        EXPECT_TRUE(all.contains(QStringLiteral("Верныеответы(игрок1/игрок2):вариант1—%1,вариант2—%2,вариант3—%3")
                                     .arg(shownCounters[0], shownCounters[1], shownCounters[2])));
    }

    const int pages = pageCount(pdf);
    ASSERT_GE(pages, 2);
    EXPECT_LE(pages, key ? 3 : 4);
    std::vector<QString> texts;
    for (int page = 1; page <= pages; ++page) {
        texts.push_back(squeezed(pageText(pdf, page)));
        EXPECT_TRUE(texts.back().contains(QStringLiteral("страница%1из%2").arg(page).arg(pages))) << page;
        EXPECT_TRUE(texts.back().startsWith("Химия")) << page;
        EXPECT_EQ(texts.back().contains("Фамилия,имя:"), !key) << page;
    }
    // A question is whole when its text is found on exactly one page and its three variants are on
    // that same page. The word after the number keeps "Вопрос1текст" from matching question 11.
    for (int n = 1; n <= qb::kQuestionCount; ++n) {
        SCOPED_TRACE(n);
        const qb::Question& question = bank[n];
        int holding = 0;
        for (const QString& text : texts) {
            if (!text.contains(squeezed(question.QuestionText)))
                continue;
            ++holding;
            for (const std::string* variant : {&question.Variant1, &question.Variant2, &question.Variant3})
                EXPECT_TRUE(text.contains(squeezed(*variant))) << *variant;
        }
        EXPECT_EQ(holding, 1);
    }
    // On the class sheet each player's half starts a page of its own, to be handed out apart.
    if (!key) {
        // Questions 20 and 21 are the last and first of the two halves, so no page may hold both.
        for (const QString& text : texts)
            EXPECT_FALSE(text.contains("Вопрос20текст") && text.contains("Вопрос21текст"));
    }

    // Cyrillic in the fonts the PDF carries, bold for the key's right answers.
    const QString fonts = run("pdffonts", {pdf});
    EXPECT_TRUE(fonts.contains("LiberationSans")) << fonts.toStdString();
    EXPECT_EQ(fonts.contains("LiberationSans-Bold"), true);
    // pdffonts prints two heading lines before the fonts. In the rows, the "yes" right after the
    // Identity-H encoding is the embedded column.
    for (const QString& line : fonts.split('\n').mid(2)) {
        if (!line.isEmpty()) {
            EXPECT_TRUE(line.contains(QRegularExpression("Identity-H\\s+yes\\s")))
                << "not embedded: " << line.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, PdfText,
                         testing::Values(editor::PrintLayout::TeacherKey, editor::PrintLayout::ClassSheet),
                         [](const auto& test) {
                             return test.param == editor::PrintLayout::TeacherKey ? std::string("Key")
                                                                                  : std::string("Sheet");
                         });

// A title typed in the preview heads every page of the PDF exported after it.
TEST_F(Print, ATitleTypedInThePreviewHeadsEveryPageOfThePdf)
{
    openBank(fullBank());
    // Queued before the trigger because the preview is modal: trigger() doesn't return until the
    // dialog closes, and the timer fires inside the dialog's event loop.
    QTimer::singleShot(0, [] {
        auto* dialog = QApplication::activeModalWidget();
        auto* title = dialog != nullptr ? dialog->findChild<QLineEdit*>("edtPrintTitle") : nullptr;
        if (title == nullptr) {
            // ADD_FAILURE lets the lambda run on. An ASSERT would return here and leave the dialog
            // open, with the test stuck in trigger().
            ADD_FAILURE() << "no title in the print preview";
        } else {
            title->setText("Контрольная, 7 класс");
        }
        if (dialog != nullptr)
            dialog->close();
    });
    menuItem("mnuPrint")->trigger();
    const QString pdf = exportPdf("mnuPdfSheet");
    const int pages = pageCount(pdf);
    ASSERT_GE(pages, 2);
    for (int page = 1; page <= pages; ++page)
        EXPECT_TRUE(squeezed(pageText(pdf, page)).startsWith("Контрольная,7класс")) << page;
    // pdfinfo reads the document's properties, not its pages, so the title is expected there too,
    // with its spaces kept.
    EXPECT_TRUE(run("pdfinfo", {pdf}).contains("Контрольная, 7 класс"));
}

// The page numbers are upper limits, not exact counts. The expected strings are written without
// spaces because they are compared with squeezed text.
struct PaperCase {
    const char* name;
    std::function<qb::QuestionBank()> bank;
    std::vector<const char*> keyHolds;   // in order, as the bank view words them
    std::vector<const char*> sheetLacks; // left out of the class sheet
    int keyPages;
    int sheetPages;
};

// The key names what is missing as the bank view does, a run of empty
// questions in one line; the class sheet shows the pupils only questions
// there are, and no remarks.
TEST_F(Print, TheKeyNamesWhatIsMissingTheClassSheetLeavesItOut)
{
    // A run of empty questions breaks at the border between the players, so an empty bank gives
    // two lines, 1–20 and 21–40, not one.
    const PaperCase cases[] = {
        {"empty", [] { return qb::QuestionBank{}; }, {"Вопросы1–20пусты.", "Вопросы21–40пусты."}, {"1.", "Вопрос"}, 1, 1},
        {"partly filled",
         [] {
             // Question 2 has two faults joined in one remark, question 3 points at a variant 5
             // that doesn't exist, and question 40 has no text, which keeps it off the sheet
             // although two of its variants are filled. The gap from 4 to 39 is again reported in
             // two runs.
             qb::QuestionBank bank;
             bank[1] = {"Столица Франции?", "Париж", "Лион", "Марсель", 1};
             bank[2] = {"Сколько дней в неделе?", "Семь", "", "Пять", 0};
             bank[3] = {"Самая длинная река?", "Нил", "Волга", "Амазонка", 5};
             bank[40] = {"", "да", "нет", "", 2};
             return bank;
         },
         {"Замечания:пусто:вариант2;неотмеченверныйвариант", "Замечания:нетвариантасномером5", "Вопросы4–20пусты.",
          "Вопросы21–39пусты.", "Замечания:пусто:вопрос,вариант3"},
         {"40.", "1)да"},
         1,
         1},
        {"half filled",
         [] {
             // With the second half empty, the sheet must drop the heading of player 2 along with
             // the questions.
             qb::QuestionBank bank = fullBank();
             for (int n = 21; n <= qb::kQuestionCount; ++n)
                 bank[n] = {};
             return bank;
         },
         {"Вопрос20текст", "Вопросы21–40пусты."},
         {"Игрок2", "21."},
         2,
         2},
    };
    for (const PaperCase& c : cases) {
        SCOPED_TRACE(c.name);
        openBank(c.bank(), QStringLiteral("bank.sb"));
        const QString key = squeezed(run("pdftotext", {"-layout", exportPdf("mnuPdfKey"), "-"}));
        qsizetype at = 0;
        for (const char* holds : c.keyHolds) {
            at = key.indexOf(QString::fromUtf8(holds), at);
            EXPECT_GE(at, 0) << holds;
        }
        // Both exports write the same bank.pdf, so the key's pages have to be counted before the
        // sheet replaces it.
        EXPECT_LE(pageCount(path("bank.pdf")), c.keyPages);

        const QString sheet = squeezed(run("pdftotext", {"-layout", exportPdf("mnuPdfSheet"), "-"}));
        EXPECT_FALSE(sheet.contains("Замечания")) << sheet.toStdString();
        // The stem matches both "пусто" and "пусты", so one check covers the remark on a question
        // and the line for a run.
        EXPECT_FALSE(sheet.contains("пуст")) << sheet.toStdString();
        for (const char* lacks : c.sheetLacks)
            EXPECT_FALSE(sheet.contains(QString::fromUtf8(lacks))) << lacks;
        EXPECT_LE(pageCount(path("bank.pdf")), c.sheetPages);
    }
    EXPECT_TRUE(errors.shown.empty());
}

} // namespace
} // namespace printtest
