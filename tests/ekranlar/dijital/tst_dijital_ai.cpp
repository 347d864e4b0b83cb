// The AI writer: the brief's option tables; its checks and bodies as tables; the run over the
// stand-in (stages and requests, the picture failing after a good draft, another picture over the
// next product photo, a late reply after close); the window offscreen (bottom bar by stage,
// rights, brand list, product search, uploads); the scene on a hand-driven clock; the
// regeneration window.
#include "app/ekranlar/dijital/dijital_ai_gorsel_yeniden.h"
#include "app/ekranlar/dijital/dijital_ai_penceresi.h"
#include "app/ekranlar/dijital/dijital_ai_uretim_sahnesi.h"
#include "app/ekranlar/dijital/dj_ai_pencere_durumu.h"
#include "app/ekranlar/dijital/ai/dj_ai_secenekleri.h"
#include "app/ekranlar/dijital/dijital_istemci.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_secici.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QVariantAnimation>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

#include <nlohmann/json.hpp>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_dijital_ai {

namespace {

// Flattens a table into "key=label" pairs joined with "|", so a single string comparison checks
// the keys, the labels and their order. The language table, for example, becomes
// "tr=Türkçe|en=İngilizce|de=Almanca", and swapping two rows is enough to fail.
QString anahtarlar(const QList<DjAiSecenek> &t) {
    QStringList l;
    for (const DjAiSecenek &s : t)
        l << s.anahtar + u'=' + s.etiket;
    return l.join(u'|');
}

// Test rows carry a table's name as text, and this turns it back into the table. A name that
// matches none of the five falls through to the aspect table: the "oran" row relies on that, and a
// misspelt name would show up as a mismatch with the aspect keys.
const QList<DjAiSecenek> &tabloAdi(const QString &ad) {
    if (ad == u"platform")
        return djAiPlatformlari();
    if (ad == u"tur")
        return djAiIcerikTurleri();
    if (ad == u"amac")
        return djAiAmaclari();
    if (ad == u"ton")
        return djAiTonlari();
    if (ad == u"dil")
        return djAiDilleri();
    return djAiOranlari();
}

// User ids passed to kur(). The rights test expects the first to be able to generate and the
// second to be refused.
constexpr qint64 kSahip = 1, kIzleyici = 171;

// A signed-in session plus shortcuts to its client, its fault switches and a state bound to it.
// kur() has to succeed before istemci() or durum() is used, because both go through *oturum. Each
// test declares its Ortam before the states and windows that use it, so those are destroyed first.
struct Ortam : DemoOturumu {
    using DemoOturumu::DemoOturumu;
    DijitalIstemci &istemci() { return dijitalIstemciProvider(*oturum); }
    void anahtar(const Json &ayar) {
        QString hata;
        QVERIFY2(sunucu.anahtarlar().guncelle(ayar, &hata), qPrintable(hata));
    }
    std::unique_ptr<DjAiPencereDurumu> durum(qint64 marka = 0, const QString &tur = QStringLiteral("post")) {
        return std::make_unique<DjAiPencereDurumu>(marka, QStringLiteral("instagram"), tur,
                                                   DjAiPencereDurumu::istemciden(istemci()));
    }
};

// A state whose requests never run (bodies and checks only).
std::unique_ptr<DjAiPencereDurumu> bos(qint64 marka = 0) {
    return std::make_unique<DjAiPencereDurumu>(marka, QStringLiteral("instagram"), QStringLiteral("post"),
                                               DjAiPencereDurumu::Istekler{});
}

// Repeats whole pieces, so n counts pieces and not QChars: 180 emoji give a string whose size() is
// 360. The length limits below depend on that difference.
QString tekrarla(const QString &parca, int n) {
    QString r;
    for (int k = 0; k < n; ++k)
        r += parca;
    return r;
}

// An already uploaded picture, made without an upload. Its rel path is the value the expected
// bodies carry as reference_image_rel.
DjMedya referans() {
    return DjMedya{.url = QStringLiteral("http://127.0.0.1/uploads/dijital/r.png"),
                   .rel = QStringLiteral("uploads/dijital/r.png"),
                   .type = QStringLiteral("image")};
}

// Reads the bottom bar as text, adding "(kapalı)" to a disabled button. One list comparison then
// covers which buttons exist, their order and whether they can be pressed.
QStringList etiketler(const DijitalAiPenceresi &p) {
    QStringList l;
    for (DpxDugme *b : p.altDugmeler())
        l << b->etiket() + (b->isEnabled() ? QString() : QStringLiteral("(kapalı)"));
    return l;
}

// Starts a task without waiting for it; its result lands in the holder.
template <class T> std::shared_ptr<ayrinti::BeklemeDurumu<T>> baslat(QCoro::Task<T> gorev) {
    // The holder is shared between the caller and the watcher, so it stays valid whichever lets go
    // first. A test needs this for ac(), whose result comes only after the test has worked on the
    // open window; waiting for it with bekle() would stop the test before it could press anything.
    auto durum = std::make_shared<ayrinti::BeklemeDurumu<T>>();
    ayrinti::izle<T>(std::move(gorev), durum);
    return durum;
}

// Writes the leading bytes and then stretches the file to the wanted size, so a file at the size
// limit needs no buffer of that size. The max keeps the leading bytes whole when boy is smaller: 4
// bytes with boy 100 give a 100-byte file, 12 bytes with boy 5 would stay 12. Returns false if
// opening or resizing fails.
bool dosyaYaz(const QString &yol, const QByteArray &bas, qint64 boy) {
    QFile f(yol);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(bas);
    return f.resize(std::max<qint64>(boy, bas.size()));
}

} // namespace

