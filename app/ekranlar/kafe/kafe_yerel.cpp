/*
 * Turns the cafe's per-computer record into a JSON object and back, and derives copies and lists
 * from it. json() reads key by key and puts a fallback or a skipped entry in place of what it
 * cannot use, while toJson() writes one settled form with sorted ids. Equality compares that form,
 * so whatever toJson() leaves out or sorts does not count as a difference. Changes go through
 * copyWith(), which leaves the source record untouched; the add counters are raised by a free
 * function that also caps their number.
 */
#include "app/ekranlar/kafe/kafe_yerel.h"

#include "app/bildirim/bildirim_sesleri.h"
#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace tarvix {

namespace {

// Leaves just two widths: 58 or less gives 58, anything above gives 80, so 59 becomes 80 and 0
// becomes 58.
int kagit(qint64 mm) {
    return mm > 58 ? 80 : 58;
}

// Falls back to 13 and is clamped while still 64 bits wide, so a huge number cannot wrap when
// narrowed to int: 300 becomes 255, -4 becomes 0.
int kodSayfasiOku(const Json &v) {
    return int(std::clamp<qint64>(ksI(v, 13), 0, 255));
}

KasaBaskiKipi kipOku(const Json &v) {
    return kasaBaskiKipiOku(ksS(v));
}

// The kind of cut when the key is absent: on exactly in ESC/POS mode.
bool kesim(const Json &m, const char *anahtar, KasaBaskiKipi k) {
    // A key that is present wins over the mode, so a stored false keeps the cut off in ESC/POS
    // mode too.
    return m.contains(anahtar) ? ksB(m.at(anahtar)) : k == KasaBaskiKipi::escpos;
}

// The text carries no zone or offset, so z has to be local time: zamanOku() takes such text as
// local.
QString zamanMetni(const QDateTime &z) {
    return z.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
}

std::optional<QDateTime> zamanOku(const Json &v) {
    const QString t = ksS(v);
    if (t.isEmpty())
        return std::nullopt;
    QDateTime z = QDateTime::fromString(t, Qt::ISODateWithMs);
    if (!z.isValid())
        return std::nullopt;
    // Text that does carry an offset or Z is brought to local time here, so writing it back
    // without one keeps the same instant.
    return z.toLocalTime();
}

std::string anahtar(qint64 id) {
    return std::to_string(id);
}

} // namespace

double KafeYerelAyar::olcek(double deger) {
    double secilen = 1.0;
    // The strict comparison keeps the earlier candidate on a tie: 1.375 is 0.125 away from both
    // 1.25 and 1.5 and stays 1.25. NaN compares false each time and gives 1.0.
    for (const double aday : {1.25, 1.5})
        if (std::abs(aday - deger) < std::abs(secilen - deger))
            secilen = aday;
    return secilen;
}

