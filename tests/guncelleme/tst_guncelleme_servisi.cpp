/*
 * Runs GuncellemeServisi against a scripted local server and a throwaway installation on disk,
 * covering the update check, the download checks, unpacking, switching versions and going back.
 * Ortam holds the folders, the signing key and the service settings; yayinla serves a signed
 * archive and answers the matching update info, and kur runs indirVeKur and turns its exception
 * into a message. Tests spoil the settings, the served answers or the info between those two
 * calls. The outcome is then read from outside the service: the guncel link, the folders under
 * surumler, leftovers in the work folder, the requests received and the number of exit calls.
 */
#include "app/guncelleme/guncelleme_imzasi.h"
#include "app/guncelleme/guncelleme_servisi.h"
#include "demo_sunucu/moduller/guncelleme/guncelleme_paketi.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

using namespace tarvix;
using namespace tarvix::test;
namespace tst_guncelleme_servisi {

using tarvix::demo::ArsivUyesi;

namespace {

// Path of the archive on the scripted server; its signature is served at the same path with ".sig"
// added.
const QString kArsivYolu = QStringLiteral("/paket/Tarvix-Beta-0.9.0-linux.tar.gz");

// Bytes that do not compress, as a program's do not much: the installer refuses an archive that
// unpacks to many times its size.
QByteArray rastgeleBaytlar(int adet) {
    // The buffer starts uninitialised and is filled in 32-bit words, so adet has to be a multiple
    // of 4 for every byte to be set: 4096 bytes are 1024 words.
    QByteArray bayt(adet, Qt::Uninitialized);
    // A fixed seed gives the same bytes on every run, so the size of the packed archive does not
    // vary by chance.
    QRandomGenerator uretec(20261218);
    uretec.fillRange(reinterpret_cast<quint32 *>(bayt.data()), adet / 4);
    return bayt;
}

// Answers an absolute path even where the link was made with a relative target, which is why the
// tests compare with kok() plus the version folder. Empty when yol is not a link.
QString linkHedefi(const QString &yol) {
    return QFileInfo(yol).symLinkTarget();
}

// A throwaway installation: <kök>/surumler/0.8.3 running, an older 0.8.1 beside it, <kök>/guncel
// pointing at 0.8.3; the scripted server as API and update host; a key made for the test.
struct Ortam {
    // Declared first, so it is destroyed last: the folder is deleted only after the other members
    // are gone.
    QTemporaryDir dizin;
    BetikliSunucu sunucu;
    // A new key pair for each Ortam. The public half goes into the settings, the private half
    // signs in yayinla, so a key from another ed25519Uret call counts as foreign.
    demo::Ed25519Anahtari anahtar = demo::ed25519Uret();
    GuncellemeServisiAyarlari ayarlar;
    // Counts calls of the exit callback, which here replaces ending the process; 0 after a refused
    // update, 1 after an installed one.
    int cikis = 0;
    // Progress reports in the order they arrived, collected by kur.
    QList<GuncellemeIlerleme> raporlar;

    QString kok() const { return dizin.filePath(QStringLiteral("kurulum")); }
    QString calisma() const { return dizin.filePath(QStringLiteral("indirme")); }
    // The stub program writes its arguments here. The file lies beside kurulum, not in it, so it
    // never shows up in surumler().
    QString cagri() const { return dizin.filePath(QStringLiteral("cagri.txt")); }
    QString guncel() const { return kok() + QStringLiteral("/guncel"); }

    Ortam() {
        // mkpath also makes the missing parents, so kok() exists by the time the link is created
        // in it.
        QDir(kok()).mkpath(QStringLiteral("surumler/0.8.3"));
        QDir(kok()).mkpath(QStringLiteral("surumler/0.8.1"));
        // The target is relative and is resolved from the folder that holds the link, kok().
        QFile::link(QStringLiteral("surumler/0.8.3"), guncel());
        ayarlar.apiTabanUrl = sunucu.url(QStringLiteral("/api/mobile"));
        // Only this spelling of the local machine is listed, so a URL with localhost counts as
        // another host although it reaches the same server.
        ayarlar.hostlar = {QStringLiteral("127.0.0.1")};
        ayarlar.acikAnahtar = anahtar.acik;
        ayarlar.calismaKlasoru = calisma();
        ayarlar.programKlasoru = kok() + QStringLiteral("/surumler/0.8.3");
        ayarlar.cikisGecikmesi = std::chrono::milliseconds(10);
        // The callback captures this, so the Ortam must not move and must outlive the service. The
        // tests declare the Ortam before the service, which gives that order of destruction.
        ayarlar.cikis = [this] {
            ++cikis;
        };
    }

