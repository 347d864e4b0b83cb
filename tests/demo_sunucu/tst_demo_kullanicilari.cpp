// The demo users of the guide hold exactly the rights the guide gives them: the rows are read from
// the guide's own table (docs/kilavuz/README.md), and each user signs in to the stand-in and shows
// a read it is allowed and what it may not do (a 403, or a figure or right left out), with the
// modules its menu carries and leaves out. A user the guide lists without a check here, or a check
// for a user the guide no longer lists, fails.
#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/derleme_yollari.h"
#include "demo_sunucu/demo_sunucu.h"
#include "tests/destek/bekle.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QUuid>
#include <QtTest>
#include <qcoro/qcoronetworkreply.h>
#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

using namespace tarvix::demo;

namespace tst_demo_kullanicilari {

namespace {

// What the test keeps of an answer: the HTTP status and the parsed body. A request that ends
// without an HTTP answer has no status attribute, so durum is 0 and matches neither the 200 nor
// the 403 the checks ask for.
struct Cevap {
    int durum = 0;
    Json govde;
};

// The parameters are taken by value because the coroutine suspends at co_await: copies live in its
// frame until the reply ends, while references to the caller's temporaries could dangle. Only nam
// is a pointer, so the manager must outlive the request.
QCoro::Task<Cevap> gonderGorevi(QNetworkAccessManager *nam, QByteArray yontem, QUrl adres, QByteArray govde,
                                QByteArray kimlik, QString token) {
    QNetworkRequest istek(adres);
    istek.setTransferTimeout(20000);
    istek.setRawHeader("Content-Type", "application/json");
    istek.setRawHeader("X-Istek-Kimligi", kimlik);
    // Without a token no Authorization header is sent at all; the sign-in itself and the open read
    // of a refused user go out this way.
    if (!token.isEmpty())
        istek.setRawHeader("Authorization", "Bearer " + token.toLatin1());
    // The caller of sendCustomRequest owns the reply. The unique_ptr frees it when the coroutine
    // ends, which is after the status and the body have been read out below.
    std::unique_ptr<QNetworkReply> yanit(nam->sendCustomRequest(istek, yontem, govde));
    co_await yanit.get();
    co_return Cevap{yanit->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                    jsonOku(yanit->readAll())};
}

// One request: "GET /yol" or "POST /yol {govde}". In the text "{bugun}" stands for the stand-in's
// day and "{ay}" for its month; in the body "{istek}" for the request's id, which the cafe's
// writes repeat in their body.
struct Istek {
    // Cut at the first two spaces by gonder(): method, path with query, then the rest as the body.
    // The path may therefore hold no space, while the body may.
    const char *metin = nullptr;
    // Without it the answer must be a refusal (403); with it a 200 in which this JSON pointer is
    // missing or false.
    const char *yanlis = nullptr;
};

// One row per demo user, filled in by position. Fields left off at the end of a row keep their
// defaults, and a null pointer or an empty list means that check is skipped.
struct Denetim {
    const char *eposta;
    Istek izin;                  // a read the user is allowed (200)
    // Judged by yokYaDaYanlis(), so a 0 or a null at that place still counts as there; only a
    // missing value or a literal false fails.
    const char *dogru = nullptr; // a JSON pointer of that answer that must be there and not false
    QList<Istek> kisitlar{};     // what the user may not do
    // Both menu fields are compared with the "anahtar" values of the modules that GET /menu
    // returns, not with titles shown to the user.
    const char *menudeVar = nullptr;
    const char *menudeYok = nullptr;
    // When set, izin is sent without a token and must still give 200. The fields for rights,
    // restrictions and menu are not looked at, since there is no session to test them with.
    bool girisReddi = false; // the sign-in itself is refused (403)
};

// Built on the first call and kept until the program ends, so the pointers denetim() hands out
// into the list stay valid.
const QList<Denetim> &denetimler() {
    // In the restrictions the outer braces are the list and each inner pair is one Istek. The till
    // row reads: GET /kasa/baslangic gives 200, GET /cari gives 403, the menu has kasa_satis and
    // lacks musteriler. A two-part entry such as GET /dashboard/ana-sayfa with /data/finans
    // instead expects a 200 whose body leaves that part out.
    static const QList<Denetim> l{
        {"demo@tarvix.local", {"GET /dashboard/ana-sayfa"}, "/data/finans/ciro", {}, "ayarlar"},
        {"kasa@tarvix.local", {"GET /kasa/baslangic"}, nullptr, {{"GET /cari"}}, "kasa_satis", "musteriler"},
        {"dogrulanmamis@tarvix.local", {"GET /saglik"}, nullptr, {}, nullptr, nullptr, true},
        {"izleyici@tarvix.local",
         {"GET /cari"},
         nullptr,
         {{"POST /cari {}"}, {"GET /dashboard/ana-sayfa", "/data/finans"}},
         "musteriler",
         "muhasebe"},
        {"eski@tarvix.local", {"GET /depo/urunler"}, nullptr, {{"GET /cari"}}, "stok", "musteriler"},
        {"depo@tarvix.local", {"GET /depo/urunler"}, nullptr, {{"POST /depo/doviz-kur-yenile {}"}}, "stok"},
        {"depocu@tarvix.local",
         {"GET /depo/urunler"},
         nullptr,
         {{"POST /faturalar/onizleme {}"}, {"GET /dashboard/ana-sayfa", "/data/finans"}},
         "stok",
         "faturalar"},
        {"garson@tarvix.local",
         {"GET /kafe/salonlar"},
         nullptr,
         {{"GET /kafe/rapor/gun?tarih={bugun}"}},
         "zelpa_kafem"},
        {"kafekasa@tarvix.local", {"GET /kafe/salonlar"}, nullptr, {{"GET /kafe/mutfak"}}, "zelpa_kafem"},
        {"kafekasiyer@tarvix.local",
         {"GET /kafe/salonlar"},
         nullptr,
         {{"POST /kafe/masa/1/kalem {\"istek_id\": \"{istek}\"}"}},
         "zelpa_kafem"},
        {"kafeyonetici@tarvix.local",
         {"GET /kafe/rapor/gun?tarih={bugun}"},
         nullptr,
         {{"GET /kafe/qr/ayarlar"}}},
        {"kafemenu@tarvix.local", {"GET /kafe/qr/ayarlar"}, nullptr, {{"GET /kafe/mutfak"}}},
        {"mutfak@tarvix.local", {"GET /kafe/mutfak"}, nullptr, {{"GET /kafe/rapor/gun?tarih={bugun}"}}},
        {"muhasebe@tarvix.local",
         {"GET /faturalar?yon=gelen"},
         nullptr,
         {{"POST /faturalar/1/sil {}"}},
         "faturalar"},
        {"teklif@tarvix.local",
         {"GET /teklif/belgeler"},
         nullptr,
         {{"POST /teklif/belgeler/1/sil {}"}},
         "teklifler"},
        {"teklifizleyici@tarvix.local", {"GET /teklif/belgeler"}, nullptr, {{"POST /teklif/belgeler {}"}}},
        {"siparis@tarvix.local",
         {"GET /kargo-etiket/sablonlar"},
         nullptr,
         {{"POST /kargo-etiket/sablon {}"}}},
        {"pazaryeri@tarvix.local",
         {"GET /pazaryeri/trendyol/siparisler"},
         nullptr,
         {{"GET /pazaryeri/trendyol/finans"},
          {"GET /pazaryeri/trendyol/siparis-ozeti?ay={ay}", "/data/finans"}},
         "eticaret"},
        {"siparisizleyici@tarvix.local",
         {"GET /pazaryeri/trendyol/siparisler"},
         nullptr,
         {{"POST /pazaryeri/trendyol/siparis-cek {}"}}},
        {"pazaryerimuhasebe@tarvix.local",
         {"GET /pazaryeri/trendyol/siparis-ozeti?ay={ay}"},
         "/data/finans/ciro",
         {{"POST /pazaryeri/trendyol/siparis-kalem {}"}}},
        {"kargo@tarvix.local", {"GET /kargo-yonetim"}, nullptr, {{"POST /geliver/satin-al {}"}}},
        {"kargoizleyici@tarvix.local", {"GET /kargo-yonetim"}, nullptr, {{"POST /kargo-yonetim/hucre {}"}}},
        {"etiket@tarvix.local", {"GET /kargo-etiket/sablonlar"}, nullptr, {{"GET /kargo-yonetim"}}},
        {"eticaret@tarvix.local",
         {"GET /eticaret/siparis-paneli"},
         nullptr,
         {{"GET /faturalar"}},
         "eticaret"},
        {"eticaretizleyici@tarvix.local",
         {"GET /eticaret/siparis-paneli"},
         nullptr,
         {{"POST /eticaret/siparis/WEB-90001/durum {}"}}},
        {"fiyat@tarvix.local",
         {"GET /fiyat-yonetimi/liste"},
         nullptr,
         {{"POST /eticaret/siparis/WEB-90001/durum {}"}}},
        {"finans@tarvix.local",
         {"GET /finans/ozet"},
         nullptr,
         {{"POST /finans/masraflar/1/sil {}"}},
         "muhasebe"},
        {"finansizleyici@tarvix.local", {"GET /finans/ozet"}, nullptr, {{"POST /finans/masraflar {}"}}},
        {"cek@tarvix.local", {"GET /finans/cek-senet"}, nullptr, {{"GET /muhasebe/beyannameler"}}},
        {"paketci@tarvix.local",
         {"GET /paketleme/ozet"},
         nullptr,
         {{"GET /paketleme/video-url"}},
         "eticaret"},
        {"muhasebeci@tarvix.local", {"GET /muhasebe/beyannameler"}, nullptr, {{"GET /finans/ozet"}}},
        {"mali@tarvix.local", {"GET /finans/ozet"}, nullptr, {{"GET /faturalar"}}},
        {"raporokuyucu@tarvix.local", {"GET /raporlar/genel"}, nullptr, {{"GET /raporlar/genel/disa-aktar"}}},
        {"raporcu@tarvix.local", {"GET /raporlar/genel/disa-aktar"}, nullptr, {{"GET /finans/ozet"}}},
        {"raporsuz@tarvix.local",
         {"GET /pazaryeri/trendyol/siparisler"},
         nullptr,
         {{"GET /raporlar/genel"}},
         "eticaret",
         "muhasebe"},
        {"beyanname.okur@tarvix.local",
         {"GET /muhasebe/beyannameler"},
         nullptr,
         {{"POST /muhasebe/beyannameler {}"}}},
        {"uretim@tarvix.local",
         {"GET /uretim/ozet"},
         "/data/yetki/bom_manage",
         {{"GET /faturalar"}},
         "uretim"},
        {"ustabasi@tarvix.local",
         {"GET /uretim/emirler"},
         nullptr,
         {{"POST /uretim/recete-kaydet {}"}, {"GET /uretim/ozet", "/data/yetki/bom_manage"}},
         "uretim"},
        {"uretimizleyici@tarvix.local",
         {"GET /dashboard/ana-sayfa"},
         nullptr,
         {{"GET /uretim/receteler"}, {"GET /uretim/emirler"}},
         nullptr,
         "uretim"},
        {"ik@tarvix.local", {"GET /personel/personeller"}, nullptr, {{"GET /faturalar"}}, "personel"},
        {"sef@tarvix.local", {"GET /personel/personeller"}, nullptr, {{"POST /personel/personel/1 {}"}}},
        {"personelizleyici@tarvix.local",
         {"GET /personel/personeller"},
         nullptr,
         {{"POST /personel/personel {}"}}},
        {"takvim@tarvix.local",
         {"GET /calendar/events?start={bugun}&end={bugun}"},
         nullptr,
         {{"POST /calendar/events/delete {\"id\": 1}"}},
         "takvim"},
        {"takvimizleyici@tarvix.local",
         {"GET /calendar/events?start={bugun}&end={bugun}"},
         nullptr,
         {{"POST /calendar/events {}"}}},
        {"dijital@tarvix.local", {"GET /dijital/musteriler"}, nullptr, {{"POST /dijital/musteri/sil {}"}}},
        {"dijitalizleyici@tarvix.local",
         {"GET /dijital/musteriler"},
         nullptr,
         {{"POST /dijital/musteri/kaydet {}"}, {"GET /dashboard/ana-sayfa", "/data/finans"}},
         "dijital_operasyonlar",
         "muhasebe"},
        {"projeyoneticisi@tarvix.local", {"GET /teams/projects/2"}, "/data/is_manager", {{"GET /faturalar"}}},
        {"ekipuyesi@tarvix.local",
         {"GET /teams/bootstrap"},
         nullptr,
         {{"PATCH /teams/projects/1 {\"name\": \"Yeni ad\"}"}}},
        {"yonetici@tarvix.local", {"GET /settings/users"}, nullptr, {{"GET /finans/ozet"}}, "ayarlar"},
        {"calisan@tarvix.local",
         {"GET /cari"},
         nullptr,
         {{"GET /settings/company"},
          {"POST /settings/company {}"},
          {"GET /dashboard/ana-sayfa", "/data/finans"}},
         "musteriler",
         "ayarlar"},
    };
    return l;
}

// Null means there is no row for the address; the caller turns that into a test failure. The
// comparison is exact, so the case of the letters must match the guide.
const Denetim *denetim(const QString &eposta) {
    for (const Denetim &d : denetimler())
        if (eposta == QLatin1String(d.eposta))
            return &d;
    return nullptr;
}

// An address with the password the guide gives for it, both as plain text ready for the sign-in
// body.
struct Kullanici {
    QString eposta, parola;
};

// The users of the guide's demo table, in its order: the first column's addresses ("depo@ /
// depocu@tarvix.local" names two, the domain written once) and a password in brackets.
QList<Kullanici> kilavuzKullanicilari() {
    // A guide that cannot be opened gives an empty list instead of an error here; the size check
    // in the data function and the list check in denetimlerKilavuzda() make that visible as a
    // failure.
    QFile f(tarvix::kaynakYolu(QStringLiteral("docs/kilavuz/README.md")));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QStringList satirlar = QString::fromUtf8(f.readAll()).split(u'\n');
    // Matches the bracketed note with the password between backticks; capture 1 is the password
    // alone, the whole match is what gets cut out of the cell.
    static const QRegularExpression kParola(QStringLiteral("\\(şifre `([^`]+)`\\)"));
    QList<Kullanici> l;
    // Becomes true at the section's heading. Table rows above it belong to other parts of the
    // guide and are passed over.
    bool tabloda = false;
    for (const QString &satir : satirlar) {
        if (satir.startsWith(u"### Demo kullanıcıları")) {
            tabloda = true;
            continue;
        }
        if (!tabloda)
            continue;
        // A line that is no table row has two meanings: before the first user it is text or a
        // blank line between heading and table and is skipped, after the first user it ends the
        // table, so later tables are not read as users.
        if (!satir.startsWith(u'|')) {
            if (!l.isEmpty())
                break;
            continue;
        }
        // The row starts with a bar, so field 0 is the empty text before it and field 1 is the
        // first column.
        QString hucre = satir.section(u'|', 1, 1).trimmed();
        // The header row and the dashed line under it look like rows but name no user.
        if (hucre == u"E-posta" || hucre.startsWith(u"---"))
            continue;
        // The password that holds for a row without a bracketed note of its own.
        QString parola = QStringLiteral("Demo1234!");
        if (const QRegularExpressionMatch m = kParola.match(hucre); m.hasMatch()) {
            parola = m.captured(1);
            // Cut out before the split below: otherwise the note would stay glued to the last
            // address, and a comma or slash inside a password would break the cell apart.
            hucre.remove(m.capturedStart(), m.capturedLength());
        }
        const QStringList adlar = hucre.split(QRegularExpression(QStringLiteral("[,/]")), Qt::SkipEmptyParts);
        // The last name of the cell is the one written in full, so its domain completes the names
        // before it that end in an at sign. In a cell with one name it changes nothing.
        const QString alan = adlar.last().trimmed().section(u'@', 1);
        for (QString ad : adlar) {
            ad = ad.trimmed();
            // Each name becomes a user of its own, and all names of one cell share the password
            // found in it.
            l.append({ad.endsWith(u'@') ? ad + alan : ad, parola});
        }
    }
    return l;
}

// True when the value is left out or is exactly false. For "/data/finans/ciro" it is enough that
// "finans" is missing; a ciro of 0 gives false, because a number is not equal to a JSON boolean.
bool yokYaDaYanlis(const Json &govde, const char *isaretci) {
    const Json::json_pointer p{std::string(isaretci)};
    // contains() has to come first: at() with a pointer that leads nowhere throws, and the
    // exception would end the test without naming the failed check.
    return !govde.contains(p) || govde.at(p) == Json(false);
}

} // namespace

// The guide and the table of checks are compared both ways: kilavuzunKullanicilari() runs once per
// user of the guide and looks up its check, denetimlerKilavuzda() goes from the checks back to the
// guide. One server serves all rows, so whatever a row changes there is seen by the rows after it.
class TstDemoKullanicilari : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs once, before the first test. The server's clock is set to a fixed moment, so "{bugun}"
    // and "{ay}" expand to the same day and month on each run, whatever the machine's date is.
    void initTestCase() {
        DemoSunucuAyarlari a;
        a.gunluk = false;
        a.bugun = QDateTime(QDate(2026, 12, 16), QTime(15, 30));
        sunucu_ = std::make_unique<DemoSunucu>(a);
        // Port 0 lets the system pick a free port; gonder() asks the server for the resulting
        // address, so nothing else has to know the number.
        QVERIFY(sunucu_->baslat(0));
        // Keeps the loopback requests away from a proxy set on the machine.
        nam_.setProxy(QNetworkProxy::NoProxy);
    }
    void cleanupTestCase() { sunucu_.reset(); }

