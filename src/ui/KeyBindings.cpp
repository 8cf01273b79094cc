#include "ui/KeyBindings.h"

#include <QString>

namespace quorvel {

QList<QKeySequence> keyBindingsWith(QKeySequence::StandardKey key, std::initializer_list<QKeySequence> usual)
{
    QList<QKeySequence> keys;
    for (const QKeySequence& k : QKeySequence::keyBindings(key)) {
        if (!k.isEmpty() && !keys.contains(k))
            keys.append(k);
    }
    for (const QKeySequence& k : usual) {
        if (!k.isEmpty() && !keys.contains(k))
            keys.append(k);
    }
    return keys;
}

QString withShortcut(const QString& text, const QKeySequence& key)
{
    QString plain = text;
    plain.remove(QLatin1Char('&'));
    if (plain.endsWith(QChar(0x2026)))
        plain.chop(1);
    if (key.isEmpty())
        return plain;
    return QStringLiteral("%1 (%2)").arg(plain, key.toString(QKeySequence::NativeText));
}

} // namespace quorvel
