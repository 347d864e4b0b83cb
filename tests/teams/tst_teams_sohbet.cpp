#include "app/ekranlar/ortak/bekleyen_yazmalar.h"
#include "app/teams/teams_akislari.h"
#include "app/teams/teams_provider.h"
#include "app/teams/teams_repository.h"
#include "app/teams/teams_sohbet.h"
#include "tests/destek/bekle.h"
#include "tests/destek/tiklama.h"
#include "tests/teams/teams_test_ortami.h"

#include <nlohmann/json.hpp>

#include <QAbstractItemModel>
#include <QBuffer>
#include <QLabel>
#include <QListView>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSet>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::teams;
using namespace tarvix::test;

namespace tst_teams_sohbet {

namespace {

// A parent that sees the keys the view leaves to it.
class EscYakalayan : public QWidget {
public:
    int esc = 0;

protected:
    void keyPressEvent(QKeyEvent *olay) override {
        if (olay->key() == Qt::Key_Escape)
            ++esc;
    }
};

struct Ortam {
    explicit Ortam(demo::DemoSunucuAyarlari ayar = DemoOturumu::sessizAyarlar()) : o(std::move(ayar)) {}
    DemoOturumu o;
    TeamsElleSaat saat;
    TeamsBootstrap b;

    bool kur() {
        if (!o.kur(1))
            return false;
        b = bekle(depo().bootstrap(), 10000);
        return b.user.has_value();
    }
    TeamsRepository &depo() { return teamsRepositoryProvider(*o.oturum); }
    // The owner's conversation with a colleague (contact ci of the bootstrap).
    TeamsHedef birebir(int ci = 0) {
        const TeamsContact &k = b.contacts.at(ci);
        const TeamsConversation c =
            bekle(depo().directConversation(k.id, QStringLiteral("t-direkt-%1").arg(k.id)), 10000);
        TeamsHedef h;
        h.conversationId = c.id;
        h.title = k.fullName();
        h.avatarId = k.id;
        h.subtitle = k.email;
        return h;
    }
    std::unique_ptr<TeamsSohbet> ac(const TeamsHedef &h, QWidget *ust = nullptr) {
        auto s = std::make_unique<TeamsSohbet>(*o.oturum, h, b.user->id, b.nameById(),
                                               std::function<void()>{}, saat.saat(), ust);
        s->resize(420, 640);
        return s;
    }
    // Sets a switch of "/_demo/ayar" for the next n requests under the path.
    bool anahtar(const char *ad, Json deger, const QString &yol, int n = 1) {
        QString hata;
        return o.sunucu.anahtarlar().guncelle(
            Json{{ad, deger}, {"yol_oneki", yol.toStdString()}, {"kalan", n}}, &hata);
    }
    int sunucudaki(qint64 sohbet, const QString &govde) {
        int n = 0;
        for (const TeamsMessage &m : bekle(depo().messages(sohbet), 10000))
            if (m.body == govde)
                ++n;
        return n;
    }
};

bool yuklendi(TeamsSohbet &s) {
    return QTest::qWaitFor([&] { return !s.yukleniyor(); }, 10000);
}

} // namespace

class TstTeamsSohbet : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A colleague's message shows after one poll; a message deleted elsewhere goes at the next; a
    // poll that finds nothing new leaves the model alone.
    void yoklamaIleGuncel() {
        Ortam t;
        QVERIFY(t.kur());
        const TeamsHedef h = t.birebir();
        auto s = t.ac(h);
        s->show();
        QVERIFY(yuklendi(*s));
        QVERIFY(!s->hata());
        const int once = int(s->ogeler().size());
        QVERIFY(once > 0);
        QCOMPARE(t.saat.bekleyen(3000), 1);

        QSignalSpy eklenen(s->liste()->model(), &QAbstractItemModel::rowsInserted);
        QSignalSpy degisen(s->liste()->model(), &QAbstractItemModel::dataChanged);
        QSignalSpy sifirlanan(s->liste()->model(), &QAbstractItemModel::modelReset);
        QCOMPARE(t.saat.tetikle(3000), 1);
        QTRY_COMPARE(s->yoklamaSayisi(), 1);
        QCOMPARE(eklenen.size() + degisen.size() + sifirlanan.size(), 0);

        const qint64 kim = h.avatarId;
        QVERIFY(demoYaz(
            t.o, QStringLiteral("/_demo/teams/yaz"),
            Json{{"conversation_id", h.conversationId}, {"user_id", kim}, {"body", "Depoya bakar mısın?"}}));
        t.saat.tetikle(3000);
        QTRY_COMPARE(s->ogeler().size(), once + 1);
        QCOMPARE(s->mesajlar().last().body, QStringLiteral("Depoya bakar mısın?"));
        QCOMPARE(s->mesajlar().last().senderId, kim);

        // The owner's own message, deleted on another computer.
        const TeamsMessage benim = bekle(t.depo().postMessage(h.conversationId, QStringLiteral("silinecek"),
                                                              std::nullopt, QStringLiteral("t-sil")));
        t.saat.tetikle(3000);
        QTRY_VERIFY(s->satir(benim.id) >= 0);
        bekle(t.depo().deleteMessage(benim.id));
        t.saat.tetikle(3000);
        QTRY_COMPARE(s->satir(benim.id), -1);
    }

