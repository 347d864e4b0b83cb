// The ad-campaign analysis tab: its texts as rows (tile columns, the spend split, an import's
// line, the tiles, the decision order), its logic against the scripted server (the filters and
// their reads, figures kept or dropped on a failure, the decision chips, deleting an import) and
// the tab offscreen (the empty states by right, the suggestions' cut).
#include "app/core/tema.h"
#include "app/ekranlar/ortak/yetki_reddi.h"
#include "app/ekranlar/pazaryeri/pzm_kampanya_denetleyici.h"
#include "app/ekranlar/pazaryeri/pzm_kampanya_sekmesi.h"
#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_tablo.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/destek/meta_tipleri.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_pazaryeri_kampanya_sekmesi {

namespace {

namespace P = Tema::Palet;

const QString kApi = QStringLiteral("/api/mobile");
const QString kAnaliz = QStringLiteral("/pazaryeri/n11/kampanya-analizi");

Json aktarim(qint64 id, const char *ad) {
    return Json{{"id", id},
                {"kampanya", ad},
                {"donem_bas", "2025-05-01"},
                {"donem_bit", "2025-05-31"},
                {"satir_sayisi", 3},
                {"dosya_adi", "kis.csv"},
                {"aktaran", "Ali"},
                {"created_at", "2025-06-01T10:00:00"}};
}

Json analiz(Json urunler = nullptr, int oneri = 0) {
    if (urunler.is_null())
        urunler = Json::array({{{"urun_adi", "A"}, {"karar", "zararda"}},
                               {{"urun_adi", "B"}, {"karar", "karli"}},
                               {{"urun_adi", "C"}, {"karar", "karli"}},
                               {{"urun_adi", "D"}, {"karar", "bilinmez"}}});
    Json oneriler = Json::array();
    for (int i = 0; i < oneri; ++i)
        oneriler.push_back({{"metin", "Bütçeyi kısın"}, {"tur", "zararda"}, {"urun", "A"}});
    return Json{{"aktarimlar", Json::array({aktarim(1, "Kış"), aktarim(2, "Bahar")})},
                {"secili_say", 2},
                {"toplam", {{"harcama", 100}, {"ciro", 400}, {"roas", 4}, {"net", -0.003}}},
                {"oneriler", oneriler},
                {"urunler", urunler},
                {"sabitler",
                 {{"kararlar",
                   {{"karli", {{"ad", "Kârlı"}}},
                    {"zararda", {{"ad", "Zararda"}}},
                    {"sinirda", {{"ad", "Sınırda"}}}}},
                  {"karar_sira", {{"zararda", 1}, {"karli", 1}}}}}};
}

PzmIzinler izinler(bool duzenler) {
    PzmIzinler i;
    i.goruntule = true;
    i.pazaryeriDuzenle = duzenler;
    return i;
}

PzmKanal kanal() {
    PzmKanal k;
    k.kod = QStringLiteral("n11");
    k.ad = QStringLiteral("N11");
    return k;
}

struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(kApi)};
    YetkiReddi &ret = auth.kapsayici.koy(std::make_unique<YetkiReddi>());
    std::unique_ptr<PzmKampanyaDenetleyici> d;

    explicit Ortam(bool duzenler = true, Json veri = analiz()) {
        sunucu.zarfYanitla("GET", yol(kAnaliz), 200, true, {}, veri);
        d = std::make_unique<PzmKampanyaDenetleyici>(auth.kapsayici, kanal(), izinler(duzenler));
    }
    QString yol(const QString &alt) const { return kApi + alt; }
    bool yuklendi() {
        return QTest::qWaitFor([this] { return d->analiz() && !d->yukleniyor(); }, 5000);
    }
    AlinanIstek sonOkuma() const { return sunucu.istekler("GET", yol(kAnaliz)).last(); }
};

// A question answered at once, telling that it was asked.
QCoro::Task<bool> cevapla(bool *soruldu, bool evet) {
    *soruldu = true;
    co_return evet;
}

PzmKampanyaAnalizi kayit(const Json &j) {
    return PzmKampanyaAnalizi::json(j);
}

} // namespace

