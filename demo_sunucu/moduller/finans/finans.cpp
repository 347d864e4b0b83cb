// Cash and bank (moduller/finans): the company's accounts (cash boxes, banks, a card terminal, a
// credit card, one inactive, one without movements) and about 5,000 movements over two years made
// on the first request from a fixed seed ("--finans-hareket N" up to 200,000): manual entries,
// transfer pairs, collections and payments that lead to the account cards, expenses, cheques, taxes
// and staff payments; the card's statement paid monthly from the bank and the takings that keep
// every cash box and bank above what it keeps (finans_uretici.cpp). The stand-in computes every
// balance, running balance and period total. A new movement and a transfer are carried out once per
// "istek_anahtari" (the same key with the same body answers the first answer, with another body
// 409); every other write once per "X-Istek-Kimligi". Every route needs its right ("finance.view" …
// "finance.export", or the "nakit." alias; the owner holds all), else 403 naming it in "yetenek";
// the lists carry the user's "izinler". POST "/_demo/finans" {"eski_sunucu": true} (or
// "--finans-eski-sunucu") makes every "/finans/" path an HTML 404, as on a server without the
// module; GET "/_demo/finans/virmanlar" and "/_demo/finans/hareketler" list what was written for
// tests.
#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/demo_tekrar.h"
#include "demo_sunucu/moduller/finans/finans_ic.h"

#include <QLocale>

#include <cmath>
#include <memory>

