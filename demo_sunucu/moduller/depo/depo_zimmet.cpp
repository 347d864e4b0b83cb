// Assets handed to people (zimmet): tools, devices and work clothes given out of a warehouse to a
// staff member or to a named outsider until they bring them back. Handing out takes the stock at
// once (one goods-out movement), a return books it back into a warehouse (one return movement).
// A hand-out above the warehouse's balance asks for consent ("need_confirm" with "mevcut" and
// "istenen") unless the request says "negatif_onay" "1"; a line that came back is not returned
// again, and a holder with nothing left returns 0 lines. A repeated operation id still brings
// back its first answer (depoYazma).
//
// The demo's assets are the last generated cards, which no generated movement names, renamed
// into tools, devices and work clothes, so the catalogue's size and its random data stay as they
// were; fifteen staff hold them, some overdue, some already returned.
#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/moduller/arama_katlama.h"
#include "demo_sunucu/moduller/depo/depo_durumu.h"

#include <QDate>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <string_view>

namespace tarvix::demo::depo {

namespace {

// Lines per page of the register view. The page sends it as "adet", so the client can work out the
// number of pages from "toplam".
constexpr qint64 kSayfaBoyutu = 25;

// One row of the fixed staff table. The texts point to string literals, so copies and pointers to
// a row need no ownership.
struct Personel {
    qint64 id;
    const char *ad;
    const char *departman;
};

// The ids are referred to by the seed lines in zimmetleriUret; changing or removing one here would
// turn its lines into lines without a staff member.
constexpr std::array kPersonel{
    Personel{201, "Ahmet Yılmaz", "Depo"},         Personel{202, "Zeynep Kaya", "Depo"},
    Personel{203, "Mehmet Demir", "Saha Ekibi"},   Personel{204, "Elif Şahin", "Satış"},
    Personel{205, "Murat Çelik", "Teknik Servis"}, Personel{206, "Ayşe Arslan", "Muhasebe"},
    Personel{207, "Mustafa Koç", "Saha Ekibi"},    Personel{208, "Fatma Öztürk", "Lojistik"},
    Personel{209, "Emre Aydın", "Bilgi İşlem"},    Personel{210, "Hatice Yıldız", "Üretim"},
    Personel{211, "İbrahim Kurt", "Saha Ekibi"},   Personel{212, "Selin Aksoy", "Satış"},
    Personel{213, "Burak Polat", "Teknik Servis"}, Personel{214, "Derya Erdoğan", "Lojistik"},
    Personel{215, "Oğuz Kılıç", "Üretim"},
};

// One asset as zimmetleriUret writes it over a generated card.
struct Demirbas {
    const char *ad;
    const char *kategori;
    double maliyet;
    int merkezde; // the quantity in the first warehouse at load
};

// The order counts: a seed line names its asset by position in this table, starting at 0, and the
// position plus one becomes the number in the card's code. Add new assets at the end.
constexpr std::array kDemirbaslar{
    Demirbas{"Akülü Matkap 18V", "El Aleti", 2450, 8},
    Demirbas{"Darbeli Kırıcı Delici", "El Aleti", 3900, 4},
    Demirbas{"Lazer Metre 40 m", "El Aleti", 850, 10},
    Demirbas{"El Terminali (Barkod Okuyucu)", "Cihaz", 6200, 6},
    Demirbas{"Dizüstü Bilgisayar 15,6\"", "Cihaz", 24500, 3},
    Demirbas{"Telsiz Seti", "Cihaz", 1800, 12},
    Demirbas{"Tablet 10\"", "Cihaz", 7400, 5},
    Demirbas{"İş Montu (Reflektörlü)", "İş Kıyafeti", 950, 30},
    Demirbas{"Çelik Burunlu İş Ayakkabısı", "İş Kıyafeti", 1250, 24},
    Demirbas{"Reflektörlü Yelek", "İş Kıyafeti", 180, 60},
    Demirbas{"Koruyucu Gözlük", "İş Kıyafeti", 120, 40},
    Demirbas{"Transpalet 2,5 ton", "Demirbaş", 9800, 2},
};

// One assignment: {id, zimmet_no, durum, user_id, kisi_adi, kisi_anahtar, kart_id, miktar,
// birim_maliyet, depo_id, zimmet_tarihi, beklenen_iade, iade_tarihi, teslim_eden, notlar}.
struct ZimmetDurumu {
    Json kayitlar = Json::array(); // newest first
    // The last id given out. It is raised before use, so the first assignment gets 1, and the
    // printed number is built from the same id.
    qint64 sonId = 0;
    // Card ids in the order of kDemirbaslar, which lets a seed line's index be looked up here
    // directly.
    QList<qint64> kartlar; // the asset cards