class TstPazaryeriKampanyaSekmesi : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sutunSayisi_data() {
        QTest::addColumn<int>("genislik");
        QTest::addColumn<int>("sutun");
        QTest::newRow("dar") << 100 << 1;
        QTest::newRow("iki altı") << 339 << 1;
        QTest::newRow("iki") << 340 << 2;
        QTest::newRow("altı") << 1040 << 6;
        QTest::newRow("geniş") << 3000 << 6;
    }
    void sutunSayisi() {
        QFETCH(int, genislik);
        QFETCH(int, sutun);
        QCOMPARE(pzmKmpSutunSayisi(genislik), sutun);
    }

    // The share of the spend on products with sales, clamped, 0 without any spend.
    void dagilimPayi_data() {
        QTest::addColumn<double>("satisli");
        QTest::addColumn<double>("satissiz");
        QTest::addColumn<double>("pay");
        QTest::newRow("harcama yok") << 0.0 << 0.0 << 0.0;
        QTest::newRow("dörtte üç") << 30.0 << 10.0 << 0.75;
        QTest::newRow("eksi satışlı") << -5.0 << 10.0 << 0.0;
        QTest::newRow("eksi satışsız") << 10.0 << -5.0 << 1.0;
        QTest::newRow("toplam eksi") << -10.0 << 5.0 << 0.0;
    }
    void dagilimPayi() {
        QFETCH(double, satisli);
        QFETCH(double, satissiz);
        QFETCH(double, pay);
        PzmKampanyaAnalizi a;
        a.satisliHarcama = satisli;
        a.satissizHarcama = satissiz;
        QCOMPARE(pzmKmpDagilimPayi(a), pay);
    }

    // An import's grey line: file, VAT, outside the filter, or the share of the range.
    void aktarimAlti_data() {
        QTest::addColumn<QByteArray>("ham");
        QTest::addColumn<QString>("metin");
        QTest::newRow("tam") << QByteArray(R"({"dosya_adi":"k.csv"})") << "k.csv";
        QTest::newRow("kdv ve pay") << QByteArray(R"({"harcama_kdv_dahil":true,"gorunen":{"oran":0.5}})")
                                    << "KDV dahil yüklendi · aralığa düşen %50";
        QTest::newRow("neredeyse tam") << QByteArray(R"({"gorunen":{"oran":0.99995}})") << "";
        QTest::newRow("filtre dışı") << QByteArray(
                                            R"({"dosya_adi":"k.csv","gorunen":{"filtre_disi":1,"oran":0.2}})")
                                     << "k.csv · filtre dışı";
    }
    void aktarimAlti() {
        QFETCH(QByteArray, ham);
        QFETCH(QString, metin);
        QCOMPARE(pzmKmpAktarimAlti(PzmKaAktarim::json(Json::parse(ham.toStdString()))), metin);
    }

    // The tiles: missing ACoS, cost per click and return per lira; a net of −0.003 is dark.
    void kutucuklar() {
        QList<PzmKmpKutucuk> k = pzmKmpKutucuklar(PzmKaMetrik(Json{{"harcama", 1234.5},
                                                                   {"harcama_kdv", 246.9},
                                                                   {"adet", 2.5},
                                                                   {"net", -0.003},
                                                                   {"kar_oncesi", 50}}));
        QCOMPARE(k.size(), 6);
        QCOMPARE(k.at(0).deger, QStringLiteral("1.234,50 ₺"));
        QCOMPARE(k.at(0).alt, QStringLiteral("KDV 246,90 ₺ geri alınır"));
        QCOMPARE(k.at(1).alt, QStringLiteral("2,5 adet satış"));
        QCOMPARE(k.at(2).deger, QStringLiteral("—"));
        QCOMPARE(k.at(2).alt, QStringLiteral("ACoS —"));
        QCOMPARE(k.at(3).alt, QString());
        QCOMPARE(k.at(4).renk, std::optional<QColor>(QColor::fromRgba(P::yesil700)));
        QCOMPARE(k.at(5).renk, std::optional<QColor>(QColor::fromRgba(P::gri900)));
        QVERIFY(k.at(5).vurgu);
        QCOMPARE(k.at(5).alt, QString());
        k = pzmKmpKutucuklar(
            PzmKaMetrik(Json{{"acos", 0.254}, {"tbm", 1.5}, {"getiri", -0.25}, {"roas", 3.937}}));
        QCOMPARE(k.at(2).deger, QStringLiteral("3,94"));
        QCOMPARE(k.at(2).alt, QStringLiteral("ACoS %25,4"));
        QCOMPARE(k.at(3).alt, QStringLiteral("Tıklama başı 1,50 ₺"));
        QCOMPARE(k.at(5).alt, QStringLiteral("Harcanan 1 ₺ → -0,25 ₺"));
    }

    // Decisions by rank, 99 without one, equal ranks in the server's order; suggestion colours.
    void kararSirasi() {
        const PzmKampanyaAnalizi a = kayit(analiz());
        QCOMPARE(pzmKmpKararSirasi(a), (QList<QString>{"karli", "zararda", "sinirda"}));
        QCOMPARE(pzmKmpOneriRengi(QStringLiteral("satissiz")), QColor::fromRgba(P::gri700));
        QCOMPARE(pzmKmpOneriRengi(QStringLiteral("erken")), QColor::fromRgba(P::gri500));
        QCOMPARE(pzmKmpOneriRengi(QStringLiteral("zararda")), QColor::fromRgba(P::kirmizi600));
    }

    // Each choice is its own read with only the parameters set; a start after the end moves the
    // end and an end before the start moves the start; "Temizle" keeps the decision filter; a
    // chosen import the list no longer holds still shows as "Rapor #id".
    void suzgecler() {
        Ortam o;
        QVERIFY(o.yuklendi());
        QVERIFY(!o.sonOkuma().sorgu.hasQueryItem(QStringLiteral("aktarim")));
        o.d->bitSec(QStringLiteral("2025-05-01"));
        o.d->basSec(QStringLiteral("2025-05-10"));
        QCOMPARE(o.d->bit(), QStringLiteral("2025-05-10"));
        QTRY_COMPARE(o.sonOkuma().sorguDegeri("bas"), QStringLiteral("2025-05-10"));
        QCOMPARE(o.sonOkuma().sorguDegeri("bit"), QStringLiteral("2025-05-10"));
        o.d->bitSec(QStringLiteral("2025-05-03"));
        QCOMPARE(o.d->bas(), QStringLiteral("2025-05-03"));
        o.d->aktarimSec(7);
        QTRY_COMPARE(o.sonOkuma().sorguDegeri("aktarim"), QStringLiteral("7"));
        QVERIFY(o.yuklendi());
        const auto ogeler = o.d->seciciOgeleri();
        QCOMPARE(ogeler.size(), 4);
        QCOMPARE(ogeler.at(1).second, QStringLiteral("Kış · 01.05.2025–31.05.2025"));
        QCOMPARE(ogeler.last(), (std::pair<qint64, QString>{7, QStringLiteral("Rapor #7")}));
        o.d->kararSec(QStringLiteral("karli"));
        QVERIFY(o.d->filtreVar());
        o.d->temizle();
        QVERIFY(!o.d->filtreVar() && o.d->bas().isEmpty() && o.d->bit().isEmpty() && o.d->secili() == 0);
        QCOMPARE(o.d->karar(), QStringLiteral("karli"));
    }

    // A sign-in or right refusal drops the figures for the state card; another failure keeps
    // them (the stale band shows over them).
    void yuklemeHatasi_data() {
        QTest::addColumn<int>("durum");
        QTest::addColumn<bool>("kalir");
        QTest::newRow("401") << 401 << false;
        QTest::newRow("403") << 403 << false;
        QTest::newRow("400") << 400 << true;
        QTest::newRow("422") << 422 << true;
    }
    void yuklemeHatasi() {
        QFETCH(int, durum);
        QFETCH(bool, kalir);
        Ortam o;
        QVERIFY(o.yuklendi());
        o.sunucu.zarfYanitla("GET", o.yol(kAnaliz), durum, false, QStringLiteral("Olmadı"));
        o.d->basSec(QStringLiteral("2025-05-02"));
        QTRY_VERIFY(o.d->hata());
        QCOMPARE(o.d->analiz().has_value(), kalir);
    }

    // Chips: "Tümü" and the decisions the products have, by rank; a decision missing from the
    // table gets no chip; a filter whose key is gone after a reload shows no product and no chip
    // selected, and "Tümü" clears it; tapping the selected chip clears it too.
    void kararCipleri() {
        Ortam o;
        QVERIFY(o.yuklendi());
        QList<PzmKmpCip> c = o.d->cipler();
        QCOMPARE(c.size(), 3);
        QCOMPARE(c.at(0).etiket, QStringLiteral("Tümü · 4"));
        QVERIFY(c.at(0).secili);
        QCOMPARE(c.at(1).etiket, QStringLiteral("Kârlı · 2"));
        QCOMPARE(c.at(2).etiket, QStringLiteral("Zararda · 1"));
        QCOMPARE(o.d->kararAdi(QStringLiteral("bilinmez")), QStringLiteral("bilinmez"));
        o.d->kararSec(QStringLiteral("karli"));
        c = o.d->cipler();
        QVERIFY(!c.at(0).secili && c.at(1).secili);
        QCOMPARE(c.at(1).zemin, QColor::fromRgba(P::yesil700));
        QCOMPARE(c.at(1).yazi, QColor::fromRgba(P::beyaz));
        QCOMPARE(c.at(2).kenar, QColor::fromRgba(Tema::kartKenari));
        QCOMPARE(o.d->gorunenUrunler().size(), 2);
        o.d->kararSec(QStringLiteral("karli"));
        QVERIFY(o.d->karar().isEmpty());

        o.d->kararSec(QStringLiteral("zararda"));
        o.sunucu.zarfYanitla("GET", o.yol(kAnaliz), 200, true, {},
                             analiz(Json::array({{{"urun_adi", "B"}, {"karar", "karli"}}})));
        o.d->tekrarDene();
        QTRY_COMPARE(o.d->analiz()->urunler.size(), 1);
        QVERIFY(o.d->gorunenUrunler().isEmpty());
        for (const PzmKmpCip &k : o.d->cipler())
            QVERIFY(!k.secili);
        o.d->kararSec(QString());
        QCOMPARE(o.d->gorunenUrunler().size(), 1);
    }

    // Deleting the selected import sends a hub id and returns the selection to all; a failure
    // says "Aktarım silinemedi" with the cause and leaves the list as it was. A clear answer
    // settles the deletion: the next press of the row is a new one, under a new id.
    void sil() {
        Ortam o;
        QVERIFY(o.yuklendi());
        o.d->aktarimSec(1);
        QVERIFY(o.yuklendi());
        const QString yol = o.yol(QStringLiteral("/pazaryeri/n11/kampanya-analizi/1/sil"));
        o.sunucu.zarfYanitla("POST", yol, 200, true, QStringLiteral("Silindi."), {});
        QCOMPARE(bekle(o.d->sil(1)), (PzmKmpBildirim{QStringLiteral("Silindi."), {}, false}));
        QVERIFY(o.sunucu.istekler("POST", yol).last().baslik("X-Istek-Kimligi").startsWith("pzm-"));
        QCOMPARE(o.d->secili(), qint64(0));
        QVERIFY(!o.d->siliniyor(1));

        o.sunucu.zarfYanitla("POST", yol, 404, false, QStringLiteral("Aktarım bulunamadı."));
        const PzmKmpBildirim b = bekle(o.d->sil(1));
        QCOMPARE(b, (PzmKmpBildirim{QStringLiteral("Aktarım silinemedi"),
                                    QStringLiteral("Aktarım bulunamadı."), true}));
        QCOMPARE(o.d->analiz()->aktarimlar.size(), 2);
        const QByteArray ilk = o.sunucu.istekler("POST", yol).first().baslik("X-Istek-Kimligi");
        QVERIFY(o.sunucu.istekler("POST", yol).last().baslik("X-Istek-Kimligi") != ilk);

        // Without the edit right nothing goes.
        Ortam salt(false);
        QVERIFY(salt.yuklendi());
        QCOMPARE(bekle(salt.d->sil(1)), PzmKmpBildirim{});
        QCOMPARE(salt.sunucu.istekSayisi("POST",
                                         salt.yol(QStringLiteral("/pazaryeri/n11/kampanya-analizi/1/sil"))),
                 0);
    }

    // The deletion on the row action: a reply lost (or a 5xx, or an unreadable 200) leaves the
    // outcome open, and the second press goes under the same id, so the server deletes once; a
    // clean press gives the toast and reads the list again. A press declined sends nothing.
    void silSatirEylemi_data() {
        QTest::addColumn<Yanit>("ilk");
        QTest::addColumn<bool>("acik");
        QTest::newRow("yanıt düştü") << Yanit::dusur() << true;
        QTest::newRow("503") << Yanit::zarf(503, false, QStringLiteral("Geçici hata")) << true;
        QTest::newRow("okunmayan 200") << Yanit::ham(200, QByteArrayLiteral("<html>")) << true;
        QTest::newRow("temiz") << Yanit::zarf(200, true, QStringLiteral("Silindi.")) << false;
    }
    void silSatirEylemi() {
        QFETCH(Yanit, ilk);
        QFETCH(bool, acik);
        Ortam o;
        QVERIFY(o.yuklendi());
        const QString yol = o.yol(QStringLiteral("/pazaryeri/n11/kampanya-analizi/2/sil"));
        // The server's own record: an id it has seen is deleted once, whatever it answered.
        QSet<QByteArray> silinen;
        int gelen = 0;
        o.sunucu.isle("POST", yol, [&](const AlinanIstek &istek) {
            silinen.insert(istek.baslik("X-Istek-Kimligi"));
            return gelen++ == 0 ? ilk : Yanit::zarf(200, true, QStringLiteral("Silindi."));
        });
        bool soruldu = false;
        QCOMPARE(bekle(o.d->sil(2, [&soruldu] { return cevapla(&soruldu, false); })), PzmKmpBildirim{});
        QVERIFY(soruldu);
        QCOMPARE(o.sunucu.istekSayisi("POST", yol), 0);

        const int okumalar = o.sunucu.istekSayisi("GET", o.yol(kAnaliz));
        const auto evet = [&soruldu] {
            return cevapla(&soruldu, true);
        };
        const PzmKmpBildirim b = bekle(o.d->sil(2, evet));
        QVERIFY(!o.d->siliniyor(2));
        // Whatever came of it, the analysis is read again.
        QTRY_VERIFY(o.sunucu.istekSayisi("GET", o.yol(kAnaliz)) > okumalar);
        if (acik) {
            QCOMPARE(b.baslik, QStringLiteral("Aktarım silinemedi"));
            QVERIFY(b.hata);
            QCOMPARE(bekle(o.d->sil(2, evet)), (PzmKmpBildirim{QStringLiteral("Silindi."), {}, false}));
        } else {
            QCOMPARE(b, (PzmKmpBildirim{QStringLiteral("Silindi."), {}, false}));
        }
        const QList<AlinanIstek> gidenler = o.sunucu.istekler("POST", yol);
        QCOMPARE(gidenler.size(), acik ? 2 : 1);
        QVERIFY(gidenler.first().baslik("X-Istek-Kimligi").startsWith("pzm-"));
        QCOMPARE(silinen.size(), 1);
    }

    // The tab offscreen with no import: the hint only with the edit right, the import button
    // disabled with its reason without it.
    void bosSekme_data() {
        QTest::addColumn<bool>("duzenler");
        QTest::newRow("sahip") << true;
        QTest::newRow("izleyici") << false;
    }
    void bosSekme() {
        QFETCH(bool, duzenler);
        GeciciVeriKlasoru gecici;
        BetikliSunucu sunucu;
        AuthOrtami auth{sunucu.url(kApi)};
        auth.kapsayici.koy(std::make_unique<YetkiReddi>());
        sunucu.zarfYanitla("GET", kApi + kAnaliz, 200, true, {}, Json{{"aktarimlar", Json::array()}});
        PzmKampanyaSekmesi s(auth.kapsayici, kanal(), izinler(duzenler));
        s.resize(1100, 700);
        s.show();
        QTRY_VERIFY(s.findChild<DpxBos *>(QStringLiteral("kmp-bos")));
        QCOMPARE(s.findChild<DpxBos *>(QStringLiteral("kmp-bos"))->metin(),
                 duzenler
                     ? QStringLiteral("Henüz rapor aktarılmadı. \"Rapor içe aktar\" ile Trendyol reklam Ürün "
                                      "Raporu'nu yükleyin.")
                     : QStringLiteral("Henüz rapor aktarılmadı."));
        auto *aktar = s.findChild<DpxDugme *>(QStringLiteral("kmp-aktar"));
        QVERIFY(aktar);
        QCOMPARE(aktar->isEnabled(), duzenler);
        QCOMPARE(aktar->toolTip(),
                 duzenler ? QString() : QStringLiteral("Pazaryeri düzenleme yetkiniz yok."));
        QVERIFY(!s.findChild<DpxTablo *>(QStringLiteral("kmp-aktarimlar")));
    }

    // The whole analysis offscreen: 13 suggestions show 12 and the line for the rest, the
    // products and the imports as tables, "Temizle" only with a filter.
    void doluSekme() {
        GeciciVeriKlasoru gecici;
        BetikliSunucu sunucu;
        AuthOrtami auth{sunucu.url(kApi)};
        auth.kapsayici.koy(std::make_unique<YetkiReddi>());
        sunucu.zarfYanitla("GET", kApi + kAnaliz, 200, true, {}, analiz(nullptr, 13));
        PzmKampanyaSekmesi s(auth.kapsayici, kanal(), izinler(true));
        s.resize(1400, 860);
        s.show();
        QTRY_VERIFY(s.findChild<DpxTablo *>(QStringLiteral("kmp-urunler")));
        QCOMPARE(s.findChildren<QLabel *>(QStringLiteral("kmp-oneri")).size(), 12);
        QCOMPARE(s.findChild<QLabel *>(QStringLiteral("kmp-oneri-daha"))->text(),
                 QStringLiteral("+1 öneri daha (ürün tablosunda)"));
        QCOMPARE(s.findChild<DpxTablo *>(QStringLiteral("kmp-urunler"))->tabloModeli()->veriSatiriSayisi(),
                 4);
        QCOMPARE(s.findChild<DpxTablo *>(QStringLiteral("kmp-aktarimlar"))->tabloModeli()->veriSatiriSayisi(),
                 2);
        QCOMPARE(s.findChildren<QWidget *>(QStringLiteral("kmp-kutucuk")).size(), 6);
        QVERIFY(!s.findChild<DpxDugme *>(QStringLiteral("kmp-temizle"))->isVisibleTo(&s));
        s.denetleyici().aktarimSec(2);
        QTRY_VERIFY(s.findChild<DpxDugme *>(QStringLiteral("kmp-temizle"))->isVisibleTo(&s));
    }

    // The page stays where the user is while the content is drawn again: a reload, a chip, a
    // deletion with its spinner and the reload after it.
    void yerindeKalir() {
        GeciciVeriKlasoru gecici;
        BetikliSunucu sunucu;
        AuthOrtami auth{sunucu.url(kApi)};
        auth.kapsayici.koy(std::make_unique<YetkiReddi>());
        sunucu.zarfYanitla("GET", kApi + kAnaliz, 200, true, {}, analiz(nullptr, 13));
        sunucu.zarfYanitla("POST", kApi + kAnaliz + QStringLiteral("/2/sil"), 200, true,
                           QStringLiteral("Silindi."), {});
        PzmKampanyaSekmesi s(auth.kapsayici, kanal(), izinler(true));
        s.resize(1100, 700);
        s.show();
        QTRY_VERIFY(s.findChild<DpxTablo *>(QStringLiteral("kmp-aktarimlar")));
        QScrollBar *c = s.findChild<QScrollArea *>()->verticalScrollBar();
        QTRY_VERIFY(c->maximum() > 300);
        c->setValue(c->maximum() - 10);
        const int konum = c->value();
        s.findChild<DpxTablo *>(QStringLiteral("kmp-aktarimlar"))->setFocus();
        s.denetleyici().kararSec(QStringLiteral("karli"));
        s.denetleyici().kararSec(QString());
        QTest::qWait(50);
        // A busy computer lays the new content out later; the place comes back once it has.
        QTRY_COMPARE(c->value(), konum);
        bekle(s.denetleyici().sil(2));
        QTest::qWait(300);
        QTRY_COMPARE(c->value(), konum);
    }
};

} // namespace tst_pazaryeri_kampanya_sekmesi

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_pazaryeri_kampanya_sekmesi::TstPazaryeriKampanyaSekmesi)
#include "tst_pazaryeri_kampanya_sekmesi.moc"