KafeYerelAyar KafeYerelAyar::json(const Json &deger, const QDateTime &simdi) {
    // Anything but an object is read as an empty one, so every field below takes its fallback.
    const Json m = deger.is_object() ? deger : Json::object();
    KafeYerelAyar a;
    a.yaziciPc_ = ksB(azAlan(m, "yazici_pc"));
    for (const Json &e :
         azAlan(m, "yazici_firmalar").is_array() ? azAlan(m, "yazici_firmalar") : Json::array()) {
        // The fallback 0 fails the check below, so an unreadable entry is dropped like an id under
        // 1; repeated ids merge in the set.
        const qint64 id = ksI(e, 0);
        if (id >= 1)
            a.yaziciFirmalar_.insert(id);
    }
    const Json &bildirilecek = azAlan(m, "bildirilecek");
    if (bildirilecek.is_array())
        for (const Json &e : bildirilecek) {
            if (!e.is_object())
                continue;
            const qint64 id = ksI(azAlan(e, "id"), 0);
            const qint64 firma = ksI(azAlan(e, "firma"), 0);
            // The age is measured against simdi: at 21600 seconds the report is dropped, at 21599
            // it stays. A time later than simdi gives a negative age and is kept.
            const std::optional<QDateTime> t = zamanOku(azAlan(e, "t"));
            // Without its company an owed report could be sent in another company's name.
            if (id < 1 || firma < 1 || !t || t->secsTo(simdi) >= kBildirimOmruSn)
                continue;
            // Creates the company's map at its first report; if a ticket id comes twice for one
            // company, the later entry replaces the earlier.
            a.bildirilecek_[firma].insert(id, *t);
        }
    a.mutfakYazici_ = ksS(azAlan(m, "mutfak_yazici"));
    a.kagitMm_ = kagit(ksI(azAlan(m, "kagit_mm"), 80));
    a.kip_ = kipOku(azAlan(m, "kip"));
    // Needs kip_ already read, since the mode decides the cut when the key is absent. The receipt
    // fields below follow the same order.
    a.kes_ = kesim(m, "kes", a.kip_);
    a.kodSayfasi_ = kodSayfasiOku(azAlan(m, "kod_sayfasi"));
    a.fisYazici_ = ksS(azAlan(m, "fis_yazici"));
    a.fisKagitMm_ = kagit(ksI(azAlan(m, "fis_kagit_mm"), 80));
    a.fisKip_ = kipOku(azAlan(m, "fis_kip"));
    a.fisKes_ = kesim(m, "fis_kes", a.fisKip_);
    a.fisKodSayfasi_ = kodSayfasiOku(azAlan(m, "fis_kod_sayfasi"));
    a.kdsEkrani_ = kafeEkranOku(azAlan(m, "kds_ekrani"));
    const QString ses = ksS(azAlan(m, "kds_ses"));
    // A sound name that bildirimSesiGecerli() refuses is replaced by the default one, so kdsSes_
    // never takes an unknown name from the file.
    a.kdsSes_ = bildirimSesiGecerli(ses) ? ses : QStringLiteral("zil");
    a.kdsOlcek_ = olcek(ksDn(azAlan(m, "kds_olcek")).value_or(1.0));
    const Json &favori = azAlan(m, "pos_favori");
    if (favori.is_object())
        for (auto it = favori.begin(); it != favori.end(); ++it) {
            // JSON object keys are text, so the key is wrapped in a Json value to go through the
            // same lenient reader as the ids.
            const qint64 firma = ksI(Json(it.key()), 0);
            if (firma < 1)
                continue;
            QList<qint64> liste;
            if (it.value().is_array())
                for (const Json &e : it.value()) {
                    const qint64 id = ksI(e, 0);
                    if (id >= 1)
                        liste.append(id);
                }
            // The list keeps the file's order, which is the order of the favourites. A value that
            // is not an array leaves an empty list, which toJson() does not write.
            a.posFavori_.insert(firma, liste);
        }
    const Json &sayac = azAlan(m, "pos_sayac");
    if (sayac.is_object())
        for (auto it = sayac.begin(); it != sayac.end(); ++it) {
            const qint64 firma = ksI(Json(it.key()), 0);
            if (firma < 1 || !it.value().is_object())
                continue;
            // Ascending by product id: the order of first counting after a reload.
            QMap<qint64, qint64> sirali;
            for (auto ic = it.value().begin(); ic != it.value().end(); ++ic) {
                const qint64 urun = ksI(Json(ic.key()), 0);
                // A count below 1 is dropped with its product, so the counters read from the file
                // start at 1 or more.
                const qint64 adet = ksI(ic.value(), 0);
                if (urun >= 1 && adet >= 1)
                    sirali.insert(urun, adet);
            }
            KafeSayaclar sayaclar;
            for (auto s = sirali.cbegin(); s != sirali.cend(); ++s)
                sayaclar.append({s.key(), s.value()});
            a.posSayac_.insert(firma, sayaclar);
        }
    return a;
}