    // A stub of the program that writes its arguments next to the installation.
    QList<ArsivUyesi> paket(const QString &surum = QStringLiteral("0.9.0"), int mod = 0755) const {
        // The order matters to reddedilenArsiv, which addresses members by index: 0 is SURUM, 1
        // the program, 2 the data folder, 3 the file inside it. Only the program takes mod, so
        // 0644 gives an archive that is complete but whose program cannot be executed.
        return {
            {.ad = QStringLiteral("SURUM"), .icerik = surum.toUtf8() + '\n'},
            {.ad = QStringLiteral("zelpa_desktop_app"),
             .icerik = "#!/bin/sh\necho \"$@\" > '" + QFile::encodeName(cagri()) + "'\n",
             .mod = mod},
            {.ad = QStringLiteral("data"), .tur = ArsivUyesi::Tur::klasor},
            {.ad = QStringLiteral("data/app.so"), .icerik = rastgeleBaytlar(4096)},
        };
    }

    // Serves the archive and its signature; answers the update to install.
    GuncellemeBilgisi yayinla(const QByteArray &arsiv, QByteArray imza = {}) {
        // An empty imza means "sign it properly", so a missing signature cannot be asked for here;
        // the test for that scripts a 404 for the ".sig" path instead.
        if (imza.isEmpty())
            imza = demo::ed25519Imzala(anahtar.gizliPem, arsiv);
        sunucu.yanitla("GET", kArsivYolu, 200, arsiv, {{"Content-Type", "application/gzip"}});
        sunucu.yanitla("GET", kArsivYolu + QStringLiteral(".sig"), 200, imza,
                       {{"Content-Type", "application/octet-stream"}});
        // Digest and size come from the very bytes served, so the info is right until a test
        // changes it. The version is 0.9.0 whatever the archive's SURUM says, which lets a test
        // make the two disagree.
        GuncellemeBilgisi b;
        b.guncellemeVar = true;
        b.surum = QStringLiteral("0.9.0");
        b.indirmeAdresi = sunucu.url(kArsivYolu).toString();
        b.ozet = QString::fromLatin1(sha256Onaltilik(arsiv));
        b.dosyaBoyutu = arsiv.size();
        return b;
    }

    // The failure's message; empty when indirVeKur came back without one.
    QString kur(GuncellemeServisi &servis, const GuncellemeBilgisi &bilgi) {
        // Kept in a named variable so that the callback lives until bekle has finished running the
        // coroutine.
        GuncellemeServisi::IlerlemeBildirimi ilerleme = [this](const GuncellemeIlerleme &r) {
            raporlar << r;
        };
        // Only GuncellemeHatasi becomes a message; any other exception leaves kur and fails the
        // test.
        try {
            bekle(servis.indirVeKur(bilgi, ilerleme), 20000);
        } catch (const GuncellemeHatasi &h) {
            return h.mesaj();
        }
        return {};
    }