namespace tarvix::demo::finans {

// Shared by the writes that carry "X-Istek-Kimligi". With govdeyleKarsilastir set the body counts
// as well as the id, and the code and message here answer an id reused for something else.
const TekrarKurali kIstekler{.belge = QStringLiteral("finans/istekler"),
                             .alan = "",
                             .cakismaKodu = QStringLiteral("istek_kimligi_cakisma"),
                             .cakismaMesaji =
                                 QStringLiteral("Bu istek kimliği başka bir işlemle kullanılmış."),
                             .govdeyleKarsilastir = true};

const QString kYetkiYok = QStringLiteral("Bu işlem için yetkiniz yok.");

// Both checks for an object matter, since a request may come without a user and "access" may hold
// another type; either case means not an owner.
bool sahip(const DemoIstek &i) {
    const Json e = i.kullanici.is_object() ? i.kullanici.value("access", Json::object()) : Json::object();
    return e.is_object() && (e.value("is_owner", false) || e.value("is_super_admin", false));
}

// Three ways in, tried in turn: owner, "finance." right, "nakit." alias. For "edit" that is
// "finance.edit" or "nakit.edit".
bool yetkili(const DemoIstek &i, const char *eylem) {
    const std::string e = eylem;
    return sahip(i) || demoYetkili(i, ("finance." + e).c_str()) || demoYetkili(i, ("nakit." + e).c_str());
}

// Asks yetkili for each action, so the flags sent to the client match what rota will accept.
// "hesap" repeats "create", the right that the route for a new account demands.
Json izinler(const DemoIstek &i) {
    Json m = Json::object();
    for (const char *e : {"view", "create", "edit", "delete", "export"})
        m[e] = yetkili(i, e);
    m["hesap"] = m["create"];
    return m;
}

// Reads an id from a number or from text: 12 and " 12 " give 12, and 3.9 gives 3. Text that is not
// a whole number, null and other types give 0, so a caller cannot tell bad input from a zero.
qint64 tam(const Json &v) {
    if (v.is_number_integer())
        return v.get<qint64>();
    if (v.is_number())
        return qint64(v.get<double>());
    if (v.is_string()) {
        bool ok = false;
        const qint64 s = QString::fromStdString(v.get<std::string>()).trimmed().toLongLong(&ok);
        return ok ? s : 0;
    }
    return 0;
}

// Takes the decimal comma as well as the point: "12,50" gives 12.5. Thousands separators are not
// removed, so "1.250,00" turns into "1.250.00", fails to parse and gives 0, which the amount
// checks of movements and transfers then refuse.
double sayi(const Json &v) {
    if (v.is_number())
        return v.get<double>();
    if (v.is_string()) {
        bool ok = false;
        const double s =
            QString::fromStdString(v.get<std::string>()).trimmed().replace(u',', u'.').toDouble(&ok);
        return ok ? s : 0;
    }
    return 0;
}

// Anything but a string, null included, reads as empty text, so required fields need just one
// check for emptiness.
QString metin(const Json &v) {
    return v.is_string() ? QString::fromStdString(v.get<std::string>()).trimmed() : QString();
}

QString kucuk(const QString &s) {
    QString k = s;
    k.replace(u'I', u'ı').replace(QChar(0x130), u'i');
    return k.toLower();
}

namespace {

QString gun(const QDate &g) {
    return g.toString(Qt::ISODate);
}

} // namespace

DemoYanit yetkiYok(const char *eylem) {
    return zarfHata(403, kYetkiYok, Json{{"data", {{"yetenek", std::string("finance.") + eylem}}}});
}

// The message goes out twice, as the answer's own message and under data.hatalar with the field's
// name as key, so a form can show it beside the right input.
DemoYanit alanHatasi(const char *alan, const QString &mesaj) {
    return zarfHata(422, mesaj, Json{{"data", {{"hatalar", {{alan, mesaj.toStdString()}}}}}});
}

// The frame of every finance route: the old-server switch, the generated data, the right.
DemoIsleyici rota(Baglam b, const char *eylem, Is is) {
    // The handler keeps a copy of b, and with it a share of the state, for as long as the route
    // exists. eylem is kept as a bare pointer, so callers must pass a string literal or something
    // that lives as long.
    return [b, eylem, is](const DemoIstek &i) {
        // Checked before anything else, so a server playing the old one neither generates data nor
        // answers with a refusal of rights.
        if (b.d->eskiSunucu)
            return DemoYanit::ham("<html><body><h1>404 Not Found</h1></body></html>",
                                  "text/html; charset=utf-8", 404);
        // Runs for every request, so the data is there whichever route is asked first. Wherever
        // both generators are called, uret goes before masrafUret; keep that order, since both
        // work on the same state.
        uret(*b.d, b.sunucu->veri());
        masrafUret(*b.d, b.sunucu->veri());
        // The right is checked inside the common frame, ahead of the handler and of any repeat
        // handling, so a repeated write needs the right as well.
        if (!yetkili(i, eylem))
            return yetkiYok(eylem);
        return is(*b.d, i);
    };
}

// A write carried out once per request id when it carries one.
DemoIsleyici tekrarsiz(Baglam b, const char *eylem, const QString &tur, Is is) {
    // Built on rota, so switch, data and right are dealt with before the request id is looked at.
    // The scope joins tur and the path, for example "hesap:/finans/hesaplar/3", which keeps the
    // same id sent for account 4 a separate operation.
    return rota(b, eylem, [b, tur, is](Durum &d, const DemoIstek &i) {
        const QString kimlik = QString::fromLatin1(i.baslik("X-Istek-Kimligi")).trimmed();
        // Without an id there is nothing to recognise a repeat by, and the write is carried out
        // each time.
        if (kimlik.isEmpty())
            return is(d, i);
        return tekrarsizYaz(b.sunucu->veri(), kIstekler, tur + u':' + i.yol, kimlik, i, QString(),
                            [&] { return is(d, i); });
    });
}

// A new movement or transfer: once per request key ("istek_anahtari"), else once per request id.
DemoIsleyici anahtarli(Baglam b, const QString &tur, Is is) {
    return rota(b, "create", [b, tur, is](Durum &d, const DemoIstek &i) {
        const std::string anahtar = metin(i.alan("istek_anahtari")).toStdString();
        // The key in the body takes precedence; the header is looked at only when the body has
        // none. With neither, each request writes anew.
        if (anahtar.empty()) {
            const QString kimlik = QString::fromLatin1(i.baslik("X-Istek-Kimligi")).trimmed();
            if (kimlik.isEmpty())
                return is(d, i);
            return tekrarsizYaz(b.sunucu->veri(), kIstekler, tur, kimlik, i, QString(),
                                [&] { return is(d, i); });
        }
        // The stored comparison text begins with tur because movements and transfers share
        // d.anahtarlar: a key first used for a movement and then for a transfer is a conflict even
        // if the bodies were equal.
        const std::string govde = tur.toStdString() + ':' + idsizGovde(i.govdeJson, "istek_anahtari");
        if (const auto it = d.anahtarlar.find(anahtar); it != d.anahtarlar.end()) {
            if (it->second.first != govde)
                return zarfHata(409, QStringLiteral("Bu istek anahtarı başka bir işlemle kullanılmış."),
                                Json{{"code", "istek_anahtari_cakisma"}});
            // A repeat answers with the data kept from the first time, including the balances as
            // they were then, and marks it with "tekrar". Nothing is written or calculated again.
            Json veri = it->second.second;
            veri["tekrar"] = true;
            return zarfBasari(veri, QString::fromStdString(veri.value("_kayit_mesaji", std::string())));
        }
        DemoYanit y = is(d, i);
        // Only a successful answer is remembered. A refused request leaves its key free, so the
        // user can correct the amount and send the same key again.
        if (y.durum < 400 && y.govde.is_object() && y.govde.value("success", false)) {
            Json veri = y.govde.value("data", Json::object());
            // The message lies outside "data", so it is kept under a name of its own in the stored
            // copy for the repeat to send. The first answer itself goes out unchanged.
            veri["_kayit_mesaji"] = y.govde.value("message", std::string());
            d.anahtarlar[anahtar] = {govde, veri};
        }
        return y;
    });
}

namespace {

// Returns a copy of the account with the calculated fields added; the stored record holds none of
// them. An account without an entry in bakiyeler shows its opening balance, and one without
// movements gets an empty last date.
Json hesapJson(Durum &d, const Json &h) {
    bakiyeleriHesapla(d);
    const qint64 id = h.value("id", qint64(0));
    Json o = h;
    o["durum"] = h.value("aktif", true);
    o["bakiye"] = d.bakiyeler.value(id, h.value("acilis_bakiyesi", 0.0));
    o["hareket_sayisi"] = d.hareketSayilari.value(id);
    const QDate son = d.sonHareketler.value(id);
    o["son_hareket_tarihi"] = son.isValid() ? gun(son).toStdString() : "";
    return o;
}

// An id that matches no account gives an empty name, so a list can still show the movement.
QString hesapAdi(Durum &d, qint64 id) {
    const Json *h = hesapBul(d, id);
    return h ? QString::fromStdString(h->value("ad", std::string())) : QString();
}

// "bakiye" is the running balance held in the movement itself, so bakiyeleriHesapla has to run
// after the last change and before this is called. The opposite account, source route and source
// are added only when the movement has them.
Json hareketJson(Durum &d, const Hareket &h) {
    Json o{{"id", h.id},
           {"hesap_id", h.hesapId},
           {"hesap_adi", hesapAdi(d, h.hesapId).toStdString()},
           {"islem_tarihi", gun(h.tarih).toStdString()},
           {"yon", h.giris ? "giris" : "cikis"},
           {"islem_turu", h.tur.toStdString()},
           {"tutar", h.tutar},
           {"aciklama", h.aciklama.toStdString()},
           {"belge_no", h.belgeNo.toStdString()},
           {"virman_grup", h.virmanGrup.toStdString()},
           {"ref_type", h.refTuru.toStdString()},
           {"kullanici_adi", h.kullanici.toStdString()},
           {"bakiye", h.bakiye}};
    if (h.karsiHesapId) {
        o["karsi_hesap_id"] = h.karsiHesapId;
        o["karsi_hesap_adi"] = hesapAdi(d, h.karsiHesapId).toStdString();
    }
    if (!h.kaynakRota.isEmpty())
        o["kaynak_rota"] = h.kaynakRota.toStdString();
    if (!h.refTuru.isEmpty())
        o["kaynak"] = {{"ad", h.kaynakAdi.toStdString()}, {"tur", h.refTuru.toStdString()}};
    return o;
}

// One filter for the list and the export, so both select the same rows. A default value means no
// restriction: account 0 is every account, and an invalid date leaves that side of the period
// open.
struct Suzgec {
    qint64 hesapId = 0;
    QDate bas, bit;
    QString tur, yon, q;

