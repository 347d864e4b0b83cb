// Stock counts: started for a warehouse, filled a line at a time (a scan adds one, a typed
// quantity replaces), then completed or cancelled. Scanning changes no stock; completion writes
// one correction movement per product whose counted quantity differs from its balance, and with
// "sifirla" sets every uncounted product with stock in the warehouse to zero. A closed count takes
// no more lines and cannot be completed or cancelled again ("SAYIM_KAPALI"); a repeated operation
// id still brings back its first answer (depoYazma). A few counts are made at load, without
// drawing from the generator's random numbers.
#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/moduller/depo/depo_durumu.h"

#include <QDate>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <memory>

namespace tarvix::demo::depo {

namespace {

// Quantities no further apart than this count as equal. It matches the four decimals kept by
// yuvarla, so floating-point noise creates neither a difference nor a correction.
constexpr double kEsik = 0.0001;

struct SayimDurumu {
    // {id, sayim_no, sayim_adi, durum, depo_id, sayim_tarihi, tamamlanma_notu, satirlar}; each
    // line {kart_id, sistem_stogu, sayilan}. Newest first.
    Json sayimlar = Json::array();
    // The last id given out. It is raised before use, so the first count gets 1, and cancelling or
    // completing a count never frees its number.
    qint64 sonId = 0;

