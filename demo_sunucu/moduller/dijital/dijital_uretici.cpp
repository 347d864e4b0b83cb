// The agency's demo data, made once from a fixed seed: client profiles over the company's
// customer accounts, agreements and templates, a year of payments per client, ad campaigns,
// social accounts, six months of posts in every state with pictures the stand-in serves, plans,
// tasks and files. Days count from the stand-in's clock.
#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/demo_veri.h"
#include "demo_sunucu/moduller/dijital/dijital_ic.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>

namespace tarvix::demo::dijital {

namespace {

// Fills a Durum with linked demo records and holds the small helpers that read, find and draw
// them. uret works in dependency order: pictures and client profiles first, then agreements,
// payments, campaigns and accounts that copy their client's id and name, then posts that copy from
// connected accounts, and last plans, tasks, files and the posts waiting for AI approval. Nearly
// all random values come from one seeded generator and most ids from d.sonrakiId, so adding,
// dropping or moving a draw or a record changes what is made after it. gonderiOku and odemeOku
// turn the stored records into the short forms the list indexes use.
std::string s8(const QString &t) {
    return t.toStdString();
}

// An invalid date gives an empty string, the same form the records use for a date that is not set.
std::string gun(const QDate &g) {
    return s8(g.toString(QStringLiteral("yyyy-MM-dd")));
}

// The order matters: client accounts take the first one, two or three entries, and kPlatformAdi
// and kPlatformRenk below are read with the same index.
const char *const kPlatformlar[] = {"instagram", "facebook", "linkedin"};
const char *const kIcerikTurleri[] = {"post", "story", "reels", "carousel"};

// Takes one draw from r when the list has entries and none when it is missing or empty, so
// emptying a word list also shifts the values drawn after it. The entries must be strings, as get
// throws on another type.
QString sec(QRandomGenerator &r, const Json &liste) {
    if (!liste.is_array() || liste.empty())
        return {};
    return QString::fromStdString(liste[r.bounded(int(liste.size()))].get<std::string>());
}

QString metinUret(QRandomGenerator &r, const Json &s, const QString &marka) {
    // The texts go into one arg call, which fills the places in a single pass; a "%1" inside a
    // brand or word would otherwise be replaced in turn. The dictionary is read as const, so its
    // four word lists must exist.
    return QStringLiteral("%1 için %2 %3! %4 %5")
        .arg(marka, sec(r, s["sifatlar"]), sec(r, s["konular"]), sec(r, s["kapanislar"]),
             sec(r, s["etiketler"]));
}

} // namespace

QByteArray pngCiz(int genislik, int yukseklik, int renk, const QString &etiket) {
    // No text: the stand-in runs without a GUI application, which fonts need. The label picks a
    // pattern instead, so the pictures of one hue still differ.
    QImage resim(genislik, yukseklik, QImage::Format_RGB32);
    // The hue wraps at 360, so callers may pass a growing number such as an id times 41, as long
    // as it is not negative.
    resim.fill(QColor::fromHsv(renk % 360, 120, 230));
    QPainter p(&resim);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 170));
    const int n = 1 + int(qHash(etiket) % 4);
    // Dividing by 2n + 1 keeps the one to four circles apart and inside the picture. At 320 by 320
    // with n = 2 the radius is 320 / 5 = 64 and the centres lie at 80 and 240, which leaves a gap
    // of 32 between them.
    const int r = std::min(genislik, yukseklik) / (2 * n + 1);
    for (int k = 0; k < n; ++k)
        p.drawEllipse(QPoint(genislik * (2 * k + 1) / (2 * n), yukseklik / 2), r, r);
    // Painting is ended before the image is encoded, so the saved picture holds the finished
    // drawing.
    p.end();
    QByteArray bayt;
    QBuffer b(&bayt);
    b.open(QIODevice::WriteOnly);
    resim.save(&b, "PNG");
    return bayt;
}

// The names are compared in lower case as stored, and any name other than the first two gets
// LinkedIn's colour.
QString platformRengi(const QString &platform) {
    if (platform == u"instagram")
        return QStringLiteral("#E1306C");
    if (platform == u"facebook")
        return QStringLiteral("#1877F2");
    return QStringLiteral("#0A66C2");
}

Json eylemler(const QString &durum) {
    const bool bekliyor = durum == u"beklemede" || durum == u"onay_bekliyor";
    // A post in "isleniyor" gets false for every action, so nothing can be changed while it is
    // being sent. "iptal" leaves deletion alone, and "yayinlandi" offers removal from the platform
    // and reading. A state not named here can be deleted and nothing else.
    return Json{
        {"iptal", bekliyor || durum == u"hata"},
        {"sil", durum != u"yayinlandi" && durum != u"isleniyor"},
        {"duzenle", bekliyor || durum == u"ai_onay_bekliyor" || durum == u"hata" || durum == u"reddedildi"},
        {"platformdan_kaldir", durum == u"yayinlandi"},
        {"oku", durum == u"yayinlandi"},
        {"ai_karar", durum == u"ai_onay_bekliyor"},
        {"gorsel_yenile", durum == u"ai_onay_bekliyor" || durum == u"beklemede"},
        {"tasi", bekliyor || durum == u"ai_onay_bekliyor" || durum == u"hata"}};
}