    // Qt Test calls this before the test of the same name and runs the test once per row. The
    // row's tag is the address, so a failure names the user.
    void kilavuzunKullanicilari_data() {
        QTest::addColumn<QString>("eposta");
        QTest::addColumn<QString>("parola");
        const QList<Kullanici> l = kilavuzKullanicilari();
        // A guide that could not be read, or a table cut short by a change of its layout, would
        // otherwise only mean fewer rows and a run that still passes.
        QVERIFY(l.size() > 40);
        for (const Kullanici &k : l)
            QTest::newRow(qPrintable(k.eposta)) << k.eposta << k.parola;
    }
    // The order matters: find the check, sign in, use the token for the allowed read, then for the
    // restrictions, and last for the menu. The first failed step ends the row, so a refused read
    // is reported before any menu difference.
    void kilavuzunKullanicilari() {
        QFETCH(QString, eposta);
        QFETCH(QString, parola);
        const Denetim *d = denetim(eposta);
        QVERIFY2(d, "the guide lists a user this test does not check");
        // The credentials go in as a Json value, not as part of the request text, so dump()
        // escapes any quote or backslash in them.
        const Cevap giris = gonder("POST /auth/login", QString(),
                                   Json{{"email", eposta.toStdString()}, {"password", parola.toStdString()}});
        if (d->girisReddi) {
            QCOMPARE(giris.durum, 403);
            // The open path answers without a session, which shows that the server is up and that
            // the 403 concerned the sign-in alone.
            QCOMPARE(gonder(d->izin.metin, QString()).durum, 200);
            return;
        }
        QCOMPARE(giris.durum, 200);
        // value() gives a null instead of throwing when "token" is absent; the check below then
        // reports it.
        const QString token = jsonMetni(giris.govde["data"].value("token", Json()));
        QVERIFY(!token.isEmpty());

        const Cevap izin = gonder(d->izin.metin, token);
        // Comes before the restrictions: a user who is refused everywhere would pass all the 403
        // checks.
        QVERIFY2(izin.durum == 200, d->izin.metin);
        if (d->dogru)
            QVERIFY2(!yokYaDaYanlis(izin.govde, d->dogru), d->dogru);
        for (const Istek &k : d->kisitlar) {
            const Cevap c = gonder(k.metin, token);
            if (k.yanlis) {
                // The status is checked first because an error body lacks the pointer too and
                // would pass as "left out".
                QVERIFY2(c.durum == 200, k.metin);
                QVERIFY2(yokYaDaYanlis(c.govde, k.yanlis),
                         qPrintable(QStringLiteral("%1 %2").arg(k.metin, k.yanlis)));
            } else {
                // Exactly 403 is asked for. A 404 or 422 would mean that the path or the body was
                // turned down, which says nothing about the user's rights.
                QVERIFY2(c.durum == 403, qPrintable(QStringLiteral("%1 → %2").arg(k.metin).arg(c.durum)));
            }
        }

        // Collects the module keys once for both menu checks; the failure text lists them all, so
        // the log shows what the menu held.
        QStringList moduller;
        const Cevap menu = gonder("GET /menu", token);
        for (const Json &m : menu.govde["data"]["moduller"])
            moduller << jsonMetni(m["anahtar"]);
        if (d->menudeVar)
            QVERIFY2(moduller.contains(QLatin1String(d->menudeVar)), qPrintable(moduller.join(u' ')));
        if (d->menudeYok)
            QVERIFY2(!moduller.contains(QLatin1String(d->menudeYok)), qPrintable(moduller.join(u' ')));
    }