    // Enter sends once, Shift+Enter breaks the line, Esc drops the reply or edit bar and is left
    // to the panel otherwise.
    void yaziciTuslari() {
        Ortam t;
        QVERIFY(t.kur());
        const TeamsHedef h = t.birebir(1);
        EscYakalayan ust;
        auto s = t.ac(h, &ust);
        ust.resize(420, 640);
        ust.show();
        QVERIFY(yuklendi(*s));
        QPlainTextEdit *y = s->yazici();
        y->setFocus();
        QTest::keyClicks(y, QStringLiteral("ilk satir"));
        QTest::keyClick(y, Qt::Key_Return, Qt::ShiftModifier);
        QTest::keyClicks(y, QStringLiteral("ikinci"));
        QCOMPARE(y->toPlainText(), QStringLiteral("ilk satir\nikinci"));
        const int postOnce = istekSayisi(t.o, QStringLiteral("POST /api/mobile/teams/conversations"));
        QTest::keyClick(y, Qt::Key_Return);
        QTest::keyClick(y, Qt::Key_Enter); // a second press while the first goes sends nothing
        QTRY_VERIFY(!s->gonderiliyor());
        QTRY_COMPARE(y->toPlainText(), QString());
        QCOMPARE(s->mesajlar().last().body, QStringLiteral("ilk satir\nikinci"));
        QCOMPARE(t.sunucudaki(h.conversationId, QStringLiteral("ilk satir\nikinci")), 1);
        QVERIFY(istekSayisi(t.o, QStringLiteral("POST /api/mobile/teams/conversations")) - postOnce <=
                2); // the message, the typing
        // Reply bar and Esc.
        const TeamsMessage hedef = s->mesajlar().first();
        s->yanitla(hedef);
        QVERIFY(s->yanitHedefi());
        QTest::keyClick(y, Qt::Key_Escape);
        QVERIFY(!s->yanitHedefi());
        QCOMPARE(ust.esc, 0);
        // Edit bar: Esc empties the composer too.
        TeamsMessage kendi = s->mesajlar().last();
        s->duzenle(kendi);
        QCOMPARE(y->toPlainText(), kendi.body);
        QTest::keyClick(y, Qt::Key_Escape);
        QVERIFY(!s->duzenlemeHedefi());
        QCOMPARE(y->toPlainText(), QString());
        QTest::keyClick(y, Qt::Key_Escape);
        QCOMPARE(ust.esc, 1);
        // Editing to the same text with blanks around sends nothing and leaves the edit.
        s->duzenle(kendi);
        y->setPlainText(QStringLiteral("  ") + kendi.body + QStringLiteral("  "));
        const int patch = istekSayisi(t.o, QStringLiteral("PATCH"));
        bekle(s->gonder());
        QVERIFY(!s->duzenlemeHedefi());
        QCOMPARE(istekSayisi(t.o, QStringLiteral("PATCH")), patch);
    }

