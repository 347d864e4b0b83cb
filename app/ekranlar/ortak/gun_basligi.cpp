/*
 * Builds Turkish day headings from fixed name tables, so the result does not depend on the
 * system's locale.
 */
#include "app/ekranlar/ortak/gun_basligi.h"

#include <array>

namespace tarvix {

QString trAyAdi(int ay) {
    static const std::array<const char16_t *, 12> adlar{u"Ocak",  u"Şubat",   u"Mart",   u"Nisan",
                                                        u"Mayıs", u"Haziran", u"Temmuz", u"Ağustos",
                                                        u"Eylül", u"Ekim",    u"Kasım",  u"Aralık"};
    // The range is tested before the shift to a zero-based index: 3 reads adlar[2], "Mart", while
    // 0 would wrap to a huge size_t.
    return ay >= 1 && ay <= 12 ? QString::fromUtf16(adlar[size_t(ay - 1)]) : QString();
}

QString trGunAdi(int haftaGunu) {
    static const std::array<const char16_t *, 7> adlar{u"Pazartesi", u"Salı",      u"Çarşamba", u"Perşembe",
                                                       u"Cuma",      u"Cumartesi", u"Pazar"};
    return haftaGunu >= 1 && haftaGunu <= 7 ? QString::fromUtf16(adlar[size_t(haftaGunu - 1)]) : QString();
}

QString gunBasligi(const QDate &gun) {
    // An invalid date has no day, month or weekday to print, so a dash stands in.
    if (!gun.isValid())
        return QStringLiteral("—");
    return QStringLiteral("%1 %2 %3, %4")
        .arg(gun.day())
        .arg(trAyAdi(gun.month()))
        .arg(gun.year())
        .arg(trGunAdi(gun.dayOfWeek()));
}

} // namespace tarvix