    // Hidden and System are included so that a leftover dot file or a dangling link counts too. A
    // folder that does not exist gives an empty list.
    QStringList calismaDosyalari() const {
        return QDir(calisma()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }
    // Sorted by name so it can be compared with a literal list. Files are listed as well as
    // folders, so a stray entry left beside the versions makes the comparison fail.
    QStringList surumler() const {
        return QDir(kok() + QStringLiteral("/surumler"))
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
    }
};

} // namespace

class TstGuncellemeServisi : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The check asks the API host with the platform, version and channel, without the desktop
    // header or any token.
    void denetim() {
        Ortam o;
        o.sunucu.jsonYanitla("GET", QString::fromLatin1(GuncellemeServisi::kYol), 200,
                             Json{{"success", true},
                                  {"data",
                                   {{"update_available", true},
                                    {"version", "0.9.0"},
                                    {"download_url", o.sunucu.url(kArsivYolu).toString().toStdString()},
                                    {"sha256", std::string(64, 'b')},
                                    {"size", 1048576}}}});
        GuncellemeServisi servis(o.ayarlar);
        const GuncellemeBilgisi bilgi = bekle(servis.denetle(true));
        QVERIFY(bilgi.guncellemeVar);
        // The server sent the digest as lower-case b; the service hands it on in upper case, so
        // later comparisons need not care how the server writes it.
        QCOMPARE(bilgi.ozet, QString(64, u'B'));
        const AlinanIstek istek = o.sunucu.sonIstek();
        QCOMPARE(istek.sorgu.queryItemValue(QStringLiteral("platform")), QStringLiteral("linux"));
        QCOMPARE(istek.sorgu.queryItemValue(QStringLiteral("version")), QStringLiteral("0.8.3"));
        QCOMPARE(istek.sorgu.queryItemValue(QStringLiteral("kanal")), QStringLiteral("beta"));
        QCOMPARE(istek.baslik("Accept"), QByteArray("application/json"));
        QVERIFY(istek.baslik("X-Zelpa-Masaustu").isEmpty());
        QVERIFY(istek.baslik("Authorization").isEmpty());
    }

    void denetimHatalari_data() {
        QTest::addColumn<int>("durum");
        QTest::addColumn<QByteArray>("govde");
        // The body alone would pass as a success, so this row fails on the status code only.
        QTest::newRow("500") << 500 << QByteArray(R"({"success":true,"data":{}})");
        QTest::newRow("json değil") << 200 << QByteArray("<html>");
        QTest::newRow("success false") << 200 << QByteArray(R"({"success":false})");
    }
    void denetimHatalari() {
        QFETCH(int, durum);
        QFETCH(QByteArray, govde);
        Ortam o;
        o.sunucu.yanitla("GET", QString::fromLatin1(GuncellemeServisi::kYol), durum, govde);
        GuncellemeServisi servis(o.ayarlar);
        // The same bad answer has two outcomes: with false the check stays quiet and answers a
        // default GuncellemeBilgisi, with true it throws GuncellemeHatasi.
        QCOMPARE(bekle(servis.denetle(false)), GuncellemeBilgisi{});
        bool firlatti = false;
        try {
            bekle(servis.denetle(true));
        } catch (const GuncellemeHatasi &) {
            firlatti = true;
        }
        QVERIFY(firlatti);
    }