    // The view closed while its message goes: nothing of it is touched; the message is stored
    // once. Text typed while a send runs stays in the composer.
    void gonderKapat() {
        Ortam t;
        QVERIFY(t.kur());
        const TeamsHedef h = t.birebir(2);
        {
            auto s = t.ac(h);
            s->show();
            QVERIFY(yuklendi(*s));
            QVERIFY(t.anahtar("gecikme_ms", 400,
                              QStringLiteral("/teams/conversations/%1/messages").arg(h.conversationId)));
            s->yazici()->setPlainText(QStringLiteral("kapanırken giden"));
            s->gonder();
            QVERIFY(s->gonderiliyor());
        }
        QTRY_COMPARE(t.sunucudaki(h.conversationId, QStringLiteral("kapanırken giden")), 1);
        QTest::qWait(0);

        auto s = t.ac(h);
        s->show();
        QVERIFY(yuklendi(*s));
        QVERIFY(t.anahtar("gecikme_ms", 300,
                          QStringLiteral("/teams/conversations/%1/messages").arg(h.conversationId)));
        s->yazici()->setPlainText(QStringLiteral("birinci"));
        s->gonder();
        QVERIFY(s->gonderiliyor());
        s->yazici()->setPlainText(QStringLiteral("birinci ve ikinci"));
        QTRY_VERIFY(!s->gonderiliyor());
        QCOMPARE(s->yazici()->toPlainText(), QStringLiteral("birinci ve ikinci"));
        // Leaving the conversation with it unsent keeps it for the next visit.
        s.reset();
        auto yeniden = t.ac(h);
        QCOMPARE(yeniden->yazici()->toPlainText(), QStringLiteral("birinci ve ikinci"));
    }

    // A send whose answer was lost keeps the text with the warning; "Tekrar dene" goes under the
    // same id (stored once), or the next poll that shows the message settles it; nothing goes
    // again by itself.
    // The open-send strip and the reply bar are made when first needed: in either order they
    // stand above the composer, the strip on top, and the keys come in that order too.
    void sonradanYapilanParcalarYerinde_data() {
        QTest::addColumn<bool>("yanitOnce");
        QTest::newRow("yanıt çubuğu önce") << true;
        QTest::newRow("belirsiz şerit önce") << false;
    }
    void sonradanYapilanParcalarYerinde() {
        QFETCH(bool, yanitOnce);
        Ortam t;
        QVERIFY(t.kur());
        const TeamsHedef h = t.birebir(3);
        // With the back key in the header, which comes first.
        auto s = std::make_unique<TeamsSohbet>(
            *t.o.oturum, h, t.b.user->id, t.b.nameById(), [] {}, t.saat.saat());
        s->resize(420, 640);
        s->show();
        QVERIFY(yuklendi(*s));
        QVERIFY(!s->belirsizSeridi());
        QVERIFY(!s->mesajlar().isEmpty());
        const TeamsMessage hedef = s->mesajlar().first();
        if (yanitOnce)
            s->yanitla(hedef);
        QVERIFY(t.anahtar("yaz_ve_dusur", true,
                          QStringLiteral("/teams/conversations/%1/messages").arg(h.conversationId)));
        s->yazici()->setPlainText(QStringLiteral("ulaştı mı?"));
        bekle(s->gonder());
        QCOMPARE(s->akislar().mesaj().asama(), YazmaAsamasi::belirsiz);
        if (!yanitOnce)
            s->yanitla(hedef);
        QWidget *serit = s->belirsizSeridi();
        QVERIFY(serit && serit->isVisible());
        auto *vazgec = s->findChild<QWidget *>(QStringLiteral("yanitVazgec"));
        QVERIFY(vazgec && vazgec->isVisible());
        s->layout()->activate();
        QWidget *yazma = s->findChild<QWidget *>(QStringLiteral("yazmaSatiri"));
        QVERIFY(serit->geometry().bottom() < vazgec->parentWidget()->geometry().top());
        QVERIFY(vazgec->parentWidget()->geometry().bottom() < yazma->geometry().top());
        const QStringList adlar{QStringLiteral("geri"),          QStringLiteral("tekrarDene"),
                                QStringLiteral("kaydedildiSay"), QStringLiteral("yanitVazgec"),
                                QStringLiteral("dosyaEkle"),     QStringLiteral("gonder")};
        QStringList sira;
        for (QWidget *w = s->nextInFocusChain(); w != s.get(); w = w->nextInFocusChain())
            if (adlar.contains(w->objectName()))
                sira << w->objectName();
        QCOMPARE(sira, adlar);
    }

