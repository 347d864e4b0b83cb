// Transfers between warehouses: opened empty, filled with lines, driven through their states.
// Stock moves only on completion, one transfer movement per line; a line above the exit
// warehouse's balance makes completion ask for confirmation ("need_confirm" with "eksik") unless
// the request says "negatif_onay" "1". A few transfers are made at load, without drawing from the
// generator's random numbers.
#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/moduller/depo/depo_durumu.h"

#include <QDate>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string_view>

namespace tarvix::demo::depo {

namespace {

// Holds the transfers in memory, newest first. sonId is the last number given out, so the first
// transfer gets 1 and 0 belongs to none.
struct TransferDurumu {
    Json transferler = Json::array(); // {id, transfer_no, durum, cikis_depo_id, hedef_depo_id, …, kalemler}
    qint64 sonId = 0;

    // The pointer leads into the array itself, so changes through it are kept. Opening a transfer
    // inserts at the front and shifts the elements, so look the transfer up again after that.
    Json *transfer(qint64 id) {
        for (Json &t : transferler)
            if (dTam(t.value("id", Json())) == id)
                return &t;
        return nullptr;
    }
};

// Whatever is not completed or cancelled counts as open. The same test guards line and status
// changes and feeds the open transfer count.
bool acikMi(const Json &t) {
    const QString durum = dMetin(t.value("durum", Json()));
    return durum != u"tamamlandi" && durum != u"iptal_edildi";
}

double yuvarla(double x) {
    return std::round(x * 10000) / 10000;
}

// A transfer line joined with its card as it stands now. kart points into the warehouse's own
// cards and owns nothing; the balance and cost are copies taken when the list was built.
struct Kalem {
    const Json *kart = nullptr;
    double miktar = 0;
    double cikisBakiye = 0;
    double maliyet = 0;
};

// Lines whose card no longer exists are skipped, so the result can be shorter than the stored
// "kalemler". Summaries and completion work from this list and therefore ignore such lines too.
QList<Kalem> kalemler(DepoDurumu &d, const Json &t) {
    QList<Kalem> liste;
    const qint64 cikis = dTam(t.value("cikis_depo_id", Json()));
    for (const Json &k : t.value("kalemler", Json::array())) {
        const Json *kart = d.kart(dTam(k.value("kart_id", Json())));
        if (!kart)
            continue;
        liste.append({kart, dSayi(k.value("miktar", Json())), DepoDurumu::bakiye(*kart, cikis),
                      dSayi(kart->value("birim_maliyet", Json()))});
    }
    return liste;
}

// Adds up the lines at current costs and balances. Lines of 3 at cost 10.5 and 12 at cost 2, with
// 10 of each on hand, give 2 lines, 1 short, 15 pieces and a value of 55.5.
Json kalemOzeti(DepoDurumu &d, const Json &t) {
    qint64 eksikli = 0;
    double adet = 0;
    double deger = 0;
    const QList<Kalem> liste = kalemler(d, t);
    for (const Kalem &k : liste) {
        // A line that takes exactly the whole balance is not short.
        eksikli += k.miktar > k.cikisBakiye ? 1 : 0;
        adet += k.miktar;
        deger += k.miktar * k.maliyet;
    }
    return {{"kalem", liste.size()},
            {"eksikli", eksikli},
            {"toplam_adet", yuvarla(adet)},
            {"toplam_deger", std::round(deger * 100) / 100}};
}

// The row shared by the list and the detail. Fields read with [] must be present on the transfer,
// since a const Json cannot supply a missing key; ac and transferleriUret both write them. The
// others have defaults.
Json transferSatiri(DepoDurumu &d, const Json &t) {
    const Json ozet = kalemOzeti(d, t);
    return {{"id", t["id"]},
            {"cikis_depo_id", t["cikis_depo_id"]},
            {"hedef_depo_id", t["hedef_depo_id"]},
            {"kalem", ozet["kalem"]},
            {"transfer_no", t["transfer_no"]},
            {"durum", t["durum"]},
            {"cikis_depo_ad", std8(d.depoAdi(dTam(t["cikis_depo_id"])))},
            {"hedef_depo_ad", std8(d.depoAdi(dTam(t["hedef_depo_id"])))},
            {"aciklama", t.value("aciklama", Json(""))},
            {"transfer_tarihi", t.value("transfer_tarihi", Json(""))},
            {"olusturan", t.value("olusturan", Json(""))},
            {"toplam_adet", ozet["toplam_adet"]},
            {"toplam_deger", ozet["toplam_deger"]}};
}

// Keeps the entries whose "aktif" comes to 1, and an entry without the field counts as active.
Json idAdlari(const Json &liste) {
    Json sonuc = Json::array();
    for (const Json &o : liste)
        if (dTam(o.value("aktif", Json(1))) == 1)
            sonuc.push_back({{"id", o.value("id", Json())}, {"ad", o.value("ad", Json(""))}});
    return sonuc;
}

// Gives an empty name when the request carries no user object, so the callers can store it without
// a check.
QString kullaniciAdi(const DemoIstek &istek) {
    return istek.kullanici.is_object() ? dMetin(istek.kullanici.value("name", Json())) : QString();
}

// Opens a transfer in "beklemede" without lines. Both warehouses must exist and differ; completion
// later relies on that difference when it lowers one balance and raises the other.
DemoYanit ac(DepoDurumu &d, TransferDurumu &t, const DemoIstek &istek) {
    const qint64 cikis = dTam(istek.alan("cikis_depo_id"));
    const qint64 hedef = dTam(istek.alan("hedef_depo_id"));
    if (!d.depo(cikis) || !d.depo(hedef))
        return zarfHata(422, QStringLiteral("Çıkış ve hedef depoyu seçin."));
    if (cikis == hedef)
        return zarfHata(422, QStringLiteral("Çıkış ve hedef depo aynı olamaz."));
    QString tarih = dMetin(istek.alan("transfer_tarihi")).trimmed();
    // A missing or unreadable date is not refused; today's date takes its place.
    if (!QDate::fromString(tarih, Qt::ISODate).isValid())
        tarih = demoBugun().toString(Qt::ISODate);
    // The number is taken after the checks, so a refused request leaves no gap: the third accepted
    // transfer is "TRF-0003".
    const qint64 id = ++t.sonId;
    t.transferler.insert(t.transferler.begin(),
                         Json{{"id", id},
                              {"transfer_no", std8(QStringLiteral("TRF-%1").arg(id, 4, 10, QChar(u'0')))},
                              {"durum", "beklemede"},
                              {"cikis_depo_id", cikis},
                              {"hedef_depo_id", hedef},
                              {"aciklama", std8(dMetin(istek.alan("aciklama")).trimmed())},
                              {"transfer_tarihi", std8(tarih)},
                              {"olusturan", std8(kullaniciAdi(istek))},
                              {"kalemler", Json::array()}});
    return zarfBasari({{"id", id}}, QStringLiteral("Transfer açıldı."));
}

// Changes one line of an open transfer and leaves stock alone. With 4 on the line, "ekle" 3 makes
// 7 and "ayarla" 3 makes 3; for a card not yet on the transfer both add a new line.
DemoYanit kalem(DepoDurumu &d, TransferDurumu &t, const DemoIstek &istek) {
    Json *transfer = t.transfer(dTam(istek.alan("transfer_id")));
    if (!transfer)
        return zarfHata(404, QStringLiteral("Transfer bulunamadı."));
    if (!acikMi(*transfer))
        return zarfHata(409, QStringLiteral("Bu transfer kapanmış, kalem eklenemez."));
    const qint64 kartId = dTam(istek.alan("kart_id"));
    if (!d.kart(kartId))
        return zarfHata(404, QStringLiteral("Ürün kartı bulunamadı."));
    const QString mod = dMetin(istek.alan("mod"));
    const double miktar = dSayi(istek.alan("miktar"));
    if (mod != u"ekle" && mod != u"ayarla" && mod != u"sil")
        return zarfHata(422, QStringLiteral("Geçersiz kalem işlemi."));
    // Written as a negated comparison so that a NaN is refused along with zero and negatives. Zero
    // cannot be used to clear a line; that is what "sil" is for, and it ignores the amount.
    if (mod != u"sil" && !(miktar > 0))
        return zarfHata(422, QStringLiteral("Miktar sıfırdan büyük olmalı."));
    Json &liste = (*transfer)["kalemler"];
    // Searching by card before writing keeps a card to one line per transfer.
    auto it = liste.begin();
    while (it != liste.end() && dTam(it->value("kart_id", Json())) != kartId)
        ++it;
    QString mesaj;
    if (mod == u"sil") {
        // Removing a card that is not on the transfer changes nothing and still succeeds, so a
        // repeated "sil" does no harm.
        if (it != liste.end())
            liste.erase(it);
        mesaj = QStringLiteral("Kalem çıkarıldı.");
    } else if (it == liste.end()) {
        liste.push_back({{"kart_id", kartId}, {"miktar", miktar}});
        mesaj = QStringLiteral("Kalem eklendi.");
    } else {
        (*it)["miktar"] = yuvarla(mod == u"ekle" ? dSayi(it->value("miktar", Json())) + miktar : miktar);
        mesaj = QStringLiteral("Kalem güncellendi.");
    }
    // The summary is computed after the change, so the answer already shows whether the new amount
    // exceeds the exit balance.
    return zarfBasari({{"ozet", kalemOzeti(d, *transfer)}}, mesaj);
}

// Checks that the transfer exists, that the status is a known one, that the transfer is still open
// and that it moves forward, in that order. "beklemede" is not accepted as a target: a transfer
// has it from its opening.
DemoYanit durumDegistir(DepoDurumu &d, TransferDurumu &t, const DemoIstek &istek) {
    Json *transfer = t.transfer(dTam(istek.alan("id")));
    if (!transfer)
        return zarfHata(404, QStringLiteral("Transfer bulunamadı."));
    const QString yeni = dMetin(istek.alan("durum"));
    if (yeni != u"hazirlaniyor" && yeni != u"transferde" && yeni != u"tamamlandi" && yeni != u"iptal_edildi")
        return zarfHata(422, QStringLiteral("Geçersiz durum."));
    if (!acikMi(*transfer))
        return zarfHata(409, QStringLiteral("Bu transfer kapanmış; durumu değiştirilemez."));
    // A transfer only goes forward: a shipment on the way is not prepared again.
    static const QStringList kSira{QStringLiteral("beklemede"), QStringLiteral("hazirlaniyor"),
                                   QStringLiteral("transferde")};
    // Positions in kSira decide the direction. From "transferde" (2) to "hazirlaniyor" (1) is
    // refused, as is repeating the current status, while "beklemede" (0) may jump to "transferde"
    // (2). Completion and cancellation are not in the list, give -1 and so are reachable from each
    // open status.
    const qsizetype simdiki = kSira.indexOf(dMetin((*transfer)["durum"]));
    const qsizetype istenen = kSira.indexOf(yeni);
    if (istenen >= 0 && simdiki >= istenen)
        return zarfHata(409, QStringLiteral("Transfer önceki bir duruma alınamaz."));
    // These statuses just change the field. Cancelling has no stock to give back, because nothing
    // leaves the exit warehouse before completion.
    if (yeni != u"tamamlandi") {
        (*transfer)["durum"] = std8(yeni);
        return zarfBasari(nullptr, yeni == u"iptal_edildi" ? QStringLiteral("Transfer iptal edildi.")
                                                           : QStringLiteral("Transfer durumu güncellendi."));
    }
    const QList<Kalem> liste = kalemler(d, *transfer);
    if (liste.isEmpty())
        return zarfHata(422, QStringLiteral("Kalemi olmayan transfer tamamlanamaz."));
    // Gathers all short lines instead of stopping at the first, so the user confirms the full list
    // at once.
    Json eksik = Json::array();
    for (const Kalem &k : liste)
        if (k.miktar > k.cikisBakiye)
            eksik.push_back(
                {{"ad", k.kart->value("ad", Json(""))}, {"istenen", k.miktar}, {"mevcut", k.cikisBakiye}});
    // The refusal comes before the first balance is written, so the client can repeat the same
    // request with the confirmation. Once confirmed, the exit balance may go negative: 3 on hand
    // and 5 asked leaves -2.
    if (!eksik.empty() && dMetin(istek.alan("negatif_onay")) != u"1")
        return zarfHata(409, QStringLiteral("Çıkış deposunda yeterli stok olmayan kalemler var."),
                        Json{{"data", {{"need_confirm", true}, {"eksik", eksik}}}});
    const qint64 cikis = dTam((*transfer)["cikis_depo_id"]);
    const qint64 hedef = dTam((*transfer)["hedef_depo_id"]);
    const QString cikisAd = d.depoAdi(cikis);
    const QString hedefAd = d.depoAdi(hedef);
    for (const Kalem &k : liste) {
        // Kalem holds a const pointer, so the writable card is fetched again by id. The
        // dereference relies on kalemler having just found that card and on this loop removing
        // none.
        Json &kart = *d.kart(dTam(k.kart->value("id", Json())));
        // With 20 at the exit, 3 at the target and a line of 5, the balances become 15 and 8. The
        // exit balance is read before it is overwritten, because the movement records both its old
        // and new value.
        const double onceki = DepoDurumu::bakiye(kart, cikis);
        const double sonraki = yuvarla(onceki - k.miktar);
        d.bakiyeKoy(kart, cikis, sonraki);
        d.bakiyeKoy(kart, hedef, yuvarla(DepoDurumu::bakiye(kart, hedef) + k.miktar));
        // One row covers both sides: its before and after figures belong to the exit warehouse,
        // and the target appears by name. Each row goes to the front, so the last line of the
        // transfer ends up on top.
        d.hareketler.insert(d.hareketler.begin(), Json{{"id", ++d.sonHareketId},
                                                       {"hareket_tipi", "transfer"},
                                                       {"kart_id", kart["id"]},
                                                       {"depo_id", cikis},
                                                       {"created_at", std8(depoSimdi())},
                                                       {"miktar", k.miktar},
                                                       {"onceki_miktar", onceki},
                                                       {"sonraki_miktar", sonraki},
                                                       {"kaynak_depo_ad", std8(cikisAd)},
                                                       {"hedef_depo_ad", std8(hedefAd)},
                                                       {"kaynak", "transfer"},
                                                       {"kaynak_etiketi", "Transfer"},
                                                       {"kaynak_referans", (*transfer)["transfer_no"]},
                                                       {"kullanici", std8(kullaniciAdi(istek))}});
    }
    (*transfer)["durum"] = "tamamlandi";
    return zarfBasari(
        nullptr,
        QStringLiteral("Transfer tamamlandı; %1 kalem %2 deposuna geçti.").arg(liste.size()).arg(hedefAd));
}

// The demo's transfers, a dozen across every status between the demo warehouses, oldest first:
// two cancelled, four completed (two of them this month), two on the way, two being prepared
// (the first with a line above the exit warehouse's balance) and two waiting, the newest still
// empty. Completed ones moved no stock here: they are history.
void transferleriUret(DepoDurumu &d, TransferDurumu &t) {
    // Replacing the contents, not the object, starts the numbering at 1 again on every load while
    // the handlers keep their shared pointer.
    t = TransferDurumu();
    // Picks copies of up to adet cards that have at least 5 in the given warehouse, after passing
    // over the first atla of them. It returns fewer when the cards run out.
    const auto depodakiler = [&d](qint64 depoId, int atla, int adet) {
        Json liste = Json::array();
        for (const Json &k : d.kartlar) {
            if (int(liste.size()) >= adet)
                break;
            // The skip count drops only for cards with enough stock, because && does not evaluate
            // the right side otherwise. With atla at 2, the first two eligible cards are passed
            // over and the third is taken.
            if (DepoDurumu::bakiye(k, depoId) >= 5 && atla-- <= 0)
                liste.push_back(k);
        }
        return liste;
    };
    const QDate bugun = demoBugun();
    // One row per sample transfer; gunOnce is its age in days and kalem the number of lines
    // wanted.
    struct Tanim {
        const char *durum;
        qint64 cikis, hedef;
        int gunOnce;
        int kalem;
        const char *aciklama;
        const char *olusturan;
    };
    // Keep the rows oldest first, since the loop below inserts each at the front. std::min holds
    // two completed ones inside the current month: on the 4th, min(3, 9) gives 3 days back, the
    // 1st; on the 20th it gives 9.
    const Tanim tanimlar[] = {
        {"iptal_edildi", 1, 4, 75, 2, "Yanlış depo seçildi", "Demo Kullanıcı"},
        {"tamamlandi", 1, 2, 60, 4, "Ankara şube ikmali", "Zeynep Kaya"},
        {"tamamlandi", 3, 1, 45, 3, "İzmir fazlası merkeze", "Mehmet Demir"},
        {"iptal_edildi", 2, 5, 38, 1, "Sipariş iptal oldu", "Demo Kullanıcı"},
        {"tamamlandi", 1, 5, std::min(bugun.day() - 1, 9), 3, "Antalya sezon stoğu", "Murat Çelik"},
        {"tamamlandi", 4, 2, std::min(bugun.day() - 1, 6), 2, "Bursa iadeleri", "Elif Şahin"},
        {"transferde", 1, 3, 4, 3, "İzmir haftalık sevkiyat", "Ahmet Yılmaz"},
        {"transferde", 2, 4, 3, 2, "Bursa mağaza takviyesi", "Zeynep Kaya"},
        {"hazirlaniyor", 3, 4, 2, 3, "Bursa açılış stoğu", "Demo Kullanıcı"},
        {"hazirlaniyor", 1, 2, 1, 4, "Ankara kampanya ürünleri", "Ahmet Yılmaz"},
        {"beklemede", 1, 2, 0, 3, "Haftalık ikmal", "Demo Kullanıcı"},
        {"beklemede", 5, 1, 0, 0, "Antalya fazlası geri", "Murat Çelik"},
    };
    // Grows by the number of lines each definition asks for, so that successive transfers start
    // further along the eligible cards instead of repeating the same ones.
    int atla = 0;
    bool eksikVar = false;
    for (const Tanim &tanim : tanimlar) {
        // A definition naming a missing warehouse is dropped before it takes a number or advances
        // atla.
        if (!d.depo(tanim.cikis) || !d.depo(tanim.hedef))
            continue;
        const qint64 id = ++t.sonId;
        Json kalemListesi = Json::array();
        const Json kartlar = depodakiler(tanim.cikis, atla, tanim.kalem);
        atla += tanim.kalem;
        // The first transfer being prepared asks for more than the shelf holds on its second line.
        const bool eksikli = !eksikVar && std::string_view(tanim.durum) == "hazirlaniyor";
        // Once set it stays set, so the second "hazirlaniyor" transfer gets ordinary amounts.
        eksikVar = eksikVar || eksikli;
        int sira = 0;
        for (const Json &k : kartlar) {
            const double bakiye = DepoDurumu::bakiye(k, tanim.cikis);
            const bool eksik = eksikli && sira == 1;
            // An ordinary line takes a quarter of the balance, rounded down and at least 1: 30 on
            // hand gives 7. As the picked cards hold at least 5, that stays within the balance.
            // The short line asks for 5 more than there is, so 30 gives 35.
            kalemListesi.push_back({{"kart_id", k["id"]},
                                    {"miktar", eksik ? bakiye + 5 : std::max(1.0, std::floor(bakiye / 4))}});
            ++sira;
        }
        t.transferler.insert(
            t.transferler.begin(),
            Json{{"id", id},
                 {"transfer_no", std8(QStringLiteral("TRF-%1").arg(id, 4, 10, QChar(u'0')))},
                 {"durum", tanim.durum},
                 {"cikis_depo_id", tanim.cikis},
                 {"hedef_depo_id", tanim.hedef},
                 {"aciklama", tanim.aciklama},
                 {"transfer_tarihi", std8(bugun.addDays(-std::max(0, tanim.gunOnce)).toString(Qt::ISODate))},
                 {"olusturan", tanim.olusturan},
                 {"kalemler", kalemListesi}});
    }
}

} // namespace

// Hooks the transfers into the server. The handlers share ownership of the transfer state, but d
// is kept as a plain pointer, so it must outlive the server's use of them.
void transferKaydet(DemoSunucu &sunucu, DepoDurumu &d) {
    auto t = std::make_shared<TransferDurumu>();
    DepoDurumu *dp = &d;
    // The samples wait for loading because they are built from the cards and warehouses present by
    // then.
    sunucu.yuklenince([dp, t](DemoVeri &) {
        transferleriUret(*dp, *t);
        // Counts afresh on each call, so the figure follows every opening, completion and
        // cancellation without a counter to maintain.
        dp->acikTransferSayisi = [t] {
            return qint64(std::count_if(t->transferler.begin(), t->transferler.end(), acikMi));
        };
    });

    // The summary covers all transfers and the status filter narrows only "items", so the totals
    // stay the same whichever status is being viewed.
    sunucu.yol("GET", "/depo/transfer", [dp, t](const DemoIstek &istek) {
        const QString filtre = istek.sorguDegeri(QStringLiteral("durum"));
        const QDate bugun = demoBugun();
        Json items = Json::array();
        qint64 beklemede = 0, hazirlaniyor = 0, transferde = 0, tamamlandiAy = 0;
        double yoldaki = 0;
        for (const Json &tr : t->transferler) {
            const QString durum = dMetin(tr.value("durum", Json()));
            // Built even for a transfer the filter will leave out, because its value is needed for
            // the total on the way.
            const Json satir = transferSatiri(*dp, tr);
            beklemede += durum == u"beklemede";
            hazirlaniyor += durum == u"hazirlaniyor";
            if (durum == u"transferde") {
                ++transferde;
                yoldaki += dSayi(satir["toplam_deger"]);
            }
            const QDate gun = QDate::fromString(dMetin(tr.value("transfer_tarihi", Json())), Qt::ISODate);
            // The month is judged by "transfer_tarihi", the date on the transfer; the moment of
            // completion is not stored on it.
            tamamlandiAy +=
                durum == u"tamamlandi" && gun.year() == bugun.year() && gun.month() == bugun.month();
            if (filtre.isEmpty() || durum == filtre)
                items.push_back(satir);
        }
        // Inactive warehouses are left out, so "depo_yeterli" is true only with two active ones to
        // move goods between.
        const Json depolar = idAdlari(dp->depolar);
        return zarfBasari({{"items", items},
                           {"ozet",
                            {{"beklemede", beklemede},
                             {"hazirlaniyor", hazirlaniyor},
                             {"transferde", transferde},
                             {"tamamlandi_ay", tamamlandiAy},
                             {"yoldaki_deger", std::round(yoldaki * 100) / 100}}},
                           {"depolar", depolar},
                           {"depo_yeterli", depolar.size() >= 2},
                           {"yazabilir", depoYazabilir(istek)}});
    });

    sunucu.yol("GET", "/depo/transfer/detay", [dp, t](const DemoIstek &istek) {
        // An id that is missing or not a number converts to 0, which no transfer has, so it ends
        // in the same 404 as an unknown one.
        const Json *tr = t->transfer(istek.sorguDegeri(QStringLiteral("id")).toLongLong());
        if (!tr)
            return zarfHata(404, QStringLiteral("Transfer bulunamadı."));
        Json liste = Json::array();
        // Balances and costs are today's figures, also for a closed transfer; the line itself
        // stores just the card and the amount.
        for (const Kalem &k : kalemler(*dp, *tr))
            liste.push_back({{"stok_kart_id", k.kart->value("id", Json())},
                             {"kart_ad", k.kart->value("ad", Json(""))},
                             {"kart_kod", k.kart->value("kod", Json(""))},
                             {"barkod", k.kart->value("barkod", Json(""))},
                             {"birim", k.kart->value("birim", Json(""))},
                             {"miktar", k.miktar},
                             {"cikis_bakiye", k.cikisBakiye},
                             {"birim_maliyet", k.maliyet}});
        return zarfBasari({{"transfer", transferSatiri(*dp, *tr)},
                           {"kalemler", liste},
                           {"islem_idleri", tr->value("islem_idleri", Json::array())},
                           {"ozet", kalemOzeti(*dp, *tr)},
                           {"yazabilir", depoYazabilir(istek)}});
    });

    // Registers a POST route around a plain function, so that ac, kalem and durumDegistir need no
    // code of their own for recording the operation id.
    const auto yazma = [&sunucu, dp, t](const char *yol,
                                        DemoYanit (*is)(DepoDurumu &, TransferDurumu &, const DemoIstek &)) {
        sunucu.yol("POST", QString::fromLatin1(yol),
                   depoYazma(*dp, QString::fromLatin1(yol), [dp, t, is](const DemoIstek &istek) {
                       DemoYanit yanit = is(*dp, *t, istek);
                       // The transfer's history keeps the operations that changed it, so that a
                       // client that lost an answer finds out.
                       const QByteArray islemId = istek.baslik("X-Istek-Kimligi").trimmed();
                       // Line changes name the transfer in "transfer_id" and status changes in
                       // "id", so the first is preferred when present.
                       const qint64 id =
                           dTam(istek.alan(istek.alan("transfer_id").is_null() ? "id" : "transfer_id"));
                       // Looked up after the handler has run, since opening a transfer shifts the
                       // array and would leave an earlier pointer on the wrong element. Refused
                       // requests are not recorded, so an id in the list means the change was
                       // made.
                       if (Json *tr = t->transfer(id); tr && yanit.durum < 300 && !islemId.isEmpty())
                           (*tr)["islem_idleri"].push_back(islemId.toStdString());
                       return yanit;
                   }));
    };
    yazma("/depo/transfer", ac);
    yazma("/depo/transfer-kalem", kalem);
    yazma("/depo/transfer-durum", durumDegistir);
}

} // namespace tarvix::demo::depo