    void indirmeHatalari_data() {
        QTest::addColumn<QString>("durum");
        QTest::addColumn<QString>("mesaj");
        // Shared by four rows: a damaged signature, one from another key, a missing one, and a
        // build without a public key all give the user the same text.
        const QString imza = QStringLiteral(
            "İndirilen dosyanın imzası doğrulanamadı: dosya bu programın güvendiği anahtarla imzalanmamış "
            "(imzası yok, başka bir anahtarla imzalanmış ya da imzalandıktan sonra değişmiş). Dosya silindi, "
            "güncelleme kurulmadı.");
        QTest::newRow("404") << "404"
                             << "İndirme başarısız (sunucu yanıtı 404). Biraz sonra tekrar deneyin.";
        QTest::newRow("yanlış özet")
            << "ozet"
            << "İndirilen dosyanın doğrulaması başarısız oldu (özet tutmuyor). Dosya "
               "silindi, güncelleme kurulmadı.";
        QTest::newRow("bozuk imza") << "imza" << imza;
        QTest::newRow("başka anahtarın imzası") << "baskaAnahtar" << imza;
        QTest::newRow("imza yok") << "imzaYok" << imza;
        QTest::newRow("yapıda anahtar yok") << "anahtarYok" << imza;
        QTest::newRow("izinsiz hosta yönlendirme")
            << "yonlendirme"
            << "İndirme başarısız: internet bağlantınızı denetleyip tekrar deneyin.";
    }
    // Every failure leaves no file behind, installs nothing and lets a later attempt run.
    void indirmeHatalari() {
        QFETCH(QString, durum);
        QFETCH(QString, mesaj);
        Ortam o;
        const QByteArray arsiv = demo::tarGzYap(o.paket());
        GuncellemeBilgisi bilgi = o.yayinla(arsiv);
        // Each branch spoils one thing in an update that is otherwise good, so the message can be
        // tied to that cause. "ozet" changes only the info and leaves the signature valid;
        // "baskaAnahtar" has a well-formed signature made with the wrong key. The branches count
        // on a later answer for a path replacing the one yayinla set.
        if (durum == u"404")
            o.sunucu.zarfYanitla("GET", kArsivYolu, 404, false, QStringLiteral("Yok"));
        else if (durum == u"ozet")
            bilgi.ozet = QString(64, u'0');
        else if (durum == u"imza")
            o.yayinla(arsiv, QByteArray(64, '\x01'));
        else if (durum == u"baskaAnahtar")
            o.yayinla(arsiv, demo::ed25519Imzala(demo::ed25519Uret().gizliPem, arsiv));
        else if (durum == u"imzaYok")
            o.sunucu.zarfYanitla("GET", kArsivYolu + QStringLiteral(".sig"), 404, false,
                                 QStringLiteral("Yok"));
        else if (durum == u"anahtarYok")
            o.ayarlar.acikAnahtar.clear();
        else if (durum == u"yonlendirme")
            o.sunucu.yanitla(
                "GET", kArsivYolu,
                Yanit::yonlendir(302,
                                 QStringLiteral("http://localhost:%1/paket/b.tar.gz").arg(o.sunucu.port())));
        // Built after the branches above, because "anahtarYok" changes the settings the service is
        // given.
        GuncellemeServisi servis(o.ayarlar);
        QCOMPARE(o.kur(servis, bilgi), mesaj);
        QVERIFY2(o.calismaDosyalari().isEmpty(), qPrintable(o.calismaDosyalari().join(u' ')));
        QCOMPARE(linkHedefi(o.guncel()), o.kok() + QStringLiteral("/surumler/0.8.3"));
        QCOMPARE(o.cikis, 0);
        QVERIFY(!servis.mesgul());
        // Neither the group nor others may read the work folder: masking its permissions with both
        // read flags has to leave 0.
        QVERIFY((QFileInfo(o.calisma()).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup)) ==
                0);
    }