    void belirsizGonderim_data() {
        QTest::addColumn<bool>("tekrar");
        QTest::newRow("tekrar dene") << true;
        QTest::newRow("yoklama gösterir") << false;
    }
    void belirsizGonderim() {
        QFETCH(bool, tekrar);
        Ortam t;
        QVERIFY(t.kur());
        const TeamsHedef h = t.birebir(3);
        auto s = t.ac(h);
        s->show();
        QVERIFY(yuklendi(*s));
        const QString yol = QStringLiteral("/teams/conversations/%1/messages").arg(h.conversationId);
        QVERIFY(t.anahtar("yaz_ve_dusur", true, yol));
        s->yazici()->setPlainText(QStringLiteral("ulaştı mı?"));
        bekle(s->gonder());
        QCOMPARE(s->akislar().mesaj().asama(), YazmaAsamasi::belirsiz);
        QCOMPARE(s->yazici()->toPlainText(), QStringLiteral("ulaştı mı?"));
        QVERIFY(s->belirsizSeridi()->isVisible());
        const QString kimlik = *s->akislar().mesaj().islemId();
        // On disk before anything else happens.
        const auto dosya = teamsBekleyenYazmalar(*t.o.oturum);
        QVERIFY(dosya);
        QCOMPARE(dosya->al(TeamsSohbetAkislari::mesajAnahtari(h.conversationId))->kimlik, kimlik);
        QCOMPARE(t.sunucudaki(h.conversationId, QStringLiteral("ulaştı mı?")), 1);
        if (tekrar) {
            auto *d = s->belirsizSeridi()->findChild<QWidget *>(QStringLiteral("tekrarDene"));
            QVERIFY(d);
            QTest::mouseClick(d, Qt::LeftButton);
            QTRY_COMPARE(s->akislar().mesaj().asama(), YazmaAsamasi::basarili);
        } else {
            t.saat.tetikle(3000);
            QTRY_COMPARE(s->akislar().mesaj().asama(), YazmaAsamasi::basarili);
        }
        QTRY_COMPARE(s->yazici()->toPlainText(), QString());
        QVERIFY(!s->belirsizSeridi()->isVisible());
        QCOMPARE(t.sunucudaki(h.conversationId, QStringLiteral("ulaştı mı?")), 1);
        QVERIFY(!dosya->al(TeamsSohbetAkislari::mesajAnahtari(h.conversationId)));
        int adet = 0;
        for (const TeamsMessage &m : s->mesajlar())
            adet += m.body == QStringLiteral("ulaştı mı?");
        QCOMPARE(adet, 1);
    }

