// The accounting endpoints of the server, as the stand-in plays them: the company's tax
// declarations (list with its summary, type labels, payment accounts and rights block; upload
// as multipart with the type and 10 MiB checked; edit; paid, with an outflow written to the
// finance stand-in's account when booked to one; unpaid; trash and restore; the document) and the
// tax carry-overs (saving an active record passivates the active one of the same kind, type and
// period and names it in "pasiflenen"). Every write is carried out once per "X-Istek-Kimligi"
// (the same id answers its first result marked "tekrar"; another body under it is refused with
// 409 "istek_kimligi_cakisma"). Rights: reads "accounting.view", declaration writes
// "accounting.edit", carry-over writes "accounting.tax_settings", a payment booked to an
// account also "finance.create"; the owner holds them all; a refusal is a plain 403 naming the right.
//
// POST "/_demo/muhasebe" {"eski_sunucu": true} (or --muhasebe-eski-sunucu) answers every path of
// the module with an HTML 404, as a server without it.
#include "demo_sunucu/demo_cok_parca.h"
#include "demo_sunucu/demo_istek.h"
#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/demo_tekrar.h"
#include "demo_sunucu/demo_veri.h"
#include "demo_sunucu/moduller/muhasebe/muhasebe_ic.h"

#include <QRegularExpression>

#include <cmath>
#include <memory>