    // The pointer refers into the list itself, so changes through it are kept, but it does not
    // survive an insert into kayitlar.
    Json *kayit(qint64 id) {
        for (Json &z : kayitlar)
            if (dTam(z.value("id", Json())) == id)
                return &z;
        return nullptr;
    }
};

// Null for an unknown id. Outsiders have no id at all, and callers treat the null as "no
// department".
const Personel *personel(qint64 id) {
    for (const Personel &p : kPersonel)
        if (p.id == id)
            return &p;
    return nullptr;
}

// The key that groups lines by holder: "p:201" for staff, "k:" and the folded name with hyphens
// for outsiders. The prefixes keep an outsider apart from a staff member of the same name. Two
// outsiders whose names fold to the same text count as one holder.
QString kisiAnahtari(std::optional<qint64> userId, const QString &ad) {
    if (userId)
        return QStringLiteral("p:") + QString::number(*userId);
    return QStringLiteral("k:") + katla(ad).simplified().replace(u' ', u'-');
}

// A missing field is read as a null value, so older or shorter records need no special case at the
// callers.
QString metinAlani(const Json &z, const char *alan) {
    return dMetin(z.value(alan, Json()));
}

// Looks at the stored status alone. Besides "aktif" and "iade" the seed has a "kayip" line, so
// "not active" must not be read as "returned".
bool aktif(const Json &z) {
    return metinAlani(z, "durum") == u"aktif";
}

// Whole days past the expected return. A line due five days ago gives 5; one due today or later
// gives 0, as the negative difference is cut off. Lines that are closed or have no valid date are
// not late.
qint64 gecikmeGunu(const Json &z) {
    const QDate beklenen = QDate::fromString(metinAlani(z, "beklenen_iade"), Qt::ISODate);
    if (!aktif(z) || !beklenen.isValid())
        return 0;
    return std::max<qint64>(0, beklenen.daysTo(demoBugun()));
}

bool gecikmis(const Json &z) {
    return gecikmeGunu(z) > 0;
}

// Uses the unit cost copied into the line at hand-out, so a later change of the card's cost does
// not revalue what people already hold.
double deger(const Json &z) {
    return dSayi(z.value("miktar", Json())) * dSayi(z.value("birim_maliyet", Json()));
}

// Padded to four digits: 7 becomes "ZMT-0007". Larger ids are not cut, so 12345 gives "ZMT-12345".
QString zimmetNo(qint64 id) {
    return QStringLiteral("ZMT-%1").arg(id, 4, 10, QChar(u'0'));
}

// The one shape of a line for the register, the holder's page, the code lookup and the staff
// register. Product texts are read from the card at this moment, so a renamed card shows its new
// name on old lines, and a card that is gone leaves them empty.
Json satirJson(DepoDurumu &d, const Json &z) {
    const Json *kart = d.kart(dTam(z.value("kart_id", Json())));
    const qint64 gecikme = gecikmeGunu(z);
    const qint64 depoId = dTam(z.value("depo_id", Json()));
    // Fields that each record has are read with brackets; those that may be missing go through
    // value() with a default, because brackets on a const object need the key to exist. Seed
    // lines, for example, carry no operation id and show null there.
    return {{"id", z["id"]},
            {"zimmet_no", z["zimmet_no"]},
            {"durum", z["durum"]},
            {"kisi_adi", z["kisi_adi"]},
            {"kisi_anahtar", z["kisi_anahtar"]},
            {"kart_ad", kart ? kart->value("ad", Json("")) : Json("")},
            {"kart_kod", kart ? kart->value("kod", Json("")) : Json("")},
            {"barkod", kart ? kart->value("barkod", Json("")) : Json("")},
            {"birim", kart ? kart->value("birim", Json("")) : Json("")},
            {"depo_ad", std8(d.depoAdi(depoId))},
            {"depo_id", depoId > 0 ? Json(depoId) : Json()},
            {"zimmet_tarihi", z.value("zimmet_tarihi", Json(""))},
            {"beklenen_iade", z.value("beklenen_iade", Json(""))},
            {"iade_tarihi", z.value("iade_tarihi", Json(""))},
            {"gecikme_gun", gecikme > 0 ? Json(gecikme) : Json()},
            {"miktar", z["miktar"]},
            {"birim_maliyet", z["birim_maliyet"]},
            {"gecikmis", gecikme > 0},
            {"islem_id", z.value("islem_id", std::string()).empty() ? Json() : z["islem_id"]}};
}

// The search: the holder's name, the assignment's number, the product's name, code or barcode.
bool aramaUyar(DepoDurumu &d, const Json &z, const QString &q) {
    if (q.isEmpty())
        return true;
    // All searchable texts are joined into one and matched together, so the query is tested
    // against the holder and the product in a single call.
    QString metin = metinAlani(z, "kisi_adi") + u' ' + metinAlani(z, "zimmet_no");
    if (const Json *kart = d.kart(dTam(z.value("kart_id", Json()))))
        metin += u' ' + dMetin(kart->value("ad", Json())) + u' ' + dMetin(kart->value("kod", Json())) + u' ' +
                 dMetin(kart->value("barkod", Json()));
    return eslesir(metin, q);
}

// "gecikmis" is not a stored status but is worked out from the date, so it needs its own branch;
// the others are compared with the record. An empty filter lets every status pass.
bool durumUyar(const Json &z, const QString &durum) {
    if (durum.isEmpty())
        return true;
    if (durum == u"gecikmis")
        return gecikmis(z);
    return metinAlani(z, "durum") == durum;
}

// Empty for outsiders, whose user_id is null and so finds nobody in the staff table.
QString departman(const Json &z) {
    const Personel *p = personel(dTam(z.value("user_id", Json())));
    return p ? QString::fromUtf8(p->departman) : QString();
}

// The holders of the active lines that match the search, with their totals.
Json kisiler(DepoDurumu &d, const ZimmetDurumu &t, const QString &q, const QString &durum) {
    // What is gathered per holder. The two dates, oldest hand-out and nearest expected return,
    // stay as text until the end, when they are copied into the row.
    struct Kisi {
        Json satir;
        QString enEski, enYakin;
    };
    // The hash has no dependable order, so the keys are also kept in the order first met. The
    // stable sort below then gives the same result each time for holders with equal names.
    QList<QString> sira;
    QHash<QString, Kisi> harita;
    for (const Json &z : t.kayitlar) {
        // Holders are built from active lines alone, so a person who has returned everything does
        // not show up in this view.
        if (!aktif(z))
            continue;
        const QString anahtar = metinAlani(z, "kisi_anahtar");
        // Looking up a new key creates an empty entry, whose null row marks the holder as not yet
        // seen. The reference is used only within this turn, before another insert can move the
        // entry.
        Kisi &k = harita[anahtar];
        if (k.satir.is_null()) {
            sira.append(anahtar);
            k.satir = {{"kisi_anahtar", std8(anahtar)},
                       {"kisi_adi", z["kisi_adi"]},
                       {"departman", std8(departman(z))},
                       {"user_id", z.value("user_id", Json())},
                       {"kalem", 0},
                       {"aktif_kalem", 0},
                       {"gecikmis", 0},
                       {"toplam_adet", 0.0},
                       {"toplam_deger", 0.0},
                       {"eslesen", false}};
        }
        Json &s = k.satir;
        // Totals take in all active lines of the holder, whether or not they match the search. If
        // one of three lines matches, the holder is listed with 3 items and the full value.
        s["kalem"] = dTam(s["kalem"]) + 1;
        s["aktif_kalem"] = dTam(s["aktif_kalem"]) + 1;
        s["gecikmis"] = dTam(s["gecikmis"]) + (gecikmis(z) ? 1 : 0);
        s["toplam_adet"] = dSayi(s["toplam_adet"]) + dSayi(z["miktar"]);
        // Rounded to two decimals after each addition, so fractions do not build up over many
        // lines.
        s["toplam_deger"] = std::round((dSayi(s["toplam_deger"]) + deger(z)) * 100) / 100;
        if (aramaUyar(d, z, q))
            s["eslesen"] = true;
        // The dates are ISO text, year first, so comparing the strings compares the dates, and no
        // parsing is needed for the earliest one.
        const QString verilis = metinAlani(z, "zimmet_tarihi");
        if (k.enEski.isEmpty() || verilis < k.enEski)
            k.enEski = verilis;
        const QString beklenen = metinAlani(z, "beklenen_iade");
        // Open-ended lines have no date and are left out; otherwise the empty text would sort
        // first and hide the nearest real one.
        if (!beklenen.isEmpty() && (k.enYakin.isEmpty() || beklenen < k.enYakin))
            k.enYakin = beklenen;
    }
    QList<Json> liste;
    for (const QString &anahtar : sira) {
        Kisi &k = harita[anahtar];
        // The search has to hit at least one line of the holder. Of the status filters, only
        // "gecikmis" has an effect in this view.
        if (!k.satir.value("eslesen", false) || (durum == u"gecikmis" && dTam(k.satir["gecikmis"]) < 1))
            continue;
        // A working mark of this function, removed so that it does not reach the client.
        k.satir.erase("eslesen");
        k.satir["en_eski"] = std8(k.enEski);
        k.satir["en_yakin_iade"] = std8(k.enYakin);
        liste.append(k.satir);
    }
    // Those with something overdue first, then by name.
    std::stable_sort(liste.begin(), liste.end(), [](const Json &a, const Json &b) {
        const bool ga = dTam(a["gecikmis"]) > 0;
        const bool gb = dTam(b["gecikmis"]) > 0;
        if (ga != gb)
            return ga;
        // Compared by the rules of the locale, since plain character order would put names
        // starting with letters such as Ş or İ after Z.
        return QString::localeAwareCompare(dMetin(a["kisi_adi"]), dMetin(b["kisi_adi"])) < 0;
    });
    Json sonuc = Json::array();
    for (const Json &k : liste)
        sonuc.push_back(k);
    return sonuc;
}

// Counts over the whole register, whatever search or filter the page uses, so the figures stay put
// while the user narrows the list.
Json kpi(const ZimmetDurumu &t) {
    qint64 aktifSayi = 0, bekleyen = 0, geciken = 0;
    double toplam = 0;
    QSet<QString> kisiler;
    for (const Json &z : t.kayitlar) {
        if (!aktif(z))
            continue;
        ++aktifSayi;
        // Counts the active lines with an expected return date, late ones included; open-ended
        // lines are not waited for.
        bekleyen += metinAlani(z, "beklenen_iade").isEmpty() ? 0 : 1;
        geciken += gecikmis(z) ? 1 : 0;
        toplam += deger(z);
        // A set, so that a holder of several lines counts once.
        kisiler.insert(metinAlani(z, "kisi_anahtar"));
    }
    return {{"aktif", aktifSayi},
            {"iade_bekleyen", bekleyen},
            {"gecikmis", geciken},
            {"kisi_sayisi", kisiler.size()},
            {"toplam_deger", std::round(toplam * 100) / 100}};
}

// The warehouses offered for choosing. A record without the "aktif" field counts as active. The
// first entry is also the default warehouse in ver, so the order matters.
Json depolar(const DepoDurumu &d) {
    Json liste = Json::array();
    for (const Json &o : d.depolar)
        if (dTam(o.value("aktif", Json(1))) == 1)
            liste.push_back({{"id", o.value("id", Json())}, {"ad", o.value("ad", Json(""))}});
    return liste;
}

Json personeller() {
    Json liste = Json::array();
    for (const Personel &p : kPersonel)
        liste.push_back({{"id", p.id}, {"ad", p.ad}, {"departman", p.departman}});
    return liste;
}

// Empty when the request carries no user object; the movement is then written without a name.
QString kullaniciAdi(const DemoIstek &istek) {
    return istek.kullanici.is_object() ? dMetin(istek.kullanici.value("name", Json())) : QString();
}

// A movement of an assignment: goods out when handing out, a return when it comes back.
void hareketYaz(DepoDurumu &d, Json &kart, qint64 depoId, double miktar, bool iade, const Json &z,
                const DemoIstek &istek) {
    // Read before the balance is changed, as the movement records both sides of the change.
    const double onceki = DepoDurumu::bakiye(kart, depoId);
    // Four decimals, the same precision as in hareketKaydet. Nothing here stops a negative result;
    // ver has asked for consent before it comes to this.
    const double sonraki = std::round((iade ? onceki + miktar : onceki - miktar) * 10000) / 10000;
    // Balance and movement are written together from the same figure, so the newest movement's
    // "sonraki_miktar" agrees with the card.
    d.bakiyeKoy(kart, depoId, sonraki);
    d.hareketler.insert(d.hareketler.begin(), Json{{"id", ++d.sonHareketId},
                                                   {"hareket_tipi", iade ? "iade" : "cikis"},
                                                   {"kart_id", kart["id"]},
                                                   {"depo_id", depoId},
                                                   {"created_at", std8(depoSimdi())},
                                                   {"miktar", miktar},
                                                   {"onceki_miktar", onceki},
                                                   {"sonraki_miktar", sonraki},
                                                   {"kime_verildi", iade ? Json("") : z["kisi_adi"]},
                                                   {"verilis_nedeni", iade ? "Zimmet iadesi" : "Zimmet"},
                                                   {"kaynak", "zimmet"},
                                                   {"kaynak_etiketi", iade ? "Zimmet İadesi" : "Zimmet"},
                                                   {"kaynak_referans", z["zimmet_no"]},
                                                   {"kullanici", std8(kullaniciAdi(istek))}});
}

// Works in two halves: first all checks, then the id, the stock movement and the record. A
// refusal, including the request for consent, therefore uses no number and moves no stock.
DemoYanit ver(DepoDurumu &d, ZimmetDurumu &t, const DemoIstek &istek) {
    Json *kart = d.kart(dTam(istek.alan("kart_id")));
    if (!kart)
        return zarfHata(422, QStringLiteral("Ürün kartı bulunamadı."));
    // Rounded before the check, so a quantity too small to be stored is refused: 0.00004 becomes
    // 0. What is checked, stored and booked is then the same number.
    const double miktar = std::round(dSayi(istek.alan("miktar")) * 10000) / 10000;
    if (!(miktar > 0))
        return zarfHata(422, QStringLiteral("Miktar sıfırdan büyük olmalı."));
    const Json depoAlani = istek.alan("depo_id");
    // Without a warehouse in the request the first active one is taken, not simply the first in
    // the list.
    const qint64 depoId =
        depoAlani.is_null() ? dTam(depolar(d).empty() ? Json() : depolar(d)[0]["id"]) : dTam(depoAlani);
    if (!d.depo(depoId))
        return zarfHata(422, QStringLiteral("Çıkış deposu bulunamadı."));
    std::optional<qint64> userId;
    QString ad = dMetin(istek.alan("kisi_adi")).trimmed();
    // A staff id outweighs a typed name: the name is replaced by the one in the staff table, so
    // the record's name and key belong to the same person. An unknown id is refused and does not
    // fall back to the typed name.
    if (!istek.alan("user_id").is_null()) {
        const Personel *p = personel(dTam(istek.alan("user_id")));
        if (!p)
            return zarfHata(422, QStringLiteral("Seçilen personel bulunamadı."));
        userId = p->id;
        ad = QString::fromUtf8(p->ad);
    }
    if (ad.isEmpty())
        return zarfHata(422, QStringLiteral("Zimmeti alan kişiyi seçin ya da adını yazın."));
    // The date is optional, and blank means open-ended. One that cannot be read is refused here,
    // because gecikmeGunu would otherwise treat the line as never late.
    const QString beklenen = dMetin(istek.alan("beklenen_iade")).trimmed();
    if (!beklenen.isEmpty() && !QDate::fromString(beklenen, Qt::ISODate).isValid())
        return zarfHata(422, QStringLiteral("Beklenen iade tarihi geçersiz."));
    const double mevcut = DepoDurumu::bakiye(*kart, depoId);
    // With 3 in stock and 5 asked for, the answer is 409 with mevcut 3 and istenen 5; the same
    // request with consent books the balance down to -2. Asking for exactly what is there needs no
    // consent.
    if (mevcut < miktar && dMetin(istek.alan("negatif_onay")) != u"1")
        return zarfHata(409,
                        QStringLiteral("%1: %2 adet var, %3 adet isteniyor.")
                            .arg(d.depoAdi(depoId), QString::number(mevcut), QString::number(miktar)),
                        Json{{"data", {{"need_confirm", true}, {"mevcut", mevcut}, {"istenen", miktar}}}});
    const qint64 id = ++t.sonId;
    // Holder's name and unit cost are copied into the record, so it keeps the state at hand-out.
    // The record must be complete before hareketYaz, which takes the holder and the number from
    // it.
    Json z{{"id", id},
           {"zimmet_no", std8(zimmetNo(id))},
           {"durum", "aktif"},
           {"user_id", userId ? Json(*userId) : Json()},
           {"kisi_adi", std8(ad)},
           {"kisi_anahtar", std8(kisiAnahtari(userId, ad))},
           {"kart_id", (*kart)["id"]},
           {"miktar", miktar},
           {"birim_maliyet", kart->value("birim_maliyet", Json(0))},
           {"depo_id", depoId},
           {"zimmet_tarihi", std8(demoBugun().toString(Qt::ISODate))},
           {"beklenen_iade", std8(beklenen)},
           {"iade_tarihi", ""},
           {"teslim_eden", std8(dMetin(istek.alan("teslim_eden")).trimmed())},
           {"notlar", std8(dMetin(istek.alan("notlar")).trimmed())},
           // The operation it came with, so that a client that lost the answer finds it.
           {"islem_id", std8(QString::fromLatin1(istek.baslik("X-Istek-Kimligi").trimmed()))}};
    hareketYaz(d, *kart, depoId, miktar, false, z, istek);
    // At the front, since the list, the register's pages and the holder's view all rely on newest
    // first.
    t.kayitlar.insert(t.kayitlar.begin(), z);
    return zarfBasari({{"id", id}, {"zimmet_no", z["zimmet_no"]}},
                      QStringLiteral("Zimmet kaydedildi: %1 → %2").arg(zimmetNo(id), ad));
}

// Books one line back; the warehouse asked for, else the one it came from.
void geriAl(DepoDurumu &d, Json &z, qint64 iadeDepoId, const QString &notlar, const DemoIstek &istek) {
    // A warehouse that is missing or unknown does not stop the return; the stock goes back to
    // where it was handed out. kisiIade passes 0 to get just that.
    const qint64 depoId = iadeDepoId > 0 && d.depo(iadeDepoId) ? iadeDepoId : dTam(z["depo_id"]);
    // If the card or the warehouse no longer exists there is nowhere to book the stock, so no
    // movement is written, yet the line is closed all the same.
    if (Json *kart = d.kart(dTam(z["kart_id"])); kart && d.depo(depoId))
        hareketYaz(d, *kart, depoId, dSayi(z["miktar"]), true, z, istek);
    // Closing the line is what keeps it from being returned twice, as both callers look at the
    // status first. The reference stays valid through hareketYaz, which adds to the movements and
    // not to the assignments.
    z["durum"] = "iade";
    z["iade_tarihi"] = std8(demoBugun().toString(Qt::ISODate));
    z["iade_depo_id"] = depoId;
    if (!notlar.isEmpty())
        z["iade_notu"] = std8(notlar);
}

DemoYanit iade(DepoDurumu &d, ZimmetDurumu &t, const DemoIstek &istek) {
    Json *z = t.kayit(dTam(istek.alan("zimmet_id")));
    if (!z)
        return zarfHata(404, QStringLiteral("Zimmet kaydı bulunamadı."));
    // Only active lines can come back, so this also stops a line marked "kayip" and not just one
    // already returned.
    if (!aktif(*z))
        return zarfHata(409, QStringLiteral("Bu zimmet zaten iade alınmış."));
    geriAl(d, *z, dTam(istek.alan("iade_depo_id")), dMetin(istek.alan("notlar")).trimmed(), istek);
    return zarfBasari(nullptr, QStringLiteral("İade alındı: %1").arg(metinAlani(*z, "zimmet_no")));
}

DemoYanit kisiIade(DepoDurumu &d, ZimmetDurumu &t, const DemoIstek &istek) {
    const QString anahtar = dMetin(istek.alan("kisi_anahtar")).trimmed();
    if (anahtar.isEmpty())
        return zarfHata(422, QStringLiteral("Kişi seçilmedi."));
    qint64 adet = 0;
    // Lines are changed in place, and geriAl neither adds to nor removes from this list, so the
    // loop can go on while it closes them. Each line goes back to its own warehouse with its own
    // movement.
    for (Json &z : t.kayitlar)
        if (aktif(z) && metinAlani(z, "kisi_anahtar") == anahtar) {
            geriAl(d, z, 0, QString(), istek);
            ++adet;
        }
    // No matching active line is not an error: the answer is a success with a count of 0.
    return zarfBasari({{"adet", adet}}, QStringLiteral("%1 kalem iade alındı.").arg(adet));
}

// The demo's assignments, made once the catalogue is there: the last generated cards become the
// assets, and about thirty lines are handed to fifteen staff and two outsiders, some overdue,
// some returned, one lost. No stock moves for them: they are history.
void zimmetleriUret(DepoDurumu &d, ZimmetDurumu &t) {
    // Starts from an empty state, so a further load numbers from 1 again and does not add the seed
    // lines a second time.
    t = ZimmetDurumu();
    // The cafe's stock cards come after the generated ones and stay what they are.
    const qsizetype n = qsizetype(d.kartlar.size()) - d.kafeKartSayisi;
    // With 12 assets this asks for at least 32 generated cards. On a smaller catalogue no card is
    // renamed and no assignment is made, so the index below cannot become negative.
    if (n < qsizetype(kDemirbaslar.size()) + 20)
        return;
    for (size_t i = 0; i < kDemirbaslar.size(); ++i) {
        // Position in the full card list. With 500 generated cards the 12 assets take places 488
        // to 499, in the order of the table.
        const qsizetype sira = n - qsizetype(kDemirbaslar.size()) + qsizetype(i);
        Json &kart = d.kartlar[size_t(sira)];
        const Demirbas &a = kDemirbaslar[i];
        kart["ad"] = a.ad;
        kart["kategori"] = a.kategori;
        kart["marka"] = "";
        kart["birim"] = "Adet";
        kart["birim_maliyet"] = a.maliyet;
        // Gives "DMB-001" for the first asset and "DMB-012" for the last.
        kart["kod"] = std8(QStringLiteral("DMB-%1").arg(i + 1, 3, 10, QChar(u'0')));
        // Stock is put into warehouse 1, the same one the seed lines name as their origin, so
        // returning one of them finds its warehouse.
        d.bakiyeKoy(kart, 1, a.merkezde);
        // Has to follow the new name and code, since the name search in ara reads this key and
        // would otherwise still find the card by its old texts.
        d.anahtarYenile(sira);
        t.kartlar.append(dTam(kart["id"]));
    }
    const QDate bugun = demoBugun();
    // One seed line. Days are relative to today, so the demo shows the same mix of late and open
    // lines on whatever day it is started.
    struct Tanim {
        qint64 userId; // 0: an outsider
        const char *ad;
        int kart; // index into kDemirbaslar
        double miktar;
        int gunOnce; // handed out
        int iadeGun; // expected back, days from today (negative: overdue); 999: open-ended
        const char *durum;
        int iadeOnce; // returned, days ago
    };
    // Marks a line without an expected return. It shares the field with real day offsets, so no
    // line can be due in exactly that many days.
    constexpr int kSuresiz = 999;
    const Tanim tanimlar[] = {
        {201, nullptr, 3, 1, 120, kSuresiz, "aktif", 0},
        {201, nullptr, 9, 1, 120, kSuresiz, "aktif", 0},
        {202, nullptr, 3, 1, 90, kSuresiz, "aktif", 0},
        {202, nullptr, 7, 1, 60, kSuresiz, "aktif", 0},
        {203, nullptr, 0, 1, 40, -5, "aktif", 0},
        {203, nullptr, 8, 1, 200, kSuresiz, "aktif", 0},
        {203, nullptr, 2, 1, 40, 10, "aktif", 0},
        {204, nullptr, 6, 1, 75, kSuresiz, "aktif", 0},
        {205, nullptr, 1, 1, 30, -12, "aktif", 0},
        {205, nullptr, 5, 2, 30, 15, "aktif", 0},
        {206, nullptr, 4, 1, 300, kSuresiz, "aktif", 0},
        {207, nullptr, 0, 1, 20, -2, "aktif", 0},
        {207, nullptr, 7, 1, 20, kSuresiz, "aktif", 0},
        {207, nullptr, 10, 2, 20, kSuresiz, "aktif", 0},
        {208, nullptr, 11, 1, 14, 7, "aktif", 0},
        {208, nullptr, 9, 2, 14, kSuresiz, "aktif", 0},
        {209, nullptr, 4, 1, 400, kSuresiz, "aktif", 0},
        {209, nullptr, 6, 1, 50, -20, "aktif", 0},
        {210, nullptr, 8, 1, 180, kSuresiz, "aktif", 0},
        {211, nullptr, 2, 1, 25, -1, "aktif", 0},
        {211, nullptr, 5, 1, 25, 30, "aktif", 0},
        {212, nullptr, 6, 1, 60, kSuresiz, "aktif", 0},
        {213, nullptr, 1, 1, 10, 20, "aktif", 0},
        {213, nullptr, 0, 1, 95, 0, "iade", 60},
        {214, nullptr, 3, 1, 70, kSuresiz, "iade", 12},
        {215, nullptr, 10, 1, 45, kSuresiz, "aktif", 0},
        {212, nullptr, 2, 1, 100, -40, "kayip", 0},
        {204, nullptr, 5, 1, 80, -30, "iade", 25},
        {0, "Taşeron Ahmet Usta", 1, 1, 9, -3, "aktif", 0},
        {0, "Taşeron Ahmet Usta", 9, 3, 9, kSuresiz, "aktif", 0},
        {0, "Stajyer Can Doğan", 5, 1, 35, -8, "iade", 4},
    };
    // Oldest first, so the list (newest first) ends with the first line handed out.
    QList<const Tanim *> sira;
    for (const Tanim &tanim : tanimlar)
        sira.append(&tanim);
    // The longest ago comes first and gets the lowest id: the line of 400 days back becomes
    // ZMT-0001. The sort is stable, so lines handed out on the same day keep the table's order.
    std::stable_sort(sira.begin(), sira.end(),
                     [](const Tanim *a, const Tanim *b) { return a->gunOnce > b->gunOnce; });
    for (const Tanim *tanim : sira) {
        // An index outside the list yields a default id of 0 and not a crash; if no card has it,
        // the line is skipped before an id is used.
        const Json *kart = d.kart(t.kartlar.value(tanim->kart));
        if (!kart)
            continue;
        // Id 0 marks an outsider, whose name is then taken from the line itself. Lines of staff
        // have a null name there, so their id must exist in kPersonel.
        const Personel *p = tanim->userId ? personel(tanim->userId) : nullptr;
        const QString ad = p ? QString::fromUtf8(p->ad) : QString::fromUtf8(tanim->ad);
        const std::optional<qint64> userId = p ? std::optional<qint64>(p->id) : std::nullopt;
        const qint64 id = ++t.sonId;
        // An offset of -5 gives the date five days ago, which gecikmeGunu then counts as 5 days
        // late. The open-ended mark gives an empty text.
        const QString beklenen =
            tanim->iadeGun == kSuresiz ? QString() : bugun.addDays(tanim->iadeGun).toString(Qt::ISODate);
        // Inserting oldest first, each at the front, leaves the newest at the top, the same order
        // ver keeps up afterwards. No movement is written and no balance changes.
        t.kayitlar.insert(
            t.kayitlar.begin(),
            Json{{"id", id},
                 {"zimmet_no", std8(zimmetNo(id))},
                 {"durum", tanim->durum},
                 {"user_id", userId ? Json(*userId) : Json()},
                 {"kisi_adi", std8(ad)},
                 {"kisi_anahtar", std8(kisiAnahtari(userId, ad))},
                 {"kart_id", (*kart)["id"]},
                 {"miktar", tanim->miktar},
                 {"birim_maliyet", kart->value("birim_maliyet", Json(0))},
                 {"depo_id", 1},
                 {"zimmet_tarihi", std8(bugun.addDays(-tanim->gunOnce).toString(Qt::ISODate))},
                 {"beklenen_iade", std8(beklenen)},
                 {"iade_tarihi", std8(std::string_view(tanim->durum) == "iade"
                                          ? bugun.addDays(-tanim->iadeOnce).toString(Qt::ISODate)
                                          : QString())},
                 {"teslim_eden", "Zeynep Kaya"},
                 {"notlar", ""}});
    }
}

// Serves three views from one route: a holder's lines when "kisi" is given, the paged register for
// "gorunum" "kayit", and the list of holders otherwise. The common part is filled in first, so
// each answer has the same keys.
Json sayfaJson(DepoDurumu &d, const ZimmetDurumu &t, const DemoIstek &istek) {
    const QString gorunum = istek.sorguDegeri(QStringLiteral("gorunum"));
    const QString durum = istek.sorguDegeri(QStringLiteral("durum"));
    const QString q = istek.sorguDegeri(QStringLiteral("q")).trimmed();
    const QString kisi = istek.sorguDegeri(QStringLiteral("kisi"));
    // Text that is no number is read as 0 and a negative page is raised to 0, so both show the
    // first page.
    const qint64 sayfa = std::max<qint64>(0, istek.sorguDegeri(QStringLiteral("page")).toLongLong());
    Json data{{"kpi", kpi(t)},
              {"personeller", personeller()},
              {"depolar", depolar(d)},
              {"yazabilir", depoYazabilir(istek)},
              {"kisiler", Json::array()},
              {"zimmetler", Json::array()},
              {"secili_kisi", nullptr},
              {"toplam", 0},
              {"sayfa", 0},
              {"adet", kSayfaBoyutu}};
    if (!kisi.isEmpty()) {
        const bool iadeler = durum == u"iade";
        Json satirlar = Json::array();
        // Stays null until the holder's first line is met, whatever its status, so a person who
        // has returned everything still gets a heading. An unknown key leaves "secili_kisi" null.
        Json ozet;
        qint64 aktifKalem = 0, geciken = 0;
        double toplam = 0;
        for (const Json &z : t.kayitlar) {
            if (metinAlani(z, "kisi_anahtar") != kisi)
                continue;
            if (ozet.is_null())
                ozet = {{"ad", z["kisi_adi"]},
                        {"departman", std8(departman(z))},
                        {"user_id", z.value("user_id", Json())}};
            // The totals cover what the person holds now, even while the list below shows the
            // returned lines.
            if (aktif(z)) {
                ++aktifKalem;
                geciken += gecikmis(z) ? 1 : 0;
                toplam += deger(z);
            }
            // The holder's view knows two lists, active and returned; a lost line appears in
            // neither and is found in the register.
            if (iadeler ? metinAlani(z, "durum") == u"iade" : aktif(z))
                satirlar.push_back(satirJson(d, z));
        }
        if (!ozet.is_null()) {
            ozet["aktif_kalem"] = aktifKalem;
            ozet["gecikmis"] = geciken;
            ozet["toplam_deger"] = std::round(toplam * 100) / 100;
            data["secili_kisi"] = ozet;
        }
        // This view has no pages: all lines are sent, and "toplam" is their number.
        data["toplam"] = satirlar.size();
        data["zimmetler"] = satirlar;
        return data;
    }
    if (gorunum != u"kayit") {
        data["kisiler"] = kisiler(d, t, q, durum);
        return data;
    }
    Json satirlar = Json::array();
    qint64 toplam = 0;
    for (const Json &z : t.kayitlar) {
        if (!durumUyar(z, durum) || !aramaUyar(d, z, q))
            continue;
        // Counts matches from 0, so page 1 takes numbers 25 to 49. The loop runs on after the page
        // is full because "toplam" has to count all matches.
        if (toplam >= sayfa * kSayfaBoyutu && toplam < (sayfa + 1) * kSayfaBoyutu)
            satirlar.push_back(satirJson(d, z));
        ++toplam;
    }
    data["zimmetler"] = satirlar;
    data["toplam"] = toplam;
    data["sayfa"] = sayfa;
    return data;
}

// A scanned or typed code: an exact barcode or code finds its card, or its cards when several
// carry it; else the name search, which must find exactly one.
Json ara(DepoDurumu &d, const ZimmetDurumu &t, const QString &q) {
    Json sonuc{{"bulundu", false}, {"coklu", false}, {"item", nullptr}, {"aktif_zimmetler", Json::array()}};
    if (q.isEmpty())
        return sonuc;
    // Exact codes come first, so a scanned barcode is not made ambiguous by names that happen to
    // contain the same text.
    QList<const Json *> adaylar = d.koduTasiyanlar(q);
    // The name search stops at two hits, which is enough to know that the text is not unique; it
    // also spares the rest of the catalogue.
    if (adaylar.isEmpty())
        for (size_t i = 0; i < d.kartlar.size() && adaylar.size() < 2; ++i)
            if (eslesir(d.kartAnahtarlari[i], q))
                adaylar.append(&d.kartlar[i]);
    // Several candidates set "coklu" but leave "bulundu" false and the item null, so the client
    // has to ask for something more exact and not take the first hit.
    if (adaylar.size() > 1) {
        sonuc["coklu"] = true;
        return sonuc;
    }
    if (adaylar.isEmpty())
        return sonuc;
    const Json &kart = *adaylar.first();
    sonuc["bulundu"] = true;
    sonuc["item"] = kart;
    Json aktifler = Json::array();
    // The card's open lines go along with it, so a scan can lead straight to a return. Order is
    // that of the list, newest first.
    for (const Json &z : t.kayitlar)
        if (aktif(z) && dTam(z["kart_id"]) == dTam(kart["id"])) {
            const Json s = satirJson(d, z);
            aktifler.push_back({{"id", s["id"]},
                                {"zimmet_no", s["zimmet_no"]},
                                {"kisi_adi", s["kisi_adi"]},
                                {"birim", s["birim"]},
                                {"depo_ad", s["depo_ad"]},
                                {"beklenen_iade", s["beklenen_iade"]},
                                {"depo_id", s["depo_id"]},
                                {"miktar", s["miktar"]},
                                {"gecikmis", s["gecikmis"]}});
        }
    sonuc["aktif_zimmetler"] = aktifler;
    return sonuc;
}

// What the staff register reads of the assignments: the lines as the list shows them, with the
// holder's key and the value, never the documents themselves.
class Zimmetler final : public DemoZimmetler {
public:
    // Shares the assignments with the route handlers, so both see the same lines, but holds the
    // warehouse state by reference, which must outlive this object.
    Zimmetler(DepoDurumu &d, std::shared_ptr<ZimmetDurumu> t) : d_(d), t_(std::move(t)) {}
    Json satirlar() const override {
        Json liste = Json::array();
        // Built anew on each call, so the staff register sees hand-outs and returns made since the
        // last one. Closed lines are included with their status.
        for (const Json &z : t_->kayitlar) {
            const Json s = satirJson(d_, z);
            liste.push_back({{"id", s["id"]},
                             {"zimmet_no", s["zimmet_no"]},
                             {"durum", s["durum"]},
                             {"kisi_anahtar", s["kisi_anahtar"]},
                             {"kisi_adi", s["kisi_adi"]},
                             {"kart_ad", s["kart_ad"]},
                             {"birim", s["birim"]},
                             {"miktar", s["miktar"]},
                             {"deger", std::round(deger(z) * 100) / 100},
                             {"zimmet_tarihi", s["zimmet_tarihi"]},
                             {"beklenen_iade", s["beklenen_iade"]},
                             {"iade_tarihi", s["iade_tarihi"]},
                             {"gecikmis", s["gecikmis"]}});
        }
        return liste;
    }

private:
    DepoDurumu &d_;
    std::shared_ptr<ZimmetDurumu> t_;
};

} // namespace

void zimmetKaydet(DemoSunucu &sunucu, DepoDurumu &d) {
    // Shared ownership, because the register object, the load callback and the handlers all keep
    // this state after the function has returned; it lives as long as the last of them.
    auto t = std::make_shared<ZimmetDurumu>();
    DepoDurumu *dp = &d;
    sunucu.zimmetlerKoy(std::make_shared<Zimmetler>(d, t));
    // Seeding waits for the load because it rewrites cards that must exist by then. Until it has
    // run, the routes answer from an empty register.
    sunucu.yuklenince([dp, t](DemoVeri &) {
        zimmetleriUret(*dp, *t);
        dp->aktifZimmetSayisi = [t] {
            // Counted afresh at each call and not kept as a number, so there is no counter for
            // ver, iade and kisiIade to keep in step.
            return qint64(std::count_if(t->kayitlar.begin(), t->kayitlar.end(),
                                        [](const Json &z) { return aktif(z); }));
        };
    });

    sunucu.yol("GET", "/depo/zimmet",
               [dp, t](const DemoIstek &istek) { return zarfBasari(sayfaJson(*dp, *t, istek)); });
    sunucu.yol("GET", "/depo/zimmet-ara", [dp, t](const DemoIstek &istek) {
        // Trimmed here, so a scanner's trailing blank does not spoil the exact match, and a blank
        // query gets the empty result.
        return zarfBasari(ara(*dp, *t, istek.sorguDegeri(QStringLiteral("q")).trimmed()));
    });
    // Binds both states to a function of the common signature and wraps it in depoYazma under its
    // own path. The handler keeps its own copy of the shared pointer.
    const auto yazma = [&sunucu, dp, t](const char *yol,
                                        DemoYanit (*is)(DepoDurumu &, ZimmetDurumu &, const DemoIstek &)) {
        sunucu.yol("POST", QString::fromLatin1(yol),
                   depoYazma(*dp, QString::fromLatin1(yol),
                             [dp, t, is](const DemoIstek &istek) { return is(*dp, *t, istek); }));
    };
    yazma("/depo/zimmet", ver);
    yazma("/depo/zimmet-iade", iade);
    yazma("/depo/zimmet-kisi-iade", kisiIade);
}

} // namespace tarvix::demo::depo
