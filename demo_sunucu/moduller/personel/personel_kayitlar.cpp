// The staff records: the four types with their statuses and transitions (the same the client
// carries built in, sent with the options), the list of one type (filtered and paged through its
// index, with the counters per status and the amount total), the records calendar, the dashboard
// summary and the writes. A status change is allowed only along the type's transitions and by the
// transition's right; paying out an approved advance needs an account and writes a cash or bank
// exit through the finance stand-in, and cancelling a paid one writes the reverse entry to the
// same account: the answers carry the movements' ids.
#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/moduller/arama_katlama.h"
#include "demo_sunucu/moduller/personel/personel_ic.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>

namespace tarvix::demo::personel {

namespace {

// Serves the record routes from one shared register, Durum, which rota and yazma hand to the
// handlers. The type definitions steer the rest: kayitOku picks its checks by a type's flags,
// durumDegistir follows its transitions, and kayitSatiri turns both into the row the client gets.
// The list and the calendar read through the index of d.kayitListesi(), which follows kayitSurumu,
// so a write has to move that counter: through kayitlarDegisti when the array grows or shrinks,
// directly after a change in place. Pointers into d.kayitlar hold only until the array changes
// size.
constexpr qint64 kSayfaBoyutu = 50;

// The four types as one JSON text, read once: written as nested Json literals the table was the
// largest function of its batch to compile, and as text it is also the very form the client gets.
constexpr const char *kTanimlar = R"json(
{
    "leave": {
        "etiket": "İzin Yönetimi",
        "tekil": "İzin Talebi",
        "varsayilan": "pending",
        "durumlar": {
            "pending": "Beklemede",
            "approved": "Onaylandı",
            "rejected": "Reddedildi",
            "cancelled": "İptal"
        },
        "baslangic_durumlari": ["pending"],
        "tarihli": true,
        "tutarli": false,
        "puanli": false,
        "izin_turlu": true,
        "baslangic_zorunlu": true,
        "bitis_zorunlu": true,
        "gecisler": {
            "pending": [
                {"hedef": "approved", "etiket": "Onayla", "yetki": "approve"},
                {"hedef": "rejected", "etiket": "Reddet", "yetki": "approve"}
            ],
            "approved": [{"hedef": "cancelled", "etiket": "İptal Et", "yetki": "edit"}]
        },
        "duzenlenebilir": ["pending"],
        "silinemez": ["approved"]
    },
    "work": {
        "etiket": "Mesai Takibi",
        "tekil": "Mesai Kaydı",
        "varsayilan": "completed",
        "durumlar": {"planned": "Planlandı", "completed": "Tamamlandı", "cancelled": "İptal"},
        "baslangic_durumlari": ["planned", "completed"],
        "tarihli": true,
        "tutarli": false,
        "puanli": false,
        "izin_turlu": false,
        "baslangic_zorunlu": true,
        "bitis_zorunlu": false,
        "gecisler": {
            "planned": [
                {"hedef": "completed", "etiket": "Tamamlandı", "yetki": "edit"},
                {"hedef": "cancelled", "etiket": "İptal Et", "yetki": "edit"}
            ]
        },
        "duzenlenebilir": ["planned", "completed"],
        "silinemez": []
    },
    "advance": {
        "etiket": "Avans Talepleri",
        "tekil": "Avans Talebi",
        "varsayilan": "pending",
        "durumlar": {
            "pending": "Beklemede",
            "approved": "Onaylandı",
            "paid": "Ödendi",
            "rejected": "Reddedildi",
            "cancelled": "İptal"
        },
        "baslangic_durumlari": ["pending"],
        "tarihli": false,
        "tutarli": true,
        "puanli": false,
        "izin_turlu": false,
        "baslangic_zorunlu": false,
        "bitis_zorunlu": false,
        "gecisler": {
            "pending": [
                {"hedef": "approved", "etiket": "Onayla", "yetki": "approve"},
                {"hedef": "rejected", "etiket": "Reddet", "yetki": "approve"}
            ],
            "approved": [
                {
                    "hedef": "paid",
                    "etiket": "Ödendi",
                    "yetki": "approve",
                    "hesap_gerekir": true,
                    "maas_gerekir": true,
                    "nakit_gerekir": true
                },
                {"hedef": "cancelled", "etiket": "İptal Et", "yetki": "edit"}
            ],
            "paid": [
                {
                    "hedef": "cancelled",
                    "etiket": "İptal Et (ters kayıt)",
                    "yetki": "edit",
                    "maas_gerekir": true,
                    "nakit_gerekir": true,
                    "ters_kayit": true
                }
            ]
        },
        "duzenlenebilir": ["pending"],
        "silinemez": ["approved", "paid"]
    },
    "performance": {
        "etiket": "Performans Takibi",
        "tekil": "Performans Değerlendirmesi",
        "varsayilan": "completed",
        "durumlar": {"draft": "Taslak", "completed": "Tamamlandı"},
        "baslangic_durumlari": ["draft", "completed"],
        "tarihli": true,
        "tutarli": false,
        "puanli": true,
        "izin_turlu": false,
        "baslangic_zorunlu": false,
        "bitis_zorunlu": false,
        "gecisler": {
            "draft": [{"hedef": "completed", "etiket": "Tamamlandı", "yetki": "edit"}]
        },
        "duzenlenebilir": ["draft"],
        "silinemez": []
    }
}
)json";

// Parsed on the first call and kept until the program ends, so the pointers that turTanimi and
// gecisBul return stay valid. A mistake in the text shows up as a parse exception on first use,
// not when compiling.
const Json &tumTanimlar() {
    static const Json t = Json::parse(kTanimlar);
    return t;
}

// Matches whole strings exactly; anything that is not an array counts as holding nothing.
bool icerir(const Json &liste, const QString &s) {
    return liste.is_array() && std::find(liste.begin(), liste.end(), Json(std8(s))) != liste.end();
}

// Whether the user may take the transition: its kind's right, and for money the salary, cash and
// payment rights.
const char *eksikYetki(const Json &g, const DemoIstek &i) {
    // A transition with an account needs the salary, cash and payment rights whatever its other
    // flags say. Cancelling a paid advance has no "hesap_gerekir", so it needs salary and cash but
    // not "finance.view".
    const bool hesap = g.value("hesap_gerekir", false);
    // Any "yetki" other than "approve", a missing one included, falls to the edit right. The
    // checks stop at the first right that is lacking: a user with none of them who tries a payout
    // is told "personnel.approve".
    if (g.value("yetki", std::string()) == "approve" ? !yetkili(i, "approve") : !yetkili(i, "edit"))
        return g.value("yetki", std::string()) == "approve" ? "personnel.approve" : "personnel.edit";
    if ((hesap || g.value("maas_gerekir", false)) && !yetkili(i, "salary"))
        return "personnel.salary";
    if ((hesap || g.value("nakit_gerekir", false)) && !nakitYetkili(i))
        return "finance.create";
    if (hesap && !odemeYetkili(i))
        return "finance.view";
    // Null means nothing is missing; durumDegistir and kayitSatiri both rely on that reading.
    return nullptr;
}

// Null covers three cases alike: an unknown type, a status nothing leads out of, and a target not
// offered from this status. For an advance, "paid" to "cancelled" is found, while "pending" to
// "paid" is not, since approval comes between.
const Json *gecisBul(const QString &tur, const QString &durum, const QString &hedef) {
    const Json *t = turTanimi(tur);
    if (!t)
        return nullptr;
    // Pointers into the kept definitions, never into a copy.
    const Json &gecisler = (*t)["gecisler"];
    // Final statuses such as "rejected" have no key here, and operator[] on a const object must
    // not be given an absent key, so the lookup goes through find.
    const auto liste = gecisler.find(std8(durum));
    if (liste == gecisler.end())
        return nullptr;
    for (const Json &g : *liste)
        if (metin(g["hedef"]) == hedef)
            return &g;
    return nullptr;
}

// A cash box or bank account of the finance stand-in: a payout is a cash or bank exit.
bool odemeHesabi(DemoFinans &finans, qint64 id) {
    // The first account with the id decides: one of another kind is refused just like an id that
    // is not there.
    for (const Json &h : finans.hesaplar())
        if (tam(h["id"]) == id)
            return metin(h["tur"]) == u"kasa" || metin(h["tur"]) == u"banka";
    return false;
}

// Fixed width with the year first, so two moments compare correctly as plain text. The summary
// sorts "olusturma" that way, and the index cuts the day from the first ten characters and the
// time from position 11. An invalid moment gives an empty string.
QString an(const QDateTime &t) {
    return t.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// Tries the stored form first, then ISO forms, so a body may send a "T" between day and time or a
// bare day, which becomes the start of that day. Empty or unreadable text comes back invalid, and
// callers test for that.
QDateTime anOku(const QString &m) {
    QDateTime t = QDateTime::fromString(m, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!t.isValid())
        t = QDateTime::fromString(m, Qt::ISODate);
    if (!t.isValid()) {
        const QDate g = QDate::fromString(m, Qt::ISODate);
        if (g.isValid())
            t = g.startOfDay();
    }
    return t;
}

// The values kayitOku accepts as "izin_turu". A new kind of leave has to be added here before a
// record can carry it.
const QStringList &izinTurleri() {
    static const QStringList l{QStringLiteral("yillik"), QStringLiteral("mazeret"), QStringLiteral("rapor"),
                               QStringLiteral("ucretsiz"), QStringLiteral("diger")};
    return l;
}

// Answers one page of one type. The filter passed to sec also fills the counters and adds up the
// amount, so the order of its tests decides what each figure covers.
DemoYanit liste(Durum &d, const DemoIstek &i) {
    const QString tur = i.sorguDegeri(QStringLiteral("tur"));
    const Json *tanim = turTanimi(tur);
    if (!tanim)
        return alanHatasi("tur", QStringLiteral("Kayıt türü geçersiz."));
    // A missing or non-numeric id reads as 0, which means no filter by person.
    const qint64 kisi = i.sorguDegeri(QStringLiteral("personel_id")).toLongLong();
    const QString durum = i.sorguDegeri(QStringLiteral("durum"));
    const QString bas = i.sorguDegeri(QStringLiteral("bas"));
    const QString bit = i.sorguDegeri(QStringLiteral("bit"));
    const QString q = katla(i.sorguDegeri(QStringLiteral("q")).trimmed());
    // Pages count from 0; a missing, unreadable or negative number gives the first page.
    const qint64 sayfa = std::max<qint64>(0, i.sorguDegeri(QStringLiteral("page")).toLongLong());
    // Fetched anew for each request, because this call is what brings the index up to date with
    // the latest writes.
    DemoListeDizini<KayitKaydi> &dizin = d.kayitListesi();
    QHash<QString, qint64> sayac;
    double tutar = 0;
    const auto secilen = dizin.sec(QString(), [&](const KayitKaydi &x) {
        if (x.tur != tur || (kisi > 0 && x.personelId != kisi))
            return false;
        // Keeps records whose days overlap the asked range, both ends included, and an empty bound
        // is open. A leave from the 10th to the 12th still shows in a range starting on the 12th.
        // The comparison is on yyyy-MM-dd text.
        if ((!bas.isEmpty() && x.bit < bas) || (!bit.isEmpty() && x.bas > bit))
            return false;
        if (!q.isEmpty() && !eslesir(x.arama, q))
            return false;
        // Counted before the status test, so choosing one status leaves the counters of the others
        // filled. The type, person, date and search filters do narrow them.
        ++sayac[x.durum];
        if (!durum.isEmpty() && x.durum != durum)
            return false;
        // Added after the status test, so the total covers the chosen records on all pages, not
        // just the page sent.
        tutar += sayi(x.kayit->value("tutar", Json()));
        return true;
    });
    Json items = Json::array();
    // Page 2 covers places 100 to 149. A page past the end gives empty items, while "toplam" still
    // tells the full count.
    for (qint64 n = sayfa * kSayfaBoyutu; n < qint64(secilen.size()) && n < (sayfa + 1) * kSayfaBoyutu; ++n)
        items.push_back(kayitSatiri(d, *dizin.kayitlar()[secilen[size_t(n)]].kayit, i));
    Json sayaclar = Json::object();
    // Goes by the type's defined statuses rather than the counted ones, so a status without
    // records is sent as 0.
    for (auto it = (*tanim)["durumlar"].begin(); it != (*tanim)["durumlar"].end(); ++it)
        sayaclar[it.key()] = sayac.value(QString::fromStdString(it.key()));
    Json data{{"items", items}, {"sayaclar", sayaclar}, {"toplam", secilen.size()},
              {"sayfa", sayfa}, {"adet", kSayfaBoyutu}, {"izinler", izinler(i)}};
    // Rounding to two decimals drops the binary remainder of adding doubles. Without the salary
    // right the sum goes out as null, with "tutar_gizli" telling the client it is withheld and not
    // zero.
    if ((*tanim).value("tutarli", false)) {
        const bool maas = yetkili(i, "salary");
        data["toplamlar"] = {{"tutar", maas ? Json(std::round(tutar * 100) / 100) : Json()},
                             {"tutar_gizli", !maas}};
    }
    return zarfBasari(data);
}

// Reads and checks a record's body into the record; the field errors, if any.
Json kayitOku(Durum &d, const DemoIstek &i, Json &r, const Json &tanim, bool yeni) {
    // The record can be half changed when errors come back, so callers pass one that is not in the
    // register yet: a fresh object on create, a copy on edit.
    Json hatalar = Json::object();
    const auto hata = [&](const char *alan, const QString &m) {
        // The first message for a field stays; a later check on the same field does not replace
        // it.
        if (!hatalar.contains(alan))
            hatalar[alan] = std8(m);
    };
    const Json &g = i.govdeJson;
    // The pattern for most fields below: a new record has them all read, an edit only those whose
    // key was sent, and the others keep their value. A passive person blocks new records only, so
    // older records of that person can still be edited. The id is copied from the person found, so
    // an id sent as text is stored as the register holds it.
    if (g.contains("personel_id") || yeni) {
        const Json *k = d.kisi(tam(g.value("personel_id", Json())));
        if (!k)
            hata("personel_id", QStringLiteral("Personel seçin."));
        else if (yeni && metin((*k)["durum"]) == u"pasif")
            hata("personel_id", QStringLiteral("Pasif personele kayıt açılamaz."));
        else
            r["personel_id"] = (*k)["id"];
    }
    if (g.contains("baslik") || yeni) {
        // Trimmed before the test, so a title of spaces counts as empty.
        r["baslik"] = std8(metin(g.value("baslik", Json())));
        if (metin(r["baslik"]).isEmpty())
            hata("baslik", QStringLiteral("Başlık zorunludur."));
    }
    if (g.contains("notlar"))
        r["notlar"] = std8(metin(g["notlar"]));
    if (tanim.value("izin_turlu", false) && (g.contains("izin_turu") || yeni)) {
        const QString izin = metin(g.value("izin_turu", Json()));
        if (!izinTurleri().contains(izin))
            hata("izin_turu", QStringLiteral("İzin türünü seçin."));
        r["izin_turu"] = std8(izin);
    }
    if (tanim.value("tarihli", false)) {
        if (g.contains("baslangic") || yeni) {
            const QString bas = metin(g.value("baslangic", Json()));
            if (!bas.isEmpty() && !anOku(bas).isValid())
                hata("baslangic", QStringLiteral("Başlangıç tarihi geçersiz."));
            else if (bas.isEmpty() && tanim.value("baslangic_zorunlu", false))
                hata("baslangic", QStringLiteral("Başlangıç tarihi seçin."));
            // Whatever accepted form came in, the stored one is that of an(). An unreadable start
            // is stored empty, but its error is already noted, so the callers discard the record.
            r["baslangic"] = std8(bas.isEmpty() ? QString() : an(anOku(bas)));
        }
        // The scored type, performance, has a start but no end, so a sent "bitis" is not read for
        // it.
        const bool bitisli = !tanim.value("puanli", false);
        if (bitisli && (g.contains("bitis") || yeni)) {
            QString bit = metin(g.value("bitis", Json()));
            // An end left empty becomes the last second of the start's day, so a leave given by
            // its start alone covers that one day. With no start either, the end stays empty.
            if (!bit.isEmpty() && !anOku(bit).isValid())
                hata("bitis", QStringLiteral("Bitiş tarihi geçersiz."));
            else if (bit.isEmpty() && !metin(r["baslangic"]).isEmpty())
                bit = an(QDateTime(anOku(metin(r["baslangic"])).date(), QTime(23, 59, 59)));
            r["bitis"] = std8(bit.isEmpty() ? QString() : an(anOku(bit)));
        }
        // Read back from the record, not the body: an edit that sends only one of the two is
        // checked against the stored other one, and the length below is worked out from the pair
        // that will be kept.
        const QDateTime b = anOku(metin(r.value("baslangic", Json())));
        const QDateTime s = anOku(metin(r.value("bitis", Json())));
        if (b.isValid() && s.isValid() && s < b)
            hata("bitis", QStringLiteral("Bitiş, başlangıçtan önce olamaz."));
        else if (b.isValid() && s.isValid()) {
            // Leave counts weekdays with both ends included: Friday to the next Monday gives 2.
            // Work is kept in hours to two decimals: 09:00 to 17:20 is 30000 seconds, divided by
            // 36 and rounded 833, so 8.33.
            if (tanim.value("izin_turlu", false))
                r["gun_sayisi"] = isGunu(b.date(), s.date());
            else if (metin(r["tur"]) == u"work")
                r["sure_saat"] = std::round(double(b.secsTo(s)) / 36.0) / 100;
        }
    }
    // Without the salary right an edit that leaves the amount out keeps it.
    if (tanim.value("tutarli", false) && (g.contains("tutar") || yeni)) {
        // sayi also takes text with a decimal comma, so "1250,5" is read as 1250.5. Rounding comes
        // before the test, so 0.004 becomes 0 and is refused.
        const double tutar = std::round(sayi(g.value("tutar", Json())) * 100) / 100;
        // Written as a negation so that a NaN, for which every comparison is false, is refused
        // too.
        if (!(tutar > 0))
            hata("tutar", QStringLiteral("Tutar 0'dan büyük olmalı."));
        r["tutar"] = tutar;
    }
    if (tanim.value("puanli", false) && g.contains("puan")) {
        // The score may come as a number or as text; a number is turned into text so both go
        // through the same checks.
        const QString p = metin(g["puan"]).isEmpty() && g["puan"].is_number()
                              ? QString::number(sayi(g["puan"]))
                              : metin(g["puan"]);
        // An empty text or null clears the score. It is stored as null, not removed, so rows still
        // carry the key.
        if (p.isEmpty()) {
            r["puan"] = nullptr;
        } else {
            bool ok = false;
            // "87,5" and "87.5" both give 87.5, and the bounds 0 and 100 are themselves allowed.
            const double puan = QString(p).replace(u',', u'.').toDouble(&ok);
            if (!ok || puan < 0 || puan > 100)
                hata("puan", QStringLiteral("Puan 0 ile 100 arasında olmalı."));
            r["puan"] = puan;
        }
    }
    // The status is read on create only; one sent with an edit is ignored, since durumDegistir is
    // where rights and ledger entries are handled. A leave can open only as "pending", while work
    // may open as "planned" or "completed".
    if (yeni) {
        const QString durum = metin(g.value("durum", Json()));
        if (durum.isEmpty())
            r["durum"] = tanim["varsayilan"];
        else if (icerir(tanim["baslangic_durumlari"], durum))
            r["durum"] = std8(durum);
        else
            hata("durum", QStringLiteral("Yeni kayıt bu durumda açılamaz."));
    }
    // An empty object means the record was accepted; alanHatalari must be given a non-empty one.
    return hatalar;
}

// A status change along the type's transitions; a payout or its reverse through the finance ledger.
DemoYanit durumDegistir(DemoSunucu *s, Durum &d, const DemoIstek &i) {
    // The refusals come before the first write: 404 for the record, 409 for the transition, 403
    // for the right, 422 for the account. A refused request therefore leaves both the ledger and
    // the record as they were.
    Json *r = d.kayit(i.parametre(QStringLiteral("id")).toLongLong());
    if (!r)
        return zarfHata(404, QStringLiteral("Kayıt bulunamadı."));
    const QString tur = metin((*r)["tur"]);
    const QString simdiki = metin((*r)["durum"]);
    const QString hedef = metin(i.alan("durum"));
    // No status leads to itself, so asking for the one the record already has also ends in 409.
    const Json *g = gecisBul(tur, simdiki, hedef);
    if (!g)
        return zarfHata(409, QStringLiteral("Kayıt şu anki durumundan bu duruma geçirilemez."),
                        Json{{"code", "gecersiz_gecis"}});
    if (const char *eksik = eksikYetki(*g, i))
        return zarfHata(403, QStringLiteral("Bu işlem için yetkiniz yok."),
                        Json{{"data", {{"yetenek", eksik}}}});
    DemoFinans *finans = s->finans();
    const Json *kisi = d.kisi(tam((*r)["personel_id"]));
    const QString ad = kisi ? adSoyad(*kisi) : QString();
    const double tutar = sayi((*r).value("tutar", Json()));
    // The same trimmed id that yazma looks at, passed along with the movement; empty when the
    // header is not sent.
    const QString islemId = QString::fromLatin1(i.baslik("X-Istek-Kimligi")).trimmed();
    Json data = Json::object();
    if (g->value("hesap_gerekir", false)) {
        // A missing or unreadable account reads as 0 and gets the message to choose one; an id
        // that is no cash box or bank account gets the other.
        const qint64 hesap = tam(i.alan("odeme_hesap_id"));
        if (hesap < 1)
            return alanHatasi("odeme_hesap_id",
                              QStringLiteral("Ödemenin yapılacağı kasa/banka hesabını seçin."));
        if (!finans || !odemeHesabi(*finans, hesap))
            return alanHatasi("odeme_hesap_id", QStringLiteral("Seçilen kasa/banka hesabı kullanılamıyor."));
        // The amount is the record's own, not one from the request. The account is then stored on
        // the record, because the reverse entry later reads it from there.
        const qint64 hareket = finans->hareketYaz(
            {.hesapId = hesap,
             .giris = false,
             .tutar = tutar,
             .tarih = demoBugun(),
             .tur = QStringLiteral("personel"),
             .aciklama = QStringLiteral("Personel avansı: %1 (AVS-%2)").arg(ad).arg(tam((*r)["id"])),
             .kaynakRota = QStringLiteral("/personel/avans?id=%1").arg(tam((*r)["id"])),
             .kaynakAdi = ad,
             .refTuru = QStringLiteral("personel_avans"),
             .islemId = islemId});
        (*r)["odeme_hesap_id"] = hesap;
        (*r)["nakit_hareket_id"] = hareket;
        data["nakit_hareket_id"] = hareket;
    } else if (g->value("ters_kayit", false) && tam((*r).value("odeme_hesap_id", Json())) > 0 && finans) {
        // Puts the same amount back into the account it left: 500 out, 500 in. The two match
        // because an advance can be edited only while "pending". It happens once per record, as
        // nothing leads out of "cancelled". A paid record with no stored account skips this and
        // only changes status.
        const qint64 hareket = finans->hareketYaz(
            {.hesapId = tam((*r)["odeme_hesap_id"]),
             .giris = true,
             .tutar = tutar,
             .tarih = demoBugun(),
             .tur = QStringLiteral("personel"),
             .aciklama = QStringLiteral("Personel avansı iptali: %1 (AVS-%2)").arg(ad).arg(tam((*r)["id"])),
             .kaynakRota = QStringLiteral("/personel/avans?id=%1").arg(tam((*r)["id"])),
             .kaynakAdi = ad,
             .refTuru = QStringLiteral("personel_avans"),
             .islemId = islemId});
        (*r)["ters_hareket_id"] = hareket;
        data["ters_hareket_id"] = hareket;
    }
    (*r)["durum"] = std8(hedef);
    // An empty note leaves the note of an earlier change in place.
    if (const QString not_ = metin(i.alan("not")); !not_.isEmpty())
        (*r)["durum_notu"] = std8(not_);
    // Rejecting and paying out are approve transitions too, so a payout replaces the approver's
    // name and time with the payer's. Cancelling goes by the edit right and keeps them.
    if (g->value("yetki", std::string()) == "approve") {
        (*r)["onaylayan"] = std8(kullaniciAdi(i));
        (*r)["onay_tarihi"] = std8(an(demoSimdi()));
    }
    // The record changed in place, so the places by id still hold and moving the counter is
    // enough. Without it the list would go on filtering and counting by the old status.
    ++d.kayitSurumu;
    // Built after the status is set, so the row carries the transitions open from the new one.
    data["item"] = kayitSatiri(d, *r, i);
    return zarfBasari(data, QStringLiteral("Kayıt durumu güncellendi: %1.").arg(durumEtiketi(tur, hedef)));
}

// True for an approved leave that shares at least one day with the range, both ends included. Only
// the day part is compared, so a leave ending on Wednesday at noon still counts for Wednesday.
bool izinde(const Json &r, const QDate &bas, const QDate &bit) {
    if (metin(r["tur"]) != u"leave" || metin(r["durum"]) != u"approved")
        return false;
    const QString b = metin(r["baslangic"]).left(10);
    const QString s = metin(r["bitis"]).left(10);
    return b <= bit.toString(Qt::ISODate) && s >= bas.toString(Qt::ISODate);
}

// A shorter row than kayitSatiri makes, with no amount and no transitions, so it does not depend
// on who asks.
Json izinli(Durum &d, const Json &r) {
    const Json *k = d.kisi(tam(r["personel_id"]));
    return {{"personel_ad", std8(k ? adSoyad(*k) : QString())},
            {"izin_turu", r.value("izin_turu", Json(""))},
            {"baslangic", r["baslangic"]},
            {"bitis", r["bitis"]}};
}

// Counts straight from the arrays, one pass over the people and one over the records, without the
// indexes.
DemoYanit ozet(DemoSunucu *s, Durum &d, const DemoIstek &i) {
    qint64 aktif = 0, hesapsiz = 0, sahip = 0, kasa = 0, askida = 0;
    QSet<QString> anahtarlar;
    for (const Json &k : d.kisiler) {
        const bool a = metin(k["durum"]) != u"pasif";
        aktif += a ? 1 : 0;
        // Only active people count as lacking an account; a null "user_id" reads as 0.
        hesapsiz += a && tam(k["user_id"]) < 1 ? 1 : 0;
        sahip += k.value("sahip", false) ? 1 : 0;
        kasa += k.value("kasa", false) ? 1 : 0;
        askida += metin(k["hesap_durumu"]) == u"askida" ? 1 : 0;
        // The keys under which asset rows name their holder, gathered here so that only assets
        // held by registered staff are counted below.
        if (const QString a2 = metin(k["depo_kisi_anahtar"]); !a2.isEmpty())
            anahtarlar.insert(a2);
    }
    // Stays null when no asset provider is there, which the client can tell apart from a count of
    // 0.
    Json aktifZimmet = nullptr;
    if (DemoZimmetler *z = s->zimmetler()) {
        qint64 n = 0;
        for (const Json &satir : z->satirlar())
            n += metin(satir["durum"]) == u"aktif" && anahtarlar.contains(metin(satir["kisi_anahtar"])) ? 1
                                                                                                        : 0;
        aktifZimmet = n;
    }
    const QDate bugun = demoBugun();
    // Qt numbers the days from Monday as 1 to Sunday as 7: a Wednesday goes back 2 days and a
    // Sunday 6, both to the Monday of their week.
    const QDate haftaBasi = bugun.addDays(1 - bugun.dayOfWeek());
    qint64 bekleyenIzin = 0, bekleyenAvans = 0;
    // These point into d.kayitlar, which holds because nothing in this function adds or removes a
    // record.
    std::vector<const Json *> son, bekleyen;
    Json bugunIzinli = Json::array(), haftaIzinli = Json::array();
    for (const Json &r : d.kayitlar) {
        const QString tur = metin(r["tur"]);
        const bool beklemede = metin(r["durum"]) == u"pending";
        bekleyenIzin += beklemede && tur == u"leave" ? 1 : 0;
        bekleyenAvans += beklemede && tur == u"advance" ? 1 : 0;
        if (beklemede)
            bekleyen.push_back(&r);
        son.push_back(&r);
        // Someone on leave today is put in today's list only; the week's list holds the leaves
        // that touch this week but not today.
        if (izinde(r, bugun, bugun))
            bugunIzinli.push_back(izinli(d, r));
        else if (izinde(r, haftaBasi, haftaBasi.addDays(6)))
            haftaIzinli.push_back(izinli(d, r));
    }
    const auto enYeni = [&](std::vector<const Json *> &l, size_t n) {
        const auto yeni = [](const Json *a, const Json *b) {
            return metin((*a)["olusturma"]) > metin((*b)["olusturma"]);
        };
        n = std::min(n, l.size());
        // Orders just the first n places, enough for a short list out of many records. n is capped
        // at the size above, since the middle iterator must not pass the end. The vector is
        // reordered in place, and records of the same moment come in no fixed order.
        std::partial_sort(l.begin(), l.begin() + qsizetype(n), l.end(), yeni);
        Json j = Json::array();
        for (size_t k = 0; k < n; ++k)
            j.push_back(kayitSatiri(d, *l[k], i));
        return j;
    };
    return zarfBasari({{"kpi",
                        {{"toplam", d.kisiler.size()},
                         {"aktif", aktif},
                         {"pasif", qint64(d.kisiler.size()) - aktif},
                         {"hesapsiz", hesapsiz},
                         {"departman", d.departmanlar.size()},
                         {"pozisyon", d.pozisyonlar.size()},
                         {"bekleyen_izin", bekleyenIzin},
                         {"bekleyen_avans", bekleyenAvans},
                         {"aktif_zimmet", aktifZimmet},
                         {"ayri", {{"sahip", sahip}, {"kasa", kasa}, {"askida", askida}}}}},
                       {"son_kayitlar", enYeni(son, 10)},
                       {"onay_bekleyen", enYeni(bekleyen, 20)},
                       {"bugun_izinli", bugunIzinli},
                       {"hafta_izinli", haftaIzinli},
                       {"izinler", izinler(i)}});
}

// Answers the dated records that overlap a range, taken from the index so that each record's days
// are already cut out.
DemoYanit takvim(Durum &d, const DemoIstek &i) {
    const QString bas = i.sorguDegeri(QStringLiteral("bas"));
    const QString bit = i.sorguDegeri(QStringLiteral("bit"));
    // Both ends are required here, unlike in liste, where an empty one is open.
    if (!QDate::fromString(bas, Qt::ISODate).isValid() || !QDate::fromString(bit, Qt::ISODate).isValid())
        return zarfHata(422, QStringLiteral("Takvim aralığı geçersiz."));
    // Empty parts are dropped, so a missing "turler" gives an empty list, which stands for all
    // dated types.
    QStringList turler = i.sorguDegeri(QStringLiteral("turler")).split(u',', Qt::SkipEmptyParts);
    DemoListeDizini<KayitKaydi> &dizin = d.kayitListesi();
    Json olaylar = Json::array();
    // The order under the empty name is newest first, which decides what the cap below leaves out.
    for (const quint32 yer : dizin.sira(QString())) {
        const KayitKaydi &x = dizin.kayitlar()[yer];
        const Json *t = turTanimi(x.tur);
        // Advances are skipped even when asked for by name: the index gives them their creation
        // day, but they have no period to draw.
        if (!t || !t->value("tarihli", false) || (!turler.isEmpty() && !turler.contains(x.tur)))
            continue;
        if (x.bit < bas || x.bas > bit)
            continue;
        const Json &r = *x.kayit;
        const Json *k = d.kisi(x.personelId);
        // No colour of its own: the desktop colours each record by its status.
        olaylar.push_back({{"id", x.id},
                           {"tur", std8(x.tur)},
                           {"personel_id", x.personelId},
                           {"personel_ad", std8(k ? adSoyad(*k) : QString())},
                           {"baslik", r["baslik"]},
                           {"baslangic", r["baslangic"]},
                           {"bitis", r.value("bitis", Json(""))},
                           {"durum", std8(x.durum)}});
        // Bounds the answer on wide ranges; with the newest first, the oldest records are the ones
        // dropped.
        if (olaylar.size() >= 3000)
            break;
    }
    return zarfBasari({{"olaylar", olaylar}});
}

} // namespace

// Works on a copy, so "asset" reaches the client but not the kept definitions. turTanimi does not
// know it, and a request to list or create records of that type is refused.
Json turTanimlari() {
    Json t = tumTanimlar();
    // The server also keeps the assets as a type of its own; the desktop leaves it out.
    t["asset"] = {
        {"etiket", "Zimmet"}, {"tekil", "Zimmet"}, {"durumlar", {{"aktif", "Aktif"}, {"iade", "İade"}}}};
    return t;
}

// Null for an unknown or empty type. The pointer leads into the kept definitions, so it may be
// held beyond the call.
const Json *turTanimi(const QString &tur) {
    const Json &t = tumTanimlar();
    const auto it = t.find(std8(tur));
    return it == t.end() ? nullptr : &*it;
}

// An unknown type or status comes back as its own code, so a row still has something to show.
QString durumEtiketi(const QString &tur, const QString &durum) {
    const Json *t = turTanimi(tur);
    return t ? QString::fromStdString((*t)["durumlar"].value(std8(durum), std8(durum))) : durum;
}

// The list, the summary and the answers of the writes share this row, which keeps the salary rule
// in one place. Text fields a type does not use go out as empty strings, so the client finds the
// same keys on all types.
Json kayitSatiri(Durum &d, const Json &r, const DemoIstek &i) {
    const QString tur = metin(r["tur"]);
    const QString durum = metin(r["durum"]);
    const Json *t = turTanimi(tur);
    const Json *k = d.kisi(tam(r["personel_id"]));
    Json o{{"id", r["id"]},
           {"tur", r["tur"]},
           {"personel_id", r["personel_id"]},
           {"personel_ad", std8(k ? adSoyad(*k) : QString())},
           {"sicil_no", k ? (*k)["sicil_no"] : Json("")},
           {"baslik", r["baslik"]},
           {"izin_turu", r.value("izin_turu", Json(""))},
           {"baslangic", r.value("baslangic", Json(""))},
           {"bitis", r.value("bitis", Json(""))},
           {"durum", r["durum"]},
           {"durum_etiket", std8(durumEtiketi(tur, durum))},
           {"notlar", r.value("notlar", Json(""))},
           {"olusturma", r["olusturma"]},
           {"onaylayan", r.value("onaylayan", Json(""))},
           {"onay_tarihi", r.value("onay_tarihi", Json(""))},
           {"durum_notu", r.value("durum_notu", Json(""))}};
    // This and the next two are sent only when stored, so a missing length or score is not
    // mistaken for 0.
    if (r.contains("gun_sayisi"))
        o["gun_sayisi"] = r["gun_sayisi"];
    if (r.contains("sure_saat"))
        o["sure_saat"] = r["sure_saat"];
    if (r.contains("puan"))
        o["puan"] = r["puan"];
    if (t && t->value("tutarli", false)) {
        // The amount goes out as null without the right, and "tutar_gizli" tells a withheld amount
        // from an absent one.
        const bool maas = yetkili(i, "salary");
        o["tutar"] = maas ? r.value("tutar", Json()) : Json();
        o["tutar_gizli"] = !maas;
        for (const char *alan : {"nakit_hareket_id", "ters_hareket_id"})
            if (r.contains(alan))
                o[alan] = r[alan];
    }
    // Editing depends on both the right and the status, while "silinebilir" speaks of the status
    // alone; the delete right is checked by the route and sent in the rights block.
    o["duzenlenebilir"] = t && yetkili(i, "edit") && icerir((*t)["duzenlenebilir"], durum);
    o["silinebilir"] = !t || !icerir((*t)["silinemez"], durum);
    Json gecisler = Json::array();
    if (t)
        for (const Json &g : (*t)["gecisler"].value(std8(durum), Json::array())) {
            // A copy, because the definitions are shared by all requests and the mark differs by
            // user.
            Json x = g;
            // A transition the user may not take is still sent, marked false. durumDegistir asks
            // the same eksikYetki, so the mark and the later answer agree.
            x["izinli"] = eksikYetki(g, i) == nullptr;
            gecisler.push_back(std::move(x));
        }
    o["gecisler"] = gecisler;
    return o;
}

void kayitYollari(Baglam b) {
    DemoSunucu &s = *b.sunucu;
    // The handlers outlive this call, so they capture the pointer by value and not the local
    // reference.
    DemoSunucu *sp = b.sunucu;
    s.yol("GET", "/personel/kayitlar", rota(b, "view", liste));
    s.yol("GET", "/personel/takvim", rota(b, "view", takvim));
    s.yol("GET", "/personel/ozet",
          rota(b, "view", [sp](Durum &d, const DemoIstek &i) { return ozet(sp, d, i); }));
    s.yol("POST", "/personel/kayit", yazma(b, "create", [](Durum &d, const DemoIstek &i) {
              const QString tur = metin(i.alan("tur"));
              const Json *tanim = turTanimi(tur);
              if (!tanim)
                  return alanHatasi("tur", QStringLiteral("Kayıt türü geçersiz."));
              // Takes the next id without using it up: the counter moves only once the body has
              // passed, so a refused create leaves no gap.
              Json r{{"id", d.sonrakiKayit}, {"tur", std8(tur)}, {"notlar", ""}};
              const Json hatalar = kayitOku(d, i, r, *tanim, true);
              if (!hatalar.empty())
                  return alanHatalari(hatalar);
              r["olusturma"] = std8(an(demoSimdi()));
              ++d.sonrakiKayit;
              // Growing the array may move its items, which leaves older pointers into it
              // dangling. kayitlarDegisti has to follow at once, so that the new id is found and
              // the index is renewed.
              d.kayitlar.push_back(std::move(r));
              d.kayitlarDegisti();
              return zarfBasari({{"item", kayitSatiri(d, d.kayitlar.back(), i)}},
                                QStringLiteral("Kayıt eklendi."));
          }));
    s.yol("POST", "/personel/kayit/:id", yazma(b, "edit", [](Durum &d, const DemoIstek &i) {
              Json *r = d.kayit(i.parametre(QStringLiteral("id")).toLongLong());
              if (!r)
                  return zarfHata(404, QStringLiteral("Kayıt bulunamadı."));
              const QString tur = metin((*r)["tur"]);
              const Json *tanim = turTanimi(tur);
              // Sending the record's own type back is accepted; only a different one is refused.
              if (i.govdeJson.contains("tur") && metin(i.alan("tur")) != tur)
                  return alanHatasi("tur", QStringLiteral("Kaydın türü değiştirilemez."));
              // The status decides, not the right: an approved leave is closed to edits, while
              // completed work stays open.
              if (!icerir((*tanim)["duzenlenebilir"], metin((*r)["durum"])))
                  return zarfHata(409, QStringLiteral("Bu kayıt şu anki durumunda düzenlenemez."));
              // Checked on a copy, so a body with one bad field changes nothing in the register.
              Json yeni = *r;
              const Json hatalar = kayitOku(d, i, yeni, *tanim, false);
              if (!hatalar.empty())
                  return alanHatalari(hatalar);
              *r = std::move(yeni);
              // The id and place are unchanged, so only the counter moves, for the index to pick
              // up the new title, days and person.
              ++d.kayitSurumu;
              return zarfBasari({{"item", kayitSatiri(d, *r, i)}}, QStringLiteral("Kayıt güncellendi."));
          }));
    // Registered with just the view right because the right needed depends on the transition;
    // durumDegistir checks that one itself.
    s.yol("POST", "/personel/kayit/:id/durum",
          yazma(b, "view", [sp](Durum &d, const DemoIstek &i) { return durumDegistir(sp, d, i); }));
    s.yol("POST", "/personel/kayit/:id/sil", yazma(b, "delete", [](Durum &d, const DemoIstek &i) {
              const qint64 id = i.parametre(QStringLiteral("id")).toLongLong();
              const Json *r = d.kayit(id);
              if (!r)
                  return zarfHata(404, QStringLiteral("Kayıt bulunamadı."));
              const Json *tanim = turTanimi(metin((*r)["tur"]));
              // A paid advance has to be cancelled first, which writes the reverse entry. Deleting
              // it directly would leave its cash exit in the ledger with no record behind it.
              if (tanim && icerir((*tanim)["silinemez"], metin((*r)["durum"])))
                  return zarfHata(409,
                                  QStringLiteral("Onaylanmış ya da ödenmiş kayıt silinemez; iptal edin."));
              // The place is known to exist, since d.kayit found the record through the same
              // table. Erasing shifts the later records down by one, so the places must be rebuilt
              // before the next lookup, and r must not be used from here on.
              d.kayitlar.erase(d.kayitlar.begin() + qsizetype(d.kayitYeri.value(id)));
              d.kayitlarDegisti();
              return zarfBasari(nullptr, QStringLiteral("Kayıt silindi."));
          }));
}

} // namespace tarvix::demo::personel
