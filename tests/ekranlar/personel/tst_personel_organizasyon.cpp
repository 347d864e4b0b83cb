// The departments and positions screens against the stand-in: the staff routes they answer (the
// others left to the resolver's stand-in), a department added, renamed in place and deleted, a
// double press that sends one create, the rights of the three staff users hiding each control,
// a delete of a department that still has staff refused with the server's reason while the row
// stays, the positions' department filter keeping the old rows while the new list loads, and the
// leave guard standing while a name is typed.
#include "app/ekranlar/ortak/form_bekcisi.h"
#include "app/ekranlar/personel/departmanlar_gorunumu.h"
#include "app/ekranlar/personel/organizasyon_ekrani.h"
#include "app/ekranlar/personel/personel_ekrani_uret.h"
#include "app/ekranlar/personel/pozisyonlar_gorunumu.h"
#include "app/kit/dpx_alan.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_liste_ekrani.h"
#include "app/ekranlar/personel/personel_hata.h"
#include "app/ekranlar/personel/personel_istemci.h"
#include "app/ekranlar/personel/personel_yazmalar.h"
#include "app/ekranlar/ortak/bekleyen_yazmalar.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"
#include "tests/destek/ayrilma_sorusu.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QToolButton>
#include <QtTest>

#include <nlohmann/json.hpp>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_personel_organizasyon {

namespace {

constexpr qint64 kIk = 191, kSef = 192, kIzleyici = 193;

QStringList etiketler(QWidget *kok) {
    QStringList l;
    for (const QLabel *e : kok->findChildren<QLabel *>())
        if (e->isVisible())
            l << e->text();
    return l;
}

bool yaziVar(QWidget *kok, const QString &metin) {
    return etiketler(kok).contains(metin);
}

// The visible icon buttons by tooltip.
QList<QToolButton *> dugmeler(QWidget *kok, const QString &ipucu) {
    QList<QToolButton *> l;
    for (QToolButton *d : kok->findChildren<QToolButton *>())
        if (d->isVisible() && d->toolTip() == ipucu)
            l << d;
    return l;
}

int istekSayisi(const DemoOturumu &d, const QString &istek) {
    return int(std::count_if(d.istekler.begin(), d.istekler.end(),
                             [&](const QString &s) { return s.endsWith(istek); }));
}

QString kutuMetni(QWidget *pencere) {
    DpxDiyalogKatmani *katman = DpxDiyalogKatmani::enUstteki(pencere);
    if (!katman)
        return {};
    QStringList l;
    for (const QLabel *e : katman->kutu()->findChildren<QLabel *>())
        l << e->text();
    return l.join(u'|');
}

} // namespace

