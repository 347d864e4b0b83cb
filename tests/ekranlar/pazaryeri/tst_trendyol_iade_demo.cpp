// The Trendyol returns against the stand-in: claims in every group and rejected packages due
// from yesterday to next week; the mark and unmark moving the band, a mark whose answer was lost
// resent under its id and stored once; the send-back label's data printed on the recording printer
// system and reported; the tab offscreen (tiles, the band, the copied tracking number, the mark
// confirmed, the label window printing and closing); and the order viewer seeing no write
// control and refused every write.
#include "app/ekranlar/pazaryeri/kanal/trendyol_iade_denetleyici.h"
#include "app/ekranlar/pazaryeri/kanal/trendyol_iade_ekrani.h"
#include "app/ekranlar/pazaryeri/kanal/trendyol_iade_etiket.h"
#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_kpi.h"
#include "app/kit/dpx_pencere.h"
#include "platform/kayitli_yazici_sistemi.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/tiklama.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>

#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_trendyol_iade_demo {

namespace {

constexpr qint64 kSahip = 1, kIzleyici = 13;

QDate bugun() {
    return DemoOturumu::testGunu();
}

struct Ortam {
    DemoOturumu d{DemoOturumu::ogleAyarlari()};
    std::unique_ptr<TrendyolIadeDenetleyici> u;

    bool kur(qint64 kullanici = kSahip) {
        if (!d.kur(kullanici))
            return false;
        u = std::make_unique<TrendyolIadeDenetleyici>(d.k(), nullptr, std::shared_ptr<BekleyenYazmalar>(),
                                                      bugun);
        return bekle(u->yukle());
    }
    std::optional<TyIade> bul(const std::function<bool(const TyIade &)> &uyar) const {
        for (const TyIade &i : u->iadeler())
            if (uyar(i))
                return i;
        return std::nullopt;
    }
    std::optional<TyIade> claim(const QString &id) const {
        return bul([&](const TyIade &i) { return i.claimId == id; });
    }
    std::optional<TyIade> gonderilecek() const {
        return bul([](const TyIade &i) { return i.redPaket && i.redPaket->islemGerekli(); });
    }
};

// The shown button of that name: a redrawn band leaves its old buttons hidden until they go.
DpxDugme *dugme(QWidget *kok, const QString &ad) {
    for (DpxDugme *b : kok->findChildren<DpxDugme *>(ad))
        if (b->isVisibleTo(kok))
            return b;
    return nullptr;
}

} // namespace

class TstTrendyolIadeDemo : public QObject {
    Q_OBJECT
    std::shared_ptr<KayitliYaziciSistemi> sistem_;

private Q_SLOTS:
    void init() {
        sistem_ = std::make_shared<KayitliYaziciSistemi>();
        sistem_->yaziciEkle(QStringLiteral("Tarvix-Demo"), false, 203);
        sistem_->varsayilaniAyarla(QStringLiteral("Tarvix-Demo"));
        yaziciSisteminiAyarla(sistem_);
    }
    void cleanup() { yaziciSisteminiAyarla(nullptr); }

    // Every group for the owner; the packages to send back are due yesterday, today, tomorrow
    // and next week, one is marked already and one needs no send-back; their tile counts them
    // and their filter shows only them.
    void liste() {
        Ortam o;
        QVERIFY(o.kur());
        QVERIFY(o.u->yazabilir());
        QSet<QString> gruplar;
        QSet<qint64> gunler;
        int gonderilecek = 0, gonderilmis = 0, istenmeyen = 0;
        for (const TyIade &i : o.u->iadeler()) {
            for (const TyIadeKalemi &k : i.kalemler)
                gruplar.insert(k.grup);
            if (!i.redPaket)
                continue;
            if (i.redPaket->islemGerekli()) {
                ++gonderilecek;
                gunler.insert(bugun().daysTo(tyTarihOku(i.redPaket->sonGun)));
            } else if (i.redPaket->gonderildi) {
                ++gonderilmis;
            } else {
                ++istenmeyen;
            }
        }
        for (const char *g : {"bekleyen", "yolda", "itiraz", "onaylanan", "reddedilen", "kapali"})
            QVERIFY2(gruplar.contains(QString::fromLatin1(g)), g);
        QCOMPARE(gunler, (QSet<qint64>{-1, 0, 1, 7}));
        QCOMPARE(gonderilmis, 1);
        QCOMPARE(istenmeyen, 1);
        QCOMPARE(o.u->ozet("gonderilecek"), qint64(gonderilecek));
        o.u->filtreSec(QStringLiteral("gonderilecek"));
        QTRY_VERIFY(!o.u->yukleniyor());
        QCOMPARE(o.u->iadeler().size(), gonderilecek);
        QVERIFY(!o.u->sonSenkron().isEmpty());
    }

