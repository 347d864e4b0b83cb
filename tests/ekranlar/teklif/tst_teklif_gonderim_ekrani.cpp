// The send centre offscreen: the right panel's lists and buttons from a fixture by right, the
// check list's states, server texts as plain text; then the screen on the stand-in: the layout at
// both sizes with the longest history, an archived PDF opened in the viewer, sends by e-mail from
// the form (a dropped answer pressed again sends once, a duplicate and "Yeniden gönder"), WhatsApp
// with "Gönderdim", and the link service missing from the start.
#include "app/ekranlar/secili_rota.h"
#include "app/ekranlar/teklif/gonder/teklif_gonderim_ekrani.h"
#include "app/ekranlar/teklif/gonder/tkl_gonderim.h"
#include "app/ekranlar/teklif/gonder/tkl_gonderim_parcalari.h"
#include "app/ekranlar/teklif/gonder/tkl_gonderim_sag_panel.h"
#include "app/ekranlar/teklif/gonder/tkl_gonderim_sol_panel.h"
#include "app/ekranlar/teklif/pdf/teklif_pdf_goruntuleyici.h"
#include "app/ekranlar/teklif/teklif_hata.h"
#include "app/ekranlar/teklif/teklif_istemci.h"
#include "app/ekranlar/teklif/tkl_anahtar_defteri.h"
#include "app/ekranlar/teklif/liste/teklif_liste.h"
#include "app/ekranlar/teklif/liste/teklif_sorgusu.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_girdi.h"
#include "demo_sunucu/komut_satiri.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/tiklama.h"

#include <QLabel>
#include <QLineEdit>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_teklif_gonderim_ekrani {

namespace {

// User numbers for DemoOturumu::kur. The tests choose one by what it may do, as the buttons shown
// depend on the user's rights.
constexpr qint64 kSahip = 1;
constexpr qint64 kHazirlayici = 9; // send without the approval right
constexpr qint64 kIzleyici = 10;

// The questions and toasts, recorded; questions answered from a queue (yes when it runs out).
struct Kayit {
    // All kinds of events share one list, told apart by a prefix such as "onay:" or "bildirim:",
    // so their order relative to each other is kept as well.
    QStringList olaylar;
    QList<bool> cevaplar;
    QList<QUrl> acilanlar;

