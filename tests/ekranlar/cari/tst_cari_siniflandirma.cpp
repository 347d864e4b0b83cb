#include "app/ekranlar/cari/cari_saglayicilar.h"
#include "app/ekranlar/cari/cari_siniflandirma_ekleme.h"
#include "app/ekranlar/cari/cari_siniflandirma_penceresi.h"
#include "app/ekranlar/modul_kaydi.h"
#include "app/ekranlar/ortak/belirsiz_bant.h"
#include "app/ekranlar/ortak/cari_siniflandirma_kaynagi.h"
#include "app/ekranlar/ortak/modul_aktarim.h"
#include "tests/destek/yakalanan_hata.h"
#include "app/ekranlar/ortak/yazma_akisi.h"
#include "app/ekranlar/cari/cari_hata.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_girdi.h"
#include "demo_sunucu/demo_sunucu.h"
#include "tests/destek/ayrilma_sorusu.h"
#include "tests/destek/demo_oturumu.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QUuid>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tarvix {
ModulKaydi cariKaydi();
}

namespace tst_cari_siniflandirma {

namespace {

// The window over a shown window, against the stand-in server signed in as its demo user.
struct Ortam : DemoOturumu {
    QWidget ekran;

    bool kur(qint64 kullanici = 1) {
        if (!DemoOturumu::kur(kullanici))
            return false;
        ekran.resize(1200, 800);
        ekran.show();
        return QTest::qWaitForWindowExposed(&ekran);
    }
    Json &siniflandirma() { return sunucu.veri().belge(QStringLiteral("cari/siniflandirma")); }
    // How many names of the classification read so.
    int adSayisi(int tip, const QString &ad) {
        int n = 0;
        for (const Json &s : siniflandirma()[tip == 2 ? "tip2" : "tip1"])
            n += QString::fromStdString(s.value("baslik", std::string())) == ad ? 1 : 0;
        return n;
    }
    // The stand-in's fault for the next classification write only.
    void ariza(const QString &tur) {
        Json ayar{{"sifirla", true}, {"yol_oneki", "/cari-siniflandirma"}, {"kalan", 1}};
        if (tur == u"yaz_ve_hata")
            ayar["yaz_ve_hata"] = 500;
        else if (tur == u"hata_durumu")
            ayar["hata_durumu"] = 503;
        else
            ayar[tur.toStdString()] = true;
        QString hata;
        if (!sunucu.anahtarlar().guncelle(ayar, &hata))
            qWarning("%s", qPrintable(hata));
    }
    bool listedeVar(int tip, qint64 id) {
        for (const Json &s : siniflandirma()[tip == 2 ? "tip2" : "tip1"])
            if (s.value("id", 0) == id)
                return true;
        return false;
    }
};

struct Bitis {
    std::optional<bool> deger;
};
QCoro::Task<> kos(QCoro::Task<bool> g, std::shared_ptr<Bitis> b) {
    b->deger = co_await g;
}

// The window opened over the screen, its list loaded.
CariSiniflandirmaPenceresi *ac(Ortam &o, std::shared_ptr<Bitis> &bitis, int tip) {
    bitis = std::make_shared<Bitis>();
    kos(siniflandirmaYonetimi(&o.ekran, *o.oturum, tip), bitis);
    CariSiniflandirmaPenceresi *p = nullptr;
    (void)QTest::qWaitFor([&] { return (p = o.ekran.findChild<CariSiniflandirmaPenceresi *>()) != nullptr; },
                          3000);
    if (p)
        (void)QTest::qWaitFor([&] { return !p->satirlar().isEmpty(); }, 5000);
    return p;
}

// The confirm button of the open confirmation whose text holds metin; null while there is none.
QAbstractButton *onayDugmesi(QWidget *ekran, const QString &metin) {
    for (QWidget *kutu : ekran->findChildren<QWidget *>(QStringLiteral("dpxOnayKutusu"))) {
        if (!kutu->isVisible())
            continue;
        for (QLabel *e : kutu->findChildren<QLabel *>())
            if (e->text().contains(metin))
                return kutu->findChild<QAbstractButton *>(QStringLiteral("onay"));
    }
    return nullptr;
}

QAbstractButton *satirDugmesi(CariSiniflandirmaPenceresi *p, qint64 id, const char *ad) {
    QWidget *satir = p->findChild<QWidget *>(QStringLiteral("satir-%1").arg(id));
    return satir ? satir->findChild<QAbstractButton *>(QString::fromLatin1(ad)) : nullptr;
}

} // namespace

class TstCariSiniflandirma : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A name three accounts carry: asked once, then again with the count; confirmed, it is gone
    // from the list and from the three accounts, and the window reports the change only through
    // its close icon.
    void kullanilanUcKezSorulur() {
        Ortam o;
        QVERIFY(o.kur());
        o.siniflandirma()["tip1"].push_back({{"id", 90}, {"baslik", "Deneme Grubu"}, {"genel", false}});
        Json &cariler = o.sunucu.veri().belge(QStringLiteral("cariler"));
        QList<qint64> secilenler;
        for (Json &c : cariler) {
            if (secilenler.size() == 3)
                break;
            c["siniflandirma_1"] = 90;
            secilenler.append(c.value("id", qint64(0)));
        }
        std::shared_ptr<Bitis> bitis;
        CariSiniflandirmaPenceresi *p = ac(o, bitis, 1);
        QVERIFY(p);
        QAbstractButton *sil = satirDugmesi(p, 90, "sil");
        QVERIFY(sil);
        sil->click();

        QAbstractButton *ilk = nullptr;
        QTRY_VERIFY((ilk = onayDugmesi(&o.ekran, QStringLiteral("«Deneme Grubu»"))));
        ilk->click();
        QAbstractButton *ikinci = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(
            (ikinci = onayDugmesi(&o.ekran, QStringLiteral("«Deneme Grubu» 3 caride seçili."))), 5000);
        // Nothing is deleted before the second answer.
        QVERIFY(o.listedeVar(1, 90));
        ikinci->click();
        QTRY_VERIFY_WITH_TIMEOUT(!o.listedeVar(1, 90), 5000);
        QTRY_VERIFY(p->degisti());
        for (const Json &c : cariler)
            if (secilenler.contains(c.value("id", qint64(0))))
                QVERIFY(c.value("siniflandirma_1", Json()).is_null());
        QTRY_VERIFY_WITH_TIMEOUT(!satirDugmesi(p, 90, "sil"), 5000);
        QTRY_COMPARE(p->suren(), qint64(0));

        p->findChild<QAbstractButton *>(QStringLiteral("cari-siniflandirma-kapat"))->click();
        QTRY_VERIFY(bitis->deger.has_value());
        QCOMPARE(*bitis->deger, true);
    }