    // Every check is of a user the guide still lists.
    void denetimlerKilavuzda() {
        // Reads the guide again instead of using the rows above, so this test also works when it
        // is run alone.
        QStringList kilavuzda;
        for (const Kullanici &k : kilavuzKullanicilari())
            kilavuzda << k.eposta;
        for (const Denetim &d : denetimler())
            QVERIFY2(kilavuzda.contains(QLatin1String(d.eposta)), d.eposta);
    }

private:
    // Sends one request and waits for its answer in the event loop; server and client run in this
    // process, so a plain blocking wait would keep the server from answering. An empty token sends
    // the request without a session.
    Cevap gonder(const QString &metin, const QString &token, const Json &govde = Json()) {
        // A new id for each call, used twice: in the request's header and, through "{istek}", in
        // the body, so that both carry the same value.
        const QByteArray kimlik = QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
        QString yazi = metin;
        // The day is written in ISO form, year first, and "{ay}" below gives year and month only.
        // Both come from the demo clock, not from the machine's.
        yazi.replace(QStringLiteral("{bugun}"), demoBugun().toString(Qt::ISODate));
        yazi.replace(QStringLiteral("{ay}"), demoBugun().toString(QStringLiteral("yyyy-MM")));
        yazi.replace(QStringLiteral("{istek}"), QString::fromLatin1(kimlik));
        const QString yontem = yazi.section(u' ', 0, 0);
        const QString yol = yazi.section(u' ', 1, 1);
        // Everything after the second space. For PATCH /teams/projects/1 {"name": "Yeni ad"} field
        // 0 is PATCH, field 1 the path, and the body keeps its own spaces.
        const QString ekGovde = yazi.section(u' ', 2);
        QUrl adres = sunucu_->apiAdresi();
        const qsizetype soru = yol.indexOf(u'?');
        // Without a question mark soru is -1 and left(-1) returns the whole text. With one, the
        // query must be set apart, because setPath() would encode the question mark as part of the
        // path.
        adres.setPath(adres.path() + yol.left(soru));
        if (soru >= 0)
            adres.setQuery(yol.mid(soru + 1));
        // A given Json wins over the body in the text; its default is null, which means "take the
        // text's". A plain GET ends up with an empty body.
        const QByteArray ham = !govde.is_null() ? QByteArray::fromStdString(govde.dump()) : ekGovde.toUtf8();
        return tarvix::test::bekle(gonderGorevi(&nam_, yontem.toLatin1(), adres, ham, kimlik, token), 20000);
    }

    std::unique_ptr<DemoSunucu> sunucu_;
    QNetworkAccessManager nam_;
};

} // namespace tst_demo_kullanicilari

#include "tests/destek/test_kaydi.h"
// The .moc include below is needed because the Q_OBJECT class is declared in a source file and not
// in a header.
QTEST_MAIN(tst_demo_kullanicilari::TstDemoKullanicilari)
#include "tst_demo_kullanicilari.moc"
