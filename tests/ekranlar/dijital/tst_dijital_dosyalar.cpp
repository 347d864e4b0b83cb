// The file archive: the add dialog's checks and limits, the suggested category and the link rule
// as tables; an upload run against the stand-in (one at a time, a refused right ends it, a lost
// answer marks its row uncertain and goes again only after the question, under the same id, so
// the file is stored once); the archive screen's route filter and an old list's file read again
// before it opens.
#include "app/ekranlar/dijital/dijital_istemci.h"
#include "app/ekranlar/dijital/dosya/dijital_dosya_ekle_penceresi.h"
#include "app/ekranlar/dijital/dosya/dijital_dosyalar_ekrani.h"
#include "app/ekranlar/dijital/dosya/dj_dosya_adayi.h"
#include "app/ekranlar/dijital/dosya/dj_dosya_verisi.h"
#include "app/ekranlar/ortak/yazma_akisi.h"
#include "app/kit/dpx_form_penceresi.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_secici.h"
#include "demo_sunucu/demo_saat.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"

#include <nlohmann/json.hpp>

#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_dijital_dosyalar {

namespace {

// 64-bit, so the limits built from it, and one byte past them, are computed and passed as qint64
// like the sizes in the tables.
constexpr qint64 kMiB = 1024 * 1024;
// Account ids handed to kur(). Uploads by kSahip are accepted, while kIzleyici can read the
// archive but has its first upload refused for lack of the right.
constexpr qint64 kSahip = 1, kIzleyici = 171;

// A demo session with the archive helpers the upload and screen tests share. The counts come
// either from a fresh read of the archive or from the session's request log, so a test can check
// what was stored apart from what was sent.
struct Ortam : DemoOturumu {
    using DemoOturumu::DemoOturumu;
    DijitalIstemci &istemci() { return dijitalIstemciProvider(*oturum); }
    void anahtar(const Json &ayar) {
        QString hata;
        QVERIFY2(sunucu.anahtarlar().guncelle(ayar, &hata), qPrintable(hata));
    }
    // Reads the archive again on each call, so a count taken after an upload sees the new state.
    // The tests pass 0 to read the files of all clients.
    DjDosyaVerisi liste(qint64 cari) { return bekle(dosyaVerisi(istemci(), cari, QString())); }
    // Adds 1 for each exact name match, so a file stored twice under one name gives 2 and fails
    // the checks that expect 1.
    int adet(qint64 cari, const QString &ad) {
        int n = 0;
        for (const DjDosya &d : liste(cari).liste.dosyalar)
            n += d.dosyaAdi == ad;
        return n;
    }
    // Counts the log entries that contain the upload path. A request whose answer was lost is
    // counted too, which is why kayipYuklemeBirKez expects 4 for three files.
    int yuklemeIstegi() const {
        return int(istekler.filter(QStringLiteral("/dijital/dosyalar/yukle")).size());
    }
};

// Writes a file of the given size filled with 'x', so only its name and size are realistic.
// Returns an empty path if it can't be opened. The QFile closes on return, which flushes the bytes
// before anyone reads the size. The directory must outlive every use of the path, as QTemporaryDir
// deletes its contents when destroyed.
QString dosyaYaz(const QTemporaryDir &k, const QString &ad, qint64 boyut) {
    const QString yol = k.filePath(ad);
    QFile f(yol);
    if (!f.open(QIODevice::WriteOnly))
        return {};
    f.write(QByteArray(int(boyut), 'x'));
    return yol;
}

} // namespace