    // Declining the second question deletes nothing.
    void ikinciSorudaVazgecilir() {
        Ortam o;
        QVERIFY(o.kur());
        o.siniflandirma()["tip1"].push_back({{"id", 91}, {"baslik", "Az Kullanılan"}, {"genel", false}});
        o.sunucu.veri().belge(QStringLiteral("cariler")).front()["siniflandirma_1"] = 91;
        std::shared_ptr<Bitis> bitis;
        CariSiniflandirmaPenceresi *p = ac(o, bitis, 1);
        QVERIFY(p);
        satirDugmesi(p, 91, "sil")->click();
        QAbstractButton *ilk = nullptr;
        QTRY_VERIFY((ilk = onayDugmesi(&o.ekran, QStringLiteral("«Az Kullanılan»"))));
        ilk->click();
        QTRY_VERIFY_WITH_TIMEOUT(onayDugmesi(&o.ekran, QStringLiteral("1 caride seçili.")), 5000);
        for (QWidget *kutu : o.ekran.findChildren<QWidget *>(QStringLiteral("dpxOnayKutusu")))
            if (kutu->isVisible())
                kutu->findChild<QAbstractButton *>(QStringLiteral("vazgec"))->click();
        QTRY_COMPARE(p->suren(), qint64(0));
        QVERIFY(o.listedeVar(1, 91));
        QVERIFY(!p->degisti());
    }

