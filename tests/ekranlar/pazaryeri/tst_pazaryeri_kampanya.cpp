// The ad-campaign analysis: its records and texts, the upload form, and the imports against the
// stand-in (saved once per id, a refusal repeated for its id, deleted, analysed, refused to a
// user without the edit right).
#include "app/core/tema.h"
#include "app/ekranlar/pazaryeri/pzm_hata.h"
#include "app/ekranlar/pazaryeri/pzm_kampanya.h"
#include "app/ekranlar/pazaryeri/pzm_kampanya_aktar_penceresi.h"
#include "app/ekranlar/pazaryeri/pzm_kampanya_hesap.h"
#include "app/ekranlar/pazaryeri/pzm_kampanya_istemci.h"
#include "app/ekranlar/pazaryeri/pzm_kanal.h"
#include "app/kit/dpx_form_penceresi.h"
#include "app/kit/dpx_girdi.h"
#include "app/tarvix_shared/core/api/http_istek.h"
#include "tests/destek/ayrilma_sorusu.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/yakalanan_hata.h"

#include <QFile>
#include <QLabel>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_pazaryeri_kampanya {

namespace {

namespace P = Tema::Palet;

const QString kTy = QStringLiteral("trendyol");

// Joins the cells with ";" and does no quoting, so a cell must hold neither ";" nor a line break.
// A row needs its six cells in the order of the column line: {"A","1","1","1","1","1"} becomes
// "A;1;1;1;1;1".
QByteArray rapor(const QString &kampanya, const QString &bas, const QString &bit,
                 const QList<QStringList> &satirlar) {
    // The three values go in through one arg() call, which replaces the places in a single pass.
    // With chained calls a campaign name holding "%2" would be filled with the date.
    QString m = QStringLiteral("Kampanya: %1\nDönem: %2 - %3\nurun_adi;barkod;harcama;ciro;adet;tiklama\n")
                    .arg(kampanya, bas, bit);
    for (const QStringList &s : satirlar)
        m += s.join(u';') + u'\n';
    return m.toUtf8();
}

// Each server test builds its own, since the exact import counts they check assume a channel that
// starts with none. The member order matters: k is built on *istemci, so it is declared last and
// destroyed first.
struct Ortam {
    DemoOturumu d{DemoOturumu::ogleAyarlari()};
    std::unique_ptr<PzmIstemci> istemci;
    std::unique_ptr<PzmKampanyaIstemci> k;

    // Must succeed before istemci or k is used, as both are null until then and stay null when the
    // session fails. The user id picks the rights: the tests work as 1, and as 13 for someone
    // without the edit and finance rights.
    bool kur(qint64 kullanici) {
        if (!d.kur(kullanici))
            return false;
        istemci = std::make_unique<PzmIstemci>(d.k());
        k = std::make_unique<PzmKampanyaIstemci>(*istemci);
        return true;
    }
};

// The import window as the campaign tab opens it; kapandi once the tab has its answer.
QCoro::Task<> aktarAc(QWidget *baglam, Kapsayici &oturum, bool *kapandi) {
    // The optional answer is dropped, because the caller only needs to know that the task ended.
    // The flag is written through the pointer after the wait, so the bool has to outlive this
    // coroutine.
    QCoro::Task<std::optional<int>> t = pzmKampanyaAktarAc(baglam, oturum, PzmKanal{.kod = kTy}, 0, 0);
    co_await std::move(t);
    *kapandi = true;
}

} // namespace

