#include "app/ekranlar/cari/cari_form_denetleyici.h"
#include "app/ekranlar/cari/cari_form_ekrani.h"
#include "app/ekranlar/cikis_yap.h"
#include "app/ekranlar/moduller.h"
#include "app/kabuk/ana_kabuk.h"
#include "app/kabuk/kenar_acilir_panel.h" // kenar_cubugu.h inlines a pointer to it
#include "app/kabuk/kenar_cubugu.h"
#include "app/kabuk/kenar_listesi.h"
#include "app/kit/dpx_diyalog.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"
#include "tests/destek/girisli_kapi.h"
#include "tests/kabuk/kabuk_ust_ortami.h"

#include <QLabel>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_cari_form_korumasi {

namespace {

// The program's gate over the stand-in with the account module's record: its routes in the
// resolver.
struct Ortam : GirisliKapi<KabukOrtami> {
    bool kur() { return GirisliKapi::kur(1, {cariKaydi()}); }

    SeciliRota &rota() { return surec->kapsayici.al<SeciliRota>(); }

    // The form of that route, once the shell shows it filled.
    CariFormEkrani *formaGit(const QString &r) {
        rota().git(r);
        CariFormEkrani *f = nullptr;
        (void)QTest::qWaitFor(
            [&] {
                f = kabuk() ? qobject_cast<CariFormEkrani *>(kabuk()->icerik()) : nullptr;
                return f && f->denetleyici().dolduruldu();
            },
            5000);
        return f;
    }

    // A click on the sidebar's "Ana Sayfa" entry, a module without sub items.
    bool anaSayfayaTikla() {
        KenarListesi *liste = kabuk()->kenar()->liste();
        int indeks = -1;
        (void)QTest::qWaitFor(
            [&] {
                const auto &moduller = oturum->al<MenuDurumu>().agac().moduller;
                for (int i = 0; i < moduller.size(); ++i)
                    if (moduller[i].rota == u"/dashboard")
                        indeks = i;
                return indeks >= 0 && !liste->modulKutusu(indeks).isEmpty();
            },
            5000);
        if (indeks < 0)
            return false;
        QTest::mouseClick(liste, Qt::LeftButton, {}, liste->modulKutusu(indeks).center());
        return true;
    }

    QList<QWidget *> onaylar() const {
        QList<QWidget *> l;
        for (QWidget *w : pencere.findChildren<QWidget *>(QStringLiteral("dpxOnayKutusu")))
            if (w->isVisible())
                l << w;
        return l;
    }
};

void kisaIsimYaz(CariFormEkrani *f, const QString &metin) {
    CariFormDenetleyici &d = f->denetleyici();
    d.degerleriAyarla(d.degerler().metinle(QStringLiteral("baslik"), metin));
}

} // namespace

class TstCariFormKorumasi : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A dirty form and a sidebar click: the shell keeps the form with its values and asks once,
    // also on a second click; "Vazgeç" stays, "Kaydetmeden ayrıl" goes where the click pointed.
    void kirliFormKenarTiklamasi() {
        Ortam o;
        QVERIFY(o.kur());
        QPointer<CariFormEkrani> form = o.formaGit(QStringLiteral("/musteriler/yeni?tip=tedarikci"));
        QVERIFY(form);
        kisaIsimYaz(form, QStringLiteral("Acme"));

        QVERIFY(o.anaSayfayaTikla());
        QTRY_COMPARE(o.onaylar().size(), 1);
        QVERIFY(o.anaSayfayaTikla());
        QTest::qWait(50);
        QCOMPARE(o.onaylar().size(), 1);
        QCOMPARE(o.kabuk()->icerik(), form.data());
        QCOMPARE(o.rota().deger(), QStringLiteral("/musteriler/yeni?tip=tedarikci"));
        // The title names the form again, not the page the click asked for.
        QCOMPARE(o.pencere.windowTitle(),
                 AnaKabuk::pencereBasligi(o.oturum->al<MenuDurumu>().agac(), o.rota().deger()));

        dpxDiyalogKapat(o.onaylar().constFirst(), false);
        QTRY_VERIFY(o.onaylar().isEmpty());
        QTest::qWait(30);
        QCOMPARE(o.kabuk()->icerik(), form.data());
        QCOMPARE(form->denetleyici().degerler().baslik, QStringLiteral("Acme"));

        QVERIFY(o.anaSayfayaTikla());
        QTRY_COMPARE(o.onaylar().size(), 1);
        dpxDiyalogKapat(o.onaylar().constFirst(), true);
        QTRY_COMPARE(o.kabuk()->icerikRotasi(), QStringLiteral("/dashboard"));
        QTRY_VERIFY(!form);
    }

    // A clean form leaves without a question.
    void temizFormSessizAyrilir() {
        Ortam o;
        QVERIFY(o.kur());
        QPointer<CariFormEkrani> form = o.formaGit(QStringLiteral("/musteriler/yeni"));
        QVERIFY(form);
        QVERIFY(o.anaSayfayaTikla());
        QTRY_COMPARE(o.kabuk()->icerikRotasi(), QStringLiteral("/dashboard"));
        QVERIFY(o.onaylar().isEmpty());
        QTRY_VERIFY(!form);
    }

    // Signing out of a dirty form is not held: the login page comes, and the next sign-in starts
    // on "/dashboard".
    void kirliFormdanCikis() {
        Ortam o;
        QVERIFY(o.kur());
        QPointer<CariFormEkrani> form = o.formaGit(QStringLiteral("/musteriler/yeni"));
        QVERIFY(form);
        kisaIsimYaz(form, QStringLiteral("Yarım kalan"));
        QVERIFY(bekle(cikisYap(*o.oturum)));
        QTRY_COMPARE(o.kapi->gosterilen(), KapiSayfasi::giris);
        QTest::qWait(50);
        QVERIFY(o.onaylar().isEmpty());
        QCOMPARE(o.rota().deger(), QStringLiteral("/dashboard"));
        QTRY_VERIFY(!form);

        AuthNotifier &auth = o.surec->kapsayici.al<AuthNotifier>();
        QVERIFY(bekle(auth.login(QStringLiteral("demo@tarvix.local"), QStringLiteral("Demo1234!"))));
        QTRY_COMPARE(o.kapi->gosterilen(), KapiSayfasi::ana);
        QTRY_COMPARE(o.kabuk()->icerikRotasi(), QStringLiteral("/dashboard"));
        QCOMPARE(o.rota().deger(), QStringLiteral("/dashboard"));
    }
};

} // namespace tst_cari_form_korumasi

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_cari_form_korumasi::TstCariFormKorumasi)
#include "tst_cari_form_korumasi.moc"
