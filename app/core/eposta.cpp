#include "app/core/eposta.h"

namespace tarvix {

// One "@" with something before it, a domain with a "." that is neither its first nor its last
// character, and no blank anywhere. Read by hand: the login screen checks it as the user types,
// and a pattern would bring the expression engine into the program's memory.
bool epostaGecerli(const QString &metin) {
    const QString t = metin.trimmed();
    const qsizetype et = t.indexOf(u'@');
    if (et < 1 || t.indexOf(u'@', et + 1) >= 0)
        return false;
    for (const QChar c : t)
        if (c.isSpace())
            return false;
    const QStringView alan = QStringView(t).mid(et + 1);
    const qsizetype nokta = alan.indexOf(u'.', 1);
    return nokta >= 1 && nokta < alan.size() - 1;
}

} // namespace tarvix