    // A message whose answer was lost before the program went is open again at the next visit:
    // the text back in the composer, the warning, the same id.
    void belirsizDiskten() {
        Ortam t;
        QVERIFY(t.kur());
        const TeamsHedef h = t.birebir(4);
        QString kimlik;
        {
            auto s = t.ac(h);
            QVERIFY(yuklendi(*s));
            QVERIFY(t.anahtar("yaz_ve_dusur", true,
                              QStringLiteral("/teams/conversations/%1/messages").arg(h.conversationId)));
            s->yazici()->setPlainText(QStringLiteral("diskte kalan"));
            bekle(s->gonder());
            kimlik = s->akislar().mesaj().islemId().value_or(QString());
            s->yazici()->clear();
        }
        auto s = t.ac(h);
        QCOMPARE(s->akislar().mesaj().asama(), YazmaAsamasi::belirsiz);
        QCOMPARE(s->akislar().mesaj().islemId().value_or(QString()), kimlik);
        QCOMPARE(s->yazici()->toPlainText(), QStringLiteral("diskte kalan"));
    }

    // Older pages go in front with the message at the top kept at its pixel row; a jump to a
    // quoted message three pages back loads them and shows it.
    void eskiSayfalarVeAtlama() {
        demo::DemoSunucuAyarlari a = DemoOturumu::sessizAyarlar();
        a.teamsMesajSayisi = 2000;
        Ortam t(a);
        QVERIFY(t.kur());
        // The big conversation: one whose messages span more than 1,500 ids.
        std::optional<TeamsHedef> h;
        for (qint64 id = 1; id < 200 && !h; ++id) {
            QList<TeamsMessage> sayfa;
            try {
                sayfa = bekle(t.depo().messages(id), 10000);
            } catch (const std::exception &) {
                continue;
            }
            if (sayfa.size() < 50)
                continue;
            const QList<TeamsMessage> eski = bekle(t.depo().messages(id, sayfa.last().id - 1500), 10000);
            if (eski.size() == 50) {
                h = TeamsHedef();
                h->conversationId = id;
                h->title = QStringLiteral("Büyük");
                h->avatarId = 2;
            }
        }
        QVERIFY(h);
        auto s = t.ac(*h);
        s->show();
        QVERIFY(yuklendi(*s));
        QCOMPARE(s->mesajlar().size(), 50);
        QVERIFY(!s->basaUlasildi());
        QListView *l = s->liste();
        QTRY_VERIFY(l->verticalScrollBar()->maximum() > 0);
        QTRY_COMPARE(l->verticalScrollBar()->value(), l->verticalScrollBar()->maximum());
        // The pinned bar and the ticks settle first: the bar takes height from the list.
        bekle(s->sabitleriYukle());
        bekle(s->durumYokla());
        QTRY_COMPARE(s->findChild<QWidget *>(QStringLiteral("sabitCubugu"))->isVisible(),
                     !s->sabitler().isEmpty());
        // To the top: the message there stays at its pixel row while the page goes in front.
        l->verticalScrollBar()->setValue(200);
        QApplication::processEvents();
        const QModelIndex ustteki = l->indexAt(QPoint(4, 1));
        QVERIFY(ustteki.isValid());
        const qint64 capa = ustteki.data(Qt::UserRole).toLongLong();
        const int y = l->visualRect(ustteki).top();
        bekle(s->eskileriYukle());
        QCOMPARE(s->mesajlar().size(), 100);
        const int satir = s->satir(capa);
        QVERIFY(satir >= 50);
        QCOMPARE(l->visualRect(l->model()->index(satir, 0)).top(), y);

        // A message three pages further back.
        const qint64 enEski = s->mesajlar().first().id;
        const QList<TeamsMessage> geri = bekle(t.depo().messages(h->conversationId, enEski), 10000);
        const QList<TeamsMessage> geri2 = bekle(t.depo().messages(h->conversationId, geri.first().id), 10000);
        const QList<TeamsMessage> geri3 =
            bekle(t.depo().messages(h->conversationId, geri2.first().id), 10000);
        const qint64 hedef = geri3.at(10).id;
        bekle(s->mesajaGit(hedef));
        QCOMPARE(s->mesajlar().size(), 250);
        QVERIFY(s->satir(hedef) >= 0);
        QCOMPARE(s->vurgulu(), hedef);
        const QRect r = l->visualRect(l->model()->index(s->satir(hedef), 0));
        QVERIFY(l->viewport()->rect().intersects(r));
        // The highlight fades with its timer.
        QCOMPARE(t.saat.tetikle(1600), 1);
        QVERIFY(!s->vurgulu());
    }