    // Marked, the band shows who and when; unmarked, it asks again. A mark whose answer was lost
    // is open; sent again under its id it is stored once.
    void isaret() {
        Ortam o;
        QVERIFY(o.kur());
        const std::optional<TyIade> i = o.gonderilecek();
        QVERIFY(i);
        QCOMPARE(bekle(o.u->gonderildi(i->claimId, true))->sonuc, KanalSonuc::tamam);
        const TyRedPaket p = *o.claim(i->claimId)->redPaket;
        QVERIFY(p.gonderildi);
        QVERIFY(!p.gonderen.isEmpty() && !p.gonderimZaman.isEmpty());
        QCOMPARE(bekle(o.u->gonderildi(i->claimId, false))->sonuc, KanalSonuc::tamam);
        QVERIFY(o.claim(i->claimId)->redPaket->islemGerekli());

        QString hata;
        QVERIFY(o.d.sunucu.anahtarlar().guncelle(
            Json{{"yaz_ve_dusur", true}, {"yol_oneki", "/kanal-trendyol/iade/red-gonderildi"}, {"kalan", 1}},
            &hata));
        QCOMPARE(bekle(o.u->gonderildi(i->claimId, true))->sonuc, KanalSonuc::belirsiz);
        QCOMPARE(o.u->acikIsaret(i->claimId), std::optional<bool>(true));
        QVERIFY(o.claim(i->claimId)->redPaket->gonderildi);
        const QString zaman = o.claim(i->claimId)->redPaket->gonderimZaman;
        QCOMPARE(bekle(o.u->ayniyiGonder(i->claimId))->sonuc, KanalSonuc::tamam);
        QVERIFY(!o.u->acikIsaret(i->claimId));
        QCOMPARE(o.claim(i->claimId)->redPaket->gonderimZaman, zaman);
    }

    // The label data over the firm's default template prints one 100 × 150 mm job and the
    // report stamps the package's label time.
    void etiket() {
        Ortam o;
        QVERIFY(o.kur());
        const std::optional<TyIade> i = o.gonderilecek();
        QVERIFY(i && i->redPaket->etiketZaman.isEmpty());
        TyRedEtiketDenetleyici e(o.u->istemci(), i->claimId, i->siparisNo, YerelBaskiAyari());
        e.ac();
        QCOMPARE(e.yazici(), QStringLiteral("Tarvix-Demo"));
        QTRY_VERIFY(e.basabilir());
        QCOMPARE(bekle(e.bas()).tur, TyBaskiSonucu::tamam);
        const QList<KayitliYaziciSistemi::SayfaKaydi> isler = sistem_->sayfaIsleri();
        QCOMPARE(isler.size(), 1);
        QCOMPARE(isler.front().olcuMm, QSizeF(100, 150));
        QCOMPARE(isler.front().belgeAdi, QStringLiteral("İade geri gönderim ") + i->siparisNo);
        QVERIFY(bekle(o.u->yukle()));
        QVERIFY(!o.claim(i->claimId)->redPaket->etiketZaman.isEmpty());
    }