    // The pointer leads into the array itself, so changes through it are kept. Inserting a count
    // moves the elements and makes earlier pointers unusable; look the count up again after an
    // insert.
    Json *sayim(qint64 id) {
        for (Json &s : sayimlar)
            if (dTam(s.value("id", Json())) == id)
                return &s;
        return nullptr;
    }
};

double yuvarla(double x) {
    // Repeated scans add up doubles, and this removes the noise: 0.1 + 0.2 is stored as 0.3.
    return std::round(x * 10000) / 10000;
}

// Both "tamamlandi" and "iptal" are closed; any state other than "acik" is.
bool acikMi(const Json &s) {
    return dMetin(s.value("durum", Json())) == u"acik";
}

// A refusal the client reads by its code.
DemoYanit kodluHata(int durum, const char *kod, const QString &mesaj, Json ek = Json::object()) {
    // The code goes into the same object as the extra fields, so the client finds "code" and, for
    // "COKLU", "adaylar" side by side under "data".
    ek["code"] = kod;
    return zarfHata(durum, mesaj, Json{{"data", ek}});
}

// Names and codes are read from the card at each request, while the quantities come from the line.
// A line whose card is no longer found still appears, with empty texts. "fark" is counted minus
// system stock, so a negative value means that goods are missing.
Json satirJson(DepoDurumu &d, const Json &satir) {
    const Json *kart = d.kart(dTam(satir.value("kart_id", Json())));
    const double sistem = dSayi(satir.value("sistem_stogu", Json()));
    const double sayilan = dSayi(satir.value("sayilan", Json()));
    return {{"stok_kart_id", satir.value("kart_id", Json())},
            {"kart_ad", kart ? kart->value("ad", Json("")) : Json("")},
            {"kart_kod", kart ? kart->value("kod", Json("")) : Json("")},
            {"barkod", kart ? kart->value("barkod", Json("")) : Json("")},
            {"birim", kart ? kart->value("birim", Json("")) : Json("")},
            {"sistem_stogu", sistem},
            {"sayilan", sayilan},
            {"fark", yuvarla(sayilan - sistem)}};
}

// Puts each line in exactly one of three groups. Differences of -2, 1 and 0 give one "eksik", one
// "fazla" and one "eslesen", with "farkli" 2. A count without lines, or the empty object passed by
// sayfa, gives zeros throughout.
Json ozet(const Json &s) {
    qint64 eksik = 0, fazla = 0, eslesen = 0;
    const Json satirlar = s.value("satirlar", Json::array());
    for (const Json &st : satirlar) {
        const double fark = dSayi(st.value("sayilan", Json())) - dSayi(st.value("sistem_stogu", Json()));
        if (fark < -kEsik)
            ++eksik;
        else if (fark > kEsik)
            ++fazla;
        else
            ++eslesen;
    }
    return {{"sayilan_urun", satirlar.size()},
            {"farkli", eksik + fazla},
            {"eksik", eksik},
            {"fazla", fazla},
            {"eslesen", eslesen}};
}

Json baslik(DepoDurumu &d, const Json &s) {
    const Json o = ozet(s);
    // "id", "sayim_no" and "durum" are read without a fallback, so every place that creates a
    // count must set them; baslat and sayimlariUret do.
    return {{"id", s["id"]},
            {"sayilan_urun", o["sayilan_urun"]},
            {"farkli", o["farkli"]},
            {"sayim_no", s["sayim_no"]},
            {"sayim_adi", s.value("sayim_adi", Json(""))},
            {"durum", s["durum"]},
            {"depo_ad", std8(d.depoAdi(dTam(s.value("depo_id", Json()))))},
            {"sayim_tarihi", s.value("sayim_tarihi", Json(""))},
            {"tamamlanma_notu", s.value("tamamlanma_notu", Json(""))}};
}

// How many products a full count would have to find. Negative balances are left out, by the same
// test that decides in tamamla which uncounted products are set to zero.
qint64 depodakiKalem(const DepoDurumu &d, qint64 depoId) {
    qint64 sayi = 0;
    for (const Json &k : d.kartlar)
        sayi += DepoDurumu::bakiye(k, depoId) > kEsik ? 1 : 0;
    return sayi;
}

QString kullaniciAdi(const DemoIstek &istek) {
    // A request without a user object gives an empty name, not a refusal.
    return istek.kullanici.is_object() ? dMetin(istek.kullanici.value("name", Json())) : QString();
}

Json sayfa(DepoDurumu &d, SayimDurumu &sd, const DemoIstek &istek) {
    // Only this exact word asks for the closed counts; anything else, also a missing value, lists
    // the open ones.
    const bool tamamlanan = istek.sorguDegeri(QStringLiteral("liste")) == u"tamamlanan";
    const qint64 id = istek.sorguDegeri(QStringLiteral("id")).toLongLong();
    Json liste = Json::array();
    const Json *aktif = nullptr;
    // One comparison serves both lists: with tamamlanan false it keeps the open counts, with true
    // the closed ones, cancelled counts included.
    for (const Json &s : sd.sayimlar)
        if (acikMi(s) != tamamlanan) {
            liste.push_back(baslik(d, s));
            // Without an id the first listed count is shown in detail, which is the newest because
            // the array is newest first.
            if (!aktif && id <= 0)
                aktif = &s;
        }
    if (id > 0)
        aktif = sd.sayim(id);
    Json satirlar = Json::array();
    Json farklar = Json::array();
    if (aktif) {
        for (const Json &st : aktif->value("satirlar", Json::array()))
            satirlar.push_back(satirJson(d, st));
        // The pointers lead into satirlar, which must stay unchanged until farklar has been
        // filled.
        std::vector<const Json *> sirali;
        for (const Json &st : satirlar)
            if (std::abs(dSayi(st["fark"])) > kEsik)
                sirali.push_back(&st);
        // Sorted by size regardless of direction, so 3 comes before -2 and -2 before 1; equal
        // sizes keep the order of the lines. Only the first five are passed on.
        std::stable_sort(sirali.begin(), sirali.end(), [](const Json *a, const Json *b) {
            return std::abs(dSayi((*a)["fark"])) > std::abs(dSayi((*b)["fark"]));
        });
        for (size_t i = 0; i < sirali.size() && i < 5; ++i)
            farklar.push_back({{"kart_ad", (*sirali[i])["kart_ad"]}, {"fark", (*sirali[i])["fark"]}});
    }
    Json depolar = Json::array();
    // Offers active warehouses only, a missing flag counting as active. Counts of an inactive
    // warehouse are still listed above, since their names come from depoAdi.
    for (const Json &dp : d.depolar)
        if (dTam(dp.value("aktif", Json(1))) == 1)
            depolar.push_back({{"id", dp["id"]}, {"ad", dp.value("ad", Json(""))}});
    return {{"sayimlar", liste},
            {"aktif", aktif ? baslik(d, *aktif) : Json()},
            {"satirlar", satirlar},
            {"ozet", aktif ? ozet(*aktif) : ozet(Json::object())},
            {"top_fark", farklar},
            {"depolar", depolar},
            {"depo_kalem", aktif ? depodakiKalem(d, dTam(aktif->value("depo_id", Json()))) : 0},
            {"yazabilir", depoYazabilir(istek)}};
}

QString sayimNo(qint64 id, const QDate &gun) {
    // Id 7 dated in 2024 gives SAY-2024-0007. The year is that of the count's date, not of the day
    // it was entered, and the number runs on across years. Ids above 9999 are written in full.
    return QStringLiteral("SAY-%1-%2").arg(gun.year()).arg(id, 4, 10, QChar(u'0'));
}

DemoYanit baslat(DepoDurumu &d, SayimDurumu &sd, const DemoIstek &istek) {
    const qint64 depoId = dTam(istek.alan("depo_id"));
    if (!d.depo(depoId))
        return zarfHata(422, QStringLiteral("Sayım yapılacak depoyu seçin."));
    // At most one open count per warehouse. Two would each correct the same balances on
    // completion, and the later one would overwrite the earlier. Closed counts do not stand in the
    // way.
    for (const Json &s : sd.sayimlar)
        if (acikMi(s) && dTam(s.value("depo_id", Json())) == depoId)
            return zarfHata(409,
                            QStringLiteral("Bu depoda zaten açık bir sayım var (%1). Önce onu tamamlayın "
                                           "ya da iptal edin.")
                                .arg(dMetin(s["sayim_no"])));
    QDate gun = QDate::fromString(dMetin(istek.alan("sayim_tarihi")).trimmed(), Qt::ISODate);
    // An empty or unreadable date falls back to the demo's today; the request is not refused for
    // it.
    if (!gun.isValid())
        gun = demoBugun();
    QString ad = dMetin(istek.alan("sayim_adi")).trimmed();
    if (ad.isEmpty())
        ad = QStringLiteral("Sayım ") + gun.toString(QStringLiteral("dd.MM.yyyy"));
    // Taken after all the checks, so a refused start uses up no number.
    const qint64 id = ++sd.sonId;
    // Put in front to keep the array newest first, by creation and not by "sayim_tarihi"; sayfa
    // picks its default count by this order.
    sd.sayimlar.insert(sd.sayimlar.begin(), Json{{"id", id},
                                                 {"sayim_no", std8(sayimNo(id, gun))},
                                                 {"sayim_adi", std8(ad)},
                                                 {"durum", "acik"},
                                                 {"depo_id", depoId},
                                                 {"sayim_tarihi", std8(gun.toString(Qt::ISODate))},
                                                 {"tamamlanma_notu", ""},
                                                 {"olusturan", std8(kullaniciAdi(istek))},
                                                 {"satirlar", Json::array()}});
    return zarfBasari({{"id", id}}, QStringLiteral("Sayım başlatıldı."));
}

// All checks come before the first change to the count, so a refused scan leaves no empty line
// behind. The product is found by "kart_id" when that is positive, and by barcode otherwise.
DemoYanit satir(DepoDurumu &d, SayimDurumu &sd, const DemoIstek &istek) {
    Json *s = sd.sayim(dTam(istek.alan("sayim_id")));
    if (!s)
        return kodluHata(404, "SAYIM_YOK", QStringLiteral("Sayım bulunamadı."));
    if (!acikMi(*s))
        return kodluHata(409, "SAYIM_KAPALI", QStringLiteral("Bu sayım kapanmış; satır eklenemez."));
    const qint64 kartId = dTam(istek.alan("kart_id"));
    const QString barkod = dMetin(istek.alan("barkod")).trimmed();
    const Json *kart = nullptr;
    if (kartId > 0) {
        kart = d.kart(kartId);
    } else if (!barkod.isEmpty()) {
        const QList<const Json *> tasiyan = d.koduTasiyanlar(barkod);
        // A barcode shared by several products is not decided here. The candidates go back to the
        // client, which can send the scan again with the chosen "kart_id"; that path skips the
        // barcode lookup.
        if (tasiyan.size() > 1) {
            Json adaylar = Json::array();
            for (const Json *k : tasiyan)
                adaylar.push_back(*k);
            return kodluHata(409, "COKLU",
                             QStringLiteral("Bu barkod %1 üründe kayıtlı; hangisini saydığınızı seçin.")
                                 .arg(tasiyan.size()),
                             Json{{"adaylar", adaylar}});
        }
        kart = tasiyan.isEmpty() ? nullptr : tasiyan.first();
    } else {
        return zarfHata(422, QStringLiteral("Barkod ya da ürün gerekli."));
    }
    if (!kart)
        return kodluHata(404, "URUN_YOK",
                         barkod.isEmpty() ? QStringLiteral("Ürün bulunamadı.")
                                          : QStringLiteral("Bu barkodla kayıtlı ürün yok: %1").arg(barkod));
    const QString mod = dMetin(istek.alan("mode"));
    const double miktar = dSayi(istek.alan("miktar"));
    if (mod != u"add" && mod != u"set")
        return zarfHata(422, QStringLiteral("Geçersiz sayım işlemi."));
    // Adding needs more than 0, while setting accepts 0, the way to record that a product was
    // looked for and not found. Written as negated comparisons so that a NaN is refused too.
    if (mod == u"add" ? !(miktar > 0) : !(miktar >= 0))
        return zarfHata(422, QStringLiteral("Geçersiz miktar."));
    const qint64 id = dTam(kart->value("id", Json()));
    Json &satirlar = (*s)["satirlar"];
    // A product has at most one line per count: later scans find it here and change its quantity.
    Json *bulunan = nullptr;
    for (Json &st : satirlar)
        if (dTam(st.value("kart_id", Json())) == id)
            bulunan = &st;
    if (!bulunan) {
        // The system's stock is taken at the first scan and stays, whatever moves later.
        satirlar.push_back({{"kart_id", id},
                            {"sistem_stogu", DepoDurumu::bakiye(*kart, dTam(s->value("depo_id", Json())))},
                            {"sayilan", 0.0}});
        // Taken after the push, because growing the array may move its elements.
        bulunan = &satirlar.back();
    }
    // With 3 already counted, "add" of 1 gives 4, while "set" of 1 gives 1.
    const double yeni = yuvarla(mod == u"add" ? dSayi(bulunan->value("sayilan", Json())) + miktar : miktar);
    (*bulunan)["sayilan"] = yeni;
    Json cevap = satirJson(d, *bulunan);
    const Json satirVeri{{"kart_id", id},
                         {"ad", cevap["kart_ad"]},
                         {"kod", cevap["kart_kod"]},
                         {"barkod", cevap["barkod"]},
                         {"birim", cevap["birim"]},
                         {"sistem_stogu", cevap["sistem_stogu"]},
                         {"sayilan", cevap["sayilan"]},
                         {"fark", cevap["fark"]}};
    // ozet is computed after the line was changed, so the totals sent back include this scan.
    return zarfBasari({{"satir", satirVeri}, {"ozet", ozet(*s)}},
                      QStringLiteral("%1: %2").arg(dMetin(cevap["kart_ad"]), dMetin(cevap["sayilan"])));
}

// One correction movement, the balance taken to the counted quantity.
void duzelt(DepoDurumu &d, Json &kart, qint64 depoId, double sayilan, const Json &s, const DemoIstek &istek) {
    // Must be read before bakiyeKoy replaces the balance; afterwards the movement could no longer
    // tell what it corrected.
    const double onceki = DepoDurumu::bakiye(kart, depoId);
    d.bakiyeKoy(kart, depoId, sayilan);
    // Goes in front because readers of d.hareketler expect the newest first; the dashboard stops
    // counting today's movements at the first older one. "miktar" has no sign: a balance taken
    // from 10 to 7 gives 3, and the direction shows in "onceki_miktar" and "sonraki_miktar".
    d.hareketler.insert(d.hareketler.begin(), Json{{"id", ++d.sonHareketId},
                                                   {"hareket_tipi", "sayim"},
                                                   {"kart_id", kart["id"]},
                                                   {"depo_id", depoId},
                                                   {"created_at", std8(depoSimdi())},
                                                   {"miktar", yuvarla(std::abs(sayilan - onceki))},
                                                   {"onceki_miktar", onceki},
                                                   {"sonraki_miktar", sayilan},
                                                   {"kaynak", "sayim"},
                                                   {"kaynak_etiketi", "Sayım"},
                                                   {"kaynak_referans", s["sayim_no"]},
                                                   {"aciklama", s.value("sayim_adi", Json(""))},
                                                   {"kullanici", std8(kullaniciAdi(istek))}});
}

DemoYanit tamamla(DepoDurumu &d, SayimDurumu &sd, const DemoIstek &istek) {
    Json *s = sd.sayim(dTam(istek.alan("sayim_id")));
    if (!s)
        return kodluHata(404, "SAYIM_YOK", QStringLiteral("Sayım bulunamadı."));
    if (!acikMi(*s))
        return kodluHata(409, "SAYIM_KAPALI", QStringLiteral("Bu sayım zaten kapanmış."));
    // The client has to say what happens to uncounted products. There is no default, because
    // "sifirla" clears stock, and the check stands before anything is written.
    const QString sayilmayan = dMetin(istek.alan("sayilmayan"));
    if (sayilmayan != u"dokunma" && sayilmayan != u"sifirla")
        return zarfHata(422, QStringLiteral("Okutulmayan ürünler için bir seçim yapın."));
    const qint64 depoId = dTam(s->value("depo_id", Json()));
    int hareket = 0;
    QSet<qint64> sayilanlar;
    for (const Json &st : (*s)["satirlar"]) {
        const qint64 kartId = dTam(st.value("kart_id", Json()));
        // Recorded for every line, also where nothing needs correcting; otherwise "sifirla" would
        // clear a product that was counted and found right.
        sayilanlar.insert(kartId);
        Json *kart = d.kart(kartId);
        const double sayilan = dSayi(st.value("sayilan", Json()));
        // Compared with the balance of this moment, not with the line's "sistem_stogu". If 10 were
        // in stock at the first scan, 10 were counted and 2 have left since, the line shows no
        // difference, yet the balance is taken from 8 back to 10. A line whose card is gone is
        // passed over.
        if (kart && std::abs(DepoDurumu::bakiye(*kart, depoId) - sayilan) > kEsik) {
            duzelt(d, *kart, depoId, sayilan, *s, istek);
            ++hareket;
        }
    }
    int sifirlanan = 0;
    // Touches only uncounted products with a positive balance; one that is already negative keeps
    // it.
    if (sayilmayan == u"sifirla")
        for (Json &kart : d.kartlar)
            if (!sayilanlar.contains(dTam(kart.value("id", Json()))) &&
                DepoDurumu::bakiye(kart, depoId) > kEsik) {
                duzelt(d, kart, depoId, 0, *s, istek);
                ++sifirlanan;
            }
    // The first number covers both kinds of correction and the second repeats only the zeroed
    // ones: 3 differences and 2 cleared products read as 5 movements, 2 of them uncounted items.
    // The same text is stored as the count's note and returned in the message.
    QString not_ = hareket + sifirlanan == 0
                       ? QStringLiteral("Fark çıkmadı, düzeltme hareketi yazılmadı")
                       : QStringLiteral("%1 düzeltme hareketi yazıldı").arg(hareket + sifirlanan);
    if (sifirlanan > 0)
        not_ += QStringLiteral(", %1 okutulmayan kalem sıfırlandı").arg(sifirlanan);
    (*s)["durum"] = "tamamlandi";
    (*s)["tamamlanma_notu"] = std8(not_);
    return zarfBasari(nullptr, QStringLiteral("Sayım tamamlandı: ") + not_ + u'.');
}

// Only the state changes: the lines stay and can still be viewed among the closed counts. The
// unused first parameter gives the function the signature that sayimKaydet expects of its write
// handlers.
DemoYanit iptal(DepoDurumu &, SayimDurumu &sd, const DemoIstek &istek) {
    Json *s = sd.sayim(dTam(istek.alan("sayim_id")));
    if (!s)
        return kodluHata(404, "SAYIM_YOK", QStringLiteral("Sayım bulunamadı."));
    if (!acikMi(*s))
        return kodluHata(409, "SAYIM_KAPALI", QStringLiteral("Bu sayım zaten kapanmış."));
    (*s)["durum"] = "iptal";
    return zarfBasari(nullptr, QStringLiteral("Sayım iptal edildi; stoklara dokunulmadı."));
}

// The demo's counts: a cancelled one, a completed one and one still open in "Ankara Şube" with a
// few differences; their lines are the first products with stock in each warehouse.
void sayimlariUret(DepoDurumu &d, SayimDurumu &sd) {
    // Starts from an empty state, so loading again drops counts made in the meantime and numbers
    // from 1.
    sd = SayimDurumu();
    const QDate bugun = demoBugun();
    struct Tanim {
        const char *ad;
        const char *durum;
        qint64 depoId;
        int gunOnce;
        const char *not_;
        // The length of this list also sets how many lines the count gets.
        QList<double> farklar; // per line: counted minus the balance
    };
    // Oldest first: each count is inserted in front, so the last entry ends up as the newest. The
    // notes are fixed texts and no movements are written for them; the number in the completed
    // count's note has to match its non-zero differences, here -2, 1 and -1.
    const Tanim tanimlar[] = {
        {"Deneme sayımı", "iptal", 3, 45, "", {0, -1}},
        {"Çeyrek sonu sayımı", "tamamlandi", 1, 20, "3 düzeltme hareketi yazıldı", {0, -2, 0, 1, 0, -1}},
        {"Ankara ay sonu sayımı", "acik", 2, 1, "", {0, 0, -2, 1, 0, -1, 0, 3}},
    };
    for (const Tanim &t : tanimlar) {
        // A missing warehouse drops its count without using a number.
        if (!d.depo(t.depoId))
            continue;
        const qint64 id = ++sd.sonId;
        const QDate gun = bugun.addDays(-t.gunOnce);
        Json satirlar = Json::array();
        for (const Json &k : d.kartlar) {
            // Ends once every difference has its line; a warehouse with fewer stocked products
            // simply gets a shorter count.
            if (satirlar.size() >= size_t(t.farklar.size()))
                break;
            const double bakiye = DepoDurumu::bakiye(k, t.depoId);
            if (bakiye <= kEsik)
                continue;
            // The number of lines so far is the position in farklar. Products skipped for lack of
            // stock therefore use up no difference, and the third line of the open count gets -2.
            const double fark = t.farklar.at(qsizetype(satirlar.size()));
            // A counted quantity cannot fall below zero: a balance of 1 with a difference of -2 is
            // stored as 0, which shows as -1.
            satirlar.push_back(
                {{"kart_id", k["id"]}, {"sistem_stogu", bakiye}, {"sayilan", std::max(0.0, bakiye + fark)}});
        }
        sd.sayimlar.insert(sd.sayimlar.begin(), Json{{"id", id},
                                                     {"sayim_no", std8(sayimNo(id, gun))},
                                                     {"sayim_adi", t.ad},
                                                     {"durum", t.durum},
                                                     {"depo_id", t.depoId},
                                                     {"sayim_tarihi", std8(gun.toString(Qt::ISODate))},
                                                     {"tamamlanma_notu", t.not_},
                                                     {"olusturan", "Demo Kullanıcı"},
                                                     {"satirlar", satirlar}});
    }
}

} // namespace

void sayimKaydet(DemoSunucu &sunucu, DepoDurumu &d) {
    // Shared by the load callback and all routes, which keep it alive after this function returns.
    // d is held by plain pointer and must outlive them.
    auto sd = std::make_shared<SayimDurumu>();
    DepoDurumu *dp = &d;
    sunucu.yuklenince([dp, sd](DemoVeri &) { sayimlariUret(*dp, *sd); });
    sunucu.yol("GET", "/depo/sayim",
               [dp, sd](const DemoIstek &istek) { return zarfBasari(sayfa(*dp, *sd, istek)); });
    // This helper may hold sunucu by reference because it is used only within this function. The
    // inner handler is stored by the server and therefore copies dp, sd and is.
    const auto yazma = [&sunucu, dp, sd](const char *yol,
                                         DemoYanit (*is)(DepoDurumu &, SayimDurumu &, const DemoIstek &)) {
        sunucu.yol("POST", QString::fromLatin1(yol),
                   depoYazma(*dp, QString::fromLatin1(yol),
                             [dp, sd, is](const DemoIstek &istek) { return is(*dp, *sd, istek); }));
    };
    // The four changing routes go through depoYazma; the page above only reads and is registered
    // directly.
    yazma("/depo/sayim-baslat", baslat);
    yazma("/depo/sayim-satir", satir);
    yazma("/depo/sayim-tamamla", tamamla);
    yazma("/depo/sayim-iptal", iptal);
}

} // namespace tarvix::demo::depo
