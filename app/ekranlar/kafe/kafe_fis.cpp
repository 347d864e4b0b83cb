/*
 * Builds the printed lines of one kitchen ticket from top to bottom, so the order of the append
 * calls is the order on paper. Three small builders give the line shapes: centred, left-aligned
 * and two-column. Whether the ticket is a cancellation is settled once at the start and then
 * decides the banners, which items print and how large their notes are.
 */
#include "app/ekranlar/kafe/kafe_fis.h"

#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"

namespace tarvix {

namespace {

KsFisSatiri ortali(QString yazi, bool kalin, bool buyuk) {
    return KsFisSatiri{.yazi = std::move(yazi), .hiza = KsHiza::orta, .kalin = kalin, .buyuk = buyuk};
}

KsFisSatiri sol(QString yazi, bool kalin = false, bool buyuk = false) {
    return KsFisSatiri{.yazi = std::move(yazi), .kalin = kalin, .buyuk = buyuk};
}

KsFisSatiri ikiSutun(QString etiket, QString deger) {
    return KsFisSatiri{.yazi = std::move(etiket), .deger = std::move(deger)};
}

} // namespace

QList<KsFisSatiri> kafeMutfakFisSatirlari(const KafeMutfakFisi &fis, std::optional<QDateTime> simdi) {
    const bool iptal = fis.tur == KafeFisTuru::iptal;
    const QString banner = QStringLiteral("*** İPTAL ***");
    QList<KsFisSatiri> s;
    if (iptal)
        s.append(ortali(banner, true, true));
    s.append(ortali(fis.istasyon == KafeIstasyon::bar ? QStringLiteral("BAR") : QStringLiteral("MUTFAK"),
                    true, true));
    if (iptal)
        s.append(ortali(QStringLiteral("Aşağıdakiler HAZIRLANMAYACAK"), true, false));
    if (fis.yenidenBasim)
        s.append(ortali(QStringLiteral("*** YENİDEN BASIM ***"), false, false));
    s.append(KsFisSatiri::ayirici());

    // The table line prints even without a name, as "Masa ?"; the optional details below are left
    // out when empty.
    s.append(sol(fis.masa.isEmpty() ? QStringLiteral("Masa ?") : fis.masa, true, true));
    if (!fis.salon.isEmpty())
        s.append(ikiSutun(fis.salon, QString()));
    if (!fis.adisyonNo.isEmpty())
        s.append(ikiSutun(QStringLiteral("Adisyon"), fis.adisyonNo));
    // The ticket number wins; without one the id stands in, so id 42 prints as "#42". With
    // neither, the line is left out.
    if (!fis.no.isEmpty())
        s.append(ikiSutun(QStringLiteral("Fiş"), fis.no));
    else if (fis.id > 0)
        s.append(ikiSutun(QStringLiteral("Fiş"), QStringLiteral("#") + QString::number(fis.id)));
    // Only the send time is converted to local time; simdi prints with the hour it carries.
    const QDateTime saat =
        fis.gonderim ? fis.gonderim->toLocalTime() : simdi.value_or(QDateTime::currentDateTime());
    s.append(ikiSutun(QStringLiteral("Saat"), saat.toString(QStringLiteral("HH:mm"))));
    if (!fis.garson.isEmpty())
        s.append(ikiSutun(QStringLiteral("Garson"), fis.garson));
    s.append(KsFisSatiri::ayirici());

    for (const KafeMutfakKalemi &k : fis.kalemler) {
        // A cancellation ticket's lines are all cancelled: it prints every one of them.
        if (!iptal && k.durum == KafeKalemDurumu::iptal)
            continue;
        // Two teas give "2 x Çay" on an order ticket and "İPTAL 2 x Çay" on a cancellation.
        s.append(sol((iptal ? QStringLiteral("İPTAL ") : QString()) + ksMiktar(k.adet) +
                         QStringLiteral(" x ") + k.ad,
                     true, true));
        if (!k.varyant.isEmpty())
            s.append(sol(QStringLiteral("  > ") + k.varyant, true));
        for (const QString &o : k.opsiyonlar)
            s.append(sol(QStringLiteral("  + ") + o));
        for (const QString &n : k.notlar)
            s.append(sol(QStringLiteral("  NOT: ") + n, true, !iptal));
        if (iptal && !k.iptalSebebi.isEmpty())
            s.append(sol(QStringLiteral("  Sebep: ") + k.iptalSebebi));
    }

    // A cancellation ticket drops the ticket's own note, while the notes of its items still print
    // above.
    if (!iptal && !fis.not_.isEmpty()) {
        s.append(KsFisSatiri::ayirici());
        s.append(sol(QStringLiteral("NOT: ") + fis.not_, true, true));
    }
    s.append(KsFisSatiri::ayirici());
    if (iptal)
        s.append(ortali(banner, true, true));
    return s;
}

} // namespace tarvix