class TstPazaryeriKampanya : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A figure as text and as a sign's colour: unknown, infinite, negative, zero spend.
    void metrik_data() {
        // The string columns are QString although the rows pass plain literals: QTest stores a
        // const char* as a QString. The names and types here must match the QFETCH lines of the
        // test.
        QTest::addColumn<QByteArray>("ham");
        QTest::addColumn<QString>("roas");
        QTest::addColumn<QString>("basabas");
        QTest::addColumn<QRgb>("netRengi");
        QTest::addColumn<bool>("bilinmiyor");
        // 4.5 is drawn with a decimal comma and two places, and a net above zero takes the green.
        QTest::newRow("kârlı") << QByteArray(R"({"roas":4.5,"basabas":2,"net":120.5})") << "4,50"
                               << "2,00" << P::yesil700 << false;
        // A null figure is unknown and drawn as a dash, not as "0,00"; a net of exactly 0 has no
        // sign and stays dark.
        QTest::newRow("harcama sıfır") << QByteArray(R"({"roas":null,"harcama":0,"net":0})") << "—"
                                       << "—" << P::gri900 << false;
        // Text of blanks counts as no figure. A net of 0.003 is positive but rounds to 0.00 at two
        // places, so it gets the colour of zero, not the green.
        QTest::newRow("boş metin") << QByteArray(R"({"roas":"  ","net":0.003})") << "—"
                                   << "—" << P::gri900 << false;
        // The break-even figure itself is absent here; the flag alone brings "∞", where the rows
        // above without it show a dash.
        QTest::newRow("sonsuz başa baş")
            << QByteArray(R"({"roas":1.2,"basabas_sonsuz":true,"net":-40})") << "1,20"
            << "∞" << P::kirmizi600 << false;
        // Figures may arrive as text: "3" is read as 3 and "evet" as true. "-0.004" is parsed too
        // and then rounds to zero, so it is not red.
        QTest::newRow("bilinmiyor") << QByteArray(R"({"roas":"3","bilinmiyor":"evet","net":"-0.004"})")
                                    << "3,00"
                                    << "—" << P::gri900 << true;
        // JSON that is no object must give an empty record instead of throwing: dashes, a dark net
        // and bilinmiyor false.
        QTest::newRow("nesne değil") << QByteArray(R"([1,2])") << "—"
                                     << "—" << P::gri900 << false;
    }
    void metrik() {
        QFETCH(QByteArray, ham);
        QFETCH(QString, roas);
        QFETCH(QString, basabas);
        QFETCH(QRgb, netRengi);
        QFETCH(bool, bilinmiyor);
        const PzmKaUrun u = PzmKaUrun::json(Json::parse(ham.toStdString()));
        QCOMPARE(pzmKaKat(u.metrik.roas()), roas);
        QCOMPARE(pzmKaKat(u.metrik.basabas(), u.metrik.basabasSonsuz()), basabas);
        QCOMPARE(pzmKaIsaretRengi(u.metrik.net()).rgba(), netRengi);
        QCOMPARE(u.metrik.bilinmiyor(), bilinmiyor);
    }

    void kayitlar() {
        // A limit of 0 is not taken literally, which would forbid every upload: it falls back to
        // 20 files. The byte limit is missing altogether and falls back to 5242880, which is 5 ×
        // 1024 × 1024. Missing totals stay empty rather than becoming zeros.
        const PzmKampanyaAnalizi bos =
            PzmKampanyaAnalizi::json(Json::parse(R"({"limitler":{"maks_dosya":0}})"));
        QCOMPARE(bos.maksDosya, qint64(20));
        QCOMPARE(bos.maksBayt, qint64(5242880));
        QVERIFY(!bos.toplam);
        const PzmKampanyaAnalizi a = PzmKampanyaAnalizi::json(Json::parse(std::string(
            R"({"toplam": {"harcama": 10}, )"
            R"("aktarimlar": [{"id": 3, "toplam_harcama": 50, "gorunen": {"ciro": 7}}, {"id": 4, "gorunen": {"oran": "x"}}], )"
            R"("urunler": [{"content_id": 123, "gorsel": "/x.png", "karar": ""}, {"urun_adi": "Kupa", "gorsel": "https://a/b.png"}], )"
            R"("sabitler": {"kararlar": {"karli": {"ad": " Kârlı "}, "zararda": 5}}})")));
        QCOMPARE(a.toplam->harcama(), 10.0);
        // Import 3 has no share in "gorunen", which means the whole report counts, so 1.0. Its
        // spend is missing there as well and is taken from "toplam_harcama" (50), while the
        // revenue 7 does come from "gorunen".
        QCOMPARE(a.aktarimlar.at(0).oran, 1.0);
        QCOMPARE(a.aktarimlar.at(0).harcama, 50.0);
        QCOMPARE(a.aktarimlar.at(0).ciro, 7.0);
        // A share that is present but unreadable ("x") gives 0, unlike a missing one, which gives
        // 1.
        QCOMPARE(a.aktarimlar.at(1).oran, 0.0);
        // A product without a name is shown by its content id, 123 as "#123".
        QCOMPARE(a.urunler.at(0).ad, QStringLiteral("#123"));
        // A path without scheme and host is not kept as a picture address; the https one of the
        // second product is.
        QVERIFY(!a.urunler.at(0).gorsel);
        // An empty decision becomes "belirsiz", so code that groups by decision does not meet an
        // empty key.
        QCOMPARE(a.urunler.at(0).karar, QStringLiteral("belirsiz"));
        QCOMPARE(a.urunler.at(1).gorsel, std::optional<QString>(QStringLiteral("https://a/b.png")));
        QCOMPARE(a.kararlar.value(QStringLiteral("karli")), QStringLiteral("Kârlı"));
        // The entry is the number 5 instead of an object. value() also returns an empty string for
        // a key that is absent, so this holds whether the entry was skipped or stored without a
        // name.
        QCOMPARE(a.kararlar.value(QStringLiteral("zararda")), QString());
        QCOMPARE(pzmKaKararRengi(QStringLiteral("satissiz")).first.rgba(), P::beyaz);
        // A decision the colour table does not know falls back to a grey instead of failing.
        QCOMPARE(pzmKaKararRengi(QStringLiteral("baska")).first.rgba(), P::gri500);
    }

    void metinler() {
        // The time after the date is dropped. The next two texts do not begin with a full
        // year-month-day date, one being a digit short and the other in day order, and come back
        // whole and unchanged.
        QCOMPARE(pzmKaTarih(QStringLiteral("2025-03-07T10:00")), QStringLiteral("07.03.2025"));
        QCOMPARE(pzmKaTarih(QStringLiteral("2025-03-0")), QStringLiteral("2025-03-0"));
        QCOMPARE(pzmKaTarih(QStringLiteral("07.03.2025 x")), QStringLiteral("07.03.2025 x"));
        // Decimals appear only where the count has them: 3 stays "3", 2.5 becomes "2,5", and
        // thousands are grouped with a dot.
        QCOMPARE(pzmKaAdet(3), QStringLiteral("3"));
        QCOMPARE(pzmKaAdet(2.5), QStringLiteral("2,5"));
        QCOMPARE(pzmKaAdet(1234), QStringLiteral("1.234"));
    }

    // The calculator's lines: the sign each row type puts on the server's figure, and its colour.
    void hesap_data() {
        QTest::addColumn<QByteArray>("ham");
        QTest::addColumn<QString>("etiket");
        QTest::addColumn<QString>("tutar");
        QTest::addColumn<QRgb>("renk");
        // The server sends the difference as a positive 30; the row type makes it a deduction,
        // with the minus in front and the red colour.
        QTest::newRow("fiyat farkı") << QByteArray(R"({"d_adet":2,"fiyat_farki":30})")
                                     << "− İndirim / fiyat farkı"
                                     << "−30,00 ₺" << P::kirmizi600;
        // The sign of the VAT picks the row: −12.5 is VAT carried over, so the label changes and
        // the amount turns into a gain of 12,50.
        QTest::newRow("devreden kdv") << QByteArray(R"({"d_adet":2,"d_kdv":-12.5})") << "+ Devreden KDV"
                                      << "+12,50 ₺" << P::yesil700;
        // At exactly 0 the row is still the payable one. The amount loses its sign, but the colour
        // follows the row type and stays red.
        QTest::newRow("ödenecek kdv sıfır") << QByteArray(R"({"d_adet":2,"d_kdv":0})") << "− Ödenecek KDV"
                                            << "0,00 ₺" << P::kirmizi600;
        // A plain money row keeps the figure's own sign, written with the ordinary hyphen, and
        // stays dark even when negative. The signed rows use the longer "−", so the two characters
        // must not be swapped in the expected texts.
        QTest::newRow("düz para eksi")
            << QByteArray(R"({"d_adet":2,"d_kar":-1234.5})") << "= Doğrudan satışların net kârı"
            << "-1.234,50 ₺" << P::gri900;
        // −0.002 rounds to 0.00, so neither a minus nor the red may appear; the next row, −40,
        // gets both.
        QTest::newRow("net sıfıra yakın") << QByteArray(R"({"net":-0.002})") << "= Reklamın net kârı"
                                          << "0,00 ₺" << P::gri900;
        QTest::newRow("net zarar") << QByteArray(R"({"net":-40})") << "= Reklamın net kârı"
                                   << "−40,00 ₺" << P::kirmizi600;
        QTest::newRow("harcama") << QByteArray(R"({"harcama":100})") << "− Reklam harcaması"
                                 << "−100,00 ₺" << P::kirmizi600;
        // No margin is given, so besides the amount and colour this row checks the note, which has
        // to show a dash in the margin's place.
        QTest::newRow("dolaylı marjsız")
            << QByteArray(R"({"ciro_dl":500,"adet_dl":2,"dl_kar":60})") << "+ Dolaylı satışların kârı"
            << "+60,00 ₺" << P::yesil700;
    }
    void hesap() {
        QFETCH(QByteArray, ham);
        QFETCH(QString, etiket);
        QFETCH(QString, tutar);
        QFETCH(QRgb, renk);
        const QList<PzmKaHesapSatiri> l =
            pzmKaHesapSatirlari(PzmKaUrun::json(Json::parse(ham.toStdString())));
        // The row is found by its label because the number and places of the rows depend on which
        // figures the product has. The match is exact, including the sign character that opens the
        // label.
        const auto it =
            std::find_if(l.begin(), l.end(), [&](const PzmKaHesapSatiri &s) { return s.etiket == etiket; });
        // Has to come before the iterator is read: on a missing label QVERIFY leaves the test,
        // where the next line would read past the end.
        QVERIFY(it != l.end());
        QCOMPARE(pzmKaHesapTutari(*it), tutar);
        QCOMPARE(pzmKaHesapRengi(*it).rgba(), renk);
        if (etiket.startsWith(u"+ Dolaylı"))
            QVERIFY2(it->not_.contains(QStringLiteral("× — mağaza")), qPrintable(it->not_));
    }

    void hesapBasliklari() {
        // The two cases sit on either side of a limit for the unknown count: with 0.05 the list is
        // expected to have four rows, with 0.06 one row must carry the warning. The first row also
        // changes, from "no direct sale" to the count, 1.5 written as "1,5".
        QList<PzmKaHesapSatiri> l =
            pzmKaHesapSatirlari(PzmKaUrun::json(Json::parse(R"({"bilinmeyen_adet":0.05})")));
        QCOMPARE(l.first().etiket, QStringLiteral("Reklamdan doğrudan satış yok"));
        QCOMPARE(l.size(), 4);
        l = pzmKaHesapSatirlari(PzmKaUrun::json(Json::parse(R"({"bilinmeyen_adet":0.06,"d_adet":1.5})")));
        QCOMPARE(l.first().etiket, QStringLiteral("Reklamdan doğrudan satış: 1,5 adet"));
        QVERIFY(std::any_of(l.begin(), l.end(), [](const PzmKaHesapSatiri &s) { return s.uyari; }));
    }

    // The save's form: its fields in order, then the one file part.
    void form() {
        // The builder is called on the class, so the form is checked without a session or a
        // request. The fields are passed as a list of pairs, which keeps their order.
        const HttpCokParca f =
            PzmKampanyaIstemci::_kampanyaFormu(QStringLiteral("rapor.csv"), QByteArray("a"),
                                               {{QStringLiteral("meta"), QStringLiteral("[1]")},
                                                {QStringLiteral("kdv_dahil"), QStringLiteral("1")}});
        QCOMPARE(f.parcalar.size(), 3);
        QCOMPARE(f.parcalar.at(0).ad, QStringLiteral("meta"));
        QCOMPARE(f.parcalar.at(1).ad, QStringLiteral("kdv_dahil"));
        QCOMPARE(f.parcalar.at(2).ad, QStringLiteral("dosyalar[]"));
        QCOMPARE(f.parcalar.at(2).dosyaAdi, std::optional<QString>(QStringLiteral("rapor.csv")));
        // The form leaves the content type of the file part unset.
        QVERIFY(f.parcalar.at(2).icerikTuru.isEmpty());
    }

    // Two reports imported, analysed with their products and decisions, one deleted; the same
    // id repeats its answer, a file the server refused keeps its refusal for that id.
    void aktarimlar() {
        Ortam o;
        QVERIFY(o.kur(1));
        // Ten days with a spend of 100 + 50 = 150. The barcode of the first row is known to the
        // server; "1" is not, which is the one unmatched row in the preview. That row also has
        // spend without a sale.
        const QByteArray r1 =
            rapor(QStringLiteral("Kış"), QStringLiteral("2026-12-01"), QStringLiteral("2026-12-10"),
                  {{QStringLiteral("Ayçiçek Yağı 5 L"), QStringLiteral("8690000100051"),
                    QStringLiteral("100"), QStringLiteral("900"), QStringLiteral("3"), QStringLiteral("40")},
                   {QStringLiteral("Bilinmeyen"), QStringLiteral("1"), QStringLiteral("50"),
                    QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("10")}});
        // A preview stores nothing: the analysis below finds two imports after this call and the
        // saves.
        const PzmKaOnizleme on = bekle(o.k->kampanyaOnizle(kTy, QStringLiteral("kis.csv"), r1));
        QVERIFY(on.ok);
        QCOMPARE(on.kampanya, QStringLiteral("Kış"));
        QCOMPARE(on.satir, qint64(2));
        QCOMPARE(on.eslesmeyen, qint64(1));
        // Made once and kept in a variable, as the repeat below must carry the very same id.
        const QString id1 = pzmIstekKimligi();
        const PzmKaKayitSonucu k1 = bekle(
            o.k->kampanyaKaydet(kTy, QStringLiteral("kis.csv"), r1, QStringLiteral("Kış"),
                                QStringLiteral("2026-12-01"), QStringLiteral("2026-12-10"), false, id1));
        QVERIFY2(k1.ok, qPrintable(k1.metin));
        // The answer is not looked at here. That the repeat did not store a second copy shows
        // later, when the analysis holds two imports and not three.
        bekle(o.k->kampanyaKaydet(kTy, QStringLiteral("kis.csv"), r1, QStringLiteral("Kış"),
                                  QStringLiteral("2026-12-01"), QStringLiteral("2026-12-10"), false, id1));
        const QByteArray r2 =
            rapor(QStringLiteral("Yılbaşı"), QStringLiteral("2026-12-11"), QStringLiteral("2026-12-20"),
                  {{QStringLiteral("Ayçiçek Yağı 5 L"), QStringLiteral("8690000100051"), QStringLiteral("80"),
                    QStringLiteral("100"), QStringLiteral("1"), QStringLiteral("20")}});
        QVERIFY(bekle(o.k->kampanyaKaydet(kTy, QStringLiteral("yilbasi.csv"), r2, QStringLiteral("Yılbaşı"),
                                          QStringLiteral("2026-12-11"), QStringLiteral("2026-12-20"), true,
                                          pzmIstekKimligi()))
                    .ok);
        // Import id 0 with two empty dates means no filter.
        PzmKampanyaAnalizi a = bekle(o.k->kampanyaAnalizi(kTy, 0, QString(), QString()));
        QCOMPARE(a.aktarimlar.size(), 2);
        QCOMPARE(a.seciliSay, qint64(2));
        QVERIFY(a.toplam);
        // 100 + 50 from the first report and 80 from the second; a doubled first import would give
        // 380.
        QCOMPARE(a.toplam->harcama(), 230.0);
        // The two reports have three rows, but the oil is in both and is merged into one product.
        // The unmatched row is the second, and the one product without a sale.
        QCOMPARE(a.urunler.size(), 2);
        QCOMPARE(a.satissizUrun, qint64(1));
        QVERIFY(!a.oneriler.isEmpty());
        // Half of the first report's days: its figures go in by half.
        a = bekle(o.k->kampanyaAnalizi(kTy, 0, QStringLiteral("2026-12-06"), QStringLiteral("2026-12-10")));
        QCOMPARE(a.oransalRapor, qint64(1));
        // 6 to 10 December is 5 of the first report's 10 days, so its 150 counts as 75. The second
        // report starts on the 11th and adds nothing.
        QCOMPARE(a.toplam->harcama(), 75.0);

        // An unreadable file is refused with ok false, and the same id repeats that refusal.
        const QString id3 = pzmIstekKimligi();
        const PzmKaKayitSonucu ret = bekle(o.k->kampanyaKaydet(
            kTy, QStringLiteral("bos.csv"), QByteArray("\xff\xfe", 2), QStringLiteral("X"),
            QStringLiteral("2026-12-01"), QStringLiteral("2026-12-02"), false, id3));
        // A refused file comes back as an answer with ok false and a text, not as an exception;
        // missing rights, by contrast, throw (see yetkisiz).
        QVERIFY(!ret.ok && !ret.metin.isEmpty());
        // This time the content is r2, a report the server accepted above, yet the answer is still
        // a refusal: the outcome is tied to the id, not to the bytes sent.
        QVERIFY(!bekle(o.k->kampanyaKaydet(kTy, QStringLiteral("bos.csv"), r2, QStringLiteral("X"),
                                           QStringLiteral("2026-12-01"), QStringLiteral("2026-12-02"), false,
                                           id3))
                     .ok);

        // Which of the two imports comes first does not matter, since the check afterwards is only
        // that one is left.
        const qint64 silinecek = a.aktarimlar.first().id;
        QCOMPARE(bekle(o.k->kampanyaSil(kTy, silinecek, pzmIstekKimligi())),
                 QStringLiteral("Aktarım silindi."));
        QCOMPARE(bekle(o.k->kampanyaAnalizi(kTy, 0, QString(), QString())).aktarimlar.size(), 1);
    }

    // The import window over the stand-in: two report files dropped in are previewed, take the
    // campaign and period of their preview, and go as two imports; the primary button counts
    // the sendable ones.
    void pencere() {
        Ortam o;
        QVERIFY(o.kur(1));
        QList<PzmKaDosya> dosyalar;
        for (const auto &[ad, kampanya, bas, bit] :
             {std::tuple{"kis.csv", "Kış", "2026-12-01", "2026-12-10"},
              std::tuple{"bahar.csv", "Bahar", "2026-12-11", "2026-12-20"}}) {
            const QString yol = o.d.gecici.yol() + u'/' + QLatin1String(ad);
            QFile f(yol);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // The campaign name holds letters outside Latin-1 and has to be read as UTF-8; the
            // file name and dates are plain ASCII.
            f.write(rapor(
                QString::fromUtf8(kampanya), QLatin1String(bas), QLatin1String(bit),
                {{QStringLiteral("Ayçiçek Yağı 5 L"), QStringLiteral("8690000100051"), QStringLiteral("10"),
                  QStringLiteral("90"), QStringLiteral("1"), QStringLiteral("4")}}));
            // Closed before the window gets the path: QFile buffers its writes, and an open file
            // could be read back incomplete.
            f.close();
            dosyalar.append({yol});
        }
        auto *govde = new PzmKampanyaAktarPenceresi(*o.k, kTy, 0, 0);
        DpxFormPenceresi pencere({.baslik = QStringLiteral("Reklam raporu içe aktar"), .govde = govde});
        // The window is built around the body, so the body can learn its window only afterwards.
        // It has to know it before files are added, as the count on the primary button is checked
        // through the window.
        govde->pencereAyarla(&pencere);
        pencere.resize(760, 700);
        pencere.show();
        govde->ekle(dosyalar);
        // Held by reference so that the waits below see each candidate's state change; a copy
        // would keep the state it had when it was added.
        const auto &adaylar = govde->denetleyici().adaylar();
        QCOMPARE(adaylar.size(), 2);
        // Both files are listed at once, but their previews are answered later, so the fields
        // taken from a preview may be read only after this wait.
        QTRY_VERIFY(adaylar.at(0).durum == PzmKaAdayDurumu::hazir &&
                    adaylar.at(1).durum == PzmKaAdayDurumu::hazir);
        QCOMPARE(adaylar.at(1).kampanya, QStringLiteral("Bahar"));
        QCOMPARE(adaylar.at(1).bas, QStringLiteral("2026-12-11"));
        QCOMPARE(pencere.birincilEtiket(), QStringLiteral("Aktar (2)"));
        bekle(govde->kaydet());
        QCOMPARE(govde->denetleyici().kaydedilen(), 2);
        QCOMPARE(bekle(o.k->kampanyaAnalizi(kTy, 0, QString(), QString())).aktarimlar.size(), 2);
        // Saved files are no longer sendable, so the button loses its number instead of showing
        // "(0)".
        QCOMPARE(pencere.birincilEtiket(), QStringLiteral("Aktar"));
    }

    // The import window in the editor frame: a listed file with its campaign name is asked about
    // before Esc or × drops it; with nothing listed the window goes at once.
    void pencereKapanisi_data() {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QString>("yol");
        // Two ways to close times two states make four rows. An empty metin stands for "nothing
        // listed" and is what the test branches on.
        for (const char *yol : {"esc", "kapat"}) {
            QTest::addRow("dosyalı, %s", yol) << QStringLiteral(" Yaz") << QString::fromLatin1(yol);
            QTest::addRow("boş, %s", yol) << QString() << QString::fromLatin1(yol);
        }
    }
    void pencereKapanisi() {
        QFETCH(QString, metin);
        QFETCH(QString, yol);
        Ortam o;
        QVERIFY(o.kur(1));
        QWidget ekran;
        ekran.resize(1100, 760);
        ekran.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ekran));
        bool kapandi = false;
        // The task is kept in a variable and not awaited, as it ends only when the window closes,
        // which the test itself brings about further down.
        QCoro::Task<> acik = aktarAc(&ekran, o.d.k(), &kapandi);
        DpxFormPenceresi *p = nullptr;
        QTRY_VERIFY((p = ekran.findChild<DpxFormPenceresi *>()) && p->isVisible());
        // With nothing listed there is no name field, so the window itself is handed to the
        // closing helper.
        QWidget *alan = p;
        if (!metin.isEmpty()) {
            auto *govde = p->findChild<PzmKampanyaAktarPenceresi *>();
            QVERIFY(govde);
            const QString yolu = o.d.gecici.yol() + QStringLiteral("/kis.csv");
            QFile f(yolu);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(rapor(QStringLiteral("Kış"), QStringLiteral("2026-12-01"), QStringLiteral("2026-12-10"),
                          {{QStringLiteral("A"), QStringLiteral("1"), QStringLiteral("1"),
                            QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1")}}));
            f.close();
            govde->ekle({{yolu}});
            // value(0) gives a default record while the list is empty, so the wait cannot read
            // past the end as at(0) would.
            QTRY_VERIFY(govde->denetleyici().adaylar().value(0).durum == PzmKaAdayDurumu::hazir);
            DpxGirdi *ad = nullptr;
            // The field carries the candidate's index in its name and may be drawn after the state
            // changes, so it is waited for separately.
            QTRY_VERIFY((ad = p->findChild<DpxGirdi *>(QStringLiteral("kmp-ad-0"))) && ad->isVisible());
            alan = ad->alan();
        }
        // The helper returns the reason as text, empty when the window behaved. kapandi is read
        // through a lambda because it changes while the helper runs.
        const QString hata = pencereKapanisiniDene(&ekran, p, alan, metin, yol, [&] { return kapandi; });
        QVERIFY2(hata.isEmpty(), qPrintable(hata));
    }

    // A file's name from the disk is drawn in its true order: a right-to-left override does not
    // turn "txt.exe" round into an innocent-looking name.
    void dosyaAdiYonIsaretsiz() {
        Ortam o;
        QVERIFY(o.kur(1));
        // U+202E makes the text after it run right to left and U+202C ends that; the real ending
        // of the name is ".csv".
        const QString ad = QStringLiteral("\u202Etxt.exe\u202C.csv");
        const QString yol = o.d.gecici.yol() + u'/' + ad;
        QFile f(yol);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(rapor(QStringLiteral("Kış"), QStringLiteral("2026-12-01"), QStringLiteral("2026-12-10"),
                      {{QStringLiteral("A"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"),
                        QStringLiteral("1"), QStringLiteral("1")}}));
        f.close();
        auto *govde = new PzmKampanyaAktarPenceresi(*o.k, kTy, 0, 0);
        DpxFormPenceresi pencere({.baslik = QStringLiteral("Reklam raporu içe aktar"), .govde = govde});
        govde->pencereAyarla(&pencere);
        pencere.resize(760, 700);
        pencere.show();
        govde->ekle({{yol}});
        QCOMPARE(govde->denetleyici().adaylar().first().dosyaAdi, ad); // sent as it is
        QLabel *satir = nullptr;
        QTRY_VERIFY((satir = govde->findChild<QLabel *>(QStringLiteral("pzmKampanyaDosyaAdi"))) &&
                    satir->isVisible());
        // Only the two direction marks are left out of the drawn name; the letters and their order
        // are those on the disk.
        QCOMPARE(satir->text(), QStringLiteral("txt.exe.csv"));
    }

    // Without the edit right imports and deletes are refused, naming the right.
    void yetkisiz() {
        Ortam o;
        QVERIFY(o.kur(13));
        const QByteArray r =
            rapor(QStringLiteral("K"), QStringLiteral("2026-12-01"), QStringLiteral("2026-12-02"),
                  {{QStringLiteral("A"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"),
                    QStringLiteral("1"), QStringLiteral("1")}});
        // The first pass saves, the second deletes. Nothing was imported in this session, so a 403
        // for import 1, rather than "not found", shows that the right is looked at first.
        for (int adim = 0; adim < 2; ++adim) {
            YakalananHata h;
            if (adim == 0)
                h = bekle(hatasi(o.k->kampanyaKaydet(
                    kTy, QStringLiteral("r.csv"), r, QStringLiteral("K"), QStringLiteral("2026-12-01"),
                    QStringLiteral("2026-12-02"), false, pzmIstekKimligi())));
            else
                h = bekle(hatasi(o.k->kampanyaSil(kTy, 1, pzmIstekKimligi())));
            // Empty when the call did not fail or failed with another type, so it is checked
            // before its code and right are read.
            const auto e = istisna<PzmHata>(h);
            QVERIFY(e);
            QCOMPARE(e->kod(), std::optional<int>(403));
            QCOMPARE(e->yetenek(), QStringLiteral("marketplace.edit"));
        }
        // The analysis itself is finance: refused without that right, naming it.
        const auto e = istisna<PzmHata>(bekle(hatasi(o.k->kampanyaAnalizi(kTy, 0, QString(), QString()))));
        QVERIFY(e);
        QCOMPARE(e->kod(), std::optional<int>(403));
        QCOMPARE(e->yetenek(), QStringLiteral("marketplace.finance"));
    }
};

} // namespace tst_pazaryeri_kampanya

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_pazaryeri_kampanya::TstPazaryeriKampanya)
#include "tst_pazaryeri_kampanya.moc"