// The pointer leads into the list itself, so changes through it are stored, and it holds until the
// list gains or loses records. The first match wins. A record without an id counts as 0, and each
// entry must be an object because value throws on other types.
Json *bul(std::vector<Json> &liste, qint64 id) {
    for (Json &k : liste)
        if (k.value("id", qint64(0)) == id)
            return &k;
    return nullptr;
}

// Takes a JSON array such as d.odemeler, and skips entries that are not objects instead of
// throwing. A null list is searched as an empty one.
Json *bul(Json &liste, qint64 id) {
    for (Json &k : liste)
        if (k.is_object() && k.value("id", qint64(0)) == id)
            return &k;
    return nullptr;
}

GonderiKaydi gonderiOku(const Json &g) {
    const Json &z = g.is_object() ? g.value("planlanan_zaman", Json()) : Json();
    // The result keeps the address of g, not a copy, so g must be the stored record and must stay
    // in place while the result is in use. A missing or non-text time gives an empty string, which
    // sorts before every real time.
    return {.zaman = z.is_string() ? QString::fromStdString(z.get<std::string>()) : QString(), .kayit = &g};
}

OdemeKaydi odemeOku(const Json &o) {
    // A missing field and one that is not text both read as an empty string, so the date and
    // number readings below need no checks of their own.
    const auto metin = [&o](const char *alan) {
        const Json &v = o.contains(alan) ? o[alan] : Json();
        return v.is_string() ? QString::fromStdString(v.get<std::string>()) : QString();
    };
    const Json &tutar = o.contains("tutar") ? o["tutar"] : Json();
    const Json &cari = o.contains("cari_id") ? o["cari_id"] : Json();
    // Numbers may be stored as text, with a decimal comma: "1250,50" becomes 1250.5, and text that
    // does not parse gives 0. A due date that cannot be read stays an invalid QDate. A collection
    // date of "2026-03-14" is cut to "2026-03".
    return {.id = o.value("id", qint64(0)),
            .cariId = cari.is_number() ? qint64(cari.get<double>()) : metin("cari_id").toLongLong(),
            .tutar = tutar.is_number() ? tutar.get<double>() : metin("tutar").replace(u',', u'.').toDouble(),
            .durum = metin("durum"),
            .vade = QDate::fromString(metin("vade_tarihi"), Qt::ISODate),
            .tahsilatAyi = metin("tahsilat_tarihi").left(7)};
}

