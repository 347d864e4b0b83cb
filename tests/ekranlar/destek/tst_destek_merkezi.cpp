/*
 * Tests the support screens as a user would drive them, against a scripted HTTP server. Ortam
 * joins the server, the client's container, the live unread count and a front record; a screen or
 * panel built on it sends real requests, and the cases count those requests and read back what the
 * widgets hold. Scripted answers have to be in place before the action that asks for them, and a
 * later answer for a path takes the earlier one's place. The close window is tested at the end
 * without a server, first as a bare widget and then inside its frame.
 */
#include "app/ekranlar/destek/destek_okunmamis_canli.h"
#include "app/ekranlar/destek/ekran/destek_detay_paneli.h"
#include "app/ekranlar/destek/ekran/destek_ek_cipleri.h"
#include "app/ekranlar/destek/ekran/destek_ek_gorunumu.h"
#include "app/ekranlar/destek/ekran/destek_kapat_penceresi.h"
#include "app/ekranlar/destek/ekran/destek_merkezi_ekrani.h"
#include "app/ekranlar/destek/ekran/destek_talep_listesi.h"
#include "app/ekranlar/destek/ekran/destek_yanit_kutusu.h"
#include "app/ekranlar/destek/veri/destek_repository.h"
#include "app/ekranlar/ortak/form_bekcisi.h"
#include "app/ekranlar/ortak/yetki_reddi.h"
#include "app/kit/dpx_form_penceresi.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/ayrilma_sorusu.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <QBuffer>
#include <QComboBox>
#include <QHBoxLayout>
#include <QDateTime>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QtTest>

#include <nlohmann/json.hpp>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_destek_merkezi {

namespace {

const QString kApi = QStringLiteral("/api/mobile");

// The close window over baglam; kapandi once the ticket screen has its answer.
QCoro::Task<> kapatAc(QWidget *baglam, std::optional<DestekKapatSonucu> *sonuc, bool *kapandi) {
    // Writes through pointers into the caller's locals, which must outlive the task. kapandi is
    // set last, so a test that sees it true can read sonuc; a cancelled window leaves sonuc empty
    // with kapandi true.
    QCoro::Task<std::optional<DestekKapatSonucu>> t = destekKapatPenceresi(baglam, true);
    *sonuc = co_await std::move(t);
    *kapandi = true;
}

// A front record the test moves.
class SahteOnPlan : public DestekOnPlan {
public:
    SahteOnPlan() : DestekOnPlan(Bos{}, nullptr) {}
    bool onde() const override { return onde_; }
    void ayarla(bool onde) {
        // The value is stored before the signal goes out, so a listener that asks onde() gets the
        // new answer. Going behind sends no signal.
        onde_ = onde;
        if (onde)
            Q_EMIT oneDondu();
    }

private:
    bool onde_ = true;
};

nlohmann::ordered_json talep(qint64 id, const char *durum, int okunmamis = 0) {
    return {{"id", id},
            {"talep_no", "DST-" + std::to_string(id)},
            {"konu", "Yazıcı sorunu"},
            {"durum", durum},
            {"kullanici_okunmamis", okunmamis},
            {"mesaj_sayisi", 2},
            {"son_mesaj_at", "2025-03-04 09:05:00"}};
}

// Wraps data in the success envelope the client expects. Passing nullptr gives data: null, for an
// action that answers without content.
QByteArray zarf(const nlohmann::ordered_json &data) {
    return QByteArray::fromStdString(nlohmann::ordered_json{{"success", true}, {"data", data}}.dump());
}

struct Ortam {
    // Members are built from top to bottom: the server has to exist before auth asks for its url,
    // and the data folder comes first so that it also goes last.
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(kApi)};
    SahteOnPlan onPlan;
    DestekOkunmamisCanli *canli;

    Ortam() {
        auth.kapsayici.koy(std::make_unique<YetkiReddi>());
        canli = &auth.kapsayici.koy(std::make_unique<DestekOkunmamisCanli>());
        // Ticket 7 is open with two unread replies, ticket 8 is closed; several cases below rely
        // on those ids and on the two.
        liste({talep(7, "acik", 2), talep(8, "kapali")});
        detay(7, "acik");
        detay(8, "kapali");
    }
    Kapsayici &k() { return auth.kapsayici; }
    QString yol(const QString &alt) const { return kApi + alt; }