Json KafeYerelAyar::toJson() const {
    // A QSet has no fixed iteration order, so the ids are sorted; otherwise equal sets could
    // serialise differently and operator== would tell them apart.
    QList<qint64> firmalar(yaziciFirmalar_.cbegin(), yaziciFirmalar_.cend());
    std::sort(firmalar.begin(), firmalar.end());
    Json firmaDizisi = Json::array();
    for (const qint64 f : firmalar)
        firmaDizisi.push_back(f);

    // Flattens company → ticket → time into tuples with the ticket id first. The maps iterate by
    // company, but the array is ordered by ticket and then company: ticket 5 of company 2 comes
    // before ticket 8 of company 1.
    QList<std::tuple<qint64, qint64, QDateTime>> borclar;
    for (auto f = bildirilecek_.cbegin(); f != bildirilecek_.cend(); ++f)
        for (auto b = f.value().cbegin(); b != f.value().cend(); ++b)
            borclar.append({b.key(), f.key(), b.value()});
    std::sort(borclar.begin(), borclar.end(), [](const auto &x, const auto &y) {
        return std::tie(std::get<0>(x), std::get<1>(x)) < std::tie(std::get<0>(y), std::get<1>(y));
    });
    Json borcDizisi = Json::array();
    for (const auto &[id, firma, t] : borclar)
        borcDizisi.push_back(Json{{"id", id}, {"t", zamanMetni(t).toStdString()}, {"firma", firma}});

    Json favori = Json::object();
    for (auto it = posFavori_.cbegin(); it != posFavori_.cend(); ++it) {
        // A company with no favourites left is written like one that never had any, so the two
        // records compare equal. The counters below do the same.
        if (it.value().isEmpty())
            continue;
        Json liste = Json::array();
        for (const qint64 id : it.value())
            liste.push_back(id);
        favori[anahtar(it.key())] = liste;
    }
    Json sayac = Json::object();
    for (auto it = posSayac_.cbegin(); it != posSayac_.cend(); ++it) {
        if (it.value().isEmpty())
            continue;
        // Sorting by product id drops the order of first counting, so records that differ only in
        // that order are equal and cause no write.
        QMap<qint64, qint64> sirali;
        for (const auto &[urun, adet] : it.value())
            sirali.insert(urun, adet);
        Json ic = Json::object();
        for (auto s = sirali.cbegin(); s != sirali.cend(); ++s)
            ic[anahtar(s.key())] = s.value();
        sayac[anahtar(it.key())] = ic;
    }
    return Json{{"surum", kSurum},
                {"yazici_pc", yaziciPc_},
                {"yazici_firmalar", firmaDizisi},
                {"bildirilecek", borcDizisi},
                {"mutfak_yazici", mutfakYazici_.toStdString()},
                {"kagit_mm", kagitMm_},
                {"kip", kasaBaskiKipiMetni(kip_).toStdString()},
                {"kes", kes_},
                {"kod_sayfasi", kodSayfasi_},
                {"fis_yazici", fisYazici_.toStdString()},
                {"fis_kagit_mm", fisKagitMm_},
                {"fis_kip", kasaBaskiKipiMetni(fisKip_).toStdString()},
                {"fis_kes", fisKes_},
                {"fis_kod_sayfasi", fisKodSayfasi_},
                {"kds_ekrani", kafeEkranKelimesi(kdsEkrani_).toStdString()},
                {"kds_ses", kdsSes_.toStdString()},
                {"kds_olcek", kdsOlcek_},
                {"pos_favori", favori},
                {"pos_sayac", sayac}};
}

