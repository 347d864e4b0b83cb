// The team panel in the real shell over the stand-in: Ctrl+T opens it narrow, its widen button
// widens the right-hand region and narrows it again, a conversation opens from the people tab,
// and Esc closes the panel (from the composer too, when no reply or edit is pending); with a
// meeting's notes unsaved, Esc and Ctrl+T ask first.
#include "app/ekranlar/moduller.h"
#include "app/kabuk/kabuk_durumu.h"
#include "app/kabuk/sag_panel_bolgesi.h"
#include "app/teams/teams_genis.h"
#include "app/kit/dpx_diyalog.h"
#include "app/teams/teams_paneli.h"
#include "app/teams/teams_provider.h"
#include "app/teams/teams_sohbet.h"
#include "app/teams/teams_toplanti.h"
#include "tests/destek/girisli_kapi.h"
#include "tests/kabuk/kabuk_ust_ortami.h"

#include <QListView>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_teams_kabuk {

// The owner's shell over the stand-in, the team panel opened with Ctrl+T.
bool paneliAc(GirisliKapi<KabukOrtami> &o, AnaKabuk *&kabuk, teams::TeamsPaneli *&panel) {
    if (!o.kur(1, {ana_sayfaKaydi(), teamsKaydi()}) || !(kabuk = o.kabuk()))
        return false;
    kabuk->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(kabuk, Qt::Key_T, Qt::ControlModifier);
    return QTest::qWaitFor([&] { return (panel = kabuk->findChild<teams::TeamsPaneli *>()) != nullptr; });
}

class TstTeamsKabuk : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void acGenisletKapat() {
        GirisliKapi<KabukOrtami> o;
        AnaKabuk *kabuk = nullptr;
        teams::TeamsPaneli *panel = nullptr;
        QVERIFY(paneliAc(o, kabuk, panel));
        SagPanelBolgesi *bolge = kabuk->sagPanel();
        QTRY_COMPARE(bolge->width(), 438);
        QTRY_VERIFY(panel->liste()->tembelListe() && panel->liste()->tembelListe()->model()->rowCount() > 0);

        QTest::mouseClick(panel->baslik()->genislet(), Qt::LeftButton);
        QVERIFY(teamsGenisProvider(*o.oturum).deger());
        QTRY_COMPARE(bolge->width(), 778);
        QCOMPARE(panel->baslik()->genislet()->toolTip(), QStringLiteral("Daralt"));
        QTest::mouseClick(panel->baslik()->genislet(), Qt::LeftButton);
        QTRY_COMPARE(bolge->width(), 438);

        // A colleague's conversation, then Esc from its composer closes the panel.
        QListView *l = panel->liste()->tembelListe();
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualRect(l->model()->index(0, 0)).center());
        QTRY_VERIFY(panel->sohbet());
        QTRY_VERIFY(!panel->sohbet()->yukleniyor());
        QTRY_VERIFY(panel->sohbet()->yazici()->hasFocus());
        QTest::keyClick(panel->sohbet()->yazici(), Qt::Key_Escape);
        QCOMPARE(o.oturum->al<SagPanelDurumu>().deger(), SagPanel::yok);
    }

    void kaydedilmemisNotlarSorulur() {
        GirisliKapi<KabukOrtami> o;
        AnaKabuk *kabuk = nullptr;
        teams::TeamsPaneli *panel = nullptr;
        QVERIFY(paneliAc(o, kabuk, panel));
        auto izleme = teams::teamsBootstrapProvider(*o.oturum).izle();
        QTRY_VERIFY(izleme.durum().deger && !izleme.durum().deger->meetings.isEmpty());
        panel->ac(teams::ToplantiG{izleme.durum().deger->meetings.first().id});
        QTRY_VERIFY(panel->toplanti() && panel->toplanti()->detay());
        panel->toplanti()->notlar()->setPlainText(QStringLiteral("yarım kalan not"));
        SagPanelDurumu &durum = o.oturum->al<SagPanelDurumu>();
        const auto soru = [kabuk]() -> QWidget * {
            DpxDiyalogKatmani *k = DpxDiyalogKatmani::enUstteki(kabuk->window());
            return k && k->kutu() ? k->kutu()->findChild<QWidget *>(QStringLiteral("vazgec")) : nullptr;
        };
        for (const QKeySequence &tus : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_T)}) {
            kabuk->setFocus(Qt::OtherFocusReason);
            QTest::keySequence(kabuk, tus);
            QTRY_VERIFY(soru());
            QTest::mouseClick(soru(), Qt::LeftButton);
            QTRY_VERIFY(!soru() && !panel->soruyor());
            QCOMPARE(durum.deger(), SagPanel::teams);
            QCOMPARE(panel->toplanti()->notlar()->toPlainText(), QStringLiteral("yarım kalan not"));
        }
    }
};

} // namespace tst_teams_kabuk

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_teams_kabuk::TstTeamsKabuk)
#include "tst_teams_kabuk.moc"