    void liste(const nlohmann::ordered_json &items) {
        sunucu.yanitla("GET", yol(QStringLiteral("/destek")), 200,
                       zarf({{"items", items}, {"sayilar", {{"acik", 1}, {"kapali", 1}, {"toplam", 2}}}}));
    }
    void detay(qint64 id, const char *durum) {
        sunucu.yanitla(
            "GET", yol(QStringLiteral("/destek/%1").arg(id)), 200,
            zarf({{"talep", talep(id, durum)},
                  {"mesajlar", nlohmann::ordered_json::array({{{"id", 1}, {"mesaj", "Merhaba"}}})}}));
    }
    int listeIstekleri() { return sunucu.istekSayisi("GET", yol(QStringLiteral("/destek"))); }
};

bool listeGeldi(DestekMerkeziEkrani &e) {
    // Both halves are needed: after a change of filter the former page may still be there while
    // the next one loads, and before the first load there is no page at all. After five seconds it
    // gives false, which fails the caller's QVERIFY.
    return QTest::qWaitFor([&] { return e.liste().sonSayfa() && !e.liste().yukleniyor(); }, 5000);
}

} // namespace

class TstDestekMerkezi : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void rotalar_data() {
        QTest::addColumn<QString>("rota");
        QTest::addColumn<bool>("bizim");
        QTest::addColumn<QString>("durum");
        QTest::addColumn<QString>("kategori");
        QTest::addColumn<qint64>("secili");
        QTest::addColumn<bool>("yeni");
        QTest::newRow("liste") << "/destek" << true << ""
                               << "" << qint64(0) << false;
        QTest::newRow("süzgeçli") << "/destek?durum=acik&kategori=fatura" << true << "acik"
                                  << "fatura" << qint64(0) << false;
        QTest::newRow("bilinmeyen kategori") << "/destek?kategori=muhasebe" << true << ""
                                             << "" << qint64(0) << false;
        QTest::newRow("yeni") << "/destek/yeni?durum=kapali" << true << "kapali"
                              << "" << qint64(0) << true;
        QTest::newRow("detay") << "/destek/detay?id=7&durum=kapali" << true << "kapali"
                               << "" << qint64(7) << false;
        QTest::newRow("detay sayı değil") << "/destek/detay?id=abc" << true << ""
                                          << "" << qint64(0) << false;
        // With the number in the path the query is not read, so durum stays empty although the
        // route says acik.
        QTest::newRow("numara, sorgu yok sayılır") << "/destek/42?durum=acik" << true << ""
                                                   << "" << qint64(42) << false;
        QTest::newRow("numarasız") << "/destek/abc" << false << ""
                                   << "" << qint64(0) << false;
        // Starts with the same letters as /destek, so a plain prefix check would wrongly claim it.
        QTest::newRow("başka yol") << "/desteklerim" << false << ""
                                   << "" << qint64(0) << false;
        QTest::newRow("iki parça") << "/destek/4/2" << false << ""
                                   << "" << qint64(0) << false;
    }
    void rotalar() {
        QFETCH(QString, rota);
        QFETCH(bool, bizim);
        QFETCH(QString, durum);
        QFETCH(QString, kategori);
        QFETCH(qint64, secili);
        QFETCH(bool, yeni);
        const std::optional<DestekMerkeziEkrani::Ayar> a = destekRotaAyari(rota);
        QCOMPARE(a.has_value(), bizim);
        if (!a)
            return;
        QCOMPARE(a->sorgu.durum, durum);
        QCOMPARE(a->sorgu.kategori, kategori);
        QCOMPARE(a->seciliId, secili);
        QCOMPARE(a->yeniTalep, yeni);
    }

    // 60 s in front reload; a tick while behind loads nothing and the return loads once; the live
    // count's rise reloads, a fall or a change from unknown does not.
    void tazeleme() {
        Ortam o;
        o.canli->ayarla(2);
        DestekMerkeziEkrani e(o.k(), {.onPlan = &o.onPlan, .periyot = std::chrono::milliseconds(80)});
        e.resize(1400, 860);
        QVERIFY(listeGeldi(e));
        const int ilk = o.listeIstekleri();
        QVERIFY(QTest::qWaitFor([&] { return o.listeIstekleri() > ilk; }, 3000));
        o.onPlan.ayarla(false);
        QTest::qWait(150);
        const int arkada = o.listeIstekleri();
        // 250 ms covers three ticks of 80 ms. None of them may load, and kacanVar remembers that
        // at least one was missed.
        QTest::qWait(250);
        QCOMPARE(o.listeIstekleri(), arkada);
        QVERIFY(e.kacanVar());
        o.onPlan.ayarla(true);
        // Three missed ticks still make one load on return, so the count grows by one and not by
        // three.
        QVERIFY(QTest::qWaitFor([&] { return o.listeIstekleri() == arkada + 1; }, 3000));
        QVERIFY(!e.kacanVar());
    }
    void canliSayac() {
        Ortam o;
        o.onPlan.ayarla(true);
        // An hour between ticks keeps the timer out, so any further request comes from the live
        // count.
        DestekMerkeziEkrani e(o.k(), {.onPlan = &o.onPlan, .periyot = std::chrono::hours(1)});
        QVERIFY(listeGeldi(e));
        const int n = o.listeIstekleri();
        o.canli->ayarla(3); // from unknown
        // Nothing signals that a load did not happen, so the test can only wait a while and count
        // again.
        QTest::qWait(100);
        QCOMPARE(o.listeIstekleri(), n);
        o.canli->ayarla(2); // a fall
        QTest::qWait(100);
        QCOMPARE(o.listeIstekleri(), n);
        o.canli->ayarla(3); // a rise
        QVERIFY(QTest::qWaitFor([&] { return o.listeIstekleri() == n + 1; }, 3000));
    }

    // Opening an unread ticket lowers the live count by its unread replies.
    void okunmamisDuser() {
        Ortam o;
        // Five unread in all, two of them on ticket 7, so opening it has to leave 5 - 2 = 3.
        o.canli->ayarla(5);
        DestekMerkeziEkrani e(o.k(), {.seciliId = 0, .onPlan = &o.onPlan, .periyot = std::chrono::hours(1)});
        e.resize(1400, 860);
        QVERIFY(listeGeldi(e));
        e.sec(7);
        QVERIFY(QTest::qWaitFor([&] { return o.canli->deger() == std::optional<qint64>(3); }, 5000));
        // The ticket stays selected when a filter leaves it out.
        e.sorguDegis(e.sorgu().copyWith({.durum = QStringLiteral("kapali")}));
        QCOMPARE(e.secili(), std::optional<qint64>(7));
        // The tile already chosen changes nothing and loads nothing.
        QVERIFY(listeGeldi(e));
        // Taken after the load of the first filter change has ended, or that request would be
        // counted against the second call.
        const int n = o.listeIstekleri();
        e.sorguDegis(e.sorgu().copyWith({.durum = QStringLiteral("kapali")}));
        QTest::qWait(50);
        QCOMPARE(o.listeIstekleri(), n);
    }

    // The category picker lists the server's dictionary (the built-in one before any list) and
    // chooses the query's category; a choice filters, "Tüm kategoriler" takes it off.
    void kategoriSecici() {
        Ortam o;
        // This dictionary has two categories in place of the built-in six. With the entry for all
        // categories in front, the picker goes from 7 rows to 3.
        o.sunucu.yanitla("GET", o.yol(QStringLiteral("/destek")), 200,
                         zarf({{"items", nlohmann::ordered_json::array({talep(7, "acik")})},
                               {"sozluk",
                                {{"kategoriler", nlohmann::ordered_json::array(
                                                     {{{"deger", "teknik"}, {"etiket", "Teknik"}},
                                                      {{"deger", "muhasebe"}, {"etiket", "Muhasebe"}}})}}}}));
        DestekMerkeziEkrani e(o.k(), {.sorgu = {.kategori = QStringLiteral("teknik")},
                                      .onPlan = &o.onPlan,
                                      .periyot = std::chrono::hours(1)});
        auto *kutu = e.findChild<QComboBox *>(QStringLiteral("destek-kategori"));
        QVERIFY(kutu);
        QCOMPARE(kutu->count(), 7); // the built-in six before the list came
        QVERIFY(listeGeldi(e));
        QCOMPARE(kutu->count(), 3);
        QCOMPARE(kutu->currentText(), QStringLiteral("Teknik"));
        kutu->setCurrentIndex(2);
        // setCurrentIndex moves the box without sending activated, which Qt sends only for a
        // choice by the user, so the test sends it itself. Index 2 is muhasebe: 0 is all
        // categories, 1 is teknik.
        Q_EMIT kutu->activated(2);
        QCOMPARE(e.sorgu().kategori, QStringLiteral("muhasebe"));
        Q_EMIT kutu->activated(0);
        QVERIFY(e.sorgu().kategori.isEmpty());
        QVERIFY(listeGeldi(e));
        QCOMPARE(o.sunucu.sonIstek().sorguDegeri(QStringLiteral("kategori")), QString());
    }

    // What the list shows without rows: the empty state by filter, and for a server without the
    // support centre one card in place of counters, filters and list.
    void bosVeEngel() {
        // isVisibleTo asks whether a label would show if the screen did. The screen is never shown
        // in this case, so isVisible would be false for every label.
        const auto metinVar = [](QWidget &w, const QString &metin) {
            for (const QLabel *l : w.findChildren<QLabel *>())
                if (l->isVisibleTo(&w) && l->text().contains(metin))
                    return true;
            return false;
        };
        Ortam o;
        o.liste(nlohmann::ordered_json::array());
        {
            DestekMerkeziEkrani e(o.k(), {.onPlan = &o.onPlan, .periyot = std::chrono::hours(1)});
            QVERIFY(listeGeldi(e));
            QVERIFY(metinVar(e, QStringLiteral("Henüz bir destek talebiniz yok.")));
            e.sorguDegis(e.sorgu().copyWith({.durum = QStringLiteral("kapali")}));
            QVERIFY(listeGeldi(e));
            QVERIFY(metinVar(e, QStringLiteral("Bu filtreye uyan talep bulunamadı.")));
        }
        // A 404 with an HTML page in place of the JSON envelope is taken as a server that does not
        // have the support centre.
        o.sunucu.yanitla("GET", o.yol(QStringLiteral("/destek")), 404, "<html>yok</html>",
                         {{"Content-Type", "text/html"}});
        DestekMerkeziEkrani e(o.k(), {.onPlan = &o.onPlan, .periyot = std::chrono::hours(1)});
        QVERIFY(QTest::qWaitFor([&] { return !e.liste().yukleniyor() && e.liste().hata(); }, 5000));
        QTest::qWait(10);
        QVERIFY(metinVar(e, QStringLiteral("Destek Merkezi sunucuda henüz etkin değil.")));
        QVERIFY(!e.findChild<QWidget *>(QStringLiteral("destek-sayac-tumu"))->isVisibleTo(&e));
    }

    // 300 rows end with the line about the newest 300; 299 do not.
    void enFazla300_data() {
        QTest::addColumn<int>("adet");
        QTest::newRow("299") << 299;
        QTest::newRow("300") << 300;
    }
    void enFazla300() {
        QFETCH(int, adet);
        Ortam o;
        nlohmann::ordered_json items = nlohmann::ordered_json::array();
        // Ids run from 1 in row order, so the first row is ticket 1 and row index n holds ticket n
        // + 1.
        for (int i = 1; i <= adet; ++i)
            items.push_back(talep(i, "acik"));
        o.liste(items);
        DestekMerkeziEkrani e(o.k(), {.onPlan = &o.onPlan, .periyot = std::chrono::hours(1)});
        QVERIFY(listeGeldi(e));
        QTest::qWait(20);
        QCOMPARE(e.findChild<QWidget *>(QStringLiteral("destek-son-300"))->isVisibleTo(&e), adet >= 300);
        // A reload that brings the same rows hands the view nothing (a 60 s refresh of 300 rows
        // must not stall the window); a selection only moves the mark.
        DestekTalepListesi *satirlar = e.satirlar();
        QVERIFY(satirlar->isVisibleTo(&e));
        QCOMPARE(satirlar->talepler().size(), adet);
        // Counts how often rows were handed to the view. Comparing it before and after shows
        // whether a reload reached the view, which the rows themselves could not tell when they
        // are the same.
        const int verilen = satirlar->ayarlamaSayisi();
        e.listeyiTazele();
        QVERIFY(listeGeldi(e));
        e.sec(1);
        QTest::qWait(20);
        QCOMPARE(satirlar->ayarlamaSayisi(), verilen);
        // Other rows reach the same view, every one of them at once.
        items[0]["konu"] = "Başka konu";
        o.liste(items);
        e.listeyiTazele();
        QVERIFY(QTest::qWaitFor([&] { return satirlar->ayarlamaSayisi() > verilen; }, 5000));
        QCOMPARE(satirlar->talepler().constFirst().konu, QStringLiteral("Başka konu"));
        QCOMPARE(satirlar->talepler().size(), adet);
        QCOMPARE(satirlar->model()->index(0, 0).data(Qt::ToolTipRole).toString(),
                 QStringLiteral("Başka konu"));
        // A click on a row selects its ticket.
        e.resize(1300, 800);
        // The click further down needs a real size and a window on the screen; until here the
        // widget was never shown.
        e.show();
        QVERIFY(QTest::qWaitForWindowExposed(&e));
        e.sec(std::nullopt);
        QTest::qWait(20);
        // Takes a ticket id, not a row index: at index 2 the served order has ticket 3, while the
        // click is expected to select 2.
        const QRect alan = satirlar->satirAlani(2);
        QVERIFY(alan.isValid());
        QTest::mouseClick(satirlar->viewport(), Qt::LeftButton, {}, alan.center());
        QVERIFY(QTest::qWaitFor([&] { return e.secili() == 2; }, 3000));
    }

    // A reply whose answer is lost keeps its text, reloads the ticket and asks before the next
    // send, which goes under the same id.
    void kayipYanit() {
        Ortam o;
        const QString yol = o.yol(QStringLiteral("/destek/7/mesaj"));
        // The answers are used in order: the connection drops on the first send, the second one
        // succeeds.
        o.sunucu.yanitla("POST", yol, QList<Yanit>{Yanit::dusur(), Yanit::ham(200, zarf(nullptr))});
        DestekDetayPaneli p(o.k(), 7, nullptr, nullptr);
        // The reply box exists only once the ticket has loaded and proved open, so the pointer is
        // taken after the wait.
        QVERIFY(QTest::qWaitFor([&] { return p.yanitKutusu() != nullptr; }, 5000));
        _YanitKutusu *k = p.yanitKutusu();
        int soruldu = 0;
        bool cevap = false;
        // Takes the place of the question window. Both locals are captured by reference, so the
        // test counts the questions and changes the next answer by setting cevap.
        k->soruAyarla([&]() -> QCoro::Task<bool> {
            ++soruldu;
            co_return cevap;
        });
        k->alan()->setPlainText(QStringLiteral("Hâlâ yazdırmıyor"));
        QVERIFY(p.bekci()->kirli());
        const int detayOnce = o.sunucu.istekSayisi("GET", o.yol(QStringLiteral("/destek/7")));
        // The server may have stored the message before the line went dead, so the box can call it
        // neither sent nor failed. It goes into the uncertain state and keeps the text.
        bekle(k->gonder());
        QVERIFY(k->belirsiz());
        QCOMPARE(k->alan()->toPlainText(), QStringLiteral("Hâlâ yazdırmıyor"));
        QVERIFY(k->mesajSatiri().contains(QStringLiteral("iletilmiş olabilir")));
        QVERIFY(QTest::qWaitFor(
            [&] { return o.sunucu.istekSayisi("GET", o.yol(QStringLiteral("/destek/7"))) > detayOnce; },
            3000));
        // Kept to compare with the second send: the same id on both lets the receiver recognise a
        // repeat instead of storing the message twice.
        const QByteArray ilkKimlik = o.sunucu.istekler("POST", yol).last().baslik("X-Istek-Kimligi");
        // "Vazgeç": nothing goes, everything stays.
        bekle(k->gonder());
        QCOMPARE(soruldu, 1);
        QCOMPARE(o.sunucu.istekSayisi("POST", yol), 1);
        QVERIFY(k->belirsiz());
        cevap = true;
        bekle(k->gonder());
        QCOMPARE(soruldu, 2);
        QCOMPARE(o.sunucu.istekSayisi("POST", yol), 2);
        QCOMPARE(o.sunucu.istekler("POST", yol).last().baslik("X-Istek-Kimligi"), ilkKimlik);
        QVERIFY(!k->belirsiz());
        QVERIFY(k->alan()->toPlainText().isEmpty());
        QVERIFY(!p.bekci()->kirli());
    }

    // "Durumu sorgula" reads the ticket back: the reply found there settles it, nothing is sent.
    void durumSorgula() {
        Ortam o;
        const QString yol = o.yol(QStringLiteral("/destek/7/mesaj"));
        o.sunucu.yanitla("POST", yol, Yanit::dusur());
        DestekDetayPaneli p(o.k(), 7, nullptr, nullptr);
        QVERIFY(QTest::qWaitFor([&] { return p.yanitKutusu() != nullptr; }, 5000));
        _YanitKutusu *k = p.yanitKutusu();
        k->alan()->setPlainText(QStringLiteral("Fiş çıkmıyor"));
        bekle(k->gonder());
        QVERIFY(k->belirsiz());
        // Not there yet: it stays open.
        bekle(k->durumuSor());
        // The ticket served still holds only Merhaba, so the text is not found. That proves
        // nothing about the send, and the question stays open.
        QVERIFY(k->belirsiz());
        QVERIFY(k->mesajSatiri().contains(QStringLiteral("görünmüyor")));
        // The reply served next carries the same text and the current local time, as a message
        // stored just after the send would.
        const std::string simdi =
            QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString();
        o.sunucu.yanitla(
            "GET", o.yol(QStringLiteral("/destek/7")), 200,
            zarf({{"talep", talep(7, "acik")},
                  {"mesajlar", nlohmann::ordered_json::array(
                                   {{{"id", 1}, {"mesaj", "Merhaba"}},
                                    {{"id", 2}, {"mesaj", "Fiş çıkmıyor"}, {"created_at", simdi}}})}}));
        bekle(k->durumuSor());
        QVERIFY(!k->belirsiz());
        QVERIFY(k->alan()->toPlainText().isEmpty());
        QCOMPARE(o.sunucu.istekSayisi("POST", yol), 1);
    }

    // One character alone is too short; with a file it goes. A refused right shows its text and
    // asks nothing next time.
    void kisaVeRet() {
        Ortam o;
        const QString yol = o.yol(QStringLiteral("/destek/7/mesaj"));
        o.sunucu.yanitla("POST", yol, 403, R"({"success":false,"message":"Yanıt yazma yetkiniz yok."})");
        DestekDetayPaneli p(o.k(), 7, nullptr, nullptr);
        QVERIFY(QTest::qWaitFor([&] { return p.yanitKutusu() != nullptr; }, 5000));
        _YanitKutusu *k = p.yanitKutusu();
        // Three characters are typed, but the spaces at the ends do not count and one is left. The
        // check runs before the request, so the server sees nothing.
        k->alan()->setPlainText(QStringLiteral(" a "));
        bekle(k->gonder());
        QCOMPARE(o.sunucu.istekSayisi("POST", yol), 0);
        QVERIFY(k->mesajSatiri().startsWith(QStringLiteral("Mesaj çok kısa.")));
        k->alan()->setPlainText(QStringLiteral("Merhaba"));
        bekle(k->gonder());
        QCOMPARE(k->mesajSatiri(), QStringLiteral("Yanıt yazma yetkiniz yok."));
        // A 403 is a definite answer: the message was not taken. So no uncertain state is set, and
        // the text stays for the user to change or copy.
        QVERIFY(!k->belirsiz());
        QCOMPARE(k->alan()->toPlainText(), QStringLiteral("Merhaba"));
    }

    // A closed ticket takes no reply: the reopen card stands in the reply box's place.
    void kapaliTalep() {
        Ortam o;
        DestekDetayPaneli p(o.k(), 8, nullptr, nullptr);
        QVERIFY(QTest::qWaitFor([&] { return p.yenidenAcKarti() != nullptr; }, 5000));
        QVERIFY(!p.yanitKutusu());
        // Both answers are set before the call, because the panel loads the ticket again after
        // reopening; with the closed answer still in place the reply box would never come.
        o.sunucu.yanitla("POST", o.yol(QStringLiteral("/destek/8/yeniden-ac")), 200, zarf(nullptr));
        o.detay(8, "acik");
        bekle(p.yenidenAc(QStringLiteral("  Yine oldu  ")));
        // The spaces around the text are cut before sending. The body is read before the wait
        // below, since a later GET would become the last request.
        QCOMPARE(o.sunucu.sonIstek().json(), (nlohmann::ordered_json{{"mesaj", "Yine oldu"}}));
        QVERIFY(QTest::qWaitFor([&] { return p.yanitKutusu() != nullptr; }, 5000));
        QVERIFY(!p.yenidenAcKarti());
    }

    // A picture's bytes are downloaded once its thumbnail comes into view, decoded into it and
    // kept after the view goes, so the same ticket opened again downloads nothing; a failed
    // download is tried again by the next view.
    void ekBaytlari() {
        Ortam o;
        QImage resim(400, 300, QImage::Format_RGB32);
        resim.fill(Qt::darkCyan);
        QByteArray png;
        QBuffer tampon(&png);
        tampon.open(QIODevice::WriteOnly);
        resim.save(&tampon, "PNG");
        const QString yol = o.yol(QStringLiteral("/destek/ek/5"));
        o.sunucu.yanitla("GET", yol, 200, png, {{"Content-Type", "image/png"}});
        o.sunucu.yanitla("GET", o.yol(QStringLiteral("/destek/ek/6")), 404,
                         R"({"success":false,"message":"Yok"})");
        DestekEk ek;
        ek.id = 5;
        ek.gorselMi = true;
        {
            // Not on view: nothing is downloaded.
            DestekEkGorunumu g(o.k(), ek);
            QTest::qWait(50);
            QCOMPARE(o.sunucu.istekSayisi("GET", yol), 0);
        }
        {
            DestekEkGorunumu g(o.k(), ek);
            g.show();
            QVERIFY(QTest::qWaitFor([&] { return g.resimVar(); }, 5000));
        }
        // The first view is gone by now. The second gets its picture and the count stays at one,
        // so the bytes outlive the widget that asked for them.
        QTest::qWait(20);
        {
            DestekEkGorunumu g(o.k(), ek);
            g.show();
            QVERIFY(QTest::qWaitFor([&] { return g.resimVar(); }, 5000));
        }
        QCOMPARE(o.sunucu.istekSayisi("GET", yol), 1);
        ek.id = 6;
        {
            DestekEkGorunumu g(o.k(), ek);
            g.show();
            // Waits for the tooltip as well as the request, because the server counts the request
            // before the view has dealt with the failure.
            QVERIFY(QTest::qWaitFor(
                [&] {
                    return !g.toolTip().isEmpty() &&
                           o.sunucu.istekSayisi("GET", o.yol(QStringLiteral("/destek/ek/6"))) == 1;
                },
                5000));
            QTest::qWait(50);
        }
        QTest::qWait(20);
        {
            DestekEkGorunumu g(o.k(), ek);
            g.show();
            QVERIFY(QTest::qWaitFor(
                [&] { return o.sunucu.istekSayisi("GET", o.yol(QStringLiteral("/destek/ek/6"))) == 2; },
                5000));
        }
    }

    // A file's name in the conversation's attachment, the chosen file's chip and the refused
    // files' line: drawn in its true order, as characters, a long one cut in its middle (its
    // extension in sight) inside the chip.
    void dosyaAdlari_data() {
        QTest::addColumn<QString>("ad");
        QTest::addColumn<QString>("gorunen");
        // 154 characters are too long for the 600 pixel chip, so this row brings out the cut in
        // the middle.
        QTest::newRow("uzun") << QString(150, u'd') + QStringLiteral(".pdf")
                              << QString(150, u'd') + QStringLiteral(".pdf");
        // The two direction marks would make teser be drawn backwards, as reset, and can disguise
        // how a name ends. They are taken out; the other characters keep their order.
        QTest::newRow("sağdan sola") << QStringLiteral("\u202Eteser\u202Cgnp.exe.pdf")
                                     << QStringLiteral("tesergnp.exe.pdf");
        QTest::newRow("biçim") << QStringLiteral("<b>kalın</b> & <img src=x>.pdf")
                               << QStringLiteral("<b>kalın</b> & <img src=x>.pdf");
    }
    void dosyaAdlari() {
        QFETCH(QString, ad);
        QFETCH(QString, gorunen);
        Ortam o;
        const auto dogru = [&](QLabel *l) {
            if (!l || l->textFormat() != Qt::PlainText)
                return false;
            const QString t = l->text();
            // Accepts the full name or a cut one: the first three characters, an ellipsis
            // somewhere and .pdf at the end, as in ddd…d.pdf. Where the cut comes depends on the
            // font, so the exact text is not compared.
            return t == gorunen || (t.contains(QStringLiteral("…")) && t.startsWith(gorunen.left(3)) &&
                                    t.endsWith(QStringLiteral(".pdf")));
        };
        DestekEk ek;
        ek.id = 9;
        ek.orijinalAd = ad;
        ek.mime = QStringLiteral("application/pdf");
        ek.boyut = 2048;
        DestekEkGorunumu g(o.k(), ek);
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        QLabel *gAdi = g.findChild<QLabel *>(QStringLiteral("destekEkAdi"));
        QVERIFY2(dogru(gAdi), qPrintable(gAdi ? gAdi->text() : QString()));
        QVERIFY(gAdi->mapTo(&g, QPoint(gAdi->width(), 0)).x() <= g.width());
        QVERIFY(g.toolTip().startsWith(gorunen));

        QWidget kutu;
        auto *d = new QHBoxLayout(&kutu);
        destekEkCipleriniCiz(
            d, {DestekEkAdayi{.ad = ad, .bayt = QByteArray(2048, 'x'), .tur = DestekEkTuru::pdf}}, true,
            [](const DestekEkAdayi &) {});
        kutu.resize(600, 60);
        kutu.show();
        QVERIFY(QTest::qWaitForWindowExposed(&kutu));
        QLabel *cip = kutu.findChild<QLabel *>(QStringLiteral("destekCipAdi"));
        QVERIFY2(dogru(cip), qPrintable(cip ? cip->text() : QString()));
        // The button that takes the file out must stay inside the chip; a long name may not push
        // it past the right edge.
        auto *cikar = kutu.findChild<QAbstractButton *>();
        QVERIFY(cikar && cikar->isVisible());
        QVERIFY(cikar->mapTo(&kutu, QPoint(cikar->width(), 0)).x() <= kutu.width());

        QCOMPARE(destekRetMetni({DestekEkReddi{.ad = ad, .neden = QStringLiteral("desteklenmeyen tür")}}),
                 QStringLiteral("Eklenmedi:\n") + gorunen + QStringLiteral(" — desteklenmeyen tür"));
    }

    // The close window's stars: a second click takes the rating back, the pointer shows its own.
    void kapatPenceresi() {
        _KapatPenceresi w(true);
        QCOMPARE(w.sonuc().puan, std::nullopt);
        // The first click sets 3, the second on the same star clears it, so the rating ends empty
        // and not at 3.
        w.yildizTiklandi(3);
        w.yildizTiklandi(3);
        QCOMPARE(w.sonuc().puan, std::nullopt);
        w.yildizTiklandi(2);
        // The pointer changes only what is shown: 5 stars and their word. With 0 it has left, and
        // the clicked 2 comes back; the result is still 2 at the end.
        w.uzerinde(5);
        QCOMPARE(w.gosterilen(), 5);
        QCOMPARE(w.puanKelimesi(), QStringLiteral("Mükemmel"));
        w.uzerinde(0);
        QCOMPARE(w.puanKelimesi(), QStringLiteral("Kötü"));
        w.yorumAlani()->setPlainText(QStringLiteral("   "));
        QCOMPARE(w.sonuc().yorum, QString());
        QCOMPARE(w.sonuc().puan, std::optional<int>(2));
        // The field itself cuts at 500, so 600 characters set in one go also stop there.
        w.yorumAlani()->setPlainText(QString(600, u'x'));
        QCOMPARE(w.yorumAlani()->toPlainText().size(), 500);
    }

    // The close window in the editor frame: a comment typed is asked about before Esc or × drops
    // it; untouched it goes at once; Ctrl+Enter closes the ticket with the comment.
    void kapatPenceresiKapanisi_data() {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QString>("yol");
        for (const char *yol : {"esc", "kapat", "vazgec"}) {
            QTest::addRow("yazılı, %s", yol) << QStringLiteral("Tesekkurler") << QString::fromLatin1(yol);
            QTest::addRow("boş, %s", yol) << QString() << QString::fromLatin1(yol);
        }
    }
    void kapatPenceresiKapanisi() {
        QFETCH(QString, metin);
        QFETCH(QString, yol);
        QWidget ekran;
        ekran.resize(1100, 700);
        ekran.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ekran));
        std::optional<DestekKapatSonucu> sonuc;
        bool kapandi = false;
        // The coroutine runs up to its first wait and returns, so the window opens while the test
        // goes on.
        QCoro::Task<> acik = kapatAc(&ekran, &sonuc, &kapandi);
        DpxFormPenceresi *p = nullptr;
        // The window is a child of ekran and may appear only after some turns of the event loop,
        // so the search is repeated; the pointer is set inside the condition.
        QTRY_VERIFY((p = ekran.findChild<DpxFormPenceresi *>()) && p->isVisible());
        auto *yorum = p->findChild<QPlainTextEdit *>(QStringLiteral("destekKapatYorum"));
        QVERIFY(yorum);
        // The helper returns a text that says what went wrong, empty on success. The lambda lets
        // it see when the coroutine has ended.
        const QString hata = pencereKapanisiniDene(&ekran, p, yorum, metin, yol, [&] { return kapandi; });
        QVERIFY2(hata.isEmpty(), qPrintable(hata));
        // Leaving by any of the three ways gives no result, so the caller has nothing to close the
        // ticket with.
        QVERIFY(!sonuc);
    }
    void kapatPenceresiCtrlEnter() {
        QWidget ekran;
        ekran.resize(1100, 700);
        ekran.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ekran));
        std::optional<DestekKapatSonucu> sonuc;
        bool kapandi = false;
        QCoro::Task<> acik = kapatAc(&ekran, &sonuc, &kapandi);
        DpxFormPenceresi *p = nullptr;
        QTRY_VERIFY((p = ekran.findChild<DpxFormPenceresi *>()) && p->isVisible());
        auto *yorum = p->findChild<QPlainTextEdit *>(QStringLiteral("destekKapatYorum"));
        QVERIFY(yorum);
        // The keys go to the editor, and Ctrl+Enter has to work from there, where Enter alone
        // would start a new line.
        yorum->setFocus();
        QTest::keyClicks(yorum, QStringLiteral("Tesekkurler"));
        QTest::keyClick(yorum, Qt::Key_Return, Qt::ControlModifier);
        QTRY_VERIFY(kapandi);
        QVERIFY(sonuc);
        QCOMPARE(sonuc->yorum, QStringLiteral("Tesekkurler"));
    }
};

} // namespace tst_destek_merkezi

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_destek_merkezi::TstDestekMerkezi)
#include "tst_destek_merkezi.moc"