// An unset field keeps its value, while a set but empty one replaces it: an empty set clears the
// companies. The kitchen code table comes from this record.
KafeYerelAyar KafeYerelAyar::copyWith(const Degisiklik &d) const {
    KafeYerelAyar a = *this;
    if (d.yaziciPc)
        a.yaziciPc_ = *d.yaziciPc;
    if (d.yaziciFirmalar)
        a.yaziciFirmalar_ = *d.yaziciFirmalar;
    if (d.bildirilecek)
        a.bildirilecek_ = *d.bildirilecek;
    if (d.mutfakYazici)
        a.mutfakYazici_ = d.mutfakYazici->trimmed();
    if (d.kagitMm)
        a.kagitMm_ = *d.kagitMm;
    if (d.kip)
        a.kip_ = *d.kip;
    if (d.kes)
        a.kes_ = *d.kes;
    if (d.fisYazici)
        a.fisYazici_ = d.fisYazici->trimmed();
    if (d.fisKagitMm)
        a.fisKagitMm_ = *d.fisKagitMm;
    if (d.fisKip)
        a.fisKip_ = *d.fisKip;
    if (d.fisKes)
        a.fisKes_ = *d.fisKes;
    if (d.fisKodSayfasi)
        a.fisKodSayfasi_ = *d.fisKodSayfasi;
    if (d.kdsEkrani)
        a.kdsEkrani_ = *d.kdsEkrani;
    if (d.kdsSes)
        a.kdsSes_ = *d.kdsSes;
    if (d.kdsOlcek)
        a.kdsOlcek_ = olcek(*d.kdsOlcek);
    if (d.posFavori)
        a.posFavori_ = *d.posFavori;
    if (d.posSayac)
        a.posSayac_ = *d.posSayac;
    return a;
}

// The general switch covers any company id, even one below 1; without it the company has to be
// listed itself.
bool KafeYerelAyar::yaziciPcMi(qint64 firma) const {
    return yaziciPc_ || (firma >= 1 && yaziciFirmalar_.contains(firma));
}

// Counters (7, 3), (4, 3), (9, 1) give 4, 7: product 9 was added once only, and the tie at 3 goes
// to the smaller id. An unknown company gives an empty list.
QList<qint64> KafeYerelAyar::sikEklenenler(qint64 firma) const {
    KafeSayaclar sik;
    for (const auto &e : posSayac_.value(firma))
        if (e.second >= 2)
            sik.append(e);
    std::sort(sik.begin(), sik.end(), [](const auto &x, const auto &y) {
        return x.second != y.second ? x.second > y.second : x.first < y.first;
    });
    QList<qint64> idler;
    for (const auto &e : sik.mid(0, kSikEklenenSayisi))
        idler.append(e.first);
    return idler;
}

// The five printer values come from this record; automatic printing, idle lock, sound and theme
// are fixed here.
KasaAyar KafeYerelAyar::fisBaskiAyari() const {
    // Read through the till's own reader, the only way to its code table.
    return KasaAyar::json(Json{{"yazici", fisYazici_.toStdString()},
                               {"kip", kasaBaskiKipiMetni(fisKip_).toStdString()},
                               {"kagit_mm", fisKagitMm_},
                               {"kes", fisKes_},
                               {"otomatik_yazdir", true},
                               {"kod_sayfasi", fisKodSayfasi_},
                               {"bosta_kilit_dk", 5},
                               {"ses", true},
                               {"tema", "acik"}});
}

bool KafeYerelAyar::operator==(const KafeYerelAyar &o) const {
    return toJson().dump() == o.toJson().dump();
}

// Works on its own copy, so the caller has to store the returned list. A new product goes to the
// end, which keeps the order of first counting.
KafeSayaclar kafeSayacArtir(KafeSayaclar sayaclar, qint64 urun) {
    auto bulunan =
        std::find_if(sayaclar.begin(), sayaclar.end(), [urun](const auto &e) { return e.first == urun; });
    if (bulunan == sayaclar.end())
        sayaclar.append({urun, 1});
    else
        ++bulunan->second;
    while (sayaclar.size() > KafeYerelAyar::kEnCokSayac) {
        qsizetype enAz = -1;
        // Skips the product just counted, which at count 1 could otherwise be dropped at once. The
        // strict comparison picks the earliest counted among equals: with 61 entries and several
        // at 1, the first of those goes.
        for (qsizetype i = 0; i < sayaclar.size(); ++i)
            if (sayaclar[i].first != urun && (enAz < 0 || sayaclar[i].second < sayaclar[enAz].second))
                enAz = i;
        // No other product is left to drop, and removing at -1 would be invalid.
        if (enAz < 0)
            break;
        sayaclar.removeAt(enAz);
    }
    return sayaclar;
}

} // namespace tarvix