    // A conversation opened lays out its newest rows first and the rows above a few a turn: once
    // they have settled every row has the height a view measuring all of them at once gives it,
    // and the view is still at the newest message.
    void acilistaSatirlarYerlesir() {
        demo::DemoSunucuAyarlari a = DemoOturumu::sessizAyarlar();
        a.teamsMesajSayisi = 2000;
        Ortam t(a);
        QVERIFY(t.kur());
        std::optional<TeamsHedef> h;
        for (qint64 id = 1; id < 200 && !h; ++id) {
            try {
                if (bekle(t.depo().messages(id), 10000).size() == 50) {
                    h = TeamsHedef();
                    h->conversationId = id;
                    h->title = QStringLiteral("Büyük");
                    h->avatarId = 2;
                }
            } catch (const std::exception &) {
            }
        }
        QVERIFY(h);
        // The whole page measured at once: loaded before it is shown.
        auto butun = t.ac(*h);
        QVERIFY(yuklendi(*butun));
        butun->show();
        auto s = t.ac(*h);
        s->show();
        QVERIFY(yuklendi(*s));
        bekle(s->sabitleriYukle());
        bekle(butun->sabitleriYukle());
        QListView *l = s->liste(), *b = butun->liste();
        QCOMPARE(l->model()->rowCount(), 50);
        const auto boylar = [](QListView *g) {
            QList<int> v;
            for (int r = 0; r < g->model()->rowCount(); ++r)
                v << g->visualRect(g->model()->index(r, 0)).height();
            return v;
        };
        QTRY_COMPARE(b->viewport()->width(), l->viewport()->width());
        QTRY_COMPARE(boylar(l), boylar(b));
        const QList<int> olculen = boylar(b);
        QVERIFY2(QSet<int>(olculen.cbegin(), olculen.cend()).size() > 2, "rows of different heights");
        QCOMPARE(l->verticalScrollBar()->value(), l->verticalScrollBar()->maximum());
        const QRect son = l->visualRect(l->model()->index(49, 0));
        QVERIFY(son.bottom() < l->viewport()->height() && son.bottom() > l->viewport()->height() - 12);
    }

    // Typing sends its signal at most once per 2.5 s and none for blanks.
    void yaziyorSinyali() {
        Ortam t;
        QVERIFY(t.kur());
        const TeamsHedef h = t.birebir(5);
        auto s = t.ac(h);
        s->show();
        QVERIFY(yuklendi(*s));
        const QString yol = QStringLiteral("/teams/conversations/%1/typing").arg(h.conversationId);
        QTest::keyClicks(s->yazici(), QStringLiteral("   "));
        QTest::qWait(50);
        QCOMPARE(istekSayisi(t.o, yol), 0);
        t.saat.ms = 10000;
        QTest::keyClick(s->yazici(), Qt::Key_A);
        t.saat.ms = 11000;
        QTest::keyClick(s->yazici(), Qt::Key_B);
        t.saat.ms = 13000;
        QTest::keyClick(s->yazici(), Qt::Key_C);
        QTRY_COMPARE(istekSayisi(t.o, yol), 2);
    }