namespace tarvix::demo::muhasebe {

namespace {

// Shared by the writes that go through tekrarsiz. With govdeyleKarsilastir set, an id that comes
// back is held against the body it first came with, so a client has to send a new id whenever it
// changes the content.
const TekrarKurali kIstekler{.belge = QStringLiteral("muhasebe/istekler"),
                             .alan = "",
                             .cakismaKodu = QStringLiteral("istek_kimligi_cakisma"),
                             .cakismaMesaji =
                                 QStringLiteral("Bu istek kimliği başka bir içerikle kullanılmış."),
                             .govdeyleKarsilastir = true,
                             .tekrarIsaretle = true};

// 10 * 1024 * 1024 = 10,485,760 bytes. The check in yukle uses ">", so a file of exactly this size
// still passes and one byte more is refused.
constexpr qint64 kEnBuyukDosya = 10 * 1024 * 1024;

using D = std::shared_ptr<Durum>;
using Is = std::function<DemoYanit(Durum &d, const DemoIstek &i)>;

std::string s8(const QString &t) {
    return t.toStdString();
}

// Brings a JSON value to trimmed text, so a field may arrive as "5" or as 5. Null, booleans,
// arrays and objects give an empty text, which callers treat as "not given". A fractional number
// is written with two decimals, so 2024.0 becomes "2024.00", which toInt then refuses and turns
// into 0.
QString metin(const Json &v) {
    if (v.is_string())
        return QString::fromStdString(v.get<std::string>()).trimmed();
    if (v.is_number_integer())
        return QString::number(v.get<qint64>());
    if (v.is_number())
        return QString::number(v.get<double>(), 'f', 2);
    return {};
}

// Reads an amount with a decimal comma or point and rounds it to cents: "12,346" gives 12.35.
// Thousands separators are not understood: "1.234,56" becomes "1.234.56" and yields nullopt, as do
// an empty text and an infinite value.
std::optional<double> sayi(const QString &t) {
    bool tamam = false;
    const double x = QString(t).replace(u',', u'.').toDouble(&tamam);
    return tamam && std::isfinite(x) ? std::optional<double>(std::round(x * 100) / 100) : std::nullopt;
}

// The is_object test has to come first, because value() throws on a JSON that is not an object. A
// user without an "access" block, or without the flag in it, does not count as owner.
bool sahip(const DemoIstek &i) {
    return i.kullanici.is_object() && i.kullanici.value("access", Json::object()).value("is_owner", false);
}

// The company's owner holds every right of the module.
bool yetkili(const DemoIstek &i, const char *yetki) {
    return demoYetkili(i, yetki) || sahip(i);
}

DemoYanit yetkiYok(const char *yetki) {
    return zarfHata(403, QStringLiteral("Bu işlem için yetkiniz yok."), Json{{"data", {{"yetki", yetki}}}});
}

// A refusal tied to one form field: the message goes out as the general one and again under
// "errors" with the field's name as key, so a client can show it beside that field.
DemoYanit alanHatasi(const char *alan, const QString &mesaj) {
    return zarfHata(422, mesaj, Json{{"errors", {{alan, Json::array({s8(mesaj)})}}}});
}

// Wraps a handler with the steps common to the routes, and their order matters. The old-server
// switch comes first, so that mode reveals neither rights nor data; then the state is made; then
// the right is checked, before the handler can read or change anything. The returned function
// shares ownership of the state. The yetki pointer is kept as it is, so it must point to text that
// outlives the route, such as a literal.
DemoIsleyici sar(D d, const char *yetki, Is is) {
    return [d, yetki, is](const DemoIstek &i) {
        if (d->eskiSunucu)
            return DemoYanit::ham("<html><body><h1>404 Not Found</h1></body></html>",
                                  "text/html; charset=utf-8", 404);
        uret(*d);
        if (!yetkili(i, yetki))
            return yetkiYok(yetki);
        return is(*d, i);
    };
}

// Adds the repeat protection inside sar, so a repeated request must still pass the rights check
// before it gets the stored answer. The id is kept together with the kind and the request path, so
// one id sent to the paid route of two different declarations does not clash.
DemoIsleyici tekrarsiz(D d, const char *yetki, const QString &tur, Is is) {
    return sar(d, yetki, [d, tur, is](Durum &dd, const DemoIstek &i) {
        const QString kimlik = QString::fromLatin1(i.baslik("X-Istek-Kimligi")).trimmed();
        // A request without an id is carried out directly and nothing is remembered, so sending it
        // twice does the work twice.
        if (kimlik.isEmpty())
            return is(dd, i);
        // The copy k serves the comparison with an earlier request; the write itself runs on the
        // original i. The lambda below holds references to locals of this call, so it has to run
        // before the call returns.
        const DemoIstek k = tekrarKarsilastirmasi(i);
        return tekrarsizYaz(dd.sunucu->veri(), kIstekler, tur + u':' + i.yol, kimlik, k, QString(),
                            [&] { return is(dd, i); });
    });
}

// Text that is not a number becomes 0 and normally finds nothing, as ids are counted from 1.
// Trashed records are found too, which restoring depends on. The pointer leads into the vector and
// is lost once a record is inserted, so use it within the handler and before any insertion.
Beyanname *bul(Durum &d, const DemoIstek &i) {
    const qint64 id = i.parametre(QStringLiteral("id")).toLongLong();
    for (Beyanname &b : d.beyannameler)
        if (b.id == id)
            return &b;
    return nullptr;
}

// The same lookup for carry-overs. The pointer must not be kept across a push_back on d.devirler,
// which may move the records.
Devir *devirBul(Durum &d, const DemoIstek &i) {
    const qint64 id = i.parametre(QStringLiteral("id")).toLongLong();
    for (Devir &v : d.devirler)
        if (v.id == id)
            return &v;
    return nullptr;
}

DemoYanit yok() {
    return zarfHata(404, QStringLiteral("Beyanname bulunamadı."));
}

// An unset date goes out as an empty text, not as null.
std::string gunMetni(const QDate &g) {
    return g.isValid() ? s8(g.toString(QStringLiteral("yyyy-MM-dd"))) : std::string();
}

// The one shape in which a declaration goes out, for the list as well as for the answers to
// writes. Amounts that are not known are null, which keeps them apart from a real 0. A month or
// finance movement id of 0 means "none" inside the state and is also sent as null.
Json beyannameJson(const Beyanname &b) {
    Json o{{"id", b.id},
           {"baslik", s8(b.baslik)},
           {"aciklama", s8(b.aciklama)},
           {"tur", s8(b.tur)},
           {"tur_etiket", s8(turEtiketi(b.tur))},
           {"son_odeme_tarihi", gunMetni(b.sonOdeme)},
           {"durum", s8(b.durum)},
           {"odeme_tarihi", gunMetni(b.odemeTarihi)},
           {"odeme_hesap_adi", s8(b.hesapAdi)},
           {"dosya_var", b.dosya.has_value()},
           {"tutar", b.tutar ? Json(*b.tutar) : Json()},
           {"odenen_tutar", b.odenen ? Json(*b.odenen) : Json()},
           {"donem_yil", b.yil},
           {"donem_ay", b.ay ? Json(b.ay) : Json()},
           {"finans_hareket_id", b.finansHareketId ? Json(b.finansHareketId) : Json()},
           {"belge_no", s8(b.belgeNo)},
           {"cop", b.cop}};
    // The name is added only when there is a document; a client looks at "dosya_var" first.
    if (b.dosya)
        o["dosya_adi"] = s8(b.dosya->ad);
    return o;
}

// Counts in one pass over the declarations outside the trash. Each falls into exactly one of
// cancelled, paid or pending, so toplam = iptal + odendi + bekleyen. The remaining figures concern
// pending ones only, which is why the two other states leave the loop early.
Json ozetJson(const Durum &d) {
    const QDate bugun = demoBugun();
    const QString buAy = bugun.toString(QStringLiteral("yyyy-MM"));
    qint64 bekleyen = 0, geciken = 0, ay = 0, iptal = 0, odendi = 0, toplam = 0, tutarsiz = 0;
    double odenecek = 0;
    for (const Beyanname &b : d.beyannameler) {
        if (b.cop)
            continue;
        ++toplam;
        if (b.durum == u"iptal") {
            ++iptal;
            continue;
        }
        if (b.durum == u"odendi") {
            ++odendi;
            continue;
        }
        ++bekleyen;
        // A declaration due today is not late yet. The late and this-month counts overlap: on the
        // 20th, a pending one due on the 5th of the same month adds to both.
        if (b.sonOdeme < bugun)
            ++geciken;
        if (b.sonOdeme.toString(QStringLiteral("yyyy-MM")) == buAy)
            ++ay;
        // A pending declaration without an amount cannot enter the sum, so it is counted
        // separately; a client can then tell that the amount to pay is incomplete.
        if (b.tutar)
            odenecek += *b.tutar;
        else
            ++tutarsiz;
    }
    return Json{{"bekleyen", bekleyen},
                {"geciken", geciken},
                {"bu_ay_son_odeme", ay},
                {"iptal", iptal},
                {"odendi", odendi},
                {"toplam", toplam},
                {"odenecek_tutar", std::round(odenecek * 100) / 100},
                {"tutarsiz_bekleyen", tutarsiz}};
}

// A carry-over without a month goes out with "ay" null. Unlike the declarations' dates, its two
// times carry hours, minutes and seconds.
Json devirJson(const Devir &v) {
    const auto zaman = [](const QDateTime &t) {
        return s8(t.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    };
    return Json{{"id", v.id},
                {"vergi", s8(v.vergi)},
                {"tip", s8(v.tip)},
                {"aciklama", s8(v.aciklama)},
                {"olusturan", s8(v.olusturan)},
                {"olusturma", zaman(v.olusturma)},
                {"guncelleme", zaman(v.guncelleme)},
                {"yil", v.yil},
                {"ay", v.ay ? Json(*v.ay) : Json()},
                {"tutar", v.tutar},
                {"aktif", v.aktif}};
}

// Saving or activating an active record passivates the other active one of its kind, type and
// period.
Json pasifle(Durum &d, const Devir &v) {
    // Returns the ids it switched off, for "pasiflenen" in the answer. A passive v changes
    // nothing, so the same call can follow a deactivation.
    Json ids = Json::array();
    if (!v.aktif)
        return ids;
    // The id test keeps v from switching itself off, as it is already in the list when this runs.
    // The months are compared as optionals: two records without a month match each other, but one
    // without a month does not match one for March of the same year.
    for (Devir &o : d.devirler)
        if (o.id != v.id && o.aktif && o.vergi == v.vergi && o.tip == v.tip && o.yil == v.yil &&
            o.ay == v.ay) {
            o.aktif = false;
            o.guncelleme = demoSimdi();
            ids.push_back(o.id);
        }
    return ids;
}

// A carry-over's fields from a body; the message of the first that is wrong.
std::optional<DemoYanit> devirOku(const DemoIstek &i, Devir &v) {
    // The fields are written into v while they are checked, so after a refusal v is half filled.
    // Callers therefore pass a scratch record and store it only when nullopt comes back.
    v.vergi = metin(i.alan("vergi"));
    v.tip = metin(i.alan("tip"));
    if (!devirTipiVar(v.vergi, v.tip))
        return alanHatasi("tip", QStringLiteral("Bu vergi türü için geçerli bir devir tipi seçin."));
    // Missing or unreadable text turns into 0 and is caught by the range check, so no separate
    // message is needed for it. Both 2000 and 2100 are accepted.
    v.yil = int(metin(i.alan("yil")).toInt());
    if (v.yil < 2000 || v.yil > 2100)
        return alanHatasi("yil", QStringLiteral("Yıl 2000–2100 arasında olmalı."));
    const QString ay = metin(i.alan("ay"));
    // An empty month is valid and stays unset. Text such as "abc" becomes 0 and is refused by the
    // 1–12 check, so it is not mistaken for "no month".
    v.ay = ay.isEmpty() ? std::nullopt : std::optional<int>(ay.toInt());
    if (v.ay && (*v.ay < 1 || *v.ay > 12))
        return alanHatasi("ay", QStringLiteral("Ay 1–12 arasında olmalı."));
    // sayi rounds before the comparison, so "0,004" becomes 0 and is refused like a zero.
    const std::optional<double> tutar = sayi(metin(i.alan("tutar")));
    if (!tutar || *tutar <= 0)
        return alanHatasi("tutar", QStringLiteral("Tutar sıfırdan büyük olmalı."));
    v.tutar = *tutar;
    v.aciklama = metin(i.alan("aciklama"));
    const Json &aktif = i.alan("aktif");
    // A null value counts as active, as do true and the number 1. Anything else, the text "1"
    // included, makes the record passive.
    v.aktif = aktif.is_null() || aktif == Json(true) || aktif == Json(1);
    return std::nullopt;
}

// Collects the parts first and checks afterwards, so the parts may come in any order. If a name
// comes twice, the last one counts. The state is not touched until the checks have passed.
DemoYanit yukle(Durum &d, const DemoIstek &i) {
    const auto parcalar = cokParca(i);
    if (!parcalar)
        return zarfHata(422, QStringLiteral("Beyanname dosyası ile birlikte gönderilmelidir."));
    Beyanname b;
    // Points into parcalar, which lives until the end of this function; the bytes are copied into
    // the record below.
    const DemoParca *dosya = nullptr;
    for (const DemoParca &p : *parcalar) {
        const QString v = QString::fromUtf8(p.veri).trimmed();
        if (p.ad == u"dosya")
            dosya = &p;
        else if (p.ad == u"baslik")
            b.baslik = v;
        else if (p.ad == u"tur")
            b.tur = v;
        else if (p.ad == u"aciklama")
            b.aciklama = v;
        else if (p.ad == u"son_odeme_tarihi")
            b.sonOdeme = QDate::fromString(v, QStringLiteral("yyyy-MM-dd"));
        else if (p.ad == u"tutar")
            b.tutar = sayi(v);
        else if (p.ad == u"donem_yil")
            b.yil = v.toInt();
        else if (p.ad == u"donem_ay")
            b.ay = v.toInt();
    }
    if (b.baslik.isEmpty())
        return alanHatasi("baslik", QStringLiteral("Başlık girin."));
    // A missing type is no error: the declaration is filed under "generic".
    if (b.tur.isEmpty())
        b.tur = QStringLiteral("generic");
    if (!b.sonOdeme.isValid())
        return alanHatasi("son_odeme_tarihi", QStringLiteral("Son ödeme tarihini girin."));
    if (!dosya || dosya->veri.isEmpty())
        return alanHatasi("dosya", QStringLiteral("Beyanname dosyasını seçin."));
    if (dosya->veri.size() > kEnBuyukDosya)
        return alanHatasi("dosya", QStringLiteral("Dosya en çok 10 MB olabilir."));
    // The type is judged from the bytes, not from the file name or the content type the client
    // sent. A PDF is recognised by its leading "%PDF"; of the images, PNG and JPEG pass.
    const QByteArray resim = resimTuru(dosya->veri);
    const bool pdf = dosya->veri.startsWith("%PDF");
    if (!pdf && resim != "image/png" && resim != "image/jpeg")
        return alanHatasi("dosya", QStringLiteral("Yalnızca PDF, PNG ya da JPEG dosyası yüklenebilir."));
    // The number is taken after the last check, so a refused upload does not use one up.
    b.id = d.sonrakiBeyanname++;
    b.dosya = Dosya{.ad = dosya->dosyaAdi.value_or(QStringLiteral("beyanname.pdf")),
                    .tur = pdf ? QByteArray("application/pdf") : resim,
                    .bayt = dosya->veri,
                    .bicim = pdf ? QStringLiteral("pdf") : QStringLiteral("resim")};
    // Put at the front, so the newest upload comes first in the list. This shifts the other
    // records, and pointers obtained from bul earlier no longer lead to the same declaration.
    d.beyannameler.insert(d.beyannameler.begin(), b);
    return zarfBasari(Json{{"id", b.id}, {"beyanname", beyannameJson(b)}},
                      QStringLiteral("Beyanname yüklendi."));
}

// A partial edit: a field missing from the body keeps its value. The contains test before each
// access is required, since reading a missing key from a const JSON object with [] is undefined.
DemoYanit guncelle(Durum &d, const DemoIstek &i) {
    Beyanname *b = bul(d, i);
    if (!b)
        return yok();
    const Json &g = i.govdeJson;
    if (!g.is_object())
        return zarfHata(422, QStringLiteral("Girilen bilgileri kontrol edin."));
    if (g.contains("baslik")) {
        const QString t = metin(g["baslik"]);
        if (t.isEmpty())
            return alanHatasi("baslik", QStringLiteral("Başlık girin."));
        b->baslik = t;
    }
    if (g.contains("aciklama"))
        b->aciklama = metin(g["aciklama"]);
    // An empty type falls back to "generic", as in yukle.
    if (g.contains("tur"))
        b->tur = metin(g["tur"]).isEmpty() ? QStringLiteral("generic") : metin(g["tur"]);
    if (g.contains("son_odeme_tarihi")) {
        const QDate gun = QDate::fromString(metin(g["son_odeme_tarihi"]), QStringLiteral("yyyy-MM-dd"));
        if (!gun.isValid())
            return alanHatasi("son_odeme_tarihi", QStringLiteral("Son ödeme tarihini girin."));
        b->sonOdeme = gun;
    }
    // An explicit null clears the amount, while leaving the key out keeps it.
    if (g.contains("tutar"))
        b->tutar = g["tutar"].is_null() ? std::nullopt : sayi(metin(g["tutar"]));
    if (g.contains("donem_yil"))
        b->yil = metin(g["donem_yil"]).toInt();
    if (g.contains("donem_ay"))
        b->ay = metin(g["donem_ay"]).toInt();
    // Cancelling is the one change of state possible here; other values of "durum" are ignored.
    // Paid and unpaid have handlers of their own, since they also set or clear the payment fields.
    if (g.contains("durum") && metin(g["durum"]) == u"iptal")
        b->durum = QStringLiteral("iptal");
    return zarfBasari(Json{{"id", b->id}, {"beyanname", beyannameJson(*b)}},
                      QStringLiteral("Beyanname güncellendi."));
}

// Marks a declaration paid and, when an account is given, writes the outflow to it. The checks of
// the booking stand before hareketYaz, so a refusal leaves neither a movement nor a changed
// declaration behind.
DemoYanit odendi(Durum &d, const DemoIstek &i) {
    Beyanname *b = bul(d, i);
    if (!b)
        return yok();
    // Paying a paid declaration again succeeds without a second movement, even under a new request
    // id; "degismedi" tells the client that nothing happened.
    if (b->durum == u"odendi")
        return zarfBasari(Json{{"id", b->id}, {"degismedi", true}, {"beyanname", beyannameJson(*b)}},
                          QStringLiteral("Beyanname zaten ödenmiş."));
    if (b->durum == u"iptal")
        return zarfHata(409, QStringLiteral("İptal edilmiş beyanname ödenemez."));
    const QDate gun = QDate::fromString(metin(i.alan("odeme_tarihi")), QStringLiteral("yyyy-MM-dd"));
    if (!gun.isValid())
        return alanHatasi("odeme_tarihi", QStringLiteral("Ödeme tarihini girin."));
    const std::optional<double> tutar = sayi(metin(i.alan("tutar")));
    // A missing, empty or unreadable account gives 0, which means the payment is recorded without
    // touching finance.
    const qint64 hesapId = metin(i.alan("hesap_id")).toLongLong();
    DemoFinans *finans = d.sunucu->finans();
    if (hesapId > 0) {
        // The extra right is asked for only when an account is named, so a user without it can
        // still mark a declaration paid without a booking.
        if (!yetkili(i, "finance.create"))
            return yetkiYok("finance.create");
        if (!finans || !finans->hesapVar(hesapId))
            return alanHatasi("hesap_id", QStringLiteral("Seçilen hesap bulunamadı ya da pasif."));
        // The amount in the body wins over the declaration's own. With 1500 declared, an empty
        // "tutar" books 1500 and "1200" books 1200; with neither known the result is 0 and is
        // refused, since a movement needs an amount.
        const double odenecek = tutar.value_or(b->tutar.value_or(0));
        if (odenecek <= 0)
            return alanHatasi("tutar", QStringLiteral("Hesaba işlemek için tutar girin."));
        // The name is copied into the declaration, so the list can show it without asking finance
        // again.
        QString hesapAdi;
        for (const Json &h : finans->hesaplar())
            if (h.value("id", qint64(0)) == hesapId)
                hesapAdi = QString::fromStdString(h.value("ad", std::string()));
        // giris = false makes this an outflow. kaynakRota carries the declaration's id, so the
        // movement can lead back to it: for id 7 it ends in "?id=7".
        finans->hareketYaz({.hesapId = hesapId,
                            .giris = false,
                            .tutar = odenecek,
                            .tarih = gun,
                            .tur = QStringLiteral("vergi"),
                            .aciklama = b->baslik,
                            .kaynakRota = QStringLiteral("/muhasebe/beyannameler?id=%1").arg(b->id),
                            .kaynakAdi = b->baslik});
        b->hesapId = hesapId;
        b->hesapAdi = hesapAdi;
        b->finansHareketId = d.sonrakiHareket++;
    }
    b->durum = QStringLiteral("odendi");
    b->odemeTarihi = gun;
    // Keeps what was really paid apart from the declared amount, which stays unchanged. When
    // neither is known it remains unset.
    b->odenen = tutar ? tutar : b->tutar;
    b->belgeNo = metin(i.alan("belge_no"));
    return zarfBasari(Json{{"id", b->id}, {"beyanname", beyannameJson(*b)}},
                      QStringLiteral("Beyanname ödendi olarak işaretlendi."));
}

// Takes a declaration from paid back to pending. One that is pending or cancelled is left alone
// and answered with "degismedi" true, so this cannot revive a cancelled one.
DemoYanit odenmedi(Durum &d, const DemoIstek &i) {
    Beyanname *b = bul(d, i);
    if (!b)
        return yok();
    const bool degismedi = b->durum != u"odendi";
    if (!degismedi) {
        // The payment fields go together with the state; otherwise beyannameJson would show a
        // pending declaration with a payment date and an account.
        b->durum = QStringLiteral("bekliyor");
        b->odemeTarihi = {};
        b->odenen.reset();
        b->hesapId = b->finansHareketId = 0;
        b->hesapAdi.clear();
    }
    return zarfBasari(Json{{"id", b->id}, {"degismedi", degismedi}}, QStringLiteral("Ödeme geri alındı."));
}

// Serves both the trash and the restore route. Just the flag changes: the record keeps its place,
// state and document, so restoring brings it back as it was. Repeating either call does no harm.
DemoYanit copDurumu(Durum &d, const DemoIstek &i, bool cop) {
    Beyanname *b = bul(d, i);
    if (!b)
        return yok();
    b->cop = cop;
    return zarfBasari(Json{{"id", b->id}}, cop ? QStringLiteral("Beyanname çöp kutusuna taşındı.")
                                               : QStringLiteral("Beyanname geri yüklendi."));
}

DemoYanit dosyaVer(Durum &d, const DemoIstek &i) {
    Beyanname *b = bul(d, i);
    if (!b)
        return yok();
    if (!b->dosya)
        return zarfHata(404, QStringLiteral("Bu beyannamenin dosyası yok."));
    // The reference is not const because dosyaBaytlari may draw the bytes on the first request and
    // keep them in the record.
    Dosya &f = *b->dosya;
    DemoYanit y = DemoYanit::ham(dosyaBaytlari(f, *b), f.tur);
    // A header value cannot carry letters outside ASCII reliably, so the name is sent
    // percent-encoded as UTF-8: "Kasım.pdf" becomes "Kas%C4%B1m.pdf".
    const QByteArray kodlu = QUrl::toPercentEncoding(f.ad);
    // Three ways of naming the file, so that a client can be tried against each: a plain name
    // beside the encoded one, the encoded one alone, and none, where the client has to choose a
    // name itself.
    switch (f.adBicimi) {
    case AdBicimi::duz:
        y.baslikEkle("Content-Disposition",
                     "attachment; filename=\"" + f.ad.toUtf8() + "\"; filename*=UTF-8''" + kodlu);
        break;
    case AdBicimi::yildizli:
        y.baslikEkle("Content-Disposition", "attachment; filename*=UTF-8''" + kodlu);
        break;
    case AdBicimi::adsiz:
        y.baslikEkle("Content-Disposition", "attachment");
        break;
    }
    return y;
}

} // namespace

void kaydet(DemoSunucu &s) {
    auto d = std::make_shared<Durum>();
    // A plain pointer: the server has to outlive the state. The state itself is shared by the
    // route handlers, which keep it alive after this function returns.
    d->sunucu = &s;
    d->sayi = s.ayarlar().beyannameSayisi;
    d->eskiSunucu = s.ayarlar().muhasebeEskiSunucu;
    // The declarations are made before the first request that reaches one of these routes, so a
    // run that never asks for them never pays for them.
    const DemoSunucu::IlkIstekte ilkIstekte(s);
    s.yuklenince([d](DemoVeri &) { uret(*d); });

    s.yol("GET", "/muhasebe/beyannameler", sar(d, "accounting.view", [](Durum &d, const DemoIstek &i) {
              // Only the exact text "true" shows the trash; anything else shows the records
              // outside it. The summary below does not depend on this choice.
              const bool cop = i.sorguDegeri(QStringLiteral("cop")) == u"true";
              Json liste = Json::array();
              for (const Beyanname &b : d.beyannameler)
                  if (b.cop == cop)
                      liste.push_back(beyannameJson(b));
              // Without a finance module the account list is empty, and odendi then refuses a
              // payment that names an account.
              DemoFinans *finans = d.sunucu->finans();
              return zarfBasari(Json{{"liste", liste},
                                     {"ozet", ozetJson(d)},
                                     {"turler", turlerJson()},
                                     {"hesaplar", finans ? finans->hesaplar() : Json::array()},
                                     {"izinler",
                                      {{"duzenle", yetkili(i, "accounting.edit")},
                                       {"yukle", yetkili(i, "accounting.edit")},
                                       {"kasa_geri_al", yetkili(i, "finance.delete")}}}});
          }));
    s.yol("POST", "/muhasebe/beyannameler", tekrarsiz(d, "accounting.edit", QStringLiteral("yukle"), yukle));
    s.yol("POST", "/muhasebe/beyannameler/:id",
          tekrarsiz(d, "accounting.edit", QStringLiteral("guncelle"), guncelle));
    s.yol("POST", "/muhasebe/beyannameler/:id/odendi",
          tekrarsiz(d, "accounting.edit", QStringLiteral("odendi"), odendi));
    s.yol("POST", "/muhasebe/beyannameler/:id/odenmedi",
          tekrarsiz(d, "accounting.edit", QStringLiteral("odenmedi"), odenmedi));
    s.yol("POST", "/muhasebe/beyannameler/:id/sil",
          tekrarsiz(d, "accounting.edit", QStringLiteral("sil"),
                    [](Durum &d, const DemoIstek &i) { return copDurumu(d, i, true); }));
    s.yol("POST", "/muhasebe/beyannameler/:id/geri-yukle",
          tekrarsiz(d, "accounting.edit", QStringLiteral("geri-yukle"),
                    [](Durum &d, const DemoIstek &i) { return copDurumu(d, i, false); }));
    s.yol("GET", "/muhasebe/beyannameler/:id/dosya", sar(d, "accounting.view", dosyaVer));

    s.yol("GET", "/muhasebe/vergi-devir", sar(d, "accounting.view", [](Durum &d, const DemoIstek &i) {
              Json liste = Json::array();
              for (const Devir &v : d.devirler)
                  liste.push_back(devirJson(v));
              return zarfBasari(
                  Json{{"turler", vergiTurleriJson()},
                       {"liste", liste},
                       {"izinler", {{"yonet", yetkili(i, "accounting.tax_settings")}}},
                       {"aciklama",
                        "Açılış ve devir bakiyeleri KDV raporunun aylık devir zincirinin başlangıcıdır."}});
          }));
    s.yol("POST", "/muhasebe/vergi-devir",
          tekrarsiz(d, "accounting.tax_settings", QStringLiteral("devir"), [](Durum &d, const DemoIstek &i) {
              // Filled apart from the list, so a refused body leaves the list and the number
              // counter as they were.
              Devir v;
              if (auto hata = devirOku(i, v))
                  return *hata;
              v.id = d.sonrakiDevir++;
              v.olusturan = QString::fromStdString(i.kullanici.value("name", std::string()));
              v.olusturma = v.guncelleme = demoSimdi();
              // pasifle runs on the stored record after the push. Its id is already set, which is
              // what keeps the new record active while the older one of the same period is
              // switched off.
              d.devirler.push_back(v);
              const Json pasif = pasifle(d, d.devirler.back());
              return zarfBasari(Json{{"id", v.id}, {"kayit", devirJson(v)}, {"pasiflenen", pasif}},
                                QStringLiteral("Kayıt eklendi."));
          }));
    s.yol("POST", "/muhasebe/vergi-devir/:id",
          tekrarsiz(d, "accounting.tax_settings", QStringLiteral("devir"), [](Durum &d, const DemoIstek &i) {
              Devir *v = devirBul(d, i);
              if (!v)
                  return zarfHata(404, QStringLiteral("Kayıt bulunamadı."));
              // Edited as a copy, because devirOku writes fields before it has checked them all;
              // the stored record is replaced only after success. The copy also keeps the id, the
              // creator and the creation time, which devirOku does not set.
              Devir yeni = *v;
              if (auto hata = devirOku(i, yeni))
                  return *hata;
              yeni.guncelleme = demoSimdi();
              *v = yeni;
              // An edit can move an active record into another kind or period, so the clash is
              // looked for with the new values.
              const Json pasif = pasifle(d, yeni);
              return zarfBasari(Json{{"id", yeni.id}, {"kayit", devirJson(yeni)}, {"pasiflenen", pasif}},
                                QStringLiteral("Kayıt güncellendi."));
          }));
    // Registers the two opposite routes with one body. The handler captures aktif by value,
    // because it runs long after the loop has ended.
    for (const bool aktif : {true, false})
        s.yol("POST",
              aktif ? QStringLiteral("/muhasebe/vergi-devir/:id/aktifle")
                    : QStringLiteral("/muhasebe/vergi-devir/:id/pasifle"),
              tekrarsiz(
                  d, "accounting.tax_settings", aktif ? QStringLiteral("aktifle") : QStringLiteral("pasifle"),
                  [aktif](Durum &d, const DemoIstek &i) {
                      Devir *v = devirBul(d, i);
                      if (!v)
                          return zarfHata(404, QStringLiteral("Kayıt bulunamadı."));
                      // Has to be read before the next line overwrites the flag.
                      const bool degismedi = v->aktif == aktif;
                      v->aktif = aktif;
                      v->guncelleme = demoSimdi();
                      // When the record was just made passive this returns an empty list, so
                      // "pasiflenen" is present in both answers.
                      const Json pasif = pasifle(d, *v);
                      return zarfBasari(Json{{"id", v->id}, {"degismedi", degismedi}, {"pasiflenen", pasif}},
                                        aktif ? QStringLiteral("Kayıt etkinleştirildi.")
                                              : QStringLiteral("Kayıt pasifleştirildi."));
                  }));

    // Set before the report routes receive the state.
    d->raporlarYalin = s.ayarlar().raporlarYalin;
    raporlariKaydet(s, d);

    // Not wrapped in sar, so it still answers while the old-server mode is on; otherwise the mode
    // could not be switched off again.
    s.kokYol("POST", "/_demo/muhasebe", [d](const DemoIstek &i) {
        // A root route's body is read here: the stand-in parses only those under "/api/mobile".
        const Json g = jsonOku(i.govde);
        // A body without the key changes nothing and just reports the current mode. With the key,
        // only a JSON true turns the mode on; any other value turns it off.
        if (g.is_object() && g.contains("eski_sunucu"))
            d->eskiSunucu = g["eski_sunucu"] == Json(true);
        return zarfBasari(Json{{"eski_sunucu", d->eskiSunucu}});
    });
}

} // namespace tarvix::demo::muhasebe
