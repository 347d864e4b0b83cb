#include "app/ekranlar/cari/cari_saglayicilar.h"
#include "app/ekranlar/cari/cari_siniflandirma_penceresi.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_girdi.h"
#include "demo_sunucu/demo_sunucu.h"
#include "tests/destek/ayrilma_sorusu.h"
#include "tests/destek/demo_oturumu.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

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