void uret(Durum &d) {
    // Later calls return at once, so records changed since the first request are kept. The server
    // pointer must be set before the first call, as the dictionary, the accounts and the
    // clock-based dates are read right after this.
    if (d.hazir)
        return;
    d.hazir = true;
    // The seed fixes the draws, not the dates: on another demo day the same draws give records
    // moved along with that day, and posts near the present may change state.
    QRandomGenerator r(20260117);
    d.sozluk = d.sunucu->veri().belge(QStringLiteral("dijital/sozluk"));
    const Json &s = d.sozluk;
    const QDate bugun = demoBugun();
    const int musteriSayisi = d.buyuk ? 200 : 40;
    const int gonderiSayisi = d.buyuk ? 20000 : 2500;

    // The pictures posts point at, drawn once.
    for (int i = 0; i < 12; ++i)
        d.medya.insert(QStringLiteral("gorsel-%1.png").arg(i),
                       pngCiz(320, 320, i * 30, QStringLiteral("Gönderi %1").arg(i + 1)));
    // Avatars 0 to 3 match the i % 4 in hesapEkle, just as the twelve pictures above match the i %
    // 12 used for posts and files. Changing a count here means changing its modulo there.
    for (int i = 0; i < 4; ++i)
        d.medya.insert(QStringLiteral("avatar-%1.png").arg(i),
                       pngCiz(96, 96, 200 + i * 40, QStringLiteral("@")));

    // Customer accounts of the company's list; a big run reuses them under numbered names.
    std::vector<Json> cariler;
    for (const Json &c : d.sunucu->veri().belge(QStringLiteral("cariler")))
        if (c.is_object() && c.value("cari_tipi", std::string()) == "musteri")
            cariler.push_back(c);
    // One account is enough for the loop below, which divides by the size of this list.
    if (cariler.empty())
        cariler.push_back(Json{{"id", 201}, {"unvan", "Demo Müşteri"}});

    const Json hizmetler = s.value("hizmet_tipleri", Json::object());
    std::vector<std::string> hizmetKodlari;
    for (auto it = hizmetler.begin(); it != hizmetler.end(); ++it)
        hizmetKodlari.push_back(it.key());
    const Json sorumlular = s.value("sorumlular", Json::array());
    // Only the two states the client's status filter offers: any other code reaches the cards as it stands.
    static const char *const kDurumlar[] = {"aktif", "aktif", "aktif", "aktif", "pasif", "aktif"};

    for (int i = 0; i < musteriSayisi; ++i) {
        // With 30 accounts, profile i = 30 comes back to account 0 as "… 2" with 100000 added to
        // its cari_id, and i = 65 uses account 5 as "… 3" with 200000 added. The ids stay distinct
        // as long as the listed ones are below 100000.
        const Json &c = cariler[size_t(i) % cariler.size()];
        const std::string ad =
            c.value("baslik", c.value("unvan", std::string("Müşteri"))) +
            (size_t(i) >= cariler.size() ? " " + std::to_string(i / cariler.size() + 1) : "");
        const std::string hizmet =
            hizmetKodlari.empty() ? "sosyal_medya" : hizmetKodlari[size_t(i) % hizmetKodlari.size()];
        const Json &sorumlu = sorumlular.empty() ? Json::object() : sorumlular[size_t(i) % sorumlular.size()];
        const double ucret = 5000 + 500 * r.bounded(40);
        // Fields in braces are evaluated from top to bottom, so the draws follow the written order
        // and moving a field changes the data. The ad budget draws only when i % 3 is not 0. Ids
        // start at 1 and steer later choices by modulo. The reporting day stays within 1 to 28, so
        // it exists in every month.
        d.profiller.push_back(Json{
            {"id", i + 1},
            {"cari_id", c.value("id", 0) + (size_t(i) >= cariler.size() ? 100000 * (i / cariler.size()) : 0)},
            {"cari_adi", ad},
            {"cari_unvan", c.value("unvan", ad)},
            {"telefon", c.value("telefon", std::string())},
            {"eposta", c.value("email", std::string())},
            {"hizmet_tipi", hizmet},
            {"hizmet_tipi_ad", hizmetler.value(hizmet, hizmet)},
            {"durum", kDurumlar[i % 6]},
            {"aylik_ucret", ucret},
            {"reklam_butcesi", (i % 3 == 0) ? 0.0 : 2500.0 + 250 * r.bounded(20)},
            {"icerik_adedi", 8 + r.bounded(13)},
            {"story_adedi", r.bounded(9)},
            {"reels_video_adedi", r.bounded(5)},
            {"sorumlu_personel_id", sorumlu.value("id", 0)},
            {"sorumlu_ad", sorumlu.value("ad", std::string())},
            {"baslangic_tarihi", gun(bugun.addMonths(-(6 + i % 18)))},
            {"bitis_tarihi", i % 4 == 0 ? gun(bugun.addMonths(6)) : std::string()},
            {"raporlama_gunu", 1 + i % 28},
            {"musteri_onayi_gerekli", i % 3 != 0},
            {"notlar", i % 5 == 0 ? "Görseller pazartesi onaylanır." : ""}});
    }

    // Agreements, one a client, and the templates.
    for (const Json &sb : s.value("paket_sablonlari", Json::array())) {
        // A copy is changed, so the dictionary in d.sozluk keeps its templates without ids and
        // states.
        Json t = sb;
        t["id"] = d.sonrakiId++;
        t["is_sablon"] = true;
        t["durum"] = "aktif";
        d.paketler.push_back(t);
    }
    static const char *const kTahsilat[] = {"tahsil_edildi", "bekliyor", "kismi", "gecikti"};
    for (const Json &p : d.profiller) {
        // The profile's id picks its template by modulo, so the dictionary needs at least one
        // template here. With three templates, client 5 gets index 2.
        const Json &sb = s["paket_sablonlari"][size_t(p["id"].get<int>()) % s["paket_sablonlari"].size()];
        d.paketler.push_back(Json{{"id", d.sonrakiId++},
                                  {"cari_id", p["cari_id"]},
                                  {"cari_adi", p["cari_adi"]},
                                  {"paket_adi", sb["paket_adi"]},
                                  {"aylik_ucret", p["aylik_ucret"]},
                                  {"icerik_limiti", sb["icerik_limiti"]},
                                  {"reklam_yonetimi_dahil", sb["reklam_yonetimi_dahil"]},
                                  {"raporlama_dahil", sb["raporlama_dahil"]},
                                  {"otomatik_yenilensin", p["id"].get<int>() % 2 == 0},
                                  {"baslangic_tarihi", p["baslangic_tarihi"]},
                                  {"bitis_tarihi", gun(bugun.addMonths(3 + p["id"].get<int>() % 9))},
                                  {"tahsilat_durumu", kTahsilat[p["id"].get<int>() % 4]},
                                  {"durum", p["durum"]},
                                  {"is_sablon", false}});
    }

    // About a year of payments a client (fewer per client in a big run, 5,000 in all).
    const int ayAdedi = d.buyuk ? 25 : 12;
    static const char *const kKalemler[] = {"aylik_hizmet_bedeli", "reklam_butcesi", "yonetim_ucreti",
                                            "diger"};
    // Runs from the oldest period to the current one, so payment ids grow with time and the index,
    // which sorts by id downwards, shows the newest period first. A big run makes 25 periods for
    // 200 clients, an ordinary one 12 for 40, which is 480 payments.
    for (int ay = ayAdedi - 1; ay >= 0; --ay)
        for (const Json &p : d.profiller) {
            // Only the month and year of this date count. Going to the first of the month before
            // adding one keeps the due day fixed: any day in March 2026 gives 2026-04-10.
            const QDate donem = bugun.addMonths(-ay);
            // A period is billed on the 10th of the month after it: this month's is still to come,
            // last month's mostly collected by now, the older ones collected but a few.
            const QDate vade = QDate(donem.year(), donem.month(), 1).addMonths(1).addDays(9);
            QString durum = ay > 1 || (ay == 1 && r.bounded(10) < 6) ? QStringLiteral("tahsil_edildi")
                                                                     : QStringLiteral("bekliyor");
            if (ay > 1 && r.bounded(10) == 0)
                durum = QStringLiteral("gecikti");
            // Drawn last and for every period, so a cancellation replaces whichever state was
            // chosen before. Of the periods older than last month, about 88 in 100 stay collected
            // (0.9 × 0.975).
            if (r.bounded(40) == 0)
                durum = QStringLiteral("iptal");
            // Clients whose id divides by 7 rotate through the other three items; the rest are
            // billed the monthly fee each time. Client 14 at ay = 4 gets 1 + 4 % 3 = 2,
            // "yonetim_ucreti".
            const int kalem = p["id"].get<int>() % 7 == 0 ? 1 + ay % 3 : 0;
            const bool tahsil = durum == u"tahsil_edildi";
            // The collection date and the invoice flag take draws only for a collected payment.
            // Item 1 adds 1000 to the ad budget because that budget can be 0: client 7 has none
            // and is billed 1000.
            d.odemeler.push_back(
                Json{{"id", d.sonrakiId++},
                     {"cari_id", p["cari_id"]},
                     {"cari_adi", p["cari_adi"]},
                     {"donem_ay", donem.month()},
                     {"donem_yil", donem.year()},
                     {"odeme_kalemi", kKalemler[kalem]},
                     {"vade_tarihi", gun(vade)},
                     {"tahsilat_tarihi", tahsil ? gun(vade.addDays(r.bounded(12))) : std::string()},
                     {"durum", s8(durum)},
                     {"tutar",
                      kalem == 1 ? p["reklam_butcesi"].get<double>() + 1000 : p["aylik_ucret"].get<double>()},
                     {"fatura_kesildi_mi", tahsil && r.bounded(3) != 0},
                     {"tahsilat_notlari", ""}});
        }

    // Ad campaigns on Google and Meta.
    // A few run on a platform the company no longer uses.
    static const char *const kReklamDurum[] = {"aktif",  "tamamlandi", "duraklatildi",
                                               "taslak", "aktif",      "iptal"};
    static const char *const kHedef[] = {"trafik", "donusum", "arama", "form", "satis", "marka_bilinirligi"};
    for (int i = 0; i < 150; ++i) {
        // Steps of 7 share no factor with 40 or 200 clients, so each client is reached once before
        // any is repeated.
        const Json &p = d.profiller[size_t(i * 7) % d.profiller.size()];
        const bool google = i % 2 == 0;
        // True for i = 7, 32, 57, 82, 107 and 132. It is tested before google in each choice
        // below, so id, name and colour stay those of one platform.
        const bool pasif = i % 25 == 7;
        const double butce = 2000 + 500 * r.bounded(30);
        const int gosterim = 5000 + r.bounded(200000);
        const QDate baslangic = bugun.addDays(-r.bounded(180));
        // Spending is 30 to 99 percent of the budget, rounded to two decimals, so it stays below
        // it: 3500 at 45 percent gives 1575. Clicks are the views divided by 20 to 79, so they
        // cannot exceed the views.
        d.reklamlar.push_back(Json{
            {"id", d.sonrakiId++},
            {"cari_id", p["cari_id"]},
            {"cari_adi", p["cari_adi"]},
            {"platform", pasif    ? "tiktok"
                         : google ? "google"
                                  : "meta"},
            {"platform_id", pasif    ? 3
                            : google ? 1
                                     : 2},
            {"platform_adi", pasif    ? "TikTok Ads"
                             : google ? "Google Ads"
                                      : "Meta Reklamları"},
            {"platform_renk", pasif    ? "#0F172A"
                              : google ? "#2563EB"
                                       : "#7C3AED"},
            {"hedef", kHedef[i % 6]},
            {"yonetim_ucreti", i % 3 == 0 ? 0.0 : 750.0 + 250 * (i % 4)},
            {"odeme_alindi_mi", i % 3 != 1},
            {"reklam_butcesi_tahsil_edildi_mi", i % 5 != 2},
            {"kampanya_adi",
             s8(QStringLiteral("%1 – %2").arg(QString::fromStdString(p["cari_adi"]), sec(r, s["konular"])))},
            {"reklam_butcesi", butce},
            {"harcanan_butce", std::round(butce * (30 + r.bounded(70))) / 100.0},
            {"gosterim", gosterim},
            {"tiklama", gosterim / (20 + r.bounded(60))},
            {"donusum", r.bounded(120)},
            {"baslangic_tarihi", gun(baslangic)},
            {"bitis_tarihi", gun(baslangic.addDays(7 + r.bounded(90)))},
            {"durum", kReklamDurum[i % 6]}});
    }

    // Social accounts: the brand's own and the clients'; some expiring, some expired.
    const auto hesapEkle = [&](qint64 cariId, const std::string &cariAdi, const char *platform, int i) {
        // Days left on the access, and the sign decides the state: i = 9 gives -(1 + 4) = -5 and
        // an expired account, i = 10 gives 5 and one about to expire, i = 7 gives 27. The nines
        // are tested first, so i = 45 is expired although it also divides by 5.
        const int kalan = (i % 9 == 0) ? -(1 + i % 5) : (i % 5 == 0 ? 1 + i % 6 : 20 + i % 40);
        // The name is lowered, stripped of spaces and cut to 14 characters; platforms other than
        // Instagram add their first two letters. "Tarvix Ajans" gives "@tarvixajans" and, on
        // Facebook, "@tarvixajans.fa".
        const std::string kullanici =
            "@" + s8(QString::fromStdString(cariAdi).toLower().remove(u' ').left(14)) +
            (std::string(platform) == "instagram" ? "" : "." + std::string(platform).substr(0, 2));
        d.hesaplar.push_back(
            Json{{"id", d.sonrakiId++},
                 {"cari_id", cariId},
                 {"cari_adi", cariAdi},
                 {"platform", platform},
                 {"kullanici_adi", kullanici},
                 {"ad", cariAdi},
                 {"hesap_turu", std::string(platform) == "linkedin" ? "sayfa" : "isletme"},
                 {"durum", kalan < 0 ? "suresi_doldu" : "bagli"},
                 {"dis_hesap_id", std::to_string(170000000 + i)},
                 {"avatar_url", s8(QStringLiteral("/demo/dijital-medya/avatar-%1.png").arg(i % 4))},
                 {"token_bitis", gun(bugun.addDays(kalan))},
                 {"kalan_gun", kalan},
                 {"oto_yenileme", std::string(platform) == "instagram" && i % 2 == 0},
                 // Only Instagram's access renews itself; LinkedIn's is connected again.
                 {"yenilenebilir", std::string(platform) == "instagram"},
                 {"oto_yenileme_destekli", std::string(platform) == "instagram"},
                 {"son_hata", kalan < 0 ? "Erişim süresi doldu; hesabı yeniden bağlayın." : ""},
                 {"son_yenileme_at", gun(bugun.addDays(-(i % 30)))}});
    };
    int hi = 0;
    for (const char *pl : kPlatformlar)
        hesapEkle(0, "Tarvix Ajans", pl, hi++);
    for (const Json &p : d.profiller) {
        // A quarter of the clients have no account and so get no posts. The others get 1 + id % 3
        // platforms from the start of kPlatformlar: client 5 has all three, client 6 Instagram
        // alone.
        if (p["id"].get<int>() % 4 == 3)
            continue;
        for (int k = 0; k < 1 + p["id"].get<int>() % 3; ++k)
            hesapEkle(p["cari_id"], p["cari_adi"], kPlatformlar[k], hi++);
    }
    // The brand's own list shows every state: a page in a business portfolio, an account the
    // platform disconnected, one that failed at its last renewal and one about to run out.
    d.hesaplar[1]["isletme_portfoy_ad"] = "Tarvix Medya Portföyü";
    // hesapEkle uses up an id and derives the state and days from the running number, so each of
    // these extra accounts gives the id back and then overwrites those fields through back(). The
    // steps must stay together, before another account is pushed. Their fixed ids lie just below
    // 500000, where d.sonrakiId starts.
    hesapEkle(0, "Tarvix Ajans", "instagram", 1000 + hi++);
    // Ids of their own, so the records made after them keep the numbers they always had.
    --d.sonrakiId;
    d.hesaplar.back()["id"] = 499990;
    d.hesaplar.back()["kullanici_adi"] = "@tarvixajans.eski";
    d.hesaplar.back()["durum"] = "pasif";
    d.hesaplar.back()["kalan_gun"] = 12;
    d.hesaplar.back()["token_bitis"] = gun(bugun.addDays(12));
    d.hesaplar.back()["son_hata"] = "";
    hesapEkle(0, "Tarvix Ajans", "instagram", 1000 + hi++);
    --d.sonrakiId;
    d.hesaplar.back()["id"] = 499991;
    d.hesaplar.back()["kullanici_adi"] = "@tarvix.studio";
    d.hesaplar.back()["durum"] = "hata";
    // The days left and the end date are two forms of one value and have to be changed together.
    d.hesaplar.back()["kalan_gun"] = 3;
    d.hesaplar.back()["token_bitis"] = gun(bugun.addDays(3));
    d.hesaplar.back()["oto_yenileme"] = true;
    d.hesaplar.back()["son_hata"] = "Platform yenileme isteğini geçici olarak reddetti (kod 190).";
    // Two more of the brand's, connected, so the bulk AI wizard has four of its own to plan for.
    hesapEkle(0, "Tarvix Ajans", "instagram", 1000 + hi++);
    --d.sonrakiId;
    d.hesaplar.back()["id"] = 499992;
    d.hesaplar.back()["kullanici_adi"] = "@tarvix.magaza";
    d.hesaplar.back()["durum"] = "bagli";
    d.hesaplar.back()["kalan_gun"] = 45;
    d.hesaplar.back()["token_bitis"] = gun(bugun.addDays(45));
    d.hesaplar.back()["son_hata"] = "";
    hesapEkle(0, "Tarvix Ajans", "facebook", 1000 + hi++);
    --d.sonrakiId;
    d.hesaplar.back()["id"] = 499993;
    d.hesaplar.back()["kullanici_adi"] = "";
    d.hesaplar.back()["ad"] = "Tarvix Mağaza";
    d.hesaplar.back()["durum"] = "bagli";
    d.hesaplar.back()["kalan_gun"] = 50;
    d.hesaplar.back()["token_bitis"] = gun(bugun.addDays(50));
    d.hesaplar.back()["son_hata"] = "";

    // Posts over six months in every state: the past published (some failed, cancelled or
    // refused), the days ahead waiting for their time, the client or the AI's approval.
    const QDateTime simdi = demoSimdi();
    const QDate ilk = bugun.addMonths(-4);
    // The end day is left out by bounded below. With today at 2026-06-15 the span starts on
    // 2026-02-15 and is 181 days long, so the last possible post day is 2026-08-14.
    const qint64 gunler = ilk.daysTo(bugun.addMonths(2));
    // These pointers lead into d.hesaplar and are used until the end of uret, so no account may be
    // added from here on. The agency's own accounts, with cari_id 0, are left out along with those
    // not connected.
    std::vector<const Json *> bagli;
    for (const Json &h : d.hesaplar)
        if (h["durum"] == "bagli" && h["cari_id"].get<qint64>() > 0)
            bagli.push_back(&h);
    for (int i = 0; i < gonderiSayisi && !bagli.empty(); ++i) {
        const Json &h = *bagli[size_t(r.bounded(int(bagli.size())))];
        // Times fall on quarter hours from 09:00 to 19:45.
        const QDateTime zaman(ilk.addDays(r.bounded(int(gunler))),
                              QTime(9 + r.bounded(11), r.bounded(4) * 15));
        const bool gecmis = zaman < simdi;
        QString durum;
        // Drawn before the split into past and future, so the number of draws does not depend on
        // the clock. Out of 20, a past post is published for 15 values, failed for 2, cancelled
        // for 2 and refused for 1; a coming one waits for its time for 10, for the client for 6
        // and for the AI's approval for 4.
        const int z = r.bounded(20);
        if (gecmis)
            durum = z < 15 ? QStringLiteral("yayinlandi")
                           : (z < 17 ? QStringLiteral("hata")
                                     : (z < 19 ? QStringLiteral("iptal") : QStringLiteral("reddedildi")));
        else
            durum = z < 10 ? QStringLiteral("beklemede")
                           : (z < 16 ? QStringLiteral("onay_bekliyor") : QStringLiteral("ai_onay_bekliyor"));
        // Posts from the last hour are still being sent, whatever was drawn. At 14:30 a post of
        // 13:45 lies 2700 seconds back and becomes "isleniyor", while one of 13:15 lies 4500 back
        // and keeps its state.
        if (gecmis && simdi.secsTo(zaman) > -3600)
            durum = QStringLiteral("isleniyor");
        // Post ids count from 1 and do not touch d.sonrakiId. At 20,000 at most they stay far
        // below the 500000 where posts made later get theirs.
        const qint64 id = i + 1;
        const QString gorsel = QStringLiteral("/demo/dijital-medya/gorsel-%1.png").arg(i % 12);
        Json g{{"id", id},
               {"kaynak", "gonderi"},
               {"hesap_id", h["id"]},
               {"cari_id", h["cari_id"]},
               {"cari_adi", h["cari_adi"]},
               {"platform", h["platform"]},
               {"platform_renk", s8(platformRengi(QString::fromStdString(h["platform"])))},
               {"kullanici_adi", h["kullanici_adi"]},
               {"hesap_avatar", h["avatar_url"]},
               {"hesap_durum", h["durum"]},
               {"icerik_turu", kIcerikTurleri[i % 4]},
               {"metin", s8(metinUret(r, s, QString::fromStdString(h["cari_adi"])))},
               {"planlanan_zaman", s8(zaman.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")))},
               {"planlanan_saat", s8(zaman.toString(QStringLiteral("HH:mm:ss")))},
               {"durum", s8(durum)},
               {"kapak", s8(gorsel)},
               {"medya", Json::array({{{"url", s8(gorsel)}, {"type", "image"}}})},
               {"ai", durum == u"ai_onay_bekliyor" || i % 6 == 0},
               {"onay_gerekli", durum == u"onay_bekliyor"},
               {"deneme_sayisi", durum == u"hata" ? 3 : (gecmis ? 1 : 0)},
               {"created_at", s8(zaman.addDays(-5).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")))}};
        // The fields that follow exist just on posts in the matching state, so a reader has to
        // expect them to be absent.
        if (durum == u"yayinlandi") {
            g["yayinlanma_at"] = g["planlanan_zaman"];
            g["provider_post_id"] = std::to_string(9000000 + id);
            g["permalink"] = "https://www.instagram.com/p/demo" + std::to_string(id) + "/";
        }
        if (durum == u"hata")
            g["son_hata"] = "Platform gönderiyi kabul etmedi: görsel boyutu uygun değil.";
        if (durum == u"reddedildi")
            g["red_sebebi"] = "Müşteri metnin değişmesini istedi.";
        if (durum == u"onay_bekliyor")
            g["onay_link"] = s8(QStringLiteral("/onay/gonderi/%1").arg(id));
        // An older server's shape: a post without its actions block.
        if (i % 97 != 41)
            g["eylemler"] = eylemler(durum);
        d.gonderiler.push_back(std::move(g));
    }

    // Content plans over the months around today (the big run: 2,000 of them this month), in
    // every plan status, some with an hour, a responsible, hashtags and notes; tasks in every
    // column, files and links.
    static const char *const kPlanDurum[] = {"taslak",    "planlandi",  "musteri_onayinda",
                                             "onaylandi", "yayinlandi", "hazirlaniyor",
                                             "iptal",     "raporlandi"};
    static const char *const kPlatformAdi[] = {"Instagram", "Facebook", "LinkedIn"};
    static const char *const kPlatformRenk[] = {"#E1306C", "#1877F2", "#0A66C2"};
    static const char *const kSaatler[] = {"", "09:30", "10:00", "12:15", "15:00", "18:30", "20:00"};
    const QDate ayBasi(bugun.year(), bugun.month(), 1);
    const int planSayisi = d.buyuk ? 2000 : 180;
    // The plans draw from their own seed: what comes after them (tasks, files) stays as it was.
    for (int i = 0; i < 120; ++i) {
        // The results are dropped; the loop is there to move r on by two draws a round. Its length
        // and these two calls therefore decide the values of the tasks and files below, whatever
        // planSayisi is.
        r.bounded(60);
        sec(r, s["konular"]);
    }
    // Their ids stand apart, so the records after them keep theirs too.
    d.sonrakiId += 120;
    // Even the 2,000 plans of a big run end at 901999, well above the numbers d.sonrakiId reaches
    // here.
    qint64 planId = 900000;
    QRandomGenerator pr(20261229);
    for (int i = 0; i < planSayisi; ++i) {
        const Json &p = d.profiller[size_t(i) % d.profiller.size()];
        // The big run fills this month; the ordinary one spreads over the month before to the one after.
        const QDate g = d.buyuk ? ayBasi.addDays(pr.bounded(ayBasi.daysInMonth()))
                                : ayBasi.addMonths(-1).addDays(pr.bounded(90));
        // Every fifth plan has nobody responsible. Its person id is then null, while a task
        // without a person carries 0.
        const Json &sorumlu =
            sorumlular.empty() || i % 5 == 0 ? Json::object() : sorumlular[size_t(i) % sorumlular.size()];
        // Platform id, code, name and colour all use i % 3, so they describe the same platform.
        // The title takes a draw from pr unless i divides by 17. In the ordinary run the dates
        // cover 90 days from the first of last month: in June, 1 May to 29 July.
        Json plan{{"id", planId++},
                  {"cari_id", p["cari_id"]},
                  {"cari_adi", p["cari_adi"]},
                  {"platform_id", 1 + i % 3},
                  {"platform", kPlatformlar[i % 3]},
                  {"platform_adi", kPlatformAdi[i % 3]},
                  {"platform_renk", kPlatformRenk[i % 3]},
                  {"icerik_turu", kIcerikTurleri[i % 4]},
                  {"planlanan_tarih", gun(g)},
                  {"planlanan_saat", kSaatler[size_t(pr.bounded(7))]},
                  {"baslik", i % 17 == 0 ? std::string() : s8(sec(pr, s["konular"]))},
                  {"aciklama", i % 3 == 0 ? "Ürün fotoğrafı ve kısa metin.\nİkinci satır." : ""},
                  {"hashtag", i % 4 == 0 ? "#yenisezon #kampanya" : ""},
                  {"durum", kPlanDurum[i % 8]},
                  {"sorumlu_personel_id", sorumlu.value("id", Json(nullptr))},
                  {"sorumlu_ad", sorumlu.value("ad", sorumlu.value("name", std::string()))},
                  {"notlar", ""}};
        d.planlar.push_back(std::move(plan));
    }
    static const char *const kGorevDurum[] = {"bekliyor",  "devam",      "musteri_onayinda",
                                              "onaylandi", "raporlandi", "iptal"};
    static const char *const kOncelik[] = {"dusuk", "normal", "yuksek", "kritik"};
    for (int i = 0; i < 64; ++i) {
        const Json &p = d.profiller[size_t(i * 3) % d.profiller.size()];
        const Json &sorumlu = sorumlular.empty() ? Json::object() : sorumlular[size_t(i) % sorumlular.size()];
        // Every fourth task is the agency's own, bound to no client; one in five has no due day.
        const bool genel = i % 4 == 3;
        // From 12 days ago to 27 days ahead. It is drawn even for a task that shows no due day, so
        // the draws of the later tasks do not move.
        const QDate teslim = bugun.addDays(r.bounded(40) - 12);
        const std::string durum = kGorevDurum[i % 6];
        // "gecikti" needs a due day, a date before today and a state still open: i = 0 is
        // "bekliyor" and late if due yesterday, while i = 3 is "onaylandi" and not late whatever
        // its date.
        d.gorevler.push_back(
            Json{{"id", d.sonrakiId++},
                 {"cari_id", genel ? Json(0) : p["cari_id"]},
                 {"cari_adi", genel ? Json("") : p["cari_adi"]},
                 {"baslik", s8(sec(r, s["gorev_basliklari"]))},
                 {"aciklama", i % 3 == 0 ? "" : "Ajans içi görev; ayrıntılar ekte."},
                 {"sorumlu_personel_id", sorumlu.value("id", 0)},
                 {"sorumlu_ad", sorumlu.value("ad", std::string())},
                 {"teslim_tarihi", i % 5 == 4 ? "" : gun(teslim)},
                 {"durum", durum},
                 {"oncelik", kOncelik[(i / 2) % 4]},
                 {"gecikti", i % 5 != 4 && teslim < bugun &&
                                 (durum == "bekliyor" || durum == "devam" || durum == "musteri_onayinda")}});
    }
    static const char *const kKategoriler[] = {"gorsel", "video",          "pdf",      "reklam_gorseli",
                                               "logo",   "marka_kilavuzu", "sozlesme", "rapor"};
    // Read with the same index as kKategoriler, so both lists must keep the same length and order:
    // index 1 is a video with ".mp4".
    static const char *const kUzantilar[] = {".png", ".mp4", ".pdf", ".png", ".png", ".pdf", ".pdf", ".pdf"};
    static const char *const kTasarimAraclari[] = {"https://www.figma.com/file/ajans",
                                                   "https://www.canva.com/design/ajans",
                                                   "https://xd.adobe.com/view/ajans"};
    static const char *const kYukleyenler[][2] = {
        {"Demo", "Kullanıcı"}, {"Selin", "Aydın"}, {"Kerem", "Yıldız"}};
    const int dosyaSayisi = d.buyuk ? 2000 : 60;
    for (int i = 0; i < dosyaSayisi; ++i) {
        const Json &p = d.profiller[size_t(i) % d.profiller.size()];
        // A link fills "url" and leaves the path empty with size 0; a stored file does the
        // reverse. A link takes no draw for its size.
        const bool link = i % 6 == 5;
        const int k = i % 8;
        const auto &yukleyen = kYukleyenler[i % 3];
        // One file in twenty lost its stored file: deleting it says so.
        const std::string yol = i % 20 == 7
                                    ? "/demo/dijital-medya/kayip-" + std::to_string(i) + ".png"
                                    : s8(QStringLiteral("/demo/dijital-medya/gorsel-%1.png").arg(i % 12));
        // The link choice wins over the lost path: i = 7 points at kayip-7.png, a name with no
        // picture in d.medya, while i = 47 would be lost too but is a link, so its path stays
        // empty. Each file is dated one day before the previous one, so the list runs from newest
        // to oldest.
        d.dosyalar.push_back(Json{
            {"id", d.sonrakiId++},
            {"cari_id", p["cari_id"]},
            {"cari_adi", p["cari_adi"]},
            {"dosya_kategorisi", link ? "psd_ai_figma_link" : kKategoriler[k]},
            {"dosya_adi", link ? "Tasarım dosyası " + std::to_string(i + 1)
                               : std::string(kKategoriler[k]) + "-" + std::to_string(i + 1) + kUzantilar[k]},
            {"is_link", link},
            {"url", link ? std::string(kTasarimAraclari[i % 3]) + "-" + std::to_string(i) : ""},
            {"dosya_yolu", link ? "" : yol},
            {"dosya_boyutu", link ? 0 : 20000 + r.bounded(3000000)},
            {"yukleyen_ad", yukleyen[0]},
            {"yukleyen_soyad", yukleyen[1]},
            {"created_at", s8(QDateTime(bugun.addDays(-i), QTime(9 + i % 8, 15))
                                  .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")))}});
    }

    // The posts waiting for AI approval come last, so the ids of everything above stay as they were.
    aiBekleyenleriUret(d, bagli);
}

} // namespace tarvix::demo::dijital
