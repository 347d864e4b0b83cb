/*
 * Turns the server's JSON for halls into sorted values and answers questions about them for the
 * table plan. Parsing runs top down: the reply reads its halls, each hall its tables, each table
 * its ticket and reservation, and every list is sorted once it is filled. The plan's operations
 * are const and return a changed copy, so a caller must keep the result for a change to count.
 * Lookups walk the halls in order and return copies, with an empty optional when nothing matches.
 */
#include "app/ekranlar/kafe/kafe_masa.h"

#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"

#include <algorithm>

namespace tarvix {

namespace {

// Sorts by sira and breaks ties by id, so entries that share a sira do not depend on the order of
// the reply. Entries (sira 2, id 5), (sira 1, id 9), (sira 1, id 3) come out with ids 3, 9, 5.
template <class T> void masaSirasi(QList<T> &liste) {
    std::stable_sort(liste.begin(), liste.end(),
                     [](const T &a, const T &b) { return a.sira != b.sira ? a.sira < b.sira : a.id < b.id; });
}

QMap<KafeMasaDurumu, int> masaSay(const QList<KafeMasa> &masalar) {
    // Seeds each status with 0 so that one without tables still has an entry; counting alone would
    // leave its key out of the map.
    QMap<KafeMasaDurumu, int> s{{KafeMasaDurumu::bos, 0},
                                {KafeMasaDurumu::dolu, 0},
                                {KafeMasaDurumu::rezerve, 0},
                                {KafeMasaDurumu::temizlik, 0}};
    for (const KafeMasa &m : masalar)
        ++s[m.durum];
    return s;
}

} // namespace

KafeMasaDurumu kafeMasaDurumuOku(const Json &v) {
    // The word is compared in its search-key form, in English or Turkish. Any word not listed
    // below, an empty one included, reads as bos.
    const QString k = ksAramaAnahtari(ksS(v));
    if (k == u"occupied" || k == u"dolu" || k == u"acik")
        return KafeMasaDurumu::dolu;
    if (k == u"reserved" || k == u"rezerve" || k == u"rezerv" || k == u"rezervasyon")
        return KafeMasaDurumu::rezerve;
    if (k == u"cleaning" || k == u"temizlik")
        return KafeMasaDurumu::temizlik;
    return KafeMasaDurumu::bos;
}

QString KafeMasaRezervasyonu::metin() const {
    QStringList p;
    if (!saat.isEmpty())
        p.append(saat);
    if (!ad.isEmpty())
        p.append(ad);
    return p.join(QStringLiteral(" · "));
}

QString KafeMasaRezervasyonu::durumEtiketi() const {
    // Any status but exactly "confirmed" shows as "Bekliyor", an empty one too.
    return onaylandi() ? QStringLiteral("Onaylandı") : QStringLiteral("Bekliyor");
}

std::optional<KafeMasaRezervasyonu> KafeMasaRezervasyonu::json(const Json &v) {
    if (!v.is_object())
        return std::nullopt;
    KafeMasaRezervasyonu r;
    r.id = kfTam(v, {"id", "rezervasyon_id", "reservation_id"});
    r.ad = kfMetin(v, {"ad", "musteri", "customer_name", "name"});
    r.saat = kfMetin(v, {"saat", "time", "reservation_time"});
    r.kisi = kfTam(v, {"kisi", "guest_count", "misafir"});
    r.durum = kfMetin(v, {"durum", "status"});
    // A guest count or a status alone does not make a reservation.
    if (r.id <= 0 && r.ad.isEmpty() && r.saat.isEmpty())
        return std::nullopt;
    return r;
}

KafeMasa KafeMasa::adisyonla(const std::optional<KafeMasaAdisyonu> &ozet) const {
    KafeMasa m = *this;
    m.adisyon = ozet;
    // The ticket outranks the earlier status, which is not remembered. A rezerve table given a
    // ticket becomes dolu, and when that ticket is taken away it becomes bos, not rezerve again.
    if (ozet)
        m.durum = KafeMasaDurumu::dolu;
    else if (m.durum == KafeMasaDurumu::dolu)
        m.durum = KafeMasaDurumu::bos;
    return m;
}

KafeMasa KafeMasa::json(const Json &m, qint64 salonId) {
    KafeMasa t;
    t.id = kfTam(m, {"id", "masa_id", "table_id"});
    const qint64 salon = kfTam(m, {"salon_id"});
    // The table's own salon_id wins when it is above 0; otherwise the table belongs to the hall it
    // was listed under.
    t.salonId = salon > 0 ? salon : salonId;
    t.kod = kfMetin(m, {"kod", "code", "table_no"});
    t.ad = kfMetin(m, {"ad", "name", "table_name"});
    // A nameless table is named after its code: "B5" gives "Masa B5". With no code either,
    // trimming drops the trailing space and leaves "Masa".
    if (t.ad.isEmpty())
        t.ad = (QStringLiteral("Masa ") + t.kod).trimmed();
    t.kapasite = kfTam(m, {"kapasite", "capacity"});
    t.sira = kfTam(m, {"sira", "sort_order"});
    const Json &adisyon = azAlan(m, "adisyon");
    t.adisyon = KafeMasaAdisyonu::json(adisyon.is_null() ? azAlan(m, "active_order") : adisyon);
    // A ticket makes the table dolu whatever status was sent. Without one the sent status stands,
    // so a table can be dolu here and still have no ticket.
    t.durum = t.adisyon ? KafeMasaDurumu::dolu : kafeMasaDurumuOku(ksIlk(m, {"durum", "status"}));
    const Json &rez = azAlan(m, "rezervasyon");
    t.rezervasyon = KafeMasaRezervasyonu::json(rez);
    // An object gives its time and name as text, or an empty text when it failed the checks of a
    // reservation. Anything else is read as the text itself, and then rezervasyon stays empty.
    t.rezervasyonMetni = rez.is_object() ? (t.rezervasyon ? t.rezervasyon->metin() : QString()) : ksS(rez);
    return t;
}

KafeSalon KafeSalon::json(const Json &m) {
    KafeSalon s;
    s.id = kfTam(m, {"id", "salon_id"});
    s.ad = kfMetin(m, {"ad", "name"});
    if (s.ad.isEmpty())
        s.ad = QStringLiteral("Salon");
    s.aciklama = kfMetin(m, {"aciklama", "description"});
    s.sira = kfTam(m, {"sira", "sort_order"});
    const Json &masalar = azAlan(m, "masalar");
    // Each table gets s.id as its fallback hall, so the hall's id has to be read before this loop.
    for (const Json &e : ksL(masalar.is_null() ? azAlan(m, "tables") : masalar))
        s.masalar.append(KafeMasa::json(e, s.id));
    masaSirasi(s.masalar);
    return s;
}

KafeSalonlar KafeSalonlar::json(const Json &veri) {
    KafeSalonlar s;
    for (const char *anahtar : {"salonlar", "salons", "items"}) {
        const Json &v = azAlan(veri, anahtar);
        // The first key that is not null wins, even if its list is empty; the later keys are then
        // not looked at.
        if (v.is_null())
            continue;
        for (const Json &e : ksL(v))
            s.salonlar.append(KafeSalon::json(e));
        break;
    }
    masaSirasi(s.salonlar);
    s.rev = kfRev(azAlan(veri, "rev"));
    s.sunucuZamani = ksTarihOku(kfMetin(veri, {"sunucu_zamani"}));
    return s;
}

QString MasaSurukleme::baslik() const {
    if (tur == MasaSuruklemeTuru::tasi)
        return kaynak.ad + QStringLiteral(" → ") + hedef.ad + QStringLiteral(" taşınsın mı?");
    return kaynak.ad + QStringLiteral(" ile ") + hedef.ad + QStringLiteral(" birleştirilsin mi?");
}

QStringList MasaSurukleme::maddeler() const {
    const QString s = kaynak.ad;
    const QString t = hedef.ad;
    const QString ns = kaynak.adisyon ? kaynak.adisyon->no : QString();
    const QString nt = hedef.adisyon ? hedef.adisyon->no : QString();
    if (tur == MasaSuruklemeTuru::tasi)
        return {s + QStringLiteral(" adisyonu (") + ns + QStringLiteral(") tüm kalemleriyle ") + t +
                    QStringLiteral(" masasına geçer."),
                s + QStringLiteral(" boşalır.")};
    return {s + QStringLiteral(" adisyonunun kalemleri ") + t + QStringLiteral(" adisyonuna (") + nt +
                QStringLiteral(") eklenir."),
            s + QStringLiteral(" boşalır; hesap ") + t + QStringLiteral(" üzerinden alınır."),
            s + QStringLiteral(" adisyonundaki indirim birleşmede DÜŞER (gerekirse ") + t +
                QStringLiteral(" için yeniden uygulayın).")};
}

MasaPlani MasaPlani::ilk(const QList<KafeSalon> &salonlar) {
    MasaPlani p;
    p.salonlar = salonlar;
    p.seciliSalonId = salonlar.isEmpty() ? 0 : salonlar.first().id;
    return p;
}

// With no halls the plan starts over, selection included. Otherwise the place is looked up again
// by id, because the old copies may be out of date.
MasaPlani MasaPlani::guncelle(const QList<KafeSalon> &yeni) const {
    if (yeni.isEmpty())
        return {};
    MasaPlani p;
    p.salonlar = yeni;
    const bool salonVar =
        std::any_of(yeni.begin(), yeni.end(), [&](const KafeSalon &s) { return s.id == seciliSalonId; });
    p.seciliSalonId = salonVar ? seciliSalonId : yeni.first().id;
    // The search runs in the new plan and through all its halls. If the selected hall is gone and
    // its table now sits in the third hall, the first hall becomes selected while the table stays
    // selected.
    if (seciliMasaId && p.masa(*seciliMasaId))
        p.seciliMasaId = seciliMasaId;
    return p;
}

MasaPlani MasaPlani::masaSec(qint64 masaId) const {
    for (const KafeSalon &s : salonlar)
        for (const KafeMasa &m : s.masalar)
            if (m.id == masaId) {
                MasaPlani p = *this;
                // Selecting a table also moves to its hall, so the two agree after this call. An
                // unknown id leaves the plan as it was.
                p.seciliSalonId = s.id;
                p.seciliMasaId = masaId;
                return p;
            }
    return *this;
}

MasaPlani MasaPlani::salonSec(qint64 salonId) const {
    for (const KafeSalon &s : salonlar)
        if (s.id == salonId) {
            MasaPlani p = *this;
            // The selected table is kept, so it may lie in a hall other than the one shown.
            p.seciliSalonId = salonId;
            return p;
        }
    return *this;
}

MasaPlani MasaPlani::masaAdisyonu(qint64 masaId, const std::optional<KafeMasaAdisyonu> &ozet) const {
    MasaPlani p = *this;
    // The loop works on the copy's lists, which detach from the shared ones when written to, so
    // this plan keeps its old table.
    for (KafeSalon &s : p.salonlar)
        for (KafeMasa &m : s.masalar)
            if (m.id == masaId) {
                m = m.adisyonla(ozet);
                return p;
            }
    return p;
}

std::optional<KafeMasa> MasaPlani::masa(qint64 masaId) const {
    for (const KafeSalon &s : salonlar)
        for (const KafeMasa &m : s.masalar)
            if (m.id == masaId)
                return m;
    return std::nullopt;
}

std::optional<KafeMasa> MasaPlani::adisyonunMasasi(qint64 adisyonId) const {
    for (const KafeSalon &s : salonlar)
        for (const KafeMasa &m : s.masalar)
            if (m.adisyon && m.adisyon->id == adisyonId)
                return m;
    return std::nullopt;
}

std::optional<KafeMasa> MasaPlani::seciliMasa() const {
    return seciliMasaId ? masa(*seciliMasaId) : std::nullopt;
}

std::optional<KafeSalon> MasaPlani::seciliSalon() const {
    for (const KafeSalon &s : salonlar)
        if (s.id == seciliSalonId)
            return s;
    // An id that matches no hall falls back to the first one, so only a plan without halls gives
    // none.
    if (!salonlar.isEmpty())
        return salonlar.first();
    return std::nullopt;
}

QList<KafeMasa> MasaPlani::masalar() const {
    const std::optional<KafeSalon> s = seciliSalon();
    return s ? s->masalar : QList<KafeMasa>{};
}

QMap<KafeMasaDurumu, int> MasaPlani::sayilar() const {
    QList<KafeMasa> hepsi;
    for (const KafeSalon &s : salonlar)
        hepsi += s.masalar;
    return masaSay(hepsi);
}

QMap<KafeMasaDurumu, int> MasaPlani::salonSayilari() const {
    return masaSay(masalar());
}

int MasaPlani::acikAdisyon() const {
    int n = 0;
    for (const KafeSalon &s : salonlar)
        for (const KafeMasa &m : s.masalar)
            if (m.adisyon)
                ++n;
    return n;
}

std::optional<MasaSurukleme> MasaPlani::surukle(qint64 kaynakId, qint64 hedefId) const {
    if (kaynakId == hedefId)
        return std::nullopt;
    const std::optional<KafeMasa> kaynak = masa(kaynakId);
    const std::optional<KafeMasa> hedef = masa(hedefId);
    if (!kaynak || !hedef || !kaynak->adisyon)
        return std::nullopt;
    // Only the target's ticket decides between move and merge; a reserved or cleaning table
    // without one takes a move. The id passed on is the source's ticket for a move and the
    // target's for a merge: ticket 11 dropped on a table with ticket 12 gives 12.
    if (!hedef->adisyon)
        return MasaSurukleme{MasaSuruklemeTuru::tasi, *kaynak, *hedef, kaynak->adisyon->id};
    return MasaSurukleme{MasaSuruklemeTuru::birlestir, *kaynak, *hedef, hedef->adisyon->id};
}

} // namespace tarvix
