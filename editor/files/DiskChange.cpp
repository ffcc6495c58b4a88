// Words for a bank changed on disk behind the editor's back: removed, replaced, or written anew.
#include "DiskChange.h"

#include <QDateTime>

namespace editor {
namespace {

QString timeOf(std::int64_t nanoseconds)
{
    const QDateTime when = QDateTime::fromMSecsSinceEpoch(nanoseconds / 1000000);
    return when.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
}

// 11520 -> "11 520 байт", as the converter writes sizes.
QString bytes(std::uint64_t size)
{
    QString digits = QString::number(size);
    for (auto at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, QLatin1Char(' '));
    return digits + QStringLiteral(" байт");
}

} // namespace

QString diskChange(const qb::sys::FileStamp& then, const qb::sys::FileStamp& now)
{
    if (now == then)
        return {};
    if (!now.exists)
        return QStringLiteral("файл удалён или переименован");
    QString change = now.device != then.device || now.file != then.file
                         ? QStringLiteral("на его месте другой файл (его записали заново)")
                         : QStringLiteral("его содержимое изменено");
    if (now.size != then.size)
        change += QStringLiteral(", размер был %1, теперь %2").arg(bytes(then.size), bytes(now.size));
    if (now.modified != then.modified)
        change += QStringLiteral(", время изменения %1").arg(timeOf(now.modified));
    return change;
}

} // namespace editor