    void kapanisSonucu_data() {
        QTest::addColumn<bool>("ekle");
        QTest::addColumn<bool>("ikonla");
        QTest::addColumn<bool>("sonuc");
        QTest::newRow("ekleme sonrası kapat ikonu") << true << true << true;
        QTest::newRow("ekleme sonrası Esc") << true << false << false;
        QTest::newRow("değişiklik yok, kapat ikonu") << false << true << false;
    }
    // Only the close icon after a change answers true; Esc never does.
    void kapanisSonucu() {
        QFETCH(bool, ekle);
        QFETCH(bool, ikonla);
        QFETCH(bool, sonuc);
        Ortam o;
        QVERIFY(o.kur());
        std::shared_ptr<Bitis> bitis;
        CariSiniflandirmaPenceresi *p = ac(o, bitis, 2);
        QVERIFY(p);
        QCOMPARE(p->tip(), 2);
        if (ekle) {
            const qsizetype once = o.siniflandirma()["tip2"].size();
            QLineEdit *alan = p->ekleAlani()->alan();
            QTest::keyClicks(alan, QStringLiteral("  Karadeniz  "));
            QTest::keyClick(alan, Qt::Key_Return);
            QTRY_COMPARE_WITH_TIMEOUT(qsizetype(o.siniflandirma()["tip2"].size()), once + 1, 5000);
            QCOMPARE(o.siniflandirma()["tip2"].back().value("baslik", std::string()),
                     std::string("Karadeniz"));
            QTRY_VERIFY(!p->ekleniyor());
            QVERIFY(p->degisti());
            QCOMPARE(p->ekleAlani()->metin(), QString());
        }
        if (ikonla) {
            p->findChild<QAbstractButton *>(QStringLiteral("cari-siniflandirma-kapat"))->click();
        } else {
            QWidget *odak = QApplication::focusWidget();
            QTest::keyClick(odak ? odak : p, Qt::Key_Escape);
        }
        QTRY_VERIFY(bitis->deger.has_value());
        QCOMPARE(*bitis->deger, sonuc);
    }

    // A name typed and not sent is asked about before the window goes (Esc or its close icon),
    // "Vazgeç" keeping it; Ctrl+S sends it, and the window then closes without a question.
    void yazilanAdSorulur_data() {
        QTest::addColumn<bool>("ikonla");
        QTest::newRow("Esc") << false;
        QTest::newRow("kapat ikonu") << true;
    }
    void yazilanAdSorulur() {
        QFETCH(bool, ikonla);
        Ortam o;
        QVERIFY(o.kur());
        std::shared_ptr<Bitis> bitis;
        CariSiniflandirmaPenceresi *p = ac(o, bitis, 2);
        QVERIFY(p);
        QLineEdit *alan = p->ekleAlani()->alan();
        QTest::keyClicks(alan, QStringLiteral("Ege"));
        const QString kalan = ayrilmaSorusunuDene(
            &o.ekran,
            [&] {
                if (ikonla)
                    p->findChild<QAbstractButton *>(QStringLiteral("cari-siniflandirma-kapat"))->click();
                else
                    QTest::keyClick(alan, Qt::Key_Escape);
            },
            [&] { return !bitis->deger && p->ekleAlani()->metin() == QStringLiteral("Ege"); },
            [&] { return bitis->deger == std::optional<bool>(false); });
        QVERIFY2(kalan.isEmpty(), qPrintable(kalan));
        QTRY_VERIFY(!o.ekran.findChild<CariSiniflandirmaPenceresi *>());

        p = ac(o, bitis, 2);
        QVERIFY(p);
        const qsizetype once = o.siniflandirma()["tip2"].size();
        alan = p->ekleAlani()->alan();
        QTest::keyClicks(alan, QStringLiteral("Trakya"));
        QTest::keyClick(alan, Qt::Key_S, Qt::ControlModifier);
        QTRY_COMPARE_WITH_TIMEOUT(qsizetype(o.siniflandirma()["tip2"].size()), once + 1, 5000);
        QTRY_VERIFY(!p->ekleniyor());
        p->findChild<QAbstractButton *>(QStringLiteral("cari-siniflandirma-kapat"))->click();
        QTRY_COMPARE(bitis->deger, std::optional<bool>(true));
        QVERIFY(!gorunenSoru(&o.ekran));
    }