    // Static with the recorder as a parameter, so the pointer sits in the coroutine frame and not
    // in a lambda that may already be gone. The queue is used from the front, one answer per
    // question.
    static QCoro::Task<bool> sor(Kayit *k, QString baslik) {
        k->olaylar << QStringLiteral("onay:") + baslik;
        co_return k->cevaplar.isEmpty() ? true : k->cevaplar.takeFirst();
    }
    // The returned callbacks hold a pointer to this recorder. The tests therefore declare the
    // Kayit before the screen, so that the screen is destroyed first.
    TklGonderimSorulari sorular() {
        return {
            .onay = [this](QWidget *, QString baslik, QString, DpxOnayAyari) { return sor(this, baslik); },
            .bildirim = [this](QWidget *, QString m,
                               QString alt) { olaylar << QStringLiteral("bildirim:") + m + u'|' + alt; },
            .kopyala = [this](QWidget *, QString metin,
                              QString) { olaylar << QStringLiteral("kopya:") + metin; },
            .hata =
                [this](QWidget *, QString b, QString) {
                    olaylar << QStringLiteral("hata:") + b;
                }};
    }
    // Has to be called before anything is opened; until then the container keeps its usual opener.
    // The WhatsApp test uses it to read which addresses were passed on.
    void acici(Kapsayici &k) {
        teklifDisBaglantiProvider(k).ac = [this](const QUrl &u) {
            acilanlar << u;
            return true;
        };
    }
};

// Searches the whole tree below w by object name. It gives null when nothing has that name or the
// widget is of another type, and many checks here rely on that null to prove that a button is
// absent.
template <class T = QWidget> T *bul(QWidget *w, const QString &ad) {
    return w->findChild<T *>(ad);
}

// The heading label has the same name in every section, so the section is found first and the
// label inside it. A missing section gives an empty text, which fails the comparison without a
// crash.
QString bolumBasligi(QWidget *w, const char *bolum) {
    QWidget *b = w->findChild<QWidget *>(QString::fromLatin1(bolum));
    QLabel *l = b ? b->findChild<QLabel *>(QStringLiteral("tk-bolum-baslik")) : nullptr;
    return l ? l->text() : QString();
}

// Counts the row widgets alone. Buttons or labels whose names happen to begin with the same prefix
// are left out by the cast.
int satirSayisi(QWidget *w, const char *onek) {
    int n = 0;
    for (QWidget *c : w->findChildren<QWidget *>())
        n += c->objectName().startsWith(QString::fromLatin1(onek)) && qobject_cast<TklGonderimSatiri *>(c);
    return n;
}

// 12 archived files, 40 e-mail entries (entry 2 without an address), a WhatsApp entry waiting for
// "Gönderdim", an active, a cancelled and an expired link, server texts with markup.
TeklifGonderimVerisi fikstur(bool kararli) {
    Json v{{"arsiv", Json::array()},
           {"gecmis", Json::array()},
           {"linkler", Json::array()},
           {"kararlar", Json::array()}};
    // Twelve files are two more than the panel lists, so the test can tell the shortened list from
    // the full count in the heading.
    for (int i = 1; i <= 12; ++i)
        v["arsiv"].push_back({{"id", i}, {"dosya_adi", "<b>belge</b>.pdf"}, {"boyut_bayt", 1000 * i}});
    for (int i = 1; i <= 40; ++i)
        v["gecmis"].push_back({{"id", i},
                               {"kanal", "eposta"},
                               {"alici_adres", i == 2 ? "" : "a@x.com"},
                               {"durum", "basarisiz"},
                               {"hata_mesaji", "<i>550</i>"}});
    // Put at the front of the history: the panel shows 30 of the 41 entries, and this one has to
    // be among them for its button to be found.
    v["gecmis"].insert(
        v["gecmis"].begin(),
        Json{{"id", 99}, {"kanal", "whatsapp"}, {"alici_adres", "0532"}, {"durum", "hazirlandi"}});
    v["linkler"].push_back({{"id", 1}, {"url", "https://l/1"}});
    v["linkler"].push_back({{"id", 2}, {"url", "https://l/2"}, {"iptal", true}});
    // Expired relative to the fixed clock of sagPanel, which stands at 10 June 2026, so the result
    // does not depend on the day the test runs.
    v["linkler"].push_back({{"id", 3}, {"url", "https://l/3"}, {"gecerlilik_bitis", "2026-01-01 00:00:00"}});
    // Decisions are optional because the panel leaves out the whole section when there are none.
    // The signature name carries markup for the plain text check.
    if (kararli)
        v["kararlar"].push_back({{"olay", "kabul"}, {"imza_ad", "<img src=x>"}});
    return TeklifGonderimVerisi::json(v);
}

// Creates a quote with a customer and one priced line, so that it can be sent without the question
// about empty prices. Each of the two writes gets a key of its own, as they are separate
// operations.
qint64 yeniTeklif(TeklifIstemci &c) {
    Json alanlar{{"cari_id", 201}, {"baslik", "Gönderim ekranı"}};
    const qint64 id = bekle(c.olustur(alanlar, tklAnahtarUret())).id;
    Json kalem{{"urun_adi", "Vida"}, {"miktar", 3}, {"fiyat", 12.5}, {"kdv_orani", 20}};
    bekle(c.kalemEkle(id, kalem, tklAnahtarUret(), {}));
    return id;
}

// Waits until the left panel exists, the check has a result, the form is filled and nothing is
// running. Acting earlier could lose typed input to the defaults still arriving. If the check
// fails there is no result, and the wait ends with false after 10 seconds.
bool hazir(TeklifGonderimEkrani &e) {
    return QTest::qWaitFor(
        [&] { return e.solPanel() && e.akis()->kontrol() && e.akis()->doldu() && !e.akis()->mesgul(); },
        10000);
}

// Asks the server anew and does not read the screen, so it tells how many sends were really
// recorded even when the screen shows an error or has not refreshed.
int gecmisSayisi(DemoOturumu &o, qint64 id) {
    return int(bekle(teklifIstemciProvider(*o.oturum).gonderimVerisi(id)).gecmis.size());
}

} // namespace

