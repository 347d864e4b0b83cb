// The quote editor inside the real shell: a click on the sidebar while one of the line grid's
// cells is open is a way out like any other. The typed value is committed, then the shell goes
// where the click pointed; when the value did not reach the server the editor asks first.
#include "app/ekranlar/moduller.h"
#include "app/ekranlar/teklif/editor/ekran/teklif_editor_ekrani.h"
#include "app/ekranlar/teklif/editor/ekran/tkl_sol_icerik.h"
#include "app/ekranlar/teklif/izgara/teklif_kalem_izgarasi.h"
#include "app/ekranlar/teklif/izgara/tkl_sutun.h"
#include "app/ekranlar/teklif/liste/teklif_liste.h"
#include "app/ekranlar/teklif/liste/teklif_sorgusu.h"
#include "app/ekranlar/teklif/teklif_istemci.h"
#include "app/ekranlar/teklif/tkl_okuyucular.h"
#include "app/kabuk/ana_kabuk.h"
#include "app/kabuk/kenar_acilir_panel.h" // kenar_cubugu.h inlines a pointer to it
#include "app/kabuk/kenar_cubugu.h"
#include "app/kabuk/kenar_listesi.h"
#include "app/kit/dpx_diyalog.h"
#include "tests/destek/girisli_kapi.h"
#include "tests/kabuk/kabuk_ust_ortami.h"

#include <QLineEdit>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_teklif_kabuk_korumasi {

namespace {

struct Ortam : GirisliKapi<KabukOrtami> {
    bool kur() { return GirisliKapi::kur(1, {teklifKaydi()}); }

    SeciliRota &rota() { return surec->kapsayici.al<SeciliRota>(); }

    // The editor of that route, once the shell shows it loaded.
    TeklifEditorEkrani *editoreGit(const QString &r) {
        rota().git(r);
        TeklifEditorEkrani *e = nullptr;
        (void)QTest::qWaitFor(
            [&] {
                e = kabuk() ? qobject_cast<TeklifEditorEkrani *>(kabuk()->icerik()) : nullptr;
                return e && e->denetci()->detay() && e->solIcerik() && e->solIcerik()->izgara();
            },
            10000);
        return e;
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

// A quote in preparation whose grid has a line with an editable quantity: its id and the row.
std::optional<std::pair<qint64, int>> duzenlenebilirTeklif(Ortam &o) {
    RotaParametreleri sorgu{{QStringLiteral("durum"), QStringLiteral("hazirlik")}};
    const TeklifListe l = bekle(teklifIstemciProvider(*o.oturum).liste(TeklifSorgusu::rotadan(sorgu)));
    for (const TeklifSatiri &s : l.satirlar) {
        const TeklifDetay d = bekle(teklifIstemciProvider(*o.oturum).detay(s.id));
        if (d.belge.kilit())
            continue;
        for (int i = 0; i < d.kalemler.size(); ++i)
            if (d.kalemler[i].kalemTipi() == u"urun")
                return std::pair{s.id, i};
    }
    return std::nullopt;
}

} // namespace

class TstTeklifKabukKorumasi : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A typed quantity in an open cell and a sidebar click: the value is written and the shell
    // goes to the dashboard without a question; when the write does not get through (a 502 before
    // it ran), the editor asks, stays while declined and asks again at the next click.
    void acikHucreKenarTiklamasi_data() {
        QTest::addColumn<bool>("ulasmaz");
        QTest::newRow("kaydedilir") << false;
        QTest::newRow("ulaşmaz") << true;
    }
    void acikHucreKenarTiklamasi() {
        QFETCH(bool, ulasmaz);
        Ortam o;
        QVERIFY(o.kur());
        const std::optional<std::pair<qint64, int>> hedef = duzenlenebilirTeklif(o);
        QVERIFY(hedef);
        const auto [id, satir] = *hedef;
        const QString burasi = QStringLiteral("/teklif/duzenle?id=%1").arg(id);
        QPointer<TeklifEditorEkrani> e = o.editoreGit(burasi);
        QVERIFY(e);
        TeklifKalemIzgarasi *izgara = e->solIcerik()->izgara();
        const TeklifKalem kalem = e->denetci()->detay()->kalemler[satir];
        const qint64 kalemId = kalem.id();
        const double yeni = kalem.miktar() + 4;
        izgara->_sec(satir, TklSutun::miktar);
        // The cell's editor takes the focus only in the active window.
        o.pencere.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&o.pencere));
        izgara->setFocus();
        QTRY_VERIFY(izgara->hasFocus());
        QTest::keyClicks(izgara, tklSayiKisa(yeni));
        QVERIFY(izgara->duzenleniyor());
        QTRY_VERIFY(izgara->girdi()->hasFocus());
        if (ulasmaz) {
            demo::DemoAnahtari a;
            a.deger = 502;
            a.yolOneki = QStringLiteral("/teklif/kalemler/%1").arg(kalemId);
            a.kalan = 1;
            o.sunucu.anahtarlar().hata = a;
        }

        QVERIFY(o.anaSayfayaTikla());
        if (!ulasmaz) {
            QTRY_COMPARE_WITH_TIMEOUT(o.kabuk()->icerikRotasi(), QStringLiteral("/dashboard"), 10000);
            QVERIFY(o.onaylar().isEmpty());
            const TeklifDetay d = bekle(teklifIstemciProvider(*o.oturum).detay(id));
            QCOMPARE(d.kalemler[satir].miktar(), yeni);
            QTRY_VERIFY(!e);
            return;
        }
        QTRY_COMPARE_WITH_TIMEOUT(o.onaylar().size(), 1, 10000);
        QCOMPARE(o.rota().deger(), burasi);
        QCOMPARE(o.kabuk()->icerik(), e.data());
        dpxDiyalogKapat(o.onaylar().constFirst(), false);
        QTRY_VERIFY(o.onaylar().isEmpty());
        QTRY_VERIFY(!e->ayriliyor());
        QCOMPARE(o.kabuk()->icerik(), e.data());
        QVERIFY(o.anaSayfayaTikla());
        QTRY_COMPARE_WITH_TIMEOUT(o.onaylar().size(), 1, 10000);
        dpxDiyalogKapat(o.onaylar().constFirst(), true);
        QTRY_COMPARE_WITH_TIMEOUT(o.kabuk()->icerikRotasi(), QStringLiteral("/dashboard"), 10000);
        QTRY_VERIFY(!e);
    }
};

} // namespace tst_teklif_kabuk_korumasi

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_teklif_kabuk_korumasi::TstTeklifKabukKorumasi)
#include "tst_teklif_kabuk_korumasi.moc"