    // An empty name is refused without a request; a rename in place: Esc leaves the rename mode
    // (the window stays), an unchanged name sends nothing, a new one is stored.
    void ekleVeAdlandir() {
        Ortam o;
        QVERIFY(o.kur());
        std::shared_ptr<Bitis> bitis;
        CariSiniflandirmaPenceresi *p = ac(o, bitis, 1);
        QVERIFY(p);
        QTest::keyClick(p->ekleAlani()->alan(), Qt::Key_Return);
        QCOMPARE(p->hata(), QStringLiteral("Sınıflandırma adı zorunludur."));

        // 3 "HORECA" is the company's own name.
        satirDugmesi(p, 3, "adlandir")->click();
        QCOMPARE(p->adlandirilan(), qint64(3));
        QCOMPARE(p->hata(), QString());
        QTRY_VERIFY(p->adAlani());
        QCOMPARE(p->adAlani()->metin(), QStringLiteral("HORECA"));
        QTest::keyClick(p->adAlani()->alan(), Qt::Key_Escape);
        QTRY_COMPARE(p->adlandirilan(), qint64(0));
        QVERIFY(!bitis->deger.has_value());

        satirDugmesi(p, 3, "adlandir")->click();
        QTRY_VERIFY(p->adAlani());
        QTest::keyClick(p->adAlani()->alan(), Qt::Key_Return);
        QTRY_COMPARE(p->adlandirilan(), qint64(0));
        QVERIFY(!p->degisti());

        satirDugmesi(p, 3, "adlandir")->click();
        QTRY_VERIFY(p->adAlani());
        p->adAlani()->alan()->selectAll();
        QTest::keyClicks(p->adAlani()->alan(), QStringLiteral("Otel ve Restoran"));
        QTest::keyClick(p->adAlani()->alan(), Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(p->degisti(), 5000);
        QCOMPARE(o.siniflandirma()["tip1"][2].value("baslik", std::string()),
                 std::string("Otel ve Restoran"));
        QTRY_COMPARE(p->adlandirilan(), qint64(0));

        // A system-wide name has no buttons.
        QVERIFY(p->findChild<QWidget *>(QStringLiteral("satir-1")));
        QVERIFY(!satirDugmesi(p, 1, "sil"));
        QVERIFY(!satirDugmesi(p, 1, "adlandir"));
        // Switching the kind ends a rename and clears the error.
        satirDugmesi(p, 4, "adlandir")->click();
        p->tipAyarla(2);
        QCOMPARE(p->adlandirilan(), qint64(0));
    }

    // A new name whose answer is lost, a 5xx after the write or an unreadable 200: the band shows
    // under the add field, which holds the name; each way on leaves one name: the read-back finds
    // it, the resend ("Ekle" again or "Tekrar dene") goes under the same id and gets the first
    // answer. A 503 that wrote nothing is found absent, and its resend adds the name once.
    void belirsizEkleme_data() {
        QTest::addColumn<QString>("ariza");
        QTest::addColumn<QString>("yol");
        QTest::newRow("düşen yanıt, sorgula") << "yaz_ve_dusur"
                                              << "durumuSorgula";
        QTest::newRow("5xx, tekrar dene") << "yaz_ve_hata"
                                          << "tekrarDene";
        QTest::newRow("okunamayan 200, ekle") << "yaz_ve_bozuk_govde"
                                              << "ekle";
        QTest::newRow("yazmayan 503, tekrar dene") << "hata_durumu"
                                                   << "tekrarDene";
    }
    void belirsizEkleme() {
        QFETCH(QString, ariza);
        QFETCH(QString, yol);
        Ortam o;
        QVERIFY(o.kur());
        std::shared_ptr<Bitis> bitis;
        CariSiniflandirmaPenceresi *p = ac(o, bitis, 2);
        QVERIFY(p && p->bant());
        QVERIFY(!p->bant()->isVisible());
        const QString ad = QStringLiteral("Belirsiz Grup");
        p->ekleAlani()->setMetin(ad);
        o.ariza(ariza);
        p->kaydetIste();
        QTRY_VERIFY(p->bant()->isVisible() && !p->bant()->mesgul() && !p->ekleniyor());
        const int yazildi = ariza == u"hata_durumu" ? 0 : 1;
        QCOMPARE(o.adSayisi(2, ad), yazildi);
        // Held: the field keeps the name sent.
        QVERIFY(!p->ekleAlani()->isEnabled());
        QCOMPARE(p->ekleAlani()->metin(), ad);
        QCOMPARE(p->hata(), QString());
        if (!yazildi) {
            p->bant()->dugme(QStringLiteral("durumuSorgula"))->click();
            QTRY_VERIFY(!p->bant()->mesgul());
            QVERIFY(p->bant()->isVisible());
            QCOMPARE(o.adSayisi(2, ad), 0);
        }
        if (yol == u"ekle")
            p->kaydetIste();
        else
            p->bant()->dugme(yol)->click();
        QTRY_VERIFY(!p->bant()->isVisible() && !p->ekleniyor());
        QCOMPARE(p->hata(), QString());
        QCOMPARE(o.adSayisi(2, ad), 1);
        QCOMPARE(p->ekleAlani()->metin(), QString());
        QVERIFY(p->ekleAlani()->isEnabled());
        QCOMPARE(p->hata(), QString());
        QVERIFY(p->degisti());

        // Settled, the next name is a create of its own.
        p->ekleAlani()->setMetin(QStringLiteral("Sonraki Grup"));
        p->kaydetIste();
        QTRY_COMPARE(o.adSayisi(2, QStringLiteral("Sonraki Grup")), 1);
        QTRY_VERIFY(!p->ekleniyor());
        QCOMPARE(p->hata(), QString());
    }

    // Closed while open and met again after a restart (signed out and in: the pending file), the
    // window shows the name held under the band, on its own classification only; the read-back
    // finds it.
    void acikEklemeSonrakiPencerede() {
        Ortam o;
        QVERIFY(o.kur());
        std::shared_ptr<Bitis> bitis;
        CariSiniflandirmaPenceresi *p = ac(o, bitis, 1);
        QVERIFY(p);
        const QString ad = QStringLiteral("Kapanan Grup");
        p->ekleAlani()->setMetin(ad);
        o.ariza(QStringLiteral("yaz_ve_dusur"));
        p->kaydetIste();
        QTRY_VERIFY(p->bant()->isVisible() && !p->ekleniyor());
        // The held name is no typed input: closing asks nothing.
        QVERIFY(!p->kirli());
        QTest::keyClick(p, Qt::Key_Escape);
        QTRY_VERIFY(bitis->deger.has_value());
        QTRY_VERIFY(!o.ekran.findChild<CariSiniflandirmaPenceresi *>());
        QVERIFY(o.girisYap(1));

        p = ac(o, bitis, 1);
        QVERIFY(p && p->bant());
        QTRY_VERIFY(p->bant()->isVisible());
        QCOMPARE(p->ekleAlani()->metin(), ad);
        p->tipAyarla(2);
        QVERIFY(!p->bant()->isVisible());
        QCOMPARE(p->ekleAlani()->metin(), QString());
        p->tipAyarla(1);
        QTRY_VERIFY(p->bant()->isVisible());
        QCOMPARE(p->ekleAlani()->metin(), ad);
        p->bant()->dugme(QStringLiteral("durumuSorgula"))->click();
        QTRY_VERIFY(!p->bant()->isVisible());
        QCOMPARE(o.adSayisi(1, ad), 1);
        QVERIFY(!cariSiniflandirmaEklemeleri(*o.oturum).akis(1).govde().has_value() ||
                cariSiniflandirmaEklemeleri(*o.oturum).akis(1).asama() != YazmaAsamasi::belirsiz);
    }

    // The lookup another module adds through is on the same flow, under the id its caller keeps:
    // a lost reply is thrown as open and the account window shows it held; the same name again
    // is the first answer; another name while one is open reads the open one back first, so
    // neither is made twice.
    void kaynaktanEkleme() {
        Ortam o;
        QVERIFY(o.kur());
        cariKaydi().oturumHizmetleri(*o.oturum);
        const CariSiniflandirmaKaynagi &k = cariSiniflandirmaKaynagi(*o.oturum);
        QVERIFY(k.var());
        const QString ad = QStringLiteral("Kaynak Grubu");
        const auto kimlik = [] {
            return QUuid::createUuid().toString(QUuid::WithoutBraces);
        };
        const QString k1 = kimlik();
        o.ariza(QStringLiteral("yaz_ve_dusur"));
        YakalananHata h = bekle(hatasi(k.ekle(1, ad, k1)));
        QVERIFY(modulBelirsiz(h.ptr));
        QCOMPARE(o.adSayisi(1, ad), 1);
        QCOMPARE(cariSiniflandirmaEklemeleri(*o.oturum).akis(1).asama(), YazmaAsamasi::belirsiz);
        std::shared_ptr<Bitis> bitis;
        CariSiniflandirmaPenceresi *p = ac(o, bitis, 1);
        QVERIFY(p && p->bant());
        QTRY_VERIFY(p->bant()->isVisible());
        QCOMPARE(p->ekleAlani()->metin(), ad);
        QTest::keyClick(p, Qt::Key_Escape);
        QTRY_VERIFY(bitis->deger.has_value());

        const CariSiniflandirma ilk = bekle(k.ekle(1, ad, k1));
        QCOMPARE(ilk.baslik, ad);
        QCOMPARE(o.adSayisi(1, ad), 1);

        const QString ikinci = QStringLiteral("İkinci Grup"), ucuncu = QStringLiteral("Üçüncü Grup");
        o.ariza(QStringLiteral("yaz_ve_hata"));
        h = bekle(hatasi(k.ekle(1, ikinci, kimlik())));
        QVERIFY(modulBelirsiz(h.ptr));
        const CariSiniflandirma son = bekle(k.ekle(1, ucuncu, kimlik()));
        QCOMPARE(son.baslik, ucuncu);
        QCOMPARE(o.adSayisi(1, ikinci), 1);
        QCOMPARE(o.adSayisi(1, ucuncu), 1);
        QVERIFY(cariSiniflandirmaEklemeleri(*o.oturum).akis(1).asama() != YazmaAsamasi::belirsiz);
    }

    // A user who may only view sees the list without the add field and row buttons.
    void yalnizGoruntuleme() {
        Ortam o;
        QVERIFY(o.kur(4));
        std::shared_ptr<Bitis> bitis;
        CariSiniflandirmaPenceresi *p = ac(o, bitis, 0);
        QVERIFY(p);
        QCOMPARE(p->tip(), 1);
        QVERIFY(!p->ekleAlani());
        QVERIFY(p->findChild<QWidget *>(QStringLiteral("satir-3")));
        QVERIFY(!satirDugmesi(p, 3, "sil"));
    }
};

} // namespace tst_cari_siniflandirma

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_cari_siniflandirma::TstCariSiniflandirma)
#include "tst_cari_siniflandirma.moc"