// The first two tests build the right panel alone from prepared data, without a server. The others
// start a demo server with a signed-in user, open the whole screen and work it through its
// widgets, waiting on conditions since each send crosses the network. They declare session,
// recorder and screen in that order, so the screen goes first.
class TstTeklifGonderimEkrani : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The right panel by right: the lists' limits under their counts, which rows carry buttons.
    void sagPanel_data() {
        QTest::addColumn<bool>("gonder");
        // The right and the gate are separate: without the right the buttons do not exist, while a
        // closed gate leaves the resend button in place but inactive. The last row has an open
        // gate to show that it does not replace the right.
        QTest::addColumn<bool>("kapiAcik");
        QTest::addColumn<bool>("kararli");
        QTest::newRow("gönderebilir, kapı açık") << true << true << true;
        QTest::newRow("gönderebilir, kapı kapalı") << true << false << false;
        QTest::newRow("gönderemez") << false << true << true;
    }
    void sagPanel() {
        QFETCH(bool, gonder);
        QFETCH(bool, kapiAcik);
        QFETCH(bool, kararli);
        // The panel's input takes the address of this object, so it has to live as long as the
        // panel does.
        const TeklifGonderimVerisi v = fikstur(kararli);
        QStringList olaylar;
        TklSagPanelGirdisi g{
            .belgeId = 7,
            .veri = &v,
            .izinler = {.goruntule = true, .gonder = gonder},
            .kapiAcik = kapiAcik,
            .simdi = QDateTime(QDate(2026, 6, 10), QTime(12, 0)),
            .linkIptal = [&](qint64 id) { olaylar << QStringLiteral("iptal:%1").arg(id); },
            .waOnayla = [&](const TeklifGonderimKaydi &k) { olaylar << QStringLiteral("wa:%1").arg(k.id); },
            .yenidenGonder =
                [&](const TeklifGonderimKaydi &k) {
                    olaylar << QStringLiteral("yeniden:%1").arg(k.id);
                }};
        std::unique_ptr<QWidget> p(tklGonderimSagPaneli(g));
        // High enough to give 10 archive rows and 30 history rows room at once, since the buttons
        // below are really clicked.
        p->resize(520, 4000);
        p->show();
        // The list stops at 10 rows while the heading still tells all 12. The history does the
        // same: 40 e-mails and one WhatsApp entry make 41, of which 30 are shown.
        QCOMPARE(satirSayisi(p.get(), "tk-arsiv-"), 10);
        QCOMPARE(bolumBasligi(p.get(), "tk-bolum-arsiv"), QStringLiteral("PDF arşivi  12"));
        QCOMPARE(satirSayisi(p.get(), "tk-gecmis-"), 30);
        QCOMPARE(bolumBasligi(p.get(), "tk-bolum-gecmis"), QStringLiteral("Bu belgenin gönderimleri  41"));
        QCOMPARE(bool(bul(p.get(), QStringLiteral("tk-bolum-kararlar"))), kararli);
        QCOMPARE(bool(bul(p.get(), QStringLiteral("tk-arsivle"))), gonder);
        // Only the active link can be cancelled; every link with an address can be copied.
        QCOMPARE(bool(bul(p.get(), QStringLiteral("tk-link-iptal-1"))), gonder);
        QVERIFY(!bul(p.get(), QStringLiteral("tk-link-iptal-2")));
        QVERIFY(!bul(p.get(), QStringLiteral("tk-link-iptal-3")));
        QVERIFY(bul(p.get(), QStringLiteral("tk-link-kopyala-2")));
        QCOMPARE(bul<TklGonderimSatiri>(p.get(), QStringLiteral("tk-link-3"))->baslik(),
                 QStringLiteral("#3 · Süresi doldu"));
        // The history: an entry without an address has no resend, the WhatsApp entry its check.
        QVERIFY(!bul(p.get(), QStringLiteral("tk-kayit-yeniden-2")));
        QCOMPARE(bool(bul(p.get(), QStringLiteral("tk-wa-onayla-99"))), gonder);
        // Null without the right to send, so the tooltip and the clicks below are checked just
        // when the right is there.
        auto *yeniden = bul<QAbstractButton>(p.get(), QStringLiteral("tk-kayit-yeniden-1"));
        QCOMPARE(bool(yeniden), gonder);
        if (gonder) {
            QCOMPARE(yeniden->toolTip(), kapiAcik
                                             ? QStringLiteral("Bu alıcılara yeniden gönder (tekrar no artar)")
                                             : QStringLiteral("Önce kontrol engellerini giderin"));
            // The click is made with the gate closed too and must then cause no event. Confirming
            // a WhatsApp send and cancelling a link do not depend on the gate, so both are
            // recorded in either case.
            QVERIFY(tiklandi(yeniden));
            QVERIFY(tiklandi(bul(p.get(), QStringLiteral("tk-wa-onayla-99"))));
            QVERIFY(tiklandi(bul(p.get(), QStringLiteral("tk-link-iptal-1"))));
            QCOMPARE(olaylar, (kapiAcik ? QStringList{"yeniden:1", "wa:99", "iptal:1"}
                                        : QStringList{"wa:99", "iptal:1"}));
        }
        // Server texts are drawn as the characters they are.
        int isaretli = 0;
        // Labels left on automatic format would turn the fixture's tags into formatting. The
        // minimum of 2 keeps the loop from passing without having seen any such label.
        for (QLabel *l : p->findChildren<QLabel *>())
            if (l->text().contains(u'<')) {
                ++isaretli;
                QCOMPARE(l->textFormat(), Qt::PlainText);
            }
        QVERIFY(isaretli >= 2);
    }

    // The check list's states and the section's spinner while a check runs.
    void kontrolListesi_data() {
        QTest::addColumn<int>("durum"); // 0 none, 1 running, 2 failed, 3 a result, 4 a result re-checked
        QTest::addColumn<QString>("metin");
        QTest::newRow("bekleniyor") << 0 << "Kontrol bekleniyor.";
        QTest::newRow("sürüyor") << 1 << "Kontrol ediliyor…";
        QTest::newRow("yapılamadı") << 2 << "Kontrol yapılamadı: Sunucuya ulaşılamıyor.";
        QTest::newRow("sonuç") << 3 << "Kalem yok";
        QTest::newRow("yeniden kontrol") << 4 << "Kalem yok";
    }
    void kontrolListesi() {
        QFETCH(int, durum);
        QFETCH(QString, metin);
        // One blocking finding, and a discount of 12.5 over the threshold of 10 without approval,
        // so the panel has to show the finding and the sentence about the manager's approval.
        TeklifKontrol k = TeklifKontrol::json(Json::parse(
            R"({"engel":1,"uyari":0,"bilgi":0,"bulgular":[{"seviye":"engel","kod":"kalem_yok","mesaj":"Kalem yok"}],
                "onay":{"gerekli":true,"onayli":false,"esik":10,"en_yuksek_iskonto":12.5}})"));
        // The panel takes the failure as an exception pointer. This one is built without any
        // server answer; in the other states it is null.
        const std::exception_ptr hata =
            durum == 2 ? std::make_exception_ptr(TeklifHata::yanittan(std::nullopt, Json(), true)) : nullptr;
        // States 3 and 4 both pass a result, but 4 has a check running as well: the old findings
        // have to stay readable until the new ones arrive.
        TklSagPanelGirdisi g{.kontrol = durum >= 3 ? &k : nullptr,
                             .kontrolHatasi = hata,
                             .kontrolSuruyor = durum == 1 || durum == 4,
                             .veriYukleniyor = true};
        std::unique_ptr<QWidget> p(tklGonderimSagPaneli(g));
        QStringList metinler;
        for (QLabel *l : p->findChildren<QLabel *>())
            metinler << l->text();
        // The labels are joined into one text because the test cares about what is shown and not
        // about which label shows it; on a failure the whole text is printed.
        const QString hepsi = metinler.join(u'\n');
        if (durum == 2)
            QVERIFY2(hepsi.contains(QStringLiteral("Kontrol yapılamadı: ")), qPrintable(hepsi));
        else if (durum < 3)
            QVERIFY2(hepsi.contains(metin), qPrintable(hepsi));
        else
            QVERIFY2(hepsi.contains(metin) && hepsi.contains(QStringLiteral("yönetici onayı gerekir")),
                     qPrintable(hepsi));
        // The section's trailing link, or the spinner while a check runs.
        QCOMPARE(!bul(p.get(), QStringLiteral("tk-tekrar-kontrol")), durum == 1 || durum == 4);
    }

    // The quote with the longest history at both sizes: stacked, then side by side; the lists,
    // the header's way back, an archived PDF opened in the viewer box.
    void ekran() {
        DemoOturumu o(DemoOturumu::ogleAyarlari());
        QVERIFY(o.kur(kSahip));
        TeklifIstemci &c = teklifIstemciProvider(*o.oturum);
        TeklifSorgusu sorgu;
        sorgu.durumKod = QStringLiteral("gonderildi");
        qint64 id = 0;
        // No fixed number is used: the quote is recognised by its 200 history entries, which costs
        // one more request per listed quote. If none matches, id stays 0 and the check below stops
        // the test.
        for (const TeklifSatiri &s : bekle(c.liste(sorgu)).satirlar)
            if (bekle(c.gonderimVerisi(s.id)).gecmis.size() == 200)
                id = s.id;
        QVERIFY(id > 0);
        Kayit k;
        TeklifGonderimEkrani e(*o.oturum, id, k.sorular());
        // Narrow enough for the panels to be stacked. The change to 1400 further down must switch
        // the same open screen to two columns without rebuilding it.
        e.resize(1100, 700);
        e.show();
        QVERIFY(hazir(e));
        QVERIFY(!e.yanYana());
        // The lists are loaded apart from what hazir waits for, so the rows get a wait of their
        // own. 30 rows are shown for 200 entries.
        QVERIFY(QTest::qWaitFor([&] { return satirSayisi(&e, "tk-gecmis-") == 30; }, 5000));
        QCOMPARE(bolumBasligi(&e, "tk-bolum-gecmis"), QStringLiteral("Bu belgenin gönderimleri  200"));
        QVERIFY(bul(&e, QStringLiteral("tk-gonder-kilit")));
        QVERIFY(bul<QLabel>(&e, QStringLiteral("tk-gonder-baslik"))
                    ->text()
                    .startsWith(QStringLiteral("Gönderim merkezi — ")));
        e.resize(1400, 860);
        QVERIFY(QTest::qWaitFor([&] { return e.yanYana(); }, 2000));
        // The defaults: the subject from the server, the message with its placeholder.
        QVERIFY(!e.akis()->konu.isEmpty());
        QVERIFY(e.akis()->mesaj.contains(QStringLiteral("{{link}}")));

        // Takes whichever archive row comes last; the file does not matter, just that a click on a
        // row opens it.
        QWidget *arsiv = nullptr;
        for (QWidget *w : e.findChildren<TklGonderimSatiri *>())
            if (w->objectName().startsWith(QStringLiteral("tk-arsiv-")))
                arsiv = w;
        QVERIFY(tiklandi(arsiv));
        // The PDF has to be fetched first, so the card appears some time after the click.
        QVERIFY(QTest::qWaitFor([&] { return e.window()->findChild<HariciPdfKarti *>() != nullptr; }, 10000));
        QVERIFY(e.window()->findChild<HariciPdfKarti *>()->ozet().startsWith(QStringLiteral("PDF hazır")));

        // The way back goes through the selected route in the session's container, which can be
        // read without the surrounding window: it must lead to the editor of this same quote.
        QVERIFY(tiklandi(bul(&e, QStringLiteral("tk-gonder-geri"))));
        QCOMPARE(o.oturum->al<SeciliRota>().deger(), QStringLiteral("/teklif/duzenle?id=%1").arg(id));
    }

    // From the form: the customer's address and a typed one; the answer dropped, the button pressed
    // again sends the same request once; a third press is a duplicate, "Yeniden gönder" mails anew.
    void epostaGonderimi() {
        DemoOturumu o(DemoOturumu::ogleAyarlari());
        QVERIFY(o.kur(kHazirlayici));
        const qint64 id = yeniTeklif(teklifIstemciProvider(*o.oturum));
        Kayit k;
        TeklifGonderimEkrani e(*o.oturum, id, k.sorular());
        e.resize(1400, 860);
        e.show();
        QVERIFY(hazir(e));
        TklGonderimSolPaneli *sol = e.solPanel();
        e.akis()->alicilar.clear();
        // The line above empties the list directly, which the screen cannot notice. This call
        // removes nothing, the list being empty already, but goes through the flow so that the
        // gate and the button take in the change.
        e.akis()->aliciSil(QString());
        QCOMPARE(e.kapi().engelNedeni, QStringLiteral("En az bir e-posta alıcısı girin."));
        QVERIFY(!sol->anaDugme()->isEnabled());
        // The address is just typed and not confirmed. Valid text in the input is enough to open
        // the gate, and sending moves it into the list, as checked after the first press.
        QTest::keyClicks(sol->aliciGirdisi()->alan(), QStringLiteral("satinalma@ornek.com.tr"));
        QVERIFY(e.kapi().gonderimAcik);
        QVERIFY(sol->anaDugme()->isEnabled());

        // Arms the demo server to carry out the next write under this path and then drop the
        // answer. The path limits it to the send of this quote, and kalan to one time, so the
        // second press gets through.
        demo::DemoAnahtari a;
        a.deger = 1;
        a.yolOneki = QStringLiteral("/teklif/belgeler/%1/gonder").arg(id);
        a.kalan = 1;
        o.sunucu.anahtarlar().yazVeDusur = a;
        QVERIFY(tiklandi(sol->anaDugme()));
        QVERIFY(QTest::qWaitFor([&] { return e.akis()->bildirimHata() && !e.akis()->mesgul(); }, 10000));
        QCOMPARE(e.akis()->alicilar, QStringList{QStringLiteral("satinalma@ornek.com.tr")});
        QVERIFY(bul(&e, QStringLiteral("tk-bildirim")));
        // The screen reports an error, yet the server did record the send. This is the case in
        // which a careless repeat would mail the customer twice.
        QCOMPARE(gecmisSayisi(o, id), 1);
        QVERIFY(QTest::qWaitFor([&] { return sol->anaDugme()->isEnabled(); }, 5000));
        QVERIFY(tiklandi(sol->anaDugme()));
        QVERIFY(QTest::qWaitFor(
            [&] { return !e.akis()->bildirimHata() && !e.akis()->bildirimMetni().isEmpty(); }, 10000));
        // Still 1 after the second press: the repeat went out as the same request, and the server
        // gave its answer without sending again.
        QCOMPARE(gecmisSayisi(o, id), 1);
        QVERIFY(k.olaylar.contains(QStringLiteral("bildirim:Gönderildi|satinalma@ornek.com.tr")));

        QVERIFY(QTest::qWaitFor([&] { return sol->anaDugme()->isEnabled(); }, 5000));
        // The earlier send is settled now, so this press is a new request with the same content.
        // The server refuses it as a duplicate, and the history stays at 1.
        QVERIFY(tiklandi(sol->anaDugme()));
        QVERIFY(QTest::qWaitFor(
            [&] { return bul(&e, QStringLiteral("tk-yeniden-gonder")) && !e.akis()->mesgul(); }, 10000));
        QCOMPARE(gecmisSayisi(o, id), 1);
        QVERIFY(tiklandi(bul(&e, QStringLiteral("tk-yeniden-gonder"))));
        // The count on the server is awaited first, then the rows on the screen, which are
        // refreshed later.
        QVERIFY(QTest::qWaitFor([&] { return gecmisSayisi(o, id) == 2 && !e.akis()->mesgul(); }, 10000));
        QVERIFY(QTest::qWaitFor([&] { return satirSayisi(&e, "tk-gecmis-") == 2; }, 5000));
    }

    // WhatsApp: the click-to-chat address opened, "Gönderdim" marks it; the same number again is a
    // duplicate, and the resend's address on another host is not opened, its answer left pending.
    void whatsapp() {
        DemoOturumu o(DemoOturumu::ogleAyarlari());
        QVERIFY(o.kur(kHazirlayici));
        TeklifIstemci &c = teklifIstemciProvider(*o.oturum);
        const qint64 id = yeniTeklif(c);
        Kayit k;
        // Done before the screen is used, so that no real browser can be opened by the first send.
        k.acici(*o.oturum);
        TeklifGonderimEkrani e(*o.oturum, id, k.sorular());
        e.resize(1100, 700);
        e.show();
        QVERIFY(hazir(e));
        e.akis()->kanalSec(TeklifGonderimAkisi::Whatsapp);
        TklGonderimSolPaneli *sol = e.solPanel();
        QCOMPARE(sol->anaDugme()->etiket(), QStringLiteral("WhatsApp'ta aç"));
        // The field may already hold the customer's number. It is emptied with the keyboard, as a
        // user would, so that the flow hears of the change.
        sol->telefonGirdisi()->alan()->selectAll();
        QTest::keyClick(sol->telefonGirdisi()->alan(), Qt::Key_Backspace);
        // Brackets and blanks are allowed; the digits count. This has 9 of them and is refused,
        // and " 33" completes the 11 digits of 0532 111 22 33.
        QTest::keyClicks(sol->telefonGirdisi()->alan(), QStringLiteral("(0532) 111 22"));
        QCOMPARE(e.kapi().engelNedeni, QStringLiteral("Geçerli bir telefon numarası girin."));
        QTest::keyClicks(sol->telefonGirdisi()->alan(), QStringLiteral(" 33"));
        QVERIFY(e.kapi().gonderimAcik);
        QVERIFY(tiklandi(sol->anaDugme()));
        // The button "Gönderdim" appears once the server has answered and the address was handed
        // to the opener; until it is pressed the send stays unconfirmed.
        QVERIFY(QTest::qWaitFor(
            [&] { return bul(&e, QStringLiteral("tk-wa-gonderdim")) && !e.akis()->mesgul(); }, 10000));
        QCOMPARE(k.acilanlar.size(), 1);
        QCOMPARE(k.acilanlar[0].host(), QStringLiteral("wa.me"));
        QVERIFY(tiklandi(bul(&e, QStringLiteral("tk-wa-gonderdim"))));
        QVERIFY(QTest::qWaitFor([&] { return !e.akis()->waBekleyen() && !e.akis()->mesgul(); }, 10000));
        QCOMPARE(e.akis()->bildirimMetni(), QStringLiteral("WhatsApp gönderimi işaretlendi."));
        QVERIFY(!bul(&e, QStringLiteral("tk-wa-gonderdim")));

        // From here on the demo server hands out addresses on another host. It is switched on
        // after the first send, which needed a good address.
        Json ac{{"wa_baska_host", true}};
        bekle(c.yaz(QStringLiteral("/_demo/teklif"), ac));
        // The same number again within ten minutes is a duplicate; "Yeniden gönder" steps the number.
        QVERIFY(QTest::qWaitFor([&] { return e.kapi().gonderimAcik; }, 5000));
        QVERIFY(tiklandi(sol->anaDugme()));
        QVERIFY(QTest::qWaitFor(
            [&] { return bul(&e, QStringLiteral("tk-yeniden-gonder")) && !e.akis()->mesgul(); }, 10000));
        // A duplicate opens nothing, so the count stays at the one address from the first send.
        QCOMPARE(k.acilanlar.size(), 1);
        QVERIFY(tiklandi(bul(&e, QStringLiteral("tk-yeniden-gonder"))));
        QVERIFY(QTest::qWaitFor([&] { return e.akis()->bildirimHata() && !e.akis()->mesgul(); }, 10000));
        QCOMPARE(e.akis()->bildirimMetni(), QStringLiteral("WhatsApp bağlantısı açılamadı."));
        // The resend was accepted, but its address is on a foreign host: nothing further is
        // opened, and "Gönderdim" is offered again because the new entry is still waiting.
        QCOMPARE(k.acilanlar.size(), 1);
        QVERIFY(bul(&e, QStringLiteral("tk-wa-gonderdim")));
    }

    // The viewer: the form shows, nothing can be sent, archived or cancelled; an old revision
    // warns and leads to the newer one's send centre.
    void izleyici() {
        DemoOturumu o(DemoOturumu::ogleAyarlari());
        QVERIFY(o.kur(kIzleyici));
        TeklifIstemci &c = teklifIstemciProvider(*o.oturum);
        qint64 id = 0, yeni = 0;
        // Looks for an older revision that a newer one has replaced. Quotes below revision 1 have
        // no predecessor and are skipped; for the others, each revision but the row itself is read
        // until one names its newer version.
        for (const TeklifSatiri &s : bekle(c.liste(TeklifSorgusu())).satirlar) {
            if (s.revizyon < 1)
                continue;
            for (const TeklifRevizyon &r : bekle(c.revizyonlar(s.id)))
                if (r.id != s.id && bekle(c.detay(r.id)).yeniSurum) {
                    id = r.id;
                    yeni = bekle(c.detay(r.id)).yeniSurum->id;
                    break;
                }
            // The break above leaves just the inner loop; this one ends the search over the quotes
            // as well.
            if (id)
                break;
        }
        QVERIFY(id > 0 && yeni > 0);
        Kayit k;
        TeklifGonderimEkrani e(*o.oturum, id, k.sorular());
        e.resize(1100, 700);
        e.show();
        QVERIFY(hazir(e));
        QCOMPARE(e.kapi().engelNedeni, QStringLiteral("Gönderim yetkiniz yok."));
        QVERIFY(!e.solPanel()->anaDugme()->isEnabled());
        // The reason is repeated as the button's tooltip, so a user who sees a disabled button can
        // find out why.
        QCOMPARE(e.solPanel()->anaDugme()->toolTip(), QStringLiteral("Gönderim yetkiniz yok."));
        // The absence checks below would also pass on a panel that has not loaded yet, so the
        // history section is awaited first.
        QVERIFY(QTest::qWaitFor([&] { return bul(&e, QStringLiteral("tk-bolum-gecmis")); }, 5000));
        QVERIFY(!bul(&e, QStringLiteral("tk-arsivle")));
        // The ids of the links and entries are not known here, so every widget is compared by the
        // beginning of its name.
        for (QWidget *w : e.findChildren<QWidget *>())
            QVERIFY2(!w->objectName().startsWith(QStringLiteral("tk-link-iptal-")) &&
                         !w->objectName().startsWith(QStringLiteral("tk-kayit-yeniden-")),
                     qPrintable(w->objectName()));
        QWidget *uyari = bul(&e, QStringLiteral("tk-yeni-surum"));
        QVERIFY(uyari);
        // The warning's button leads to the send centre of the newer revision, not to its editor.
        QVERIFY(tiklandi(uyari->findChild<DpxDugme *>()));
        QCOMPARE(o.oturum->al<SeciliRota>().deger(), QStringLiteral("/teklif/gonder?id=%1").arg(yeni));
    }

    // The stand-in started without the link service: a send asks whether to go without a link, a
    // yes sends with "link_ekle" false; the link channel is closed with its notice.
    void baglantisiz() {
        // Checks that the command line switch reaches the setting; "x" takes the place of the
        // program name. The session below sets the same field directly.
        QVERIFY(demo::komutSatiriniCoz({QStringLiteral("x"), QStringLiteral("--teklif-baglantisiz")})
                    .ayarlar.teklifBaglantisiz);
        demo::DemoSunucuAyarlari ayar = DemoOturumu::ogleAyarlari();
        // Set before the session is built, because the settings are handed over in its
        // constructor.
        ayar.teklifBaglantisiz = true;
        DemoOturumu o(ayar);
        QVERIFY(o.kur(kHazirlayici));
        const qint64 id = yeniTeklif(teklifIstemciProvider(*o.oturum));
        Kayit k;
        TeklifGonderimEkrani e(*o.oturum, id, k.sorular());
        e.resize(1100, 700);
        e.show();
        QVERIFY(hazir(e));
        e.akis()->alicilar = {QStringLiteral("a@ornek.com")};
        e.akis()->kanalSec(TeklifGonderimAkisi::Eposta);
        QVERIFY(tiklandi(e.solPanel()->anaDugme()));
        // The recorder has no queued answers, so the question gets a yes and the send is repeated
        // without a link. One entry in the history means that the refused first attempt left none
        // behind.
        QVERIFY(QTest::qWaitFor([&] { return gecmisSayisi(o, id) == 1 && !e.akis()->mesgul(); }, 10000));
        QCOMPARE(k.olaylar.first(), QStringLiteral("onay:Güvenli bağlantı eklenemiyor"));
        // The flow remembers the missing service, so the link channel selected next is closed at
        // once, without another request to find out.
        QVERIFY(e.akis()->baglantiYok());
        QVERIFY(!e.akis()->linkEkle);
        e.akis()->kanalSec(TeklifGonderimAkisi::Baglanti);
        // The notice and the link option exist in every channel and are just shown or hidden, so
        // visibility is compared here and not presence.
        QVERIFY(bul(&e, QStringLiteral("tk-baglanti-kapali"))->isVisible());
        QVERIFY(!bul(&e, QStringLiteral("tk-link-ekle"))->isVisible());
        QVERIFY(!e.kapi().gonderimAcik);
        QVERIFY(!e.solPanel()->anaDugme()->isEnabled());
    }
};

} // namespace tst_teklif_gonderim_ekrani

#include "tests/destek/test_kaydi.h"
// As the test class is declared in this .cpp file, its moc output is included right after the main
// function.
QTEST_MAIN(tst_teklif_gonderim_ekrani::TstTeklifGonderimEkrani)
#include "tst_teklif_gonderim_ekrani.moc"