    // A file whose answer was lost keeps the band that names it; the poll that shows the file in
    // the chat clears it, "Tekrar dene" sends the upload again under the same id (the file is
    // stored once), "Kaydedildi say" closes it; nothing goes again by itself.
    void belirsizDosya_data() {
        QTest::addColumn<QString>("cikis");
        QTest::newRow("yoklama gösterir") << QStringLiteral("yoklama");
        QTest::newRow("tekrar dene") << QStringLiteral("tekrarDene");
        QTest::newRow("kaydedildi say") << QStringLiteral("kaydedildiSay");
    }
    void belirsizDosya() {
        QFETCH(QString, cikis);
        Ortam t;
        QVERIFY(t.kur());
        const TeamsHedef h = t.birebir(7);
        auto s = t.ac(h);
        s->show();
        QVERIFY(yuklendi(*s));
        const QString yol = QStringLiteral("/teams/conversations/%1/upload").arg(h.conversationId);
        const QString ad = QStringLiteral("Teklif.pdf");
        const QByteArray icerik("%PDF-1.4\n%%EOF\n");
        const auto sunucudakiDosya = [&] {
            int n = 0;
            for (const TeamsMessage &m : bekle(t.depo().messages(h.conversationId), 10000))
                n += m.attachmentName.value_or(QString()) == ad;
            return n;
        };
        QVERIFY(t.anahtar("yaz_ve_dusur", true, yol));
        bekle(s->dosyaGonder(ad, icerik));
        TeamsMesajAkisi &akis = s->akislar().dosya(ad, icerik.size());
        QCOMPARE(akis.asama(), YazmaAsamasi::belirsiz);
        QVERIFY(s->belirsizSeridi()->isVisible());
        QVERIFY(s->belirsizSeridi()->findChild<QLabel *>()->text().contains(ad));
        const QString anahtar = TeamsSohbetAkislari::dosyaAnahtari(h.conversationId, ad, icerik.size());
        const auto dosya = teamsBekleyenYazmalar(*t.o.oturum);
        QVERIFY(dosya);
        QCOMPARE(dosya->al(anahtar)->kimlik, *akis.islemId());
        QCOMPARE(istekSayisi(t.o, yol), 1);
        QCOMPARE(sunucudakiDosya(), 1);
        if (cikis == u"yoklama") {
            t.saat.tetikle(3000);
        } else {
            auto *d = s->belirsizSeridi()->findChild<QWidget *>(cikis);
            QVERIFY(tiklandi(d));
        }
        QTRY_COMPARE(akis.asama(), YazmaAsamasi::basarili);
        QTRY_VERIFY(!s->belirsizSeridi()->isVisible());
        QVERIFY(!dosya->al(anahtar));
        QCOMPARE(istekSayisi(t.o, yol), cikis == u"tekrarDene" ? 2 : 1);
        QCOMPARE(sunucudakiDosya(), 1);
    }

    // A file goes as one multipart upload and lands in the list; a refused one never leaves.
    void dosyaGider() {
        Ortam t;
        QVERIFY(t.kur());
        const TeamsHedef h = t.birebir(6);
        auto s = t.ac(h);
        s->show();
        QVERIFY(yuklendi(*s));
        const QString yol = QStringLiteral("/teams/conversations/%1/upload").arg(h.conversationId);
        bekle(s->dosyaGonder(QStringLiteral("kur.exe"), QByteArray("MZ")));
        QCOMPARE(istekSayisi(t.o, yol), 0);
        bekle(s->dosyaGonder(QStringLiteral("Rapor.PDF"), QByteArray("%PDF-1.4\n%%EOF\n")));
        QCOMPARE(istekSayisi(t.o, yol), 1);
        QCOMPARE(s->mesajlar().last().attachmentName.value_or(QString()), QStringLiteral("Rapor.PDF"));
        QCOMPARE(s->yuklemeler(), 0);
    }

