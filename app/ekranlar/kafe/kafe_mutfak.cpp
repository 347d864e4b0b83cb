/*
 * Reads the kitchen's tickets from the server's JSON and answers the questions asked of them. The
 * list reader accepts two shapes: tickets that hold their lines, or loose lines, which it first
 * packs into ticket-shaped JSON so that both go through the same ticket reader. That reader hands
 * its ids, and a cancellation if it is one, down to each line before the line is read. The
 * finished list is sorted last, whichever shape it came from.
 */
#include "app/ekranlar/kafe/kafe_mutfak.h"

#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"

#include <QHash>

#include <algorithm>

namespace tarvix {

namespace {

// The second name counts only when the first is null; an empty list under the first name is kept.
const Json &mutfakListesiAl(const Json &m, const char *a, const char *b) {
    const Json &v = azAlan(m, a);
    return v.is_null() ? azAlan(m, b) : v;
}

std::optional<QDateTime> mutfakGonderimi(const Json &m, KfAnahtarlar anahtarlar) {
    return ksTarihOku(kfMetin(m, anahtarlar));
}

} // namespace

// Kinds that are not recognised become orders, so only the four listed words make a cancellation
// ticket.
KafeFisTuru kafeFisTuruOku(const Json &v) {
    const QString k = ksAramaAnahtari(ksS(v));
    if (k == u"iptal" || k == u"cancel" || k == u"cancelled" || k == u"void")
        return KafeFisTuru::iptal;
    return KafeFisTuru::siparis;
}

// The fields shared with a bill line come from KafeKalem's reader, so both screens read them
// alike; only the ticket and bill ids are read here.
KafeMutfakKalemi KafeMutfakKalemi::json(const Json &m) {
    const KafeKalem k = KafeKalem::json(m);
    KafeMutfakKalemi l;
    l.id = k.id;
    l.fisId = kfTam(m, {"fis_id", "ticket_id"});
    l.adisyonId = kfTam(m, {"adisyon_id", "order_id"});
    l.ad = k.ad;
    l.adet = k.adet;
    l.varyant = k.varyant;
    l.opsiyonlar = k.opsiyonlar;
    l.notlar = k.notlar;
    // The cancel flag outranks the state: a cancelled line still sent as new must not show up
    // among the pending ones.
    l.durum = k.iptal ? KafeKalemDurumu::iptal : k.durum;
    l.istasyon = k.istasyon;
    l.iptalSebebi = k.iptalSebebi;
    return l;
}

// The letter keeps the two number ranges apart: ticket 12 is "f12", bill 12 is "a12". The grouping
// of loose lines builds the same keys by hand, so the two must change together.
QString KafeMutfakFisi::anahtar() const {
    return id >= 1 ? QStringLiteral("f") + QString::number(id)
                   : QStringLiteral("a") + QString::number(adisyonId);
}

QList<KafeMutfakKalemi> KafeMutfakFisi::bekleyenler() const {
    QList<KafeMutfakKalemi> sonuc;
    for (const KafeMutfakKalemi &k : kalemler)
        if (k.durum == KafeKalemDurumu::yeni || k.durum == KafeKalemDurumu::hazirlaniyor)
            sonuc.append(k);
    return sonuc;
}

// A cancellation ticket is never complete. An order ticket without lines is, as none_of holds for
// an empty list. The two states tested here must stay the ones bekleyenler collects.
bool KafeMutfakFisi::tamamlandi() const {
    // Without copying the pending lines: the display asks this of every card several times a
    // second.
    return tur == KafeFisTuru::siparis &&
           std::none_of(kalemler.begin(), kalemler.end(), [](const KafeMutfakKalemi &k) {
               return k.durum == KafeKalemDurumu::yeni || k.durum == KafeKalemDurumu::hazirlaniyor;
           });
}

KafeMutfakFisi KafeMutfakFisi::kalemlerle(QList<KafeMutfakKalemi> yeni) const {
    KafeMutfakFisi f = *this;
    f.kalemler = std::move(yeni);
    return f;
}

KafeMutfakFisi KafeMutfakFisi::json(const Json &m) {
    KafeMutfakFisi f;
    f.id = kfTam(m, {"id", "fis_id", "ticket_id"});
    const Json adisyon = azM(azAlan(m, "adisyon"));
    const Json adisyonId = ksIlk(m, {"adisyon_id", "order_id"});
    // The ticket's own bill id wins; the nested bill object is asked only when that is missing.
    f.adisyonId = adisyonId.is_null() ? kfTam(adisyon, {"id"}) : ksI(adisyonId, 0);
    f.tur = kafeFisTuruOku(azAlan(m, "tur"));
    f.no = kfMetin(m, {"no", "fis_no"});
    f.adisyonNo = kfMetin(m, {"adisyon_no", "order_no"});
    if (f.adisyonNo.isEmpty())
        f.adisyonNo = kfMetin(adisyon, {"no"});
    f.masa = kfAd(ksIlk(m, {"masa_ad", "masa_adi", "masa", "table_name"}));
    f.salon = kfAd(ksIlk(m, {"salon_ad", "salon_adi", "salon"}));
    f.garson = kfAd(ksIlk(m, {"garson", "garson_adi", "waiter_name"}));
    f.istasyon = kafeIstasyonOku(ksIlk(m, {"istasyon", "prep_target"}));
    f.gonderim = mutfakGonderimi(
        m, {"gonderim", "gonderim_at", "sent_at", "sent_to_kitchen_at", "tarih", "created_at"});
    f.not_ = kfMetin(m, {"not", "note"});
    for (const Json &e : ksL(mutfakListesiAl(m, "kalemler", "items"))) {
        // The ticket's ids go in first and the line's fields are copied over them: under ticket 7,
        // a line with its own fis_id 9 keeps 9, and one without gets 7.
        Json satir = Json::object();
        satir["fis_id"] = f.id;
        satir["adisyon_id"] = f.adisyonId;
        for (auto it = e.begin(); it != e.end(); ++it)
            satir[it.key()] = it.value();
        // Set after the copy, so a line's own value cannot undo the cancellation.
        if (f.tur == KafeFisTuru::iptal)
            satir["iptal"] = true;
        f.kalemler.append(KafeMutfakKalemi::json(satir));
    }
    f.yenidenBasim = kfBayrak(m, {"yeniden_basim", "tekrar_basim"});
    f.basimDurumu = kfMetin(m, {"basim_durumu"});
    return f;
}

QSet<qint64> KafeMutfakListesi::iptalFisIdleri() const {
    QSet<qint64> s;
    for (const KafeMutfakFisi &f : fisler)
        if (f.tur == KafeFisTuru::iptal)
            s.insert(f.id);
    return s;
}

// Cancellation tickets are skipped, so a line found only on one of them is not in the set.
QSet<qint64> KafeMutfakListesi::kalemIdleri() const {
    QSet<qint64> s;
    for (const KafeMutfakFisi &f : fisler)
        if (f.tur == KafeFisTuru::siparis)
            for (const KafeMutfakKalemi &k : f.kalemler)
                s.insert(k.id);
    return s;
}

KafeMutfakListesi KafeMutfakListesi::json(const Json &veri) {
    KafeMutfakListesi l;
    l.degismedi = ksB(azAlan(veri, "degismedi"));
    for (const Json &e : ksL(mutfakListesiAl(veri, "fisler", "tickets")))
        l.fisler.append(KafeMutfakFisi::json(e));
    // An unchanged answer stays empty here; its flag tells the caller that no tickets does not
    // mean an empty kitchen.
    if (l.fisler.isEmpty() && !l.degismedi) {
        // Loose lines: grouped into tickets by ticket id, else bill id, in order of first sight.
        QStringList sira;
        // The hash has no dependable order, so sira remembers which key was seen first.
        QHash<QString, QList<Json>> gruplar;
        for (const Json &e : ksL(mutfakListesiAl(veri, "kalemler", "items"))) {
            const qint64 fis = ksI(ksIlk(e, {"fis_id", "ticket_id"}), 0);
            const QString anahtar =
                fis >= 1
                    ? QStringLiteral("f") + QString::number(fis)
                    : QStringLiteral("a") + QString::number(ksI(ksIlk(e, {"adisyon_id", "order_id"}), 0));
            if (!gruplar.contains(anahtar))
                sira.append(anahtar);
            gruplar[anahtar].append(e);
        }
        for (const QString &anahtar : sira) {
            const QList<Json> &satirlar = gruplar[anahtar];
            // The first line stands in for the ticket: table, waiter, station and the like are
            // read from its fields.
            Json kopya = satirlar.first();
            const Json fisId = ksIlk(kopya, {"fis_id", "ticket_id"});
            // The copied "id" is the line's, and the ticket reader looks at "id" first, so it has
            // to be replaced. With 0 the ticket is keyed by its bill.
            kopya["id"] = fisId.is_null() ? Json(0) : fisId;
            Json liste = Json::array();
            for (const Json &s : satirlar)
                liste.push_back(s);
            kopya["kalemler"] = liste;
            KafeMutfakFisi f = KafeMutfakFisi::json(kopya);
            // The ticket counts from its earliest line: lines sent at 12:05 and 12:03 give 12:03.
            // Lines without a readable time are passed over, and if none has one, the ticket
            // reader's result stands.
            std::optional<QDateTime> enErken;
            for (const Json &s : satirlar) {
                const std::optional<QDateTime> z =
                    mutfakGonderimi(s, {"gonderim", "gonderim_at", "sent_to_kitchen_at", "created_at"});
                if (z && (!enErken || *z < *enErken))
                    enErken = z;
            }
            if (enErken)
                f.gonderim = enErken;
            l.fisler.append(f);
        }
    }
    // Oldest first. Equal times fall back to the key, compared as text, so "f10" comes before
    // "f9".
    std::stable_sort(l.fisler.begin(), l.fisler.end(), [](const KafeMutfakFisi &a, const KafeMutfakFisi &b) {
        if (a.gonderim && b.gonderim && *a.gonderim != *b.gonderim)
            return *a.gonderim < *b.gonderim;
        return a.anahtar() < b.anahtar();
    });
    l.rev = kfRev(azAlan(veri, "rev"));
    l.sunucuZamani = ksTarihOku(kfMetin(veri, {"sunucu_zamani"}));
    return l;
}

} // namespace tarvix