// Qt Test runs each private slot as a test. A slot named X_data fills the table for X, which runs
// once per row and fetches the columns by name, so a column and its QFETCH variable must keep the
// same name.
class TstDijitalDosyalar : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void adayDenetimi_data() {
        QTest::addColumn<QString>("yol");
        QTest::addColumn<qint64>("boyut");  // -1: read from disk
        QTest::addColumn<int>("onceki");    // candidates already listed
        QTest::addColumn<QString>("mesaj"); // "" : accepted; "-": skipped without a message
        // Limits by kind: images 8 MiB, videos 60 MiB, documents 15 MiB. Each is inclusive: an
        // image of 8388608 bytes is accepted, one of 8388609 is refused.
        const qint64 g = 8 * kMiB, v = 60 * kMiB, b = 15 * kMiB;
        QTest::newRow("görsel sınırda, büyük harf") << "/t/a.PNG" << g << 0 << "";
        // The message quotes the limit, not the file's own size, so it reads 8,0 MB for a file one
        // byte over.
        QTest::newRow("görsel sınırı aşan") << "/t/a.PNG" << g + 1 << 0 << "a.PNG: 8,0 MB sınırını aşıyor";
        QTest::newRow("webp küçük") << "/t/k.webp" << qint64(10) << 0 << "";
        QTest::newRow("video sınırda") << "/t/v.mp4" << v << 0 << "";
        QTest::newRow("video aşan") << "/t/v.WebM" << v + 1 << 0 << "v.WebM: 60,0 MB sınırını aşıyor";
        QTest::newRow("belge sınırda") << "/t/s.docx" << b << 0 << "";
        QTest::newRow("belge aşan") << "/t/s.pdf" << b + 1 << 0 << "s.pdf: 15,0 MB sınırını aşıyor";
        QTest::newRow("uzantısız") << "/t/README" << qint64(5) << 0 << "README: desteklenmeyen tür";
        QTest::newRow("başka tür") << "/t/kur.exe" << qint64(5) << 0 << "kur.exe: desteklenmeyen tür";
        QTest::newRow("boş") << "/t/bos.png" << qint64(0) << 0 << "bos.png: dosya boş";
        // The -1 is turned into an absent size in adayDenetimi, which makes the check go to the
        // disk. The folder does not exist, so the size can't be read.
        QTest::newRow("okunamayan") << "/yok/klasor/x.png" << qint64(-1) << 0 << "x.png: okunamadı";
        QTest::newRow("ters bölü adın parçası") << "/t/a\\b.png" << qint64(9) << 0 << "";
        // This path equals the first of the three entries adayDenetimi lists beforehand. The
        // repeat is dropped, the list stays at 3 and no message is given.
        QTest::newRow("aynı yol sessizce") << "/t/onceki-0.png" << qint64(9) << 3 << "-";
        // The limit counts what is already listed, not just the new batch: 9 + 1 = 10 is accepted,
        // and the next row's 10 + 1 = 11 is refused.
        QTest::newRow("onuncu") << "/t/yeni.png" << qint64(9) << 9 << "";
        QTest::newRow("on birinci") << "/t/yeni.png" << qint64(9) << 10
                                    << "En fazla 10 dosya birlikte yüklenebilir";
    }
    void adayDenetimi() {
        QFETCH(QString, yol);
        QFETCH(qint64, boyut);
        QFETCH(int, onceki);
        QFETCH(QString, mesaj);
        QList<DjDosyaAdayi> adaylar;
        quint64 sayac = 0;
        QList<DjSecilenDosya> ilk;
        // Fills the list through the same function, so the earlier entries are real candidates.
        // They must all be accepted, otherwise the counts below would be measured from a wrong
        // start.
        for (int i = 0; i < onceki; ++i)
            ilk.append({QStringLiteral("/t/onceki-%1.png").arg(i), 100});
        QVERIFY(djAdaylariEkle(adaylar, ilk, sayac).isEmpty());
        const QStringList m =
            djAdaylariEkle(adaylar, {{yol, boyut < 0 ? std::nullopt : std::optional<qint64>(boyut)}}, sayac);
        if (mesaj.isEmpty() || mesaj == u"-") {
            QVERIFY2(m.isEmpty(), qPrintable(m.join(u'|')));
            // An accepted file makes the list one longer; a silently skipped one leaves it as it
            // was. Without this check the two cases would look alike, since neither gives a
            // message.
            QCOMPARE(adaylar.size(), onceki + (mesaj.isEmpty() ? 1 : 0));
        } else {
            QCOMPARE(m, QStringList{mesaj});
            QCOMPARE(adaylar.size(), onceki);
        }
        if (mesaj.isEmpty()) {
            QCOMPARE(adaylar.last().ad, QFileInfo(yol).fileName());
            // A new candidate starts as waiting; yukle() is what moves it on.
            QCOMPARE(adaylar.last().durum, QStringLiteral("bekliyor"));
        }
    }

    // Twelve good files: ten join, one message; the batch after the limit is not looked at.
    void onIkiDosya() {
        QList<DjDosyaAdayi> adaylar;
        quint64 sayac = 0;
        QList<DjSecilenDosya> l;
        for (int i = 0; i < 12; ++i)
            l.append({QStringLiteral("/t/%1.jpg").arg(i), 1000});
        l.append({QStringLiteral("/t/kotu.exe"), 1}); // after the limit: never examined
        const QStringList m = djAdaylariEkle(adaylar, l, sayac);
        QCOMPARE(adaylar.size(), 10);
        // The exact one-entry list proves two things: the eleventh and twelfth files share a
        // single message, and the .exe adds no message about its type.
        QCOMPARE(m, QStringList{QStringLiteral("En fazla 10 dosya birlikte yüklenebilir")});
    }

    // Kilobytes are rounded up to a whole number, so 1025 bytes, just over 1 KB, reads 2 KB. The
    // unit is chosen from the byte count before rounding: 1048575 bytes gives 1024 KB, and one
    // byte more gives 1,0 MB. Megabytes carry one decimal after a comma.
    void boyutVeKategori_data() {
        QTest::addColumn<qint64>("bayt");
        QTest::addColumn<QString>("metin");
        QTest::newRow("1 bayt") << qint64(1) << "1 KB";
        QTest::newRow("1025 bayt yukarı") << qint64(1025) << "2 KB";
        QTest::newRow("MiB altı") << kMiB - 1 << "1024 KB";
        QTest::newRow("MiB") << kMiB << "1,0 MB";
        QTest::newRow("sekiz") << 8 * kMiB << "8,0 MB";
        // Multiplied before it is divided, so the integer result is exact: 1048576 * 5 / 2 =
        // 2621440 bytes, which is 2,5 MB.
        QTest::newRow("iki buçuk") << kMiB * 5 / 2 << "2,5 MB";
    }
    void boyutVeKategori() {
        QFETCH(qint64, bayt);
        QFETCH(QString, metin);
        QCOMPARE(djBoyutMetni(bayt), metin);
    }

    // The suggestion goes by extension: ogg counts as video, pdf has a category of its own, and
    // docx falls to the general one.
    void onerilenKategori() {
        QCOMPARE(djOnerilenKategori(QStringLiteral("jpeg")), QStringLiteral("gorsel"));
        QCOMPARE(djOnerilenKategori(QStringLiteral("ogg")), QStringLiteral("video"));
        QCOMPARE(djOnerilenKategori(QStringLiteral("pdf")), QStringLiteral("pdf"));
        QCOMPARE(djOnerilenKategori(QStringLiteral("docx")), QStringLiteral("diger"));
        // In the dialog: the first candidate's kind until the user picks one by hand.
        Kapsayici k(nullptr);
        DijitalDosyaEklePenceresi p(k, {{QStringLiteral("A"), 5}}, djVarsayilanDosyaKategorileri(), 5);
        QCOMPARE(p.cariId(), 5);
        // The link category must not be offered for uploads, because links are added in the
        // dialog's other mode.
        QVERIFY(std::none_of(p.yuklemeKategorileri().cbegin(), p.yuklemeKategorileri().cend(),
                             [](const auto &c) { return c.first == djLinkKategorisi(); }));
        // The mp4 comes first, so the category is video although an image follows it in the same
        // batch.
        p.ekle({{QStringLiteral("/t/film.mp4"), 100}, {QStringLiteral("/t/a.png"), 100}});
        QCOMPARE(p.kategori(), QStringLiteral("video"));
        // From here on the choice is the user's: the pdf added next must not pull the category
        // back to a suggestion.
        p.kategoriSec(QStringLiteral("logo"));
        p.ekle({{QStringLiteral("/t/b.pdf"), 100}});
        QCOMPARE(p.kategori(), QStringLiteral("logo"));
        // A client the options lack is no choice.
        DijitalDosyaEklePenceresi q(k, {{QStringLiteral("A"), 5}}, djVarsayilanDosyaKategorileri(), 9);
        // 9 is not among the options, so the dialog falls back to 0, its value for no client
        // chosen. Keeping 9 would let an upload go to a client the user never saw in the list.
        QCOMPARE(q.cariId(), 0);
        // The mode switch keeps the link's fields.
        q.modSec(1);
        q.linkAdi()->setMetin(QStringLiteral("Tasarım"));
        q.modSec(0);
        QCOMPARE(q.linkAdi()->metin(), QStringLiteral("Tasarım"));
    }

    void linkKurali_data() {
        QTest::addColumn<QString>("adres");
        QTest::addColumn<QString>("hata");
        const QString sema =
            QStringLiteral("Yalnız http:// ya da https:// ile başlayan geçerli bir bağlantı girin.");
        QTest::newRow("https") << "https://www.figma.com/file/abc"
                               << "";
        // Spaces around the address are ignored, whereas a space inside it, as in a later row,
        // makes it invalid.
        QTest::newRow("http, boşluklu") << "  http://ornek.com/a  "
                                        << "";
        QTest::newRow("büyük harf şema") << "HTTPS://ornek.com"
                                         << "";
        QTest::newRow("boş") << "   " << sema;
        QTest::newRow("ftp") << "ftp://ornek.com/x" << sema;
        QTest::newRow("javascript") << "javascript:alert(1)" << sema;
        QTest::newRow("hostsuz") << "https://" << sema;
        // The part before the @ can be taken for the host, while a browser goes to the host after
        // it. An address with a user part is therefore refused.
        QTest::newRow("kullanıcı kısmı") << "https://panel@kotu.example/x" << sema;
        QTest::newRow("şemasız") << "www.figma.com/file" << sema;
        QTest::newRow("boşluk içinde") << "https://orn ek.com" << sema;
        const QString on = QStringLiteral("https://ornek.com/");
        // The limit is on the whole address and is inclusive. The prefix has 18 characters, so 482
        // more make 500 and pass; the next row adds 483 and gets the length message instead of the
        // scheme one.
        QTest::newRow("500") << on + QString(500 - on.size(), u'a') << "";
        QTest::newRow("501") << on + QString(501 - on.size(), u'a')
                             << "Bağlantı en fazla 500 karakter olabilir.";
    }
    void linkKurali() {
        QFETCH(QString, adres);
        QFETCH(QString, hata);
        // An accepted address yields no error, which value_or turns into the empty text those rows
        // expect.
        QCOMPARE(djLinkHatasi(adres).value_or(QString()), hata);
    }

    void acilirAdres_data() {
        QTest::addColumn<QString>("adres");
        QTest::addColumn<bool>("acilir");
        QTest::newRow("https") << "https://x.example/a?b=1" << true;
        QTest::newRow("http") << "http://127.0.0.1:8080/demo/dijital-dosya/a.png?son=1" << true;
        QTest::newRow("data") << "data:image/png;base64,AAAA" << false;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("kullanıcılı") << "https://a@b.example/" << false;
        QTest::newRow("büyük harf") << "HTTPS://b.example/" << false;
        QTest::newRow("boş") << "" << false;
    }
    void acilirAdres() {
        QFETCH(QString, adres);
        QFETCH(bool, acilir);
        QCOMPARE(djDosyaAdresiAcilir(adres), acilir);
    }

    void listeOkuma() {
        const QUrl kok(QStringLiteral("https://panel.example"));
        // The answer's fields vary in form: is_link can come as the text "1", a stored path is
        // relative and is joined to the server's root, and a link's url may have spaces around it.
        // A size of 0 is shown as no text.
        Json veri{{"items", Json::array({{{"id", 1}, {"dosya_yolu", "/u/a.png"}, {"dosya_boyutu", 0}},
                                         {{"id", 2}, {"is_link", "1"}, {"url", " https://figma.com/x "}}})}};
        const DjDosyaListesi l = DjDosyaListesi::json(veri, kok);
        QCOMPARE(l.dosyalar.size(), 2);
        QCOMPARE(djAcilacakUrl(l.dosyalar[0]), QStringLiteral("https://panel.example/u/a.png"));
        QCOMPARE(l.dosyalar[0].boyutMetni(), QString());
        QCOMPARE(djAcilacakUrl(l.dosyalar[1]), QStringLiteral("https://figma.com/x"));
        QVERIFY(l.kategoriler.isEmpty());
        // A null cari_id falls back to id, which may be text, and the name is trimmed. An id of 0
        // is no client and is dropped. 3.9 is cut to 3 and kept without a name, so three entries
        // give two clients.
        const QList<DjDosyaCarisi> c =
            djDosyaCarileri(Json::array({{{"cari_id", nullptr}, {"id", "7"}, {"ad", " Yedi "}},
                                         {{"cari_id", 0}, {"ad", "Sıfır"}},
                                         {{"cari_id", 3.9}}}));
        QCOMPARE(c, (QList<DjDosyaCarisi>{{QStringLiteral("Yedi"), 7}, {QString(), 3}}));
        QCOMPARE(djDosyaGunu(QStringLiteral("2026-03-05 14:07:00")), QStringLiteral("05.03.2026"));
        // A date that can't be read is shown as it came; only an empty one becomes a dash.
        QCOMPARE(djDosyaGunu(QStringLiteral("0000-00-00 00:00:00")), QStringLiteral("0000-00-00 00:00:00"));
        QCOMPARE(djDosyaGunu(QString()), QStringLiteral("—"));
        DjDosya d;
        d.yukleyenAd = QStringLiteral("Selin");
        // The surname is read from the raw answer kept in ham, while the first name has a field of
        // its own.
        d.ham = Json{{"yukleyen_soyad", "Aydın"}};
        QCOMPARE(djYukleyen(d), QStringLiteral("Selin Aydın"));
    }

    // Three files in one run: never two at a time; the lost answer of the first marks it
    // uncertain, the others are stored; the next "Yükle" asks first and sends it under the same
    // id, and the stand-in keeps it once.
    void kayipYuklemeBirKez() {
        Ortam o;
        QVERIFY(o.kur(kSahip));
        const DjDosyaVerisi v = o.liste(0);
        QVERIFY(!v.cariler.isEmpty());
        const qint64 cari = v.cariler.first().id;
        QTemporaryDir k;
        const QStringList adlar{QStringLiteral("kayip-yukleme.png"), QStringLiteral("ikinci.pdf"),
                                QStringLiteral("ucuncu.mp4")};
        QList<DjSecilenDosya> dosyalar;
        for (const QString &ad : adlar)
            dosyalar.append({dosyaYaz(k, ad, 2048)});
        int sorular = 0;
        QStringList hatalar;
        // Declared after the session and the two collectors, so it is destroyed before them and
        // takes the dialog along. The dialog's callbacks hold those collectors by reference.
        QWidget ust;
        auto *p = new DijitalDosyaEklePenceresi(*o.oturum, v.cariler, v.kategoriler, cari, &ust);
        // Stands in for the message window, which would otherwise wait for a user. Only the title
        // is kept here.
        p->hataGosterAyarla([&hatalar](QString b, QString) -> QCoro::Task<> {
            hatalar << b;
            co_return;
        });
        // Answers yes to the question about sending again, and counts how often it is asked.
        p->soruAyarla([&sorular](QString, QStringList) -> QCoro::Task<bool> {
            ++sorular;
            co_return true;
        });
        p->ekle(dosyalar);
        QCOMPARE(p->adaylar().size(), 3);
        int enFazla = 0;
        QTimer izci;
        // Samples the rows every millisecond while bekle() runs the event loop. The later check
        // wants exactly 1: a 2 means two files overlapped, and a 0 means the timer never saw an
        // upload running.
        QObject::connect(&izci, &QTimer::timeout, [&] {
            enFazla = std::max<int>(
                enFazla, int(std::count_if(p->adaylar().cbegin(), p->adaylar().cend(),
                                           [](const auto &a) { return a.durum == u"yukleniyor"; })));
        });
        izci.start(1);
        o.anahtar(Json{{"yaz_ve_dusur", true}, {"yol_oneki", "/dijital/dosyalar/yukle"}, {"kalan", 1}});
        bekle(p->yukle());
        izci.stop();
        QCOMPARE(enFazla, 1);
        QCOMPARE(p->adaylar()[0].durum, QStringLiteral("hata"));
        // The state alone says only that the row failed. This flag tells a lost answer, where the
        // file may be stored, from a plain refusal. Unlike a refused right, it does not stop the
        // files behind it.
        QVERIFY(p->adaylar()[0].belirsiz);
        QCOMPARE(p->adaylar()[1].durum, QStringLiteral("tamam"));
        QCOMPARE(p->adaylar()[2].durum, QStringLiteral("tamam"));
        QCOMPARE(hatalar, QStringList{QStringLiteral("Bazı dosyalar yüklenemedi")});
        // Copied now, so the second run can be shown to have kept the same id.
        const QString kimlik = p->adaylar()[0].kimlik;
        // The row's own flow, looked up by the row's key, must still hold its record after the
        // lost answer; the repeat depends on it.
        QVERIFY(p->yuklemeAkisi(p->adaylar()[0].anahtar)->kayitli());
        QCOMPARE(o.adet(cari, adlar[0]), 1); // stored though the answer was lost
        // A changed category does not change what the uncertain file goes again with.
        p->kategoriSec(QStringLiteral("rapor"));
        // The second run takes up only the uncertain row. The two finished ones are passed over,
        // so a single question is asked.
        bekle(p->yukle());
        QCOMPARE(sorular, 1);
        QCOMPARE(p->adaylar()[0].durum, QStringLiteral("tamam"));
        QCOMPARE(p->adaylar()[0].kimlik, kimlik);
        QCOMPARE(o.adet(cari, adlar[0]), 1);
        QCOMPARE(o.adet(cari, adlar[1]), 1);
        QCOMPARE(o.yuklemeIstegi(), 4); // three, then the one again; the stored two never resent
    }

    // A file's name in the add dialog's row, in the window as a user has it at 1100 × 700: drawn
    // in its true order, as characters, a long one cut in its middle; the category box and the
    // row's remove button stay in the window.
    void adayAdlari_data() {
        QTest::addColumn<QString>("ad");
        QTest::addColumn<QString>("gorunen");
        // 184 characters, too long for the row at this window size but still within the 255-byte
        // name limit common to file systems, so the file can really be created.
        QTest::newRow("uzun") << QString(180, u'k') + QStringLiteral(".png")
                              << QString(180, u'k') + QStringLiteral(".png");
        // The name holds a right-to-left override and its closing mark, which would show part of
        // it reversed and could hide the true ending. The row must show the text without both
        // marks, in stored order.
        QTest::newRow("sağdan sola") << QStringLiteral("\u202Eteser\u202Cgnp.exe.png")
                                     << QStringLiteral("tesergnp.exe.png");
        // A label left to detect the format could treat this name as markup and lose characters,
        // hence the plain text check in adayAdlari.
        QTest::newRow("biçim") << QStringLiteral("<b>kalın<b> & <img src=x>.png")
                               << QStringLiteral("<b>kalın<b> & <img src=x>.png");
    }
    void adayAdlari() {
        QFETCH(QString, ad);
        QFETCH(QString, gorunen);
        Ortam o;
        QVERIFY(o.kur(kSahip));
        const DjDosyaVerisi v = o.liste(0);
        QTemporaryDir k;
        const QString yol = dosyaYaz(k, ad, 2048);
        QVERIFY(!yol.isEmpty());
        QWidget ust;
        ust.resize(1100, 700);
        // The window must really be shown: visibility and the visible region mean nothing for a
        // hidden one.
        ust.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ust));
        QPointer<DijitalDosyaEklePenceresi> g;
        // The task is kept but not awaited, since it ends only with the dialog. The acildi
        // callback hands out the dialog, and the QPointer turns null if the dialog is deleted.
        auto gorev = dijitalDosyaEkle(&ust, *o.oturum, v.cariler, v.kategoriler, v.cariler.first().id,
                                      {.acildi = [&g](DijitalDosyaEklePenceresi *p) {
                                          g = p;
                                      }});
        QTRY_VERIFY(g && g->isVisible());
        // No size is given, so it is read from the file written above.
        g->ekle({{yol}});
        QCOMPARE(g->adaylar().size(), 1);
        // Gives the new row time to be laid out before its text and position are read.
        QTest::qWait(20);
        auto *etiket = g->findChild<QLabel *>(QStringLiteral("adayAdi"));
        QVERIFY(etiket && etiket->isVisible());
        QCOMPARE(etiket->textFormat(), Qt::PlainText);
        const QString cizilen = etiket->text();
        // Either the whole name is drawn, or it is cut with an ellipsis and still ends in .png, so
        // the file's type stays readable.
        QVERIFY2(cizilen == gorunen ||
                     (cizilen.contains(QStringLiteral("…")) && cizilen.endsWith(QStringLiteral(".png"))),
                 qPrintable(cizilen));
        const auto pencerede = [&](const char *ad) {
            auto *w = g->findChild<QWidget *>(QString::fromLatin1(ad));
            if (!w || !w->isVisible())
                return false;
            // Two checks are needed. The first places the widget inside the outer window; the
            // second compares it with the visible part of the dialog, which catches a widget that
            // a surrounding container cuts off.
            const QRect r(w->mapTo(&ust, QPoint(0, 0)), w->size());
            return ust.rect().contains(r) &&
                   g->visibleRegion().boundingRect().contains(QRect(w->mapTo(g, QPoint(0, 0)), w->size()));
        };
        QVERIFY(pencerede("kategoriSecici"));
        QVERIFY(pencerede("adayCikar"));
        QVERIFY(pencerede("adaySatirlari"));
        // Ends the dialog without a result, as nothing is uploaded in this test.
        g->window()->findChild<DpxFormPenceresi *>()->bitir(false);
    }

    // A refused right ends the run: the first fails, the rest stay waiting and are not sent.
    void yetkiRetiKosuyuBitirir() {
        Ortam o;
        QVERIFY(o.kur(kIzleyici));
        const DjDosyaVerisi v = o.liste(0);
        QTemporaryDir k;
        QStringList hatalar;
        DijitalDosyaEklePenceresi p(*o.oturum, v.cariler, v.kategoriler, v.cariler.first().id);
        p.hataGosterAyarla([&hatalar](QString b, QString) -> QCoro::Task<> {
            hatalar << b;
            co_return;
        });
        p.ekle({{dosyaYaz(k, QStringLiteral("a.png"), 10)}, {dosyaYaz(k, QStringLiteral("b.png"), 10)}});
        bekle(p.yukle());
        QCOMPARE(p.adaylar()[0].durum, QStringLiteral("hata"));
        QCOMPARE(p.adaylar()[0].hata, QStringLiteral("Bu işlem için yetkiniz yok."));
        // Still waiting, not failed: the same refusal would meet every later file, so the run
        // stops and leaves them untouched.
        QCOMPARE(p.adaylar()[1].durum, QStringLiteral("bekliyor"));
        QCOMPARE(o.yuklemeIstegi(), 1);
        QCOMPARE(hatalar, QStringList{QStringLiteral("Dosya yüklenemedi")});
    }

    // Without a client nothing is sent, in either mode; a link goes once and closes the dialog.
    void musteriSizVeLink() {
        Ortam o;
        QVERIFY(o.kur(kSahip));
        const DjDosyaVerisi v = o.liste(0);
        QStringList hatalar;
        QWidget ust;
        // 0 is no client, the state a user starts from when the screen has no client filter.
        auto *p = new DijitalDosyaEklePenceresi(*o.oturum, v.cariler, v.kategoriler, 0, &ust);
        p->hataGosterAyarla([&hatalar](QString b, QString) -> QCoro::Task<> {
            hatalar << b;
            co_return;
        });
        p->ekle({{QStringLiteral("/t/a.png"), 10}});
        bekle(p->yukle());
        p->modSec(1);
        // The address is still empty here, yet the message is about the client: that check comes
        // before the one on the link.
        bekle(p->linkEkle());
        QCOMPARE(hatalar,
                 (QStringList{QStringLiteral("Müşteri seçilmedi"), QStringLiteral("Müşteri seçilmedi")}));
        // Counts every POST in the log, so neither the upload nor the link slipped through on
        // either path.
        QCOMPARE(o.istekler.filter(QStringLiteral("POST")).size(), 0);
        const qint64 cari = v.cariler.first().id;
        p->cariSec(cari);
        p->linkAdresi()->setMetin(QStringLiteral("ftp://x"));
        bekle(p->linkEkle());
        // A bad address is reported at its field and not in the message window, which is why
        // hatalar still has two entries at the end.
        QCOMPARE(p->linkHatasi(),
                 QStringLiteral("Yalnız http:// ya da https:// ile başlayan geçerli bir bağlantı girin."));
        p->linkAdresi()->setMetin(QStringLiteral("https://www.figma.com/file/yeni-tasarim"));
        p->linkAdi()->setMetin(QStringLiteral("Yeni tasarım"));
        // A stored link closes the dialog, so p is not used after this call; the result is read
        // from the archive.
        bekle(p->linkEkle());
        QVERIFY(hatalar.size() == 2);
        int n = 0;
        for (const DjDosya &d : o.liste(cari).liste.dosyalar)
            n += d.isLink && d.dosyaKategorisi == djLinkKategorisi() && d.dosyaAdi == u"Yeni tasarım";
        QCOMPARE(n, 1);
    }

    // A link whose answer was lost, then changed: the archive holds no such link, so the change
    // is not sent and the dialog gives the flow's word on the earlier one (not a bare failure);
    // the next "Ekle" sends the change as a new link, once.
    void linkOncekiBulunamadi() {
        Ortam o;
        QVERIFY(o.kur(kSahip));
        const DjDosyaVerisi v = o.liste(0);
        const qint64 cari = v.cariler.first().id;
        QStringList hatalar;
        QWidget ust;
        auto *p = new DijitalDosyaEklePenceresi(*o.oturum, v.cariler, v.kategoriler, cari, &ust);
        p->hataGosterAyarla([&hatalar](QString b, QString m) -> QCoro::Task<> {
            hatalar << b + u'|' + m;
            co_return;
        });
        p->modSec(1);
        const QString ilk = QStringLiteral("https://www.figma.com/file/ilk-tasarim");
        const QString ikinci = QStringLiteral("https://www.figma.com/file/ikinci-tasarim");
        p->linkAdresi()->setMetin(ilk);
        // One 502 answer for the link request. It does not say whether the link was stored, so the
        // flow has to become uncertain instead of simply failed.
        o.anahtar(Json{{"hata_durumu", 502}, {"yol_oneki", "/dijital/dosyalar/link-ekle"}, {"kalan", 1}});
        bekle(p->linkEkle());
        QCOMPARE(p->linkAkisi()->asama(), YazmaAsamasi::belirsiz);
        // Drops the first attempt's message, so the comparison below sees only what the second
        // attempt reports.
        hatalar.clear();
        p->linkAdresi()->setMetin(ikinci);
        bekle(p->linkEkle());
        QCOMPARE(hatalar,
                 QStringList{QStringLiteral("Bağlantı eklenemedi|") + YazmaAkisiTemeli::kOncekiBulunamadi});
        QVERIFY(!p->mesgul());
        // Still the one request from the first attempt: the second only looked for the earlier
        // link and sent nothing.
        QCOMPARE(o.istekler.filter(QStringLiteral("POST /api/mobile/dijital/dosyalar/link-ekle")).size(), 1);
        // With the earlier link settled as not found, the changed one now goes out as a request of
        // its own and adds no message.
        bekle(p->linkEkle());
        QCOMPARE(hatalar.size(), 1);
        QCOMPARE(o.istekler.filter(QStringLiteral("POST /api/mobile/dijital/dosyalar/link-ekle")).size(), 2);
        int n = 0;
        for (const DjDosya &d : o.liste(cari).liste.dosyalar)
            n += d.isLink && (d.adres == ilk ? 10 : d.adres == ikinci ? 1 : 0);
        QCOMPARE(n, 1);
    }

    // The route's client filters the list (a client the answer does not list stays selectable),
    // and a file of a list older than five hours is opened with the address of a fresh read.
    void ekranSuzgeciVeEskiAdres() {
        Ortam o;
        QVERIFY(o.kur(kSahip));
        const DjDosyaVerisi hepsi = o.liste(0);
        DjDosya dosya;
        for (const DjDosya &d : hepsi.liste.dosyalar)
            if (!d.isLink && dosya.id == 0)
                dosya = d;
        QVERIFY(dosya.id > 0);
        QWidget ust;
        auto *e = new DijitalDosyalarEkrani(*o.oturum, 0, &ust);
        QTRY_VERIFY(e->kendiVerisi());
        QCOMPARE(e->gosterilen()->liste.dosyalar.size(), hepsi.liste.dosyalar.size());
        QStringList acilan;
        // Collects the addresses instead of handing them to the system to open.
        e->acici([&acilan](const QString &a) { acilan << a; });
        // The screen's clock is set relative to the time the list was read, so the age limit is
        // tested without waiting.
        const QDateTime alinma = e->gosterilen()->alinma;
        const int okumalar =
            int(o.istekler.filter(QStringLiteral("GET /api/mobile/dijital/dosyalar")).size());
        e->simdiAyarla([alinma] { return alinma.addSecs(5 * 3600); }); // exactly five hours: as shown
        bekle(e->ac(dosya));
        QCOMPARE(o.istekler.filter(QStringLiteral("GET /api/mobile/dijital/dosyalar")).size(), okumalar);
        // The limit is inclusive: at 18000 seconds the list is used as it stands, at 18001 the
        // file list is read once more before opening.
        e->simdiAyarla([alinma] { return alinma.addSecs(5 * 3600 + 1); });
        bekle(e->ac(dosya));
        QCOMPARE(o.istekler.filter(QStringLiteral("GET /api/mobile/dijital/dosyalar")).size(), okumalar + 1);
        QCOMPARE(acilan.size(), 2);
        QVERIFY(acilan[1].contains(QStringLiteral("/demo/dijital-dosya/")));
        QVERIFY(djDosyaAdresiAcilir(acilan[1]));

        auto *f = new DijitalDosyalarEkrani(*o.oturum, 987654, &ust);
        QTRY_VERIFY(f->kendiVerisi());
        QCOMPARE(f->cariSuzgeci(), 987654);
        QVERIFY(f->gosterilen()->liste.dosyalar.isEmpty());
        auto *secici = f->findChild<DpxSecici<qint64> *>(QStringLiteral("cariSuzgeci"));
        QVERIFY(secici);
        // The filtered client is missing from the answer, so there is no name to show and the
        // label is built from its id. Without this entry the box could not show which filter is
        // active.
        QCOMPARE(secici->ogeler().at(1).etiket, QStringLiteral("Müşteri #987654"));
        // The list is empty under this filter, so the user must be offered a way to clear it.
        QVERIFY(f->findChild<QWidget *>(QStringLiteral("suzgeciTemizle")));
    }

    // The archive card stands right under the header at either room the shell leaves (a narrow
    // one first made a page for a wider grid, and the card sat in the middle of empty room).
    void arsivBaslikAltinda_data() {
        QTest::addColumn<QSize>("boyut");
        // Both sizes are 216 narrower than the window they are named after: 1100 - 216 = 884 and
        // 1400 - 216 = 1184.
        QTest::newRow("1100 penceresi") << QSize(884, 596);
        QTest::newRow("1400 penceresi") << QSize(1184, 756);
    }
    void arsivBaslikAltinda() {
        QFETCH(QSize, boyut);
        Ortam o;
        QVERIFY(o.kur(kSahip));
        auto *e = new DijitalDosyalarEkrani(*o.oturum, 0);
        // The screen has no parent here, so this pointer owns it. It is declared after the session
        // and so deletes the screen first.
        std::unique_ptr<DijitalDosyalarEkrani> sahip(e);
        e->resize(boyut);
        e->show();
        QTRY_VERIFY(e->kendiVerisi());
        // Lets the layout caused by the arrived data take effect before positions are measured.
        QCoreApplication::processEvents();
        auto *arsiv = e->findChild<QWidget *>(QStringLiteral("dosyaArsivi"));
        QVERIFY(arsiv);
        QVERIFY(e->baslik());
        // The gap from the header's lower edge to the card's top, both mapped to the same page.
        // With the header ending at 80 and the card starting at 100 it is 20, which is within the
        // limit.
        const int ara = arsiv->mapTo(e->sayfa(), QPoint()).y() -
                        e->baslik()->mapTo(e->sayfa(), QPoint(0, e->baslik()->height())).y();
        QVERIFY2(ara <= 30, qPrintable(QString::number(ara)));
        auto *izgara = e->findChild<QWidget *>(QStringLiteral("dosyaIzgarasi"));
        QVERIFY(izgara);
        // The grid must be exactly as high as its present width calls for. A height worked out for
        // another width would leave empty room or cut off rows.
        QCOMPARE(izgara->height(), izgara->heightForWidth(izgara->width()));
    }
};

} // namespace tst_dijital_dosyalar

#include "tests/destek/test_kaydi.h"
// The .moc include after this line is needed because a class with Q_OBJECT is defined in a source
// file rather than a header.
QTEST_MAIN(tst_dijital_dosyalar::TstDijitalDosyalar)
#include "tst_dijital_dosyalar.moc"