    // A reply's row follows its quote: when the quoted message is deleted on another computer, the
    // next poll gives the reply the height a fresh view measures for it (a height kept by the
    // reply's own text alone stayed the quote's old one).
    void alintiSilininceSatirBoyu() {
        Ortam t;
        QVERIFY(t.kur());
        const TeamsHedef h = t.birebir(2);
        const qint64 sohbet = h.conversationId;
        // Today's first message carries the day's separator: the quoted one is not that message,
        // so its going changes nothing in the reply but the quote.
        bekle(
            t.depo().postMessage(sohbet, QStringLiteral("Günaydın"), std::nullopt, QStringLiteral("t-ilk")));
        const TeamsMessage asil = bekle(t.depo().postMessage(sohbet, QStringLiteral("Sayım yarın sabah"),
                                                             std::nullopt, QStringLiteral("t-asil")));
        const TeamsMessage yanit =
            bekle(t.depo().postMessage(sohbet, QStringLiteral("Tamam"), asil.id, QStringLiteral("t-yanit")));
        const auto boy = [&yanit](TeamsSohbet &g) {
            const int r = g.satir(yanit.id);
            return r < 0 ? -1 : g.liste()->visualRect(g.liste()->model()->index(r, 0)).height();
        };
        auto s = t.ac(h);
        s->show();
        QVERIFY(yuklendi(*s));
        QTRY_VERIFY(boy(*s) > 0);
        const int once = boy(*s);
        bekle(t.depo().deleteMessage(asil.id));
        QCOMPARE(t.saat.tetikle(3000), 1);
        QTRY_COMPARE(s->yoklamaSayisi(), 1);
        QTRY_COMPARE(s->satir(asil.id), -1);
        QVERIFY(s->mesajlar().last().replyDeleted);
        auto taze = t.ac(h);
        taze->show();
        QVERIFY(yuklendi(*taze));
        QTRY_VERIFY(boy(*taze) > 0);
        const int beklenen = boy(*taze);
        QVERIFY2(beklenen != once, "a deleted quote is drawn shorter");
        QApplication::processEvents();
        QCOMPARE(boy(*s), beklenen);
    }

    // A picture in the conversation comes from the stand-in's bytes and is drawn: the row holds
    // the picture, not the broken-picture box.
    void resimGorunur() {
        Ortam t;
        QVERIFY(t.kur());
        const TeamsHedef h = t.birebir(5);
        auto s = t.ac(h);
        s->show();
        QVERIFY(yuklendi(*s));
        QImage kaynak(320, 200, QImage::Format_RGB32);
        kaynak.fill(Qt::white);
        QByteArray png;
        QBuffer b(&png);
        b.open(QIODevice::WriteOnly);
        QVERIFY(kaynak.save(&b, "PNG"));
        bekle(s->dosyaGonder(QStringLiteral("kamyon.png"), png));
        const TeamsMessage m = s->mesajlar().last();
        QVERIFY(m.attachmentIsImage && m.attachmentPath);
        s->liste()->scrollToBottom();
        QTRY_VERIFY_WITH_TIMEOUT(s->resimDurumu(*m.attachmentPath) != ResimDurumu::yukleniyor, 10000);
        QCOMPARE(s->resimDurumu(*m.attachmentPath), ResimDurumu::hazir);
        // What the stand-in serves for it, read here on its own.
        QNetworkAccessManager ag;
        const QUrl adres = *m.attachmentUrl(t.o.sunucu.adres());
        std::unique_ptr<QNetworkReply> y(ag.get(QNetworkRequest(adres)));
        QTRY_VERIFY_WITH_TIMEOUT(y->isFinished(), 10000);
        const QImage sunulan = QImage::fromData(y->readAll());
        QVERIFY(!sunulan.isNull());
        const QImage r = s->resim(*m.attachmentPath);
        QCOMPARE(r.size(), sunulan.size());
        const QColor renk = sunulan.pixelColor(sunulan.width() / 2, sunulan.height() / 2);
        QCOMPARE(r.pixelColor(r.width() / 2, r.height() / 2), renk);
        // Drawn in the row: a block of the picture's colour in the list.
        const QImage ekran = s->liste()->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        int nokta = 0;
        for (int y0 = 0; y0 < ekran.height(); ++y0)
            for (int x = 0; x < ekran.width(); ++x)
                nokta += ekran.pixelColor(x, y0) == renk;
        QVERIFY2(nokta > 100 * 80, qPrintable(QString::number(nokta)));
    }
};

} // namespace tst_teams_sohbet

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_teams_sohbet::TstTeamsSohbet)
#include "tst_teams_sohbet.moc"
