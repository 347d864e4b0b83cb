// The assistant's daily summary: the demo company's counters from veri/asistan/ozet.json, with
// the day and the date of today, so the panel always opens on the current day.
#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/moduller/moduller.h"

#include <QDate>

namespace tarvix::demo::asistan {

namespace {

QString gunAdi(const QDate &tarih) {
    static const char16_t *const kGunler[] = {u"Pazartesi", u"Salı",      u"Çarşamba", u"Perşembe",
                                              u"Cuma",      u"Cumartesi", u"Pazar"};
    return QString::fromUtf16(kGunler[tarih.dayOfWeek() - 1]);
}

} // namespace

void kaydet(DemoSunucu &sunucu) {
    sunucu.yol("GET", "/asistan/ozet", [&sunucu](const DemoIstek &) {
        Json ozet = sunucu.veri().belge(QStringLiteral("asistan/ozet"));
        if (!ozet.is_object())
            return zarfHata(500, QStringLiteral("Günlük özet verisi yok."));
        const QDate bugun = demoBugun();
        ozet["gun"] = gunAdi(bugun).toStdString();
        ozet["tarih"] = bugun.toString(Qt::ISODate).toStdString();
        return zarfBasari(std::move(ozet));
    });
}

} // namespace tarvix::demo::asistan
