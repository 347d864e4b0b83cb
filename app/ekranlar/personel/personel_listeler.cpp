/*
 * Reads record, position, device, calendar and dashboard answers into value structs, and turns a
 * calendar event back into a JSON row for a month view. The paged and plain lists keep rows with a
 * positive id through prKimlikliler(), while the people on leave are all kept. A hidden amount
 * total is marked as hidden instead of becoming 0. For the calendar, TakvimOlayi::json() stores an
 * event's times as text, and takvimSatiri() later splits them with takvimAni(), picks a colour by
 * the status class and writes the label with utf8Ekle().
 */
#include "app/ekranlar/personel/personel_listeler.h"

#include "app/core/tema.h"
#include "app/core/tr_bicim.h"
#include "app/core/tr_okuyucular.h"
#include "app/ekranlar/personel/personel_bicim.h"
#include "app/ekranlar/personel/personel_kimlikliler.h"
#include "app/ekranlar/personel/personel_okuyucular.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

#include <QColor>

#include <nlohmann/json.hpp>

namespace tarvix {

namespace {

QString ilk2(const Json &m, std::string_view a, std::string_view b) {
    return prIlk({&azAlan(m, a), &azAlan(m, b)});
}

QList<IzinliPersonel> izinliler(const Json &v) {
    QList<IzinliPersonel> sonuc;
    for (const Json &e : prL(v))
        sonuc << IzinliPersonel::json(e);
    return sonuc;
}

} // namespace

KayitListesi KayitListesi::json(const Json &m) {
    KayitListesi l;
    l.items = prKimlikliler<KayitSatiri>(azAlan(m, "items"));
    const Json &sayaclar = azAlan(m, "sayaclar");
    if (sayaclar.is_object())
        for (auto it = sayaclar.begin(); it != sayaclar.end(); ++it)
            l.sayaclar.append({QString::fromStdString(it.key()), crI(it.value())});
    l.toplam = m.is_object() && m.contains("toplam") ? crI(m["toplam"]) : l.items.size();
    l.sayfa = prSayfaOku(azAlan(m, "sayfa"));
    const qint64 adet = crI(azAlan(m, "adet"));
    l.adet = adet > 0 ? int(adet) : 50;
    l.izinler = PersonelIzinleri::oku(m);
    const Json &toplamlar = azAlan(m, "toplamlar");
    const Json &gizli = crYoksa(toplamlar, "tutar_gizli", "tutar_gizli");
    // The total is hidden if any one sign says so: the flag in toplamlar, or the top-level one
    // when that is null; a row with a hidden amount, which would leave a sum incomplete; or the
    // check on the rights below.
    bool gizliMi = crB(gizli.is_null() ? azAlan(m, "tutar_gizli") : gizli);
    for (const KayitSatiri &k : l.items)
        gizliMi = gizliMi || k.tutarGizli;
    // An explicit null counts as hidden when the user lacks maas. A missing tutar key does not:
    // the total is then merely unknown, which tutarGizli lets a reader tell apart.
    if (l.izinler && !l.izinler->maas && toplamlar.is_object() && toplamlar.contains("tutar") &&
        toplamlar["tutar"].is_null())
        gizliMi = true;
    l.tutarGizli = gizliMi;
    if (!gizliMi)
        l.tutarToplami = prDn(azAlan(toplamlar, "tutar"));
    return l;
}

// The number over all statuses: counts of 3, 7 and 2 give 12 whatever toplam says; toplam stands
// in when no counts came.
qint64 KayitListesi::tumSayac() const {
    if (sayaclar.isEmpty())
        return toplam;
    qint64 toplamSayi = 0;
    for (const auto &[durum, sayi] : sayaclar)
        toplamSayi += sayi;
    return toplamSayi;
}

Pozisyon Pozisyon::json(const Json &m) {
    Pozisyon p;
    p.id = crI(azAlan(m, "id"));
    p.ad = ilk2(m, "ad", "name");
    p.aciklama = ilk2(m, "aciklama", "description");
    p.departmanId = prId(azAlan(m, "departman_id"));
    p.departman = prS(azAlan(m, "departman"));
    p.personelSayisi = crI(azAlan(m, "personel_sayisi"));
    p.pasifPersonelSayisi = crI(azAlan(m, "pasif_personel_sayisi"));
    // Stays unset when the key is missing; kilitNedeni() then decides from the head counts, where
    // an assumed false would lock every such position.
    if (m.is_object() && m.contains("silinebilir"))
        p.silinebilir = crB(m["silinebilir"]);
    p.silmeEngeli = ilk2(m, "silme_engeli", "silme_nedeni");
    return p;
}

// An empty text means the position can be deleted. The server's answer goes before the counts:
// silinebilir true unlocks even with 3 people. Without it, 0 active and 2 passive people still
// lock, and the text says 2.
QString Pozisyon::kilitNedeni() const {
    const qint64 kisi = personelSayisi + pasifPersonelSayisi;
    if (silinebilir ? *silinebilir : kisi == 0)
        return {};
    if (!silmeEngeli.isEmpty())
        return silmeEngeli;
    if (kisi > 0)
        return QStringLiteral("Bu pozisyonda %1 personel var. Önce başka pozisyona taşıyın.").arg(kisi);
    // Covers a refusal with no reason and nobody counted, so that a locked position does not
    // return the empty text that means deletable.
    return QStringLiteral("Bağlı kayıtlar var.");
}

PozisyonListesi PozisyonListesi::json(const Json &m) {
    return {.items = prKimlikliler<Pozisyon>(azAlan(m, "items")), .izinler = PersonelIzinleri::oku(m)};
}

PersonelCihazi PersonelCihazi::json(const Json &m) {
    PersonelCihazi c;
    c.id = crI(azAlan(m, "id"));
    c.ad = ilk2(m, "ad", "name");
    c.tur = ilk2(m, "tur", "device_type");
    if (c.tur.isEmpty())
        c.tur = QStringLiteral("attendance");
    c.seriNo = ilk2(m, "seri_no", "serial_no");
    c.ip = ilk2(m, "ip", "ip_address");
    c.durum = ilk2(m, "durum", "status");
    if (c.durum.isEmpty())
        c.durum = QStringLiteral("active");
    c.sonGorulme = ilk2(m, "son_gorulme", "last_seen_at");
    c.notlar = ilk2(m, "notlar", "notes");
    return c;
}

CihazListesi CihazListesi::json(const Json &m) {
    return {.items = prKimlikliler<PersonelCihazi>(azAlan(m, "items")), .izinler = PersonelIzinleri::oku(m)};
}

TakvimOlayi TakvimOlayi::json(const Json &m) {
    return {.id = crI(azAlan(m, "id")),
            .tur = prS(azAlan(m, "tur")),
            .personelId = prId(azAlan(m, "personel_id")),
            .personelAd = prS(azAlan(m, "personel_ad")),
            .baslik = prS(azAlan(m, "baslik")),
            .baslangic = prS(azAlan(m, "baslangic")),
            .bitis = prS(azAlan(m, "bitis")),
            .durum = prS(azAlan(m, "durum")),
            .renk = prS(azAlan(m, "renk"))};
}

// Empty parts are skipped, so a missing name or title leaves no stray separator. takvimSatiri()
// builds the same label by hand; change the two together.
QString TakvimOlayi::etiket() const {
    QStringList p;
    for (const QString &t : {personelAd, baslik})
        if (!t.isEmpty())
            p << t;
    return p.join(QStringLiteral(" · "));
}

namespace {

// The day (yyyy-MM-dd) and clock time (HH:mm) of a server time: "2024-03-05 09:00:00" taken from
// its characters as it stands (a month's calendar turns a thousand of them, and temporary texts
// cost most of that), anything else through the lenient reader; empty texts when it does not
// read.
std::pair<std::string, std::string> takvimAni(const QString &metin) {
    const QChar *c = metin.constData();
    if (metin.size() == 19 && c[4] == u'-' && c[7] == u'-' && c[10] == u' ' && c[13] == u':' &&
        c[16] == u':') {
        const auto sayi = [c](int i, int n) {
            int v = 0;
            for (int k = i; k < i + n; ++k)
                v = v * 10 + (c[k].unicode() - u'0');
            return v;
        };
        bool rakamlar = true;
        // sayi() subtracts the character 0 without checking, so the digits must be proven first.
        // The seconds are not tested because the result stops at the minutes.
        for (int i : {0, 1, 2, 3, 5, 6, 8, 9, 11, 12, 14, 15})
            rakamlar = rakamlar && c[i] >= u'0' && c[i] <= u'9';
        if (rakamlar) {
            // The right shape is not yet a real day: 2024-02-30 10:00:00 passes the digit test,
            // fails here and goes on to the lenient reader at the end.
            if (QDate::isValid(sayi(0, 4), sayi(5, 2), sayi(8, 2))) {
                std::pair<std::string, std::string> an;
                an.first.resize(10);
                for (int i = 0; i < 10; ++i)
                    an.first[size_t(i)] = char(c[i].unicode());
                an.second = {char(c[11].unicode()), char(c[12].unicode()), ':', char(c[14].unicode()),
                             char(c[15].unicode())};
                return an;
            }
        } else {
            const QDate g = QDate::fromString(metin.left(10), Qt::ISODate);
            if (g.isValid())
                return {metin.left(10).toStdString(), metin.mid(11, 5).toStdString()};
        }
    }
    const std::optional<QDateTime> an = crTarihOku(metin);
    if (!an)
        return {};
    return {prGun(an->date()).toStdString(), prSaat(*an).toStdString()};
}

// Appends the text as UTF-8. A month's events each write their label: one pass over the
// characters, without the byte array toStdString() makes; a text with a surrogate goes through
// toStdString() as before, so that what an odd pair becomes stays Qt's.
void utf8Ekle(std::string &hedef, const QString &metin) {
    // Where this text begins in hedef: on a surrogate the bytes written so far are cut back to
    // here and the whole text is added again, leaving what hedef held before.
    const size_t bas = hedef.size();
    for (const QChar ch : metin) {
        const char16_t c = ch.unicode();
        if (c < 0x80) {
            hedef.push_back(char(c));
        } else if (c < 0x800) {
            // Two bytes, from the upper five bits and the lower six: U+015F gives C5 9F.
            hedef.push_back(char(0xC0 | (c >> 6)));
            hedef.push_back(char(0x80 | (c & 0x3F)));
        } else if (ch.isSurrogate()) {
            hedef.resize(bas);
            hedef += metin.toStdString();
            return;
        } else {
            // Three bytes, of 4, 6 and 6 bits: U+2014 gives E2 80 94.
            hedef.push_back(char(0xE0 | (c >> 12)));
            hedef.push_back(char(0x80 | ((c >> 6) & 0x3F)));
            hedef.push_back(char(0x80 | (c & 0x3F)));
        }
    }
}

} // namespace

Json TakvimOlayi::takvimSatiri() const {
    // Only work events keep their clock times; any other tur becomes an all-day reminder with
    // empty times, whatever takvimAni() found.
    const bool mesai = tur == u"work";
    auto [basGunu, basSaati] = takvimAni(baslangic);
    auto [bitGunu, bitSaati] = takvimAni(bitis);
    const QString sinif = durumSinifi(durum);
    // The status colours as texts, made once.
    static const std::string bekliyor = QColor(Tema::Palet::amber600).name().toStdString();
    static const std::string olumluIzin = QColor(Tema::Palet::yesil700).name().toStdString();
    static const std::string camgobegi = QColor(Tema::Palet::camgobegi700).name().toStdString();
    static const std::string olumsuz = QColor(Tema::Palet::kirmizi600).name().toStdString();
    static const std::string pasif = QColor(Tema::Palet::gri400).name().toStdString();
    const QString kendi = renk.trimmed();
    // Grey stands for every class not named below. The pointer aims at the static texts, so no
    // colour is copied until the JSON is written.
    const std::string *r = &pasif;
    if (sinif == u"bekliyor")
        r = &bekliyor;
    else if (sinif == u"olumlu")
        r = mesai ? &camgobegi : &olumluIzin;
    else if (sinif == u"odendi")
        r = &camgobegi;
    else if (sinif == u"olumsuz")
        r = &olumsuz;
    // The label as etiket() joins it, written as UTF-8 straight into the JSON text: no
    // intermediate byte arrays, one buffer sized once.
    std::string baslikMetni;
    // A UTF-16 unit needs at most three bytes in UTF-8 and the separator takes four, two spaces
    // and a two-byte dot: 10 and 5 characters reserve 49.
    baslikMetni.reserve(size_t(3 * (personelAd.size() + baslik.size()) + 4));
    utf8Ekle(baslikMetni, personelAd);
    if (!baslik.isEmpty()) {
        if (!baslikMetni.empty())
            baslikMetni += " · ";
        utf8Ekle(baslikMetni, baslik);
    }
    // The ten keys are distinct and set once: they go straight to the end of the object's list,
    // without the key search of operator[], which cost most of a busy month's turn.
    Json j = Json::object();
    auto &alanlar = j.get_ref<Json::object_t &>();
    alanlar.reserve(10);
    // Adds without looking for an equal key, so a name passed twice would stand twice in the
    // object.
    const auto koy = [&alanlar](const char *ad, Json deger) {
        alanlar.Container::emplace_back(ad, std::move(deger));
    };
    koy("id", id);
    koy("title", std::move(baslikMetni));
    koy("event_type", mesai ? "task" : "reminder");
    koy("start_date", std::move(basGunu));
    koy("start_time", mesai ? std::move(basSaati) : std::string());
    koy("end_date", std::move(bitGunu));
    koy("end_time", mesai ? std::move(bitSaati) : std::string());
    koy("all_day", !mesai);
    koy("color", kendi.isEmpty() ? *r : kendi.toStdString());
    // The class decides here, not the colour: a class unknown above is drawn grey yet stays
    // active.
    koy("status", sinif == u"pasif" || sinif == u"olumsuz" ? "cancelled" : "active");
    return j;
}

PanelKpi PanelKpi::json(const Json &m) {
    PanelKpi k;
    k.toplam = crI(azAlan(m, "toplam"));
    k.aktif = crI(azAlan(m, "aktif"));
    k.pasif = crI(azAlan(m, "pasif"));
    k.hesapsiz = crI(azAlan(m, "hesapsiz"));
    k.departman = crI(azAlan(m, "departman"));
    k.pozisyon = crI(azAlan(m, "pozisyon"));
    k.bekleyenIzin = crI(azAlan(m, "bekleyen_izin"));
    k.bekleyenAvans = crI(azAlan(m, "bekleyen_avans"));
    // Set only when a value was sent, so a missing figure is not taken for 0 assets.
    if (const Json &z = azAlan(m, "aktif_zimmet"); !z.is_null())
        k.aktifZimmet = crI(z);
    // The breakdown object first, the top level after it.
    const Json ayri = prM(crYoksa(m, "ayri", "haric"));
    // Tries all the names in ayri before the top level and stops at the first value that is not
    // null, 0 included. With kasa_kullanicisi 2 in ayri and kasa 5 outside, k.kasa becomes 2.
    const auto oku = [&](std::initializer_list<std::string_view> anahtarlar) {
        for (const Json *kaynak : {&ayri, &m})
            for (std::string_view a : anahtarlar)
                if (const Json &v = azAlan(*kaynak, a); !v.is_null())
                    return crI(v);
        return qint64(0);
    };
    k.sahip = oku({"sahip"});
    k.kasa = oku({"kasa", "kasa_kullanicisi"});
    k.askida = oku({"askida"});
    return k;
}

IzinliPersonel IzinliPersonel::json(const Json &m) {
    return {.ad = prIlk({&azAlan(m, "personel_ad"), &azAlan(m, "ad_soyad"), &azAlan(m, "ad")}),
            .izinTuru = prS(azAlan(m, "izin_turu")),
            .baslangic = prS(azAlan(m, "baslangic")),
            .bitis = prS(azAlan(m, "bitis"))};
}

PanelOzeti PanelOzeti::json(const Json &m) {
    PanelOzeti o;
    o.kpi = PanelKpi::json(prM(azAlan(m, "kpi")));
    o.sonKayitlar = prKimlikliler<KayitSatiri>(azAlan(m, "son_kayitlar"));
    o.onayBekleyen = prKimlikliler<KayitSatiri>(azAlan(m, "onay_bekleyen"));
    o.bugunIzinli = izinliler(azAlan(m, "bugun_izinli"));
    // haftaIzinli is left untouched when neither key brings a value; an empty list that was sent
    // is still assigned.
    if (const Json &h = crYoksa(m, "hafta_izinli", "bu_hafta_izinli"); !h.is_null())
        o.haftaIzinli = izinliler(h);
    o.izinler = PersonelIzinleri::oku(m);
    return o;
}

} // namespace tarvix
