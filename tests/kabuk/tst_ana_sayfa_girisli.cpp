// The first screen a user meets, end to end: signed in over the stand-in behind the real session
// gate, the shell shows the home dashboard with the stand-in's figures; Ctrl+J opens the assistant
// beside it with the day's summary and a typed question gets its answer with chips; a question
// another module hands the assistant opens the panel too.
#include "app/asistan/asistan_durumu.h"
#include "app/asistan/asistan_ogeleri.h"
#include "app/asistan/asistan_paneli.h"
#include "app/ekranlar/ana_sayfa/ana_sayfa_ekrani.h"
#include "app/ekranlar/ana_sayfa/ana_sayfa_veri.h"
#include "app/ekranlar/moduller.h"
#include "app/ekranlar/ortak/asistana_sor.h"
#include "app/kabuk/kabuk_durumu.h"
#include "app/kit/dpx_kpi.h"
#include "tests/destek/girisli_kapi.h"
#include "tests/kabuk/kabuk_ust_ortami.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_ana_sayfa_girisli {

namespace {

// Whether a shown figure tile reads that value with its unit.
bool kpiVar(QWidget *kok, const QString &metin) {
    for (DpxKpi *k : kok->findChildren<DpxKpi *>())
        if (k->isVisible() && QString(k->ayar().deger + k->ayar().birim).remove(QLatin1Char(' ')) ==
                                  QString(metin).remove(QLatin1Char(' ')))
            return true;
    return false;
}

} // namespace

class TstAnaSayfaGirisli : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void panoVeAsistan() {
        GirisliKapi<KabukOrtami> o;
        QVERIFY(o.kur(1, {ana_sayfaKaydi(), asistanKaydi()}));
        AnaKabuk *kabuk = o.kabuk();
        QVERIFY(kabuk);
        QTRY_VERIFY(kabuk->findChild<AnaSayfaEkrani *>());
        auto *pano = kabuk->findChild<AnaSayfaEkrani *>();
        QTRY_VERIFY_WITH_TIMEOUT(pano->govde(), 10000);

        // What the stand-in answers the dashboard with is what the screen shows.
        const AnaSayfaVerisi v = bekle(o.oturum->al<AnaSayfaIstemci>().oku());
        const QString ilkAd = v.kullaniciAd.section(QLatin1Char(' '), 0, 0);
        QVERIFY(!ilkAd.isEmpty());
        QVERIFY(pano->findChild<QLabel *>(QStringLiteral("selam"))->text().contains(ilkAd));
        QTRY_VERIFY2(kpiVar(pano, ana_sayfa::_tl(v.finans.ciro)), qPrintable(ana_sayfa::_tl(v.finans.ciro)));
        QVERIFY(pano->findChild<QWidget *>(QStringLiteral("kanal_trendyol")));

        // Ctrl+J: the assistant with the day's summary, and an answer with chips to a question.
        kabuk->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(kabuk, Qt::Key_J, Qt::ControlModifier);
        QTRY_VERIFY(kabuk->findChild<AsistanPaneli *>());
        auto *panel = kabuk->findChild<AsistanPaneli *>();
        QTRY_VERIFY(panel->findChild<QLabel *>(QStringLiteral("asistanAltBaslik"))
                        ->text()
                        .startsWith(u"Günlük Özet · "));
        QTRY_VERIFY(!panel->findChildren<AsistanOzetKartWidget *>().isEmpty());
        QTRY_VERIFY(panel->girdi()->hasFocus());
        QTest::keyClicks(panel->girdi(), QStringLiteral("kargo durumu"));
        QTest::keyClick(panel->girdi(), Qt::Key_Return);
        AsistanSohbet &sohbet = asistanSohbetProvider(*o.oturum);
        QTRY_VERIFY(!sohbet.mesgul() && sohbet.mesajlar().size() == 3);
        QVERIFY(!sohbet.mesajlar().last().hata);
        QVERIFY(!sohbet.mesajlar().last().cipler.isEmpty());
        QTest::keyClick(kabuk, Qt::Key_Escape);
        QCOMPARE(o.oturum->al<SagPanelDurumu>().deger(), SagPanel::yok);

        // A question handed over by another module (the calendar's "Asistana Sor").
        QVERIFY(asistanaSor(*o.oturum).gonder(QStringLiteral("Bugünün gündemi")));
        QCOMPARE(o.oturum->al<SagPanelDurumu>().deger(), SagPanel::asistan);
        QTRY_VERIFY(!sohbet.mesgul() && sohbet.mesajlar().size() == 5);
        QCOMPARE(sohbet.mesajlar().at(3).metin, QStringLiteral("Bugünün gündemi"));
    }
};

} // namespace tst_ana_sayfa_girisli

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_ana_sayfa_girisli::TstAnaSayfaGirisli)
#include "tst_ana_sayfa_girisli.moc"
