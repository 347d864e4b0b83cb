// The company's web service as the stand-in plays it: the API agreement (a version, accepted or
// not; "onay" is null until accepted, the accepting moment after; POST
// "/_demo/ayarlar/sozlesme-sifirla" shows it again), eight users from a fixed seed with scopes, IP
// lists, active and passive, and webhook endpoints per user in every state. Each save of a new user
// and each key renewal makes a key pair: the secret is answered once and kept only as its SHA-256;
// a save or renewal sent again under its "X-Istek-Kimligi" answers its first reply without the
// secret (the server cannot show it twice), another body under that id gets 409. A test delivery
// fails for an endpoint whose address names "hata" or that has failed before. Every path answers
// 403 without the settings right.
#include "demo_sunucu/demo_istek.h"
#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/moduller/ayarlar/ayarlar_yetki.h"

#include <QCryptographicHash>
#include <QHash>
#include <QRandomGenerator>

#include <memory>

namespace tarvix::demo::ayarlar {

namespace {

// Serves the web service settings from one shared WebServis record. The "/web-servis" paths are
// wrapped by yetkiyle, which checks the right and has hazirla fill the demo data once before the
// work runs. Users and endpoints are two flat lists joined by the user's id, so counting, listing
// and deleting a user's endpoints all go over that field. Saving a user and renewing a key run
// inside tekSefer, which remembers the first successful reply for a request id. Keys come from
// anahtarYap, which leaves only a hash in the record.
struct WebServis {
    bool hazir = false;
    QString onay; // empty: not accepted
    Json kullanicilar = Json::array();
    Json uclar = Json::array(); // every user's endpoints, "kullanici" naming the user
    // Raw SHA-256 digest by user id, one per user: a renewal replaces the former. Seeded users
    // have no entry until their first renewal.
    QHash<qint64, QByteArray> gizliOzetleri;
    // First successful reply to a request id. The body is kept to tell a true repeat from another
    // request under the same id.
    struct Kayit {
        std::string govde;
        Json yanit; // without the secret
        QString mesaj;
    };
    // One table for both saving and key renewal, and the path is not part of the key, so a client
    // has to use a fresh id across the two.
    QHash<QString, Kayit> kimlikler;
    // Last user id given out. It is not lowered on deletion, so a new user does not inherit the id
    // of a deleted one.
    qint64 sonId = 0;
    qint64 sonUc = 0;
};

using W = std::shared_ptr<WebServis>;

// Sent with the agreement and compared on acceptance, so a client still holding an older version
// is refused with 422.
const char *const kSurum = "2.1";

// Lets a field come as text or as a whole number: "1" and 1 read the same. Null, booleans and
// fractions give an empty text.
QString metin(const Json &v) {
    if (v.is_string())
        return QString::fromStdString(v.get<std::string>());
    if (v.is_number_integer())
        return QString::number(v.get<qint64>());
    return {};
}

// The counterpart of metin: numbers and numeric text give their value, anything else 0. Ids and
// flags rely on it, since 0 matches no user or endpoint and counts as off.
qint64 sayi(const Json &v) {
    if (v.is_number())
        return v.get<qint64>();
    bool tamam = false;
    const qint64 n = metin(v).trimmed().toLongLong(&tamam);
    return tamam ? n : 0;
}

// Scope codes with their labels, by group. The seeded users' scopes are all found here; a new code
// needs an entry to have a label.
Json kapsamGruplari() {
    return Json{{"Satış", {{"orders.read", "Siparişleri okuma"}, {"orders.write", "Sipariş oluşturma"}}},
                {"Stok", {{"stock.read", "Stok okuma"}, {"stock.write", "Stok hareketi"}}},
                {"Cari", {{"customers.read", "Cari okuma"}, {"customers.write", "Cari kaydetme"}}},
                {"Fatura", {{"invoices.read", "Fatura okuma"}}}};
}

// Letters and digits drawn from the system's generator, so keys differ from run to run although
// the rest of the demo data is fixed.
QString rastgele(int uzunluk) {
    static const char harfler[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QString s;
    // The upper bound is exclusive: 0 to 35 covers the 36 characters and leaves out the closing
    // null of the array.
    for (int i = 0; i < uzunluk; ++i)
        s += QLatin1Char(harfler[QRandomGenerator::system()->bounded(36)]);
    return s;
}

// Runs its body once; later calls return at once, so changes made through the routes are kept.
// Only the times depend on the clock.
void hazirla(WebServis &w) {
    if (w.hazir)
        return;
    w.hazir = true;
    const QDateTime simdi = demoSimdi();
    static const char *const adlar[][2] = {{"Web Mağaza Entegrasyonu", "magaza@ornek.com.tr"},
                                           {"Pazaryeri Aktarımı", "pazaryeri@ornek.com.tr"},
                                           {"Muhasebe Senkronu", "muhasebe@ornek.com.tr"},
                                           {"Kargo Takip", ""},
                                           {"B2B Portal", "b2b@ornek.com.tr"},
                                           {"Raporlama Servisi", "rapor@ornek.com.tr"},
                                           {"Eski ERP Köprüsü", "erp@ornek.com.tr"},
                                           {"Mobil Satış", "mobil@ornek.com.tr"}};
    // Row by row for the names above. Rows are three wide, so shorter ones are padded with empty
    // texts, which the loop below leaves out.
    static const char *const kapsamlar[][3] = {{"orders.read", "orders.write", "stock.read"},
                                               {"orders.read", "stock.read", ""},
                                               {"customers.read", "invoices.read", "customers.write"},
                                               {"orders.read", "", ""},
                                               {"orders.read", "customers.read", "stock.read"},
                                               {"invoices.read", "", ""},
                                               {"stock.read", "stock.write", ""},
                                               {"orders.write", "customers.read", ""}};
    for (int i = 0; i < 8; ++i) {
        // Ids 101 to 108; the endpoints below name their users by them.
        const qint64 id = 101 + i;
        Json k = Json::array();
        for (const char *s : kapsamlar[i])
            if (*s)
                k.push_back(s);
        // The client id is built from the user id in hex: 101 * 7919 = 799819 is c344b, giving
        // "ws_c344ba1". Indexes 2 and 5 were never used, and index 1 was last used 8 hours ago.
        // Indexes 3 and 6, ids 104 and 107, start passive.
        w.kullanicilar.push_back(
            Json{{"id", id},
                 {"ad", adlar[i][0]},
                 {"eposta", adlar[i][1]},
                 {"client_id", "ws_" + QString::number(id * 7919, 16).toStdString() + "a1"},
                 {"kapsamlar", k},
                 {"son_kullanim_at", i % 3 == 2 ? std::string()
                                                : simdi.addSecs(-3600 * (i * 7 + 1))
                                                      .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                                                      .toStdString()},
                 {"aktif", i == 3 || i == 6 ? 0 : 1},
                 {"ip_listesi", i == 0 ? "185.12.40.0/24\n88.241.3.17" : (i == 4 ? "10.0.0.0/8" : "")}});
    }
    // Endpoints in every state: delivering, paused by the user, paused by the server after failures.
    const struct {
        // Must be an id from the loop above, or the endpoint would show under no user.
        qint64 kullanici;
        const char *url;
        int aktif;
        // Failures in a row. An active endpoint may have some already, as the second one does with
        // 2.
        int hata;
        // Filled only where the server paused the endpoint; empty with aktif 0 means the user
        // paused it.
        const char *neden;
    } uclar[] = {{101, "https://magaza.ornek.com.tr/hooks/tarvix", 1, 0, ""},
                 {101, "https://magaza.ornek.com.tr/hooks/stok", 1, 2, ""},
                 {101, "https://eski.ornek.com.tr/hata/webhook", 0, 12, "Art arda 12 teslim hatası"},
                 {102, "https://pazaryeri.ornek.com.tr/api/olay", 0, 0, ""},
                 {103, "https://muhasebe.ornek.com.tr/tarvix", 1, 0, ""},
                 {105, "https://b2b.ornek.com.tr/webhook", 1, 1, ""},
                 {105, "http://192.0.2.10/hata", 0, 5, "Sertifika doğrulanamadı"}};
    // Endpoint ids count up from 1 in table order, so sonUc ends at 7.
    for (const auto &u : uclar)
        w.uclar.push_back(Json{{"id", ++w.sonUc},
                               {"kullanici", u.kullanici},
                               {"url", u.url},
                               {"aktif", u.aktif},
                               {"ardisik_hata", u.hata},
                               {"pasif_nedeni", u.neden}});
    // Must match the highest seeded id, so that the first new user gets 109.
    w.sonId = 108;
}

// The pointer leads into the list, so writing through it changes the stored user; it does not
// outlast a push_back or erase. Null when the id is unknown.
Json *kullanici(WebServis &w, qint64 id) {
    for (Json &k : w.kullanicilar)
        if (k.value("id", qint64(0)) == id)
            return &k;
    return nullptr;
}

// The same for endpoints, searched by their own id whichever user they belong to.
Json *uc(WebServis &w, qint64 id) {
    for (Json &u : w.uclar)
        if (u.value("id", qint64(0)) == id)
            return &u;
    return nullptr;
}

// Builds the page's data afresh on each call, so endpoint counts follow deletions without a stored
// counter. The agreement's moment is null as long as onay is empty.
Json gorunum(WebServis &w) {
    hazirla(w);
    Json liste = Json::array();
    for (const Json &k : w.kullanicilar) {
        // A copy, so the count added below goes into the reply and not into the stored user.
        Json s = k;
        int n = 0;
        for (const Json &u : w.uclar)
            n += u.value("kullanici", qint64(0)) == k.value("id", qint64(0));
        s["webhook"] = {{"toplam", n}};
        liste.push_back(s);
    }
    return Json{
        {"sozlesme",
         {{"onay", w.onay.isEmpty() ? Json() : Json(w.onay.toStdString())},
          {"metin",
           "<h3>API Kullanım Sözleşmesi</h3><p>Bu sözleşme firmanızın verilerine web servis üzerinden "
           "erişimin koşullarını belirler.</p><ol><li>Anahtarlar gizli tutulur ve üçüncü kişilerle "
           "paylaşılmaz.</li><li>Erişim yalnız izin verilen kapsamlarla sınırlıdır.</li><li>Kötüye "
           "kullanımda erişim&nbsp;kapatılır.</li></ol><p>Tarvix &amp; firmanız arasında geçerlidir.</p>"},
          {"surum", kSurum}}},
        {"firma_id", "anadolu-gida-7f3a"},
        {"kullanicilar", liste},
        {"kapsam_gruplari", kapsamGruplari()}};
}

// A new pair for the user: the secret answered now and kept only as its hash.
Json anahtarYap(WebServis &w, Json &k) {
    // Only the secret is new; the client id stays the same across renewals.
    const QString gizli = QStringLiteral("wss_") + rastgele(40);
    // The plain secret leaves through the return value alone. insert replaces a digest already
    // held for this user.
    w.gizliOzetleri.insert(k.value("id", qint64(0)),
                           QCryptographicHash::hash(gizli.toUtf8(), QCryptographicHash::Sha256));
    return Json{{"company_id", "anadolu-gida-7f3a"},
                {"client_id", k.value("client_id", std::string())},
                {"client_secret", gizli.toStdString()}};
}

// The write under its id: once; again with the same body its first answer without the secret.
DemoYanit tekSefer(WebServis &w, const DemoIstek &i,
                   const std::function<DemoYanit(QString &mesaj, Json &veri)> &is) {
    // Without the header the id is empty: the work then runs every time and nothing is remembered.
    const QString kimlik = QString::fromLatin1(i.baslik("X-Istek-Kimligi")).trimmed();
    const std::string govde = i.govdeJson.dump();
    if (!kimlik.isEmpty() && w.kimlikler.contains(kimlik)) {
        const WebServis::Kayit &k = w.kimlikler[kimlik];
        // The bodies are compared as dumped JSON. Answering the stored reply to a different body
        // would let the client believe its new content had been saved.
        if (k.govde != govde)
            return zarfHata(409, QStringLiteral("Bu istek kimliği başka bir içerikle kullanılmış."));
        return zarfBasari(k.yanit, k.mesaj);
    }
    QString mesaj;
    Json veri;
    // The work reports success by filling mesaj or making veri an object; the reply is then built
    // here and its returned one is dropped. It must therefore leave both untouched when it
    // refuses.
    DemoYanit y = is(mesaj, veri);
    if (!mesaj.isEmpty() || veri.is_object()) {
        // The secret is erased from a copy, so the first reply still carries it while a repeat
        // cannot.
        Json sakla = veri;
        if (sakla.is_object())
            sakla.erase("client_secret");
        if (!kimlik.isEmpty())
            w.kimlikler.insert(kimlik, {govde, sakla, mesaj});
        return zarfBasari(veri, mesaj);
    }
    // A refusal is passed on as it is and not remembered, so the corrected form may come again
    // under the same request id.
    return y;
}

using Is = std::function<DemoYanit(WebServis &, const DemoIstek &)>;

DemoIsleyici yetkiyle(W w, Is is) {
    // The handler owns a share of the state, which keeps it alive with the route.
    return [w, is](const DemoIstek &i) {
        if (!yetkili(i))
            return yetkiYok();
        // Comes after the right check and before the work, so the work can count on filled lists.
        hazirla(*w);
        return is(*w, i);
    };
}

DemoYanit kaydet(WebServis &w, const DemoIstek &i) {
    // Stands outside tekSefer, so even a repeat of an earlier save gets 403 while the agreement is
    // not accepted.
    if (w.onay.isEmpty())
        return zarfHata(403, QStringLiteral("Önce API kullanım sözleşmesini onaylayın."));
    // Captures by reference, which holds because tekSefer calls the lambda before it returns.
    return tekSefer(w, i, [&](QString &mesaj, Json &veri) -> DemoYanit {
        const QString ad = metin(i.alan("ad")).trimmed();
        if (ad.isEmpty())
            return zarfHata(422, QStringLiteral("Ad zorunludur."));
        const Json kapsam = i.alan("kapsamlar");
        // A missing field is not an array and is refused like an empty list.
        if (!kapsam.is_array() || kapsam.empty())
            return zarfHata(422, QStringLiteral("En az bir izin seçilmelidir."));
        // A missing, zero or unreadable id means a new user; any other must exist, otherwise 404.
        const qint64 id = sayi(i.alan("id"));
        if (id) {
            Json *k = kullanici(w, id);
            if (!k)
                return zarfHata(404, QStringLiteral("Kullanıcı bulunamadı."));
            (*k)["ad"] = ad.toStdString();
            (*k)["eposta"] = metin(i.alan("eposta")).trimmed().toStdString();
            (*k)["kapsamlar"] = kapsam;
            (*k)["ip_listesi"] = metin(i.alan("ip_listesi")).trimmed().toStdString();
            mesaj = QStringLiteral("Kullanıcı güncellendi.");
            // An edit makes no key: the reply has no secret, and the stored digest stays as it
            // was.
            veri = Json{{"company_id", "anadolu-gida-7f3a"},
                        {"client_id", k->value("client_id", std::string())}};
            return zarfBasari();
        }
        // Counted up only after the checks, so a refused form leaves no gap in the ids.
        const qint64 yeni = ++w.sonId;
        w.kullanicilar.push_back(
            Json{{"id", yeni},
                 {"ad", ad.toStdString()},
                 {"eposta", metin(i.alan("eposta")).trimmed().toStdString()},
                 {"client_id", "ws_" + QString::number(yeni * 7919, 16).toStdString() + "b2"},
                 {"kapsamlar", kapsam},
                 {"son_kullanim_at", ""},
                 {"aktif", 1},
                 {"ip_listesi", metin(i.alan("ip_listesi")).trimmed().toStdString()}});
        mesaj = QStringLiteral("Web servis kullanıcısı oluşturuldu.");
        // Called once the record is in the list, as the key pair needs its id and client id.
        veri = anahtarYap(w, w.kullanicilar.back());
        return zarfBasari();
    });
}

DemoYanit anahtar(WebServis &w, const DemoIstek &i) {
    return tekSefer(w, i, [&](QString &mesaj, Json &veri) -> DemoYanit {
        // Stays valid through the renewal, because anahtarYap changes the digests and not the user
        // list.
        Json *k = kullanici(w, sayi(i.alan("id")));
        if (!k)
            return zarfHata(404, QStringLiteral("Kullanıcı bulunamadı."));
        const bool kapat = sayi(i.alan("eskiyi_kapat")) == 1;
        veri = anahtarYap(w, *k);
        mesaj = kapat ? QStringLiteral("Anahtar yenilendi; eski anahtar kapatıldı.")
                      : QStringLiteral("Anahtar yenilendi; eski anahtar 24 saat daha çalışır.");
        return zarfBasari();
    });
}

} // namespace

// Registers the paths with one state shared among them. Adding a path through yetkiyle gives it
// the right check and the filled lists.
void webServisYollari(DemoSunucu &s) {
    auto w = std::make_shared<WebServis>();
    s.yol("GET", "/web-servis",
          yetkiyle(w, [](WebServis &ww, const DemoIstek &) { return zarfBasari(gorunum(ww)); }));
    s.yol("POST", "/web-servis/sozlesme-onay", yetkiyle(w, [](WebServis &ww, const DemoIstek &i) {
              // Both the consent and the exact version are needed; metin lets the consent come as
              // 1 or "1".
              if (metin(i.alan("kabul")) != u"1" || metin(i.alan("surum")) != QLatin1String(kSurum))
                  return zarfHata(422, QStringLiteral("Sözleşmenin güncel sürümünü onaylayın."));
              // Accepting again overwrites the moment. Its being non-empty is what opens kaydet.
              ww.onay = demoSimdi().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
              return zarfBasari(Json::object(), QStringLiteral("API erişimi açıldı."));
          }));
    s.yol("POST", "/web-servis/kaydet", yetkiyle(w, kaydet));
    s.yol("POST", "/web-servis/anahtar", yetkiyle(w, anahtar));
    s.yol("POST", "/web-servis/durum", yetkiyle(w, [](WebServis &ww, const DemoIstek &i) {
              Json *k = kullanici(ww, sayi(i.alan("id")));
              if (!k)
                  return zarfHata(404, QStringLiteral("Kullanıcı bulunamadı."));
              // Only 1 switches on; a missing or unreadable value counts as off.
              const int aktif = sayi(i.alan("aktif")) == 1 ? 1 : 0;
              (*k)["aktif"] = aktif;
              return zarfBasari(Json::object(), aktif ? QStringLiteral("Kullanıcı aktifleştirildi.")
                                                      : QStringLiteral("Kullanıcı pasife alındı."));
          }));
    s.yol("POST", "/web-servis/sil", yetkiyle(w, [](WebServis &ww, const DemoIstek &i) {
              const qint64 id = sayi(i.alan("id"));
              for (auto it = ww.kullanicilar.begin(); it != ww.kullanicilar.end(); ++it)
                  if (it->value("id", qint64(0)) == id) {
                      ww.kullanicilar.erase(it);
                      // The digest goes with its user, so none is left under an id that no longer
                      // exists.
                      ww.gizliOzetleri.remove(id);
                      // The endpoints are filtered into a new array, which avoids erasing while
                      // looping. Left behind, they would still be found by their own id though
                      // their user is gone.
                      Json kalan = Json::array();
                      for (const Json &u : ww.uclar)
                          if (u.value("kullanici", qint64(0)) != id)
                              kalan.push_back(u);
                      ww.uclar = kalan;
                      // Returning at once matters: the iterator is not usable after the erase.
                      return zarfBasari(Json::object(), QStringLiteral("Kullanıcı silindi."));
                  }
              return zarfHata(404, QStringLiteral("Kullanıcı bulunamadı."));
          }));
    s.yol("GET", "/web-servis/webhooklar", yetkiyle(w, [](WebServis &ww, const DemoIstek &i) {
              // From the query, as this is a GET. An unknown user gives an empty list, not a 404.
              const qint64 id = i.sorguDegeri(QStringLiteral("id")).toLongLong();
              Json l = Json::array();
              for (const Json &u : ww.uclar)
                  if (u.value("kullanici", qint64(0)) == id)
                      l.push_back(u);
              return zarfBasari(Json{{"uclar", l}});
          }));
    s.yol("POST", "/web-servis/webhook-durum", yetkiyle(w, [](WebServis &ww, const DemoIstek &i) {
              Json *u = uc(ww, sayi(i.alan("uc_id")));
              if (!u)
                  return zarfHata(404, QStringLiteral("Uç nokta bulunamadı."));
              const int aktif = sayi(i.alan("aktif")) == 1 ? 1 : 0;
              (*u)["aktif"] = aktif;
              // Opening again starts with a clean count and no reason. Pausing leaves both as they
              // are, so the reason for an earlier stop is not lost.
              if (aktif) {
                  (*u)["ardisik_hata"] = 0;
                  (*u)["pasif_nedeni"] = "";
              }
              return zarfBasari(Json::object(), aktif ? QStringLiteral("Uç nokta açıldı.")
                                                      : QStringLiteral("Uç nokta durduruldu."));
          }));
    s.yol("POST", "/web-servis/webhook-dene", yetkiyle(w, [](WebServis &ww, const DemoIstek &i) {
              Json *u = uc(ww, sayi(i.alan("uc_id")));
              if (!u)
                  return zarfHata(404, QStringLiteral("Uç nokta bulunamadı."));
              // The address alone decides, and the match is case-sensitive. Of the seeded
              // endpoints the third and the seventh fail; the third goes from 12 failures to 13,
              // while a successful test leaves the count as it is.
              if (QString::fromStdString(u->value("url", std::string())).contains(QStringLiteral("hata"))) {
                  (*u)["ardisik_hata"] = u->value("ardisik_hata", 0) + 1;
                  return zarfHata(422, QStringLiteral("Test teslimi başarısız: uç nokta 502 döndü."));
              }
              return zarfBasari(Json::object(), QStringLiteral("Test teslimi gönderildi (200 OK)."));
          }));
    s.yol("POST", "/web-servis/webhook-sil", yetkiyle(w, [](WebServis &ww, const DemoIstek &i) {
              const qint64 id = sayi(i.alan("uc_id"));
              // Searched by the endpoint's own id; the loop ends with the return after the erase,
              // and sonUc is not lowered.
              for (auto it = ww.uclar.begin(); it != ww.uclar.end(); ++it)
                  if (it->value("id", qint64(0)) == id) {
                      ww.uclar.erase(it);
                      return zarfBasari(Json::object(),
                                        QStringLiteral("Uç nokta ve teslim geçmişi silindi."));
                  }
              return zarfHata(404, QStringLiteral("Uç nokta bulunamadı."));
          }));
    s.yol("POST", "/_demo/ayarlar/sozlesme-sifirla", [w](const DemoIstek &) {
        // Only the acceptance is cleared; users, keys and endpoints stay. kaydet then refuses
        // until the agreement is accepted again.
        w->onay.clear();
        return zarfBasari(Json::object(), QStringLiteral("Sözleşme onayı kaldırıldı."));
    });
}

} // namespace tarvix::demo::ayarlar
