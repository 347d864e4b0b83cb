// The rest of the company's outside access as the stand-in plays it, from a fixed seed:
//  - "/yapay-zeka": five AI applications with their rights, last use and state (one closed), 200
//    changes and 200 security records, the MCP address; POST "/yapay-zeka/iptal" closes one.
//    "yonetici" is true for the owner alone.
//  - "/moderasyon": about 150 reported team messages (some of deleted messages, "mesaj_silindi"
//    true, the others false), 40 AI reports and 30 blocks in every state, 20 a page with "toplam",
//    "sayfa" and "sayfa_boyutu"; "--moderasyon-kayit N" makes N team reports instead (the large set).
//    POST "/moderasyon/durum" marks a report "incelendi" or "islem_yapildi".
//  - "/is-ortaklari": the company code, six requests in every state, four approved accountants with
//    per-module rights (one with access closed); decisions are carried out once per
//    "X-Istek-Kimligi" (the same id and body answer the first result, another body 409).
// Every path answers 403 without the settings right.
#include "demo_sunucu/demo_istek.h"
#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/moduller/ayarlar/ayarlar_yetki.h"

#include <QHash>

#include <memory>

namespace tarvix::demo::ayarlar {

namespace {

// Reads a field that may come as text or as a whole number; null, booleans, fractions and objects
// give empty text.
QString metin(const Json &v) {
    if (v.is_string())
        return QString::fromStdString(v.get<std::string>());
    if (v.is_number_integer())
        return QString::number(v.get<qint64>());
    return {};
}

// Accepts a number or its text form, so 12 and " 12 " both give 12. Unreadable input such as "12a"
// or a missing value gives 0, which matches no seeded id, so lookups by id then end in 404.
qint64 sayi(const Json &v) {
    if (v.is_number())
        return v.get<qint64>();
    bool tamam = false;
    const qint64 n = metin(v).trimmed().toLongLong(&tamam);
    return tamam ? n : 0;
}

std::string zaman(qint64 saniyeOnce) {
    return demoSimdi().addSecs(-saniyeOnce).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString();
}

const char *const kKisiler[] = {"Ayşe Yılmaz", "Mehmet Kaya", "Zeynep Demir", "Ali Çelik",    "Fatma Şahin",
                                "Emre Aydın",  "Elif Koç",    "Burak Öztürk", "Selin Arslan", "Caner Doğan"};

// ---- AI connections

struct YapayZeka {
    bool hazir = false;
    Json baglantilar = Json::array();
    Json degisiklikler = Json::array();
    Json kayitlar = Json::array();
};

void hazirla(YapayZeka &y) {
    if (y.hazir)
        return;
    y.hazir = true;
    // Each application has three scope slots; unused ones hold empty text, which the loop below
    // skips. Leaving a slot out instead would make it a null pointer, and the loop reads the first
    // character of each.
    const struct {
        const char *ad;
        const char *kullanici;
        const char *kapsamlar[3];
        const char *durum;
    } uygulamalar[] = {{"ChatGPT", "Ayşe Yılmaz", {"Satışları okuma", "Stok okuma", "Cari okuma"}, "aktif"},
                       {"Claude", "Mehmet Kaya", {"Teklif hazırlama", "Cari okuma", ""}, "aktif"},
                       {"ChatGPT (Depo)", "Zeynep Demir", {"Stok okuma", "Stok hareketi", ""}, "aktif"},
                       {"Claude Desktop", "Ali Çelik", {"Rapor okuma", "", ""}, "aktif"},
                       {"Eski Asistan", "Fatma Şahin", {"Satışları okuma", "", ""}, "kapali"}};
    int id = 0;
    for (const auto &u : uygulamalar) {
        Json k = Json::array();
        for (const char *s : u.kapsamlar)
            if (*s)
                k.push_back(s);
        // The braces evaluate their entries from left to right, so ++id takes effect before the
        // last-use time reads id. Keep "id" first: row 1 was then used 15 minutes ago (900
        // seconds) and row 5 6 hours 15 minutes ago (22500).
        y.baglantilar.push_back(Json{{"id", ++id},
                                     {"uygulama", u.ad},
                                     {"kullanici", u.kullanici},
                                     {"kapsam_adlari", k},
                                     {"son_kullanim_at", zaman(900 * id * id)},
                                     {"durum", u.durum}});
    }
    static const char *const araclar[] = {"teklif_olustur", "cari_guncelle", "stok_hareketi", "siparis_notu",
                                          ""};
    // The empty entries here and in the state table are rows a client must also be able to show: i
    // % 5 == 1 has no summary and i % 5 == 4 no state.
    static const char *const ozetler[] = {"12 kalemli teklif hazırlandı", "", "Depo sayım farkı işlendi",
                                          "Siparişe teslim notu eklendi",
                                          "Cari iletişim bilgisi güncellendi"};
    static const char *const durumlar[] = {"tamam", "tamam", "isleniyor", "hata", ""};
    static const char *const metotlar[] = {"tools/call", "tools/list", "resources/read", "tools/call"};
    for (int i = 0; i < 200; ++i) {
        // Only the first four connections appear in the logs; the fifth, seeded as closed, has no
        // entries.
        const Json &b = y.baglantilar[i % 4];
        // One change per half hour going back, 100 hours in all. Every 17th row from i = 5 lacks
        // the application name. The tool is always filled in: i = 3 picks the empty fifth tool and
        // falls back to "cari_guncelle", so a row without a summary still has something to show.
        y.degisiklikler.push_back(
            Json{{"created_at", zaman(1800 * (i + 1))},
                 {"uygulama", i % 17 == 5 ? "" : b["uygulama"]},
                 {"kullanici", b["kullanici"]},
                 {"ozet", ozetler[i % 5]},
                 {"arac", araclar[(i + 1) % 5][0] ? araclar[(i + 1) % 5] : "cari_guncelle"},
                 {"durum", durumlar[i % 5]}});
        // One record every ten minutes. For i % 4 == 1 the method is "tools/list", which calls no
        // tool, so that field is empty. i % 9 == 4 marks 22 of the 200 records as refused.
        y.kayitlar.push_back(Json{{"created_at", zaman(600 * (i + 1))},
                                  {"uygulama", b["uygulama"]},
                                  {"kullanici", b["kullanici"]},
                                  {"jsonrpc_metot", metotlar[i % 4]},
                                  {"arac", i % 4 == 1 ? "" : araclar[i % 4]},
                                  {"sonuc", i % 9 == 4 ? "red" : "ok"}});
    }
}

// Seeds the store itself, so the GET route needs no separate call.
Json yzGorunum(YapayZeka &y, const DemoIstek &i) {
    hazirla(y);
    int cagri = 0, red = 0;
    for (const Json &k : y.kayitlar) {
        ++cagri;
        red += k.value("sonuc", std::string()) != "ok";
    }
    // "cagri" is the record count times 7, here 1400, while "red" is the plain count of 22; the
    // two are not totals of the same list.
    return Json{{"yonetici", sahip(i)},
                {"ozet", {{"cagri", cagri * 7}, {"red", red}}},
                {"mcp_adres", "https://mcp.tarvix.com.tr/anadolu-gida-7f3a/sse"},
                {"baglantilar", y.baglantilar},
                {"degisiklikler", y.degisiklikler},
                {"kayitlar", y.kayitlar}};
}

// ---- moderation

struct Moderasyon {
    bool hazir = false;
    Json teams = Json::array();
    Json ai = Json::array();
    Json engel = Json::array();
};

// The count matters only on the call that fills the store. Both moderation routes pass the same
// number, so it makes no difference which is called first.
void hazirla(Moderasyon &m, int teamsSayisi) {
    if (m.hazir)
        return;
    m.hazir = true;
    static const char *const sebepler[] = {"spam", "hakaret", "taciz", "uygunsuz", "diger"};
    static const char *const durumlar[] = {"yeni", "yeni", "incelendi", "islem_yapildi", "yeni"};
    static const char *const mesajlar[] = {
        "Toplantı linkini herkese gönderiyorum, tıklayın kazanın!",
        "Bu raporu kim hazırladıysa hiçbir şey bilmiyor.", "Akşam bana yazmazsan görürsün.",
        "Yarınki sevkiyat saat 10'da çıkacak.", "Uygunsuz görsel paylaşıldı."};
    // The reporter is i % 10 and the reported person (3i + 1) % 10. They would be equal only if 2i
    // + 1 were a multiple of 10, which an odd number never is, so nobody reports themselves. i %
    // 23 == 7 gives a reason with no label in the "sebepler" map of the answer. The text is sent
    // even where "mesaj_silindi" is true.
    for (int i = 0; i < teamsSayisi; ++i)
        m.teams.push_back(Json{{"id", 5000 + i},
                               {"created_at", zaman(2400 * (i + 1))},
                               {"bildiren", kKisiler[i % 10]},
                               {"bildirilen", kKisiler[(i * 3 + 1) % 10]},
                               {"reason", i % 23 == 7 ? "bilinmeyen_sebep" : sebepler[i % 5]},
                               {"mesaj_silindi", i % 11 == 3},
                               {"mesaj_metni", mesajlar[i % 5]},
                               {"note", i % 4 == 0 ? "Tekrarlayan bildirim" : ""},
                               {"durum", durumlar[i % 5]}});
    for (int i = 0; i < 40; ++i)
        m.ai.push_back(
            Json{{"id", 8000 + i},
                 {"created_at", zaman(5000 * (i + 1))},
                 {"bildiren", kKisiler[i % 10]},
                 {"reason", sebepler[(i + 2) % 5]},
                 {"content", "Yapay zekâ yanıtı: stok raporu özetinde yanlış ürün adları listelendi ve "
                             "müşteri adı hatalı yazıldı. Ayrıntılar ekte."}});
    // The offset of 4 among ten names keeps blocker and blocked apart.
    for (int i = 0; i < 30; ++i)
        m.engel.push_back(Json{{"id", 9000 + i},
                               {"created_at", zaman(7000 * (i + 1))},
                               {"engelleyen", kKisiler[i % 10]},
                               {"engellenen", kKisiler[(i + 4) % 10]}});
}

// Picks the tab's list, filters it, cuts out one page and adds the counters and labels. It expects
// a seeded store, so the route calls hazirla() first.
Json modGorunum(Moderasyon &m, const DemoIstek &i) {
    const QString sekme = i.sorguDegeri(QStringLiteral("sekme")).isEmpty()
                              ? QStringLiteral("teams")
                              : i.sorguDegeri(QStringLiteral("sekme"));
    const QString durum = i.sorguDegeri(QStringLiteral("durum"));
    // A missing, unreadable or negative page number becomes page 1.
    const int sayfa = std::max(1, i.sorguDegeri(QStringLiteral("sayfa")).toInt());
    const int boyut = 20;
    // The choice yields a reference, so a large set is not copied here. Names other than "ai" and
    // "engel" read the team reports.
    const Json &kaynak = sekme == u"ai" ? m.ai : (sekme == u"engel" ? m.engel : m.teams);
    Json secilen = Json::array();
    // Filtering comes before paging, so "toplam" is the number of matches and not of all reports.
    // The state filter is limited to "teams" because the rows of the other tabs have no state and
    // would all drop out.
    for (const Json &k : kaynak)
        if (sekme != u"teams" || durum.isEmpty() ||
            QString::fromStdString(k.value("durum", std::string())) == durum)
            secilen.push_back(k);
    Json sayfaKayitlari = Json::array();
    // Blocks come on one page.
    const int bas = sekme == u"engel" ? 0 : (sayfa - 1) * boyut;
    // With 150 matches, page 8 covers 140 to 149, cut off by the minimum. On page 9 the start,
    // 160, lies past the end, so the loop does not run and the page is empty while "toplam" still
    // says 150.
    const int son = sekme == u"engel" ? int(secilen.size()) : std::min<int>(int(secilen.size()), bas + boyut);
    for (int n = bas; n < son; ++n)
        sayfaKayitlari.push_back(secilen[n]);
    // Counted over all team reports, whatever tab, filter or page was asked for. A fresh set of
    // 150 gives 90, since three of every five are "yeni".
    int yeni = 0;
    for (const Json &k : m.teams)
        yeni += k.value("durum", std::string()) == "yeni";
    return Json{
        {"sekme", sekme.toStdString()},
        {"sayaclar", {{"teams_yeni", yeni}, {"ai", m.ai.size()}, {"engel", m.engel.size()}}},
        {"durumlar", {{"yeni", "Yeni"}, {"incelendi", "İncelendi"}, {"islem_yapildi", "İşlem yapıldı"}}},
        {"sebepler",
         {{"spam", "Spam"},
          {"hakaret", "Hakaret"},
          {"taciz", "Taciz"},
          {"uygunsuz", "Uygunsuz içerik"},
          {"diger", "Diğer"}}},
        {"kayitlar", sayfaKayitlari},
        {"toplam", secilen.size()},
        {"sayfa", sayfa},
        {"sayfa_boyutu", boyut}};
}

// ---- business partners

struct IsOrtaklari {
    bool hazir = false;
    Json talepler = Json::array();
    QHash<qint64, Json> izinler; // accountant → module → right → 1/0
    // What is needed to recognise and answer a repeated decision: the body it came with and the
    // message it got.
    struct Kayit {
        std::string govde;
        QString mesaj;
    };
    // Keyed by request id. Only successful decisions enter, and nothing is removed while the store
    // lives.
    QHash<QString, Kayit> kimlikler;
};

// Labels come in three shapes, plain text, an object with "label" and an object with "ad", so a
// client must read all three. The double braces matter: a single pair would make an array of two
// strings.
Json moduller() {
    return Json{
        {"satis", "Satış"},      {"stok", {{"label", "Stok ve Depo"}}}, {"cari", {{"ad", "Cari Hesaplar"}}},
        {"fatura", "Faturalar"}, {"finans", "Kasa ve Banka"},           {"rapor", "Raporlar"}};
}

// The five numbers follow the order of "haklar", so {1, 0, 1, 0, 0} means view and update.
// Changing that order changes the meaning of every table passed in.
Json izinYap(std::initializer_list<std::pair<const char *, std::array<int, 5>>> l) {
    Json j = Json::object();
    static const char *const haklar[] = {"can_view", "can_create", "can_update", "can_delete", "full_access"};
    for (const auto &[m, h] : l) {
        Json r = Json::object();
        for (int i = 0; i < 5; ++i)
            r[haklar[i]] = h[i];
        j[m] = r;
    }
    return j;
}

void hazirla(IsOrtaklari &o) {
    if (o.hazir)
        return;
    o.hazir = true;
    const struct {
        const char *ad;
        const char *eposta;
        const char *telefon;
        // The trailing underscore is needed because "not" is a reserved word in C++, another
        // spelling of the ! operator.
        const char *not_;
        const char *status;
        const char *erisim;
    } talepler[] = {
        {"Mali Müşavir Hasan Er", "hasan@ermusavirlik.com", "0532 111 22 33",
         "Aylık beyannameler için erişim rica ederim.", "pending", ""},
        {"Defter Muhasebe Ltd.", "", "0216 444 55 66", "", "pending", ""},
        {"SMMM Gül Aksoy", "gul@aksoy.com.tr", "", "KDV beyannamesi ve e-defter.", "approved", "active"},
        {"Yıldız Danışmanlık", "info@yildizdanismanlik.com", "0312 222 33 44", "Yıl sonu kapanış.",
         "approved", "active"},
        {"Kemal Usta Muhasebe", "", "", "Eski muhasebecimiz.", "approved", "passive"},
        {"Net Denetim A.Ş.", "denetim@net.com.tr", "0212 999 88 77", "Bağımsız denetim.", "approved",
         "active"},
        {"Bilinmeyen Büro", "buro@ornek.com", "", "Lütfen onaylayın.", "rejected", ""}};
    int id = 0;
    // Ids follow the table order: row 1 becomes request 1 of accountant 301, row 7 request 7 of
    // accountant 307. Each request is a day older than the one before, from 25 hours ago on.
    for (const auto &t : talepler) {
        ++id;
        o.talepler.push_back(Json{{"id", id},
                                  {"accountant_id", 300 + id},
                                  {"ad", t.ad},
                                  {"eposta", t.eposta},
                                  {"telefon", t.telefon},
                                  {"request_note", t.not_},
                                  {"requested_at", zaman(86400 * id + 3600)},
                                  {"status", t.status},
                                  {"erisim", t.erisim}});
    }
    // These ids belong to the four approved rows, third to sixth in the table above. Adding or
    // moving a row before them shifts the ids and attaches the rights to someone else. 305 has its
    // access closed but keeps its rights.
    o.izinler.insert(
        303, izinYap({{"fatura", {1, 1, 1, 1, 1}}, {"cari", {1, 0, 0, 0, 0}}, {"rapor", {1, 0, 0, 0, 0}}}));
    o.izinler.insert(304, izinYap({{"finans", {1, 1, 0, 0, 0}}, {"rapor", {1, 0, 0, 0, 0}}}));
    o.izinler.insert(305, izinYap({{"satis", {1, 0, 0, 0, 0}}}));
    o.izinler.insert(306, izinYap({{"fatura", {1, 0, 0, 0, 0}}, {"stok", {1, 0, 1, 0, 0}}}));
}

// Searches by the given key, "id" or "accountant_id", and returns a pointer into the stored array,
// or null if nothing matches. Callers write through it; it stays valid because no row is added or
// removed after seeding.
Json *talep(IsOrtaklari &o, const char *alan, qint64 id) {
    for (Json &t : o.talepler)
        if (t.value(alan, qint64(0)) == id)
            return &t;
    return nullptr;
}

// Approves or rejects one pending request. A known request id is answered from the stored result
// without touching anything; otherwise the request is looked up, checked and changed, and the
// result is remembered.
DemoYanit karar(IsOrtaklari &o, const DemoIstek &i) {
    const QString kimlik = QString::fromLatin1(i.baslik("X-Istek-Kimligi")).trimmed();
    const std::string govde = i.govdeJson.dump();
    // Must come before the status check: after a successful first try the request is no longer
    // pending, and a repeat would get 409 instead of the first answer. Without an id, that is what
    // a repeat gets. The bodies are compared as dumped JSON, so spacing in the sent text does not
    // count.
    if (!kimlik.isEmpty() && o.kimlikler.contains(kimlik)) {
        const IsOrtaklari::Kayit &k = o.kimlikler[kimlik];
        if (k.govde != govde)
            return zarfHata(409, QStringLiteral("Bu istek kimliği başka bir içerikle kullanılmış."));
        return zarfBasari(Json::object(), k.mesaj);
    }
    Json *t = talep(o, "id", sayi(i.alan("request_id")));
    if (!t)
        return zarfHata(404, QStringLiteral("Talep bulunamadı."));
    if (t->value("status", std::string()) != "pending")
        return zarfHata(409, QStringLiteral("Bu talep zaten karara bağlanmış."));
    const QString k = metin(i.alan("karar"));
    QString mesaj;
    if (k == u"approve") {
        (*t)["status"] = "approved";
        (*t)["erisim"] = "active";
        // Rights that are missing or not an object do not stop the approval; the accountant then
        // starts with an empty set. Rights stored earlier for this accountant are replaced.
        const Json iz = i.alan("izinler");
        o.izinler.insert(t->value("accountant_id", qint64(0)), iz.is_object() ? iz : Json::object());
        mesaj = QStringLiteral("Talep onaylandı.");
    } else if (k == u"reject") {
        (*t)["status"] = "rejected";
        mesaj = QStringLiteral("Talep reddedildi.");
    } else {
        // Leaves before anything is changed or remembered, so the same request id can be sent
        // again with a valid decision. The 404 and 409 exits above do the same.
        return zarfHata(422, QStringLiteral("Geçersiz karar."));
    }
    if (!kimlik.isEmpty())
        o.kimlikler.insert(kimlik, {govde, mesaj});
    return zarfBasari(Json::object(), mesaj);
}

// Wraps a handler so that the right is checked before the store is seeded or the request fields
// are read. The returned handler keeps a share of the store, so routes built from the same pointer
// see each other's changes. The inner lambda deduces its return type from both returns, so "is"
// must return the same type as yetkiYok().
template <class T, class Is> DemoIsleyici yetkiyle(std::shared_ptr<T> d, Is is) {
    return [d, is](const DemoIstek &i) {
        if (!yetkili(i))
            return yetkiYok();
        return is(*d, i);
    };
}

} // namespace

// Creates one store for each of the three areas. All are filled lazily, and each handler makes
// sure of that itself, since any route may be the first one called.
void disErisimYollari(DemoSunucu &s) {
    auto y = std::make_shared<YapayZeka>();
    s.yol("GET", "/yapay-zeka",
          yetkiyle(y, [](YapayZeka &yy, const DemoIstek &i) { return zarfBasari(yzGorunum(yy, i)); }));
    s.yol("POST", "/yapay-zeka/iptal", yetkiyle(y, [](YapayZeka &yy, const DemoIstek &i) {
              hazirla(yy);
              const qint64 id = sayi(i.alan("id"));
              // Loops by reference, so the stored row changes and the next GET shows it closed. A
              // connection that is already closed is found too and answers success again.
              for (Json &b : yy.baglantilar)
                  if (b.value("id", qint64(0)) == id) {
                      b["durum"] = "kapali";
                      return zarfBasari(Json::object(),
                                        QString::fromStdString(b.value("uygulama", std::string())) +
                                            QStringLiteral(" bağlantısı iptal edildi."));
                  }
              return zarfHata(404, QStringLiteral("Bağlantı bulunamadı."));
          }));

    auto m = std::make_shared<Moderasyon>();
    // Read once, when the routes are registered; zero or a negative setting means 150.
    const int teamsSayisi = s.ayarlar().moderasyonKayit > 0 ? s.ayarlar().moderasyonKayit : 150;
    s.yol("GET", "/moderasyon", yetkiyle(m, [teamsSayisi](Moderasyon &mm, const DemoIstek &i) {
              hazirla(mm, teamsSayisi);
              return zarfBasari(modGorunum(mm, i));
          }));
    s.yol("POST", "/moderasyon/durum", yetkiyle(m, [teamsSayisi](Moderasyon &mm, const DemoIstek &i) {
              hazirla(mm, teamsSayisi);
              const QString durum = metin(i.alan("durum"));
              // A report cannot be set back to "yeni". The state is checked before the id, so a
              // bad state gives 422 even for an unknown report.
              if (durum != u"incelendi" && durum != u"islem_yapildi")
                  return zarfHata(422, QStringLiteral("Geçersiz durum."));
              const qint64 id = sayi(i.alan("id"));
              // Only team reports are searched. Marking a new one lowers "teams_yeni" in the next
              // view, from 90 to 89 on a fresh set of 150.
              for (Json &k : mm.teams)
                  if (k.value("id", qint64(0)) == id) {
                      k["durum"] = durum.toStdString();
                      return zarfBasari(Json::object(), QStringLiteral("Bildirim güncellendi."));
                  }
              return zarfHata(404, QStringLiteral("Bildirim bulunamadı."));
          }));

    auto o = std::make_shared<IsOrtaklari>();
    // The rights are not part of this answer; a client fetches them per accountant from
    // "/is-ortaklari/izinler".
    s.yol("GET", "/is-ortaklari", yetkiyle(o, [](IsOrtaklari &oo, const DemoIstek &) {
              hazirla(oo);
              return zarfBasari(
                  Json{{"firma_kodu", "TRX-7F3A-2026"}, {"moduller", moduller()}, {"talepler", oo.talepler}});
          }));
    s.yol("POST", "/is-ortaklari/karar", yetkiyle(o, [](IsOrtaklari &oo, const DemoIstek &i) {
              hazirla(oo);
              return karar(oo, i);
          }));
    s.yol("GET", "/is-ortaklari/izinler", yetkiyle(o, [](IsOrtaklari &oo, const DemoIstek &i) {
              hazirla(oo);
              const qint64 id = i.sorguDegeri(QStringLiteral("accountant_id")).toLongLong();
              if (!talep(oo, "accountant_id", id))
                  return zarfHata(404, QStringLiteral("Muhasebeci bulunamadı."));
              // An accountant without stored rights, such as 301 while its request is pending,
              // gets an empty object; only an unknown id gives 404.
              return zarfBasari(Json{{"izinler", oo.izinler.value(id, Json::object())}});
          }));
    s.yol("POST", "/is-ortaklari/izinler", yetkiyle(o, [](IsOrtaklari &oo, const DemoIstek &i) {
              hazirla(oo);
              const qint64 id = sayi(i.alan("accountant_id"));
              const Json iz = i.alan("izinler");
              if (!talep(oo, "accountant_id", id))
                  return zarfHata(404, QStringLiteral("Muhasebeci bulunamadı."));
              if (!iz.is_object())
                  return zarfHata(422, QStringLiteral("İzinler okunamadı."));
              // Replaces the whole set and merges nothing, so a module left out of the request
              // loses its rights.
              oo.izinler.insert(id, iz);
              return zarfBasari(Json::object(), QStringLiteral("İzinler kaydedildi."));
          }));
    s.yol("POST", "/is-ortaklari/erisim", yetkiyle(o, [](IsOrtaklari &oo, const DemoIstek &i) {
              hazirla(oo);
              Json *t = talep(oo, "accountant_id", sayi(i.alan("accountant_id")));
              // Pending and rejected requests have no access to switch, so they answer 404 like an
              // unknown accountant.
              if (!t || t->value("status", std::string()) != "approved")
                  return zarfHata(404, QStringLiteral("Onaylı muhasebeci bulunamadı."));
              // Access opens only if the field reads as 1, from 1 or "1"; a missing field reads as
              // 0 and closes it. Only "erisim" changes, so reopening brings back the same rights.
              const bool ac = sayi(i.alan("aktif")) == 1;
              (*t)["erisim"] = ac ? "active" : "passive";
              return zarfBasari(Json::object(), ac ? QStringLiteral("Erişim açıldı; izinler korunuyor.")
                                                   : QStringLiteral("Erişim kapatıldı; izinler silinmedi."));
          }));
}

} // namespace tarvix::demo::ayarlar