    // The tab for the owner: a tile filters and tapped again clears; the band's copy button puts
    // the tracking number on the clipboard; the label window prints and closes, and the band
    // shows the print; "Gönderildi", confirmed, turns the band green with "İşareti kaldır".
    void sekme() {
        DemoOturumu d{DemoOturumu::ogleAyarlari()};
        QVERIFY(d.kur(kSahip));
        TrendyolIadelerSekmesi sekme(d.k(), nullptr, bugun);
        sekme.resize(1100, 700);
        sekme.show();
        QTRY_VERIFY(sekme.denetleyici().veri() && !sekme.denetleyici().yukleniyor());
        auto *kutu = sekme.findChild<DpxKpi *>(QStringLiteral("tyi-ozet-gonderilecek"));
        QVERIFY(tiklandi(kutu));
        QTRY_COMPARE(sekme.denetleyici().filtre(), QStringLiteral("gonderilecek"));
        QTRY_VERIFY(!sekme.denetleyici().yukleniyor());
        const TyIade i = sekme.denetleyici().iadeler().front();
        QVERIFY(i.redPaket && i.redPaket->islemGerekli());
        // The filtered list's cards are drawn after its read: under load the band of the list before
        // may still be the one shown for a moment.
        QTRY_VERIFY(dugme(&sekme, QStringLiteral("tyi-kopyala-") + i.claimId));
        QVERIFY(tiklandi(dugme(&sekme, QStringLiteral("tyi-kopyala-") + i.claimId)));
        QCOMPARE(QGuiApplication::clipboard()->text(), i.redPaket->takipNo);

        QVERIFY(tiklandi(dugme(&sekme, QStringLiteral("tyi-etiket-") + i.claimId)));
        DpxPencere *p = nullptr;
        QTRY_VERIFY((p = sekme.window()->findChild<DpxPencere *>(QStringLiteral("tyi-etiket-pencere"))));
        QVERIFY(sekme.denetleyici().mesgul());
        DpxDugme *bas = dugme(p, QStringLiteral("tyi-etiket-bas"));
        QVERIFY(bas);
        QTRY_VERIFY(bas->isEnabled());
        QVERIFY(tiklandi(bas));
        QTRY_COMPARE(sistem_->sayfaIsleri().size(), 1);
        QTRY_VERIFY(!sekme.window()->findChild<DpxPencere *>(QStringLiteral("tyi-etiket-pencere")));
        QTRY_VERIFY(!sekme.denetleyici().mesgul());
        QVERIFY(!sekme.denetleyici().iadeler().front().redPaket->etiketZaman.isEmpty());

        // The band is drawn again after the print; its button is enabled once the lock is gone.
        QTRY_VERIFY(dugme(&sekme, QStringLiteral("tyi-gonderildi-") + i.claimId) &&
                    dugme(&sekme, QStringLiteral("tyi-gonderildi-") + i.claimId)->isEnabled());
        QVERIFY(tiklandi(dugme(&sekme, QStringLiteral("tyi-gonderildi-") + i.claimId)));
        QWidget *kutuOnay = nullptr;
        QTRY_VERIFY((kutuOnay = sekme.window()->findChild<QWidget *>(QStringLiteral("dpxOnayKutusu"))));
        QVERIFY(tiklandi(kutuOnay->findChild<QWidget *>(QStringLiteral("onay"))));
        QTRY_VERIFY(!sekme.denetleyici().mesgul() && !sekme.denetleyici().yukleniyor());
        // Marked, it leaves the filter of packages to send back; shown under all, it is green.
        sekme.denetleyici().filtreSec(QString());
        QTRY_VERIFY(!sekme.denetleyici().yukleniyor());
        QTRY_VERIFY(dugme(&sekme, QStringLiteral("tyi-kaldir-") + i.claimId));
        auto *baslik = sekme.findChild<QWidget *>(QStringLiteral("tyi-red-") + i.claimId)
                           ->findChild<QLabel *>(QStringLiteral("tyi-red-baslik"));
        QCOMPARE(baslik->text(), QStringLiteral("Reddedilen iade müşteriye gönderildi"));
        for (QLabel *l : sekme.findChildren<QLabel *>())
            QCOMPARE(l->textFormat(), Qt::PlainText);

        // A search that finds nothing: the empty block with the filter's text.
        auto *ara = sekme.findChild<DpxGirdi *>(QStringLiteral("tyi-ara"));
        QVERIFY(ara);
        ara->alan()->setFocus();
        QTest::keyClicks(ara->alan(), QStringLiteral("bulunmaz"));
        QTRY_VERIFY(sekme.denetleyici().arama() == u"bulunmaz" && !sekme.denetleyici().yukleniyor() &&
                    sekme.denetleyici().iadeler().isEmpty());
        auto *bos = sekme.findChild<DpxBos *>(QStringLiteral("tyi-bos"));
        QTRY_VERIFY(bos && bos->isVisibleTo(&sekme));
        bool metin = false;
        for (QLabel *l : bos->findChildren<QLabel *>())
            metin = metin || l->text() == u"Bu süzgeçle iade yok.";
        QVERIFY(metin);
    }

    // The order viewer reads but sees no sync and no band button, and every write is refused.
    void izleyici() {
        Ortam o;
        QVERIFY(o.kur(kIzleyici));
        QVERIFY(!o.u->yazabilir());
        const std::optional<TyIade> i = o.gonderilecek();
        QVERIFY(i);
        const std::optional<KanalYazimSonucu> r = bekle(o.u->gonderildi(i->claimId, true));
        QCOMPARE(r->sonuc, KanalSonuc::hata);
        QCOMPARE(r->metin, QStringLiteral("Bu işlem için yetkiniz yok."));
        QCOMPARE(bekle(o.u->senkron())->sonuc, KanalSonuc::hata);
        QVERIFY(o.claim(i->claimId)->redPaket->islemGerekli());

        TrendyolIadelerSekmesi sekme(o.d.k(), nullptr, bugun);
        sekme.resize(1400, 860);
        sekme.show();
        QTRY_VERIFY(sekme.denetleyici().veri() && !sekme.denetleyici().yukleniyor());
        QTRY_VERIFY(sekme.findChild<QWidget *>(QStringLiteral("tyi-red-") + i->claimId));
        QVERIFY(sekme.findChild<DpxDugme *>(QStringLiteral("tyi-senkron")));
        QVERIFY(!dugme(&sekme, QStringLiteral("tyi-senkron")));
        for (DpxDugme *b : sekme.findChildren<DpxDugme *>())
            QVERIFY2(!b->objectName().startsWith(u"tyi-etiket-") &&
                         !b->objectName().startsWith(u"tyi-gonderildi-") &&
                         !b->objectName().startsWith(u"tyi-kaldir-"),
                     qPrintable(b->objectName()));
        QTRY_VERIFY(dugme(&sekme, QStringLiteral("tyi-kopyala-") + i->claimId));
    }
};

} // namespace tst_trendyol_iade_demo

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_trendyol_iade_demo::TstTrendyolIadeDemo)
#include "tst_trendyol_iade_demo.moc"