class TstPersonelOrganizasyon : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void rotalar_data() {
        QTest::addColumn<QString>("rota");
        QTest::addColumn<QString>("gorunum"); // empty: not answered here
        QTest::addColumn<qint64>("suzgec");
        QTest::newRow("departmanlar") << "/personel/departmanlar"
                                      << "departmanlar" << qint64(0);
        QTest::newRow("departmanlar, sorgu yok sayılır") << "/personel/departmanlar?departman_id=4"
                                                         << "departmanlar" << qint64(0);
        QTest::newRow("pozisyonlar") << "/personel/pozisyonlar"
                                     << "pozisyonlar" << qint64(0);
        QTest::newRow("pozisyonlar, departman") << "/personel/pozisyonlar?departman_id=4"
                                                << "pozisyonlar" << qint64(4);
        QTest::newRow("pozisyonlar, bozuk departman") << "/personel/pozisyonlar?departman_id=abc"
                                                      << "pozisyonlar" << qint64(0);
        QTest::newRow("sondaki eğik çizgi") << "/personel/departmanlar/"
                                            << "" << qint64(0);
        QTest::newRow("kayıt yolunun altı: izin") << "/personel/izin/3"
                                                  << "" << qint64(0);
        QTest::newRow("kayıt yolu, eğik çizgili: mesai") << "/personel/mesai/"
                                                         << "" << qint64(0);
        QTest::newRow("bilinmeyen") << "/personel/yok"
                                    << "" << qint64(0);
        QTest::newRow("başka modül") << "/uretim"
                                     << "" << qint64(0);
    }
    void rotalar() {
        QFETCH(QString, rota);
        QFETCH(QString, gorunum);
        QFETCH(qint64, suzgec);
        const EkranKurucu kurucu = personelEkraniUret(RotaParcalari::ayristir(rota));
        QCOMPARE(bool(kurucu), !gorunum.isEmpty());
        if (gorunum.isEmpty())
            return;
        QVERIFY(!kurucu.yerTutucu);
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kIk));
        std::unique_ptr<QWidget> ekran(kurucu.kur(*d.oturum, nullptr));
        auto *org = qobject_cast<OrganizasyonEkrani *>(ekran.get());
        QVERIFY(org);
        QCOMPARE(org->gorunum()->objectName(), gorunum);
        if (auto *p = qobject_cast<PozisyonlarGorunumu *>(org->gorunum())) {
            QCOMPARE(p->suzgec(), suzgec);
            // Only that department's positions are asked for.
            PozisyonListesiSaglayici &p2 = pozisyonListesiProvider(*d.oturum);
            QVERIFY(p2.var(suzgec));
            QCOMPARE(p2.boyut(), 1);
        }
    }

    // A department added (an empty name refused at the card), renamed in place with Enter and
    // deleted after the confirmation; a declined confirmation sends nothing.
    void departmanEkleDuzenleSil() {
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kIk));
        QWidget pencere;
        pencere.resize(1400, 860);
        auto *ekran = new DepartmanlarGorunumu(*d.oturum, &pencere);
        ekran->resize(pencere.size());
        pencere.show();
        QTRY_VERIFY(yaziVar(ekran, QStringLiteral("Satış")));
        auto *ad = ekran->findChild<QWidget *>(QStringLiteral("yeni-departman"))->findChild<DpxGirdi *>();
        auto *ekle = ekran->findChild<DpxDugme *>(QStringLiteral("departman-ekle"));
        QVERIFY(ad && ekle);

        QVERIFY(tiklandi(ekle));
        QCOMPARE(ekran->findChild<DpxAlan *>()->hata(),
                 std::optional(QStringLiteral("Departman adı zorunludur.")));
        QCOMPARE(istekSayisi(d, QStringLiteral("POST /api/mobile/personel/departman")), 0);

        ad->setMetin(QStringLiteral("Ar-Ge"));
        QVERIFY(ekran->bekci().kirli());
        // Two presses before the answer: one create.
        QVERIFY(tiklandi(ekle));
        QVERIFY(tiklandi(ekle));
        QTRY_VERIFY(yaziVar(ekran, QStringLiteral("Ar-Ge")));
        QCOMPARE(istekSayisi(d, QStringLiteral("POST /api/mobile/personel/departman")), 1);
        QCOMPARE(ad->metin(), QString());
        QVERIFY(!ekran->bekci().kirli());

        // Rename in place: the last row is the new one.
        QList<QToolButton *> kalemler = dugmeler(ekran, QStringLiteral("Düzenle"));
        QVERIFY(!kalemler.isEmpty());
        QVERIFY(tiklandi(kalemler.last()));
        auto *duzen = ekran->findChild<DpxGirdi *>(QStringLiteral("duzen-ad"));
        QVERIFY(duzen);
        QCOMPARE(duzen->metin(), QStringLiteral("Ar-Ge"));
        QTest::keyClicks(duzen->alan(), QStringLiteral(" Merkezi"));
        QVERIFY(ekran->bekci().kirli());
        QTest::keyClick(duzen->alan(), Qt::Key_Return);
        QTRY_VERIFY(yaziVar(ekran, QStringLiteral("Ar-Ge Merkezi")));
        QTRY_VERIFY(!ekran->duzenlenen());

        // The new department has nothing on it: its trash; declined first, then confirmed.
        QList<QToolButton *> coplar = dugmeler(ekran, QStringLiteral("Sil"));
        QCOMPARE(coplar.size(), 1);
        QVERIFY(tiklandi(coplar.first()));
        QTRY_VERIFY(gorunenSoru(&pencere));
        QVERIFY(soruyaBas(&pencere, "vazgec"));
        QTest::qWait(50);
        QCOMPARE(istekSayisi(d, QStringLiteral("/sil")), 0);
        QVERIFY(tiklandi(dugmeler(ekran, QStringLiteral("Sil")).first()));
        QTRY_VERIFY(gorunenSoru(&pencere));
        QVERIFY(soruyaBas(&pencere, "onay"));
        QTRY_VERIFY(!yaziVar(ekran, QStringLiteral("Ar-Ge Merkezi")));
        QCOMPARE(istekSayisi(d, QStringLiteral("/sil")), 1);
    }

    // The answer to "Departman Ekle" is lost after the server stored it: the card says so and the
    // list is read again; a second press of the unchanged card goes under the same request id, so
    // the department is there once.
    void belirsizEklemeBirKezYapilir() {
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kIk));
        QWidget pencere;
        pencere.resize(1400, 860);
        auto *ekran = new DepartmanlarGorunumu(*d.oturum, &pencere);
        ekran->resize(pencere.size());
        pencere.show();
        QTRY_VERIFY(yaziVar(ekran, QStringLiteral("Satış")));
        auto *ad = ekran->findChild<QWidget *>(QStringLiteral("yeni-departman"))->findChild<DpxGirdi *>();
        auto *ekle = ekran->findChild<DpxDugme *>(QStringLiteral("departman-ekle"));
        ad->setMetin(QStringLiteral("Kalite"));
        QString hata;
        QVERIFY2(d.sunucu.anahtarlar().guncelle(
                     Json{{"yaz_ve_dusur", true}, {"yol_oneki", "/personel/departman"}, {"kalan", 1}}, &hata),
                 qPrintable(hata));
        const int okumalar = istekSayisi(d, QStringLiteral("GET /api/mobile/personel/departmanlar"));
        QVERIFY(tiklandi(ekle));
        auto *alan = ekran->findChild<DpxAlan *>();
        QTRY_VERIFY(alan->hata().has_value());
        QVERIFY2(alan->hata()->contains(PersonelHata::kListeyiYenile), qPrintable(*alan->hata()));
        QTRY_VERIFY(istekSayisi(d, QStringLiteral("GET /api/mobile/personel/departmanlar")) > okumalar);
        QCOMPARE(ad->metin(), QStringLiteral("Kalite"));
        QVERIFY(tiklandi(ekle));
        QTRY_VERIFY(ad->metin().isEmpty());
        const DepartmanListesi l = bekle(personelIstemciProvider(*d.oturum).departmanlar());
        QCOMPARE(std::count_if(l.items.begin(), l.items.end(),
                               [](const Departman &x) { return x.ad == QStringLiteral("Kalite"); }),
                 1);
    }

    // The staff writes keep their attempt in the "personel" pending file: a create whose answer
    // was lost is taken up as open by the next session's writes and sent again under its id (one
    // department); a delete whose answer was lost, pressed again, gets the server's first answer
    // instead of a "not found".
    void acikYazmaSonrakiOturumda() {
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kIk));
        const auto &u = d.k().al<AuthNotifier>().state().user;
        QVERIFY(u);
        BekleyenYazmalar dosya(QStringLiteral("personel"), u->companyId, u->id);
        const PrYazim yeni =
            PersonelIstemci::departmanYazimi(std::nullopt, QStringLiteral("Kalite"), std::nullopt);
        QString hata;
        const Json dusur{{"yaz_ve_dusur", true}, {"yol_oneki", "/personel/departman"}, {"kalan", 1}};
        QVERIFY2(d.sunucu.anahtarlar().guncelle(dusur, &hata), qPrintable(hata));
        PersonelYazmalar *y = &personelYazmalarProvider(*d.oturum);
        QVERIFY_THROWS_EXCEPTION(PersonelHata, bekle(PersonelYazmalar::mesajla(y, yeni)));
        QVERIFY(y->acik(yeni.yol));
        const std::optional<BekleyenYazma> kayit = dosya.al(yeni.yol);
        QVERIFY(kayit);
        QCOMPARE(kayit->govde, yeni.govde);

        // Signed in again: the open attempt is the new session's.
        d.oturum = std::make_unique<Kapsayici>(d.auth->kapsayici, nullptr);
        y = &personelYazmalarProvider(*d.oturum);
        QCOMPARE(y->akis(yeni.yol).islemId(), std::optional(kayit->kimlik));
        QVERIFY(y->acik(yeni.yol));
        QCOMPARE(bekle(PersonelYazmalar::mesajla(y, yeni)), QStringLiteral("Departman eklendi."));
        QVERIFY(!dosya.al(yeni.yol));
        DepartmanListesi l = bekle(personelIstemciProvider(*d.oturum).departmanlar());
        const auto kalite = std::find_if(l.items.begin(), l.items.end(),
                                         [](const Departman &x) { return x.ad == QStringLiteral("Kalite"); });
        QVERIFY(kalite != l.items.end());
        QCOMPARE(std::count_if(l.items.begin(), l.items.end(),
                               [](const Departman &x) { return x.ad == QStringLiteral("Kalite"); }),
                 1);

        const PrYazim sil = PersonelIstemci::departmanSilmesi(kalite->id);
        QVERIFY2(d.sunucu.anahtarlar().guncelle(dusur, &hata), qPrintable(hata));
        QVERIFY_THROWS_EXCEPTION(PersonelHata, bekle(PersonelYazmalar::mesajla(y, sil)));
        QCOMPARE(bekle(PersonelYazmalar::mesajla(y, sil)), QStringLiteral("Departman silindi."));
        l = bekle(personelIstemciProvider(*d.oturum).departmanlar());
        QVERIFY(std::none_of(l.items.begin(), l.items.end(),
                             [](const Departman &x) { return x.ad == QStringLiteral("Kalite"); }));
    }

    // Locked rows show the lock with the reason; a delete forced on one (a list gone stale) is
    // refused by the server with that reason in the error box and the row stays.
    void kilitVeSunucununReddi() {
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kIk));
        QWidget pencere;
        pencere.resize(1400, 860);
        auto *ekran = new DepartmanlarGorunumu(*d.oturum, &pencere);
        ekran->resize(pencere.size());
        pencere.show();
        QTRY_VERIFY(yaziVar(ekran, QStringLiteral("Satış")));
        QToolButton *kilit = nullptr;
        for (QToolButton *b : ekran->findChildren<QToolButton *>())
            if (b->isVisible() && b->toolTip().startsWith(QStringLiteral("Bağlı: ")))
                kilit = b;
        QVERIFY(kilit);
        QVERIFY(!kilit->isEnabled());
        QVERIFY(kilit->toolTip().endsWith(QStringLiteral("Önce başka departmana taşıyın.")));

        const DepartmanListesi liste = *departmanListesiProvider(*d.oturum).izle(0).durum().deger;
        const auto satis = std::find_if(liste.items.begin(), liste.items.end(),
                                        [](const Departman &x) { return x.ad == QStringLiteral("Satış"); });
        QVERIFY(satis != liste.items.end());
        ekran->_sil(*satis);
        QTRY_VERIFY(gorunenSoru(&pencere));
        QVERIFY(soruyaBas(&pencere, "onay"));
        QTRY_VERIFY(kutuMetni(&pencere).contains(QStringLiteral("Önce başka departmana taşıyın.")));
        DpxDiyalogKatmani::enUstteki(&pencere)->kapat({});
        QVERIFY(yaziVar(ekran, QStringLiteral("Satış")));
    }

    void yetkiler_data() {
        QTest::addColumn<qint64>("kullanici");
        QTest::addColumn<bool>("ekler");
        QTest::addColumn<bool>("duzenler");
        QTest::addColumn<bool>("siler");
        QTest::newRow("insan kaynakları") << kIk << true << true << true;
        QTest::newRow("vardiya şefi") << kSef << true << false << false;
        QTest::newRow("izleyici") << kIzleyici << false << false << false;
    }
    void yetkiler() {
        QFETCH(qint64, kullanici);
        QFETCH(bool, ekler);
        QFETCH(bool, duzenler);
        QFETCH(bool, siler);
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kullanici));
        QWidget pencere;
        pencere.resize(1400, 860);
        for (const QString &bolum : {QStringLiteral("departmanlar"), QStringLiteral("pozisyonlar")}) {
            auto *ekran = new OrganizasyonEkrani(*d.oturum, bolum, 0, &pencere);
            ekran->resize(pencere.size());
            pencere.show();
            ekran->show();
            const QString liste = bolum == u"departmanlar" ? QStringLiteral("departman-listesi")
                                                           : QStringLiteral("pozisyon-listesi");
            QTRY_VERIFY(ekran->findChild<QWidget *>(liste));
            QTest::qWait(20);
            const QString yeni =
                bolum == u"departmanlar" ? QStringLiteral("yeni-departman") : QStringLiteral("yeni-pozisyon");
            // The buttons follow the rights of the list's own block, which may come a moment after
            // the list on a loaded machine.
            QTRY_COMPARE(ekran->findChild<QWidget *>(yeni) != nullptr, ekler);
            QTRY_COMPARE(!dugmeler(ekran, QStringLiteral("Düzenle")).isEmpty(), duzenler);
            const auto silme = [ekran] {
                bool var = !dugmeler(ekran, QStringLiteral("Sil")).isEmpty();
                for (QToolButton *b : ekran->findChildren<QToolButton *>())
                    var = var || (b->isVisible() && b->toolTip().contains(QStringLiteral("taşıyın")));
                return var;
            };
            QTRY_COMPARE(silme(), siler);
            delete ekran;
        }
    }

    // The filter keeps the old rows under the progress line until the department's list is in;
    // an empty department says so.
    void pozisyonSuzgeci() {
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kIk));
        QWidget pencere;
        pencere.resize(1100, 700);
        auto *ekran = new PozisyonlarGorunumu(*d.oturum, 0, &pencere);
        ekran->resize(pencere.size());
        pencere.show();
        QTRY_VERIFY2(yaziVar(ekran, QStringLiteral("Tüm şirket")), qPrintable(etiketler(ekran).join(u'|')));
        const QStringList once = etiketler(ekran);
        ekran->suzgecAyarla(2);
        QCOMPARE(ekran->suzgec(), qint64(2));
        QCOMPARE(etiketler(ekran), once);
        QTRY_VERIFY(etiketler(ekran) != once);
        QVERIFY(!yaziVar(ekran, QStringLiteral("Garson")));

        // A department made now has only the company-wide positions.
        PersonelIstemci &c = personelIstemciProvider(*d.oturum);
        QCoro::Task<QString> yaz = c.departmanKaydet(std::nullopt, QStringLiteral("Ar-Ge"), std::nullopt,
                                                     QStringLiteral("3f1c2b9e-0000-4000-8000-000000000001"));
        bekle(std::move(yaz));
        const DepartmanListesi l = bekle(c.departmanlar());
        ekran->suzgecAyarla(l.items.last().id);
        QTRY_VERIFY(!yaziVar(ekran, QStringLiteral("Kasiyer")));
        QVERIFY(yaziVar(ekran, QStringLiteral("Stajyer")));
        QVERIFY(yaziVar(ekran, QStringLiteral("Tüm şirket")));
    }

    // A typed name holds the route: the leave question is asked once, and nothing is held after
    // the name is cleared.
    void ayrilmaBekcisi() {
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kIk));
        QWidget pencere;
        pencere.resize(1400, 860);
        auto *ekran = new PozisyonlarGorunumu(*d.oturum, 0, &pencere);
        ekran->resize(pencere.size());
        pencere.show();
        QTRY_VERIFY(ekran->findChild<QWidget *>(QStringLiteral("yeni-pozisyon")));
        auto *ad = ekran->findChild<QWidget *>(QStringLiteral("yeni-pozisyon"))->findChild<DpxGirdi *>();
        QVERIFY(!ekran->bekci().kirli());
        QTest::keyClicks(ad->alan(), QStringLiteral("Kurye"));
        QVERIFY(ekran->bekci().kirli());
        int soru = 0;
        ekran->bekci().soruAyarla([&soru]() -> QCoro::Task<bool> {
            ++soru;
            co_return false;
        });
        QCoro::Task<bool> ilk = ekran->bekci().ayrilabilirMi();
        QVERIFY(!bekle(std::move(ilk)));
        QCOMPARE(soru, 1);
        ad->setMetin({});
        QVERIFY(!ekran->bekci().kirli());
    }
};

} // namespace tst_personel_organizasyon

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_personel_organizasyon::TstPersonelOrganizasyon)
#include "tst_personel_organizasyon.moc"