    void kurulum() {
        Ortam o;
        const GuncellemeBilgisi bilgi = o.yayinla(demo::tarGzYap(o.paket()));
        GuncellemeServisi servis(o.ayarlar);
        QCOMPARE(o.kur(servis, bilgi), QString());
        QCOMPARE(linkHedefi(o.guncel()), o.kok() + QStringLiteral("/surumler/0.9.0"));
        // The new version runs as a process of its own, so its file can appear some time after kur
        // has returned; the check is repeated until it does or the time runs out.
        QTRY_VERIFY(QFileInfo::exists(o.cagri()));
        QFile cagri(o.cagri());
        QVERIFY(cagri.open(QIODevice::ReadOnly));
        QCOMPARE(cagri.readAll().trimmed(), QByteArray("--guncelleme"));
        QCOMPARE(o.cikis, 1);
        // The previous version stays for a way back; older ones go.
        QCOMPARE(o.surumler(), (QStringList{QStringLiteral("0.8.3"), QStringLiteral("0.9.0")}));
        QVERIFY(o.calismaDosyalari().isEmpty());
        // Reduces the reports to their stages by dropping repeats in a row: 0, 0, 1, 1, 2 becomes
        // "0", "1", "2". Stepping back to an earlier stage would add an entry and fail the
        // comparison.
        QStringList asamalar;
        for (const GuncellemeIlerleme &r : o.raporlar)
            if (asamalar.isEmpty() || asamalar.constLast() != QString::number(int(r.asama)))
                asamalar << QString::number(int(r.asama));
        QCOMPARE(asamalar, (QStringList{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")}));
        // The total is known from the update info, so the very first report must carry it.
        QCOMPARE(o.raporlar.first().toplam, bilgi.dosyaBoyutu);
    }

    void reddedilenArsiv_data() {
        QTest::addColumn<QString>("tur");
        QTest::addColumn<QString>("kacak"); // a path under the temporary folder that must not appear
        QTest::newRow("eski sürüm") << "eski"
                                    << "";
        QTest::newRow("başka sürüm") << "baska"
                                     << "";
        QTest::newRow("klasör dışına çıkan üye") << "dotdot"
                                                 << "kacak.txt";
        QTest::newRow("mutlak yol") << "mutlak"
                                    << "";
        QTest::newRow("dışarı gösteren bağlantı") << "baglanti"
                                                  << "";
        QTest::newRow("program yok") << "programsiz"
                                     << "";
        QTest::newRow("açılınca çok büyük") << "bomba"
                                            << "";
    }
    // A signed archive that does not fit is refused whole: nothing of it is left and the running
    // version stays active.
    void reddedilenArsiv() {
        QFETCH(QString, tur);
        QFETCH(QString, kacak);
        Ortam o;
        QList<ArsivUyesi> uyeler = o.paket();
        GuncellemeBilgisi bilgi;
        if (tur == u"eski") {
            uyeler = o.paket(QStringLiteral("0.8.2"));
        } else if (tur == u"baska") {
            uyeler = o.paket(QStringLiteral("0.9.1"));
        } else if (tur == u"dotdot") {
            // The first ".." only leaves data; the other three climb three levels above the folder
            // the archive is unpacked into.
            uyeler << ArsivUyesi{.ad = QStringLiteral("data/../../../../kacak.txt"), .icerik = "x"};
        } else if (tur == u"mutlak") {
            uyeler << ArsivUyesi{.ad = o.dizin.filePath(QStringLiteral("mutlak.txt")), .icerik = "x"};
        } else if (tur == u"baglanti") {
            // Put in before the data folder, so the link comes ahead of the members that follow it
            // in the archive.
            uyeler.insert(2, ArsivUyesi{.ad = QStringLiteral("etc"),
                                        .tur = ArsivUyesi::Tur::baglanti,
                                        .hedef = QStringLiteral("/etc")});
        } else if (tur == u"programsiz") {
            // Index 1 is the program in the list paket() answers.
            uyeler.removeAt(1);
        } else if (tur == u"bomba") {
            // A few kilobytes of gzip, many times that unpacked.
            uyeler << ArsivUyesi{.ad = QStringLiteral("data/dolgu.bin"), .icerik = QByteArray(8 << 20, '\0')};
        }
        // Packed and signed after the member list was changed, so digest and signature are right
        // and the refusal has to come from looking into the archive.
        bilgi = o.yayinla(demo::tarGzYap(uyeler));
        // Info and archive both say 0.8.2 here, so they agree with each other and the only thing
        // wrong is that the version is older than the running 0.8.3. In "baska" it is the reverse:
        // the archive says 0.9.1, the info 0.9.0.
        if (tur == u"eski")
            bilgi.surum = QStringLiteral("0.8.2");
        GuncellemeServisi servis(o.ayarlar);
        const QString mesaj = o.kur(servis, bilgi);
        // Only the fixed start is compared, as the reason after it differs from row to row.
        QVERIFY2(mesaj.startsWith(QStringLiteral("Kurulum dosyası hazırlanamadı: ")), qPrintable(mesaj));
        QCOMPARE(linkHedefi(o.guncel()), o.kok() + QStringLiteral("/surumler/0.8.3"));
        // 0.8.1 is still there: old versions are cleared away only by an update that succeeds, as
        // kurulum shows.
        QCOMPARE(o.surumler(), (QStringList{QStringLiteral("0.8.1"), QStringLiteral("0.8.3")}));
        QVERIFY(o.calismaDosyalari().isEmpty());
        QVERIFY(!QFileInfo::exists(o.dizin.filePath(QStringLiteral("mutlak.txt"))));
        if (!kacak.isEmpty())
            QVERIFY(!QFileInfo::exists(QDir::temp().filePath(kacak)) &&
                    !QFileInfo::exists(o.dizin.filePath(kacak)));
        QCOMPARE(o.cikis, 0);
    }

    // A new version that cannot be started is taken back: the link returns to the running one.
    void baslatilamayanGeriAlinir() {
        Ortam o;
        // Mode 0644 has no execute bit, so the archive passes its checks and the failure comes
        // only when the new program is started.
        const GuncellemeBilgisi bilgi = o.yayinla(demo::tarGzYap(o.paket(QStringLiteral("0.9.0"), 0644)));
        GuncellemeServisi servis(o.ayarlar);
        const QString mesaj = o.kur(servis, bilgi);
        QVERIFY2(mesaj.startsWith(QStringLiteral("Kurulum başlatılamadı: ")), qPrintable(mesaj));
        QCOMPARE(linkHedefi(o.guncel()), o.kok() + QStringLiteral("/surumler/0.8.3"));
        // The unpacked 0.9.0 is removed again and 0.8.1 has not been cleared away, so the folders
        // are as they were before the attempt.
        QCOMPARE(o.surumler(), (QStringList{QStringLiteral("0.8.1"), QStringLiteral("0.8.3")}));
        QCOMPARE(o.cikis, 0);
        QVERIFY(!servis.mesgul());
    }

    // Run from a build folder: downloaded and checked, then it stops and tells the user.
    void duzenDisindaDurur() {
        Ortam o;
        // This folder is not of the form <kök>/surumler/<version>, so there is no link beside it
        // to switch.
        o.ayarlar.programKlasoru = o.dizin.path();
        const GuncellemeBilgisi bilgi = o.yayinla(demo::tarGzYap(o.paket()));
        GuncellemeServisi servis(o.ayarlar);
        QCOMPARE(
            o.kur(servis, bilgi),
            QStringLiteral(
                "Bu kurulum uygulama içinden güncellenemiyor. Yeni sürümü tarayıcıdan indirebilirsiniz."));
        // One request for the signature shows that the service got as far as checking the download
        // before it stopped.
        QCOMPARE(o.sunucu.istekSayisi("GET", kArsivYolu + QStringLiteral(".sig")), 1);
        QVERIFY(o.calismaDosyalari().isEmpty());
        QCOMPARE(o.cikis, 0);
    }

    // Two refusals that need no download: info without a digest, and a second call while the first
    // is still running.
    void eksikBilgiVeMesgul() {
        Ortam o;
        const QByteArray arsiv = demo::tarGzYap(o.paket());
        GuncellemeBilgisi bilgi = o.yayinla(arsiv);
        GuncellemeServisi servis(o.ayarlar);
        GuncellemeBilgisi ozetsiz = bilgi;
        ozetsiz.ozet.clear();
        QVERIFY(o.kur(servis, ozetsiz).startsWith(QStringLiteral("Güncelleme bilgisi eksik geldi")));
        // Counts requests to any path: the incomplete info is refused before anything is sent.
        QCOMPARE(o.sunucu.istekSayisi(), 0);

        // The delayed answer keeps the first call waiting for the archive while the second one is
        // made; an immediate answer could end it too early.
        o.sunucu.yanitla("GET", kArsivYolu,
                         Yanit::ham(200, arsiv, {{"Content-Type", "application/gzip"}}).gecikmeli(300));
        // Neither the empty string of a success nor a message of the service, so a coroutine that
        // never got to its end cannot pass for either.
        QString ilkMesaj = QStringLiteral("bitmedi");
        // Captures nothing and takes what it needs as parameters: those are kept in the
        // coroutine's frame across co_await, while captures would belong to the lambda object.
        auto ilk = [](GuncellemeServisi *s, GuncellemeBilgisi b, QString *sonuc) -> QCoro::Task<> {
            try {
                GuncellemeServisi::IlerlemeBildirimi yok;
                co_await s->indirVeKur(b, yok);
                *sonuc = QString();
            } catch (const GuncellemeHatasi &h) {
                *sonuc = h.mesaj();
            }
        };
        // A QCoro task starts at once and runs to its first suspension, so the service is already
        // busy when this line returns.
        QCoro::Task<> gorev = ilk(&servis, bilgi, &ilkMesaj);
        QVERIFY(servis.mesgul());
        QCOMPARE(o.kur(servis, bilgi), QStringLiteral("Güncelleme zaten indiriliyor."));
        QVERIFY(bekle(std::move(gorev), 20000));
        QCOMPARE(ilkMesaj, QString());
        // Exactly one exit: the refused second call neither installed anything nor disturbed the
        // first.
        QCOMPARE(o.cikis, 1);
    }
};

} // namespace tst_guncelleme_servisi

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(tst_guncelleme_servisi::TstGuncellemeServisi)
#include "tst_guncelleme_servisi.moc"
