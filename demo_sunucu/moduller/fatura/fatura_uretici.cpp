// The stand-in's invoices: the company list's records enriched from a seed of their id, then
// generated ones, so every start serves the same Turkish demo data.
#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/demo_veri.h"
#include "demo_sunucu/moduller/fatura/fatura_durumu.h"

#include <QRandomGenerator>
#include <QUuid>

#include <cmath>

namespace tarvix::demo::fatura {

namespace {

// Titles for invoices without a matching account, for the queue and for the despatch notes. sec()
// draws an index below the array's length, so adding, removing or moving an entry changes what a
// given seed yields, and with it the demo data that every start repeats. The same holds for the
// product and unit lists below.
const char *const kUnvanlar[] = {
    "Anadolu Gıda San. ve Tic. A.Ş.",
    "Boğaziçi Lojistik Ltd. Şti.",
    "Çağdaş Ambalaj A.Ş.",
    "Doğu Tekstil Ltd. Şti.",
    "Ege Zeytincilik A.Ş.",
    "Fırat Elektrik Malz. Ltd. Şti.",
    "Göksu Kırtasiye",
    "Işık Yazılım A.Ş.",
    "Karadeniz Fındık Koop.",
    "Marmara Temizlik Hizm. Ltd.",
    "Öztürk Yapı Market",
    "Şimşek Kargo A.Ş.",
    "Toros Mobilya Ltd. Şti.",
    "Uludağ İçecek A.Ş.",
    "Yıldız Ofis Çözümleri",
};
const char *const kUrunler[] = {
    "Ayçiçek yağı 5 L",
    "Kağıt havlu 12'li",
    "A4 fotokopi kağıdı",
    "Toner (siyah)",
    "Nakliye hizmeti",
    "Danışmanlık hizmeti",
    "Koli bandı 45 mm",
    "Streç film",
    "Deterjan 10 kg",
    "Çay 1 kg",
    "Yazılım lisansı (yıllık)",
    "Palet",
    "LED ampul 9 W",
    "Elektrik kablosu 2,5 mm",
    "Ofis sandalyesi",
};
const char *const kBirimler[] = {"Adet", "Koli", "Kg", "Saat", "Metre"};
// 20 stands here three times, so half of the draws give it and 10, 1 and 0 get a sixth each. The
// draws use a literal 6 as their bound, which has to match the number of entries.
const int kKdvOranlari[] = {20, 20, 20, 10, 1, 0};

// Rounds through a whole number of hundredths: 333.3333 becomes 33333 and then 333.33.
double yuvarla(double x) {
    return std::round(x * 100) / 100;
}

// Takes ten draws from r, so one call more or less shifts everything drawn from the same generator
// afterwards. The result stays text, which keeps leading zeros.
QString vknUret(QRandomGenerator &r) {
    QString v;
    for (int i = 0; i < 10; ++i)
        v += QChar(u'0' + int(r.bounded(10)));
    return v;
}

// The array comes in by reference so that its length N is deduced and the bound follows the list
// by itself.
template <size_t N> const char *sec(QRandomGenerator &r, const char *const (&l)[N]) {
    return l[r.bounded(int(N))];
}

// Returns a pointer into the "cariler" document, good only while that document is left unchanged.
// An id of 0 or below means that the invoice names no account and gives null, as does an unknown
// id. A record without an "id" compares as null and so never matches a number.
const Json *cariBul(const DemoVeri &veri, qint64 id) {
    const Json &cariler = veri.belge(QStringLiteral("cariler"));
    if (!cariler.is_array() || id <= 0)
        return nullptr;
    for (const Json &c : cariler)
        if (c.value("id", Json()) == Json(id))
            return &c;
    return nullptr;
}

// Lines, amounts and the VAT breakdown, scaled to the total when one is given.
void tutarlariKur(Json &f, QRandomGenerator &r, double hedef) {
    // Works in two passes. The first draws the lines and sums their gross in ham; the second
    // scales the prices and derives the amounts from the rounded price. With hedef 1200 and one
    // line of 2 x 100 at 20 %, ham is 240, oran is 5, the price becomes 500, net 1000, tax 200 and
    // the total 1200.
    Json satirlar = Json::array();
    const int adet = 1 + r.bounded(4);
    double ham = 0;
    for (int i = 0; i < adet; ++i) {
        const double miktar = 1 + r.bounded(20);
        const double fiyat = 10 + r.bounded(5000) / 2.0;
        const int kdv = kKdvOranlari[r.bounded(6)];
        // The braces evaluate left to right, so product, unit and stock card are drawn in this
        // order. The card id (101 to 105) takes a second draw only when the first one gives 0, so
        // lines differ in how many draws they use.
        satirlar.push_back({{"sira", i + 1},
                            {"ad", sec(r, kUrunler)},
                            {"birim", sec(r, kBirimler)},
                            {"miktar", miktar},
                            {"birim_fiyat", fiyat},
                            {"kdv_orani", kdv},
                            {"stok_kart_id", r.bounded(3) == 0 ? 101 + r.bounded(5) : 0}});
        ham += miktar * fiyat * (1 + kdv / 100.0);
    }
    // Without a positive target the drawn prices stay as they are, and the check on ham keeps the
    // division off zero.
    const double oran = hedef > 0 && ham > 0 ? hedef / ham : 1;
    double matrah = 0, kdvToplam = 0;
    std::map<int, std::pair<double, double>> dokum;
    for (Json &s : satirlar) {
        // The price is rounded before it is multiplied, so that quantity times the shown price
        // gives the shown net. The cost is that the invoice total can differ from hedef by a
        // little.
        const double fiyat = yuvarla(s["birim_fiyat"].get<double>() * oran);
        const double net = yuvarla(fiyat * s["miktar"].get<double>());
        const int kdv = s["kdv_orani"].get<int>();
        const double vergi = yuvarla(net * kdv / 100.0);
        s["birim_fiyat"] = fiyat;
        s["satir_net"] = net;
        s["kdv_tutari"] = vergi;
        s["iskonto_orani"] = 0;
        s["iskonto_tutari"] = 0;
        matrah += net;
        kdvToplam += vergi;
        // Collects net and tax per rate. The map is ordered by rate, so the breakdown comes out
        // ascending, for instance 0, 10, 20, whatever the order of the lines.
        dokum[kdv].first += net;
        dokum[kdv].second += vergi;
    }
    Json kdvDokumu = Json::array();
    for (const auto &[oranKdv, tutarlar] : dokum)
        kdvDokumu.push_back(
            {{"oran", oranKdv}, {"matrah", yuvarla(tutarlar.first)}, {"kdv", yuvarla(tutarlar.second)}});
    f["satirlar"] = satirlar;
    f["kdv_dokumu"] = kdvDokumu;
    // The totals add up amounts already rounded per line; this last rounding just removes the
    // remainder that adding doubles leaves.
    f["matrah"] = yuvarla(matrah);
    f["kdv"] = yuvarla(kdvToplam);
    f["tutar"] = yuvarla(matrah + kdvToplam);
}

Json faturaKur(qint64 id, const Json *kaynak, const DemoVeri &veri, const QDate &bugun) {
    // Each invoice has a generator of its own, seeded from its id, so its content does not depend
    // on how many others are made or in which order. Within the invoice the order of the draws
    // counts: a new draw put in the middle changes every field drawn after it, so it belongs at
    // the end.
    QRandomGenerator r(quint32(55000 + id));
    Json f = Json::object();
    f["id"] = id;
    // A company record without "tur" counts as a sale. A generated invoice is outgoing in 60 of
    // 100 draws; with a record no draw is made here.
    const bool giden = kaynak ? kaynak->value("tur", "satis") == "satis" : r.bounded(100) < 60;
    f["tur"] = giden ? "satis" : "alis";
    f["yon"] = giden ? "giden" : "gelen";
    const int gunOnce = kaynak ? int(kaynak->value("gun_once", 0)) : int(r.bounded(400));
    const QDate tarih = bugun.addDays(-gunOnce);
    f["tarih"] = std8(tarih.toString(Qt::ISODate));
    // Made in the office hours of its day, and one of today's no later than now.
    const int saat = 8 + r.bounded(10);
    // For a past day the drawn time stands. For today it is cut to the present: 14:30 drawn at
    // 09:10 gives 09:10. The inner max covers a date ahead of now, which gets its own midnight
    // instead of a moment on an earlier day.
    const QDateTime olusturma = std::min(QDateTime(tarih, QTime(saat, r.bounded(60))),
                                         std::max(demoSimdi(), QDateTime(tarih, QTime(0, 0))));
    f["olusturma"] = std8(olusturma.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    f["guncelleme"] = f["olusturma"];
    const qint64 cariId = kaynak ? kaynak->value("cari_id", Json(0)).get<qint64>() : 0;
    const Json *cari = cariBul(veri, cariId);
    // One incoming invoice in eight came without the server matching its sender to the account:
    // the lists offer it for linking by hand (the account is then the server's suggestion).
    f["cari_id"] = cari && (giden || id % 8 != 3) ? cariId : 0;
    // The account's own title and tax number are used even when "cari_id" was set to 0 above.
    // Random ones are drawn only where the account is missing or has no tax number.
    f["karsi"] = {{"unvan", cari ? cari->value("unvan", "") : std::string(sec(r, kUnvanlar))},
                  {"vkn", cari && !cari->value("vergi_no", "").empty() ? cari->value("vergi_no", "")
                                                                       : std8(vknUret(r))}};
    // Roughly: outgoing e-Fatura, e-Arşiv or entered by hand; incoming mostly e-Fatura.
    const int tipZar = r.bounded(100);
    // Outgoing: 50 % EINVOICE, 35 % EARCHIVE, 15 % MANUAL. Incoming: 85 % EINVOICE, 15 % MANUAL,
    // with no EARCHIVE. Scenario, status, codes and envelope below all depend on this choice.
    const std::string belgeTipi = giden ? (tipZar < 50   ? "EINVOICE"
                                           : tipZar < 85 ? "EARCHIVE"
                                                         : "MANUAL")
                                        : (tipZar < 85 ? "EINVOICE" : "MANUAL");
    f["belge_tipi"] = belgeTipi;
    f["kaynak"] = belgeTipi == "MANUAL" ? "MANUAL" : "INTEGRATION";
    f["senaryo"] = belgeTipi == "EARCHIVE" ? "EARSIVFATURA"
                   : belgeTipi == "MANUAL" ? ""
                   : r.bounded(100) < 60   ? "TEMELFATURA"
                                           : "TICARIFATURA";
    const int tipSecim = r.bounded(100);
    f["tip"] = tipSecim < 85 ? "SATIS" : tipSecim < 93 ? "IADE" : tipSecim < 97 ? "TEVKIFAT" : "ISTISNA";
    // Each step is a fresh draw, so the shares multiply: TRY 80 %, USD half of the remaining 20 %
    // (10 %), EUR eight tenths of what is left (8 %), GBP 2 %.
    const std::string para = kaynak ? kaynak->value("para_birimi", "TRY")
                                    : std::string(r.bounded(100) < 80 ? "TRY"
                                                  : r.bounded(10) < 5 ? "USD"
                                                  : r.bounded(10) < 8 ? "EUR"
                                                                      : "GBP");
    f["para_birimi"] = para;
    // Only a company record brings a target total; 0 leaves the drawn lines unscaled.
    tutarlariKur(f, r, kaynak ? kaynak->value("tutar", 0.0) : 0.0);
    f["odendi"] = kaynak ? kaynak->value("odendi", false) : false;
    static const char *const kDurumlar[] = {"10",  "20",  "29",  "30",  "40", "50",
                                            "100", "105", "200", "205", "405"};
    // The status is settled in steps, each able to replace the one before, so their order matters.
    // First comes an even draw from the eleven codes, then 205 in 45 of 100 cases, which makes 205
    // about half of all (0.45 + 0.55 / 11 = 0.50). Cancellation and the manual type follow.
    std::string durum = kDurumlar[r.bounded(11)];
    if (r.bounded(100) < 45)
        durum = "205";
    // Comes after the 205 step so that a cancelled record stays cancelled. The six percent draw is
    // made for generated invoices alone.
    if ((kaynak && kaynak->value("durum_kodu", "") == "305") || (!kaynak && r.bounded(100) < 6))
        durum = "305";
    // An invoice entered by hand has no transmission code, yet its cancellation must survive, so
    // 305 is kept.
    if (belgeTipi == "MANUAL")
        durum = durum == "305" ? "305" : "MANUEL";
    f["status_code"] = durum;
    f["durum_kodu"] = durum;
    std::string yanit;
    if (f["senaryo"] == "TICARIFATURA" && durum != "305") {
        static const char *const kYanitlar[] = {"", "APPROVED", "REJECTED", "AUTO_APPROVED", "RETURNED", ""};
        yanit = kYanitlar[r.bounded(6)];
        // Only an invoice that reached its recipient carries their answer: one in error or still
        // on its way would read "Hatalı" in the lists and "Kabul edildi" in its detail.
        const bool reddedilen = durum == "100" || durum == "105",
                   onaylanan = durum == "200" || durum == "205";
        // With 100 or 105 only REJECTED is kept, and with 200 or 205 everything but REJECTED. So
        // 205 with APPROVED stays, 205 with REJECTED is emptied, and 30 is emptied whatever was
        // drawn.
        if (!(reddedilen && yanit == "REJECTED") && !(onaylanan && yanit != "REJECTED"))
            yanit.clear();
    }
    f["yanit"] = yanit;
    f["gib_kodu"] = belgeTipi == "MANUAL" ? "" : "1300";
    // A name-based UUID over the id gives the same value at every start, which a random one would
    // not.
    f["uuid"] = belgeTipi == "MANUAL"
                    ? ""
                    : std8(QUuid::createUuidV5(QUuid(), QString::number(id)).toString(QUuid::WithoutBraces));
    // The id is padded to eight digits: 42 gives ZRF00000042.
    f["zarf"] = belgeTipi == "EINVOICE" ? std8(QStringLiteral("ZRF%1").arg(id, 8, 10, QChar(u'0'))) : "";
    // A generated number is prefix, year of the invoice and the id in nine digits: id 100001 ends
    // in 000100001. A company record keeps its own number.
    const std::string no = kaynak ? kaynak->value("no", "")
                                  : std8(QStringLiteral("%1%2%3")
                                             .arg(giden ? "TRX" : "GLN")
                                             .arg(tarih.year())
                                             .arg(id, 9, 10, QChar(u'0')));
    f["no"] = no;
    if (!giden) {
        static const char *const kAkislar[] = {"PENDING_ACCOUNTING", "PENDING_EMPLOYEE", "PENDING_OWNER",
                                               "APPROVED",           "APPROVED",         "REJECTED",
                                               "CANCELLED"};
        // Of seven equal draws three are pending, two approved, and one each rejected and
        // cancelled; "durum" below folds the last two into REJECTED. Outgoing invoices have
        // neither "onay" nor "stok_tipi".
        const std::string akis = kAkislar[r.bounded(7)];
        f["onay"] = {{"akis", akis},
                     {"durum", akis == "APPROVED"                          ? "APPROVED"
                               : akis == "REJECTED" || akis == "CANCELLED" ? "REJECTED"
                                                                           : "PENDING"}};
        static const char *const kStok[] = {"", "", "satis_stok", "hammadde", "sarf", "demirbase"};
        f["stok_tipi"] = kStok[r.bounded(6)];
    }
    std::string notlar;
    if (r.bounded(4) == 0)
        notlar = "Ödeme vadesi 30 gün.";
    // The cancellation is dated two days after the invoice but never later than today, so
    // yesterday's invoice is cancelled today. The line break is added only when a note already
    // stands before it.
    if (durum == "305")
        notlar += std::string(notlar.empty() ? "" : "\n") + "[İptal] " +
                  std8(std::min(tarih.addDays(2), bugun).toString(QStringLiteral("dd.MM.yyyy"))) +
                  " müşteri talebiyle iptal edildi.";
    f["notlar"] = notlar;
    f["surum"] = 1;
    f["pazaryeri"] = giden && r.bounded(12) == 0 ? "Trendyol" : "";
    return f;
}

} // namespace

void faturalariUret(FaturaDurumu &d, DemoVeri &veri, int sayi) {
    d.bugun = demoBugun();
    Json liste = Json::array();
    // A data folder without the company's invoice list (a test's own) gets no invoices.
    const DemoVeri &okunan = veri;
    // Referenced, not copied: the loop hands faturaKur pointers to these records, so the document
    // must not change until the list is complete.
    const Json &sirket = okunan.belge(QStringLiteral("faturalar"));
    if (sirket.is_array())
        for (const Json &k : sirket) {
            // sayi limits the company's own records too, not just the generated ones.
            if (int(liste.size()) >= sayi)
                break;
            liste.push_back(faturaKur(k.value("id", Json(0)).get<qint64>(), &k, veri, d.bugun));
        }
    // Generated ids start at 100001, so the company's own must stay at or below 100000 to avoid
    // duplicates. d.sonId keeps the last id given, or 100000 when none was generated.
    qint64 id = 100000;
    while (int(liste.size()) < sayi)
        liste.push_back(faturaKur(++id, nullptr, veri, d.bugun));
    d.sonId = id;
    if (okunan.belgeVar(QStringLiteral("faturalar")))
        veri.belge(QString::fromLatin1(kBelge)) = std::move(liste);

    // The e-invoice queue: a dozen outgoing invoices in every state. Each item's amount is its
    // lines' sum, rounded per line as an issued invoice is; its last attempt lies between its
    // making and now, its next one ahead of now.
    static const char *const kDurumlar[] = {"bekliyor", "isleniyor", "kontrol", "hata", "kesildi", "iptal"};
    QRandomGenerator r(5514);
    // The invoice lines have their own generator, so a change in how many draws they take leaves
    // the customers, base amounts and despatch notes drawn from r untouched.
    QRandomGenerator kr(5515);
    const QDateTime simdi = demoSimdi();
    // At 14:00 the last attempt is 09:15 and the next 18:30; at 08:00 the last is 07:55, and at
    // 19:00 the next is 19:30.
    const QDateTime sonDeneme = std::min(QDateTime(d.bugun, QTime(9, 15)), simdi.addSecs(-300));
    const QDateTime sonrakiDeneme = std::max(QDateTime(d.bugun, QTime(18, 30)), simdi.addSecs(1800));
    const auto anMetni = [](const QDateTime &an) {
        return std8(an.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    };
    for (int i = 1; i <= 12; ++i) {
        // Twelve items over six states give each state twice: items 1 and 7 wait, items 5 and 11
        // are issued.
        const std::string durum = kDurumlar[(i - 1) % 6];
        const std::string vkn = std8(vknUret(r));
        const std::string unvan = sec(r, kUnvanlar);
        // The amount drawn as before sets the size of the first line's price, so the despatch
        // notes drawn after it stay as they were.
        const double taban = 100 + r.bounded(20000);
        Json kalemler = Json::array();
        double matrah = 0, kdv = 0;
        const int kalemSayisi = 1 + kr.bounded(3);
        for (int n = 0; n < kalemSayisi; ++n) {
            const bool hizmet = n == 0;
            const double miktar = hizmet ? 1 + kr.bounded(4) : 1 + kr.bounded(10);
            // The first line takes its price from the base amount, so its net comes close to it:
            // 1000 over 3 hours is 333.33 each, net 999.99, tax 200.00, total 1199.99.
            const double fiyat = hizmet ? yuvarla(taban / miktar) : yuvarla(20 + kr.bounded(40000) / 100.0);
            const int oran = hizmet ? 20 : kKdvOranlari[kr.bounded(6)];
            const double net = yuvarla(miktar * fiyat);
            const double vergi = yuvarla(net * oran / 100.0);
            kalemler.push_back({{"ad", hizmet ? "Danışmanlık hizmeti" : sec(kr, kUrunler)},
                                {"birim", hizmet ? "Saat" : sec(kr, kBirimler)},
                                {"miktar", miktar},
                                {"birim_fiyat", fiyat},
                                {"kdv_orani", oran},
                                {"iskonto", 0},
                                {"toplam", yuvarla(net + vergi)}});
            matrah += net;
            kdv += vergi;
        }
        matrah = yuvarla(matrah);
        kdv = yuvarla(kdv);
        const QDateTime olusturma(d.bugun.addDays(-i), QTime(10, 0));
        // The state decides which fields are filled: a waiting item has no attempts and no last
        // attempt, a next attempt exists for waiting and failed ones, and an invoice number for
        // issued ones only. kalemler is moved in here and is empty of use afterwards.
        d.kuyruk.push_back(
            {{"id", i},
             {"kaynak", i % 3 == 0 ? "web_siparis" : "teklif"},
             {"kaynak_ad", i % 3 == 0 ? "Web siparişi" : "Teklif"},
             {"belge_tipi", i % 2 ? "EINVOICE" : "EARCHIVE"},
             {"durum", durum},
             {"gonderilmis_olabilir", durum == "kontrol" || i == 2},
             {"alici_vkn", vkn},
             {"alici_unvan", unvan},
             {"fatura_tarihi", std8(d.bugun.addDays(-i).toString(Qt::ISODate))},
             {"para_birimi", "TRY"},
             {"matrah", matrah},
             {"kdv", kdv},
             {"tutar", yuvarla(matrah + kdv)},
             {"deneme_sayisi", durum == "bekliyor" ? 0 : 1 + i % 3},
             {"sonraki_deneme", durum == "bekliyor" || durum == "hata" ? anMetni(sonrakiDeneme) : ""},
             {"son_deneme", durum == "bekliyor" ? "" : anMetni(sonDeneme)},
             {"son_hata", durum == "hata" ? "TYE bağlantı zaman aşımı" : ""},
             {"fatura_no",
              durum == "kesildi" ? std8(QStringLiteral("TRX%1").arg(i, 9, 10, QChar(u'0'))) : ""},
             {"olusturma", anMetni(olusturma)},
             {"e_fatura_id", 0},
             {"kalemler", std::move(kalemler)},
             {"gecmis", Json::array({{{"at", anMetni(olusturma)},
                                      {"olay", "kuyruga_alindi"},
                                      {"mesaj", "Kuyruğa alındı."}}})}});
        // Every item starts with its queueing entry; all but the waiting ones get a second, for
        // the failed or started sending, at the same moment as "son_deneme".
        if (durum != "bekliyor")
            d.kuyruk.back()["gecmis"].push_back(
                {{"at", anMetni(sonDeneme)},
                 {"olay", durum == "hata" ? "gonderim_hatasi" : "gonderim_basladi"},
                 {"mesaj", durum == "hata" ? "TYE yanıt vermedi." : "Trendyol e-Faturam'a gönderildi."}});
    }
    // Despatch notes, both directions, enough for a few pages of each.
    for (int i = 1; i <= 130; ++i)
        d.irsaliyeler.push_back(
            {{"id", i},
             {"yon", i % 2 == 0 ? "gelen" : "giden"},
             {"irsaliye_no", std8(QStringLiteral("IRS%1").arg(2026000000 + i))},
             {"uuid", std8(QUuid::createUuidV5(QUuid(), QString::number(i)).toString(QUuid::WithoutBraces))},
             {"zarf", ""},
             {"senaryo", "TEMELIRSALIYE"},
             {"tip", "SEVK"},
             {"durum_kodu", "1300"},
             {"gib_durum_kodu", "1300"},
             {"para_birimi", "TRY"},
             {"tarih", std8(d.bugun.addDays(-i * 2).toString(Qt::ISODate))},
             {"sevk_tarihi", std8(d.bugun.addDays(-i * 2).toString(Qt::ISODate))},
             {"gonderen",
              {{"unvan", i % 2 == 0 ? sec(r, kUnvanlar) : "Tarvix Demo A.Ş."}, {"vkn", "1234567890"}}},
             {"alici",
              {{"unvan", i % 2 == 0 ? "Tarvix Demo A.Ş." : sec(r, kUnvanlar)}, {"vkn", std8(vknUret(r))}}},
             {"tutar", i % 8 == 0 ? Json(nullptr) : Json(yuvarla(500 + r.bounded(9000)))},
             {"okundu", i % 4 != 2},
             {"yanit",
              i % 5 == 0 ? Json{{"tur", "KABUL"}, {"not", ""}, {"tarih", std8(d.bugun.toString(Qt::ISODate))}}
                         : Json::object()}});
}

// Missing and null both give an empty text. A string comes without quotes, other values as their
// JSON text: 12 as "12", true as "true".
QString fMetin(const Json &f, const char *k) {
    const auto it = f.find(k);
    if (it == f.end() || it->is_null())
        return {};
    if (it->is_string())
        return QString::fromStdString(it->get<std::string>());
    return QString::fromStdString(it->dump());
}

// Accepts a number or its text with a decimal point: "12.5" gives 12.5. Text that is not a number,
// "12,5" included, gives 0, as does a missing field.
double fSayi(const Json &f, const char *k) {
    const auto it = f.find(k);
    if (it != f.end() && it->is_number())
        return it->get<double>();
    return fMetin(f, k).toDouble();
}

// A JSON number loses its fraction (7.9 gives 7), while text must be a whole number: "7.9" gives
// 0. Going through double keeps integers exact up to 2^53.
qint64 fTam(const Json &f, const char *k) {
    const auto it = f.find(k);
    if (it != f.end() && it->is_number())
        return qint64(it->get<double>());
    return fMetin(f, k).toLongLong();
}

// Owners and super admins pass before any single right is looked up. A request without a user
// object ends up with empty access and falls through to demoYetkili.
bool faturaYetkili(const DemoIstek &istek, const char *anahtar) {
    const Json &e =
        istek.kullanici.is_object() ? istek.kullanici.value("access", Json::object()) : Json::object();
    if (e.is_object() && (e.value("is_owner", false) || e.value("is_super_admin", false)))
        return true;
    return demoYetkili(istek, anahtar);
}

// Names the refused right in data.yetenek, so the caller can tell which one was needed.
DemoYanit yetkiYok(const char *anahtar) {
    return zarfHata(403, QStringLiteral("Bu işlem için yetkiniz yok."),
                    Json{{"data", {{"yetenek", anahtar}}}});
}

} // namespace tarvix::demo::fatura
