// The bank on paper: the teacher's key or the class sheet, laid out in A4 pages.
#pragma once

#include "QuestionBank.h"

#include <QDate>
#include <QString>

class QPagedPaintDevice;

namespace editor {

enum class PrintLayout { TeacherKey, ClassSheet };

// «Ключ для учителя», «Лист для класса»
QString printLayoutName(PrintLayout layout);

// Paints a bank as it is given: no question is split between pages, texts
// wrap instead of being cut, each half of the bank starts a page of its own.
class BankDocument {
public:
    BankDocument(const qb::QuestionBank& bank, const QString& name, const QDate& date, PrintLayout layout);

    // A4 portrait with the document's margins.
    static void setUpPage(QPagedPaintDevice& device);

    // Paints every page on the device; the number of pages, 0 when the
    // device cannot be painted on (a file that cannot be written).
    int paint(QPagedPaintDevice& device) const;

private:
    qb::QuestionBank bank_;
    QString name_;
    QDate date_;
    PrintLayout layout_;
};

} // namespace editor
