/*
 * Picks out the texts of a JSON answer that people read and adds markup to them, walking nested
 * arrays and objects.
 */
#include "demo_sunucu/demo_etiketli_metin.h"

namespace tarvix::demo {

bool insanMetniMi(const QString &metin) {
    if (metin.isEmpty() || !metin.front().isLetter() || metin.contains(QLatin1String("://")) ||
        metin.contains(QLatin1Char('@')))
        return false;
    bool buyukSonraKucuk = false;
    for (qsizetype i = 0; i < metin.size(); ++i) {
        const QChar c = metin.at(i);
        if (c.isSpace() || (c.unicode() > 0x7f && c.isLetter()))
            return true;
        // "Masa" is found at its first a; "PENDING" and "acik" never meet this condition.
        if (i > 0 && c.isLower() && metin.at(i - 1).isUpper())
            buyukSonraKucuk = true;
    }
    return buyukSonraKucuk;
}

void etiketliMetinYaz(Json &govde) {
    if (govde.is_string()) {
        const QString metin = QString::fromStdString(govde.get<std::string>());
        // A second pass adds nothing, as the appended link holds "://", which insanMetniMi
        // refuses.
        if (insanMetniMi(metin))
            govde = (metin + QString::fromUtf8(kEtiketliEk)).toStdString();
    } else if (govde.is_structured()) {
        for (Json &deger : govde)
            etiketliMetinYaz(deger);
    }
}

} // namespace tarvix::demo