    // Unreadable input is not refused: a bad account number becomes 0 and a bad date becomes
    // invalid, both of which switch that condition off. The search term is lowered with kucuk to
    // suit aramaMetni.
    static Suzgec oku(const DemoIstek &i) {
        Suzgec s;
        s.hesapId = i.sorguDegeri(QStringLiteral("hesap_id")).toLongLong();
        s.bas = QDate::fromString(i.sorguDegeri(QStringLiteral("bas")), Qt::ISODate);
        s.bit = QDate::fromString(i.sorguDegeri(QStringLiteral("bit")), Qt::ISODate);
        s.tur = i.sorguDegeri(QStringLiteral("tur"));
        s.yon = i.sorguDegeri(QStringLiteral("yon"));
        s.q = kucuk(i.sorguDegeri(QStringLiteral("q")).trimmed());
        return s;
    }
    // Both dates are inclusive. "virman" stands for both legs, virman_giris and virman_cikis,
    // while any other type must match exactly. A direction other than "giris" or "cikis" filters
    // nothing.
    bool uyar(const Hareket &h) const {
        if (hesapId > 0 && h.hesapId != hesapId)
            return false;
        if (bas.isValid() && h.tarih < bas)
            return false;
        if (bit.isValid() && h.tarih > bit)
            return false;
        if (!tur.isEmpty() && (tur == u"virman" ? !h.tur.startsWith(u"virman") : h.tur != tur))
            return false;
        if (yon == u"giris" && !h.giris)
            return false;
        if (yon == u"cikis" && h.giris)
            return false;
        return q.isEmpty() || h.aramaMetni.contains(q);
    }
};

// The matching movements, newest first: the kept order walked backwards, nothing sorted.
std::vector<const Hareket *> suz(Durum &d, const Suzgec &s) {
    // Balances first, because the export prints each movement's running balance. The result holds
    // pointers into d.hareketler and must be used up before a movement is added or erased.
    bakiyeleriHesapla(d);
    std::vector<const Hareket *> sonuc;
    const std::vector<size_t> &sira = siraIcin(d, s.hesapId);
    for (auto it = sira.rbegin(); it != sira.rend(); ++it)
        if (const Hareket &h = d.hareketler[*it]; s.uyar(h))
            sonuc.push_back(&h);
    return sonuc;
}

// Answers one page together with totals for everything that matches. The walk therefore goes
// through the whole order and does not stop when the page is full.
DemoYanit hareketler(Durum &d, const DemoIstek &i) {
    const Suzgec s = Suzgec::oku(i);
    // A missing, unreadable or negative page becomes 1, which also keeps the offset below from
    // going negative.
    const int sayfa = std::max(1, i.sorguDegeri(QStringLiteral("sayfa")).toInt());
    int limit = i.sorguDegeri(QStringLiteral("limit")).toInt();
    // Missing or below 1 gives 50, and 200 is the most: 500 asked for gives 200. The size applied
    // goes back in "sayfa_boyutu".
    limit = limit < 1 ? 50 : std::min(limit, 200);
    bakiyeleriHesapla(d);
    // One walk: the page's rows, the period's totals and, for one account, what it carried in.
    const size_t ilk = size_t(sayfa - 1) * size_t(limit);
    size_t eslesen = 0;
    double giris = 0, cikis = 0, devir = 0, donem = 0;
    Json items = Json::array();
    const std::vector<size_t> &sira = siraIcin(d, s.hesapId);
    for (auto it = sira.rbegin(); it != sira.rend(); ++it) {
        const Hareket &h = d.hareketler[*it];
        // Summed before the filter, so type, direction and search do not affect the account's
        // carried and closing balances. With an opening balance of 1000, +200 before the period
        // and -50 within it, devir is 1200 and kapanis 1150, even if the search hides the -50.
        // Movements after the end date count in neither.
        if (s.hesapId > 0 && h.hesapId == s.hesapId) {
            const double etki = h.giris ? h.tutar : -h.tutar;
            if (s.bas.isValid() && h.tarih < s.bas)
                devir += etki;
            else if (!s.bit.isValid() || h.tarih <= s.bit)
                donem += etki;
        }
        if (!s.uyar(h))
            continue;
        (h.giris ? giris : cikis) += h.tutar;
        // eslesen counts the matches seen so far: page 3 of 50 has ilk 100 and takes the 101st to
        // the 150th. A page past the end gives no rows but keeps the right total.
        if (eslesen >= ilk && items.size() < size_t(limit))
            items.push_back(hareketJson(d, h));
        ++eslesen;
    }
    Json ozet{{"giris", yuvarla(giris)}, {"cikis", yuvarla(cikis)}, {"net", yuvarla(giris - cikis)}};
    // "devir" and "kapanis" make sense for one known account only, so they are left out for all
    // accounts together and for an unknown id.
    if (const Json *h = s.hesapId > 0 ? hesapBul(d, s.hesapId) : nullptr) {
        devir += h->value("acilis_bakiyesi", 0.0);
        ozet["devir"] = yuvarla(devir);
        ozet["kapanis"] = yuvarla(devir + donem);
    }
    return zarfBasari(Json{{"items", items},
                           {"toplam", eslesen},
                           {"sayfa", sayfa},
                           {"sayfa_boyutu", limit},
                           {"ozet", ozet},
                           {"yuruyen_bakiye", true},
                           {"izinler", izinler(i)}});
}

} // namespace

// A cell that begins with =, +, - or @ would be run as a formula by spreadsheet programs; the
// apostrophe makes it text. Inner quotes are doubled as CSV needs: =A1 becomes "'=A1" with its
// quotes.
QString csvHucre(QString m) {
    if (!m.isEmpty() && QStringView(u"=+-@").contains(m.front()))
        m.prepend(u'\'');
    return u'"' + m.replace(u'"', QStringLiteral("\"\"")) + u'"';
}

namespace {

DemoYanit disaAktar(Durum &d, const DemoIstek &i) {
    // Takes the same filter as the list but no page, so every matching movement is exported.
    const std::vector<const Hareket *> liste = suz(d, Suzgec::oku(i));
    const QLocale tr(QLocale::Turkish, QLocale::Turkey);
    // The byte order mark at the start lets spreadsheet programs recognise UTF-8, and the
    // semicolon separates the cells because Turkish amounts contain a comma, as in 1.234,50.
    QString csv = QStringLiteral("\uFEFFTarih;Hesap;İşlem;Yön;Tutar;Bakiye;Açıklama;Belge No\r\n");
    // Amounts are written without a sign; the direction column says which way the money went. Free
    // text goes through csvHucre, while dates, types and numbers are written bare.
    for (const Hareket *h : liste)
        csv += QStringList{h->tarih.toString(QStringLiteral("dd.MM.yyyy")),
                           csvHucre(hesapAdi(d, h->hesapId)),
                           h->tur,
                           h->giris ? QStringLiteral("Giriş") : QStringLiteral("Çıkış"),
                           tr.toString(h->tutar, 'f', 2),
                           tr.toString(h->bakiye, 'f', 2),
                           csvHucre(h->aciklama),
                           csvHucre(h->belgeNo)}
                   .join(u';') +
               QStringLiteral("\r\n");
    return DemoYanit::ham(csv.toUtf8(), "text/csv; charset=utf-8")
        .baslikEkle("Content-Disposition",
                    "attachment; filename=\"kasa-banka-hareketleri-" + gun(demoBugun()).toUtf8() + ".csv\"");
}

// The balances of the accounts a write touched, and the first one's as "hesap_bakiye".
Json bakiyeYaniti(Durum &d, std::initializer_list<qint64> hesaplar, Json veri = Json::object()) {
    // The version goes up before the recalculation, so the balances sent back include the write
    // just made. Callers change the data first and call this afterwards.
    ++d.surum;
    bakiyeleriHesapla(d);
    Json b = Json::object();
    // Zeros are skipped, so a caller can pass 0 for a second account that does not exist, and the
    // same id given twice ends up as one key.
    for (qint64 id : hesaplar)
        if (id > 0)
            b[std::to_string(id)] = d.bakiyeler.value(id);
    veri["hesap_bakiyeleri"] = b;
    // Reads the first element without a check, so the list must not be empty, and the account that
    // matters most has to come first.
    veri["hesap_bakiye"] = d.bakiyeler.value(*hesaplar.begin());
    return veri;
}

// Returns a pointer into d.hareketler, or null. Adding or erasing movements can make it invalid,
// so copy what is needed before doing either.
Hareket *hareketBul(Durum &d, qint64 id) {
    for (Hareket &h : d.hareketler)
        if (h.id == id)
            return &h;
    return nullptr;
}

// Sends name, type and route of the record the movement came from, so the client can lead the user
// to where it can be changed.
DemoYanit kaynaktanHata(const Hareket &h) {
    return zarfHata(409, QStringLiteral("Bu hareket başka bir kayıttan oluştu; burada değiştirilemez."),
                    Json{{"data",
                          {{"kaynak",
                            {{"ad", h.kaynakAdi.toStdString()},
                             {"tur", h.refTuru.toStdString()},
                             {"rota", h.kaynakRota.toStdString()}}}}}});
}

// The movement's fields from a body; a refusal when one does not hold.
std::optional<DemoYanit> hareketOku(Durum &d, const DemoIstek &i, Hareket &h, bool yeni) {
    // Writes into h field by field and stops at the first refusal, leaving the earlier fields
    // changed. Callers must therefore pass a fresh movement or a copy, not the stored one.
    const Json &g = i.govdeJson;
    // The pattern for every field here: a new movement has to bring it, while an edit touches it
    // only if the body contains it.
    if (yeni || g.contains("hesap_id")) {
        const Json *hesap = hesapBul(d, tam(i.alan("hesap_id")));
        if (!hesap)
            return alanHatasi("hesap_id", QStringLiteral("Hesap seçin."));
        if (!hesap->value("aktif", true))
            return alanHatasi("hesap_id", QStringLiteral("Pasif hesaba hareket girilemez."));
        h.hesapId = hesap->value("id", qint64(0));
    }
    if (yeni || g.contains("yon")) {
        const QString yon = metin(i.alan("yon"));
        if (yon != u"giris" && yon != u"cikis")
            return alanHatasi("yon", QStringLiteral("Yön giriş ya da çıkış olmalı."));
        h.giris = yon == u"giris";
    }
    if (yeni || g.contains("tutar")) {
        // Rounded before the check, so 0.004 becomes 0 and is refused. Written as !(t > 0) rather
        // than t <= 0, the test also refuses a value that is not a number.
        const double t = yuvarla(sayi(i.alan("tutar")));
        if (!(t > 0))
            return alanHatasi("tutar", QStringLiteral("Tutar sıfırdan büyük olmalı."));
        h.tutar = t;
    }
    if (yeni || g.contains("islem_tarihi")) {
        const QDate t = QDate::fromString(metin(i.alan("islem_tarihi")), Qt::ISODate);
        if (!t.isValid())
            return alanHatasi("islem_tarihi", QStringLiteral("Geçerli bir tarih girin."));
        h.tarih = t;
    }
    if (yeni || g.contains("aciklama"))
        h.aciklama = metin(i.alan("aciklama"));
    if (yeni || g.contains("belge_no"))
        h.belgeNo = metin(i.alan("belge_no"));
    // Rebuilt every time, since an edit may have changed just one of the two texts; otherwise the
    // search would go on finding the old one.
    h.aramaMetni = kucuk(h.aciklama + u' ' + h.belgeNo);
    return std::nullopt;
}

} // namespace

QString kullaniciAdi(const DemoIstek &i) {
    return i.kullanici.is_object() ? QString::fromStdString(i.kullanici.value("name", std::string()))
                                   : QString();
}

// Kept on each written movement so that the test listings at the end can tell written movements
// from those without a request id.
QString islemId(const DemoIstek &i) {
    return QString::fromLatin1(i.baslik("X-Istek-Kimligi")).trimmed();
}

namespace {

DemoYanit hareketEkle(Durum &d, const DemoIstek &i) {
    Hareket h;
    h.tur = QStringLiteral("manuel");
    // Checked before an id is taken, so a refused entry leaves neither a gap in the ids nor a
    // movement behind.
    if (auto ret = hareketOku(d, i, h, true))
        return *ret;
    h.id = d.sonrakiHareket++;
    h.kullanici = kullaniciAdi(i);
    h.islemId = islemId(i);
    d.hareketler.push_back(h);
    Json veri = bakiyeYaniti(d, {h.hesapId});
    // Reads the stored movement, not the local h: the recalculation in bakiyeYaniti sets the
    // running balance on the stored one.
    veri["hareket"] = hareketJson(d, d.hareketler.back());
    return zarfBasari(veri, QStringLiteral("Hareket kaydedildi"));
}

DemoYanit hareketDuzenle(Durum &d, const DemoIstek &i) {
    Hareket *h = hareketBul(d, i.parametre(QStringLiteral("id")).toLongLong());
    if (!h)
        return zarfHata(404, QStringLiteral("Hareket bulunamadı."));
    // A movement with a source must stay in step with that record, and a transfer with its other
    // leg. Both are refused with 409 before the body is read.
    if (h->refli())
        return kaynaktanHata(*h);
    if (!h->virmanGrup.isEmpty())
        return zarfHata(409, QStringLiteral("Virman kayıtları düzenlenemez; silip yeniden girin."));
    // An edit may move the movement to another account, so the old one is remembered and both
    // balances go into the answer.
    const qint64 eski = h->hesapId;
    // The edit is made on a copy that replaces the original only once every field has passed.
    Hareket yeni = *h;
    if (auto ret = hareketOku(d, i, yeni, false))
        return *ret;
    *h = yeni;
    Json veri = bakiyeYaniti(d, {h->hesapId, eski});
    veri["hareket"] = hareketJson(d, *h);
    return zarfBasari(veri, QStringLiteral("Hareket güncellendi"));
}

DemoYanit hareketSil(Durum &d, const DemoIstek &i) {
    Hareket *h = hareketBul(d, i.parametre(QStringLiteral("id")).toLongLong());
    if (!h)
        return zarfHata(404, QStringLiteral("Hareket bulunamadı."));
    if (h->refli())
        return kaynaktanHata(*h);
    // Copied out beforehand because h points into the container that is about to lose elements.
    const QString grup = h->virmanGrup;
    const qint64 id = h->id;
    std::vector<qint64> hesaplar;
    std::erase_if(d.hareketler, [&](const Hareket &m) {
        // Deleting either leg of a transfer removes both, so no account keeps half of one. The
        // test for an empty group is essential: without it, deleting an ordinary movement would
        // match every other movement that has no group.
        const bool sil = m.id == id || (!grup.isEmpty() && m.virmanGrup == grup);
        if (sil)
            hesaplar.push_back(m.hesapId);
        return sil;
    });
    // A transfer yields two accounts and a single movement one; the 0 for the missing second is
    // skipped by bakiyeYaniti.
    const qint64 a = hesaplar.empty() ? 0 : hesaplar[0], b = hesaplar.size() > 1 ? hesaplar[1] : 0;
    return zarfBasari(bakiyeYaniti(d, {a, b}),
                      grup.isEmpty() ? QStringLiteral("Hareket silindi") : QStringLiteral("Virman silindi"));
}

// Writes a transfer as two movements with the same group, date and amount, one out of the source
// and one into the target. Everything is validated before the group number and ids are taken.
DemoYanit virman(Durum &d, const DemoIstek &i) {
    const Json *kaynak = hesapBul(d, tam(i.alan("kaynak_id")));
    const Json *hedef = hesapBul(d, tam(i.alan("hedef_id")));
    if (!kaynak || !kaynak->value("aktif", true))
        return alanHatasi("kaynak_id", QStringLiteral("Kaynak hesabı seçin."));
    if (!hedef || !hedef->value("aktif", true))
        return alanHatasi("hedef_id", QStringLiteral("Hedef hesabı seçin."));
    // Comparing pointers is enough, since hesapBul gives the address of the stored account and
    // equal ids lead to the same one.
    if (kaynak == hedef)
        return alanHatasi("hedef_id", QStringLiteral("Kaynak ve hedef aynı hesap olamaz."));
    const double tutar = yuvarla(sayi(i.alan("tutar")));
    if (!(tutar > 0))
        return alanHatasi("tutar", QStringLiteral("Tutar sıfırdan büyük olmalı."));
    const QDate tarih = QDate::fromString(metin(i.alan("islem_tarihi")), Qt::ISODate);
    if (!tarih.isValid())
        return alanHatasi("islem_tarihi", QStringLiteral("Geçerli bir tarih girin."));
    Hareket cikis;
    cikis.hesapId = kaynak->value("id", qint64(0));
    cikis.karsiHesapId = hedef->value("id", qint64(0));
    cikis.tarih = tarih;
    cikis.giris = false;
    cikis.tur = QStringLiteral("virman_cikis");
    cikis.tutar = tutar;
    cikis.aciklama = metin(i.alan("aciklama"));
    if (cikis.aciklama.isEmpty())
        cikis.aciklama = QStringLiteral("Hesaplar arası aktarım");
    cikis.aramaMetni = kucuk(cikis.aciklama);
    cikis.virmanGrup = QStringLiteral("V%1").arg(d.sonrakiGrup++);
    cikis.kullanici = kullaniciAdi(i);
    cikis.islemId = islemId(i);
    // Copied after the common fields are set and before the ids are, so the legs share group,
    // text, user and request id. Then the accounts change places and direction and type are turned
    // round.
    Hareket giris = cikis;
    giris.hesapId = cikis.karsiHesapId;
    giris.karsiHesapId = cikis.hesapId;
    giris.giris = true;
    giris.tur = QStringLiteral("virman_giris");
    // The outgoing leg gets the lower id and is stored first.
    cikis.id = d.sonrakiHareket++;
    giris.id = d.sonrakiHareket++;
    d.hareketler.push_back(cikis);
    d.hareketler.push_back(giris);
    Json veri = bakiyeYaniti(d, {cikis.hesapId, giris.hesapId});
    veri["virman_grup"] = cikis.virmanGrup.toStdString();
    return zarfBasari(veri, QStringLiteral("Virman kaydedildi"));
}

// An account's fields from a body (only those sent on an edit).
std::optional<DemoYanit> hesapOku(const DemoIstek &i, Json &h, bool yeni) {
    // Type and name are required for a new account; the other fields are optional and keep what h
    // already holds, so the caller supplies defaults or a copy of the stored account.
    const Json &g = i.govdeJson;
    if (yeni || g.contains("tip")) {
        const QString tip = metin(i.alan("tip"));
        if (tip != u"kasa" && tip != u"banka" && tip != u"pos" && tip != u"kredi_karti")
            return alanHatasi("tip", QStringLiteral("Hesap türü seçin."));
        h["tip"] = tip.toStdString();
    }
    if (yeni || g.contains("ad")) {
        const QString ad = metin(i.alan("ad"));
        if (ad.isEmpty())
            return alanHatasi("ad", QStringLiteral("Hesap adı girin."));
        h["ad"] = ad.toStdString();
    }
    if (g.contains("banka_adi"))
        h["banka_adi"] = metin(i.alan("banka_adi")).toStdString();
    if (g.contains("iban")) {
        // Spaces are dropped and letters raised first, so an IBAN typed in groups is accepted and
        // stored in one form. An empty one skips the check and clears the field.
        QString iban = metin(i.alan("iban")).remove(u' ').toUpper();
        if (!iban.isEmpty()) {
            int kalan = 0;
            // The standard IBAN check: the first four characters go to the end, letters become
            // numbers from A = 10 to Z = 35, and the whole number must leave 1 when divided by 97.
            const QString dizi = iban.mid(4) + iban.left(4);
            bool harf = true;
            for (const QChar c : dizi) {
                const QString p = c.isDigit() ? QString(c) : QString::number(c.unicode() - u'A' + 10);
                harf = harf && (c.isDigit() || (c >= u'A' && c <= u'Z'));
                // The remainder is carried on digit by digit because the full number would not fit
                // an integer. A remainder of 45 followed by a 7 gives 457 % 97 = 69; the value
                // before the division never exceeds 969 for valid characters.
                for (const QChar r : p)
                    kalan = (kalan * 10 + r.digitValue()) % 97;
            }
            // Other characters are noted in harf and refused here whatever the remainder. Turkish
            // numbers must also have exactly 26 characters.
            if (!harf || kalan != 1 || (iban.startsWith(u"TR") && iban.size() != 26))
                return alanHatasi("iban", QStringLiteral("IBAN geçersiz."));
        }
        h["iban"] = iban.toStdString();
    }
    // Zero and negative balances are accepted, unlike a movement's amount, since an account can
    // start in debt.
    if (g.contains("acilis_bakiyesi"))
        h["acilis_bakiyesi"] = yuvarla(sayi(i.alan("acilis_bakiyesi")));
    // Stored as sent. nakitDonemiOku parses it and treats text that is no date like an account
    // without an opening day.
    if (g.contains("acilis_tarihi"))
        h["acilis_tarihi"] = metin(i.alan("acilis_tarihi")).toStdString();
    if (g.contains("varsayilan"))
        h["varsayilan"] = i.alan("varsayilan") == Json(true);
    return std::nullopt;
}

// The cash boxes and banks over a period. An account's opening balance is held from its opening
// day (from the start when it names none); an account opened within the period brings it in as a
// movement of that day.
DemoNakitDonemi nakitDonemiOku(const Durum &d, const QDate &bas, const QDate &bit) {
    DemoNakitDonemi n;
    // Types of all accounts, cash or not, collected before the movements are walked, since each
    // movement and its opposite account are classified through them.
    QHash<qint64, std::string> tipler;
    for (const Json &h : d.hesaplar) {
        const qint64 id = h.value("id", qint64(0));
        const std::string tip = h.value("tip", std::string());
        tipler.insert(id, tip);
        if (tip != "kasa" && tip != "banka")
            continue;
        // Only active accounts are counted, but the balances and movements of inactive ones still
        // enter the sums below.
        n.hesapSayisi += h.value("aktif", true) ? 1 : 0;
        const double acilis = h.value("acilis_bakiyesi", 0.0);
        const QDate gun =
            QDate::fromString(QString::fromStdString(h.value("acilis_tarihi", std::string())), Qt::ISODate);
        // For March, an opening day of 10 February goes into the opening balance, 10 March becomes
        // a movement, and 10 April is left out. The 0.004 limit skips a zero balance yet lets the
        // smallest real amount, 0.01, through.
        if (!gun.isValid() || gun < bas)
            n.acilis += acilis;
        else if (gun <= bit && std::abs(acilis) > 0.004)
            n.hareketler.append({gun, acilis > 0, std::abs(acilis), QStringLiteral("acilis")});
    }
    // An unknown account, or the 0 of a movement without an opposite account, has no type and
    // counts as not cash.
    const auto nakitMi = [&tipler](qint64 id) {
        const std::string tip = tipler.value(id);
        return tip == "kasa" || tip == "banka";
    };
    for (const Hareket &h : d.hareketler) {
        if (h.tarih > bit)
            continue;
        const bool virman = h.tur.startsWith(u"virman");
        // Takings on a card terminal and spending on a credit card are reported apart from the
        // cash flow, within the period and without transfers. The money reaches the flow when it
        // is transferred to or from a cash account.
        if (!nakitMi(h.hesapId)) {
            if (h.tarih < bas || virman)
                continue;
            const std::string tip = tipler.value(h.hesapId);
            if (tip == "pos" && h.giris)
                n.pos += h.tutar;
            else if (tip == "kredi_karti" && !h.giris)
                n.krediKarti += h.tutar;
            continue;
        }
        // Transfers need no exception here: between two cash accounts the two legs cancel out, and
        // with a terminal or card the cash leg really changes the balance.
        if (h.tarih < bas) {
            n.acilis += h.giris ? h.tutar : -h.tutar;
            continue;
        }
        // Money moved between two of the company's cash accounts is no cash flow.
        if (virman && nakitMi(h.karsiHesapId))
            continue;
        // A transfer that gets this far has a non-cash account on the other side, and both
        // directions are named plain "virman".
        n.hareketler.append({h.tarih, h.giris, h.tutar, virman ? QStringLiteral("virman") : h.tur});
    }
    n.acilis = yuvarla(n.acilis);
    // Starts from the rounded opening balance, so opening plus listed movements gives the closing
    // figure shown.
    double kapanis = n.acilis;
    for (const DemoNakitHareketi &h : n.hareketler)
        kapanis += h.giris ? h.tutar : -h.tutar;
    n.kapanis = yuvarla(kapanis);
    n.pos = yuvarla(n.pos);
    n.krediKarti = yuvarla(n.krediKarti);
    return n;
}

// What the account module's payments reach: the active accounts and a movement written with its source.
class FinansKaynagi final : public DemoFinans {
public:
    // Holds the same shared state as the routes, so what other modules write through this object
    // shows up in the finance lists and balances.
    explicit FinansKaynagi(Baglam b) : b_(std::move(b)) {}
    // Generates first because another module may ask before any finance route has been called.
    Json hesaplar() override {
        uret(*b_.d, b_.sunucu->veri());
        Json l = Json::array();
        for (const Json &h : b_.d->hesaplar)
            if (h.value("aktif", true))
                l.push_back({{"id", h.value("id", qint64(0))},
                             {"ad", h.value("ad", std::string())},
                             {"tur", h.value("tip", std::string())},
                             {"varsayilan", h.value("varsayilan", false)}});
        return l;
    }
    // An inactive account counts as missing. hareketYaz does not look the account up itself, so
    // its callers need to ask here first.
    bool hesapVar(qint64 id) override {
        uret(*b_.d, b_.sunucu->veri());
        const Json *h = hesapBul(*b_.d, id);
        return h && h->value("aktif", true);
    }
    qint64 hareketYaz(const DemoFinansHareketi &m) override {
        Durum &d = *b_.d;
        // The whole generated history first, so another module's write never shapes it.
        uret(d, b_.sunucu->veri());
        masrafUret(d, b_.sunucu->veri());
        // The movement takes its fields from the caller; the amount is rounded and the search text
        // built here. The source fields are what later bars it from being edited or deleted
        // through the finance routes.
        Hareket h;
        h.id = d.sonrakiHareket++;
        h.hesapId = m.hesapId;
        h.tarih = m.tarih;
        h.giris = m.giris;
        h.tur = m.tur;
        h.tutar = yuvarla(m.tutar);
        h.aciklama = m.aciklama;
        h.aramaMetni = kucuk(h.aciklama);
        h.refTuru = m.refTuru;
        h.kaynakRota = m.kaynakRota;
        h.kaynakAdi = m.kaynakAdi;
        h.islemId = m.islemId;
        // Kept before h is moved into the list; the caller needs it to remove the movement through
        // hareketKaldir.
        const qint64 id = h.id;
        d.hareketler.push_back(std::move(h));
        // Marks the change without recalculating; the readers call bakiyeleriHesapla themselves.
        ++d.surum;
        return id;
    }
    void hareketKaldir(qint64 id) override {
        Durum &d = *b_.d;
        // The whole generated history first, so another module's write never shapes it.
        uret(d, b_.sunucu->veri());
        masrafUret(d, b_.sunucu->veri());
        // Removes the movement only if it has a source, so a wrong id cannot delete a manual
        // entry. The version goes up only when something was really erased.
        if (std::erase_if(d.hareketler, [id](const Hareket &m) { return m.id == id && m.refli(); }) > 0)
            ++d.surum;
    }
    DemoToplam masraflar(const QDate &bas, const QDate &bit) override {
        uret(*b_.d, b_.sunucu->veri());
        masrafUret(*b_.d, b_.sunucu->veri());
        return masrafDonemi(*b_.d, bas, bit);
    }
    DemoNakitDonemi nakitDonemi(const QDate &bas, const QDate &bit) override {
        Durum &d = *b_.d;
        uret(d, b_.sunucu->veri());
        masrafUret(d, b_.sunucu->veri());
        return nakitDonemiOku(d, bas, bit);
    }

private:
    Baglam b_;
};

} // namespace

// Creates the state once and hands it to every route and to the object for other modules through
// copies of b, so they all see the same accounts. Nothing is generated here; the counts just have
// to be set before the first request.
void kaydet(DemoSunucu &s) {
    auto d = std::make_shared<Durum>();
    d->kurBulteni = &s.kurBulteni();
    // Keeps the setting within its range: -5 gives 0 and 500000 gives 200000. The cheque and
    // expense counts are limited the same way with their own maximums.
    d->uretilecek = std::clamp(s.ayarlar().finansHareketSayisi, 0, 200000);
    d->eskiSunucu = s.ayarlar().finansEskiSunucu;
    d->cekUretilecek = std::clamp(s.ayarlar().finansCekSayisi, 0, 20000);
    const Baglam b{&s, d};
    s.finansKoy(std::make_shared<FinansKaynagi>(b));
    cekKaydet(b);
    d->masrafUretilecek = std::clamp(s.ayarlar().finansMasrafSayisi, 0, 50000);
    masrafKaydet(b);

    s.yol("GET", "/finans/ozet", rota(b, "view", [](Durum &d, const DemoIstek &i) {
              Json hesaplar = Json::array();
              double kasa = 0, banka = 0, pos = 0, kart = 0;
              int aktif = 0, pasif = 0;
              // Inactive accounts are listed and counted, but their balances stay out of the
              // totals. Types other than kasa, banka and pos go to the card total. Cash 100, bank
              // 900, terminal 50 and card -300 give nakit 1000 and net 750.
              for (const Json &h : d.hesaplar) {
                  Json o = hesapJson(d, h);
                  const double bakiye = o.value("bakiye", 0.0);
                  if (o.value("aktif", true)) {
                      ++aktif;
                      const std::string tip = o.value("tip", std::string());
                      (tip == "kasa" ? kasa : tip == "banka" ? banka : tip == "pos" ? pos : kart) += bakiye;
                  } else {
                      ++pasif;
                  }
                  hesaplar.push_back(std::move(o));
              }
              return zarfBasari(Json{{"toplamlar",
                                      {{"kasa", yuvarla(kasa)},
                                       {"banka", yuvarla(banka)},
                                       {"pos", yuvarla(pos)},
                                       {"kredi_karti", yuvarla(kart)},
                                       {"nakit", yuvarla(kasa + banka)},
                                       {"net", yuvarla(kasa + banka + pos + kart)}}},
                                     {"hesaplar", hesaplar},
                                     {"aktif_hesap", aktif},
                                     {"pasif_hesap", pasif},
                                     {"izinler", izinler(i)}});
          }));

    s.yol("GET", "/finans/hesaplar", rota(b, "view", [](Durum &d, const DemoIstek &i) {
              // Inactive accounts appear only when "durum=tumu" is asked for; any other value
              // gives the active ones.
              const bool hepsi = i.sorguDegeri(QStringLiteral("durum")) == u"tumu";
              Json items = Json::array();
              for (const Json &h : d.hesaplar)
                  if (hepsi || h.value("aktif", true))
                      items.push_back(hesapJson(d, h));
              return zarfBasari(Json{{"items", items}, {"izinler", izinler(i)}});
          }));

    s.yol("GET", "/finans/hareketler", rota(b, "view", hareketler));
    s.yol("GET", "/finans/hareketler/disa-aktar", rota(b, "export", disaAktar));

    s.yol("POST", "/finans/hesaplar",
          tekrarsiz(b, "create", QStringLiteral("hesap"), [](Durum &d, const DemoIstek &i) {
              // The defaults make sure every field exists even when the body leaves it out. The id
              // is only read here; the counter goes up after the body has passed, so a refusal
              // uses none.
              Json h{{"id", d.sonrakiHesap}, {"banka_adi", ""},     {"iban", ""},    {"acilis_bakiyesi", 0.0},
                     {"acilis_tarihi", ""},  {"varsayilan", false}, {"aktif", true}, {"para_birimi", "TRY"}};
              if (auto ret = hesapOku(i, h, true))
                  return *ret;
              ++d.sonrakiHesap;
              // Must be stored before the balances are calculated, since the answer reports the
              // new account's own.
              d.hesaplar.push_back(h);
              Json veri = bakiyeYaniti(d, {h.value("id", qint64(0))});
              veri["hesap"] = hesapJson(d, h);
              return zarfBasari(veri, QStringLiteral("Hesap oluşturuldu"));
          }));
    s.yol("POST", "/finans/hesaplar/:id",
          tekrarsiz(b, "edit", QStringLiteral("hesap"), [](Durum &d, const DemoIstek &i) {
              Json *h = hesapBul(d, i.parametre(QStringLiteral("id")).toLongLong());
              if (!h)
                  return zarfHata(404, QStringLiteral("Hesap bulunamadı."));
              // Edited on a copy, as with movements, so a refusal halfway leaves the stored
              // account as it was.
              Json yeni = *h;
              if (auto ret = hesapOku(i, yeni, false))
                  return *ret;
              *h = yeni;
              Json veri = bakiyeYaniti(d, {h->value("id", qint64(0))});
              veri["hesap"] = hesapJson(d, *h);
              return zarfBasari(veri, QStringLiteral("Hesap güncellendi"));
          }));
    // Only a JSON false makes the account inactive; other values make it active. Its movements and
    // balance are untouched either way.
    s.yol("POST", "/finans/hesaplar/:id/durum",
          tekrarsiz(b, "edit", QStringLiteral("durum"), [](Durum &d, const DemoIstek &i) {
              Json *h = hesapBul(d, i.parametre(QStringLiteral("id")).toLongLong());
              if (!h)
                  return zarfHata(404, QStringLiteral("Hesap bulunamadı."));
              (*h)["aktif"] = i.alan("aktif") != Json(false);
              return zarfBasari(bakiyeYaniti(d, {h->value("id", qint64(0))}),
                                QStringLiteral("Hesap aktif edildi"));
          }));
    s.yol("POST", "/finans/hesaplar/:id/sil",
          tekrarsiz(b, "delete", QStringLiteral("hesap-sil"), [](Durum &d, const DemoIstek &i) {
              const qint64 id = i.parametre(QStringLiteral("id")).toLongLong();
              Json *h = hesapBul(d, id);
              if (!h)
                  return zarfHata(404, QStringLiteral("Hesap bulunamadı."));
              // The count decides between deleting and deactivating, so it has to be brought up to
              // date first.
              bakiyeleriHesapla(d);
              // An account with movements is kept, because they would otherwise point to nothing.
              // It becomes inactive and is no longer the default, and "sonuc" tells the client
              // which of the two happened.
              if (d.hareketSayilari.value(id) > 0) {
                  (*h)["aktif"] = false;
                  (*h)["varsayilan"] = false;
                  ++d.surum;
                  return zarfBasari(
                      Json{{"sonuc", "pasife_alindi"}},
                      QStringLiteral("Hesabın hareketleri olduğu için silinmedi, pasife alındı."));
              }
              // From here on h points to an erased element, so the rest works with the copied id
              // alone.
              std::erase_if(d.hesaplar, [id](const Json &x) { return x.value("id", qint64(0)) == id; });
              ++d.surum;
              return zarfBasari(Json{{"sonuc", "silindi"}}, QStringLiteral("Hesap silindi"));
          }));

    // New movements and transfers go through anahtarli, where the key in the body can stand in for
    // the header; edits and deletions rely on the request id.
    s.yol("POST", "/finans/hareketler", anahtarli(b, QStringLiteral("hareket"), hareketEkle));
    s.yol("POST", "/finans/hareketler/:id", tekrarsiz(b, "edit", QStringLiteral("hareket"), hareketDuzenle));
    s.yol("POST", "/finans/hareketler/:id/sil",
          tekrarsiz(b, "delete", QStringLiteral("hareket-sil"), hareketSil));
    s.yol("POST", "/finans/virman", anahtarli(b, QStringLiteral("virman"), virman));

    // Registered without rota and open to all, so it still answers while the old-server switch is
    // on and can turn it off again.
    s.yol(
        "POST", "/_demo/finans",
        [d](const DemoIstek &i) {
            // Each setting changes only if the body names it, so an empty object just reads the
            // current state. Only a JSON true switches the old server on.
            if (i.govdeJson.is_object() && i.govdeJson.contains("eski_sunucu"))
                d->eskiSunucu = i.alan("eski_sunucu") == Json(true);
            if (i.govdeJson.is_object() && i.govdeJson.contains("gecis_tablosu"))
                d->cekGecisKipi = metin(i.alan("gecis_tablosu"));
            return zarfBasari(
                {{"eski_sunucu", d->eskiSunucu}, {"gecis_tablosu", d->cekGecisKipi.toStdString()}});
        },
        Yetki::Acik);
    // What was written, for the fault loops: a transfer once per pair.
    s.kokYol("GET", "/_demo/finans/virmanlar", [b](const DemoIstek &) {
        uret(*b.d, b.sunucu->veri());
        Json liste = Json::array();
        // Only the outgoing leg is listed, so a pair appears once and a transfer carried out twice
        // would show as two entries. Those without a request id are left out.
        for (const Hareket &h : b.d->hareketler)
            if (h.tur == u"virman_cikis" && !h.islemId.isEmpty())
                liste.push_back({{"islem_id", h.islemId.toStdString()},
                                 {"virman_grup", h.virmanGrup.toStdString()},
                                 {"tutar", h.tutar}});
        return zarfBasari(Json{{"virmanlar", liste}});
    });
    s.kokYol("GET", "/_demo/finans/hareketler", [b](const DemoIstek &) {
        uret(*b.d, b.sunucu->veri());
        Json liste = Json::array();
        // Unlike the list of transfers, this one shows both legs, each with the request id they
        // share.
        for (const Hareket &h : b.d->hareketler)
            if (!h.islemId.isEmpty()) {
                Json o = hareketJson(*b.d, h);
                o["islem_id"] = h.islemId.toStdString();
                liste.push_back(std::move(o));
            }
        return zarfBasari(Json{{"hareketler", liste}});
    });
}

} // namespace tarvix::demo::finans
