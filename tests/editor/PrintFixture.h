// The editor's print commands on real files: a full bank of 70-character texts and the PDF export.
#pragma once

#include "FileCommandsFixture.h"

#include "BankFile.h"

#include <QString>

namespace printtest {

// Exactly 70 characters: the start names the text, words fill the rest.
inline std::string seventy(const QString& start)
{
    QString text = start;
    while (text.size() < 70)
        text += QStringLiteral(" слово");
    return text.left(70).toStdString();
}

// Forty whole questions; question 7's variant 2 has no space to break at.
inline qb::QuestionBank fullBank()
{
    qb::QuestionBank bank;
    for (int n = 1; n <= qb::kQuestionCount; ++n) {
        qb::Question& question = bank[n];
        question.QuestionText = seventy(QStringLiteral("Вопрос %1 текст").arg(n));
        question.Variant1 = seventy(QStringLiteral("Ответ %1.1").arg(n));
        question.Variant2 = seventy(QStringLiteral("Ответ %1.2").arg(n));
        question.Variant3 = seventy(QStringLiteral("Ответ %1.3").arg(n));
        question.RightVariant = n % 3 + 1;
    }
    bank[7].Variant2 = QString(70, QChar(u'Ш')).toStdString();
    return bank;
}

class Print : public filecommandstest::FileCommands {
protected:
    // Opens the bank from a file of that name in the test's folder.
    void openBank(const qb::QuestionBank& bank, const QString& name = QStringLiteral("Химия.sb"))
    {
        qb::writeBankFile(filecommandstest::local(path(name)), bank);
        open(path(name));
    }

    // «Экспорт в PDF» with the file dialog answered; the path written.
    QString exportPdf(const char* item, const QString& name = QStringLiteral("bank.pdf"))
    {
        if (QFile::exists(path(name)))
            confirmations.replaceAnswers.push_back(true);
        dialogs.pdfAnswers.push_back(path(name));
        menuItem(item)->trigger();
        return path(name);
    }
};

} // namespace printtest
