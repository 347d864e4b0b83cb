/*
 * Turns times, counts, statuses and settings into the texts and pill colours shown on screen. The
 * functions keep no state; the current time is passed in, so the same input gives the same age
 * text. keGorece falls back to keSaat for older times, and keDurumPili gets its colours through
 * kePill.
 */
#include "app/ekranlar/kargo/ke_metinler.h"

#include "app/core/tema.h"
#include "app/yazdirma/oto/baski_kayitlari.h"

namespace tarvix {

// The time is converted to the machine's zone first, so a UTC time reads as local time.
QString keSaat(const QDateTime &zaman) {
    return zaman.toLocalTime().toString(QStringLiteral("dd.MM.yyyy HH:mm"));
}

QString keGorece(const std::optional<QDateTime> &zaman, const QDateTime &simdi) {
    if (!zaman || !zaman->isValid())
        return QStringLiteral("—");
    // A future time gives a negative number and falls under the first limit. Division drops the
    // remainder: 150 seconds read "2 dk önce", 3599 read "59 dk önce", and from 86400, a full day,
    // the date is shown.
    const qint64 sn = zaman->secsTo(simdi);
    if (sn < 10)
        return QStringLiteral("az önce");
    if (sn < 60)
        return QString::number(sn) + QStringLiteral(" sn önce");
    if (sn < 3600)
        return QString::number(sn / 60) + QStringLiteral(" dk önce");
    if (sn < 86400)
        return QString::number(sn / 3600) + QStringLiteral(" sa önce");
    return keSaat(*zaman);
}

QString keSayiMetni(qint64 toplam, qint64 gosterilen) {
    // With 200 in all and 50 shown the text is "200 (ilk 50 gösteriliyor)"; with 50 of 50 it is
    // just "50".
    if (gosterilen >= toplam)
        return QString::number(gosterilen);
    return QStringLiteral("%1 (ilk %2 gösteriliyor)").arg(toplam).arg(gosterilen);
}

DpxPill::Veri kePill(const QString &metin, KeTon ton) {
    using namespace Tema::Palet;
    QRgb arka = gri100, yazi = gri600;
    switch (ton) {
    case KeTon::gri:
        break;
    case KeTon::mavi:
        arka = mavi50, yazi = mavi700;
        break;
    case KeTon::yesil:
        arka = yesil50, yazi = yesil700;
        break;
    case KeTon::amber:
        arka = amber50, yazi = amber700;
        break;
    case KeTon::kirmizi:
        arka = kirmizi50, yazi = kirmizi600;
        break;
    }
    return {metin, QColor::fromRgba(arka), QColor::fromRgba(yazi), {}};
}

DpxPill::Veri keDurumPili(const QString &durum, bool kiraAktif) {
    if (durum == u"basildi")
        return kePill(QStringLiteral("Basıldı"), KeTon::yesil);
    // A reserved record alone does not tell whether printing goes on; kiraAktif decides between
    // running and left half done.
    if (durum == u"rezerve")
        return kiraAktif ? kePill(QStringLiteral("Basılıyor"), KeTon::mavi)
                         : kePill(QStringLiteral("Yarım kaldı"), KeTon::amber);
    if (durum == u"hata")
        return kePill(QStringLiteral("Hata"), KeTon::kirmizi);
    if (durum == u"atlandi")
        return kePill(QStringLiteral("Atlandı"), KeTon::gri);
    // A status not known here is shown as it came instead of being hidden.
    return kePill(durum.isEmpty() ? QStringLiteral("—") : durum, KeTon::gri);
}

QList<std::pair<QString, QString>> keKanallar(const BaskiAyarlari *ayarlar) {
    // Both a null pointer and an empty list lead to the fixed channels, so the result is never
    // empty.
    if (ayarlar && !ayarlar->tumKanallar.isEmpty())
        return ayarlar->tumKanallar;
    return {{QStringLiteral("trendyol"), QStringLiteral("Trendyol")},
            {QStringLiteral("hepsiburada"), QStringLiteral("Hepsiburada")},
            {QStringLiteral("n11"), QStringLiteral("n11")},
            {QStringLiteral("pttavm"), QStringLiteral("PTT AVM")},
            {QStringLiteral("trendruum"), QStringLiteral("Trendruum")},
            {QStringLiteral("pazarama"), QStringLiteral("Pazarama")}};
}

} // namespace tarvix