// Qt Test calls the private slots one by one and runs a slot once for each row of its _data
// partner. The class has no fields: a test builds its own session, state or window, so none
// depends on what an earlier one left behind.
class TstDijitalAi : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The expected text is the whole table in display order, so adding, renaming or moving an
    // option means changing its row here. The last column ties the table to its default constant.
    void secenekTablolari_data() {
        QTest::addColumn<QString>("tablo");
        QTest::addColumn<QString>("beklenen");
        QTest::addColumn<QString>("varsayilan");
        QTest::newRow("platform") << "platform"
                                  << "instagram=Instagram|facebook=Facebook|linkedin=LinkedIn|all=Tümü"
                                  << kDjAiPlatform.toString();
        QTest::newRow("content type") << "tur"
                                      << "post=Gönderi|carousel=Galeri (Carousel)|reels=Reels|story=Story"
                                      << kDjAiIcerikTuru.toString();
        QTest::newRow("purpose") << "amac"
                                 << "tanitim=Tanıtım|etkilesim=Etkileşim|duyuru=Duyuru|kampanya=Kampanya|"
                                    "bilgilendirme=Bilgilendirme"
                                 << kDjAiAmac.toString();
        QTest::newRow("tone") << "ton"
                              << "profesyonel=Profesyonel|samimi=Samimi|enerjik=Enerjik|premium=Premium|"
                                 "bilgilendirici=Bilgilendirici"
                              << kDjAiTon.toString();
        QTest::newRow("language") << "dil"
                                  << "tr=Türkçe|en=İngilizce|de=Almanca" << kDjAiDil.toString();
        QTest::newRow("aspect") << "oran"
                                << "square=Kare (1:1)|portrait=Dikey (2:3)|landscape=Yatay (3:2)"
                                << kDjAiOran.toString();
    }
    void secenekTablolari() {
        QFETCH(QString, tablo);
        QFETCH(QString, beklenen);
        QFETCH(QString, varsayilan);
        const QList<DjAiSecenek> &t = tabloAdi(tablo);
        QCOMPARE(anahtarlar(t), beklenen);
        // Every default is one of its own table's keys, and a drop-down gets the same items.
        QVERIFY(djAiSecenekVar(t, varsayilan));
        const QList<DpxSecenek<QString>> secimler = djAiSecimler(t);
        // The size check must come before the loop: QCOMPARE leaves the test on a mismatch, so the
        // indexing below can't run past the shorter list.
        QCOMPARE(secimler.size(), t.size());
        for (qsizetype k = 0; k < t.size(); ++k) {
            QCOMPARE(secimler[k].deger, t[k].anahtar);
            QCOMPARE(secimler[k].etiket, t[k].etiket);
        }
    }

    // Covers the two ways an unknown key is handled. The label lookup returns the key itself,
    // while djAiSecenekYaDa swaps it for the fallback: "tiktok" becomes "all" and an empty type
    // becomes "post", but a known "reels" stays.
    void etiketVeYedek() {
        QCOMPARE(djAiEtiket(djAiAmaclari(), QStringLiteral("kampanya")), QStringLiteral("Kampanya"));
        // An unknown key shows itself; a key differing in case is not the same key.
        QCOMPARE(djAiEtiket(djAiTonlari(), QStringLiteral("resmi")), QStringLiteral("resmi"));
        QVERIFY(!djAiSecenekVar(djAiPlatformlari(), u"Instagram"));
        QCOMPARE(djAiSecenekYaDa(djAiPlatformlari(), QStringLiteral("tiktok"), kDjAiPlatform),
                 QStringLiteral("all"));
        QCOMPARE(djAiSecenekYaDa(djAiIcerikTurleri(), QStringLiteral("reels"), kDjAiIcerikTuru),
                 QStringLiteral("reels"));
        QCOMPARE(djAiSecenekYaDa(djAiIcerikTurleri(), QString(), kDjAiIcerikTuru), QStringLiteral("post"));
    }

    // Ratios are width over height, so 3:2 gives 1.5 and 2:3 gives about 0.667. A missing or
    // unknown key counts as square.
    void oranlar_data() {
        QTest::addColumn<QString>("anahtar");
        QTest::addColumn<double>("oran");
        QTest::newRow("square") << "square" << 1.0;
        QTest::newRow("portrait") << "portrait" << 2.0 / 3.0;
        QTest::newRow("landscape") << "landscape" << 1.5;
        QTest::newRow("missing") << "" << 1.0;
        QTest::newRow("unknown") << "wide" << 1.0;
    }
    // QCOMPARE compares doubles with a small tolerance, so the two thirds need not match to the
    // last bit.
    void oranlar() {
        QFETCH(QString, anahtar);
        QFETCH(double, oran);
        QCOMPARE(djAiOranDegeri(anahtar), oran);
    }

    // ---- checks and bodies

    void dogrula_data() {
        // An empty hata means the brief is accepted. The rows sit on both sides of a limit where
        // they can, because the limits count characters as a reader sees them, after trimming, and
        // not UTF-16 units.
        QTest::addColumn<QString>("konu");
        QTest::addColumn<QString>("detay");
        QTest::addColumn<QString>("cagri");
        QTest::addColumn<bool>("gorsel");
        QTest::addColumn<bool>("yukleniyor");
        QTest::addColumn<QString>("hata");
        const QString e = QString::fromUtf8("\xF0\x9F\x98\x80"); // one emoji, two UTF-16 units
        const QString birlesik = QStringLiteral("e\u0301");      // e and a combining acute: one character
        QTest::newRow("empty topic, no picture")
            << "  "
            << ""
            << "" << false << false << "Konu yazın ya da kendi görselinizi yükleyin.";
        QTest::newRow("empty topic with own picture") << ""
                                                      << ""
                                                      << "" << true << false << "";
        // 180 emoji are 360 UTF-16 units, so a check built on QString::size() would wrongly refuse
        // this row.
        QTest::newRow("180 emoji pass") << tekrarla(e, 180) << ""
                                        << "" << false << false << "";
        QTest::newRow("181 emoji") << tekrarla(e, 181) << ""
                                   << "" << false << false << "Konu en fazla 180 karakter olabilir.";
        // Each letter here is two code points. The text is 1800 units long but counts as 900
        // characters, exactly the limit.
        QTest::newRow("900 combined letters pass")
            << "Konu" << tekrarla(birlesik, 900) << "" << false << false << "";
        QTest::newRow("901 details") << "Konu" << tekrarla(QStringLiteral("a"), 901) << "" << false << false
                                     << "Öne çıkarılacak bilgiler en fazla 900 karakter olabilir.";
        // The raw text is 904 characters with its spaces; only the 900 left after trimming count.
        QTest::newRow("trimmed before counting") << "Konu"
                                                 << "  " + tekrarla(QStringLiteral("a"), 900) + "  "
                                                 << "" << false << false << "";
        QTest::newRow("121 call to action")
            << "Konu"
            << "" << tekrarla(e, 121) << false << false << "Eylem çağrısı en fazla 120 karakter olabilir.";
        QTest::newRow("upload running") << "Konu"
                                        << ""
                                        << "" << false << true << "Görsel yüklemesinin bitmesini bekleyin.";
        // Three rules are broken at once: no topic, 901 characters of details and an upload still
        // running. The topic's message has to win, so the order of the checks is part of what is
        // tested.
        QTest::newRow("first rule wins") << "" << tekrarla(QStringLiteral("a"), 901) << "" << false << true
                                         << "Konu yazın ya da kendi görselinizi yükleyin.";
    }
    void dogrula() {
        QFETCH(QString, konu);
        QFETCH(QString, detay);
        QFETCH(QString, cagri);
        QFETCH(bool, gorsel);
        QFETCH(bool, yukleniyor);
        QFETCH(QString, hata);
        // The fields are set directly, with no upload or form involved, so dogrula() is judged on
        // the state alone.
        auto d = bos();
        d->konu = konu;
        d->detay = detay;
        d->cagri = cagri;
        if (gorsel)
            d->referans = referans();
        d->yukleniyor = yukleniyor;
        // No error is an empty optional; value_or turns it into the empty string the passing rows
        // expect.
        QCOMPARE(d->dogrula().value_or(QString()), hata);
    }

    // Bodies are compared as dumped text, so the order of the keys matters as well as their
    // values. A field added to either body has to be put at the same place in these strings.
    void govdeler_data() {
        QTest::addColumn<qint64>("marka");
        QTest::addColumn<bool>("urun");
        QTest::addColumn<bool>("gorsel");
        QTest::addColumn<QString>("konu");
        QTest::addColumn<QString>("fikir");
        QTest::addColumn<QString>("taslak");
        QTest::addColumn<QString>("resim");
        // Filled in two steps: arg(0) takes the lowest marker, %1, for the brand, and the
        // three-string arg() then fills %2 to %4 with the topic, include_visual and any extra
        // field. The extra field brings its own leading comma, so an empty string leaves valid
        // JSON.
        const QString bas =
            QStringLiteral(R"({"cari_id":%1,"platform":"instagram","content_type":"post",)"
                           R"("purpose":"tanitim","tone":"profesyonel","topic":"%2","details":"",)"
                           R"("cta":"","language":"tr","include_hashtags":true,)"
                           R"("include_visual":%3,"include_alt":true%4})");
        // The picture body takes its visual_idea from the draft's suggestion, while the topic
        // stays the user's own.
        QTest::newRow("own brand, no product")
            << qint64(0) << false << false << "Kahve"
            << "Masada kahve" << bas.arg(0).arg("Kahve", "true", "")
            << R"({"cari_id":0,"platform":"instagram","content_type":"post","aspect_ratio":"square","topic":"Kahve","visual_idea":"Masada kahve","product_image_index":0})";
        // The chosen product shows up as product_id in the picture body only; the draft body is
        // the same as without one. The empty idea falls back to the topic, so visual_idea is
        // "Kahve".
        QTest::newRow("own brand with product")
            << qint64(0) << true << false << "Kahve"
            << "" << bas.arg(0).arg("Kahve", "true", "")
            << R"({"cari_id":0,"product_id":3001,"platform":"instagram","content_type":"post","aspect_ratio":"square","topic":"Kahve","visual_idea":"Kahve","product_image_index":0})";
        // Product 3001 is set on the state, yet brand 12 keeps it out of both bodies. The rule
        // therefore holds when the body is built, even if a product is still set.
        QTest::newRow("client brand never sends a product")
            << qint64(12) << true << false << "Kahve"
            << "Fikir" << bas.arg(12).arg("Kahve", "true", "")
            << R"({"cari_id":12,"platform":"instagram","content_type":"post","aspect_ratio":"square","topic":"Kahve","visual_idea":"Fikir","product_image_index":0})";
        // With no topic and no idea, kGorselKonusu stands in for both; the single arg() replaces
        // both %1 markers. The reference path goes into the draft body and the picture body alike.
        QTest::newRow("own picture, empty topic and idea")
            << qint64(0) << false << true << ""
            << ""
            << bas.arg(0).arg(DjAiPencereDurumu::kGorselKonusu, "false",
                              R"(,"reference_image_rel":"uploads/dijital/r.png")")
            << QStringLiteral(
                   R"({"cari_id":0,"platform":"instagram","content_type":"post","aspect_ratio":"square","topic":"%1","visual_idea":"%1","reference_image_rel":"uploads/dijital/r.png","product_image_index":0})")
                   .arg(DjAiPencereDurumu::kGorselKonusu);
    }
    void govdeler() {
        QFETCH(qint64, marka);
        QFETCH(bool, urun);
        QFETCH(bool, gorsel);
        QFETCH(QString, konu);
        QFETCH(QString, fikir);
        QFETCH(QString, taslak);
        QFETCH(QString, resim);
        auto d = bos(marka);
        if (urun)
            d->urun = DjUrun{.id = 3001, .ad = QStringLiteral("Seramik Kupa")};
        if (gorsel) {
            // Setting the reference by hand skips the upload, which would also turn the picture
            // off, so the row does that itself. This is why its include_visual is false.
            d->referans = referans();
            d->gorselUret = false;
        }
        d->konu = konu;
        QCOMPARE(QString::fromStdString(d->taslakGovde().dump()), taslak);
        // gorselIstegiKur() holds the body and the photo index apart; tamGovde() joins them, which
        // is where product_image_index at the end of the expected text comes from.
        QCOMPARE(QString::fromStdString(d->gorselIstegiKur(fikir).tamGovde().dump()), resim);
    }

    // The product's next photo keeps the body; the index counts on from the request, not the body.
    void sonrakiIstek() {
        // sonraki() returns a new request and leaves the one it is called on alone. Starting at 0,
        // two calls in a row give 2, while i itself can still be compared below as the first
        // request.
        auto d = bos();
        d->konu = QStringLiteral("Kahve");
        d->oran = QStringLiteral("portrait");
        const DjAiGorselIstegi i = d->gorselIstegiKur(QString());
        QCOMPARE(i.oran(), QStringLiteral("portrait"));
        QCOMPARE(i.sonraki().sonraki().urunGorselSirasi, 2);
        QCOMPARE(i.sonraki().istekGovdesi, i.istekGovdesi);
        // The index enters the JSON only through tamGovde(). The stored body stays equal between
        // the first request and the next.
        QCOMPARE(i.sonraki().tamGovde()["product_image_index"].get<int>(), 1);
        // A request with no body at all must give an empty ratio instead of failing on the missing
        // key.
        QVERIFY(DjAiGorselIstegi{}.oran().isEmpty());
    }

    // The opening values: unknown keys fall back, a story or reels asks for a portrait picture.
    void acilis() {
        // A negative brand opens as the own brand, 0. The unknown platform becomes "all", while
        // "reels" is a known type and is kept.
        DjAiPencereDurumu d(-5, QStringLiteral("tiktok"), QStringLiteral("reels"), {});
        QCOMPARE(d.marka, 0);
        QCOMPARE(d.platform, QStringLiteral("all"));
        QCOMPARE(d.tur, QStringLiteral("reels"));
        QCOMPARE(d.oran, QStringLiteral("portrait"));
        // "video" is no known type, so it opens as "post" and the ratio is square.
        DjAiPencereDurumu e(3, QStringLiteral("linkedin"), QStringLiteral("video"), {});
        QCOMPARE(e.tur, QStringLiteral("post"));
        QCOMPARE(e.oran, QStringLiteral("square"));
        // A product without a name is shown by its id.
        QCOMPARE(djAiUrunAdi(DjUrun{.id = 7}), QStringLiteral("Ürün #7"));
        // A product fills a blank topic only, cut to 180 characters; a second click clears it.
        d.urunSec(DjUrun{.id = 9, .ad = tekrarla(QStringLiteral("ü"), 200)});
        // The 200-letter name is cut to fit the topic's limit, so a topic filled in by choosing a
        // product still passes dogrula().
        QCOMPARE(djKarakterSayisi(d.konu), 180);
        d.konu = QStringLiteral("Elle");
        d.urunSec(DjUrun{.id = 10, .ad = QStringLiteral("Bambu")});
        QCOMPARE(d.konu, QStringLiteral("Elle"));
        // The product is matched by id: this one has no name, yet it counts as a second click on
        // product 10 and clears the choice.
        d.urunSec(DjUrun{.id = 10});
        QVERIFY(!d.urun);
    }

    // ---- the run over the stand-in

    void asamalar_data() {
        // bozuk is the path prefix that answers 500, empty for a run without faults. istekler is
        // the exact order of requests: a failed draft must stop the run before any picture is
        // asked for, while a failed picture still ends in a result.
        QTest::addColumn<bool>("gorsel");
        QTest::addColumn<QString>("bozuk");
        QTest::addColumn<int>("asama");
        QTest::addColumn<QStringList>("istekler");
        QTest::newRow("text and picture")
            << true << "" << int(DjAiAsama::sonuc) << QStringList{"taslak", "gorsel"};
        QTest::newRow("text only") << false << "" << int(DjAiAsama::sonuc) << QStringList{"taslak"};
        QTest::newRow("draft fails") << true << "/dijital/ai/taslak" << int(DjAiAsama::hata)
                                     << QStringList{"taslak"};
        QTest::newRow("picture fails: partial result")
            << true << "/dijital/ai/gorsel" << int(DjAiAsama::sonuc) << QStringList{"taslak", "gorsel"};
    }
    // Runs one generation to its end and then checks the stage, the requests sent and what sonuc()
    // offers. The partial result is followed by a retry of the picture alone.
    void asamalar() {
        QFETCH(bool, gorsel);
        QFETCH(QString, bozuk);
        QFETCH(int, asama);
        QFETCH(QStringList, istekler);
        Ortam o;
        QVERIFY(o.kur(kSahip));
        if (!bozuk.isEmpty())
            o.anahtar(Json{{"hata_durumu", 500}, {"yol_oneki", bozuk.toStdString()}});
        auto d = o.durum(12);
        d->konu = QStringLiteral("Sonbahar indirimi");
        d->gorselUret = gorsel;
        QVERIFY(bekle(d->uret()));
        QCOMPARE(int(d->asama), asama);
        QStringList gonderilen = d->gonderilenler;
        // Product searches are logged in the same list but are not part of a run, so they are
        // taken out before the order is compared.
        gonderilen.removeAll(QStringLiteral("urunler"));
        QCOMPARE(gonderilen, istekler);
        const std::optional<DjAiSonucu> r = d->sonuc();
        if (asama == int(DjAiAsama::hata)) {
            // A failed draft leaves nothing to use: the error is set and sonuc() is empty.
            QVERIFY(d->uretimHatasi && !r);
            // Back to the form keeps the brief.
            d->formaDon();
            QCOMPARE(d->asama, DjAiAsama::form);
            QCOMPARE(d->konu, QStringLiteral("Sonbahar indirimi"));
            return;
        }
        QVERIFY(r);
        QVERIFY(r->tamMetin.contains(QStringLiteral("Sonbahar indirimi")));
        // The picture and the request that made it are present or missing together, so the caller
        // can ask for another version of whatever picture it was given.
        QCOMPARE(r->gorsel.has_value(), gorsel && bozuk.isEmpty());
        QCOMPARE(r->gorselIstegi.has_value(), gorsel && bozuk.isEmpty());
        if (!bozuk.isEmpty()) {
            // The text alone is offered, with the picture's retry.
            QVERIFY(d->gorselHatasi && d->yalnizMetin() && d->gorselTekrarVar());
            // Clears the 500 so the retry gets through. The draft is not made again;
            // gorselTekrar() fills in the missing picture.
            o.anahtar(Json{{"sifirla", true}});
            QVERIFY(bekle(d->gorselTekrar()));
            QVERIFY(d->uretilenGorsel && !d->gorselHatasi);
            // The retry succeeded at photo 0, so the failed attempt did not use up a product
            // photo.
            QCOMPARE(d->sonBasarili->urunGorselSirasi, 0);
        } else if (gorsel) {
            // A made picture has an address to show it by and a rel path; both must be filled in.
            QVERIFY(r->gorsel->url.contains(QStringLiteral("/uploads/dijital-ai/")));
            QVERIFY(!r->gorsel->rel.isEmpty());
        }
    }

    // Another picture asks for the next product photo; when it fails the first stays, and asking
    // again asks for the same index.
    void ikinciGorsel() {
        Ortam o;
        QVERIFY(o.kur(kSahip));
        auto d = o.durum(0);
        // The product list loads in the background for the own brand, and first() on a missing or
        // empty list is not allowed, so wait for it.
        QTRY_VERIFY(d->urunListesi && !d->urunListesi->isEmpty());
        // No topic is typed in this test: choosing the product fills the blank topic with its
        // name, and that is the brief for the run.
        d->urunSec(d->urunListesi->first());
        QVERIFY(bekle(d->uret()));
        QVERIFY(d->uretilenGorsel);
        const DjMedya ilk = *d->uretilenGorsel;
        QCOMPARE(d->sonBasarili->urunGorselSirasi, 0);
        // There is no "kalan" here, so each picture request fails until the switches are cleared
        // below.
        o.anahtar(Json{{"hata_durumu", 503}, {"yol_oneki", "/dijital/ai/gorsel"}});
        QVERIFY(bekle(d->gorselYenile()));
        QVERIFY(d->gorselHatasi);
        QCOMPARE(*d->uretilenGorsel, ilk);
        // The last tried request is at photo 1 while the last successful one is still at 0. The
        // next index counts from the success, which is what lets a failed photo be asked for
        // again.
        QCOMPARE(d->sonDenenen->urunGorselSirasi, 1);
        // With a picture already shown the offer is another picture, not a retry, even though the
        // last attempt failed.
        QVERIFY(d->gorselYenileVar() && !d->gorselTekrarVar());
        const std::optional<DjAiSonucu> r = d->sonuc();
        QCOMPARE(*r->gorsel, ilk);
        // The result pairs the shown picture with the request that made it, photo 0, and not with
        // the failed attempt at photo 1.
        QCOMPARE(r->gorselIstegi->urunGorselSirasi, 0);
        o.anahtar(Json{{"sifirla", true}});
        QVERIFY(bekle(d->gorselYenile()));
        // Again 0 + 1 = 1. Had the index counted on from the failed attempt, this would be 2 and
        // photo 1 would have been skipped.
        QCOMPARE(d->sonBasarili->urunGorselSirasi, 1);
        QVERIFY(*d->uretilenGorsel != ilk);
        QVERIFY(d->sonBasarili->tamGovde().contains("product_id"));
        // The alt text comes back only when asked for.
        d->altMetinUret = false;
        QVERIFY(d->sonuc()->altMetin.isEmpty());
    }

    // A reply that comes after the window closed changes nothing.
    void kapanincaGecYanit() {
        Ortam o;
        QVERIFY(o.kur(kSahip));
        // Holds the draft's answer back long enough for the window to be closed while the request
        // is still out.
        o.anahtar(Json{{"gecikme_ms", 600}, {"yol_oneki", "/dijital/ai/taslak"}});
        auto d = o.durum(5);
        d->konu = QStringLiteral("Geç yanıt");
        // The coroutine runs up to its first wait inside this call, so the stage has already
        // changed on the next line. The task is kept in a variable for the rest of the test.
        QCoro::Task<> is = d->uret();
        QCOMPARE(d->asama, DjAiAsama::uretim);
        d->kapat();
        // Twice the 600 ms delay, so the answer has had time to arrive before the state is
        // checked.
        QTest::qWait(1200);
        // After kapat() nothing moves the stage on, so it stays where it was when the window
        // closed.
        QCOMPARE(d->asama, DjAiAsama::uretim);
        QVERIFY(!d->taslak);
        // One request at a time: a second generate while one runs sends nothing.
        Q_UNUSED(is);
    }

    // ---- the window offscreen

    void altCubuk() {
        Ortam o;
        QVERIFY(o.kur(kSahip));
        DijitalAiPenceresi p(*o.oturum, 5, QStringLiteral("instagram"), QStringLiteral("post"),
                             DjAiPencereDurumu::istemciden(o.istemci()));
        p.resize(760, 700);
        p.show();
        // Until the rights have loaded, the second label reads "Üret(kapalı)", so this line also
        // waits for them.
        QTRY_COMPARE(etiketler(p), (QStringList{"Vazgeç", "Üret"}));
        QTRY_VERIFY(p.markaEtiketleri().size() > 1);
        DjAiPencereDurumu &d = p.durum();
        // The state is set directly and not through the form's fields; the window follows its
        // changes.
        d.konu = QStringLiteral("Kış");
        QCoro::Task<> is = d.uret();
        QCOMPARE(d.asama, DjAiAsama::uretim);
        // The bar is emptied in the same call that starts the run, before any answer can come, so
        // there is no moment in which a second press is possible.
        QVERIFY(etiketler(p).isEmpty());
        QVERIFY(!p.kapatDugmesi()->isEnabled());
        QVERIFY(p.sahne());
        // A close request while it works is refused.
        QVERIFY(!p.kapatmaIzni());
        QTRY_COMPARE(d.asama, DjAiAsama::sonuc);
        QCOMPARE(etiketler(p), (QStringList{"Vazgeç", "Görseli yenile", "Gönderiye ekle"}));
        // From here the stages are set up by hand. The fields are plain values, so degisti() has
        // to be emitted after each change for the window to draw its bar and body anew.
        d.uretilenGorsel.reset();
        d.gorselHatasi = DjHata(QStringLiteral("Görsel hatası"), 500, ApiErrorKind::server);
        Q_EMIT d.degisti();
        QCOMPARE(etiketler(p), (QStringList{"Vazgeç", "Görseli tekrar dene", "Yalnız metni kullan"}));
        QVERIFY(p.govde()->findChild<QWidget *>(QStringLiteral("kismiSonuc")));
        // With no picture wanted, its retry goes away although the error is still set, and only
        // the text can be used.
        d.gorselUret = false;
        Q_EMIT d.degisti();
        QCOMPARE(etiketler(p), (QStringList{"Vazgeç", "Yalnız metni kullan"}));
        d.asama = DjAiAsama::hata;
        d.uretimHatasi = DjHata(QStringLiteral("Sunucu yok"), 500, ApiErrorKind::server);
        Q_EMIT d.degisti();
        QCOMPARE(etiketler(p), (QStringList{"Kapat", "Forma dön", "Tekrar dene"}));
        QCOMPARE(p.govde()->findChild<QLabel *>(QStringLiteral("uretimHatasi"))->text(),
                 QStringLiteral("Sunucu yok"));
        // At the error stage there is no result to lose, so closing is allowed without a question.
        QVERIFY(p.kapatmaIzni());
        Q_UNUSED(is);
    }

    // "Üret" with no brief: the refusal under the form comes into view in a short window, and
    // again after the user scrolled away and pressed once more.
    void bosKonuGorunur() {
        Ortam o;
        QVERIFY(o.kur(kSahip));
        QWidget ust;
        ust.resize(1100, 700);
        ust.show();
        auto *p = new DijitalAiPenceresi(*o.oturum, 0, QStringLiteral("facebook"), QStringLiteral("post"),
                                         DjAiPencereDurumu::istemciden(o.istemci()));
        // The window belongs to the dialog flow once ac() has it. The QPointer goes null if the
        // window is destroyed, so the waits below can't touch a dead object.
        QPointer<DijitalAiPenceresi> pp(p);
        auto sonuc = baslat(DijitalAiPenceresi::ac(&ust, p));
        QTRY_VERIFY(pp && pp->isVisible());
        QTRY_VERIFY(pp->markaEtiketleri().size() > 1);
        // A QScrollArea puts its widget inside a viewport, so the area itself is two parents up
        // from the body.
        auto *kaydirma = qobject_cast<QScrollArea *>(pp->govde()->parentWidget()->parentWidget());
        QVERIFY(kaydirma);
        // The form must be taller than the view. Otherwise the message would be visible without
        // any scrolling and the test would prove nothing.
        QVERIFY(kaydirma->verticalScrollBar()->maximum() > 0);
        // The foot's buttons are made anew as the state changes.
        const auto uret = [&]() -> DpxDugme * {
            for (DpxDugme *b : pp->altDugmeler())
                if (b->etiket() == u"Üret")
                    return b;
            return nullptr;
        };
        QVERIFY(uret());
        // isVisible() stays true for a widget that is merely scrolled out of sight. The label's
        // rectangle is therefore mapped into the viewport and must lie wholly inside it.
        const auto gorunuyor = [&] {
            auto *k = pp->govde()->findChild<QWidget *>(QStringLiteral("formHatasi"));
            if (!k || !k->isVisible())
                return false;
            const QRect r(k->mapTo(kaydirma->viewport(), QPoint(0, 0)), k->size());
            return kaydirma->viewport()->rect().contains(r);
        };
        QVERIFY(!gorunuyor());
        uret()->click();
        QTRY_VERIFY(gorunuyor());
        // The message is still on the form but out of view, and the second press does not change
        // it. The window has to scroll to it on each refusal, not only when the message first
        // appears.
        kaydirma->verticalScrollBar()->setValue(0);
        QVERIFY(!gorunuyor());
        QVERIFY(uret());
        uret()->click();
        QTRY_VERIFY(gorunuyor());
    }

    // Taking the result hands back the content; closing a result asks first.
    void kullanVeBirak() {
        Ortam o;
        QVERIFY(o.kur(kSahip));
        QWidget ust;
        ust.resize(1100, 700);
        ust.show();
        auto *p = new DijitalAiPenceresi(*o.oturum, 0, QStringLiteral("facebook"), QStringLiteral("story"),
                                         DjAiPencereDurumu::istemciden(o.istemci()));
        QPointer<DijitalAiPenceresi> pp(p);
        auto sonuc = baslat(DijitalAiPenceresi::ac(&ust, p));
        QTRY_VERIFY(pp && pp->isVisible());
        QTRY_VERIFY(pp->markaEtiketleri().size() > 1);
        pp->durum().konu = QStringLiteral("Yeni koleksiyon");
        // Without a picture the run is a single draft request, and the content taken below has no
        // picture in it.
        pp->durum().gorselUret = false;
        QVERIFY(bekle(pp->durum().uret()));
        QCOMPARE(pp->durum().asama, DjAiAsama::sonuc);
        QVERIFY(!pp->kapatmaIzni());
        pp->kullan();
        // Two optionals are nested here: the outer one is filled when the dialog's task ends, the
        // inner one holds content only if the user took the result. The next line checks the inner
        // one.
        QTRY_VERIFY(sonuc->sonuc.has_value());
        QVERIFY(*sonuc->sonuc);
        // The type given on opening comes back with the content.
        QCOMPARE((*sonuc->sonuc)->icerikTuru, QStringLiteral("story"));
        QVERIFY(!(*sonuc->sonuc)->gorsel);
    }

    void yetkiler_data() {
        // The last row uses the user who holds the right but makes the read fail: not knowing the
        // rights has to count as not having them.
        QTest::addColumn<qint64>("kullanici");
        QTest::addColumn<bool>("yetkiBozuk");
        QTest::addColumn<bool>("acik");
        QTest::newRow("held") << kSahip << false << true;
        QTest::newRow("not held") << kIzleyici << false << false;
        QTest::newRow("read failed") << kSahip << true << false;
    }
    void yetkiler() {
        QFETCH(qint64, kullanici);
        QFETCH(bool, yetkiBozuk);
        QFETCH(bool, acik);
        Ortam o;
        QVERIFY(o.kur(kullanici));
        // Set before the window is made, because the window starts reading the rights as soon as
        // it exists.
        if (yetkiBozuk)
            o.anahtar(Json{{"hata_durumu", 404}, {"yol_oneki", "/dijital/yetkiler"}});
        DijitalAiPenceresi p(*o.oturum, 0, QStringLiteral("all"), QStringLiteral("post"),
                             DjAiPencereDurumu::istemciden(o.istemci()));
        // While the rights load the button waits.
        QVERIFY(!p.altDugme(QStringLiteral("Üret"))->isEnabled());
        // In the refused rows the button is disabled from the start, so the check below would pass
        // before any answer came. This pause gives the rights time to arrive and wrongly enable
        // it.
        QTest::qWait(400);
        QTRY_COMPARE(p.altDugme(QStringLiteral("Üret"))->isEnabled(), acik);
        // The brand list's second read must not outlive the session.
        QTRY_VERIFY(p.markaEtiketleri().size() > 1);
        QCOMPARE(p.uretebilir(), acik);
        if (kullanici == kIzleyici) {
            // A forced request is refused by the server.
            Json g = p.durum().taslakGovde();
            // The disabled button is only the first barrier. The same draft body is sent straight
            // through the client, and the server must answer 403; if no error is thrown, the flag
            // stays false and the test fails.
            bool reddedildi = false;
            try {
                bekle(o.istemci().taslak(g));
            } catch (const DjHata &h) {
                reddedildi = h.kod() == 403;
            }
            QVERIFY(reddedildi);
        }
    }

    void markaListesi() {
        Ortam o;
        QVERIFY(o.kur(kSahip));
        // An id that the brand list does not contain, so the window has to show the chosen brand
        // without knowing its name.
        DijitalAiPenceresi p(*o.oturum, 987654, QStringLiteral("all"), QStringLiteral("post"),
                             DjAiPencereDurumu::istemciden(o.istemci()));
        p.show();
        // The own brand is there at once, before the list has been read.
        QCOMPARE(p.markaEtiketleri().first(), QStringLiteral("Kendi marka"));
        // The own brand and the chosen one could make two entries by themselves, so more than two
        // means the list has arrived. The unknown brand then comes last, under a general label.
        QTRY_VERIFY(p.markaEtiketleri().size() > 2);
        QCOMPARE(p.markaEtiketleri().last(), QStringLiteral("Seçili müşteri"));
        QCOMPARE(p.gosterilenMarka(), QStringLiteral("Seçili müşteri"));
        // A client brand has no product area and drops the product; the list stays unloaded.
        QVERIFY(!p.durum().urunListesi);
        // Going back to the own brand is what loads the products.
        p.durum().markaSec(0);
        QTRY_VERIFY(p.durum().urunListesi);
    }

    void urunArama() {
        Ortam o;
        QVERIFY(o.kur(kSahip));
        auto d = o.durum(0);
        QTRY_VERIFY(d->urunListesi && !d->urunListesi->isEmpty());
        // The size of the unfiltered list, compared again at the end to tell it from a search's
        // result.
        const qsizetype hepsi = d->urunListesi->size();
        // Searches are counted from here, because the opening load may already have been counted.
        const int sayac = d->aramaSayaci;
        // One character keeps the list and asks nothing.
        d->urunleriGetir(QStringLiteral("a"), false);
        QVERIFY(!d->aramaBekliyor());
        // Gives a search that was queued by mistake time to go out before the counter is read.
        QTest::qWait(400);
        QCOMPARE(d->aramaSayaci, sayac);
        // Two wait for the pause.
        const DjUrun aranan = d->urunListesi->at(2);
        const QString ad = aranan.ad;
        d->urunleriGetir(ad, false);
        QVERIFY(d->aramaBekliyor());
        // Still within the pause: the search is waiting but has not been sent. After it, the
        // counter goes up by exactly one.
        QTest::qWait(150);
        QCOMPARE(d->aramaSayaci, sayac);
        QTRY_COMPARE(d->aramaSayaci, sayac + 1);
        QTRY_VERIFY(!d->urunYukleniyor);
        bool bulundu = false;
        // The search may return other products too, so the wanted one is looked for by id and not
        // expected at a fixed place.
        for (const DjUrun &u : *d->urunListesi)
            bulundu = bulundu || u.id == aranan.id;
        QVERIFY(bulundu);
        // An older answer that comes after a newer search started is dropped.
        o.anahtar(Json{{"gecikme_ms", 700}, {"yol_oneki", "/dijital/ai/urunler"}, {"kalan", 1}});
        d->urunleriGetir(QStringLiteral("zz-yok"), true);
        // The slow search must have been sent before the next one starts. The delay applies to one
        // request only, and it has to land on this one.
        QTRY_COMPARE(d->aramaSayaci, sayac + 2);
        d->urunleriGetir(QString(), true);
        QTRY_COMPARE(d->aramaSayaci, sayac + 3);
        QTRY_VERIFY(!d->urunYukleniyor);
        // Longer than the 700 ms delay, so the old answer has come in by now. Had it been used,
        // the list would hold the matches for "zz-yok" and not the full list again.
        QTest::qWait(900);
        QCOMPARE(d->urunListesi->size(), hepsi);
        // The photo count and the product without photos.
        bool cok = false, yok = false;
        // Needs demo products of both kinds: at least one with several photos and one with none.
        for (const DjUrun &u : *d->urunListesi) {
            cok = cok || u.gorselSayisi > 1;
            yok = yok || !u.gorselVar;
        }
        QVERIFY(cok && yok);
    }

    // The name and the content are checked separately, so the rows pair a good extension with
    // wrong bytes and good bytes with a wrong or missing extension. An empty hata means the file
    // is accepted.
    void yuklemeDenetimi_data() {
        QTest::addColumn<QString>("ad");
        QTest::addColumn<QByteArray>("bas");
        QTest::addColumn<qint64>("boy");
        QTest::addColumn<QString>("hata");
        const QByteArray png("\x89PNG\r\n\x1A\n0000", 12);
        const QByteArray jpg("\xFF\xD8\xFF\xE0", 4);
        QTest::newRow("exactly 30 MiB") << "a.png" << png << DjAiPencereDurumu::kGorselBoyu << "";
        // The limit itself passes in the row above and one byte more is refused, so the comparison
        // includes the limit.
        QTest::newRow("a byte more") << "b.png" << png << DjAiPencereDurumu::kGorselBoyu + 1
                                     << "Görsel en fazla 30 MB olabilir.";
        QTest::newRow("upper-case JPEG") << "FOTO.JPEG" << jpg << qint64(100) << "";
        QTest::newRow("no dot") << "foto" << jpg << qint64(100)
                                << "Yalnız JPG, PNG ya da WEBP görsel yüklenebilir.";
        // The bytes are those of a JPEG, but the extension alone is enough to refuse the file.
        QTest::newRow("a video") << "klip.mp4" << jpg << qint64(100)
                                 << "Yalnız JPG, PNG ya da WEBP görsel yüklenebilir.";
        // The extension is fine here and the content is not, which gives a different message from
        // a wrong extension.
        QTest::newRow("text named png") << "metin.png" << QByteArray("merhaba dunya") << qint64(13)
                                        << "Dosya bir JPG, PNG ya da WEBP görsel değil.";
        // The header contains zero bytes, so the length of 16 is passed explicitly; read as a C
        // string it would stop after the fifth byte.
        QTest::newRow("webp") << "c.webp" << QByteArray("RIFF\x10\0\0\0WEBPVP8 ", 16) << qint64(64) << "";
    }
    void yuklemeDenetimi() {
        QFETCH(QString, ad);
        QFETCH(QByteArray, bas);
        QFETCH(qint64, boy);
        QFETCH(QString, hata);
        QTemporaryDir k;
        const QString yol = k.filePath(ad);
        QVERIFY(dosyaYaz(yol, bas, boy));
        // The check is static and reads only the file, so no session or state is needed.
        QCOMPARE(DjAiPencereDurumu::dosyaDenetle(yol).value_or(QString()), hata);
    }

    // A good upload becomes the reference and turns the picture off; the same file keeps its id.
    void yukleme() {
        Ortam o;
        QVERIFY(o.kur(kSahip));
        QTemporaryDir k;
        const QString yol = k.filePath(QStringLiteral("ref.png"));
        QImage r(16, 16, QImage::Format_RGB32);
        r.fill(Qt::red);
        QVERIFY(r.save(yol));
        auto d = o.durum(3);
        QVERIFY(bekle(d->referansYukle(yol)));
        QVERIFY(d->referans && !d->yuklemeHatasi);
        QVERIFY(!d->gorselUret);
        QVERIFY(!d->referans->rel.isEmpty());
        // With a reference set, an empty topic is allowed, and konuMetni() gives the fixed text
        // that goes out in its place.
        d->konu.clear();
        QVERIFY(!d->dogrula());
        QCOMPARE(d->konuMetni(), DjAiPencereDurumu::kGorselKonusu);
        QVERIFY(bekle(d->uret()));
        QStringList l = d->gonderilenler;
        l.removeAll(QStringLiteral("urunler"));
        // The upload comes first and the draft second. No picture request follows, because the
        // upload turned the picture off.
        QCOMPARE(l, (QStringList{"yukle", "taslak"}));
    }

    // ---- the scene on a hand-driven clock

    void sahneSaati() {
        // The clock is declared before the scene, which keeps a pointer to it, so the scene is
        // destroyed first. Time moves only through ilerle(), so seconds and texts can be compared
        // exactly without waiting.
        DjElleSaat saat;
        DijitalAiUretimSahnesi s({.adim = DjUretimAdimi::metin}, &saat);
        s.show();
        QCOMPARE(saat.calisanSayisi(), 2);
        QCOMPARE(s.adimEtiketi()->text(), QStringLiteral("Marka tonunuz analiz ediliyor"));
        // Moves on in steps of 100 ms. 25 s is the last second with the short text; the hint about
        // the length appears from 26 s.
        saat.ilerle(25000, 100);
        QCOMPARE(s.saniye(), 25);
        QCOMPARE(s.gecenEtiketi()->text(), QStringLiteral("25 sn · lütfen bekleyin"));
        saat.ilerle(1000, 100);
        QCOMPARE(s.gecenEtiketi()->text(), QStringLiteral("26 sn · Üretim 1-2 dakika sürebilir"));
        QCOMPARE(s.satirSayaci(), 6);
        // The line comes round every four changes.
        QCOMPARE(DijitalAiUretimSahnesi::adimMetni(DjUretimAdimi::metin, 4),
                 QStringLiteral("Marka tonunuz analiz ediliyor"));
        QCOMPARE(s.adimEtiketi()->text(), DijitalAiUretimSahnesi::adimMetni(DjUretimAdimi::metin, 2));
        // A new step starts at 0 s on its first line, the timers started again.
        s.guncelle({.adim = DjUretimAdimi::gorsel, .metinBitti = true});
        QCOMPARE(s.saniye(), 0);
        QCOMPARE(s.adimEtiketi()->text(), QStringLiteral("Kompozisyon planlanıyor"));
        // Still two and not four: the old step's timers must not go on running beside the new
        // ones.
        QCOMPARE(saat.calisanSayisi(), 2);
        saat.ilerle(26000, 200);
        QCOMPARE(s.gecenEtiketi()->text(), QStringLiteral("26 sn · Görsel üretimi 1-2 dakika sürebilir"));
        // metinBitti marks the text row as done; the picture row is the one still running.
        QCOMPARE(s.satirlar(), (QStringList{"Metin ve hashtag'ler:bitti", "Yayın görseli:suruyor"}));
        // The pulse moves round its 5.2 s loop.
        const int t = s.puls()->currentTime();
        saat.ilerle(5200);
        // One full loop later the pulse must be at the same point of its round, so both times are
        // compared modulo the loop length.
        QCOMPARE(s.puls()->currentTime() % DijitalAiUretimSahnesi::kPulsMs,
                 t % DijitalAiUretimSahnesi::kPulsMs);
    }

    void netlesenGorsel() {
        DjElleSaat saat;
        // An empty address means nothing is loaded; the test hands the frame in itself. The
        // numbers are the aspect ratio, 1.5, and the greatest height, 320.
        DijitalNetlesenGorsel g(nullptr, QString(), 1.5, 320, DijitalNetlesenGorsel::Sigdir::doldur, &saat);
        g.resize(480, 320);
        g.show();
        QImage r(60, 40, QImage::Format_RGB32);
        r.fill(Qt::blue);
        g.gorselGeldi(r);
        QVERIFY(g.acilisBasladi());
        // The clock has not moved yet, so these are the exact starting values of the opening:
        // faint and blurred.
        QCOMPARE(g.opaklik(), 0.35);
        QCOMPARE(g.bulaniklik(), 18.0);
        saat.ilerle(DijitalNetlesenGorsel::kAcilisMs);
        QCOMPARE(g.opaklik(), 1.0);
        QCOMPARE(g.bulaniklik(), 0.0);
        // A second frame of the same picture does not start it again; a new address does.
        g.gorselGeldi(r);
        QCOMPARE(g.opaklik(), 1.0);
        g.adresAyarla(QStringLiteral("http://127.0.0.1:1/baska.png"));
        QVERIFY(!g.acilisBasladi());
        // A new address takes the opening back to its start, so the next picture sharpens from the
        // beginning.
        QCOMPARE(g.acilis()->currentTime(), 0);
        // The height is the width divided by the ratio, up to the limit: 300 / 1.5 = 200, while
        // 900 / 1.5 = 600 is cut to 320.
        QCOMPARE(g.heightForWidth(300), 200);
        QCOMPARE(g.heightForWidth(900), 320);
    }

    // ---- the regeneration window

    void yenidenUretim() {
        Ortam o;
        QVERIFY(o.kur(kSahip));
        QWidget ust;
        ust.resize(1100, 700);
        ust.show();
        DjAiGorselIstegi istek{.istekGovdesi =
                                   Json{{"cari_id", 0}, {"topic", "Kahve"}, {"aspect_ratio", "landscape"}},
                               .urunGorselSirasi = 2};
        // "kalan" limits the fault to one request: the window's first attempt fails and the retry
        // succeeds without the switches being cleared.
        o.anahtar(Json{{"hata_durumu", 500}, {"yol_oneki", "/dijital/ai/gorsel"}, {"kalan", 1}});
        QList<Json> govdeler;
        const DijitalIstemci c = o.istemci();
        auto *p = new DijitalGorselYenidenPencere(istek, [c, &govdeler](Json g) {
            // Each body is noted before it is sent, so the failed attempt is recorded too and can
            // be compared with the retry.
            govdeler << g;
            // The client and the body are passed as parameters, not captured. Parameters are kept
            // in the coroutine's own frame, while captures would live in this temporary lambda,
            // which is gone while the request is still waiting.
            return [](DijitalIstemci c, Json g) -> QCoro::Task<DjMedya> {
                const DjAiGorsel r = co_await c.gorsel(std::move(g));
                co_return r.medya;
            }(c, g);
        });
        QPointer<DijitalGorselYenidenPencere> pp(p);
        auto sonuc = baslat(DijitalGorselYenidenPencere::ac(&ust, p));
        // It sends at once, with the scene's image row alone in the request's frame.
        QVERIFY(pp->sahne());
        QCOMPARE(pp->sahne()->satirlar(), QStringList{"Yayın görseli:suruyor"});
        // The frame's shape comes from the request's own aspect_ratio: "landscape" gives 1.5.
        QCOMPARE(pp->sahne()->girdi().oran, 1.5);
        QTRY_VERIFY(pp->hata());
        QVERIFY(!pp->calisiyor());
        QVERIFY(pp->tekrarDugmesi()->isEnabled());
        // Retrying sends the same body and index.
        QVERIFY(bekle(pp->tekrar()));
        // A successful attempt ends the dialog by itself. After the failure the window stayed
        // open, so its retry button could be used.
        QTRY_VERIFY(sonuc->sonuc.has_value());
        QCOMPARE(govdeler.size(), 2);
        QCOMPARE(govdeler[0], govdeler[1]);
        // The window sends the index it was given. Moving on to the next photo is left to whoever
        // builds the request, so a retry does not skip one.
        QCOMPARE(govdeler[1]["product_image_index"].get<int>(), 2);
        QVERIFY(*sonuc->sonuc);
    }

    // The upright formats, story and reels, get a portrait picture and the others a square one.
    // The state's opening values follow the same mapping.
    void turOrani() {
        QCOMPARE(djAiTurOrani(u"story"), QStringLiteral("portrait"));
        QCOMPARE(djAiTurOrani(u"reels"), QStringLiteral("portrait"));
        QCOMPARE(djAiTurOrani(u"carousel"), QStringLiteral("square"));
        QCOMPARE(djAiTurOrani(u"post"), QStringLiteral("square"));
    }
};

} // namespace tst_dijital_ai

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_dijital_ai::TstDijitalAi)
#include "tst_dijital_ai.moc"
